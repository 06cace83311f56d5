#include "engine/testing/Harness.h"

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <typeinfo>

#include "engine/app/AppLifecycle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Fail.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/ProgramPaths.h"
#include "engine/platform/Random.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "engine/testing/Json.h"
#include "gles/GlesRenderer.h"
#include "recording/RecordingAudioBackend.h"
#include "recording/StandInJava.h"

namespace gk {

namespace {

// Each step advances the app by the same time, whatever the real clock says. wait() has the same
// rate written out as 60.0, so the two must change together.
constexpr float kFrameSeconds = 1.f / 60.f;

// Gives the dynamic type's readable name, because typeid on a polymorphic reference looks at the
// object itself. If demangling fails, the mangled name is returned instead.
std::string demangledName(const Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && text != nullptr) ? text : mangled;
    // __cxa_demangle allocates its result with malloc, so it is released with free, after the text
    // has been copied into name. Freeing a null pointer does nothing.
    std::free(text);
    return name;
}

// Writes `data` to `path` through a temporary file in the same folder, so a reader never sees half a
// file and a failure leaves any old file as it was. Makes missing parent folders.
bool replaceFile(const std::string& path, const std::string& data)
{
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The process id keeps two processes that write the same target from sharing a temporary file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        GK_ERROR_RETURN(false, "cannot write %s: %s", path.c_str(), std::strerror(errno));
    }
    size_t done = 0;
    bool ok = true;
    // write() may take only part of the data, so the loop goes on from what was accepted: with 10
    // bytes to write and 4 taken, the next call offers the 6 from offset 4. A call interrupted by
    // a signal is simply repeated.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // The data is flushed to disk before the rename, so the final name is not given to a file
    // whose contents are still unwritten.
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // The file is closed even after a failed write, but a close error counts only if nothing
    // failed earlier, so the first cause is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        GK_ERROR("cannot write %s: %s", path.c_str(), error != 0 ? std::strerror(error) : "short write");
    }
    return ok;
}

void appendPair(std::string& out, float a, float b)
{
    out += '[';
    json::appendNumber(out, a);
    out += ", ";
    json::appendNumber(out, b);
    out += ']';
}

void appendRect(std::string& out, const Rect& r)
{
    out += '[';
    json::appendNumber(out, r.origin.x);
    out += ", ";
    json::appendNumber(out, r.origin.y);
    out += ", ";
    json::appendNumber(out, r.size.width);
    out += ", ";
    json::appendNumber(out, r.size.height);
    out += ']';
}

