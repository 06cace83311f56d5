// The touch dispatcher: order, claims, swallowing, all-at-once delegates and changes mid-event.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace gk::test {
namespace {

// Logs "name:event:id" for everything it receives; claims the touches `claims` says yes to.
class Spy : public TouchDelegate {
public:
    // Without `claims` the spy refuses every touch. The log is borrowed and must outlive the spy;
    // several spies share one, which is how a test sees the order between them.
    Spy(std::string name, std::vector<std::string>* log, std::function<bool(const Touch*)> claims = {})
        : m_name(std::move(name)), m_log(log), m_claims(std::move(claims))
    {}
    bool onTouchBegan(Touch* t) override
    {
        // Calling an empty std::function throws, hence the check before the call.
        const bool claim = m_claims ? m_claims(t) : false;
        put("began", t->getID(), claim ? "+" : "-");
        // Runs after the claim is decided and logged, so whatever the callback changes in the
        // dispatcher cannot alter this entry or the answer returned.
        if (onBegan) onBegan();
        return claim;
    }
    void onTouchMoved(Touch* t) override { put("moved", t->getID()); }
    void onTouchEnded(Touch* t) override { put("ended", t->getID()); }
    void onTouchCancelled(Touch* t) override { put("cancelled", t->getID()); }
    // The capital letter tells the all-at-once calls from the one-touch calls in the log:
    // "layer:Began:01" is one call with two touches, "menu:began:0-" one touch refused.
    void onTouchesBegan(const std::vector<Touch*>& ts) override { putAll("Began", ts); }
    void onTouchesMoved(const std::vector<Touch*>& ts) override { putAll("Moved", ts); }
    void onTouchesEnded(const std::vector<Touch*>& ts) override { putAll("Ended", ts); }
    std::function<void()> onBegan;

private:
    void put(const char* ev, int id, const char* suffix = "")
    {
        m_log->push_back(m_name + ":" + ev + ":" + std::to_string(id) + suffix);
    }
    void putAll(const char* ev, const std::vector<Touch*>& ts)
    {
        std::string ids;
        // The ids are joined without a separator, so touches 0, 1 and 2 read "012". This stays
        // unambiguous only while ids have one digit, as the fixture's do.
        for (const Touch* t : ts) ids += std::to_string(t->getID());
        m_log->push_back(m_name + ":" + ev + ":" + ids);
    }
    std::string m_name;
    std::vector<std::string>* m_log;
    std::function<bool(const Touch*)> m_claims;
};

class Dispatch : public ::testing::Test {
protected:
    Dispatch() : touches{Touch(0), Touch(1), Touch(2)}
    {
        // Each touch gets its array index as its id, so set({1}) appears in the log as 1.
        for (int i = 0; i < 3; ++i) touches[i].begin(i, {0, 0}, {0, 0});
    }
    // Hands out pointers to the fixture's own touches, so a later phase passes the same Touch
    // object as the earlier one. The ids index the array directly and must be 0, 1 or 2.
    std::vector<Touch*> set(std::initializer_list<int> ids)
    {
        std::vector<Touch*> out;
        for (int id : ids) out.push_back(&touches[id]);
        return out;
    }
    TouchDispatcher dispatcher;
    Touch touches[3];
    std::vector<std::string> log;
};

TEST_F(Dispatch, TargetedDelegatesGoByPriorityThenRegistrationThenStandardOnes)
{
    // The registration order below is scrambled on purpose: the layer goes in first yet must be
    // called last, and the menu goes in last yet must be called first. Lower numbers come first,
    // and the two delegates at 0 keep the order they were added in. All of them refuse the touch,
    // so nobody hides it from the next.
    Spy late0("late0", &log), early0("early0", &log), menu("menu", &log), plus5("plus5", &log), layer("layer", &log);
    dispatcher.addStandardDelegate(&layer);
    dispatcher.addTargetedDelegate(&plus5, 5, false);
    dispatcher.addTargetedDelegate(&early0, 0, false);
    dispatcher.addTargetedDelegate(&late0, 0, false);
    dispatcher.addTargetedDelegate(&menu, kMenuHandlerPriority, false);
    dispatcher.touchesBegan(set({0}));
    EXPECT_EQ(log,
              (std::vector<std::string>{"menu:began:0-", "early0:began:0-", "late0:began:0-", "plus5:began:0-",
                                        "layer:Began:0"}));
}

TEST_F(Dispatch, DelegatesGetMovedAndEndedOnlyForTheTouchesTheyClaimed)
{
    Spy evens("evens", &log, [](const Touch* t) { return t->getID() % 2 == 0; });
    Spy ones("ones", &log, [](const Touch* t) { return t->getID() == 1; });
    Spy layer("layer", &log);
    dispatcher.addTargetedDelegate(&evens, 0, false);
    dispatcher.addTargetedDelegate(&ones, 0, false);
    dispatcher.addStandardDelegate(&layer);
    dispatcher.touchesBegan(set({0, 1}));
    // A second event adds touch 2 to what `evens` already claimed in the first, so it must hold
    // claims on 0 and 2 side by side.
    dispatcher.touchesBegan(set({2}));
    log.clear();
    // The expected log alternates evens, ones, evens: targeted delegates are served touch by
    // touch, and only then does the layer get all three in one call. The claims here do not
    // swallow, so the layer misses nothing.
    dispatcher.touchesMoved(set({0, 1, 2}));
    dispatcher.touchesEnded(set({1}));
    dispatcher.touchesEnded(set({0, 2}));
    // The layer still hears this move, because standard delegates receive touches without claiming
    // them.
    dispatcher.touchesMoved(set({0}));  // over: nobody claims it any more
    EXPECT_EQ(log,
              (std::vector<std::string>{"evens:moved:0", "ones:moved:1", "evens:moved:2", "layer:Moved:012",
                                        "ones:ended:1", "layer:Ended:1", "evens:ended:0", "evens:ended:2",
                                        "layer:Ended:02", "layer:Moved:0"}));
}

TEST_F(Dispatch, ASwallowingClaimHidesTheTouchFromLaterDelegatesInEveryPhase)
{
    Spy menu("menu", &log, [](const Touch* t) { return t->getID() == 0; });
    Spy panel("panel", &log, [](const Touch*) { return true; });
    Spy layer("layer", &log);
    // Added before the menu, so only priority can put the menu ahead.
    dispatcher.addTargetedDelegate(&panel, 0, false);
    dispatcher.addTargetedDelegate(&menu, kMenuHandlerPriority, true);
    dispatcher.addStandardDelegate(&layer);
    // The menu claims and swallows touch 0, so the panel is not asked about it and the layer's
    // list holds only touch 1. The menu refuses touch 1, and the panel claims it without
    // swallowing, so it still reaches the layer.
    dispatcher.touchesBegan(set({0, 1}));
    dispatcher.touchesMoved(set({0, 1}));
    dispatcher.touchesEnded(set({0, 1}));
    EXPECT_EQ(
        log,
        (std::vector<std::string>{"menu:began:0+", "menu:began:1-", "panel:began:1+", "layer:Began:1", "menu:moved:0",
                                  "panel:moved:1", "layer:Moved:1", "menu:ended:0", "panel:ended:1", "layer:Ended:1"}));
}

TEST_F(Dispatch, AllTouchesSwallowedMeansTheStandardDelegatesGetNothing)
{
    Spy menu("menu", &log, [](const Touch*) { return true; });
    Spy layer("layer", &log);
    dispatcher.addTargetedDelegate(&menu, kMenuHandlerPriority, true);
    dispatcher.addStandardDelegate(&layer);
    dispatcher.touchesBegan(set({0}));
    dispatcher.touchesEnded(set({0}));
    // The layer must not even be called with an empty list; that would log "layer:Began:".
    EXPECT_EQ(log, (std::vector<std::string>{"menu:began:0+", "menu:ended:0"}));
}

TEST_F(Dispatch, ChangesDuringAnEventTakeEffectForTheNextEvent)
{
    Spy first("first", &log), second("second", &log), added("added", &log);
    // The new delegate's priority of -1000 puts it ahead of the one now running, so calling it
    // during this event would mean going back in the order.
    first.onBegan = [&] {
        dispatcher.removeDelegate(&second);
        dispatcher.addTargetedDelegate(&added, -1000, false);
    };
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&second, 0, false);
    dispatcher.touchesBegan(set({0}));
    EXPECT_EQ(log, (std::vector<std::string>{"first:began:0-"})) << "removed at once, added later";
    // `first` and `added` remain; `second` is already gone.
    EXPECT_EQ(dispatcher.getTargetedDelegateCount(), 2u);
    log.clear();
    // Cleared so that the next event does not change the registrations again.
    first.onBegan = nullptr;
    dispatcher.touchesBegan(set({1}));
    EXPECT_EQ(log, (std::vector<std::string>{"added:began:1-", "first:began:1-"}));
}

