// glimmerkin: the game in a desktop window. A portrait window (resizable; the canvas is stretched to
// fill it, as on a device), a GLES 2.0 context, the left mouse button as the finger, Escape or
// Backspace as the back key, minimising and restoring as background and foreground, message boxes as
// dialogs, and sound through SDL2_mixer. F5 and the keys after it send the Java side's notifications,
// in the order the game declares them (with the example argument where one is taken).
//
//   glimmerkin [--assets DIR] [--writable DIR] [--size W H] [--seed N] [--verbose]
//              [--screenshot-at FRAME FILE]... [--click-at FRAME X Y]... [--quit-after FRAMES]
//
// The last three are for checking the window host without a person (under Xvfb, say): they write what
// the window shows after a frame, click at a canvas point after a frame (released a frame later), and
// close the window after so many frames.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "AssetsFolder.h"
#include "shell/AppEntry.h"
#include "Options.h"
#include "engine/app/AppLifecycle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/ProgramPaths.h"
#include "engine/platform/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "gles/GlesRenderer.h"
#include "recording/StandInJava.h"
#include "sdl2/MixerAudioBackend.h"
#include "sdl2/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kExitFailed = 1;
// The canvas is 768 x 1024; the window keeps that portrait shape at a size that fits the screen.
constexpr int kCanvasWidth = 768;
constexpr int kCanvasHeight = 1024;
constexpr float kScreenShare = 0.85f;  // of the usable display height the window takes at most
// A frame never advances the clock by more than this, so a stall (a dialog, a drag of the window)
// does not make the game jump.
constexpr float kMaxFrameSeconds = 0.1f;
// While in the background the host only waits for the window to come back.
constexpr int kBackgroundWaitMs = 100;
const char* const kWithoutDisplay =
    "glimmerkin: without a display, play the tour instead: scripts/tour.sh (screenshots in out/tour/);\n"
    "glimmerkin: SDL_VIDEODRIVER=offscreen runs the window unseen\n";

// --- options -----------------------------------------------------------------------------------------

std::string defaultWritableDir()
{
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return (base / "glimmerkin").string();
}

// Fills in the folders left out and makes them absolute (the engine passes resolved names around as
// paths); false, with the reason printed, when there are no assets to play with.
bool settleFolders(desktop::Options& options)
{
    // build/bin/glimmerkin finds its assets in build/assets, whatever the working folder.
    if (options.assetDir.empty()) options.assetDir = gk::getAssetsBesideExecutable();
    if (const std::string notBuilt = hosts::assetsNotBuilt(options.assetDir, "glimmerkin"); !notBuilt.empty()) {
        std::fputs(notBuilt.c_str(), stderr);
        return false;
    }
    if (options.writableDir.empty()) options.writableDir = defaultWritableDir();
    std::error_code ec;
    options.assetDir = std::filesystem::absolute(options.assetDir, ec).lexically_normal().string();
    options.writableDir = std::filesystem::absolute(options.writableDir, ec).lexically_normal().string();
    std::filesystem::create_directories(options.writableDir, ec);
    return true;
}

// --- what the host shows of the game -----------------------------------------------------------------

class DialogMessageBoxes final : public gk::MessageBoxSink {
public:
    explicit DialogMessageBoxes(SDL_Window* window) : m_window(window) {}
    void onMessageBox(const char* text, const char* title) override
    {
        shown = true;
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, m_window) != 0) {
            std::fprintf(stderr, "[%s] %s\n", title, text);
        }
    }
    /// Set when a dialog was shown (it may have taken the mouse button's release).
    bool shown = false;

private:
    SDL_Window* m_window;
};

// The terminal shows the game's and the engine's error lines; its debug lines ("92 of 129"), the
// analytics stand-in's and what the sound libraries printed while looking for a device only with
// --verbose.
class TerminalLog final : public gk::LogSink {
public:
    explicit TerminalLog(bool verbose) : m_verbose(verbose) { gk::setLogSink(this); }
    ~TerminalLog() override { gk::setLogSink(nullptr); }
    TerminalLog(const TerminalLog&) = delete;
    TerminalLog& operator=(const TerminalLog&) = delete;