// Writes one node and its subtree as JSON, one line per node, indented two spaces per depth. The
// caller adds the separator after it, so the text ends without a comma or line break.
void appendNode(std::string& out, const Node& node, int depth)
{
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out += indent;
    out += "{\"type\": ";
    json::appendString(out, node.getTypeName());
    // "class" appears only for types outside the engine's namespace; for engine types it would
    // just repeat "type".
    if (Harness::isGameClass(node)) {
        out += ", \"class\": ";
        json::appendString(out, Harness::className(node));
    }
    const std::string texture = node.getTextureName();
    if (!texture.empty()) {
        out += ", \"texture\": ";
        json::appendString(out, texture);
    }
    out += ", \"tag\": ";
    json::appendNumber(out, static_cast<int64_t>(node.getTag()));
    out += ", \"z\": ";
    json::appendNumber(out, static_cast<int64_t>(node.getZOrder()));
    out += ", \"pos\": ";
    appendPair(out, node.getPosition().x, node.getPosition().y);
    out += ", \"anchor\": ";
    appendPair(out, node.getAnchorPoint().x, node.getAnchorPoint().y);
    out += ", \"size\": ";
    appendPair(out, node.getContentSize().width, node.getContentSize().height);
    out += ", \"scale\": ";
    appendPair(out, node.getScaleX(), node.getScaleY());
    out += ", \"rot\": ";
    json::appendNumber(out, node.getRotation());
    out += ", \"visible\": ";
    out += node.isVisible() ? "true" : "false";
    out += ", \"opacity\": ";
    json::appendNumber(out, static_cast<int64_t>(node.getOpacity()));
    const Color3B color = node.getColor();
    out += ", \"color\": [";
    json::appendNumber(out, static_cast<int64_t>(color.r));
    out += ", ";
    json::appendNumber(out, static_cast<int64_t>(color.g));
    out += ", ";
    json::appendNumber(out, static_cast<int64_t>(color.b));
    out += "], \"flipX\": ";
    // Only sprites can be flipped here, so any other node reports false and the key is present for
    // each node.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    out += (sprite != nullptr && sprite->isFlipX()) ? "true" : "false";
    out += ", \"actions\": ";
    json::appendNumber(out, static_cast<int64_t>(node.getNumberOfRunningActions()));
    const Rect box = node.getBoundingBox();
    out += ", \"bbox\": ";
    appendRect(out, box);
    out += ", \"world\": ";
    const Node* parent = node.getParent();
    // The bounding box is in the parent's coordinates, so the parent's transform takes it to world
    // space. Using the node's own transform would apply its position, scale and rotation twice. A
    // root has no parent, and its box is used as it is.
    appendRect(out, parent != nullptr ? parent->getNodeToWorldTransform().applyToRect(box) : box);
    out += ", \"children\": [";
    const auto& children = node.getChildren();
    if (children.empty()) {
        out += "]}";
        return;
    }
    out += '\n';
    for (size_t i = 0; i < children.size(); ++i) {
        appendNode(out, *children[i], depth + 1);
        // The comma goes between siblings only, since JSON allows none after the last element.
        out += i + 1 < children.size() ? ",\n" : "\n";
    }
    out += indent;
    out += "]}";
}

// Walks the tree depth first and adds a parent before its children, so results come in a stable
// order. A null start node, as when no scene is running, adds nothing. The pointers are plain ones
// and do not keep the nodes alive.
template <class Pred>
void collect(Node* node, const Pred& pred, std::vector<Node*>& out)
{
    if (node == nullptr) return;
    if (pred(*node)) out.push_back(node);
    for (const RefPtr<Node>& child : node->getChildren()) collect(child.get(), pred, out);
}

// The engine's singletons can serve one app at a time.
bool g_harnessAlive = false;

// Puts the engine's process-wide state back as a fresh process has it (between Harness instances).
void resetEngine()
{
    // The callback goes first, so that taking down the scenes cannot report a scene change to the
    // Harness.
    Director::getInstance()->setSceneChangedCallback({});
    Director::getInstance()->reset();
    AutoreleasePool::getCurrent().drain();
    GLView::getInstance()->resetTouches();
    TextureCache::getInstance()->removeAllTextures();
    AudioEngine::getInstance()->reset();
    UserDefault::purge();
    UserDefault::setObserver(nullptr);
    FileUtils::getInstance()->setWriteObserver(nullptr);
    JavaBridge::setBackend(nullptr);
    setMessageBoxSink(nullptr);
    // The log sink is removed last, so messages logged by the steps above still reach it.
    setLogSink(nullptr);
}

}  // namespace

// --- observers: everything the app does that the trace records ---------------------------------------

