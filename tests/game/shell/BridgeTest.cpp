// The Java side: missing classes and methods, local references, and the incoming notifications.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "shell/GoogleAnalytics.h"
#include "shell/JavaContract.h"
#include "shell/demoClass.h"
#include "engine/base/Log.h"
#include "engine/resources/UserDefault.h"
#include "recording/StandInJava.h"

using Bridge = gametest::GameTest;

namespace {

// Exercises the bridge to Java in both directions against a recorded Java side. Outgoing requests
// leave a java event in the trace with class, method, signature and arguments, and taking classes
// or methods away shows which failures are logged and which pass silently. Incoming notifications
// are accepted or refused by name when posted and take effect at the next frame, so the tests run
// a frame before they look at boxes, logs or stored settings. Counts refer to the events since the
// trace was last cleared, which is why the table-driven tests clear it for each row.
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
    // The Java side has to be absent from the start, because the tracker id is already sent during
    // launch. That takes a new start with options, where removeJava would come too late.
    gk::HarnessOptions options;
    options.java = false;
    start(options);
    EXPECT_EQ(taggedLines(*h, "Failed to find static method of setTrackerWithTrackingId"), 1);
    toActivity(1);
    EXPECT_EQ(h->getRunningLayerName(), "SpaView");
    // Home, select and spa each sent a name that went nowhere.
    EXPECT_EQ(taggedLines(*h, "Failed to find static method of sendScreen"), 3);
    // Each sendScreen logs "called" before its lookup fails, so three screens give three lines.
    // The tracker call logs no such line.
    EXPECT_EQ(taggedLines(*h, "called"), 3);
    EXPECT_TRUE(h->events("error").empty());
}

TEST_F(Bridge, AMissingAnalyticsClassCostsOneLinePerScreenAndNothingElse)
{
    h->removeJava(kAnalyticsClass);
    h->clearTrace();
    toSelect();
    EXPECT_EQ(h->getRunningLayerName(), "viewselect");
    // The class went away after launch, so only home and select, the two screens toSelect opens,
    // each add a line.
    EXPECT_EQ(taggedLines(*h, "Failed to find static method of sendScreen"), 2);
    EXPECT_EQ(javaCalls("showInterstitialAd").size(), 1u) << "the rest of the Java side still works";
}

TEST_F(Bridge, AMissingBridgeMethodIsASilentNoOp)
{
    // One class loses a single method and the other goes as a whole, so both kinds of failed
    // lookup are covered.
    h->removeJava(kMainActivityClass, "getInstance");
    h->removeJava(kEngineActivityClass);
    h->clearTrace();
    h->back();
    toSelect();
    EXPECT_EQ(h->getRunningLayerName(), "viewselect");
    EXPECT_TRUE(javaCalls("getInstance").empty());
    EXPECT_TRUE(javaCalls("showInterstitialAd").empty());
    EXPECT_EQ(logCount("Open Web View......"), 1) << "the back key's own lines still appear";
    // The analytics class is still in place, so a line with "Failed" could only come from the
    // bridge requests, which have to stay quiet.
    for (const auto& e : h->events("log")) {
        EXPECT_EQ(e.text("text").find("Failed"), std::string::npos) << e.text("text");
    }
}

