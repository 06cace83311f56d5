#pragma once
// A desktop window with a GLES 2.0 context through SDL2, owned as one object: SDL's video and event
// parts, the window and its context are made together and given back together.

#include <memory>
#include <string>

struct SDL_Window;

namespace gk::sdl2 {

class Window {
public:
    /// Opens SDL's video and events, a resizable window titled `title` and a current GLES 2.0 context
    /// with a vsync'd swap where the display allows. The window is `width` x `height` window points;
    /// with a `displayShare` above 0 that is the largest size, made smaller with its shape kept so
    /// that it takes at most that share of the main display's usable height (never below 256 points
    /// high). Null, with the reason in `error`, when any part cannot be made (what was made is given
    /// back). Without a display SDL falls back to a video driver that shows nothing (offscreen,
    /// dummy): that is refused too, with `noDisplay` set, unless $SDL_VIDEODRIVER asked for it.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, float displayShare,
                                        std::string& error, bool& noDisplay);
    /// Deletes the context, closes the window and shuts SDL down.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window's size in window points (the pixels touches arrive in).
    void getSize(int& width, int& height) const;
    /// The drawable's size in pixels (larger than the window's on a high-density display).
    void getDrawableSize(int& width, int& height) const;
    /// Shows the frame drawn into the context.
    void swap();
    /// SDL's id of the window (what its events carry).
    [[nodiscard]] unsigned getId() const;
    /// The SDL window, for dialogs that belong to it. Owned by this object.
    [[nodiscard]] SDL_Window* getHandle() const { return m_window; }

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;  // an SDL_GLContext
    bool m_initialised = false;
};

}  // namespace gk::sdl2
