// glimmerkin in a web browser: the game on the page's canvas (768 x 1024 drawing pixels, fitted into
// the window by the page), WebGL 1 through the GLES renderer, the mouse and touches as fingers, Escape
// and Backspace as the back key, the page hidden and shown as background and foreground, sound through
// Web Audio, settings kept in IndexedDB. The Java side is the browser's: sharing offers the saved
// picture as a download, promotion, advertising and analytics calls are console lines, and the Java
// side's notifications come from the page's console (`glimmerkin.notify("AdColonyVideoShown")`).
//
// The page passes its address's query as arguments: `--test` (the page draws no frames of its own; a
// test runs them with `glimmerkin.frames(n)`, 1/60 s each, as the headless host does) and `--seed N`
// (the random generator's seed; the time otherwise).

#include <cxxabi.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/app/AppLifecycle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "gles/GlesRenderer.h"
#include "recording/StandInJava.h"
#include "shell/AppEntry.h"
#include "shell/GameScreens.h"
#include "shell/JavaContract.h"
#include "web/WebAudioBackend.h"
#include "web/WebConsole.h"
#include "web/WebGlContext.h"
#include "web/WebInput.h"
#include "web/WebStorage.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kCanvasWidth = 768;
constexpr int kCanvasHeight = 1024;
constexpr const char* kAssetRoot = "/assets";  // where the page's preloaded asset package lands
constexpr const char* kWritableDir = "/save";  // kept in IndexedDB
constexpr float kTestFrameSeconds = 1.0f / 60;
constexpr double kMaxFrameSeconds = 0.1;  // a stall (a busy tab) never makes the game jump further

// The browser's Java side: every call is a console line; sharing offers the picture as a download.
class BrowserJavaSide final : public gk::JavaEventObserver {
public:
    void onJavaEvent(const gk::JavaEvent& event) override
    {
        if (event.kind != gk::JavaEvent::Kind::Call) return;
        std::string args;
        for (const std::string& a : event.args) args += (args.empty() ? "" : ", ") + a;
        const std::string line = "java: " + event.className + "." + event.method + "(" + args + ")";
        gk::web::consoleLine(0, line.c_str());
        if (isShareCall(event) && !event.args.empty()) {
            const std::string path = gk::FileUtils::getInstance()->getWritablePath() + event.args[0];
            gk::web::offerDownload(path, event.args[0]);
        }
    }

private:
    static bool isShareCall(const gk::JavaEvent& event)
    {
        const gk::JavaMethodSpec& share = JavaCall::SaveImageAndroidJNI;
        return event.className == share.className && event.method == share.method;
    }
};

struct Options {
    bool test = false;
    bool haveSeed = false;
    uint64_t seed = 0;
};

// The page: its backends (made once, kept for the page's life) and its clock.
struct WebHost {
    Options options;
    const gk::AppEntryPoints& app = glimmerkinEntryPoints();
    gk::web::ConsoleLog console;
    gk::web::PageMessageBoxes messageBoxes;
    gk::StandInJava java;
    BrowserJavaSide javaSide;
    std::unique_ptr<gk::web::WebAudioBackend> audio;
    gk::web::SaveAfterWrite saveAfterWrite;
    std::unique_ptr<gk::GlesRenderer> renderer;
    bool launched = false;
    double lastFrameMs = 0;
    bool firstFrameDrawn = false;
};
WebHost* g_host = nullptr;

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--test") == 0) {
            o.test = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long long seed = std::strtoull(argv[++i], &end, 10);
            if (end != argv[i] && *end == '\0') {
                o.seed = seed;
                o.haveSeed = true;
            }
        }
    }
    return o;
}

// One frame of the page's own loop, on real time.
void frame()
{
    if (gk::web::isPageHidden()) return;
    const double now = emscripten_get_now();
    const double seconds = std::min(kMaxFrameSeconds, (now - g_host->lastFrameMs) / 1000.0);
    g_host->lastFrameMs = now;
    g_host->app.drawFrame(static_cast<float>(seconds));
    if (!g_host->firstFrameDrawn) {
        g_host->firstFrameDrawn = true;
        gk::web::tellPageFirstFrame(now);
    }
}

// The time away is no part of the game's clock.
void onVisibility(bool visible)
{
    if (visible) g_host->lastFrameMs = emscripten_get_now();
}

