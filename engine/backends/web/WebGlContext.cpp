/*
 * Creates the canvas's WebGL context and ties its loss and return to the app's life cycle.
 * createWebGlContext makes the context current; watchWebGlContext stores the app and size in
 * g_watch and registers the two callbacks, which work from that one shared record.
 */
#include "web/WebGlContext.h"

#include <emscripten/html5.h>

#include "engine/base/Log.h"

namespace gk::web {

namespace {

// The app is held by pointer, not copied, so it must live as long as the callbacks can fire.
struct Watch {
    const AppEntryPoints* app = nullptr;
    int width = 0;
    int height = 0;
};
Watch g_watch;

EM_BOOL onContextLost(int, const void*, void*)
{
    logError("web: the browser took the WebGL context away; the game waits for it to come back");
    if (g_watch.app) g_watch.app->pause();
    return EM_TRUE;  // asks the browser to restore it
}

EM_BOOL onContextRestored(int, const void*, void*)
{
    log("web: the WebGL context is back");
    if (!g_watch.app) return EM_TRUE;
    // The surface is made again before the app resumes, so that it does not run on without one.
    // The size is the one given to watchWebGlContext, not read anew from the canvas.
    g_watch.app->surfaceCreated(g_watch.width, g_watch.height);
    g_watch.app->resume();
    return EM_TRUE;
}

}  // namespace

bool createWebGlContext(const char* selector)
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;  // an opaque frame, like a device's screen
    attributes.depth = EM_TRUE;  // the renderer's opaque pass tests depth
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_TRUE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.majorVersion = 1;  // WebGL 1 is OpenGL ES 2.0
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector, &attributes);
    // Handles are positive; zero or a negative number is an error code.
    if (context <= 0) {
        logError("web: this browser cannot draw the game: WebGL is switched off or missing (error %d)",
                 static_cast<int>(context));
        return false;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        logError("web: the WebGL context could not be made current");
        return false;
    }
    return true;
}

void watchWebGlContext(const char* selector, const AppEntryPoints& app, int width, int height)
{
    // Filled before the callbacks are registered, so they find the app from the first event on.
    g_watch = {&app, width, height};
    emscripten_set_webglcontextlost_callback(selector, nullptr, EM_FALSE, onContextLost);
    emscripten_set_webglcontextrestored_callback(selector, nullptr, EM_FALSE, onContextRestored);
}

}  // namespace gk::web
