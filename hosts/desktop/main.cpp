// glimmerkin: the game in a desktop window. A portrait window (resizable; the canvas is stretched to
// fill it, as on a device), a GLES 2.0 context, the left mouse button as the finger, Escape or
// Backspace as the back key, minimising and restoring as background and foreground, message boxes as
// dialogs, and sound through SDL2_mixer. F5 to F8 send the Java side's notifications
// (isAdColonyAdAvailable, AdColonyVideoShown, ScaleMyView 89, saveShareCallback).
//
//   glimmerkin [--assets DIR] [--writable DIR] [--size W H] [--seed N] [--verbose]
//              [--screenshot-at FRAME FILE]... [--click-at FRAME X Y]... [--quit-after FRAMES]
//
// The last three are for checking the window host without a person (under Xvfb, say): they write what
// the window shows after a frame, click at a canvas point after a frame (released a frame later), and
// close the window after so many frames.

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AppEntry.h"
#include "MixerAudioBackend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Random.h"
#include "engine/platform/StandInJava.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/testing/JavaSide.h"
#include "gles/GlesRenderer.h"

namespace {

constexpr int kExitUsage = 2;
// The canvas is 768 x 1024; the window keeps that portrait shape at a size that fits the screen.
constexpr int kCanvasWidth = 768;
constexpr int kCanvasHeight = 1024;
constexpr float kScreenShare = 0.85f;  // of the usable display height the window takes at most
// A frame never advances the clock by more than this, so a stall (a dialog, a drag of the window)
// does not make the game jump.
constexpr float kMaxFrameSeconds = 0.1f;

const char* const kUsage =
    "usage: glimmerkin [--assets DIR] [--writable DIR] [--size W H] [--seed N] [--verbose]\n"
    "                  [--screenshot-at FRAME FILE]... [--click-at FRAME X Y]... [--quit-after FRAMES]\n";

struct Shot {
    long frame;
    std::string path;
};

// A left click at a canvas point (design units, y up), pressed after frame `frame` and released after
// the next one, delivered through SDL's event queue like a real click.
struct Click {
    long frame;
    float x, y;
};

struct Options {
    std::string assetDir;
    std::string writableDir;
    int width = 0;
    int height = 0;
    bool haveSeed = false;
    uint64_t seed = 0;
    bool verbose = false;
    std::vector<Shot> shots;
    std::vector<Click> clicks;
    long quitAfter = -1;
};

template <class T>
bool parseWhole(std::string_view text, T& out)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

int usageError(const std::string& message)
{
    std::fprintf(stderr, "glimmerkin: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

// build/bin/glimmerkin finds its assets in build/assets.
std::string defaultAssetDir(const char* argv0)
{
    if (const char* env = std::getenv("GK_ASSET_DIR"); env != nullptr && *env != '\0') return env;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return (exe.parent_path().parent_path() / "assets").string();
}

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

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto need = [&](int n) { return i + n < argc; };
        if ((arg == "--assets" || arg == "--writable" || arg == "--seed" || arg == "--quit-after") && need(1)) {
            const std::string_view v = argv[++i];
            if (arg == "--assets") options.assetDir = v;
            if (arg == "--writable") options.writableDir = v;
            if (arg == "--seed") {
                if (!parseWhole(v, options.seed)) return usageError("bad seed '" + std::string(v) + "'");
                options.haveSeed = true;
            }
            if (arg == "--quit-after" && (!parseWhole(v, options.quitAfter) || options.quitAfter < 0)) {
                return usageError("bad frame count '" + std::string(v) + "'");
            }
        } else if (arg == "--size" && need(2)) {
            const std::string_view w = argv[++i];
            const std::string_view h = argv[++i];
            if (!parseWhole(w, options.width) || !parseWhole(h, options.height) || options.width < 64 ||
                options.height < 64 || options.width > 8192 || options.height > 8192) {
                return usageError("bad window size '" + std::string(w) + " " + std::string(h) + "'");
            }
        } else if (arg == "--screenshot-at" && need(2)) {
            Shot shot;
            const std::string_view f = argv[++i];
            if (!parseWhole(f, shot.frame) || shot.frame < 1) return usageError("bad frame '" + std::string(f) + "'");
            shot.path = argv[++i];
            options.shots.push_back(std::move(shot));
        } else if (arg == "--click-at" && need(3)) {
            Click click{};
            const std::string_view f = argv[++i];
            const std::string_view x = argv[++i];
            const std::string_view y = argv[++i];
            if (!parseWhole(f, click.frame) || click.frame < 1) return usageError("bad frame '" + std::string(f) + "'");
            if (!parseWhole(x, click.x) || !parseWhole(y, click.y)) {
                return usageError("bad point '" + std::string(x) + " " + std::string(y) + "'");
            }
            options.clicks.push_back(click);
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            return usageError("unknown or incomplete option '" + std::string(arg) + "'");
        }
    }
    if (options.assetDir.empty()) options.assetDir = defaultAssetDir(argv[0]);
    if (options.writableDir.empty()) options.writableDir = defaultWritableDir();
    {
        // Absolute roots: the engine passes resolved names around as paths.
        std::error_code ec;
        options.assetDir = std::filesystem::absolute(options.assetDir, ec).lexically_normal().string();
        options.writableDir = std::filesystem::absolute(options.writableDir, ec).lexically_normal().string();
        std::filesystem::create_directories(options.writableDir, ec);
        if (!std::filesystem::is_directory(options.assetDir, ec)) {
            std::fprintf(stderr, "glimmerkin: no assets in %s (build them first: cmake --build build)\n",
                         options.assetDir.c_str());
            return 1;
        }
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "glimmerkin: cannot open a window (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    if (options.width == 0) {
        SDL_Rect usable{0, 0, kCanvasWidth, kCanvasHeight};
        int height = kCanvasHeight;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            height = std::min(kCanvasHeight, static_cast<int>(static_cast<float>(usable.h) * kScreenShare));
        }
        options.height = std::max(height, 256);
        options.width = options.height * kCanvasWidth / kCanvasHeight;
    }
    SDL_Window* window = SDL_CreateWindow("Glimmerkin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "glimmerkin: cannot open a window (%s)\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        std::fprintf(stderr, "glimmerkin: no OpenGL ES 2.0 context (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(1);

    int drawW = 0, drawH = 0;
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    std::unique_ptr<gk::GlesRenderer> renderer = gk::GlesRenderer::createForCurrentContext(drawW, drawH);
    if (!renderer) {
        std::fprintf(stderr, "glimmerkin: the renderer could not start on this OpenGL ES context\n");
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    // The backends, all chosen before the game is loaded.
    gk::FileUtils::getInstance()->setAssetRoot(options.assetDir);
    gk::FileUtils::getInstance()->setWritablePath(options.writableDir);
    gk::Director::getInstance()->setRenderer(renderer.get());
    DialogMessageBoxes dialogs(window);
    gk::setMessageBoxSink(&dialogs);
    gk::StandInJava java;
    gk::installGameJavaSide(java);
    JavaCallPrinter printer;
    if (options.verbose) java.setObserver(&printer);
    gk::JavaBridge::setBackend(&java);
    auto audio = std::make_unique<gk::MixerAudioBackend>();
    gk::AudioEngine::getInstance()->setBackend(audio->ok() ? audio.get() : nullptr);
    gk::Random::seed(options.haveSeed ? options.seed
                                      : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    const gk::AppEntryPoints& app = glimmerkinEntryPoints();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    app.libraryLoaded(nullptr);
    app.surfaceCreated(windowW, windowH);
    renderer->setSurfaceSize(drawW, drawH);

    bool running = true;
    bool background = false;
    bool fingerDown = false;
    float fingerX = 0, fingerY = 0;
    long frame = 0;
    auto last = std::chrono::steady_clock::now();
    while (running) {
        SDL_Event event;
        // In the background the app draws nothing; wait for the window to come back.
        const bool gotEvent = background ? SDL_WaitEventTimeout(&event, 100) != 0 : SDL_PollEvent(&event) != 0;
        if (gotEvent) {
            do {
                switch (event.type) {
                case SDL_QUIT: running = false; break;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT && !fingerDown) {
                        fingerDown = true;
                        fingerX = static_cast<float>(event.button.x);
                        fingerY = static_cast<float>(event.button.y);
                        app.touch(0, 0, fingerX, fingerY);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (fingerDown) {
                        fingerX = static_cast<float>(event.motion.x);
                        fingerY = static_cast<float>(event.motion.y);
                        app.touch(1, 0, fingerX, fingerY);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT && fingerDown) {
                        fingerDown = false;
                        app.touch(2, 0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                    }
                    break;
                case SDL_KEYDOWN:
                    if (event.key.repeat != 0) break;
                    switch (event.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_BACKSPACE:
                    case SDLK_AC_BACK: app.backKey(); break;
                    // The Java side's notifications, which on a device come when it chooses.
                    case SDLK_F5: app.javaNotification("isAdColonyAdAvailable", ""); break;
                    case SDLK_F6: app.javaNotification("AdColonyVideoShown", ""); break;
                    case SDLK_F7: app.javaNotification("ScaleMyView", "89"); break;
                    case SDLK_F8: app.javaNotification("saveShareCallback", ""); break;
                    default: break;
                    }
                    break;
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                    // Minimised (a window manager also hides the window) or hidden: the background.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        if (!background) {
                            background = true;
                            if (options.verbose) std::fprintf(stderr, "app: background\n");
                            app.pause();
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (background) {
                            background = false;
                            if (options.verbose) std::fprintf(stderr, "app: foreground\n");
                            app.resume();
                            last = std::chrono::steady_clock::now();
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // As on a device whose screen changed size: the canvas stretches to the new frame.
                        SDL_GetWindowSize(window, &windowW, &windowH);
                        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
                        gk::GLView::getInstance()->setFrameSize(static_cast<float>(windowW), static_cast<float>(windowH));
                        renderer->setSurfaceSize(drawW, drawH);
                        break;
                    default: break;
                    }
                    break;
                default: break;
                }
            } while (SDL_PollEvent(&event) != 0);
        }
        if (!running || background) continue;

        // A dialog swallows the button's release; the finger is lifted where it was.
        if (dialogs.shown) {
            dialogs.shown = false;
            if (fingerDown && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) {
                fingerDown = false;
                app.touch(2, 0, fingerX, fingerY);
            }
        }

        const auto now = std::chrono::steady_clock::now();
        const float seconds = std::min(kMaxFrameSeconds, std::chrono::duration<float>(now - last).count());
        last = now;
        app.drawFrame(seconds);
        ++frame;
        for (const Shot& shot : options.shots) {
            if (shot.frame != frame) continue;
            gk::RefPtr<gk::Image> image = renderer->readFramebuffer();
            std::error_code ec;
            const std::filesystem::path target = std::filesystem::absolute(shot.path, ec);
            std::filesystem::create_directories(target.parent_path(), ec);
            if (!image || !image->saveToPng(target.string())) {
                std::fprintf(stderr, "glimmerkin: cannot write screenshot %s\n", shot.path.c_str());
            }
        }
        for (const Click& click : options.clicks) {
            if (click.frame != frame && click.frame + 1 != frame) continue;
            const bool press = click.frame == frame;
            SDL_Event e{};
            e.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = press ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(std::lround(click.x * static_cast<float>(windowW) / kCanvasWidth));
            e.button.y = static_cast<Sint32>(
                std::lround((kCanvasHeight - click.y) * static_cast<float>(windowH) / kCanvasHeight));
            SDL_PushEvent(&e);
        }
        SDL_GL_SwapWindow(window);
        // Without a vsync'd swap (a virtual display), pace the frames to the game's interval.
        const double interval = gk::Director::getInstance()->getAnimationInterval();
        const auto due = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(interval));
        if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
        if (options.quitAfter >= 0 && frame >= options.quitAfter) running = false;
    }

    gk::Director::getInstance()->reset();
    gk::AudioEngine::getInstance()->reset();
    audio.reset();
    gk::JavaBridge::setBackend(nullptr);
    gk::setMessageBoxSink(nullptr);
    renderer.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
