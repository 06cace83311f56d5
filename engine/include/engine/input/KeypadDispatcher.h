#pragma once
// Delivers the device's back (and menu) key to the layers that enabled the keypad, in the order they
// registered. A delegate added or removed while a key is being delivered takes effect for the next key.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace gk {

/// Receives key presses.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    /// The back key was pressed.
    virtual void keyBackClicked() {}
    /// The menu key was pressed.
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    ~KeypadDispatcher();
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    /// Registers `delegate` (held by reference while registered when it is a Ref). Adding it twice is ignored.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();

    /// Calls keyBackClicked on every registered delegate. Returns how many got it.
    int dispatchBackClicked();
    int dispatchMenuClicked();

    [[nodiscard]] size_t getDelegateCount() const;
    [[nodiscard]] bool isRegistered(const KeypadDelegate* delegate) const;

private:
    struct Entry {
        KeypadDelegate* delegate = nullptr;  // null once removed during a dispatch
        RefPtr<Ref> ref;  // held while registered; may be null
    };
    template <class Fn>
    int dispatch(Fn fn);

    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending;
    int m_dispatchDepth = 0;
};

}  // namespace gk
