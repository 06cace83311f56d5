/*
 * Opens SDL, a window and its GL context in that order, and hands them out as one Window. Each
 * step is recorded in the object as soon as it succeeds, so an early return from open lets the
 * destructor undo just the steps that were done. Failures come back as a null pointer with text in
 * error, and noDisplay separates a missing display from other failures.
 */
#include "sdl2/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "sdl2/StderrCapture.h"

namespace gk::sdl2 {

namespace {

// A window fitted to a small display is still large enough to play in.
constexpr int kMinFittedHeight = 256;  // window points

// Only ever shrinks the size. With 1000 usable points and a share of 0.8, a 900 x 1600 window
// becomes 450 x 800; with 300 points and 0.5, the 150 is raised to 256. If the bounds cannot be
// read, the size stays as it was.
void fitToDisplay(int& width, int& height, float displayShare)
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const int fitted = std::max(kMinFittedHeight, static_cast<int>(static_cast<float>(usable.h) * displayShare));
    // Past this line height is above 256, so the division below cannot be by zero.
    if (fitted >= height) return;
    // Width comes first because it needs the old height.
    width = width * fitted / height;
    height = fitted;
}

// The video drivers SDL falls back to when it finds no display: a window there is seen by nobody.
bool showsNothing(const char* driver)
{
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A variable that is set but empty counts as not asked for.
bool driverAskedFor()
{
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && *asked != '\0';
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, float displayShare,
                                     std::string& error, bool& noDisplay)
{
    noDisplay = false;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Window> window(new Window());
    int started = 0;
    {
        // Video drivers that find no display of theirs say so on stderr (Wayland's without
        // $XDG_RUNTIME_DIR): debug lines, since the reason that matters is the error below.
        const StderrCapture capture("video");
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        // A driver the user named and that failed is not reported as a missing display.
        noDisplay = !driverAskedFor();
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // From here on the destructor calls SDL_Quit, also on the error returns below.
    window->m_initialised = true;
    if (showsNothing(SDL_GetCurrentVideoDriver()) && !driverAskedFor()) {
        noDisplay = true;
        const bool unset = SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr;
        error = unset
            ? std::string("no display found ($DISPLAY and $WAYLAND_DISPLAY are unset)")
            : std::string("no display found (SDL fell back to its ") + SDL_GetCurrentVideoDriver() + " video driver)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (displayShare > 0) fitToDisplay(width, height, displayShare);
    window->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->m_window == nullptr) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (window->m_context == nullptr) {
        error = std::string("no OpenGL ES 2.0 context (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->m_window, window->m_context);
    SDL_GL_SetSwapInterval(1);
    return window;
}

Window::~Window()
{
    // The context goes before its window, and SDL last. SDL_Quit ends every subsystem, not only
    // those opened here, so other users of SDL must be finished by then.
    if (m_context != nullptr) SDL_GL_DeleteContext(m_context);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    if (m_initialised) SDL_Quit();
}

void Window::getSize(int& width, int& height) const { SDL_GetWindowSize(m_window, &width, &height); }

void Window::getDrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(m_window, &width, &height); }

void Window::swap() { SDL_GL_SwapWindow(m_window); }

unsigned Window::getId() const { return SDL_GetWindowID(m_window); }

}  // namespace gk::sdl2
