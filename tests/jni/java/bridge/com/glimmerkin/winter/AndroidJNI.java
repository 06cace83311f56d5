package com.glimmerkin.winter;

import com.glimmerkin.testing.CallLog;

/** Stand-in for the bridge class: the game's own natives and the share sheet it asks for. */
public final class AndroidJNI {
    public static final String CLASS = "com/glimmerkin/winter/AndroidJNI";

    private AndroidJNI() {}

    /** The banner squeeze: the text is a number of pixels. */
    public static native void ScaleMyView(String pixels);

    /** The share sheet was closed. */
    public static native void saveShareCallback();

    /** A video advertisement became available. */
    public static native void isAdColonyAdAvailable();

    /** A video advertisement was watched to the end. */
    public static native void AdColonyVideoShown();

    /** The home screen's share: the picture lies in the app's writable directory under this name. */
    public static void SaveImageAndroidJNI(String fileName) {
        CallLog.record(CLASS, "SaveImageAndroidJNI", fileName);
    }
}