TEST_F(Dispatch, NoEventsWhileDispatchIsOffAndRemovalEndsClaims)
{
    Spy spy("spy", &log, [](const Touch*) { return true; });
    dispatcher.addTargetedDelegate(&spy, 0, true);
    dispatcher.addTargetedDelegate(&spy, 0, true);  // a second registration is ignored
    EXPECT_EQ(dispatcher.getTargetedDelegateCount(), 1u);
    dispatcher.setDispatchEvents(false);
    dispatcher.touchesBegan(set({0}));
    EXPECT_TRUE(log.empty());
    dispatcher.setDispatchEvents(true);
    dispatcher.touchesBegan(set({0}));
    // Removing the spy drops its claim on touch 0, and adding it back does not restore it, so the
    // end below reaches nobody. If the claim survived, the log would gain "spy:ended:0".
    dispatcher.removeDelegate(&spy);
    dispatcher.addTargetedDelegate(&spy, 0, true);
    dispatcher.touchesEnded(set({0}));
    EXPECT_EQ(log, (std::vector<std::string>{"spy:began:0+"})) << "a new registration has no old claims";
}

TEST_F(Dispatch, AClaimWhoseEndWasDroppedDoesNotCarryOverToTheNextTouchInThatSlot)
{
    bool claimNext = true;
    // Captures the flag by reference, so the test can change the spy's answer between two touches.
    Spy spy("spy", &log, [&claimNext](const Touch*) { return claimNext; });
    dispatcher.addTargetedDelegate(&spy, 0, false);
    dispatcher.touchesBegan(set({0}));
    dispatcher.setDispatchEvents(false);  // a transition starts; the end is dropped
    dispatcher.touchesEnded(set({0}));
    dispatcher.setDispatchEvents(true);
    claimNext = false;
    // The same id begins again and the spy refuses it. The refusal must replace the claim left
    // from the first touch, or the move below would add "spy:moved:0".
    dispatcher.touchesBegan(set({0}));
    dispatcher.touchesMoved(set({0}));
    EXPECT_EQ(log, (std::vector<std::string>{"spy:began:0+", "spy:began:0-"}));
}

