#pragma once
// The spa's tests: the game opened on the spa, and the moves a child's finger makes there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameTestSupport.h"
#include "spa/SpaView.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace spatest {

/// A layer point of the spa as a canvas point (the layer is squashed to 0.85 about y = 512).
inline gk::Vec2 onCanvas(gk::Vec2 layer) { return {layer.x, 512 + (layer.y - 512) * 0.85f}; }

class SpaTest : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        openSpa();
    }

    /// Walks from the splash to the spa (again, after a restart with other options).
    void openSpa()
    {
        toActivity(1);
        spa = screen<SpaView>();
        ASSERT_NE(spa, nullptr) << "the spa did not open: " << firstError();
        h->clearTrace();
    }
    std::string firstError() const
    {
        const auto errors = h->events("error");
        return errors.empty() ? "" : errors.front().text("text");
    }

    /// Where a node of the spa stands on the canvas.
    static gk::Vec2 canvasOf(const gk::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    /// The finger goes down on `node` (a panel item, an arrow).
    void downOn(const gk::Node* node)
    {
        const gk::Vec2 p = canvasOf(node);
        h->down(p.x, p.y);
        finger = p;
    }
    void moveTo(gk::Vec2 canvas)
    {
        h->move(canvas.x, canvas.y);
        finger = canvas;
    }
    void lift() { h->up(finger.x, finger.y); }
    /// Taps a page arrow and lets the page slide in.
    void turnPages(int count)
    {
        for (int i = 0; i < count; ++i) {
            const gk::Vec2 p = canvasOf(spa->nextArrow);
            h->tap(p.x, p.y);
            h->wait(0.5);
        }
    }

    /// Moves the held painting tool so that its stamps pass over every hidden point: rows 40 units
    /// apart, moves of 10 units, with the stamp landing at the finger's canvas point + `stampOffset`.
    void sweepFace(gk::Vec2 stampOffset)
    {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const gk::Sprite* marker : spa->hiddenPointMarkers) {
            const gk::Vec2 p = marker->getPosition();
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        bool rightwards = true;
        for (float y = maxY + 20; y >= minY - 40 && spa->currentTool != NoTool; y -= 40) {
            for (float i = 0; i <= (maxX - minX + 60) / 10 && spa->currentTool != NoTool; ++i) {
                const float x = rightwards ? minX - 30 + 10 * i : maxX + 30 - 10 * i;
                moveTo(gk::Vec2{x, y} - stampOffset);
            }
            rightwards = !rightwards;
        }
    }

    /// How many points of `column` are covered.
    int covered(int column) const
    {
        int n = 0;
        for (const auto& row : spa->pointCovered) n += row[column] ? 1 : 0;
        return n;
    }
    int hiddenMarkers() const
    {
        int n = 0;
        for (const gk::Sprite* marker : spa->hiddenPointMarkers) n += marker->isVisible() ? 0 : 1;
        return n;
    }
    /// Completion sparkles ("clean.plist") now on the spa layer.
    int sparkles() const
    {
        int n = 0;
        for (const auto& child : spa->getChildren()) {
            const auto* system = dynamic_cast<const gk::ParticleSystemQuad*>(child.get());
            n += system && child->getZOrder() == 50 ? 1 : 0;
        }
        return n;
    }
    int played(const std::string& file) const { return static_cast<int>(audioOps("playEffect", file).size()); }

    SpaView* spa = nullptr;
    gk::Vec2 finger;
};

}  // namespace spatest
