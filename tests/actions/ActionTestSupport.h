#pragma once
// Helpers for the action tests: a private action manager stepped by hand, and a node that records
// its own destruction.

#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace gk::testing {

/// A node that sets a flag when it is destroyed, to prove who keeps it alive.
class ProbeNode : public Node {
public:
    static ProbeNode* create(bool* destroyed)
    {
        auto n = RefPtr<ProbeNode>::adopt(new ProbeNode);
        n->m_destroyed = destroyed;
        return autoreleased(std::move(n));
    }

protected:
    ~ProbeNode() override
    {
        if (m_destroyed) *m_destroyed = true;
    }

private:
    bool* m_destroyed = nullptr;
};

/// A manager of its own, stepped frame by frame, for tests that need no running scene.
class ManualClock : public ::testing::Test {
protected:
    void TearDown() override
    {
        manager.removeAllActions();
        AutoreleasePool::getCurrent().drain();
    }

    /// Runs `action` on `node` (unpaused) and returns it.
    template <class A>
    A* run(A* action, Node* node)
    {
        manager.addAction(action, node, false);
        return action;
    }
    /// `count` frames of `dt` seconds.
    void frames(int count, float dt = 1.f / 60.f)
    {
        for (int i = 0; i < count; ++i) manager.update(dt);
    }

    ActionManager manager;
};

}  // namespace gk::testing