struct Harness::Observers final : LogSink,
                                  MessageBoxSink,
                                  JavaEventObserver,
                                  AudioOpObserver,
                                  UserDefaultObserver,
                                  FileWriteObserver {
    // The engine holds plain pointers to this object once it is registered, so it must live until
    // resetEngine() has unhooked it. The Harness destructor does that before its members are
    // destroyed.
    explicit Observers(Harness& h) : harness(h) {}

    void onLog(LogLevel level, const char* tag, const char* text) override
    {
        const bool error = level == LogLevel::Error;
        // Errors go to stderr even when echoing is off, so a failing run shows its cause. The
        // trace gets each message in both cases, without its tag.
        if (harness.m_options.echoLog || error) {
            std::fprintf(stderr, "%s%s%s%s\n", error ? "error: " : "", tag, *tag ? ": " : "", text);
        }
        TraceEvent e{harness.m_frame, error ? "error" : "log", {}};
        e.fields.emplace_back("text", std::string(text));
        harness.record(std::move(e));
    }

    void onMessageBox(const char* text, const char* title) override
    {
        TraceEvent e{harness.m_frame, "messagebox", {}};
        e.fields.emplace_back("title", std::string(title));
        e.fields.emplace_back("text", std::string(text));
        harness.record(std::move(e));
    }

    void onJavaEvent(const JavaEvent& event) override
    {
        // A lookup that finds its method is followed by the call, which carries the arguments; the
        // trace shows the call, or the failed lookup when there is none.
        if (event.kind == JavaEvent::Kind::Lookup && event.found) return;
        TraceEvent e{harness.m_frame, "java", {}};
        e.fields.emplace_back("class", event.className);
        e.fields.emplace_back("method", event.method);
        e.fields.emplace_back("sig", event.signature);
        e.fields.emplace_back("args", event.args);
        e.fields.emplace_back("found", event.found);
        harness.record(std::move(e));
    }

    void onAudioOp(const AudioOp& op) override
    {
        TraceEvent e{harness.m_frame, "audio", {}};
        e.fields.emplace_back("op", std::string(audioOpName(op.kind)));
        using K = AudioOp::Kind;
        // Each kind records only the fields that mean something for it. There is no default case,
        // so a compiler that warns about unhandled enum values will point here when a kind is
        // added.
        switch (op.kind) {
        case K::PlayBackgroundMusic:
            e.fields.emplace_back("file", op.file);
            e.fields.emplace_back("loop", op.loop);
            break;
        case K::PlayEffect:
            e.fields.emplace_back("file", op.file);
            e.fields.emplace_back("loop", op.loop);
            e.fields.emplace_back("id", static_cast<int64_t>(op.id));
            e.fields.emplace_back("volume", json::widen(op.volume));
            break;
        case K::StopEffect:
            e.fields.emplace_back("id", static_cast<int64_t>(op.id));
            break;
        case K::SetBackgroundMusicVolume:
        case K::SetEffectsVolume:
            e.fields.emplace_back("volume", json::widen(op.volume));
            break;
        case K::StopBackgroundMusic:
        case K::PauseBackgroundMusic:
        case K::ResumeBackgroundMusic:
        case K::StopAllEffects:
            break;
        }
        harness.record(std::move(e));
    }

    void onStoreEvent(StoreOp op, const std::string& key, const Value& value) override
    {
        TraceEvent e{harness.m_frame, "store", {}};
        e.fields.emplace_back("op", std::string(storeOpName(op)));
        // A flush concerns the whole store, so it has neither key nor value. For other operations
        // the value keeps its JSON type: a stored bool is written as a bool, not as 1 or as text.
        // Types without a case of their own are recorded as strings.
        if (op != StoreOp::Flush) {
            e.fields.emplace_back("key", key);
            switch (value.getType()) {
            case Value::Type::Bool:
                e.fields.emplace_back("value", value.asBool());
                break;
            case Value::Type::Integer:
                e.fields.emplace_back("value", static_cast<int64_t>(value.asInt()));
                break;
            case Value::Type::Real:
                e.fields.emplace_back("value", json::widen(value.asFloat()));
                break;
            default:
                e.fields.emplace_back("value", value.asString());
                break;
            }
        }
        harness.record(std::move(e));
    }

    void onFileWritten(const std::string& path, size_t bytes) override
    {
        TraceEvent e{harness.m_frame, "file", {}};
        e.fields.emplace_back("path", path);
        e.fields.emplace_back("bytes", static_cast<int64_t>(bytes));
        harness.record(std::move(e));
    }

    Harness& harness;
};

// --- set-up and tear-down ----------------------------------------------------------------------------

