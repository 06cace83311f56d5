#pragma once

#include "engine/platform/JavaContract.h"

namespace gk {

/// What a host calls to drive the app; the game fills it, hosts and the Harness call it.
/// Every member points into the app's library (plain functions, one constant table); none may be null.
struct AppEntryPoints {
    /// The library was loaded; takes the Java VM (may be null off-device), returns the JNI version (0x00010004).
    int (*libraryLoaded)(void* javaVM);
    /// The first and every re-created drawing surface, size in view pixels.
    void (*surfaceCreated)(int width, int height);
    /// One frame; the clock advances by seconds.
    void (*drawFrame)(float seconds);
    /// A touch: action 0 down, 1 move, 2 up; id is the pointer id; x, y in view pixels, y down.
    void (*touch)(int action, int id, float x, float y);
    /// The device back key.
    void (*backKey)();
    /// The app goes to the background.
    void (*pause)();
    /// The app comes back to the foreground.
    void (*resume)();
    /// What the app calls on the Java side and the notifications it takes from there (never null);
    /// hosts deliver a notification with `postJavaNotification(*java, name, argument)`.
    const JavaContract* java;
};

} // namespace gk
