/*
 * Keeps an ordered list of key delegates and calls each one for a back or menu press. Handlers may
 * add or remove delegates while a key is being delivered, so changes made then are deferred:
 * additions wait in m_pending and removals only null the entry. The outermost dispatch applies
 * both when it finishes. Entries also hold a reference to delegates that are Ref objects.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace gk {

KeypadDispatcher::~KeypadDispatcher() { removeAllDelegates(); }

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate)
{
    if (!delegate || isRegistered(delegate)) return;
    // A delegate that is not a Ref gives a null reference here, so its owner must remove it before
    // destroying it.
    Entry entry{delegate, RefPtr(dynamic_cast<Ref*>(delegate))};
    if (m_dispatchDepth > 0) {
        m_pending.push_back(std::move(entry));
    } else {
        m_entries.push_back(std::move(entry));
    }
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    if (!delegate) return;
    // A delegate is in at most one of the lists, so the first match ends the search.
    for (auto* list : {&m_entries, &m_pending}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->delegate != delegate) continue;
            if (m_dispatchDepth > 0 && list == &m_entries) {
                it->delegate = nullptr;  // let go of after the key has been delivered
            } else {
                // The last reference may destroy the delegate, whose destructor may come back here.
                RefPtr<Ref> last = std::move(it->ref);
                list->erase(it);
            }
            return;
        }
    }
}

void KeypadDispatcher::removeAllDelegates()
{
    if (m_dispatchDepth > 0) {
        for (Entry& e : m_entries) e.delegate = nullptr;
    } else {
        std::vector<Entry> gone;  // emptied before the references go
        gone.swap(m_entries);
    }
    // Pending entries can go even during a dispatch, because the loop there walks only m_entries.
    std::vector<Entry> pending;
    pending.swap(m_pending);
}

// Example: with A, B and C listed, A's handler removes B and adds D. A and C are called, the
// result is 2, and the list ends up as A, C, D.
template <class Fn>
int KeypadDispatcher::dispatch(Fn fn)
{
    ++m_dispatchDepth;
    int delivered = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        KeypadDelegate* delegate = m_entries[i].delegate;
        if (!delegate) continue;
        const RefPtr<Ref> keep = m_entries[i].ref;  // its handler may remove it from the scene
        fn(delegate);
        ++delivered;
    }
    // A handler may dispatch another key; that inner call ends at depth 1 and leaves the list
    // alone for the outer loop.
    if (--m_dispatchDepth == 0) {
        std::vector<RefPtr<Ref>> letGo;  // dropped once the list is whole again
        // The stable partition keeps the surviving delegates in the order they were added.
        auto dead = std::stable_partition(m_entries.begin(), m_entries.end(),
                                          [](const Entry& e) { return e.delegate != nullptr; });
        for (auto it = dead; it != m_entries.end(); ++it) {
            if (it->ref) letGo.push_back(std::move(it->ref));
        }
        m_entries.erase(dead, m_entries.end());
        for (Entry& e : m_pending) m_entries.push_back(std::move(e));
        m_pending.clear();
    }
    return delivered;
}

int KeypadDispatcher::dispatchBackClicked()
{
    return dispatch([](KeypadDelegate* d) { d->keyBackClicked(); });
}

int KeypadDispatcher::dispatchMenuClicked()
{
    return dispatch([](KeypadDelegate* d) { d->keyMenuClicked(); });
}

// Counts what the list will hold after the dispatch: marked entries are left out, pending ones
// included.
size_t KeypadDispatcher::getDelegateCount() const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                             [](const Entry& e) { return e.delegate != nullptr; })) +
        m_pending.size();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const
{
    for (const auto* list : {&m_entries, &m_pending}) {
        for (const Entry& e : *list) {
            if (e.delegate == delegate) return true;
        }
    }
    return false;
}

}  // namespace gk