Harness::Harness(const AppEntryPoints& app, HarnessOptions options)
    : m_app(app), m_options(std::move(options)), m_observers(std::make_unique<Observers>(*this))
{
    // A second instance would reset the singletons under the first one. The check is an assert, so
    // builds with NDEBUG do not make it.
    assert(!g_harnessAlive && "only one Harness may live at a time");
    g_harnessAlive = true;
    // The reset clears the sinks and observers, so it must come before they are installed. The log
    // sink follows at once so that errors in the rest of the set-up are recorded too.
    resetEngine();
    setLogSink(m_observers.get());
    setMessageBoxSink(m_observers.get());

    m_assetDir = m_options.assetDir;
    // The option wins, then a non-empty GK_ASSET_DIR, then the assets beside the executable.
    if (m_assetDir.empty()) {
        const char* env = std::getenv("GK_ASSET_DIR");
        m_assetDir = (env != nullptr && *env != '\0') ? env : getAssetsBesideExecutable();
    }
    m_writableDir = m_options.writableDir;
    if (m_writableDir.empty()) {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "gk-app-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer with a unique suffix, so pattern holds
        // the real path afterwards. Only a folder made here is marked as owned and deleted by the
        // destructor; one given by the caller, or the "." fallback, is left alone.
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_writableDir = pattern;
            m_ownsWritableDir = true;
        } else {
            GK_ERROR("cannot make a temporary writable directory under %s", pattern.c_str());
            m_writableDir = ".";
        }
    } else {
        std::error_code ec;
        std::filesystem::create_directories(m_writableDir, ec);
        // What counts is whether the directory exists now, so the check has an error code of its
        // own and ec keeps the reason from the creation attempt for the message.
        std::error_code checked;
        if (!std::filesystem::is_directory(m_writableDir, checked)) {
            GK_ERROR("writable directory %s: %s", m_writableDir.c_str(), ec ? ec.message().c_str() : "not a directory");
        }
    }
    // The engine resolves names against these roots and hands the results around as paths, so keep
    // both absolute: a relative root would be prefixed a second time.
    {
        std::error_code ec;
        const std::filesystem::path assets = std::filesystem::absolute(m_assetDir, ec);
        if (!ec) m_assetDir = assets.lexically_normal().string();
        const std::filesystem::path writable = std::filesystem::absolute(m_writableDir, ec);
        if (!ec) m_writableDir = writable.lexically_normal().string();
    }
    // The string is not empty here, since each branch above sets it, so back() is valid.
    // "/tmp/app" becomes "/tmp/app/", while a path that was normalised from "." already ends in a
    // slash and stays as it is.
    if (m_writableDir.back() != '/') m_writableDir += '/';

    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(m_assetDir);
    files->setWritablePath(m_writableDir);
    files->setWriteObserver(m_observers.get());
    UserDefault::setObserver(m_observers.get());

    m_java = std::make_unique<StandInJava>();
    m_java->setObserver(m_observers.get());
    // The method table is filled before the bridge gets its backend. With the java option off the
    // backend is still installed, but without methods from here.
    if (m_options.java) installJavaMethods();
    JavaBridge::setBackend(m_java.get());

    m_audio = std::make_unique<RecordingAudioBackend>();
    m_audio->setObserver(m_observers.get());
    AudioEngine::getInstance()->setBackend(m_audio.get());

    if (m_options.renderer == HarnessRenderer::HeadlessGl) {
        GlesOptions gles;
        gles.exactVisibility = m_options.exactVisibility;
        gles.copyTargetsAtRest = true;  // llvmpipe would otherwise wait at every use of a picture drawn long ago
        m_renderer = GlesRenderer::createHeadless(m_options.frameWidth, m_options.frameHeight, gles);
        if (!m_renderer) GK_ERROR("no headless GL context: drawing nothing, screenshots stay empty");
    }
    // Covers both the case where no GL was asked for and the one where the context could not be
    // made, so m_renderer is never null after this line.
    if (!m_renderer) m_renderer = std::make_unique<NullRenderer>();
    m_renderer->setSurfaceSize(m_options.frameWidth, m_options.frameHeight);
    Director::getInstance()->setRenderer(m_renderer.get());
    Director::getInstance()->setSceneChangedCallback([this](Scene*) { noteSceneChange(); });

    // No app entry point has been called yet, so the app's first random number already depends on
    // the seed alone.
    Random::seed(m_options.seed);
}

