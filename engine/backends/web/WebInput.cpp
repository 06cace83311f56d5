#include "web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstring>
#include <string>

#include "web/WebJs.h"

namespace gk::web {

namespace {

enum TouchAction { kDown = 0, kMove = 1, kUp = 2 };
constexpr int kFingers = 10;
constexpr long kNoFinger = -1;

struct Input {
    const AppEntryPoints* app = nullptr;
    VisibilityListener listener = nullptr;
    bool mouseDown = false;
    float mouseX = 0, mouseY = 0;  // view pixels
    std::array<long, kFingers> fingers{};  // the browser's touch identifier in each slot
    bool hidden = false;
};
Input g_input;

int slotOf(long identifier)
{
    for (int i = 0; i < kFingers; ++i)
        if (g_input.fingers[i] == identifier) return i;
    return -1;
}

void onMouse(int kind, float x, float y, bool onCanvas)
{
    if (kind == kDown) {
        if (g_input.mouseDown) return;
        g_input.mouseDown = true;
    } else if (!g_input.mouseDown) {
        return;  // the mouse moves the finger only while the button is held
    }
    if (onCanvas) {
        g_input.mouseX = x;
        g_input.mouseY = y;
    }
    if (kind == kUp) g_input.mouseDown = false;
    g_input.app->touch(kind, 0, g_input.mouseX, g_input.mouseY);
}

void onTouch(int kind, long identifier, float x, float y)
{
    int slot = slotOf(identifier);
    if (kind == kDown) {
        if (slot < 0) slot = slotOf(kNoFinger);
        if (slot < 0) return;  // more fingers than a device tracks
        g_input.fingers[slot] = identifier;
    } else if (slot < 0) {
        return;
    }
    if (kind == kUp) g_input.fingers[slot] = kNoFinger;
    g_input.app->touch(kind, slot, x, y);
}

}  // namespace

// The page's pointer events, from glimmerkin_web.js (which reads the browser's fractional CSS
// positions: the html5 API's events carry whole CSS pixels, two or three canvas pixels on a phone).
// `identifier` is -1 for the mouse; x, y are canvas drawing pixels; `onCanvas` is false for a mouse
// button released outside the canvas.
extern "C" EMSCRIPTEN_KEEPALIVE void gk_web_pointer(int kind, int identifier, float x, float y, int onCanvas)
{
    if (g_input.app == nullptr || g_input.hidden) return;
    if (identifier < 0) {
        onMouse(kind, x, y, onCanvas != 0);
    } else {
        onTouch(kind, identifier, x, y);
    }
}

namespace {

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*)
{
    if (std::strcmp(e->key, "Escape") != 0 && std::strcmp(e->key, "Backspace") != 0) return EM_FALSE;
    if (!e->repeat && !g_input.hidden) g_input.app->backKey();
    return EM_TRUE;  // Backspace never takes the browser back a page
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*)
{
    const bool hidden = e->hidden != 0;
    if (hidden == g_input.hidden) return EM_FALSE;
    g_input.hidden = hidden;
    if (hidden) {
        g_input.app->pause();
    } else {
        g_input.app->resume();
    }
    if (g_input.listener) g_input.listener(!hidden);
    return EM_FALSE;
}

}  // namespace

void installInput(const char* selector, const AppEntryPoints& app, VisibilityListener listener)
{
    g_input.app = &app;
    g_input.listener = listener;
    g_input.fingers.fill(kNoFinger);
    gk_web_input_install(selector);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
}

bool isPageHidden() { return g_input.hidden; }

}  // namespace gk::web
