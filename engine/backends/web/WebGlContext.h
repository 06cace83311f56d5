#pragma once
// The page's WebGL 1 context (OpenGL ES 2.0 in the browser) on a canvas, made current for the GLES
// renderer. The frame is opaque with a depth buffer, as on a device; no antialiasing, so the pixels
// are the renderer's own. A lost context (the browser reclaims GPU memory, a driver reset) pauses the
// app; when the browser restores it, the app gets a re-created surface, as after a device unlock.

#include "engine/platform/AppEntryPoints.h"

namespace gk::web {

/// Makes the context on the canvas `selector` ("#canvas") and makes it current; false, with one
/// readable error line, when the browser has no WebGL (switched off, no GPU and no fallback).
bool createWebGlContext(const char* selector);

/// From now on a lost context pauses `app` and a restored one re-creates its surface (`width` x
/// `height` pixels) and resumes it. `app` must outlive the page.
void watchWebGlContext(const char* selector, const AppEntryPoints& app, int width, int height);

}  // namespace gk::web
