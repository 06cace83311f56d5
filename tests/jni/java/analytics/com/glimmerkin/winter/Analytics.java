package com.glimmerkin.winter;

import com.glimmerkin.testing.CallLog;

/** Stand-in for the analytics class: the tracker and the screen names it is sent. */
public final class Analytics {
    public static final String CLASS = "com/glimmerkin/winter/Analytics";

    private Analytics() {}

    public static void setTrackerWithTrackingId(String trackingId) {
        CallLog.record(CLASS, "setTrackerWithTrackingId", trackingId);
    }

    public static void sendScreen(String screenName) {
        CallLog.record(CLASS, "sendScreen", screenName);
    }
}
