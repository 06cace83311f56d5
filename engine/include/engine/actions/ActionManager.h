#pragma once
// Runs every node's actions. The director owns one and calls `update(dt)` once per frame after the
// timers; it skips the call while paused, so actions pause with the director (an action callback that
// pauses the director stops the rest of that frame's steps). A node's actions pause
// when it leaves the running scene (`pauseTarget` from Node::onExit) and resume when it comes back.
//
// Ownership: the manager holds a reference to each action it runs and to each node that has actions, so
// an action callback may stop actions, remove its own node from the scene or change scenes safely.
// During `update` nothing is destroyed: removed actions are marked and let go of, and a target that
// lost all its actions is let go of, only after the frame's steps are done.
//
// Order: targets step in the order they first got an action, each target's actions in the order they
// were added. An action added during `update` takes its first step in the next frame.
//
// Allocation: per-target records, their action lists and the entries of the index by target are
// pooled and reused; once as many targets have had actions at once as ever will, nothing allocates.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace gk {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target` (both held while it runs); `paused` when the target is not in the
    /// running scene. An action may run on one target at a time.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops every action of `target` where it stands.
    void removeAllActionsFromTarget(Node* target);
    /// Stops every action of every target (the director's shutdown).
    void removeAllActions();
    /// Stops one action, wherever it runs. Unknown actions are ignored.
    void removeAction(Action* action);
    /// Stops the first action of `target` tagged `tag`.
    void removeActionByTag(int tag, Node* target);
    /// The first running action of `target` tagged `tag`, or null. Not owning.
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    /// How many actions `target` has that have not finished or been stopped.
    [[nodiscard]] size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// Freezes `target`'s actions (kept, not stepped) until `resumeTarget`.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    [[nodiscard]] bool isTargetPaused(const Node* target) const;

    /// Steps every unpaused action by `dt` seconds and lets finished ones go.
    void update(float dt);

private:
    struct Element {
        RefPtr<Node> target;  // null while the record is free
        std::vector<RefPtr<Action>> actions;  // null marks one removed during update
        size_t live = 0;  // non-null entries
        bool paused = false;
        bool dirty = false;  // has null entries to compact
    };

    Element* find(const Node* target) const;
    Element* acquire(Node* target, bool paused);
    /// Stops and lets go of the action in `slot` of `element` (deferred while updating).
    void removeAt(Element& element, size_t slot);
    /// Drops null entries and empty records; lets go of targets without actions.
    void compact();

    std::vector<std::unique_ptr<Element>> m_elements;  // in the order targets got their first action
    std::vector<std::unique_ptr<Element>> m_free;  // reusable records
    using TargetIndex = std::unordered_map<const Node*, Element*>;
    TargetIndex m_byTarget;
    std::vector<TargetIndex::node_type> m_spareEntries;  // index entries of targets let go of, for reuse
    std::vector<RefPtr<Node>> m_releasing;  // targets unhooked by compact, let go of at its end
    bool m_updating = false;
    bool m_needsCompact = false;
};

}  // namespace gk
