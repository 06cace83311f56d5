/*
 * Actions that do their whole work in a single update: changing a node's visibility or calling a
 * function. Each lets ActionInstant::update run first and then acts only if it still has a target.
 */
#include "engine/actions/InstantActions.h"

#include <utility>

#include "engine/scene/Node.h"

namespace gk {

Show* Show::create()
{
    auto* a = new Show;
    a->autorelease();
    return a;
}

void Show::update(float t)
{
    ActionInstant::update(t);
    if (m_target) m_target->setVisible(true);
}

Action* Show::clone() const { return Show::create(); }

Hide* Hide::create()
{
    auto* a = new Hide;
    a->autorelease();
    return a;
}

void Hide::update(float t)
{
    ActionInstant::update(t);
    if (m_target) m_target->setVisible(false);
}

Action* Hide::clone() const { return Hide::create(); }

ToggleVisibility* ToggleVisibility::create()
{
    auto* a = new ToggleVisibility;
    a->autorelease();
    return a;
}

void ToggleVisibility::update(float t)
{
    ActionInstant::update(t);
    // Depends on the state at the time it runs, so two toggles in a row cancel out.
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

Action* ToggleVisibility::clone() const { return ToggleVisibility::create(); }

CallFunc* CallFunc::create(std::function<void()> fn)
{
    // An empty function gives no action. Sequence and Spawn skip null entries, so the step simply
    // drops out there.
    if (!fn) return nullptr;
    auto* a = new CallFunc;
    a->m_fn = std::move(fn);
    a->autorelease();
    return a;
}

void CallFunc::update(float t)
{
    // Marked done first: the function may stop this very action.
    ActionInstant::update(t);
    if (m_target && m_fn) m_fn();
}

// Copies the function object together with its captured values; what a captured pointer refers to
// is shared.
Action* CallFunc::clone() const { return CallFunc::create(m_fn); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn)
{
    if (!fn) return nullptr;
    auto* a = new CallFuncN;
    a->m_fn = std::move(fn);
    a->autorelease();
    return a;
}

void CallFuncN::update(float t)
{
    ActionInstant::update(t);
    // The node is passed in, so one function can serve several targets.
    if (m_target && m_fn) m_fn(m_target);
}

Action* CallFuncN::clone() const { return CallFuncN::create(m_fn); }

}  // namespace gk
