#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace gk {

KeypadDispatcher::~KeypadDispatcher() { removeAllDelegates(); }

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate)
{
    if (!delegate || isRegistered(delegate)) return;
    Entry entry{delegate, dynamic_cast<Ref*>(delegate)};
    if (entry.ref) entry.ref->retain();
    if (m_dispatchDepth > 0) {
        m_pending.push_back(entry);
    } else {
        m_entries.push_back(entry);
    }
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    if (!delegate) return;
    for (auto* list : {&m_entries, &m_pending}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->delegate != delegate) continue;
            if (m_dispatchDepth > 0 && list == &m_entries) {
                it->delegate = nullptr;  // let go of after the key has been delivered
            } else {
                Ref* ref = it->ref;
                list->erase(it);
                if (ref) ref->release();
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
        std::vector<Entry> gone;
        gone.swap(m_entries);
        for (Entry& e : gone) {
            if (e.ref) e.ref->release();
        }
    }
    std::vector<Entry> pending;
    pending.swap(m_pending);
    for (Entry& e : pending) {
        if (e.ref) e.ref->release();
    }
}

template <class Fn>
int KeypadDispatcher::dispatch(Fn fn)
{
    ++m_dispatchDepth;
    int delivered = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        KeypadDelegate* delegate = m_entries[i].delegate;
        if (!delegate) continue;
        Ref* ref = m_entries[i].ref;
        if (ref) ref->retain();
        fn(delegate);
        ++delivered;
        if (ref) ref->release();
    }
    if (--m_dispatchDepth == 0) {
        std::vector<Ref*> released;
        auto dead = std::stable_partition(m_entries.begin(), m_entries.end(),
                                          [](const Entry& e) { return e.delegate != nullptr; });
        for (auto it = dead; it != m_entries.end(); ++it) {
            if (it->ref) released.push_back(it->ref);
        }
        m_entries.erase(dead, m_entries.end());
        for (Ref* ref : released) ref->release();
        for (Entry& e : m_pending) m_entries.push_back(e);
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
