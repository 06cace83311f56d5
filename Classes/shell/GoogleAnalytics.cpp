/*
 * Forwards the tracking id and screen names to the Java analytics class, both through one helper
 * that turns a failed lookup into a log line.
 */
#include "shell/GoogleAnalytics.h"

#include "shell/JavaContract.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";

void callWithText(const gk::JavaMethodSpec& method, const char* text)
{
    // False means no such method was found, so nothing was called; the report is dropped and the
    // caller is not told.
    if (!callJavaWithText(method, text)) {
        gk::logTagged(kTag, "Failed to find static method of %s", method.method);
    }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const char* trackingId)
{
    callWithText(JavaCall::setTrackerWithTrackingId, trackingId);
}

void GoogleAnalytics::sendScreen(const char* screenName)
{
    gk::logTagged(kTag, "called");
    callWithText(JavaCall::sendScreen, screenName);
}
