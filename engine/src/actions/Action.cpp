/*
 * Turns frame time into progress from 0 to 1 and passes it to update, where subclasses apply their
 * effect. ActionManager starts an action on a target, steps it until isDone is true, then calls
 * stop, which clears the target.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace gk {

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
}

// Leaves m_originalTarget set, since ActionManager::removeAction looks up the record through it.
void Action::stop() { m_target = nullptr; }

bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

// --- interval ------------------------------------------------------------------------------------

bool ActionInterval::initWithDuration(float seconds)
{
    m_duration = std::max(0.f, seconds);
    m_elapsed = 0.0;
    m_overshoot = 0.0;
    m_done = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0.0;
    m_overshoot = 0.0;
    m_done = false;
}

bool ActionInterval::isDone() const { return m_done; }

void ActionInterval::step(float dt)
{
    if (m_done) return;
    const double next = m_elapsed + std::max(0.0, static_cast<double>(dt));
    // A zero duration always ends here, so the division below never divides by zero. With duration
    // 1, elapsed 0.9 and dt 0.25, next is 1.15 and the overshoot 0.15.
    if (next + kTimeSlack >= m_duration) {
        // The step that reaches the end applies exactly t = 1, so the end value is exact.
        m_overshoot = std::max(0.0, next - m_duration);
        m_elapsed = m_duration;
        m_done = true;
        update(1.f);
        return;
    }
    m_elapsed = next;
    update(static_cast<float>(m_elapsed / m_duration));
}

// --- instant -------------------------------------------------------------------------------------

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) { update(1.f); }

void ActionInstant::update(float) { m_done = true; }

}  // namespace gk
