#pragma once
// Screen reports to the analytics tracker on the Java side. A missing analytics class or method
// costs one debug line and nothing else. The Java methods are declared in JavaContract.h.

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    /// Points the tracker at the property `trackingId` (the build's GK_TRACKING_ID); once, at launch.
    static void setTrackerWithTrackingId(const char* trackingId);
    /// Reports that the screen `screenName` opened; once per creation of a screen.
    static void sendScreen(const char* screenName);
};
