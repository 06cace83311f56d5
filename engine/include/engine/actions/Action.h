#pragma once
// Timed actions: the base classes every move, fade, tint, callback and composite derives from.
//
// Life of an action: `Node::runAction` hands it to the action manager, which calls `startWithTarget`
// once, then `step(dt)` every frame while the target runs, until `isDone()`; then `stop()` and the
// manager lets it go. Stopping early (stopAllActions, removal with cleanup) also calls `stop()` and
// leaves the node where the last step put it.
//
// Time: `step(dt)` advances an interval action's elapsed time by dt seconds (clamped at its duration) and
// calls `update(t)` with t = elapsed / duration in 0..1. The step that reaches the duration calls
// `update(1)`, which sets the exact end value. Instant actions do their work in `update(1)` on their
// first step. Composites (sequence, spawn, repeat) drive their children through `startWithTarget`,
// `update` and `stop` so that time left over at a child's end flows into the next child in the same frame.

#include "engine/base/Ref.h"

namespace gk {

class Node;

/// Tag of an action nobody tagged.
inline constexpr int kActionTagInvalid = -1;

class Action : public Ref {
public:
    /// Binds the action to `target` (not owned; the action manager keeps the target alive while the
    /// action runs) and captures the start values. Called again when a repeat starts another round.
    virtual void startWithTarget(Node* target);
    /// Ends the action where it stands; the target is forgotten. Safe to call twice.
    virtual void stop();
    /// True once the action has nothing left to do.
    [[nodiscard]] virtual bool isDone() const;
    /// Advances by `dt` seconds of frame time.
    virtual void step(float dt);
    /// Applies progress `t` (0 = start, 1 = end; easing may pass values outside 0..1).
    virtual void update(float t);
    /// A fresh, unstarted copy (autoreleased), or null for an action that cannot be copied.
    [[nodiscard]] virtual Action* clone() const { return nullptr; }

    /// The node the action is running on, null when not running.
    [[nodiscard]] Node* getTarget() const { return m_target; }
    /// The node the action was last started on (kept after stop, for the manager's bookkeeping).
    [[nodiscard]] Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getTag() const { return m_tag; }

protected:
    Action() = default;
    ~Action() override = default;

    Node* m_target = nullptr;  // not owning
    Node* m_originalTarget = nullptr;  // not owning
    int m_tag = kActionTagInvalid;
};

/// An action with a length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }

protected:
    FiniteTimeAction() = default;
    float m_duration = 0.f;  // seconds
};

/// An action spread over `duration` seconds.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    [[nodiscard]] bool isDone() const override;
    void step(float dt) override;
    /// Seconds since the action started, clamped at its duration.
    [[nodiscard]] float getElapsed() const { return static_cast<float>(m_elapsed); }
    /// Seconds of the last step that fell past the end (used by repeat-forever to carry them over).
    [[nodiscard]] float getOvershoot() const { return static_cast<float>(m_overshoot); }

    /// Slack, in seconds, within which a clock counts as having reached a boundary, so that frame times
    /// summed in floating point end a 1 s action on the 60th frame of 1/60 s and not the 61st.
    static constexpr double kTimeSlack = 1e-6;

protected:
    ActionInterval() = default;
    /// Sets the duration (negative counts as 0) and resets the clock.
    bool initWithDuration(float seconds);

    // Kept in double so that many small frame times add up without drift.
    double m_elapsed = 0.0;  // seconds, 0..duration
    double m_overshoot = 0.0;  // seconds past the end in the last step
    bool m_done = false;
};

/// An action that takes no time: it acts once, on its first step (or when a sequence reaches it).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    [[nodiscard]] bool isDone() const override { return m_done; }
    void step(float dt) override;
    /// Runs the action's one effect; subclasses override and call the base to mark it done.
    void update(float t) override;

protected:
    ActionInstant() = default;
    bool m_done = false;
};

}  // namespace gk
