#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace gk {

namespace {
uint32_t slotBit(const Touch* touch)
{
    const int slot = touch->getSlot();
    return (slot >= 0 && slot < 32) ? (1u << static_cast<unsigned>(slot)) : 0u;
}
}  // namespace

TouchDispatcher::TouchDispatcher()
{
    // Starting capacity only, not limits; reserving up front spares allocations while the lists
    // stay within these sizes.
    m_targeted.reserve(64);
    m_standard.reserve(16);
    m_pendingTargeted.reserve(16);
    m_pendingStandard.reserve(8);
    m_remaining.reserve(16);
}

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

void TouchDispatcher::insertSorted(std::vector<Entry>& list, Entry&& entry)
{
    auto pos = std::upper_bound(list.begin(), list.end(), entry, [](const Entry& a, const Entry& b) {
        return a.priority < b.priority || (a.priority == b.priority && a.order < b.order);
    });
    list.insert(pos, std::move(entry));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches)
{
    addTo(m_targeted, m_pendingTargeted, delegate, priority, swallowsTouches);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority)
{
    addTo(m_standard, m_pendingStandard, delegate, priority, false);
}

void TouchDispatcher::addTo(std::vector<Entry>& list, std::vector<Entry>& pending, TouchDelegate* delegate,
                            int priority, bool swallowsTouches)
{
    if (!delegate) return;
    auto same = [delegate](const Entry& e) { return e.delegate == delegate; };
    if (std::any_of(list.begin(), list.end(), same) || std::any_of(pending.begin(), pending.end(), same)) {
        return;
    }
    Entry entry;
    entry.delegate = delegate;
    entry.ref = RefPtr(dynamic_cast<Ref*>(delegate));
    entry.priority = priority;
    entry.order = m_nextOrder++;
    entry.swallows = swallowsTouches;
    // Added during a dispatch: joins after the event, so the lists being walked never change.
    if (m_dispatchDepth > 0) {
        pending.push_back(std::move(entry));
    } else {
        insertSorted(list, std::move(entry));
    }
}

void TouchDispatcher::removeFrom(std::vector<Entry>& list, TouchDelegate* delegate)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->delegate != delegate) continue;
        if (m_dispatchDepth > 0) {
            // Marked now so it gets nothing more; let go of after the event.
            it->delegate = nullptr;
            m_needsCompact = true;
        } else {
            // The last reference may destroy the delegate, whose destructor may come back here: it
            // goes only once the entry is out of the list.
            RefPtr<Ref> last = std::move(it->ref);
            list.erase(it);
        }
        return;
    }
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    if (!delegate) return;
    removeFrom(m_targeted, delegate);
    removeFrom(m_standard, delegate);
    // A delegate added and removed within one event never arrives.
    for (auto* pending : {&m_pendingTargeted, &m_pendingStandard}) {
        for (auto it = pending->begin(); it != pending->end(); ++it) {
            if (it->delegate == delegate) {
                RefPtr<Ref> last = std::move(it->ref);
                pending->erase(it);
                break;
            }
        }
    }
}

void TouchDispatcher::removeAllDelegates()
{
    for (auto* list : {&m_targeted, &m_standard, &m_pendingTargeted, &m_pendingStandard}) {
        if (m_dispatchDepth > 0 && (list == &m_targeted || list == &m_standard)) {
            for (Entry& e : *list) e.delegate = nullptr;
            m_needsCompact = true;
            continue;
        }
        // Emptied before the references go, for delegates whose destructors come back here.
        std::vector<Entry> gone;
        gone.swap(*list);
    }
}