    void onLog(gk::LogLevel level, const char* tag, const char* text) override
    {
        if (level == gk::LogLevel::Error) {
            std::fprintf(stderr, "error: %s\n", text);
        } else if (m_verbose) {
            std::fprintf(stderr, "%s%s%s\n", tag, *tag != '\0' ? ": " : "", text);
        }
    }

private:
    bool m_verbose;
};

class JavaCallPrinter final : public gk::JavaEventObserver {
public:
    void onJavaEvent(const gk::JavaEvent& event) override
    {
        if (event.kind == gk::JavaEvent::Kind::Lookup && event.found) return;
        std::string args;
        for (const std::string& a : event.args) args += (args.empty() ? "" : ", ") + a;
        std::fprintf(stderr, "java: %s.%s%s(%s)%s\n", event.className.c_str(), event.method.c_str(),
                     event.signature.c_str(), args.c_str(), event.found ? "" : " [missing]");
    }
};

// F5 and the keys after it send the Java side's notifications, which on a device come when it
// chooses, in the order the game declares them.
void sendNotificationOfKey(const gk::JavaContract& java, SDL_Keycode key)
{
    constexpr SDL_Keycode kKeys[] = {SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};
    for (size_t i = 0; i < std::size(kKeys) && i < java.notifications.size(); ++i) {
        if (key != kKeys[i]) continue;
        const gk::JavaNotificationSpec& notification = java.notifications[i];
        gk::postJavaNotification(java, notification.name, notification.exampleArgument);
    }
}

// --- the host ----------------------------------------------------------------------------------------

// The game in the window: the backends it runs on, chosen before the game is loaded and put back when
// the host ends (the window last, since the renderer's GL objects live in its context).
class WindowHost {
public:
    /// Opens the window and its renderer; null, with the reason printed, when either cannot be made.
    static std::unique_ptr<WindowHost> open(const desktop::Options& options);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Loads and runs the game until the window closes (or --quit-after); the exit status.
    int run();

private:
    WindowHost(const desktop::Options& options, std::unique_ptr<gk::sdl2::Window> window,
               std::unique_ptr<gk::GlesRenderer> renderer);

    // The event pump: every event waiting (in the background, waits for one); false once the window closed.
    bool pumpEvents();
    void onEvent(const SDL_Event& event);
    void onKey(const SDL_KeyboardEvent& key);
    void onWindowEvent(const SDL_WindowEvent& window);
    void setBackground(bool background);
    void resized();

    // The frame: the clock, the game's frame, the checks asked for on the command line, the swap.
    void frame();
    void liftFingerAfterDialog();
    void takeScreenshots() const;
    void pushClicks() const;
    void paceTo(Clock::time_point frameStart) const;

    const desktop::Options m_options;
    const gk::AppEntryPoints& m_app;
    std::unique_ptr<gk::sdl2::Window> m_window;
    std::unique_ptr<gk::GlesRenderer> m_renderer;
    DialogMessageBoxes m_dialogs;
    gk::StandInJava m_java;
    JavaCallPrinter m_javaPrinter;
    gk::MixerAudioBackend m_audio;

    bool m_open = true;
    bool m_background = false;
    bool m_fingerDown = false;
    float m_fingerX = 0, m_fingerY = 0;  // window points
    int m_windowWidth = 0, m_windowHeight = 0;
    long m_frame = 0;
    Clock::time_point m_lastFrame;
};

std::unique_ptr<WindowHost> WindowHost::open(const desktop::Options& options)
{
    int width = options.width;
    int height = options.height;
    float displayShare = 0;
    if (width == 0) {
        width = kCanvasWidth;
        height = kCanvasHeight;
        displayShare = kScreenShare;
    }
    std::string error;
    bool noDisplay = false;
    std::unique_ptr<gk::sdl2::Window> window =
        gk::sdl2::Window::open("Glimmerkin", width, height, displayShare, error, noDisplay);
    if (!window) {
        std::fprintf(stderr, "glimmerkin: %s\n", error.c_str());
        if (noDisplay) std::fputs(kWithoutDisplay, stderr);
        return nullptr;
    }
    int drawWidth = 0, drawHeight = 0;
    window->getDrawableSize(drawWidth, drawHeight);
    std::unique_ptr<gk::GlesRenderer> renderer = gk::GlesRenderer::createForCurrentContext(drawWidth, drawHeight);
    if (!renderer) {
        std::fprintf(stderr, "glimmerkin: the renderer could not start on this OpenGL ES context\n");
        return nullptr;
    }
    return std::unique_ptr<WindowHost>(new WindowHost(options, std::move(window), std::move(renderer)));
}

