#pragma once
// Timers of nodes. The director owns one and advances it once per frame, before the actions, and not
// at all while it is paused; a timer that pauses the director ends that frame's round. A timer fires only while its
// node is running (in the running scene), so timers pause when their node leaves the scene and their clock does not
// advance meanwhile.
//
// Timing: a timer's clock adds each frame's dt; a repeating timer fires once in a frame in which its
// clock reaches the interval (interval 0: every frame), is passed the clock, and keeps the remainder; a
// one-shot timer fires once when its clock reaches the delay and is then removed. Both compare with a
// tolerance of kTimerTolerance seconds so that sixty frames of 1/60 s make exactly one second.
//
// Order: timers fire in the order they were first scheduled. A timer scheduled during a frame starts
// counting in the next one; one cancelled during a frame does not fire again. The node is kept alive
// while its callback runs, so a callback may remove its own node. Steady-state frames allocate nothing.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gk {

class Node;

/// Timer callback; `dt` is the time since the timer last fired, in seconds.
using TimerCallback = std::function<void(float dt)>;

/// Slack, in seconds, allowed when comparing a timer's clock with its interval.
inline constexpr double kTimerTolerance = 1e-6;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Schedules `callback` on `target` (not owned) under `key`: every `interval` seconds when
    /// `repeat`, else once after `interval` seconds. A key already scheduled on the target keeps its
    /// clock and callback and only takes the new interval.
    void schedule(Node* target, const std::string& key, TimerCallback callback, float interval, bool repeat);
    void unschedule(Node* target, const std::string& key);
    /// Cancels every timer of `target` (its cleanup, and its destruction).
    void unscheduleAllForTarget(const Node* target);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const Node* target, const std::string& key) const;
    /// Live timers of `target` / of everyone.
    [[nodiscard]] size_t getTimerCount(const Node* target) const;
    [[nodiscard]] size_t getTimerCount() const;

    /// Advances every timer of a running node by `dt` seconds and fires those that are due.
    void update(float dt);

private:
    struct Timer {
        Node* target = nullptr;  // null once cancelled
        std::string key;
        TimerCallback callback;
        double interval = 0.0;  // seconds
        double elapsed = 0.0;  // seconds since it last fired
        bool repeat = true;
    };

    Timer* find(const Node* target, const std::string& key);
    void compact();

    std::vector<Timer> m_timers;
    std::vector<Timer> m_added;  // scheduled during update, merged after it
    bool m_updating = false;
    bool m_needsCompact = false;
};

}  // namespace gk
