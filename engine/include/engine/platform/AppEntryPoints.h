#pragma once

#include "engine/platform/JavaContract.h"

namespace gk {

/// What a host calls to drive the app; the app fills it (mostly with the engine's `gk::lifecycle`
/// functions), hosts and the Harness call it. Every member points at a plain function or one constant
/// table; none may be null.
struct AppEntryPoints {
    /// The library was loaded: a process starts (the host has chosen every backend by then).
    void (*libraryLoaded)();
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

}  // namespace gk
