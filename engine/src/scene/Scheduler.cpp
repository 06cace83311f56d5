#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace gk {

Scheduler::Scheduler()
{
    m_timers.reserve(64);
    m_added.reserve(16);
}

Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key)
{
    for (Timer& timer : m_timers) {
        if (timer.target == target && timer.key == key) return &timer;
    }
    for (Timer& timer : m_added) {
        if (timer.target == target && timer.key == key) return &timer;
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, TimerCallback callback, float interval, bool repeat)
{
    if (!target || !callback) return;
    const double seconds = interval > 0.f ? static_cast<double>(interval) : 0.0;
    if (Timer* existing = find(target, key)) {
        existing->interval = seconds;
        return;
    }
    Timer timer{target, key, std::move(callback), seconds, 0.0, repeat};
    // While timers fire, the main list must not move under the running callback.
    if (m_updating) {
        m_added.push_back(std::move(timer));
    } else {
        m_timers.push_back(std::move(timer));
    }
}

void Scheduler::unschedule(Node* target, const std::string& key)
{
    if (Timer* timer = find(target, key)) {
        timer->target = nullptr;
        m_needsCompact = true;
        if (!m_updating) compact();
    }
}

void Scheduler::unscheduleAllForTarget(const Node* target)
{
    if (!target) return;
    bool any = false;
    for (Timer& timer : m_timers) {
        if (timer.target == target) {
            timer.target = nullptr;
            any = true;
        }
    }
    for (Timer& timer : m_added) {
        if (timer.target == target) {
            timer.target = nullptr;
            any = true;
        }
    }
    if (!any) return;
    m_needsCompact = true;
    if (!m_updating) compact();
}

void Scheduler::unscheduleAll()
{
    for (Timer& timer : m_timers) timer.target = nullptr;
    for (Timer& timer : m_added) timer.target = nullptr;
    m_needsCompact = true;
    if (!m_updating) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const
{
    return const_cast<Scheduler*>(this)->find(target, key) != nullptr;
}

size_t Scheduler::getTimerCount(const Node* target) const
{
    auto count = [target](const std::vector<Timer>& list) {
        return static_cast<size_t>(
            std::count_if(list.begin(), list.end(), [target](const Timer& t) { return t.target == target; }));
    };
    return target ? count(m_timers) + count(m_added) : 0;
}

size_t Scheduler::getTimerCount() const
{
    auto live = [](const Timer& t) { return t.target != nullptr; };
    return static_cast<size_t>(std::count_if(m_timers.begin(), m_timers.end(), live) +
                               std::count_if(m_added.begin(), m_added.end(), live));
}

void Scheduler::update(float dt)
{
    m_updating = true;
    const double step = dt;
    // Index loop: callbacks may cancel timers (marked, not erased) or add some (parked in m_added).
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = m_timers[i];
        Node* target = timer.target;
        if (!target || !target->isRunning()) continue;
        timer.elapsed += step;
        if (timer.elapsed + kTimerTolerance < timer.interval) continue;

        const float fired = static_cast<float>(timer.elapsed);
        if (timer.repeat) {
            // Keep the remainder so a long interval does not drift with the frame length; a frame far
            // longer than the interval fires once and starts afresh.
            timer.elapsed = timer.interval > 0.0 ? timer.elapsed - timer.interval : 0.0;
            if (timer.elapsed < 0.0 || timer.elapsed >= timer.interval) timer.elapsed = 0.0;
        } else {
            timer.target = nullptr;  // a one-shot is spent before it runs, so it cannot fire twice
            m_needsCompact = true;
        }
        RefPtr<Node> keep(target);
        timer.callback(fired);
        // A callback that paused the director stops the rest of this frame's timers too; their clocks
        // wait where they are.
        if (Director::getInstance()->isPaused()) break;
    }
    m_updating = false;
    if (!m_added.empty()) {
        for (Timer& timer : m_added) m_timers.push_back(std::move(timer));
        m_added.clear();
    }
    if (m_needsCompact) compact();
}

void Scheduler::compact()
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return !t.target; }),
                   m_timers.end());
    m_added.erase(std::remove_if(m_added.begin(), m_added.end(), [](const Timer& t) { return !t.target; }),
                  m_added.end());
    m_needsCompact = false;
}

}  // namespace gk