// The writable folder is read: the game starts.
void launch()
{
    WebHost& host = *g_host;
    gk::FileUtils::getInstance()->setWritablePath(kWritableDir);
    gk::FileUtils::getInstance()->setWriteObserver(&host.saveAfterWrite);
    gk::web::installInput(kCanvas, host.app, onVisibility);
    gk::web::watchWebGlContext(kCanvas, host.app, kCanvasWidth, kCanvasHeight);
    host.app.libraryLoaded();
    host.app.surfaceCreated(kCanvasWidth, kCanvasHeight);
    if (!gk::lifecycle::hasScene()) {
        // The engine has logged why (a missing picture, say).
        gk::web::consoleLine(2, "glimmerkin: the game's first scene could not be created");
        gk::web::showPageProblem(
            "The game could not start: some of its pictures are missing (the console says which).");
        return;
    }
    host.launched = true;
    host.lastFrameMs = emscripten_get_now();
    gk::web::tellPageLaunched();
    if (!host.options.test) emscripten_set_main_loop(frame, 0, EM_FALSE);
}

std::string layerClassName(const gk::Node& node)
{
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text != nullptr ? text : typeid(node).name();
    std::free(text);
    return name;
}

}  // namespace

// --- what the page (and its tests) call --------------------------------------------------------------

extern "C" {

/// Runs `count` frames of 1/60 s (the headless host's clock); the page's test mode draws no others.
EMSCRIPTEN_KEEPALIVE int glimmerkin_frames(int count)
{
    if (g_host == nullptr || !g_host->launched) return 0;
    for (int i = 0; i < count; ++i) g_host->app.drawFrame(kTestFrameSeconds);
    return count;
}

/// Runs `count` frames of 1/60 s and gives the mean time the game spent in one, in milliseconds (the
/// page's side only: the browser's GPU process draws apart).
EMSCRIPTEN_KEEPALIVE double glimmerkin_time_frames(int count)
{
    if (g_host == nullptr || !g_host->launched || count <= 0) return -1;
    const double start = emscripten_get_now();
    glimmerkin_frames(count);
    return (emscripten_get_now() - start) / count;
}

/// Sends the Java side's notification `name` (with `argument`, or none when null); false for a name
/// the game does not take. It runs at the start of the next frame.
EMSCRIPTEN_KEEPALIVE int glimmerkin_notify(const char* name, const char* argument)
{
    if (g_host == nullptr || !g_host->launched) return 0;
    return gk::postJavaNotification(*g_host->app.java, name, argument) ? 1 : 0;
}

/// The class of the running screen's layer ("" before the first scene).
EMSCRIPTEN_KEEPALIVE const char* glimmerkin_scene()
{
    static std::string name;
    name.clear();
    gk::Scene* scene = gk::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<gk::TransitionScene*>(scene)) scene = transition->getInScene();
    if (scene != nullptr) {
        for (const gk::RefPtr<gk::Node>& child : scene->getChildren()) {
            if (dynamic_cast<gk::Layer*>(child.get()) != nullptr) {
                name = layerClassName(*child);
                break;
            }
        }
    }
    return name.c_str();
}

/// Opens the screen whose layer is `layerName` at once (the speed measurements' way in); false for
/// an unknown name or a screen that could not be made.
EMSCRIPTEN_KEEPALIVE int glimmerkin_open_screen(const char* layerName)
{
    if (g_host == nullptr || !g_host->launched) return 0;
    for (const GameScreen& screen : gameScreens()) {
        if (std::strcmp(screen.layerName, layerName) == 0) return openScreen(screen.id, ScreenTransition::cut) ? 1 : 0;
    }
    return 0;
}

/// Reseeds the random generator (the script command `seed`).
EMSCRIPTEN_KEEPALIVE void glimmerkin_seed(double seed) { gk::Random::seed(static_cast<uint64_t>(seed)); }

}  // extern "C"

int main(int argc, char** argv)
{
    static WebHost host;
    g_host = &host;
    host.options = parseOptions(argc, argv);
    gk::setLogSink(&host.console);
    gk::web::installPageReport();
    if (!gk::web::createWebGlContext(kCanvas)) {
        gk::web::showPageProblem("This browser cannot show the game: WebGL is switched off or missing.");
        return 1;
    }
    host.renderer = gk::GlesRenderer::createForCurrentContext(kCanvasWidth, kCanvasHeight);
    if (!host.renderer) {
        gk::web::showPageProblem("This browser's WebGL cannot draw the game (the console says why).");
        return 1;
    }
    gk::FileUtils::getInstance()->setAssetRoot(kAssetRoot);
    gk::Director::getInstance()->setRenderer(host.renderer.get());
    gk::setMessageBoxSink(&host.messageBoxes);
    for (const gk::JavaMethodSpec& call : host.app.java->calls) host.java.addMethod(call);
    host.java.setKeepsEvents(false);  // a page can stay open for hours
    host.java.setObserver(&host.javaSide);
    gk::JavaBridge::setBackend(&host.java);
    host.audio = std::make_unique<gk::web::WebAudioBackend>();
    gk::AudioEngine::getInstance()->setBackend(host.audio.get());
    gk::Random::seed(host.options.haveSeed ? host.options.seed : static_cast<uint64_t>(emscripten_get_now() * 1000));
    gk::web::mountWritableFolder(kWritableDir, launch);
    return 0;
}