Harness::~Harness()
{
    // Notifications still queued would otherwise reach the next app started in this process.
    drainMainThreadQueue();
    // The engine was given plain pointers to the renderer, the backends and the observers, so it
    // is reset while they all still exist.
    resetEngine();
    m_renderer.reset();
    g_harnessAlive = false;
    if (m_ownsWritableDir) {
        // With an error code remove_all reports failure without throwing a filesystem error out of
        // the destructor; at worst the folder stays behind.
        std::error_code ec;
        std::filesystem::remove_all(m_writableDir, ec);
    }
}

void Harness::installJavaMethods()
{
    for (const JavaMethodSpec& call : m_app.java->calls) {
        // A removal matches on the class and either the same method or an empty one, which stands
        // for the whole class: ("a/B", "") drops every method of a/B, ("a/B", "run") only run,
        // with all its signatures.
        const bool removed = std::any_of(m_removedJava.begin(), m_removedJava.end(), [&](const auto& r) {
            return r.first == call.className && (r.second.empty() || r.second == call.method);
        });
        if (!removed) m_java->addMethod(call);
    }
}

// Removals add up over several calls, because the list is kept and applied again at each refill.
// With the java option off the table just stays empty.
void Harness::removeJava(const std::string& className, const std::string& method)
{
    // The stand-in can only be emptied, so it is filled again without the removed methods.
    m_removedJava.emplace_back(className, method);
    m_java->clearMethods();
    if (m_options.java) installJavaMethods();
}

// --- commands ----------------------------------------------------------------------------------------

bool Harness::launch()
{
    if (m_launched) {
        GK_ERROR_RETURN(false, "the app is already launched");
    }
    // Set before the entry points run, so a launch that ends without a scene cannot be repeated on
    // the same Harness. The return value tells whether the app has put up a scene.
    m_launched = true;
    m_app.libraryLoaded();
    m_app.surfaceCreated(m_options.frameWidth, m_options.frameHeight);
    return lifecycle::hasScene();
}

void Harness::frameStep()
{
    // Counted before drawing, so events raised while the frame runs carry its number. Events from
    // a touch or key sent between frames carry the number of the frame drawn last.
    ++m_frame;
    m_app.drawFrame(kFrameSeconds);
}

void Harness::frames(int n)
{
    for (int i = 0; i < n; ++i) frameStep();
}

void Harness::wait(double seconds)
{
    // Written as a negated test so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    // Rounded up, but a product like 1.1 * 60 = 66.00000000000001 is still 66 frames.
    // Any wait at all is at least one frame, however short.
    const double exact = seconds * 60.0;
    // For 0.02 s the product is 1.2, which rounds up to 2 frames. The small amount taken off
    // absorbs rounding noise, and the lower bound of 1 covers times so short that it would bring
    // them to 0.
    const auto n = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(exact - 1e-9)));
    for (int64_t i = 0; i < n; ++i) frameStep();
}

void Harness::canvasToView(float x, float y, float& viewX, float& viewY) const
{
    const Vec2 view = GLView::getInstance()->canvasToView({x, y});
    viewX = view.x;
    viewY = view.y;
}

// Callers give positions in canvas coordinates, while the app's entry point gets view coordinates
// as a device would send them. The actions used below are 0 for down, 1 for move and 2 for up.
void Harness::touch(int action, int id, float x, float y)
{
    float vx = 0, vy = 0;
    canvasToView(x, y, vx, vy);
    m_app.touch(action, id, vx, vy);
}

