#pragma once
// Actions built from other actions: one after another, all at once, a number of times, forever.
//
// Children are retained by their composite. A child starts (captures its start values) only when it is
// reached, so `Sequence(MoveBy, MoveBy)` moves twice from wherever the first left the node. Time left
// over when a child ends in the middle of a frame flows into the next child in the same frame, and an
// instant child runs the moment it is reached. Composites driven through an easing only move forward:
// children already ended never run again.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace gk {

namespace detail {
/// One entry of a null-terminated action list: an action pointer, or the terminator (nullptr, or the
/// integer constant some code still writes as NULL).
template <class T>
FiniteTimeAction* listEntry(T entry)
{
    if constexpr (std::is_integral_v<T>) {
        return nullptr;
    } else {
        return static_cast<FiniteTimeAction*>(entry);
    }
}
}  // namespace detail

/// Runs its actions one after another; lasts the sum of their durations.
class Sequence : public ActionInterval {
public:
    /// `Sequence::create(a, b, c, nullptr)`: the list ends at the first null. Autoreleased.
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more)
    {
        FiniteTimeAction* const list[] = {first, detail::listEntry(more)...};
        size_t count = 0;
        while (count < sizeof...(More) + 1 && list[count]) ++count;
        return createFromArray(list, count);
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    /// Every non-null action of `actions`, in order.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    /// The first `count` actions of `actions` (nulls skipped).
    static Sequence* createFromArray(FiniteTimeAction* const* actions, size_t count);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] Action* clone() const override;
    /// Number of child actions.
    [[nodiscard]] size_t size() const { return m_children.size(); }
    /// Takes up its children's durations again after some were changed (a sequence kept for reuse and
    /// re-timed); only while not running.
    void retime();

protected:
    std::vector<RefPtr<FiniteTimeAction>> m_children;
    std::vector<double> m_ends;  // seconds from the start at which each child ends
    size_t m_current = 0;  // the child now running (or next to start)
    bool m_currentStarted = false;
};

/// Runs its actions at the same time; lasts as long as the longest. Each child ends (and stops) at its
/// own duration.
class Spawn : public ActionInterval {
public:
    /// `Spawn::create(a, b, nullptr)`: the list ends at the first null. Autoreleased.
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more)
    {
        FiniteTimeAction* const list[] = {first, detail::listEntry(more)...};
        size_t count = 0;
        while (count < sizeof...(More) + 1 && list[count]) ++count;
        return createFromArray(list, count);
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createFromArray(FiniteTimeAction* const* actions, size_t count);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] Action* clone() const override;
    /// Takes up its children's durations again after some were changed; only while not running.
    void retime();

protected:
    std::vector<RefPtr<FiniteTimeAction>> m_children;
    std::vector<bool> m_finished;
};

/// Runs an action `times` times in a row; each round starts from where the last one ended.
class Repeat : public ActionInterval {
public:
    /// Null when `action` is null. Autoreleased.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] Action* clone() const override;
    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

protected:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 1;
    unsigned m_roundsDone = 0;
    bool m_roundStarted = false;
};

/// Runs an action over and over until stopped; never done. Time left over at the end of a round
/// carries into the next one. A zero-length action runs once per frame.
class RepeatForever : public Action {
public:
    /// Null when `action` is null. Autoreleased.
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] Action* clone() const override;
    [[nodiscard]] ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace gk
