/*
 * Actions that do their work in one update: changing a node's visibility or calling a function.
 * Each update() runs ActionInstant::update() first and then acts, but only while a target is set.
 */
#include "engine/actions/InstantActions.h"

#include <utility>

#include "engine/scene/Node.h"

namespace gk {

Show* Show::create() { return autoreleased(RefPtr<Show>::adopt(new Show)); }

void Show::update(float t)
{
    ActionInstant::update(t);
    if (m_target) m_target->setVisible(true);
}

Action* Show::clone() const { return Show::create(); }

Hide* Hide::create() { return autoreleased(RefPtr<Hide>::adopt(new Hide)); }

void Hide::update(float t)
{
    ActionInstant::update(t);
    if (m_target) m_target->setVisible(false);
}

Action* Hide::clone() const { return Hide::create(); }

ToggleVisibility* ToggleVisibility::create()
{
    return autoreleased(RefPtr<ToggleVisibility>::adopt(new ToggleVisibility));
}

void ToggleVisibility::update(float t)
{
    ActionInstant::update(t);
    // Depends on the state at that moment, so running it twice leaves the node as it was.
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

Action* ToggleVisibility::clone() const { return ToggleVisibility::create(); }

CallFunc* CallFunc::create(std::function<void()> fn)
{
    // An empty function gives no action at all; callers must allow for null.
    if (!fn) return nullptr;
    auto a = RefPtr<CallFunc>::adopt(new CallFunc);
    a->m_fn = std::move(fn);
    return autoreleased(std::move(a));
}

void CallFunc::update(float t)
{
    // Marked done first: the function may stop this very action.
    ActionInstant::update(t);
    if (m_target && m_fn) m_fn();
}

// The copy gets its own copy of the function, so state captured by value is not shared.
Action* CallFunc::clone() const { return CallFunc::create(m_fn); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn)
{
    if (!fn) return nullptr;
    auto a = RefPtr<CallFuncN>::adopt(new CallFuncN);
    a->m_fn = std::move(fn);
    return autoreleased(std::move(a));
}

void CallFuncN::update(float t)
{
    ActionInstant::update(t);
    if (m_target && m_fn) m_fn(m_target);
}

Action* CallFuncN::clone() const { return CallFuncN::create(m_fn); }

}  // namespace gk
