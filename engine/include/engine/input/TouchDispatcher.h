#pragma once
// Routes touch events to the nodes of the running scene.
//
// Two kinds of delegate. A targeted delegate sees one touch at a time and claims it by returning true
// from onTouchBegan; only then does it get that touch's moved, ended and cancelled events. A swallowing
// delegate also hides every touch it claimed from all delegates after it. A standard (all-at-once)
// delegate gets, per event, every touch of the set that no swallowing delegate claimed.
//
// Order: targeted delegates by priority, lower first (menus at kMenuHandlerPriority ahead of
// everything, then priority 0, ...), equal priorities in registration order; then standard delegates in
// the same order.
//
//   event   | targeted delegate                        | swallowing targeted     | standard delegate
//   --------+------------------------------------------+-------------------------+----------------------
//   began   | asked in order; true = claims the touch  | a claim hides the touch | gets the touches no
//           |                                          | from all later ones     | swallower claimed
//   moved   | only touches it claimed at began         | claimed ones hidden     | same
//   ended / | only touches it claimed; claim then ends | claimed ones hidden     | same
//   cancel  |                                          |                         |
//
// Delegates added or removed while an event is being dispatched (a menu callback that disables a layer
// or changes the tree) take effect for the next event; a removed one gets nothing more. The dispatcher
// holds a reference to each delegate that is also a `Ref` while it is registered, and another while it
// calls it (so a delegate that removes itself, or the node holding it, lives to the end of its own
// callback). Dispatch allocates nothing in steady state.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

namespace gk {

class Touch;

/// Priority of menus: ahead of every other delegate.
inline constexpr int kMenuHandlerPriority = -128;

/// Interface of anything that receives touches. Targeted methods take one touch; the plural methods
/// are the all-at-once form. Touch pointers are valid only during the call.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    /// Targeted: return true to claim the touch.
    virtual bool onTouchBegan(Touch* touch) { return false; }
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
    /// All at once: the touches of one event that no swallowing delegate took.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    /// Registers a one-touch-at-a-time delegate (held by reference while registered when it is a Ref).
    /// Registering the same delegate again is ignored.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    /// Registers an all-at-once delegate (held by reference while registered when it is a Ref).
    void addStandardDelegate(TouchDelegate* delegate, int priority = 0);
    /// Unregisters `delegate` from both lists; its claims end. Unknown delegates are ignored.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();

    /// While false (during a scene transition) every event is dropped.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    [[nodiscard]] bool isDispatchEvents() const { return m_dispatchEvents; }

    /// Entry points for the view: one event of a set of touches.
    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

    [[nodiscard]] size_t getTargetedDelegateCount() const;
    [[nodiscard]] size_t getStandardDelegateCount() const;
    [[nodiscard]] bool isRegistered(const TouchDelegate* delegate) const;

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Entry {
        TouchDelegate* delegate = nullptr;  // null once removed during a dispatch
        RefPtr<Ref> ref;  // the same object as a Ref, held while registered; may be null
        int priority = 0;
        uint64_t order = 0;  // registration order, for ties
        bool swallows = false;
        uint32_t claimed = 0;  // bit per touch slot claimed at began
    };

    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    void insertSorted(std::vector<Entry>& list, Entry&& entry);
    void addTo(std::vector<Entry>& list, std::vector<Entry>& pending, TouchDelegate* delegate, int priority,
               bool swallowsTouches);
    void removeFrom(std::vector<Entry>& list, TouchDelegate* delegate);
    void applyPending();

    std::vector<Entry> m_targeted;
    std::vector<Entry> m_standard;
    std::vector<Entry> m_pendingTargeted;  // added during a dispatch
    std::vector<Entry> m_pendingStandard;
    std::vector<Touch*> m_remaining;  // reused per event: touches left for standard delegates
    uint64_t m_nextOrder = 0;
    int m_dispatchDepth = 0;
    bool m_needsCompact = false;
    bool m_dispatchEvents = true;
};

}  // namespace gk
