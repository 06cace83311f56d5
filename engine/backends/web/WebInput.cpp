#include "web/WebInput.h"

#include <emscripten/html5.h>

#include <array>
#include <cstring>
#include <string>

namespace gk::web {

namespace {

enum TouchAction { kDown = 0, kMove = 1, kUp = 2 };
constexpr int kFingers = 10;
constexpr long kNoFinger = -1;

struct Input {
    const AppEntryPoints* app = nullptr;
    VisibilityListener listener = nullptr;
    std::string selector;
    bool mouseDown = false;
    float mouseX = 0, mouseY = 0;  // view pixels
    std::array<long, kFingers> fingers{};  // the browser's touch identifier in each slot
    bool hidden = false;
};
Input g_input;

// CSS pixels on the canvas to its drawing pixels.
void toView(double cssX, double cssY, float& x, float& y)
{
    double cssWidth = 0, cssHeight = 0;
    int width = 0, height = 0;
    emscripten_get_element_css_size(g_input.selector.c_str(), &cssWidth, &cssHeight);
    emscripten_get_canvas_element_size(g_input.selector.c_str(), &width, &height);
    x = static_cast<float>(cssWidth > 0 ? cssX * width / cssWidth : cssX);
    y = static_cast<float>(cssHeight > 0 ? cssY * height / cssHeight : cssY);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*)
{
    if (g_input.hidden) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (e->button != 0 || g_input.mouseDown) return EM_FALSE;
        g_input.mouseDown = true;
        toView(e->targetX, e->targetY, g_input.mouseX, g_input.mouseY);
        g_input.app->touch(kDown, 0, g_input.mouseX, g_input.mouseY);
        return EM_TRUE;
    }
    if (!g_input.mouseDown) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        toView(e->targetX, e->targetY, g_input.mouseX, g_input.mouseY);
        g_input.app->touch(kMove, 0, g_input.mouseX, g_input.mouseY);
        return EM_TRUE;
    }
    if (e->button != 0) return EM_FALSE;
    toView(e->targetX, e->targetY, g_input.mouseX, g_input.mouseY);
    g_input.mouseDown = false;
    g_input.app->touch(kUp, 0, g_input.mouseX, g_input.mouseY);
    return EM_TRUE;
}

// A release outside the canvas (the page's own handler): the finger lifts where it last was.
EM_BOOL onMouseUpAnywhere(int, const EmscriptenMouseEvent* e, void*)
{
    if (!g_input.mouseDown || e->button != 0) return EM_FALSE;
    g_input.mouseDown = false;
    g_input.app->touch(kUp, 0, g_input.mouseX, g_input.mouseY);
    return EM_FALSE;
}

int slotOf(long identifier)
{
    for (int i = 0; i < kFingers; ++i)
        if (g_input.fingers[i] == identifier) return i;
    return -1;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*)
{
    if (g_input.hidden) return EM_TRUE;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& point = e->touches[i];
        if (!point.isChanged) continue;
        float x = 0, y = 0;
        toView(point.targetX, point.targetY, x, y);
        int slot = slotOf(point.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (slot < 0) slot = slotOf(kNoFinger);
            if (slot < 0) continue;  // more fingers than a device tracks
            g_input.fingers[slot] = point.identifier;
            g_input.app->touch(kDown, slot, x, y);
        } else if (slot >= 0 && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            g_input.app->touch(kMove, slot, x, y);
        } else if (slot >= 0) {  // end or cancel
            g_input.fingers[slot] = kNoFinger;
            g_input.app->touch(kUp, slot, x, y);
        }
    }
    return EM_TRUE;  // no mouse events made up from the touch, no scrolling or zooming of the page
}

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
    g_input.selector = selector;
    g_input.fingers.fill(kNoFinger);
    emscripten_set_mousedown_callback(selector, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(selector, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(selector, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onMouseUpAnywhere);
    emscripten_set_touchstart_callback(selector, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(selector, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(selector, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(selector, nullptr, EM_TRUE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
}

bool isPageHidden() { return g_input.hidden; }

}  // namespace gk::web
