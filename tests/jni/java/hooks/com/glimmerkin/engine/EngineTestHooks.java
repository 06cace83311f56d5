package com.glimmerkin.engine;

/**
 * Natives that only the test build of the library carries (GK_JNI_TEST_HOOKS): they let the JVM test
 * read what the game did without a device. Call them on the GL thread, like the renderer's natives.
 */
public final class EngineTestHooks {
    private EngineTestHooks() {}

    /** The game class of the running scene's layer ("HelloWorld"), or "" when no scene runs. */
    public static native String runningSceneName();

    /** A float of the key-value store, or `fallback` when the key is missing. */
    public static native float getFloatForKey(String key, float fallback);

    /** A bool of the key-value store, or `fallback` when the key is missing. */
    public static native boolean getBoolForKey(String key, boolean fallback);

    /** The UTF-8 bytes the library makes of a Java string argument, or null for a null string. */
    public static native byte[] utf8Of(String text);

    /** Every log line since the last call, oldest first, as "level|tag|text" (level I, D or E). */
    public static native String[] takeLog();

    /**
     * Makes `times` outgoing calls of one kind inside this one native frame and returns the calling
     * thread's JNI local references counted before and after, or {-1, -1} when the VM cannot count
     * them. Kinds: 0 the "more" button (a method returning an object), 1 the language (a string
     * argument), 2 the analytics screen name (a string argument, through the analytics facade), 3 the
     * full-screen advertisement (no argument), 4 a message box (two strings), 5 a sound effect (the
     * audio backend, the busiest caller on a device).
     * What the calls log meanwhile is dropped.
     */
    public static native long[] localRefsAroundCalls(int kind, int times);
}