TEST_F(Bridge, EachRequestCallsItsOwnJavaMethodWithItsSignature)
{
    // Names and signatures are written out here instead of taken from the contract's constants, so
    // a changed constant makes the test fail.
    constexpr const char* kMain = "com/glimmerkin/winter/glimmerkin";
    // In JNI notation this is a method without arguments that returns an object of the main class;
    // kString is one that takes a String and returns nothing.
    constexpr const char* kInstance = "()Lcom/glimmerkin/winter/glimmerkin;";
    constexpr const char* kString = "(Ljava/lang/String;)V";
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*request)();
        const char* cls;
        const char* method;
        const char* sig;
        std::vector<std::string> args;
    };
    // The expected arguments are what Java receives, not what the caller passes: the language row
    // passes 44 and expects "13".
    const Case cases[] = {
        {"more on", [] { demoClass::VIDIduruvudu_ShowMoreButton(); }, kMain, "showMore", kInstance, {}},
        {"more off", [] { demoClass::VIDIduruvudu_HideMoreButton(); }, kMain, "hideMore", kInstance, {}},
        {"popup on", [] { demoClass::VIDIduruvudu_ShowHomeScreenPopup(true); }, kMain, "mainScreenTrue", kInstance, {}},
        {"popup off",
         [] { demoClass::VIDIduruvudu_ShowHomeScreenPopup(false); },
         kMain,
         "mainScreenFalse",
         kInstance,
         {}},
        {"advert",
         [] { demoClass::ShowFullScreenAd(); },
         "com/glimmerkin/engine/EngineActivity",
         "showInterstitialAd",
         "()V",
         {}},
        {"web view", [] { demoClass::getInstance(); }, kMain, "getInstance", kInstance, {}},
        {"language", [] { demoClass::My_LanguageCodeIs(44); }, kMain, "call_multilang", kString, {"13"}},
        {"share",
         [] { demoClass::Open_Share_Sheet(); },
         "com/glimmerkin/winter/AndroidJNI",
         "SaveImageAndroidJNI",
         kString,
         {"Image_Save.png"}},
        {"tracker",
         [] { GoogleAnalytics::setTrackerWithTrackingId("AB-12345678-9"); },
         "com/glimmerkin/winter/Analytics",
         "setTrackerWithTrackingId",
         kString,
         {"AB-12345678-9"}},
        {"screen",
         [] { GoogleAnalytics::sendScreen("Glimmerkin_Test"); },
         "com/glimmerkin/winter/Analytics",
         "sendScreen",
         kString,
         {"Glimmerkin_Test"}},
    };
    for (const Case& c : cases) {
        h->clearTrace();
        c.request();
        const auto java = h->events("java");
        // ASSERT, because java[0] is read right after it.
        ASSERT_EQ(java.size(), 1u) << c.what << ": one lookup and its call";
        EXPECT_EQ(java[0].text("class"), c.cls) << c.what;
        EXPECT_EQ(java[0].text("method"), c.method) << c.what;
        EXPECT_EQ(java[0].text("sig"), c.sig) << c.what;
        EXPECT_TRUE(found(java[0])) << c.what;
        // field returns a pointer, so it is checked for null before std::get reads through it.
        const auto* args = java[0].field("args");
        ASSERT_NE(args, nullptr) << c.what;
        EXPECT_EQ(std::get<std::vector<std::string>>(*args), c.args) << c.what;
    }
    // The banner and promotion set-up reach no Java method at all.
    h->clearTrace();
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadVIDIduruvudu();
    EXPECT_TRUE(h->events("java").empty());
}

namespace {

// Keeps each line's level and tag, then hands it on to the sink that was there before.
class TagRecorder final : public gk::LogSink {
public:
    // The old sink is read in the initialiser, before this object is installed. The other way
    // round m_next would be the recorder itself and onLog would call itself without end.
    TagRecorder() : m_next(gk::getLogSink()) { gk::setLogSink(this); }
    // Puts back whatever was installed before, so nested recorders have to end in the reverse
    // order of their creation.
    ~TagRecorder() override { gk::setLogSink(m_next); }
    void onLog(gk::LogLevel level, const char* tag, const char* text) override
    {
        // Tag and text are copied into strings, so the kept lines do not depend on how long the
        // caller's pointers stay valid.
        lines.push_back({level, tag, text});
        m_next->onLog(level, tag, text);
    }
    struct Line {
        gk::LogLevel level;
        std::string tag;
        std::string text;
    };
    std::vector<Line> lines;

private:
    gk::LogSink* m_next;
};

}  // namespace

