/*
 * Bends the progress of an inner action so that it runs past its end and settles back; start and
 * stop are passed on to it.
 */
#include "engine/actions/EaseActions.h"

namespace gk {

namespace {
constexpr float kBackOvershoot = 1.70158f;  // gives the customary ~10 % overshoot
}

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    if (!action) return nullptr;
    auto a = RefPtr<EaseBackOut>::adopt(new EaseBackOut);
    a->initWithDuration(action->getDuration());
    a->m_inner = RefPtr(action);
    return autoreleased(std::move(a));
}

float EaseBackOut::curve(float t)
{
    if (t == 1.f) return 1.f;  // the end is exact, whatever the rounding below
    const float u = t - 1.f;
    // At t = 0.5, u is -0.5 and this is 0.25 * 0.35079 + 1, about 1.088, so the inner action must
    // cope with progress above 1.
    return u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot) + 1.f;
}

void EaseBackOut::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseBackOut::update(float t)
{
    if (!m_target) return;
    m_inner->update(curve(t));
}

void EaseBackOut::stop()
{
    if (m_target) m_inner->stop();
    ActionInterval::stop();
}

Action* EaseBackOut::clone() const
{
    auto* inner = static_cast<ActionInterval*>(m_inner->clone());
    return inner ? EaseBackOut::create(inner) : nullptr;
}

}  // namespace gk
