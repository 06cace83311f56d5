#pragma once
// The page's input as the app's touches, back key and app events:
//
// | browser                                   | app                                           |
// |-------------------------------------------|-----------------------------------------------|
// | left mouse button down / move / up        | touch 0 down / move (only while held) / up    |
// | button released outside the canvas        | touch 0 up where the finger last was          |
// | touch start / move / end, cancel          | touches 0..9 (one slot per finger) down / move / up |
// | Escape or Backspace                       | the back key (the browser's own use is held back) |
// | the page hidden / shown (tab, minimise)   | background / foreground                       |
//
// Points are canvas CSS pixels scaled to the canvas's drawing pixels (the app's view pixels). A touch
// that starts when ten fingers are down is ignored, as a device ignores it.

#include "engine/platform/AppEntryPoints.h"

namespace gk::web {

/// What the page hiding and showing does, beside the app's pause and resume (the host's clock).
using VisibilityListener = void (*)(bool visible);

/// Sends the input of the canvas `selector` (and the page's keys and visibility) to `app`, which must
/// outlive the page. Once a page.
void installInput(const char* selector, const AppEntryPoints& app, VisibilityListener listener = nullptr);

/// True while the page is hidden (the app is in the background).
[[nodiscard]] bool isPageHidden();

}  // namespace gk::web
