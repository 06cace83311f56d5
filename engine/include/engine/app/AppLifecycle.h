#pragma once
// The engine's half of the app entry points (`AppEntryPoints`): what a drawing surface, a frame, a
// touch, the back key and the app's pause and resume do to the director, the view and the renderer.
// An app fills its entry table with these and adds only what it alone knows: its globals at library
// load and its application object at the first surface.

namespace gk {

class Application;

namespace lifecycle {

/// The first surface (the director has no view yet): the view takes the frame size in pixels, the
/// app's application object is made with `makeApplication` unless one lives (a process that starts
/// the app again, the test harness, reuses it), and its run raises the launch event. Every later
/// surface was re-created (a device unlocked): the renderer rebuilds its GL objects on the new
/// context, the scenes stay, and the "event_come_to_foreground" notification is posted.
/// Either way the renderer, if any, takes the surface size first.
void surfaceCreated(int width, int height, Application* (*makeApplication)());
/// One frame: the director's main loop, the clock advancing by `seconds`.
void drawFrame(float seconds);
/// A touch in view pixels (y down): action 0 down, 1 move, 2 up; nothing before the first surface.
void touch(int action, int id, float x, float y);
/// The device's back key, for the layers that take it.
void backKey();
/// The app goes to the background: render targets keep their pixels on the CPU (the GL context
/// may go with the surface), then the application hears of it.
void pause();
/// The app comes back: the application hears of it.
void resume();

/// True when a scene runs or waits to take over at the next frame. False right after the first
/// surface means the app's first scene could not be created (its error line is logged): a host has
/// nothing to show and should stop.
[[nodiscard]] bool hasScene();

}  // namespace lifecycle
}  // namespace gk
