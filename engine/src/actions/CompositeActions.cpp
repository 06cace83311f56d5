/*
 * Combines actions into one: run in order, run side by side, repeated a number of times, or
 * repeated without end. The first three turn their own progress into seconds and hand each child a
 * progress of its own, so their children are driven through update() and never step(). Only the
 * endless one steps its inner action, as it has no length to take progress from. A child reaching
 * its end is given exactly 1. A child may also stop the composite in the middle of a call, so
 * m_target is looked at again before going on.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/base/Fail.h"
#include "engine/scene/Node.h"

namespace gk {

namespace {

/// Progress of a child that started at `begin` and lasts `length` seconds, at time `now`.
float childProgress(double now, double begin, double length)
{
    // Zero is the floor because a child may begin up to kTimeSlack early, when the one before it
    // ended within the slack.
    return static_cast<float>(std::max(0.0, (now - begin) / length));
}

/// Copies of every child, or false when one cannot be copied.
bool cloneChildren(const std::vector<RefPtr<FiniteTimeAction>>& children, std::vector<FiniteTimeAction*>& out)
{
    out.reserve(children.size());
    for (const auto& child : children) {
        auto* copy = static_cast<FiniteTimeAction*>(child->clone());
        if (!copy) return false;
        out.push_back(copy);
    }
    return true;
}

// A guard after every call into a child: the child (a callback) may have stopped this composite,
// which clears m_target; then there is nothing more to do this step.
#define GK_RETURN_IF_STOPPED()                                                                                         \
    do {                                                                                                               \
        if (!m_target) return;                                                                                         \
    } while (false)

}  // namespace

// --- sequence ------------------------------------------------------------------------------------

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    FiniteTimeAction* const list[] = {first, second};
    return createFromArray(list, 2);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createFromArray(actions.data(), actions.size());
}

Sequence* Sequence::createFromArray(FiniteTimeAction* const* actions, size_t count)
{
    auto s = RefPtr<Sequence>::adopt(new Sequence);
    double total = 0.0;
    for (size_t i = 0; i < count; ++i) {
        // Null entries are skipped, so m_children and m_ends stay the same length and share
        // indices.
        if (!actions[i]) continue;
        s->m_children.emplace_back(actions[i]);
        total += std::max(0.f, actions[i]->getDuration());
        // Running end times: children of 1 s, 0 s and 2 s give 1, 1 and 3. A negative length
        // counts as 0, so the ends never go down.
        s->m_ends.push_back(total);
    }
    s->initWithDuration(static_cast<float>(total));
    return autoreleased(std::move(s));
}

// Picks up children whose own lengths were changed after creation. Not while running, since
// update() works out the time from m_duration and m_ends together.
void Sequence::retime()
{
    if (m_target) GK_MISUSE_RETURN(void(), "a running sequence cannot be re-timed");
    double total = 0.0;
    for (size_t i = 0; i < m_children.size(); ++i) {
        total += std::max(0.f, m_children[i]->getDuration());
        m_ends[i] = total;
    }
    initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float t)
{
    GK_RETURN_IF_STOPPED();
    const double now = static_cast<double>(t) * m_duration;
    // One step may pass several children; each is started, finished and stopped in turn, so a long
    // frame skips none. With ends 1, 1 and 3 and t = 0.5, now is 1.5: the first two finish, and
    // the third gets (1.5 - 1) / 2 = 0.25.
    while (m_current < m_children.size()) {
        FiniteTimeAction* child = m_children[m_current].get();
        if (!m_currentStarted) {
            m_currentStarted = true;
            child->startWithTarget(m_target);
            GK_RETURN_IF_STOPPED();
        }
        const double end = m_ends[m_current];
        // The test on t makes sure that all the children finish at the end, even if rounding
        // leaves now short of the last end.
        const bool reached = t >= 1.f || now + kTimeSlack >= end;
        if (!reached) {
            // Only a child with a length can be left unfinished (an instant's end is where it begins).
            child->update(childProgress(now, end - child->getDuration(), child->getDuration()));
            return;
        }
        child->update(1.f);
        GK_RETURN_IF_STOPPED();
        // Moved on before the child's stop(): should that stop the sequence, stop() below finds no
        // started child and does not stop this one twice.
        ++m_current;
        m_currentStarted = false;
        child->stop();
        GK_RETURN_IF_STOPPED();
    }
}

void Sequence::stop()
{
    // Children before m_current have been stopped already and those after it were never started,
    // so only the current one needs it.
    if (m_target && m_currentStarted && m_current < m_children.size()) {
        m_currentStarted = false;
        m_children[m_current]->stop();
    }
    ActionInterval::stop();
}

Action* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    if (!cloneChildren(m_children, copies)) return nullptr;
    return Sequence::create(copies);
}

// --- spawn ---------------------------------------------------------------------------------------

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    FiniteTimeAction* const list[] = {first, second};
    return createFromArray(list, 2);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createFromArray(actions.data(), actions.size());
}

Spawn* Spawn::createFromArray(FiniteTimeAction* const* actions, size_t count)
{
    auto s = RefPtr<Spawn>::adopt(new Spawn);
    float longest = 0.f;
    for (size_t i = 0; i < count; ++i) {
        if (!actions[i]) continue;
        s->m_children.emplace_back(actions[i]);
        // The spawn lasts as long as its longest child; with 1 s and 3 s, the first is finished a
        // third of the way.
        longest = std::max(longest, actions[i]->getDuration());
    }
    s->m_finished.assign(s->m_children.size(), false);
    s->initWithDuration(longest);
    return autoreleased(std::move(s));
}

void Spawn::retime()
{
    if (m_target) GK_MISUSE_RETURN(void(), "a running spawn cannot be re-timed");
    float longest = 0.f;
    for (const auto& child : m_children) longest = std::max(longest, child->getDuration());
    initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_children.size(), false);
    for (const auto& child : m_children) {
        child->startWithTarget(target);
        GK_RETURN_IF_STOPPED();
    }
}

void Spawn::update(float t)
{
    GK_RETURN_IF_STOPPED();
    const double now = static_cast<double>(t) * m_duration;
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* child = m_children[i].get();
        const double length = child->getDuration();
        if (t >= 1.f || length <= 0.0 || now + kTimeSlack >= length) {
            m_finished[i] = true;
            child->update(1.f);
            GK_RETURN_IF_STOPPED();
            child->stop();
        } else {
            child->update(childProgress(now, 0.0, length));
        }
        GK_RETURN_IF_STOPPED();
    }
}

void Spawn::stop()
{
    if (m_target) {
        for (size_t i = 0; i < m_children.size(); ++i) {
            if (!m_finished[i]) {
                // Marked first, so that a child whose stop() comes back here is not stopped again.
                m_finished[i] = true;
                m_children[i]->stop();
            }
        }
    }
    ActionInterval::stop();
}

Action* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    if (!cloneChildren(m_children, copies)) return nullptr;
    return Spawn::create(copies);
}

// --- repeat --------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action) return nullptr;
    auto r = RefPtr<Repeat>::adopt(new Repeat);
    r->m_inner = RefPtr(action);
    r->m_times = times;
    // With times at 0 the length is 0 and update() never starts the inner action.
    r->initWithDuration(std::max(0.f, action->getDuration()) * static_cast<float>(times));
    return autoreleased(std::move(r));
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_roundsDone = 0;
    m_roundStarted = false;
}

void Repeat::update(float t)
{
    GK_RETURN_IF_STOPPED();
    const double length = std::max(0.f, m_inner->getDuration());
    const double now = static_cast<double>(t) * m_duration;
    // A round of length 0 is reached at once, so all the rounds then run in the first update.
    while (m_roundsDone < m_times) {
        if (!m_roundStarted) {
            m_roundStarted = true;
            m_inner->startWithTarget(m_target);
            GK_RETURN_IF_STOPPED();
        }
        // Multiplied rather than summed, so rounding does not pile up. Three rounds of 2 s at t =
        // 0.75 make now 4.5: two rounds end, and the third, begun at 4, gets 0.25.
        const double begin = length * m_roundsDone;
        if (!(t >= 1.f || now + kTimeSlack >= begin + length)) {
            m_inner->update(childProgress(now, begin, length));
            return;
        }
        m_inner->update(1.f);
        GK_RETURN_IF_STOPPED();
        ++m_roundsDone;
        m_roundStarted = false;
        m_inner->stop();
        GK_RETURN_IF_STOPPED();
    }
}

void Repeat::stop()
{
    if (m_target && m_roundStarted) {
        m_roundStarted = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

Action* Repeat::clone() const
{
    auto* inner = static_cast<FiniteTimeAction*>(m_inner->clone());
    return inner ? Repeat::create(inner, m_times) : nullptr;
}

// --- repeat forever ------------------------------------------------------------------------------

namespace {
// A very short action under a long frame could otherwise loop for a long time in one step.
constexpr int kMaxRoundsPerStep = 1024;
}  // namespace

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action) return nullptr;
    auto r = RefPtr<RepeatForever>::adopt(new RepeatForever);
    r->m_inner = RefPtr(action);
    return autoreleased(std::move(r));
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    GK_RETURN_IF_STOPPED();
    m_inner->step(dt);
    GK_RETURN_IF_STOPPED();
    // Leftover time is used up in whole rounds: 0.25 s over with a 0.1 s inner action plays two
    // more rounds and goes 0.05 s into a third.
    for (int round = 0; round < kMaxRoundsPerStep && m_inner->isDone(); ++round) {
        // Read before the restart, since it belongs to the round just ended.
        const float leftover = m_inner->getOvershoot();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        GK_RETURN_IF_STOPPED();
        // A zero-length round runs once per frame. Otherwise the next round begins at this very
        // instant: it gets the leftover time, even none, so that it shows its start (an animation's
        // first frame) rather than the end of the round before.
        if (m_inner->getDuration() <= 0.f) break;
        m_inner->step(leftover);
        GK_RETURN_IF_STOPPED();
        if (leftover <= 0.f) break;
    }
}

void RepeatForever::stop()
{
    // The inner action is running whenever m_target is set, so there is no flag to check as in
    // Repeat.
    if (m_target) m_inner->stop();
    Action::stop();
}

Action* RepeatForever::clone() const
{
    auto* inner = static_cast<ActionInterval*>(m_inner->clone());
    return inner ? RepeatForever::create(inner) : nullptr;
}

#undef GK_RETURN_IF_STOPPED

}  // namespace gk