void TouchDispatcher::applyPending()
{
    if (m_needsCompact) {
        // The references go once both lists are whole again, for destructors that come back here.
        std::vector<RefPtr<Ref>> letGo;
        for (auto* list : {&m_targeted, &m_standard}) {
            auto dead =
                std::stable_partition(list->begin(), list->end(), [](const Entry& e) { return e.delegate != nullptr; });
            for (auto it = dead; it != list->end(); ++it) {
                if (it->ref) letGo.push_back(std::move(it->ref));
            }
            list->erase(dead, list->end());
        }
        m_needsCompact = false;
    }
    for (Entry& e : m_pendingTargeted) insertSorted(m_targeted, std::move(e));
    m_pendingTargeted.clear();
    for (Entry& e : m_pendingStandard) insertSorted(m_standard, std::move(e));
    m_pendingStandard.clear();
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches)
{
    if (!m_dispatchEvents || touches.empty()) return;
    ++m_dispatchDepth;
    m_remaining.clear();

    // Targeted delegates, one touch at a time. Entries are only marked (never erased or moved) while
    // an event is dispatched, so indexes stay valid through every callback.
    for (Touch* touch : touches) {
        const uint32_t bit = slotBit(touch);
        if (phase == Phase::Began) {
            // A touch starting in this slot is a new finger: an old claim whose end never came
            // (dropped during a transition) must not carry over, not even for the delegates that a
            // swallower keeps from being asked this time.
            for (Entry& e : m_targeted) e.claimed &= ~bit;
        }
        bool swallowed = false;
        for (size_t i = 0; i < m_targeted.size() && !swallowed; ++i) {
            if (!m_targeted[i].delegate) continue;
            TouchDelegate* delegate = m_targeted[i].delegate;
            // Its callback may remove it, or the node holding it, from the scene.
            const RefPtr<Ref> keep = m_targeted[i].ref;
            bool claimed = false;
            if (phase == Phase::Began) {
                if (delegate->onTouchBegan(touch)) {
                    claimed = true;
                    m_targeted[i].claimed |= bit;
                }
            } else if (m_targeted[i].claimed & bit) {
                claimed = true;
                if (phase == Phase::Moved) {
                    delegate->onTouchMoved(touch);
                } else {
                    m_targeted[i].claimed &= ~bit;
                    if (phase == Phase::Ended) {
                        delegate->onTouchEnded(touch);
                    } else {
                        delegate->onTouchCancelled(touch);
                    }
                }
            }
            swallowed = claimed && m_targeted[i].swallows;
        }
        if (!swallowed) m_remaining.push_back(touch);
    }

    // Then the all-at-once delegates get what is left.
    if (!m_remaining.empty()) {
        for (size_t i = 0; i < m_standard.size(); ++i) {
            if (!m_standard[i].delegate) continue;
            TouchDelegate* delegate = m_standard[i].delegate;
            const RefPtr<Ref> keep = m_standard[i].ref;
            switch (phase) {
            case Phase::Began:
                delegate->onTouchesBegan(m_remaining);
                break;
            case Phase::Moved:
                delegate->onTouchesMoved(m_remaining);
                break;
            case Phase::Ended:
                delegate->onTouchesEnded(m_remaining);
                break;
            case Phase::Cancelled:
                delegate->onTouchesCancelled(m_remaining);
                break;
            }
        }
    }

    if (--m_dispatchDepth == 0) applyPending();
}

void TouchDispatcher::touchesBegan(const std::vector<Touch*>& touches) { dispatch(Phase::Began, touches); }
void TouchDispatcher::touchesMoved(const std::vector<Touch*>& touches) { dispatch(Phase::Moved, touches); }
void TouchDispatcher::touchesEnded(const std::vector<Touch*>& touches) { dispatch(Phase::Ended, touches); }
void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& touches) { dispatch(Phase::Cancelled, touches); }

size_t TouchDispatcher::getTargetedDelegateCount() const
{
    auto live = [](const Entry& e) { return e.delegate != nullptr; };
    return static_cast<size_t>(std::count_if(m_targeted.begin(), m_targeted.end(), live)) + m_pendingTargeted.size();
}

size_t TouchDispatcher::getStandardDelegateCount() const
{
    auto live = [](const Entry& e) { return e.delegate != nullptr; };
    return static_cast<size_t>(std::count_if(m_standard.begin(), m_standard.end(), live)) + m_pendingStandard.size();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const
{
    // Blanked entries hold a null delegate, so without this check a null argument would match them
    // during an event.
    if (!delegate) return false;
    for (const auto* list : {&m_targeted, &m_standard, &m_pendingTargeted, &m_pendingStandard}) {
        for (const Entry& e : *list) {
            if (e.delegate == delegate) return true;
        }
    }
    return false;
}

}  // namespace gk