void Harness::down(float x, float y, int id) { touch(0, id, x, y); }
void Harness::move(float x, float y, int id) { touch(1, id, x, y); }
void Harness::up(float x, float y, int id) { touch(2, id, x, y); }

// The press gets a frame of its own before the release, so the app can react to it, and a last
// frame runs what the release set off. A tap therefore takes two frames.
void Harness::tap(float x, float y)
{
    down(x, y);
    frameStep();
    up(x, y);
    frameStep();
}

// Moves in equal steps with a frame after each one, so it takes steps + 1 frames. From x = 0 to
// 100 in 4 steps the moves go to 25, 50, 75 and 100, and the release is at 100. With steps at 0 or
// below the loop is skipped, and the release follows the press without a frame between.
void Harness::drag(float x1, float y1, float x2, float y2, int steps)
{
    down(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        frameStep();
    }
    up(x2, y2);
    frameStep();
}

void Harness::back() { m_app.backKey(); }
void Harness::background() { m_app.pause(); }
void Harness::foreground() { m_app.resume(); }

void Harness::surface()
{
    // A device that re-creates its surface has lost the GL context with it; the headless context is
    // thrown away the same way so the app's recovery really runs.
    if (auto* gles = dynamic_cast<GlesRenderer*>(m_renderer.get())) gles->loseContext();
    m_app.surfaceCreated(m_options.frameWidth, m_options.frameHeight);
}

bool Harness::java(const std::string& name, const std::string& argument)
{
    if (postJavaNotification(*m_app.java, name.c_str(), argument.c_str())) return true;
    GK_ERROR("unknown Java-side notification %s", name.c_str());
    return false;
}

bool Harness::shot(const std::string& path)
{
    RefPtr<Image> image = m_renderer->readFramebuffer();
    if (!image) {
        GK_ERROR_RETURN(false, "cannot read the frame for %s", path.c_str());
    }
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string full = path;
    // A relative path is taken from the current directory of the process, not from the engine's
    // asset or writable root.
    if (!target.is_absolute()) full = (std::filesystem::current_path(ec) / target).string();
    // The screenshot is the host's file, not one the app wrote: keep it out of the `file` events.
    FileUtils* files = FileUtils::getInstance();
    files->setWriteObserver(nullptr);
    const bool ok = image->saveToPng(full);
    // The observer is put back whether or not saving worked, so later writes by the app are traced
    // again.
    files->setWriteObserver(m_observers.get());
    return ok;
}

// Builds one JSON object with the scene's name, the frame, the texture totals and the node tree.
// While a transition runs, "scene" names the layer of the incoming scene, but "root" is the
// transition itself.
std::string Harness::dump() const
{
    std::string out = "{\"scene\": ";
    json::appendString(out, getRunningLayerName());
    out += ", \"frame\": ";
    json::appendNumber(out, m_frame);
    const TextureCache* textures = TextureCache::getInstance();
    out += ", \"textures\": {\"count\": ";
    json::appendNumber(out, static_cast<int64_t>(textures->getTextureCount()));
    out += ", \"bytes\": ";
    json::appendNumber(out, static_cast<int64_t>(textures->getTextureBytes()));
    out += "}, \"root\": ";
    if (const Scene* scene = getRunningScene()) {
        out += '\n';
        appendNode(out, *scene, 1);
        out += '\n';
    } else {
        out += "null";
    }
    out += "}\n";
    return out;
}

bool Harness::dump(const std::string& path) const { return replaceFile(path, dump()); }

void Harness::seed(uint64_t n) { Random::seed(n); }

// --- trace -------------------------------------------------------------------------------------------

void Harness::record(TraceEvent event) { m_trace.push_back(std::move(event)); }

std::vector<TraceEvent> Harness::events(std::string_view ev) const
{
    std::vector<TraceEvent> out;
    for (const TraceEvent& e : m_trace) {
        if (e.ev == ev) out.push_back(e);
    }
    return out;
}