TEST_F(Bridge, TheAnalyticsLinesAreDebugLinesTaggedGoogleAnalyticsJni)
{
    h->removeJava(kAnalyticsClass);
    // Created after the removal and destroyed with the test body, so it holds just the lines of
    // the two calls below.
    TagRecorder recorder;
    GoogleAnalytics::sendScreen("Glimmerkin_Test");
    GoogleAnalytics::setTrackerWithTrackingId("AB-12345678-9");
    const std::vector<std::string> expected = {"called", "Failed to find static method of sendScreen",
                                               "Failed to find static method of setTrackerWithTrackingId"};
    ASSERT_EQ(recorder.lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.lines[i].text, expected[i]);
        EXPECT_EQ(recorder.lines[i].tag, "GoogleAnalyticsJni") << expected[i];
        EXPECT_EQ(recorder.lines[i].level, gk::LogLevel::Debug) << expected[i];
    }
}

TEST_F(Bridge, EveryCallReleasesItsLocalReferences)
{
    toSelect();
    h->back();
    h->frames(1);
    // The calls mix returned objects and string arguments. In JNI a looked-up class, a returned
    // object and a new string each take a local reference, so a single one not released keeps the
    // count above 0.
    demoClass::Open_Share_Sheet();
    demoClass::My_LanguageCodeIs(3);
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(true);
    EXPECT_EQ(h->getJavaSide().getLiveLocalRefs(), 0);
}

TEST_F(Bridge, TheVideoAdNotificationsShowTheirBoxEveryTimeAndStoreTheFlag)
{
    struct Case {
        const char* name;
        const char* text;
        bool flag;
    };
    // Each name comes twice in a row: the second round shows that the box appears again although
    // the flag already has that value.
    const Case cases[] = {
        {"isAdColonyAdAvailable", "AdColony ad Available", true},
        {"isAdColonyAdAvailable", "AdColony ad Available", true},
        {"AdColonyVideoShown", "AdColony Video Compelte", false},
        {"AdColonyVideoShown", "AdColony Video Compelte", false},
    };
    for (const Case& c : cases) {
        h->clearTrace();
        ASSERT_TRUE(h->java(c.name));
        h->frames(1);
        const auto boxes = h->events("messagebox");
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text("title"), c.text);
        EXPECT_EQ(boxes[0].text("text"), c.text);
        // The default is the opposite of the expected flag, so a key that was never written fails
        // the check instead of passing through its default. Both notifications write to this one
        // key.
        EXPECT_EQ(gk::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", !c.flag), c.flag);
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
    // The refusal is the return value of the post itself, so no frame is needed here.
    EXPECT_FALSE(gk::postJavaNotification(*h->getApp().java, "NoSuchNotification", nullptr));
    EXPECT_FALSE(gk::postJavaNotification(*h->getApp().java, nullptr, nullptr));
    EXPECT_FALSE(h->java("scalemyview", "89")) << "names are exact";
}

TEST_F(Bridge, TheJavaSideSendsFourNotificationsToTheBridgeClassAndOnlyTheSqueezeCarriesAText)
{
    const gk::JavaContract& java = *h->getApp().java;
    EXPECT_STREQ(java.notificationClass, "com/glimmerkin/winter/AndroidJNI");
    struct Case {
        const char* name;
        int arity;
    };
    const Case cases[] = {
        {"ScaleMyView", 1},
        {"saveShareCallback", 0},
        {"isAdColonyAdAvailable", 0},
        {"AdColonyVideoShown", 0},
    };
    // With the count equal and each listed name found below, the contract holds these four and no
    // further one.
    EXPECT_EQ(java.notifications.size(), std::size(cases));
    for (const Case& c : cases) {
        const gk::JavaNotificationSpec* n = java.findNotification(c.name);
        ASSERT_NE(n, nullptr) << c.name;
        EXPECT_EQ(n->arity, c.arity) << c.name;
        // An example text is present exactly when the notification takes an argument.
        EXPECT_EQ(n->exampleArgument != nullptr, c.arity == 1) << c.name << ": a window key sends an example text";
    }
}