TEST_F(Dispatch, AClaimWhoseEndWasDroppedIsForgottenEvenBehindASwallowerThatTakesTheNextTouch)
{
    bool menuClaims = false;
    Spy menu("menu", &log, [&menuClaims](const Touch*) { return menuClaims; });
    Spy panel("panel", &log, [](const Touch*) { return true; });
    dispatcher.addTargetedDelegate(&menu, kMenuHandlerPriority, true);
    dispatcher.addTargetedDelegate(&panel, 0, false);
    dispatcher.touchesBegan(set({0}));  // misses the menu; the panel claims it
    dispatcher.setDispatchEvents(false);
    dispatcher.touchesEnded(set({0}));  // dropped
    dispatcher.setDispatchEvents(true);
    menuClaims = true;
    // The panel is not asked this time, so its stale claim cannot be cleared by a fresh answer;
    // the dispatcher has to forget it when the touch begins.
    dispatcher.touchesBegan(set({0}));  // a new finger in the same slot: the menu swallows it
    // While the menu stayed registered, its swallowing claim would hide the touch from the panel
    // and mask a stale claim. With it gone, such a claim would show as "panel:moved:0" and
    // "panel:ended:0".
    dispatcher.removeDelegate(&menu);  // and goes away mid-touch
    dispatcher.touchesMoved(set({0}));
    dispatcher.touchesEnded(set({0}));
    EXPECT_EQ(log, (std::vector<std::string>{"menu:began:0-", "panel:began:0+", "menu:began:0+"}))
        << "the panel never claimed the second touch";
}

}  // namespace

