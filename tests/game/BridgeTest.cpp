// The Java side: missing classes and methods, local references, and the incoming notifications.

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "GoogleAnalytics.h"
#include "demoClass.h"
#include "engine/platform/StandInJava.h"
#include "engine/resources/UserDefault.h"

using Bridge = gametest::GameTest;

namespace {

// Counts the log entries in the recorded trace that match `text`. Clearing the trace first limits
// the count to what follows.
int taggedLines(const gk::Harness& h, const std::string& text)
{
    int n = 0;
    for (const auto& e : h.events("log")) {
        n += e.has("text", text) ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST_F(Bridge, WithoutAJavaSideEveryScreenStillOpensAndOnlyTheAnalyticsFailuresAreLogged)
{
    gk::HarnessOptions options;
    options.java = false;
    start(options);
    // The tracker is set up once at the start, so its failure appears once however many screens
    // follow.
    EXPECT_EQ(taggedLines(*h, "Failed to find static method of setTrackerWithTrackingId"), 1);
    toActivity(1);
    EXPECT_EQ(h->runningLayerName(), "SpaView");
    // Home, select and spa each sent a name that went nowhere.
    EXPECT_EQ(taggedLines(*h, "Failed to find static method of sendScreen"), 3);
    EXPECT_EQ(taggedLines(*h, "called"), 3);
    EXPECT_TRUE(h->events("error").empty());
}

TEST_F(Bridge, AMissingAnalyticsClassCostsOneLinePerScreenAndNothingElse)
{
    // Removed after the fixture has started, and the trace is then cleared, so only the lines of
    // the walk to the select screen are counted.
    h->removeJava(kAnalyticsClass);
    h->clearTrace();
    toSelect();
    EXPECT_EQ(h->runningLayerName(), "viewselect");
    EXPECT_EQ(taggedLines(*h, "Failed to find static method of sendScreen"), 2);
    // The ad call goes to another class, so losing the analytics class must not hold it back.
    EXPECT_EQ(javaCalls("showInterstitialAd").size(), 1u) << "the rest of the Java side still works";
}

TEST_F(Bridge, AMissingBridgeMethodIsASilentNoOp)
{
    // Two kinds of gap: one method missing from a class that is still there, and a whole class
    // missing.
    h->removeJava(kMainActivityClass, "getInstance");
    h->removeJava(kEngineActivityClass);
    h->clearTrace();
    h->back();
    toSelect();
    EXPECT_EQ(h->runningLayerName(), "viewselect");
    EXPECT_TRUE(javaCalls("getInstance").empty());
    EXPECT_TRUE(javaCalls("showInterstitialAd").empty());
    EXPECT_EQ(logCount("Open Web View......"), 1) << "the back key's own lines still appear";
    // Unlike the analytics calls above, these bridge calls must not leave a "Failed" line when
    // their target is missing.
    for (const auto& e : h->events("log")) {
        EXPECT_EQ(e.text("text").find("Failed"), std::string::npos) << e.text("text");
    }
}

// A JNI local reference stays until it is deleted or control returns to Java, so a native loop
// that forgets them fills the table. The count must be back at 0 after the calls made by the
// screens, the back key and the three direct ones.
TEST_F(Bridge, EveryCallReleasesItsLocalReferences)
{
    toSelect();
    h->back();
    h->frames(1);
    demoClass::Open_Share_Sheet();
    demoClass::My_LanguageCodeIs(3);
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(true);
    EXPECT_EQ(h->javaSide().liveLocalRefs(), 0);
}

TEST_F(Bridge, TheVideoAdNotificationsShowTheirBoxEveryTimeAndStoreTheFlag)
{
    struct Case {
        const char* name;
        const char* text;
        bool flag;
    };
    // Each notification comes twice in a row, so a box shown only the first time, or only when the
    // flag changes, would fail.
    const Case cases[] = {
        {"isAdColonyAdAvailable", "AdColony ad Available", true},
        {"isAdColonyAdAvailable", "AdColony ad Available", true},
        {"AdColonyVideoShown", "AdColony Video Compelte", false},
        {"AdColonyVideoShown", "AdColony Video Compelte", false},
    };
    for (const Case& c : cases) {
        h->clearTrace();
        ASSERT_TRUE(h->java(c.name));
        // Runs a frame before the checks, so the box need not appear inside the notification call
        // itself.
        h->frames(1);
        const auto boxes = h->events("messagebox");
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text("title"), c.text);
        EXPECT_EQ(boxes[0].text("text"), c.text);
        // Both notifications write this one key. The default passed is the opposite of the
        // expected flag, so a key that was never stored fails the check.
        EXPECT_EQ(gk::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", !c.flag), c.flag);
        // Storing the value is not enough: the trace must also hold a flush, and clearing it each
        // round means an earlier flush cannot count.
        bool flushed = false;
        for (const auto& e : h->events("store")) {
            flushed = flushed || e.has("op", "flush");
        }
        EXPECT_TRUE(flushed) << c.name;
    }
}

TEST_F(Bridge, TheShareCallbackOnlyLogsAndUnknownNotificationsAreRefused)
{
    h->clearTrace();
    ASSERT_TRUE(h->java("saveShareCallback"));
    h->frames(1);
    EXPECT_EQ(logCount("Sharing Done"), 1);
    EXPECT_TRUE(h->events("messagebox").empty());
    EXPECT_TRUE(h->events("store").empty());
    // An unknown name and a null one are both refused by returning false.
    EXPECT_FALSE(h->app().javaNotification("NoSuchNotification", nullptr));
    EXPECT_FALSE(h->app().javaNotification(nullptr, nullptr));
}
