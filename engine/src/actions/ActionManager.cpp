#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Fail.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace gk {

namespace {
constexpr size_t kExpectedTargets = 512;  // records and hash buckets reserved up front
}

ActionManager::ActionManager()
{
    m_elements.reserve(kExpectedTargets);
    m_free.reserve(kExpectedTargets);
    m_byTarget.reserve(kExpectedTargets);
    m_spareEntries.reserve(kExpectedTargets);
    m_releasing.reserve(kExpectedTargets);
}

ActionManager::~ActionManager()
{
    removeAllActions();
    compact();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

ActionManager::Element* ActionManager::acquire(Node* target, bool paused)
{
    if (Element* e = find(target)) {
        // A record emptied during this frame's steps is still listed; it starts over as asked.
        if (e->live == 0) e->paused = paused;
        return e;
    }
    std::unique_ptr<Element> record;
    if (!m_free.empty()) {
        record = std::move(m_free.back());
        m_free.pop_back();
    } else {
        record = std::make_unique<Element>();
        record->actions.reserve(4);
    }
    Element* e = record.get();
    e->target = RefPtr(target);
    e->live = 0;
    e->paused = paused;
    e->dirty = false;
    m_elements.push_back(std::move(record));
    if (m_spareEntries.empty()) {
        m_byTarget.emplace(target, e);
    } else {
        TargetIndex::node_type entry = std::move(m_spareEntries.back());
        m_spareEntries.pop_back();
        entry.key() = target;
        entry.mapped() = e;
        m_byTarget.insert(std::move(entry));
    }
    return e;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    // An action runs on one target at a time; starting it twice would corrupt its clock.
    if (action->getTarget()) return;
    Element* e = acquire(target, paused);
    e->actions.emplace_back(action);
    ++e->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, size_t slot)
{
    if (!element.actions[slot]) return;
    // Taken out of the slot (which stays null while updating) and let go of once stopped.
    const RefPtr<Action> action = std::move(element.actions[slot]);
    if (m_updating) {
        element.dirty = true;
        m_needsCompact = true;
    } else {
        element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(slot));
    }
    --element.live;
    action->stop();
    if (element.live == 0) m_needsCompact = true;
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* e = find(target);
    if (!e) return;
    // Compaction waits until every action of the target is gone, so the slots stay where they are.
    const bool wasUpdating = std::exchange(m_updating, true);
    for (size_t i = 0; i < e->actions.size(); ++i) removeAt(*e, i);
    m_updating = wasUpdating;
    if (!m_updating) compact();
}

void ActionManager::removeAllActions()
{
    // As above, for every target; stopping an action may run code that adds actions (appended records
    // are covered, as the loop reads the size each time) or removes others (slots only go null).
    const bool wasUpdating = std::exchange(m_updating, true);
    for (size_t i = 0; i < m_elements.size(); ++i) {
        Element* e = m_elements[i].get();
        for (size_t j = 0; j < e->actions.size(); ++j) removeAt(*e, j);
    }
    m_updating = wasUpdating;
    if (!m_updating) compact();
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    removeAt(*e, static_cast<size_t>(it - e->actions.begin()));
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeAt(*e, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const Element* e = find(target);
    if (!e) return nullptr;
    for (const RefPtr<Action>& a : e->actions) {
        if (a && a->getTag() == tag) return a.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Element* e = find(target);
    return e ? e->live : 0;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    const Element* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt)
{
    if (m_updating) GK_MISUSE_RETURN(void(), "update is not re-entrant");
    m_updating = true;
    // Records and actions added during this loop are appended; the snapshots keep them for next frame.
    const size_t targetCount = m_elements.size();
    const Director* director = Director::getInstance();
    // A callback that pauses the director stops every action still to step this frame.
    for (size_t i = 0; i < targetCount && !director->isPaused(); ++i) {
        Element* e = m_elements[i].get();
        if (e->paused || e->live == 0) continue;
        const size_t actionCount = e->actions.size();
        for (size_t j = 0; j < actionCount; ++j) {
            // Held across the step: its own callback may stop it, and the slot then lets it go.
            const RefPtr<Action> action = e->actions[j];
            if (!action) continue;
            action->step(dt);
            if (e->actions[j] == action && action->isDone()) removeAt(*e, j);
            // A callback may pause the target (it left the scene); its other actions wait too.
            if (e->paused || director->isPaused()) break;
        }
    }
    m_updating = false;
    if (m_needsCompact) compact();
}

void ActionManager::compact()
{
    m_needsCompact = false;
    // Records whose target lost every action are unhooked first and their targets let go of last, so
    // a node destroyed then (and any cleanup it runs here, even a nested compact) finds the manager
    // consistent.
    const size_t firstReleased = m_releasing.size();
    size_t out = 0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        Element* e = m_elements[i].get();
        if (e->dirty) {
            std::erase(e->actions, nullptr);
            e->dirty = false;
        }
        if (e->live == 0) {
            if (auto entry = m_byTarget.extract(e->target.get())) m_spareEntries.push_back(std::move(entry));
            m_releasing.push_back(std::move(e->target));
            m_free.push_back(std::move(m_elements[i]));
            continue;
        }
        if (out != i) m_elements[out] = std::move(m_elements[i]);
        ++out;
    }
    m_elements.resize(out);
    // By index: a nested compact may append (and take back) entries while one is let go of.
    for (size_t i = firstReleased; i < m_releasing.size(); ++i) m_releasing[i].reset();
    m_releasing.resize(firstReleased);
}

}  // namespace gk