WindowHost::WindowHost(const desktop::Options& options, std::unique_ptr<gk::sdl2::Window> window,
                       std::unique_ptr<gk::GlesRenderer> renderer)
    : m_options(options), m_app(glimmerkinEntryPoints()), m_window(std::move(window)), m_renderer(std::move(renderer)),
      m_dialogs(m_window->getHandle())
{
    gk::FileUtils::getInstance()->setAssetRoot(m_options.assetDir);
    gk::FileUtils::getInstance()->setWritablePath(m_options.writableDir);
    gk::Director::getInstance()->setRenderer(m_renderer.get());
    gk::setMessageBoxSink(&m_dialogs);
    for (const gk::JavaMethodSpec& call : m_app.java->calls) m_java.addMethod(call);
    m_java.setKeepsEvents(false);  // a record of every call would grow for as long as the game is played
    if (m_options.verbose) m_java.setObserver(&m_javaPrinter);
    gk::JavaBridge::setBackend(&m_java);
    gk::AudioEngine::getInstance()->setBackend(m_audio.isOk() ? &m_audio : nullptr);
    gk::Random::seed(m_options.haveSeed ? m_options.seed
                                        : static_cast<uint64_t>(Clock::now().time_since_epoch().count()));
}

WindowHost::~WindowHost()
{
    // The game goes first, while every backend it may still call is there.
    gk::Director::getInstance()->reset();
    gk::AudioEngine::getInstance()->reset();
    gk::JavaBridge::setBackend(nullptr);
    gk::setMessageBoxSink(nullptr);
}

int WindowHost::run()
{
    m_window->getSize(m_windowWidth, m_windowHeight);
    m_app.libraryLoaded();
    m_app.surfaceCreated(m_windowWidth, m_windowHeight);
    resized();
    if (!gk::lifecycle::hasScene()) {
        // The engine has logged why (a missing picture, say): there is nothing to show.
        std::fprintf(stderr, "glimmerkin: the game's first scene could not be created\n");
        return kExitFailed;
    }
    m_lastFrame = Clock::now();
    while (pumpEvents()) {
        if (m_background) continue;
        frame();
        if (m_options.quitAfter >= 0 && m_frame >= m_options.quitAfter) break;
    }
    return 0;
}

// --- the event pump ----------------------------------------------------------------------------------

bool WindowHost::pumpEvents()
{
    SDL_Event event;
    const bool got = m_background ? SDL_WaitEventTimeout(&event, kBackgroundWaitMs) != 0 : SDL_PollEvent(&event) != 0;
    if (got) {
        do {
            onEvent(event);
        } while (SDL_PollEvent(&event) != 0);
    }
    return m_open;
}

void WindowHost::onEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        m_open = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !m_fingerDown) {
            m_fingerDown = true;
            m_fingerX = static_cast<float>(event.button.x);
            m_fingerY = static_cast<float>(event.button.y);
            m_app.touch(0, 0, m_fingerX, m_fingerY);
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_fingerDown) {
            m_fingerX = static_cast<float>(event.motion.x);
            m_fingerY = static_cast<float>(event.motion.y);
            m_app.touch(1, 0, m_fingerX, m_fingerY);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && m_fingerDown) {
            m_fingerDown = false;
            m_app.touch(2, 0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        }
        break;
    case SDL_KEYDOWN:
        onKey(event.key);
        break;
    case SDL_WINDOWEVENT:
        onWindowEvent(event.window);
        break;
    default:
        break;
    }
}

void WindowHost::onKey(const SDL_KeyboardEvent& key)
{
    if (key.repeat != 0) return;
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        m_app.backKey();
        break;
    default:
        sendNotificationOfKey(*m_app.java, key.keysym.sym);
        break;
    }
}

