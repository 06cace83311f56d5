#pragma once
// Named notifications within the scene thread: observers register a callback under a name and every
// post of that name calls them, in the order they registered. Observers added or removed by a callback
// take effect for the next post.

#include <functional>
#include <string>
#include <vector>

namespace gk {

class Ref;

/// Posted when the app returns to the foreground with a re-created surface.
inline constexpr const char* kEventComeToForeground = "event_come_to_foreground";

/// Observer callback; `object` is what the poster passed (may be null, not owned).
using NotificationCallback = std::function<void(Ref* object)>;

class NotificationCenter {
public:
    /// The process-wide centre.
    static NotificationCenter* getInstance();

    /// Calls `callback` for every post of `name`. `observer` (not owned, never dereferenced) identifies
    /// the registration; a second registration of the same observer and name replaces the first.
    void addObserver(const void* observer, const std::string& name, NotificationCallback callback);
    void removeObserver(const void* observer, const std::string& name);
    /// Removes every registration of `observer`; returns how many there were.
    int removeAllObservers(const void* observer);
    /// Calls every observer of `name`; returns how many were called.
    int postNotification(const std::string& name, Ref* object = nullptr);
    [[nodiscard]] size_t getObserverCount(const std::string& name) const;

private:
    struct Observer {
        const void* owner = nullptr;
        std::string name;
        NotificationCallback callback;
        bool removed = false;
    };
    std::vector<Observer> m_observers;
    int m_posting = 0;
};

}  // namespace gk
