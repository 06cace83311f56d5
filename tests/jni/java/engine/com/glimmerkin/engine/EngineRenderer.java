package com.glimmerkin.engine;

/**
 * The native entries of the renderer and view. On a device a GLSurfaceView.Renderer calls them on the
 * GL thread (touches and keys are queued there with queueEvent); here the test's GL thread does.
 */
public final class EngineRenderer {
    private EngineRenderer() {}

    /** Where the assets lie and which directory the app may write (called before the first surface). */
    public static native void setPaths(String assetDirectory, String writableDirectory);

    /** The first and every re-created rendering surface, in pixels. */
    public static native void onSurfaceCreated(int width, int height);

    /** One frame; the game clock advances by `seconds`. */
    public static native void onDrawFrame(float seconds);

    /** A touch: action 0 down, 1 move, 2 up; view pixels, origin top-left, y down. */
    public static native void onTouch(int action, int id, float x, float y);

    /** The device's back key. */
    public static native void onBackKey();

    /** The app went to the background. */
    public static native void onPause();

    /** The app came back to the foreground. */
    public static native void onResume();
}
