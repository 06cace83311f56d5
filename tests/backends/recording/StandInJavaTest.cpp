/*
 * Tests a Java side that lives in the process: methods are registered by class, name and
 * signature, and calls made through JavaBridge are answered and recorded as events without a VM.
 * The fixture installs it as the bridge's global backend for the length of one test. Most tests
 * follow the order of real JNI code, which is lookup, arguments, call, release, and then check the
 * events and that the count of live local references is back at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "recording/StandInJava.h"

namespace {

using gk::JavaBridge;
using gk::JavaEvent;

constexpr const char* kMainActivity = "com/glimmerkin/winter/glimmerkin";
constexpr const char* kBridge = "com/glimmerkin/winter/AndroidJNI";
// A JNI signature: one String argument, no result.
constexpr const char* kStringVoid = "(Ljava/lang/String;)V";

// Copies each event on arrival, so the tests can inspect them later even when the Java side keeps
// none itself.
struct Observer final : gk::JavaEventObserver {
    std::vector<JavaEvent> seen;
    void onJavaEvent(const JavaEvent& event) override { seen.push_back(event); }
};

class StandInJavaTest : public testing::Test {
protected:
    void SetUp() override { JavaBridge::setBackend(&java); }
    // The bridge must drop its pointer before the fixture's Java side is destroyed.
    void TearDown() override { JavaBridge::setBackend(nullptr); }
    gk::StandInJava java;
};

TEST_F(StandInJavaTest, ACallWithAStringReachesTheHandlerAndIsRecordedWithItsArguments)
{
    std::vector<std::string> received;
    // The handler gets its arguments already turned into text, and returns nullopt because a void
    // method has no result.
    java.addMethod(kMainActivity, "call_multilang", kStringVoid, [&](const std::vector<std::string>& args) {
        received = args;
        return std::nullopt;
    });
    Observer observer;
    java.setObserver(&observer);

    // The game's pattern: look up, make the string, call, release the string and the class.
    gk::JavaMethod method = JavaBridge::getStaticMethod(kMainActivity, "call_multilang", kStringVoid);
    ASSERT_TRUE(method.found);
    gk::JavaObject text = JavaBridge::newString("13");
    JavaBridge::callStaticVoid(method, text);
    JavaBridge::deleteLocalRef(text);
    JavaBridge::deleteLocalRef(method.classRef);

    EXPECT_EQ(received, (std::vector<std::string>{"13"}));
    ASSERT_EQ(observer.seen.size(), 2u);
    EXPECT_EQ(observer.seen[0].kind, JavaEvent::Kind::Lookup);
    EXPECT_TRUE(observer.seen[0].found);
    const JavaEvent& call = observer.seen[1];
    EXPECT_EQ(call.kind, JavaEvent::Kind::Call);
    EXPECT_EQ(call.className, kMainActivity);
    EXPECT_EQ(call.method, "call_multilang");
    EXPECT_EQ(call.signature, kStringVoid);
    EXPECT_EQ(call.args, (std::vector<std::string>{"13"}));
    EXPECT_TRUE(call.found);
    // Only the lookup and the call count as events; registering the method, making the string and
    // releasing references add none.
    EXPECT_EQ(java.getEvents().size(), 2u);
    // Two references were handed out, the class by the lookup and the string, and both were given
    // back.
    EXPECT_EQ(java.getLiveLocalRefs(), 0);
}

TEST_F(StandInJavaTest, ASideThatKeepsNoEventsStillTellsItsObserverOfEach)
{
    java.addMethod(kMainActivity, "call_multilang", kStringVoid);
    java.setKeepsEvents(false);
    Observer observer;
    java.setObserver(&observer);
    for (int i = 0; i < 3; ++i) {
        gk::JavaMethod method = JavaBridge::getStaticMethod(kMainActivity, "call_multilang", kStringVoid);
        gk::JavaObject text = JavaBridge::newString("13");
        JavaBridge::callStaticVoid(method, text);
        JavaBridge::deleteLocalRef(text);
        JavaBridge::deleteLocalRef(method.classRef);
    }
    // Three rounds of one lookup and one call make six events, so index 5 is the last call.
    EXPECT_EQ(observer.seen.size(), 6u);
    EXPECT_EQ(observer.seen[5].args, (std::vector<std::string>{"13"}));
    EXPECT_TRUE(java.getEvents().empty());
    EXPECT_EQ(java.getLiveLocalRefs(), 0);
}

TEST_F(StandInJavaTest, AnUnregisteredMethodIsNotFoundAndTheLookupIsRecorded)
{
    java.addMethod(kBridge, "SaveImageAndroidJNI", kStringVoid);
    struct Case {
        const char* cls;
        const char* name;
        const char* sig;
    };
    // Class, name and signature must all match; each case gets exactly one of the three wrong for
    // the method registered above, except the first, whose name differs along with its class.
    const Case cases[] = {
        {"com/glimmerkin/winter/Analytics", "sendScreen", kStringVoid},  // class missing
        {kBridge, "saveImage", kStringVoid},  // name differs
        {kBridge, "SaveImageAndroidJNI", "()V"},  // signature differs
    };
    for (const Case& c : cases) {
        const gk::JavaMethod method = JavaBridge::getStaticMethod(c.cls, c.name, c.sig);
        EXPECT_FALSE(method.found) << c.cls << "." << c.name << c.sig;
        EXPECT_EQ(method.classRef, nullptr);
        // The game returns at once; a call on a not-found method would do nothing either.
        JavaBridge::callStaticVoid(method);
    }
    // Three events and not six: the calls on the methods that were not found left no trace.
    ASSERT_EQ(java.getEvents().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(java.getEvents()[i].kind, JavaEvent::Kind::Lookup);
        EXPECT_FALSE(java.getEvents()[i].found);
        EXPECT_EQ(java.getEvents()[i].className, cases[i].cls);
        EXPECT_EQ(java.getEvents()[i].method, cases[i].name);
        EXPECT_EQ(java.getEvents()[i].signature, cases[i].sig);
    }
    EXPECT_EQ(java.getLiveLocalRefs(), 0);
}

TEST_F(StandInJavaTest, AnObjectResultIsALocalReferenceCarryingTheHandlersText)
{
    const char* sig = "()Lcom/glimmerkin/winter/glimmerkin;";
    // The text a handler returns becomes the content of a new object, which the caller owns as a
    // local reference and must release.
    java.addMethod(kMainActivity, "showMore", sig,
                   [](const std::vector<std::string>&) { return std::optional<std::string>("glimmerkin instance"); });
    java.addMethod(kMainActivity, "hideMore", sig);  // records only: returns null

    gk::JavaMethod show = JavaBridge::getStaticMethod(kMainActivity, "showMore", sig);
    gk::JavaObject result = JavaBridge::callStaticObject(show);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(java.textOf(result), "glimmerkin instance");
    EXPECT_EQ(java.getLiveLocalRefs(), 2);  // the class and the result
    JavaBridge::deleteLocalRef(result);
    JavaBridge::deleteLocalRef(show.classRef);

    gk::JavaMethod hide = JavaBridge::getStaticMethod(kMainActivity, "hideMore", sig);
    // With no handler there is no object, so the class is the only reference left to release.
    EXPECT_EQ(JavaBridge::callStaticObject(hide), nullptr);
    JavaBridge::deleteLocalRef(hide.classRef);
    EXPECT_EQ(java.getLiveLocalRefs(), 0);
}

TEST_F(StandInJavaTest, ADeclaredMethodAnswersWithAnObjectOfTheClassItsSignatureReturns)
{
    // Methods added as a spec have no handler either, but unlike those added by three strings they
    // answer with an object if the signature returns one. Its text is the class named there:
    // "()Lorg/example/Main;" gives "org/example/Main".
    const gk::JavaMethodSpec instance{"org/example/Main", "instance", "()Lorg/example/Main;"};
    const gk::JavaMethodSpec names{"org/example/Main", "names", "()[Ljava/lang/String;"};
    const gk::JavaMethodSpec report{"org/example/Main", "report", kStringVoid};
    for (const gk::JavaMethodSpec& spec : {instance, names, report}) java.addMethod(spec);

    gk::JavaMethod m = JavaBridge::getStaticMethod(instance);
    gk::JavaObject result = JavaBridge::callStaticObject(m);
    EXPECT_EQ(java.textOf(result), "org/example/Main");
    JavaBridge::deleteLocalRef(result);
    JavaBridge::deleteLocalRef(m.classRef);

    m = JavaBridge::getStaticMethod(names);
    result = JavaBridge::callStaticObject(m);
    EXPECT_NE(result, nullptr) << "an array is an object too";
    JavaBridge::deleteLocalRef(result);
    JavaBridge::deleteLocalRef(m.classRef);

    m = JavaBridge::getStaticMethod(report);
    ASSERT_TRUE(m.found);
    // A null may stand where the signature wants a String, and it leaves no reference behind.
    JavaBridge::callStaticVoid(m, nullptr);
    JavaBridge::deleteLocalRef(m.classRef);
    EXPECT_EQ(java.getLiveLocalRefs(), 0);
    EXPECT_FALSE(gk::returnsObject(report));
    // A signature without a return part counts as returning no object, rather than being an error.
    EXPECT_FALSE(gk::returnsObject({"a/B", "broken", "no signature"}));
}

TEST_F(StandInJavaTest, PrimitiveAndNullArgumentsAreRecordedAsText)
{
    java.addMethod("a/B", "m", "(IZFJLjava/lang/String;)V");
    gk::JavaMethod method = JavaBridge::getStaticMethod("a/B", "m", "(IZFJLjava/lang/String;)V");
    // The arguments follow the signature letter by letter: I, Z, F, J and the String. 1 << 40 is
    // 1099511627776, too big for 32 bits, so a long cut short on the way would show.
    JavaBridge::callStaticVoid(method, int32_t{-7}, true, 0.5f, int64_t{1} << 40, nullptr);
    JavaBridge::deleteLocalRef(method.classRef);
    ASSERT_EQ(java.getEvents().size(), 2u);
    // Event 0 is the lookup, event 1 the call.
    EXPECT_EQ(java.getEvents()[1].args, (std::vector<std::string>{"-7", "true", "0.5", "1099511627776", "null"}));
}

TEST(JavaBridge, WithoutAJavaSideEveryLookupFailsAndNothingIsMade)
{
    // Set here because this test has no fixture and must not depend on what ran before it.
    JavaBridge::setBackend(nullptr);
    const gk::JavaMethod method =
        JavaBridge::getStaticMethod("com/glimmerkin/winter/Analytics", "setTrackerWithTrackingId", kStringVoid);
    EXPECT_FALSE(method.found);
    // With no Java side there is nothing to hold a string, so callers get null and have to be
    // ready to pass it on or release it.
    EXPECT_EQ(JavaBridge::newString("x"), nullptr);
    EXPECT_EQ(JavaBridge::callStaticObject(method), nullptr);
    JavaBridge::deleteLocalRef(nullptr);  // harmless
}

}  // namespace