bool Harness::writeTrace(const std::string& path) const { return replaceFile(path, traceToJsonLines(m_trace)); }

void Harness::noteSceneChange()
{
    // A transition is on its way to a scene; the scene itself is reported when it takes over.
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene == nullptr || dynamic_cast<TransitionScene*>(scene) != nullptr) return;
    TraceEvent e{m_frame, "scene", {}};
    e.fields.emplace_back("name", getRunningLayerName());
    record(std::move(e));
}

// --- looking at the app ------------------------------------------------------------------------------

Scene* Harness::getRunningScene() const { return Director::getInstance()->getRunningScene(); }

// Returns the first direct child of the scene that is a Layer; deeper layers are not searched.
// During a transition it looks in the incoming scene, which may already be gone, hence the null
// check after the switch.
Layer* Harness::getRunningLayer() const
{
    Scene* scene = getRunningScene();
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) scene = transition->getInScene();
    if (scene == nullptr) return nullptr;
    for (const RefPtr<Node>& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) return layer;
    }
    return nullptr;
}

// Falls back from the layer to the scene's own class, and to an empty string when nothing is
// running.
std::string Harness::getRunningLayerName() const
{
    if (const Layer* layer = getRunningLayer()) return className(*layer);
    if (const Scene* scene = getRunningScene()) return className(*scene);
    return {};
}

std::string Harness::className(const Node& node)
{
    if (!isGameClass(node)) return node.getTypeName();
    std::string name = demangledName(node);
    const size_t colon = name.rfind("::");
    // Drops the namespaces: in "app::Menu" the last "::" is at 3, so 5 characters go and "Menu" is
    // left. A template name stays whole, because its last "::" may lie inside the arguments.
    if (colon != std::string::npos && name.find('<') == std::string::npos) name.erase(0, colon + 2);
    return name;
}

// rfind with position 0 can match only at the start, so this is a prefix test: a name that has
// "gk::" further in still counts as a game class.
bool Harness::isGameClass(const Node& node) { return demangledName(node).rfind("gk::", 0) != 0; }

// Without a root the search starts at the running scene. During a transition that is the
// transition node, whose two scenes are not its children, so pass a scene as root to search inside
// it. The same holds for the two functions below.
std::vector<Node*> Harness::findByTexture(std::string_view name, Node* root) const
{
    std::vector<Node*> out;
    collect(
        root != nullptr ? root : getRunningScene(), [&](const Node& n) { return n.getTextureName() == name; }, out);
    return out;
}

std::vector<Node*> Harness::findByTag(int tag, Node* root) const
{
    std::vector<Node*> out;
    collect(
        root != nullptr ? root : getRunningScene(), [&](const Node& n) { return n.getTag() == tag; }, out);
    return out;
}

std::vector<Node*> Harness::findByClass(std::string_view name, Node* root) const
{
    std::vector<Node*> out;
    // Matches either name that dump() shows for a node, its "class" or its "type".
    collect(
        root != nullptr ? root : getRunningScene(),
        [&](const Node& n) { return className(n) == name || std::string_view(n.getTypeName()) == name; }, out);
    return out;
}

// When several nodes share the texture, the first in tree order is returned, a parent before its
// children.
Node* Harness::nodeWithTexture(std::string_view name) const
{
    const std::vector<Node*> found = findByTexture(name);
    return found.empty() ? nullptr : found.front();
}

// The box is first taken to world space through the parent, as in dump(), and then halved: a world
// box starting at x = 10 with width 40 gives 30. For a rotated node this is the centre of the
// transformed box.
void Harness::centreOf(const Node& node, float& x, float& y)
{
    const Rect box = node.getBoundingBox();
    const Node* parent = node.getParent();
    const Rect world = parent != nullptr ? parent->getNodeToWorldTransform().applyToRect(box) : box;
    x = world.origin.x + world.size.width * 0.5f;
    y = world.origin.y + world.size.height * 0.5f;
}

}  // namespace gk
