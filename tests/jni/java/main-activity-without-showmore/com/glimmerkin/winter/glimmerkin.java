package com.glimmerkin.winter;

import com.glimmerkin.engine.EngineActivity;
import com.glimmerkin.testing.CallLog;

/** Stand-in for a main activity that lacks showMore: the game must carry on as if nothing changed. */
public class glimmerkin extends EngineActivity {
    public static final String CLASS = "com/glimmerkin/winter/glimmerkin";
    private static final glimmerkin instance = new glimmerkin();

    public static glimmerkin getInstance() {
        CallLog.record(CLASS, "getInstance");
        return instance;
    }

    public static glimmerkin hideMore() {
        CallLog.record(CLASS, "hideMore");
        return instance;
    }

    public static glimmerkin mainScreenTrue() {
        CallLog.record(CLASS, "mainScreenTrue");
        return instance;
    }

    public static glimmerkin mainScreenFalse() {
        CallLog.record(CLASS, "mainScreenFalse");
        return instance;
    }

    public static void call_multilang(String code) {
        CallLog.record(CLASS, "call_multilang", code);
    }
}
