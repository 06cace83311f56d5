#pragma once
// Drives the whole app in-process on a manual clock: the tests' and the headless host's way to run the
// game. The Harness picks the backends a host would (a recording audio backend, a stand-in Java side
// with every method the app's Java contract declares, a null or headless GL renderer, log / message-box / store / file
// observers), then offers the headless host's script commands as calls and everything the app did as a trace.
//
// Only one Harness may live at a time (the engine's singletons are process-wide); destroying it resets
// those singletons, so tests can create many in sequence. The Harness knows no game code: it drives
// whatever `AppEntryPoints` it is given.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/AppEntryPoints.h"
#include "engine/testing/Trace.h"

namespace gk {

class Node;
class Scene;
class Layer;
class Renderer;
class StandInJava;
class RecordingAudioBackend;

/// Which renderer the app draws with.
enum class HarnessRenderer {
    Null,  ///< draws nothing; screenshots come out opaque black
    HeadlessGl,  ///< GLES 2.0 on a surfaceless EGL context; screenshots show the frame
};

/// How a Harness sets the app up. Every field has a usable default.
struct HarnessOptions {
    /// Where the assets are; "" means the environment's GK_ASSET_DIR, else the folder `assets` beside
    /// the program's own folder (`build/bin/x` reads `build/assets`).
    std::string assetDir;
    /// The app's writable directory; "" means a fresh temporary directory, removed with the Harness.
    std::string writableDir;
    /// The view's frame size in pixels.
    int frameWidth = 768;
    int frameHeight = 1024;
    /// Seed of the engine's random generator, set before launch.
    uint64_t seed = 0;
    /// False: the Java side answers no lookup (every Java method is missing).
    bool java = true;
    HarnessRenderer renderer = HarnessRenderer::Null;
    /// With HeadlessGl on a software rasteriser: leave out of still frames what nearer opaque sprites
    /// hide (GlesOptions::exactVisibility; the pixels stay the same). Off, as on a device, by default.
    bool exactVisibility = false;
    /// Also write every log and error line to stderr.
    bool echoLog = false;
};

/// The one in-process app driver. Not copyable; one at a time.
class Harness {
public:
    /// Sets up the backends; the app itself starts with `launch()`.
    explicit Harness(const AppEntryPoints& app, HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // --- the script commands ----------------------------------------------------------------------
    /// Library load, then the first-surface event with the frame size. No frame runs. False when the
    /// app then has no scene to show (its first scene could not be created) or was launched already.
    bool launch();
    /// Runs frames of 1/60 s for `seconds`, rounded up to whole frames.
    void wait(double seconds);
    /// Runs `n` frames of 1/60 s.
    void frames(int n);
    /// Touch `id` (0 unless several fingers are down) at canvas point (x, y) in design units, y up; no
    /// frame runs.
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    /// Down, one frame, up, one frame.
    void tap(float x, float y);
    /// Down at the first point, `steps` moves along the line each followed by a frame, up at the second
    /// point, one frame.
    void drag(float x1, float y1, float x2, float y2, int steps);
    /// The back key.
    void back();
    /// The app goes to the background / comes back.
    void background();
    void foreground();
    /// A re-created rendering surface (with the GL renderer the old context is lost first).
    void surface();
    /// An incoming Java-side notification, delivered at the next frame; false, with an error line, when
    /// the app's Java contract does not declare `name`.
    bool java(const std::string& name, const std::string& argument = {});
    /// Writes what the screen shows now as a PNG of the frame size (parent folders are made); false,
    /// with an error line naming the file, when it cannot.
    bool shot(const std::string& path);
    /// The running scene's node tree as JSON: {"scene": NAME, "frame": N, "textures": {"count": C,
    /// "bytes": B}, "root": NODE}; `textures` is what the texture cache holds (decoded bytes).
    [[nodiscard]] std::string dump() const;
    /// Writes `dump()` to `path` (parent folders are made); false, with an error line, when it cannot.
    bool dump(const std::string& path) const;
    /// Reseeds the engine's random generator.
    void seed(uint64_t n);

    // --- the trace --------------------------------------------------------------------------------
    /// Everything recorded so far, oldest first.
    [[nodiscard]] const std::vector<TraceEvent>& getTrace() const { return m_trace; }
    /// The events of one kind ("scene", "java", ...), oldest first.
    [[nodiscard]] std::vector<TraceEvent> events(std::string_view ev) const;
    /// Forgets the events recorded so far (the frame count stays).
    void clearTrace() { m_trace.clear(); }
    /// Writes the trace as JSON Lines to `path`, replacing it only once complete; false on failure.
    bool writeTrace(const std::string& path) const;

    // --- looking at the running app ----------------------------------------------------------------
    /// Frames run since the Harness was made.
    [[nodiscard]] int64_t getFrame() const { return m_frame; }
    /// The running scene, or null before launch.
    [[nodiscard]] Scene* getRunningScene() const;
    /// The first layer among the running scene's children (the screen's own layer), or null.
    [[nodiscard]] Layer* getRunningLayer() const;
    /// Class name of the running scene's layer ("" when none).
    [[nodiscard]] std::string getRunningLayerName() const;
    /// Nodes under `root` (default: the running scene), in drawing order, whose texture is `name`.
    [[nodiscard]] std::vector<Node*> findByTexture(std::string_view name, Node* root = nullptr) const;
    /// Nodes under `root` (default: the running scene) with tag `tag`.
    [[nodiscard]] std::vector<Node*> findByTag(int tag, Node* root = nullptr) const;
    /// Nodes under `root` (default: the running scene) whose class is `name`: a game class name
    /// ("TitleScreen") or an engine type name ("Sprite").
    [[nodiscard]] std::vector<Node*> findByClass(std::string_view name, Node* root = nullptr) const;
    /// The first node whose texture is `name`, or null.
    [[nodiscard]] Node* nodeWithTexture(std::string_view name) const;
    /// The canvas centre of a node's bounding box (where to tap it).
    static void centreOf(const Node& node, float& x, float& y);
    /// The node's class: the demangled name of its dynamic type without namespace, e.g. "TitleScreen";
    /// for engine classes its type name ("Sprite").
    [[nodiscard]] static std::string className(const Node& node);
    /// True when the node's dynamic type is the game's own (not an engine class).
    [[nodiscard]] static bool isGameClass(const Node& node);

    // --- the backends ------------------------------------------------------------------------------
    /// The stand-in Java side (always present; empty when Java is off).
    [[nodiscard]] StandInJava& getJavaSide() const { return *m_java; }
    /// Removes one method (or, with `method` empty, every method of the class) from the Java side, so
    /// later lookups of it fail ("missing analytics class").
    void removeJava(const std::string& className, const std::string& method = {});
    /// The recording audio backend the app plays through.
    [[nodiscard]] RecordingAudioBackend& getAudio() const { return *m_audio; }
    /// The renderer the app draws with.
    [[nodiscard]] Renderer& getRenderer() const { return *m_renderer; }
    /// The app's writable directory (ends in '/').
    [[nodiscard]] const std::string& getWritableDir() const { return m_writableDir; }
    [[nodiscard]] const std::string& getAssetDir() const { return m_assetDir; }
    [[nodiscard]] int getFrameWidth() const { return m_options.frameWidth; }
    [[nodiscard]] int getFrameHeight() const { return m_options.frameHeight; }
    [[nodiscard]] const AppEntryPoints& getApp() const { return m_app; }

    /// Canvas point (design units, y up) to view pixels (y down), as the view maps them: the canvas is
    /// the one the app declared at launch, the frame this Harness's.
    void canvasToView(float x, float y, float& viewX, float& viewY) const;

    /// Records an event (the Harness's observers use it; hosts may add their own).
    void record(TraceEvent event);

    struct Observers;

private:
    void frameStep();
    void touch(int action, int id, float x, float y);
    void noteSceneChange();
    void installJavaMethods();

    AppEntryPoints m_app;
    HarnessOptions m_options;
    std::string m_assetDir;
    std::string m_writableDir;
    bool m_ownsWritableDir = false;
    bool m_launched = false;
    int64_t m_frame = 0;
    std::vector<TraceEvent> m_trace;
    std::unique_ptr<StandInJava> m_java;
    std::unique_ptr<RecordingAudioBackend> m_audio;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<Observers> m_observers;
    std::vector<std::pair<std::string, std::string>> m_removedJava;  // (class, method or "" for all)
};

}  // namespace gk