// A delegate that is also a Ref, whose only owner is the dispatcher: it counts how many are alive and
// may unregister itself from its own destructor, as a layer leaving the scene does.
class OwnedSpy : public Ref, public TouchDelegate {
public:
    // `alive` is shared by the spies of one case and, like the log, must outlive them, since the
    // destructor still writes to it.
    OwnedSpy(std::string name, std::vector<std::string>* log, int* alive, TouchDispatcher* unregisterFrom)
        : m_name(std::move(name)), m_log(log), m_alive(alive), m_unregisterFrom(unregisterFrom)
    {
        ++*m_alive;
    }
    ~OwnedSpy() override
    {
        // At this point the dispatcher may already have dropped the delegate, and the object is
        // being destroyed. The call must therefore cope with an unknown delegate and must not take
        // or release a reference to it.
        if (m_unregisterFrom) m_unregisterFrom->removeDelegate(this);
        --*m_alive;
    }
    bool onTouchBegan(Touch* t) override
    {
        if (onBegan) onBegan();
        // Read after the callback: a delegate removed by it must still be whole here.
        m_log->push_back(m_name + ":began:" + std::to_string(t->getID()) + " alive " + std::to_string(*m_alive));
        return false;
    }
    void onTouchesBegan(const std::vector<Touch*>& ts) override
    {
        // The callback comes before the log entry, as in onTouchBegan, so the count shows whether
        // a delegate it removed was destroyed during the call.
        if (onBegan) onBegan();
        m_log->push_back(m_name + ":Began alive " + std::to_string(*m_alive));
    }
    std::function<void()> onBegan;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
    int* m_alive;
    TouchDispatcher* m_unregisterFrom;
};

TEST_F(Dispatch, ADelegateOwnedOnlyByTheDispatcherLivesThroughItsCallAndGoesAfterTheEvent)
{
    enum class Change { RemoveItself, RemoveTheOther, RemoveAll };
    struct Case {
        const char* name;
        bool standard;  // all-at-once delegates, not one-touch-at-a-time ones
        Change change;
        bool unregisterInDestructor;
        std::vector<std::string> log;
        int aliveAfter;
    };
    // "alive 2" after a removal means that the removed delegate is kept until the event is over.
    // When `first` removes itself, `second` still counts two, so the release does not come right
    // after the call either. When `first` removes `second`, that one is never called but is still
    // alive while `first` logs.
    const Case cases[] = {
        {"removes itself", false, Change::RemoveItself, false, {"first:began:0 alive 2", "second:began:0 alive 2"}, 1},
        {"removes the other", false, Change::RemoveTheOther, false, {"first:began:0 alive 2"}, 1},
        {"removes all", false, Change::RemoveAll, true, {"first:began:0 alive 2"}, 0},
        {"all-at-once removes itself",
         true,
         Change::RemoveItself,
         true,
         {"first:Began alive 2", "second:Began alive 2"},
         1},
        {"all-at-once removes all", true, Change::RemoveAll, false, {"first:Began alive 2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The dispatcher belongs to the fixture and outlives this counter, so each pass must empty
        // it before ending; a spy destroyed later would write to a dead variable.
        int alive = 0;
        TouchDispatcher* unregister = c.unregisterInDestructor ? &dispatcher : nullptr;
        auto first = RefPtr<OwnedSpy>::adopt(new OwnedSpy("first", &log, &alive, unregister));
        auto second = RefPtr<OwnedSpy>::adopt(new OwnedSpy("second", &log, &alive, unregister));
        // Plain pointers, because the owning ones are given up below. They are valid only while
        // the dispatcher keeps the delegates.
        OwnedSpy* firstSeen = first.get();
        OwnedSpy* secondSeen = second.get();
        for (OwnedSpy* spy : {firstSeen, secondSeen}) {
            if (c.standard) {
                dispatcher.addStandardDelegate(spy);
            } else {
                dispatcher.addTargetedDelegate(spy, 0, false);
            }
        }
        first.reset();  // the dispatcher is now their only owner
        second.reset();
        // This function is stored inside the delegate it may remove. Destroying the delegate at
        // once would destroy the function while it is still running.
        firstSeen->onBegan = [&] {
            switch (c.change) {
            case Change::RemoveItself:
                dispatcher.removeDelegate(firstSeen);
                break;
            case Change::RemoveTheOther:
                dispatcher.removeDelegate(secondSeen);
                break;
            case Change::RemoveAll:
                dispatcher.removeAllDelegates();
                break;
            }
        };
        dispatcher.touchesBegan(set({0}));
        EXPECT_EQ(log, c.log);
        // Counted after touchesBegan returns, when the removed delegates must be gone: one left if
        // one was removed, none after RemoveAll.
        EXPECT_EQ(alive, c.aliveAfter);
        // Releases the survivors, so the count must reach zero and the next case starts with an
        // empty dispatcher.
        dispatcher.removeAllDelegates();
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(dispatcher.getTargetedDelegateCount() + dispatcher.getStandardDelegateCount(), 0u);
    }
}

}  // namespace gk::test
