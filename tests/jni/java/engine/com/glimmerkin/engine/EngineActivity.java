package com.glimmerkin.engine;

import com.glimmerkin.testing.CallLog;

/**
 * Stand-in for the engine's activity base class. On a device it shows the full-screen advertisement
 * and the engine's message boxes; here it records both.
 */
public class EngineActivity {
    public static final String CLASS = "com/glimmerkin/engine/EngineActivity";

    /** The select screen asks for a full-screen advertisement. */
    public static void showInterstitialAd() {
        CallLog.record(CLASS, "showInterstitialAd");
    }

    /** The engine's message box (on a device an alert dialog posted to the UI thread). */
    public static void showMessageBox(String title, String text) {
        CallLog.record(CLASS, "showMessageBox", title, text);
    }
}
