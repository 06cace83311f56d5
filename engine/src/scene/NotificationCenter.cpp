/*
 * Delivers named notifications to registered callbacks in list order. Callbacks may add, replace
 * or remove observers, or post again, so while a post runs entries are only marked as removed, and
 * the list is compacted when the outermost post finishes.
 */
#include "engine/scene/NotificationCenter.h"

#include <algorithm>

namespace gk {

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, NotificationCallback callback)
{
    if (!callback) return;
    for (Observer& o : m_observers) {
        if (!o.removed && o.owner == observer && o.name == name) {
            if (m_posting > 0) {
                o.removed = true;  // replaced below; the old one is dropped after the post
                break;
            }
            // Outside a post the callback is swapped in place, so the observer keeps its turn in
            // the calling order.
            o.callback = std::move(callback);
            return;
        }
    }
    m_observers.push_back({observer, name, std::move(callback), false});
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    for (Observer& o : m_observers) {
        if (o.owner == observer && o.name == name) o.removed = true;
    }
    // Erasing during a post would shift entries under the index that postNotification is walking
    // with.
    if (m_posting == 0) {
        std::erase_if(m_observers, [](const Observer& o) { return o.removed; });
    }
}

int NotificationCenter::removeAllObservers(const void* observer)
{
    int n = 0;
    for (Observer& o : m_observers) {
        // Entries already marked are passed over, so a removal made earlier in the same post is
        // not counted twice.
        if (o.owner == observer && !o.removed) {
            o.removed = true;
            ++n;
        }
    }
    if (m_posting == 0) {
        std::erase_if(m_observers, [](const Observer& o) { return o.removed; });
    }
    return n;
}

int NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // A counter rather than a flag, since a callback may post too and only the last post to finish
    // may erase.
    ++m_posting;
    int called = 0;
    // Observers added by a callback land past `count` and wait for the next post.
    const size_t count = m_observers.size();
    for (size_t i = 0; i < count; ++i) {
        // The mark is read at each step, so an observer removed by an earlier callback is no
        // longer called.
        if (m_observers[i].removed || m_observers[i].name != name) continue;
        // A copy: the callback may add observers, which can move the list.
        NotificationCallback callback = m_observers[i].callback;
        callback(object);
        ++called;
    }
    if (--m_posting == 0) {
        std::erase_if(m_observers, [](const Observer& o) { return o.removed; });
    }
    return called;
}

size_t NotificationCenter::getObserverCount(const std::string& name) const
{
    return static_cast<size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                             [&name](const Observer& o) { return !o.removed && o.name == name; }));
}

}  // namespace gk
