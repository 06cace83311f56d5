/*
 * Fills a StandInJava with the static methods of one table, kMethods. Each entry gives the class,
 * name, JNI signature and whether a handler must produce an object. installGameJavaSide walks the
 * table, leaves out what the caller wants missing, and adds the rest.
 */
#include "engine/testing/JavaSide.h"

#include <optional>

#include "engine/platform/StandInJava.h"

namespace gk {

namespace {

constexpr const char* kReturnsMainActivity = "()Lcom/glimmerkin/winter/glimmerkin;";
constexpr const char* kTakesString = "(Ljava/lang/String;)V";

struct MethodSpec {
    const char* className;
    const char* method;
    const char* signature;
    bool returnsInstance;
};
constexpr MethodSpec kMethods[] = {
    {kJavaMainActivity, "showMore", kReturnsMainActivity, true},
    {kJavaMainActivity, "hideMore", kReturnsMainActivity, true},
    {kJavaMainActivity, "mainScreenTrue", kReturnsMainActivity, true},
    {kJavaMainActivity, "mainScreenFalse", kReturnsMainActivity, true},
    {kJavaMainActivity, "getInstance", kReturnsMainActivity, true},
    {kJavaMainActivity, "call_multilang", kTakesString, false},
    {kJavaEngineActivity, "showInterstitialAd", "()V", false},
    {kJavaBridge, "SaveImageAndroidJNI", kTakesString, false},
    {kJavaAnalytics, "setTrackerWithTrackingId", kTakesString, false},
    {kJavaAnalytics, "sendScreen", kTakesString, false},
};

}  // namespace

void installGameJavaSide(StandInJava& java, const std::vector<JavaRemoval>& removed)
{
    for (const MethodSpec& m : kMethods) {
        bool skip = false;
        for (const auto& [cls, name] : removed) {
            // An empty name matches any method of the class, so {kJavaAnalytics, ""} drops both
            // setTrackerWithTrackingId and sendScreen. A pair that matches no entry has no effect.
            if (cls == m.className && (name.empty() || name == m.method)) skip = true;
        }
        if (skip) continue;
        // The handler stays empty for the methods with a void signature, since they have no result
        // to hand back.
        StandInJava::Handler handler;
        if (m.returnsInstance) {
            // The game ignores the instance; any object will do, as long as its reference is released.
            handler = [](const std::vector<std::string>&) -> std::optional<std::string> {
                return std::string("glimmerkin instance");
            };
        }
        java.addMethod(m.className, m.method, m.signature, std::move(handler));
    }
}

// Counts the table itself, ten entries, so removals passed to installGameJavaSide don't lower it.
int gameJavaMethodCount() { return static_cast<int>(sizeof kMethods / sizeof kMethods[0]); }

}  // namespace gk
