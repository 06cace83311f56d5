/*
 * Forwards analytics calls to static Java methods taking one string; both public calls go through
 * callWithText, which logs the given failure text and returns when the method is not found.
 */
#include "GoogleAnalytics.h"

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";

void callWithText(const char* method, const char* failure, const char* text)
{
    const gk::JavaMethod m = gk::JavaBridge::getStaticMethod(kAnalyticsClass, method, "(Ljava/lang/String;)V");
    if (!m.found) {
        gk::logTagged(kTag, "%s", failure);
        return;
    }
    gk::JavaObject str = gk::JavaBridge::newString(text);
    gk::JavaBridge::callStaticVoid(m, str);
    // JNI local references otherwise last until control returns to Java, so both are dropped here
    // rather than left to pile up.
    gk::JavaBridge::deleteLocalRef(str);
    gk::JavaBridge::deleteLocalRef(m.classRef);
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const char* trackingId)
{
    callWithText("setTrackerWithTrackingId", "Failed to find static method of setTrackerWithTrackingId", trackingId);
}

void GoogleAnalytics::sendScreen(const char* screenName)
{
    gk::logTagged(kTag, "called");
    callWithText("sendScreen", "Failed to find static method of sendScreen", screenName);
}
