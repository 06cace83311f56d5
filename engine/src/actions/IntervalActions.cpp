/*
 * Moves a property of a node, such as position, rotation, scale, colour, opacity or visibility,
 * from a start to an end over a length of time. create() stores the settings, startWithTarget()
 * reads the starting value from the node, and update() works out the value for a given progress
 * from that start, so steps need not be even. An update without a target does nothing, but where
 * startWithTarget() reads the node, it must not be null. clone() copies the settings only; a copy
 * reads its own start when it is run.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fail.h"
#include "engine/scene/Node.h"

namespace gk {

namespace {

/// The last step (progress exactly 1) sets end values outright; easing may pass 1 on its way there.
bool atEnd(float t) { return t == 1.f; }

/// A byte channel moved from `from` by `delta * t`, held to 0..255 (easing can overshoot).
uint8_t channel(int from, float delta, float t)
{
    const float v = static_cast<float>(from) + delta * t;
    // Clamped before the cast, as converting a float outside the byte's range is undefined. From
    // 200 with a delta of 55, t = 1.1 gives 260.5, held at 255; fractions are cut off, not
    // rounded.
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}

}  // namespace

// --- move ----------------------------------------------------------------------------------------

MoveTo* MoveTo::create(float seconds, Vec2 position)
{
    auto a = RefPtr<MoveTo>::adopt(new MoveTo);
    a->initWithDuration(seconds);
    a->m_end = position;
    return autoreleased(std::move(a));
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at the start and not in create(), so a move placed later in a sequence sets out from
    // where the earlier ones left the node.
    m_start = target->getPosition();
}

void MoveTo::update(float t)
{
    if (!m_target) return;
    // At the end m_end is set as given, since start + (end - start) may be off by rounding.
    m_target->setPosition(atEnd(t) ? m_end : m_start + (m_end - m_start) * t);
}

Action* MoveTo::clone() const { return MoveTo::create(m_duration, m_end); }

MoveBy* MoveBy::create(float seconds, Vec2 delta)
{
    auto a = RefPtr<MoveBy>::adopt(new MoveBy);
    a->initWithDuration(seconds);
    a->m_delta = delta;
    return autoreleased(std::move(a));
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read afresh on each start, so a Repeat of three with a delta of (10, 0) moves the node 30 in
    // all.
    m_start = target->getPosition();
}

void MoveBy::update(float t)
{
    if (!m_target) return;
    // Worked out from the start each time, so step errors do not add up, but a position set by
    // other code meanwhile is overwritten.
    m_target->setPosition(atEnd(t) ? m_start + m_delta : m_start + m_delta * t);
}

Action* MoveBy::clone() const { return MoveBy::create(m_duration, m_delta); }

// --- rotate --------------------------------------------------------------------------------------

RotateTo* RotateTo::create(float seconds, float degrees)
{
    auto a = RefPtr<RotateTo>::adopt(new RotateTo);
    a->initWithDuration(seconds);
    a->m_end = degrees;
    return autoreleased(std::move(a));
}

void RotateTo::reset(float seconds, float degrees)
{
    // m_turn was worked out from the old end at the start, and would no longer lead to the new
    // one.
    if (m_target) GK_MISUSE_RETURN(void(), "a running action cannot be re-aimed");
    initWithDuration(seconds);
    m_end = degrees;
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Wrapped to within one turn: a node at 730 goes on from 10, which looks the same.
    m_start = std::fmod(target->getRotation(), 360.f);
    float turn = std::fmod(m_end, 360.f) - m_start;
    // Both angles lie in (-360, 360), so one correction each way reaches the short way round.
    if (turn > 180.f) turn -= 360.f;
    // From 350 to 10 the difference is -340, and this makes it 20, the short way.
    if (turn < -180.f) turn += 360.f;
    // The difference can come close to 720 either way, so one correction may not be enough: -350
    // to 350 goes 700, 340, -20.
    if (turn > 180.f) turn -= 360.f;
    if (turn < -180.f) turn += 360.f;
    m_turn = turn;
}

void RotateTo::update(float t)
{
    if (!m_target) return;
    // The turn ends at an angle equal to m_end up to full turns; the last step then sets m_end
    // itself, so an end of 720 is passed on as 720.
    m_target->setRotation(atEnd(t) ? m_end : m_start + m_turn * t);
}

Action* RotateTo::clone() const { return RotateTo::create(m_duration, m_end); }

RotateBy* RotateBy::create(float seconds, float degrees)
{
    auto a = RefPtr<RotateBy>::adopt(new RotateBy);
    a->initWithDuration(seconds);
    a->m_delta = degrees;
    return autoreleased(std::move(a));
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (!m_target) return;
    // No wrapping here, so a delta of 720 makes two full turns.
    m_target->setRotation(m_start + m_delta * t);
}

Action* RotateBy::clone() const { return RotateBy::create(m_duration, m_delta); }

// --- scale ---------------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float seconds, float scale) { return create(seconds, scale, scale); }

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY)
{
    auto a = RefPtr<ScaleTo>::adopt(new ScaleTo);
    a->initWithDuration(seconds);
    a->m_endX = scaleX;
    a->m_endY = scaleY;
    return autoreleased(std::move(a));
}

void ScaleTo::reset(float seconds, float scaleX, float scaleY)
{
    // A new end or length in mid-run would make the scale jump.
    if (m_target) GK_MISUSE_RETURN(void(), "a running action cannot be re-aimed");
    initWithDuration(seconds);
    m_endX = scaleX;
    m_endY = scaleY;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!m_target) return;
    if (atEnd(t)) {
        m_target->setScaleX(m_endX);
        m_target->setScaleY(m_endY);
        return;
    }
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

Action* ScaleTo::clone() const { return ScaleTo::create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::create(float seconds, float factor) { return create(seconds, factor, factor); }

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY)
{
    auto a = RefPtr<ScaleBy>::adopt(new ScaleBy);
    a->initWithDuration(seconds);
    a->m_factorX = factorX;
    a->m_factorY = factorY;
    return autoreleased(std::move(a));
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleBy::update(float t)
{
    if (!m_target) return;
    // The factor applies to the scale at the start: 1.5 with a factor of 2 ends at 3 and passes
    // 2.25 halfway. Starting it again multiplies again.
    const float endX = m_startX * m_factorX;
    const float endY = m_startY * m_factorY;
    if (atEnd(t)) {
        m_target->setScaleX(endX);
        m_target->setScaleY(endY);
        return;
    }
    m_target->setScaleX(m_startX + (endX - m_startX) * t);
    m_target->setScaleY(m_startY + (endY - m_startY) * t);
}

Action* ScaleBy::clone() const { return ScaleBy::create(m_duration, m_factorX, m_factorY); }

// --- jump ----------------------------------------------------------------------------------------

JumpBy* JumpBy::create(float seconds, Vec2 delta, float height, int jumps)
{
    auto a = RefPtr<JumpBy>::adopt(new JumpBy);
    a->initWithDuration(seconds);
    a->m_delta = delta;
    a->m_height = height;
    // A negative count is taken as 0, which makes hop 0 in update() and leaves a straight move.
    a->m_jumps = std::max(jumps, 0);
    return autoreleased(std::move(a));
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!m_target) return;
    if (atEnd(t)) {
        m_target->setPosition(m_start + m_delta);
        return;
    }
    // Each hop is a parabola 0 -> height -> 0 over its share of the time, on top of a straight line.
    const float hop = std::fmod(t * static_cast<float>(m_jumps), 1.f);
    // 4 * hop * (1 - hop) is 1 at the middle of a hop and 0 at both ends. With 2 jumps and t =
    // 0.25, hop is 0.5 and the lift is the full height.
    const float lift = m_height * 4.f * hop * (1.f - hop);
    m_target->setPosition(m_start + Vec2{m_delta.x * t, m_delta.y * t + lift});
}

Action* JumpBy::clone() const { return JumpBy::create(m_duration, m_delta, m_height, m_jumps); }

JumpTo* JumpTo::create(float seconds, Vec2 position, float height, int jumps)
{
    auto a = RefPtr<JumpTo>::adopt(new JumpTo);
    a->initWithDuration(seconds);
    a->m_end = position;
    a->m_height = height;
    a->m_jumps = std::max(jumps, 0);
    return autoreleased(std::move(a));
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // Only now is the start known, so the base must run first; JumpBy::update() then works with
    // this delta.
    m_delta = m_end - m_start;
}

void JumpTo::update(float t)
{
    if (!m_target) return;
    if (atEnd(t)) {
        m_target->setPosition(m_end);
        return;
    }
    JumpBy::update(t);
}

Action* JumpTo::clone() const { return JumpTo::create(m_duration, m_end, m_height, m_jumps); }

// --- tint ----------------------------------------------------------------------------------------

TintTo* TintTo::create(float seconds, uint8_t red, uint8_t green, uint8_t blue)
{
    auto a = RefPtr<TintTo>::adopt(new TintTo);
    a->initWithDuration(seconds);
    a->m_end = Color3B{red, green, blue};
    return autoreleased(std::move(a));
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t)
{
    if (!m_target) return;
    if (atEnd(t)) {
        m_target->setColor(m_end);
        return;
    }
    // The byte channels are promoted to int before subtracting, so going from 200 down to 50 gives
    // -150 and does not wrap.
    m_target->setColor(Color3B{channel(m_start.r, float(m_end.r - m_start.r), t),
                               channel(m_start.g, float(m_end.g - m_start.g), t),
                               channel(m_start.b, float(m_end.b - m_start.b), t)});
}

Action* TintTo::clone() const { return TintTo::create(m_duration, m_end.r, m_end.g, m_end.b); }

TintBy* TintBy::create(float seconds, int16_t dRed, int16_t dGreen, int16_t dBlue)
{
    auto a = RefPtr<TintBy>::adopt(new TintBy);
    a->initWithDuration(seconds);
    a->m_dr = dRed;
    a->m_dg = dGreen;
    a->m_db = dBlue;
    return autoreleased(std::move(a));
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintBy::update(float t)
{
    if (!m_target) return;
    const float p = (atEnd(t)) ? 1.f : t;
    // Held to 0..255 for each channel, so opposite tints need not cancel: 200 plus 100 stops at
    // 255, and minus 100 then gives 155.
    m_target->setColor(Color3B{channel(m_start.r, m_dr, p), channel(m_start.g, m_dg, p), channel(m_start.b, m_db, p)});
}

Action* TintBy::clone() const { return TintBy::create(m_duration, m_dr, m_dg, m_db); }

// --- fade ----------------------------------------------------------------------------------------

FadeTo* FadeTo::create(float seconds, uint8_t opacity)
{
    auto a = RefPtr<FadeTo>::adopt(new FadeTo);
    a->initWithDuration(seconds);
    a->m_end = opacity;
    return autoreleased(std::move(a));
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!m_target) return;
    if (atEnd(t)) {
        m_target->setOpacity(m_end);
        return;
    }
    m_target->setOpacity(channel(m_start, float(m_end - m_start), t));
}

Action* FadeTo::clone() const { return FadeTo::create(m_duration, m_end); }

FadeIn* FadeIn::create(float seconds)
{
    auto a = RefPtr<FadeIn>::adopt(new FadeIn);
    a->initWithDuration(seconds);
    a->m_end = 255;
    return autoreleased(std::move(a));
}

Action* FadeIn::clone() const { return FadeIn::create(m_duration); }

FadeOut* FadeOut::create(float seconds)
{
    auto a = RefPtr<FadeOut>::adopt(new FadeOut);
    a->initWithDuration(seconds);
    a->m_end = 0;
    return autoreleased(std::move(a));
}

Action* FadeOut::clone() const { return FadeOut::create(m_duration); }

// --- delay and blink -----------------------------------------------------------------------------

DelayTime* DelayTime::create(float seconds)
{
    auto a = RefPtr<DelayTime>::adopt(new DelayTime);
    a->initWithDuration(seconds);
    return autoreleased(std::move(a));
}

// Leaves the node alone; only its length matters, for example as a gap between two moves in a
// sequence.
void DelayTime::update(float) {}

Action* DelayTime::clone() const { return DelayTime::create(m_duration); }

Blink* Blink::create(float seconds, int times)
{
    auto a = RefPtr<Blink>::adopt(new Blink);
    a->initWithDuration(seconds);
    // At least one, as update() divides by it.
    a->m_times = std::max(times, 1);
    return autoreleased(std::move(a));
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startVisible = target->isVisible();
}

void Blink::update(float t)
{
    if (!m_target) return;
    if (t >= 1.f) {
        m_target->setVisible(m_startVisible);
        return;
    }
    const float slice = 1.f / static_cast<float>(m_times);
    const float within = std::fmod(std::max(t, 0.f), slice);
    // Each slice is hidden first and visible after: with 2 blinks a slice is 0.5, so t = 0.3 shows
    // the node and t = 0.6 hides it.
    m_target->setVisible(within > slice * 0.5f);
}

void Blink::stop()
{
    // Stopped in mid-blink, the node might otherwise stay hidden. Done before the base stop(),
    // which clears m_target.
    if (m_target) m_target->setVisible(m_startVisible);
    ActionInterval::stop();
}

Action* Blink::clone() const { return Blink::create(m_duration, m_times); }

}  // namespace gk