void WindowHost::onWindowEvent(const SDL_WindowEvent& window)
{
    switch (window.event) {
    // Minimised (a window manager also hides the window) or hidden: the background.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        setBackground(false);
        break;
    // As on a device whose screen changed size: the canvas stretches to the new frame.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_window->getSize(m_windowWidth, m_windowHeight);
        gk::GLView::getInstance()->setFrameSize(static_cast<float>(m_windowWidth), static_cast<float>(m_windowHeight));
        resized();
        break;
    default:
        break;
    }
}

void WindowHost::setBackground(bool background)
{
    if (background == m_background) return;
    m_background = background;
    if (m_options.verbose) std::fprintf(stderr, "app: %s\n", background ? "background" : "foreground");
    if (background) {
        m_app.pause();
    } else {
        m_app.resume();
        m_lastFrame = Clock::now();  // the time away is no part of the game's clock
    }
}

void WindowHost::resized()
{
    int drawWidth = 0, drawHeight = 0;
    m_window->getDrawableSize(drawWidth, drawHeight);
    m_renderer->setSurfaceSize(drawWidth, drawHeight);
}

// --- the frame ---------------------------------------------------------------------------------------

void WindowHost::frame()
{
    liftFingerAfterDialog();
    const Clock::time_point now = Clock::now();
    const float seconds = std::min(kMaxFrameSeconds, std::chrono::duration<float>(now - m_lastFrame).count());
    m_lastFrame = now;
    m_app.drawFrame(seconds);
    ++m_frame;
    takeScreenshots();
    pushClicks();
    m_window->swap();
    paceTo(now);
}

// A dialog swallows the button's release; the finger is lifted where it was.
void WindowHost::liftFingerAfterDialog()
{
    if (!m_dialogs.shown) return;
    m_dialogs.shown = false;
    if (m_fingerDown && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) {
        m_fingerDown = false;
        m_app.touch(2, 0, m_fingerX, m_fingerY);
    }
}

void WindowHost::takeScreenshots() const
{
    for (const desktop::Shot& shot : m_options.shots) {
        if (shot.frame != m_frame) continue;
        gk::RefPtr<gk::Image> image = m_renderer->readFramebuffer();
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::absolute(shot.path, ec);
        std::filesystem::create_directories(target.parent_path(), ec);
        if (!image || !image->saveToPng(target.string())) {
            std::fprintf(stderr, "glimmerkin: cannot write screenshot %s\n", shot.path.c_str());
        }
    }
}

void WindowHost::pushClicks() const
{
    for (const desktop::Click& click : m_options.clicks) {
        if (click.frame != m_frame && click.frame + 1 != m_frame) continue;
        const bool press = click.frame == m_frame;
        SDL_Event e{};
        e.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = m_window->getId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = press ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(click.x * static_cast<float>(m_windowWidth) / kCanvasWidth));
        e.button.y = static_cast<Sint32>(
            std::lround((kCanvasHeight - click.y) * static_cast<float>(m_windowHeight) / kCanvasHeight));
        SDL_PushEvent(&e);
    }
}

// Without a vsync'd swap (a virtual display), frames are paced to the game's interval.
void WindowHost::paceTo(Clock::time_point frameStart) const
{
    const double interval = gk::Director::getInstance()->getAnimationInterval();
    const auto due = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    if (Clock::now() < due) std::this_thread::sleep_until(due);
}

}  // namespace

int main(int argc, char** argv)
{
    desktop::ParsedOptions parsed = desktop::parseOptions(argc, argv);
    if (!parsed.error.empty()) std::fprintf(stderr, "glimmerkin: %s\n%s", parsed.error.c_str(), desktop::kUsage);
    if (!parsed.run) {
        if (parsed.error.empty()) {
            std::fputs(desktop::kUsage, stdout);
            std::fputs(desktop::kHelp, stdout);
        }
        return parsed.exitStatus;
    }
    if (!settleFolders(parsed.options)) return hosts::kExitNoAssets;
    const TerminalLog terminal(parsed.options.verbose);
    std::unique_ptr<WindowHost> host = WindowHost::open(parsed.options);
    return host ? host->run() : kExitFailed;
}
