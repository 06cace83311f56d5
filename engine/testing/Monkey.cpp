#include "engine/testing/Monkey.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "engine/base/Geometry.h"
#include "gles/GlesRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeldMemory.h"
#include "recording/RecordingAudioBackend.h"
#include "recording/StandInJava.h"

namespace gk {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMiB = 1024.0 * 1024.0;

// Every choice of the run comes from here, so one seed repeats it.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_engine(seed) {}
    /// 0 .. n-1.
    int below(int n) { return static_cast<int>(m_engine() % static_cast<uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }
    float between(float a, float b) { return a + (b - a) * static_cast<float>(unit()); }
    std::mt19937_64& engine() { return m_engine; }

private:
    double unit() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }
    std::mt19937_64 m_engine;
};

// Ends the process when the scene thread has not come back from a frame or an input within the
// budget: a hang in the app would otherwise stall the run for ever with nothing said.
class Watchdog {
public:
    Watchdog(double budgetSeconds, uint64_t seed) : m_budget(budgetSeconds), m_seed(seed)
    {
        beat(0, "(launch)");
        m_thread = std::thread([this] { watch(); });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// The scene thread is about to run frame `frame` (or the input before it) on `screen`.
    void beat(int64_t frame, const char* screen)
    {
        m_frame.store(frame);
        m_screen.store(screen);
        m_lastBeat.store(Clock::now().time_since_epoch().count());
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            const Clock::duration since = Clock::now().time_since_epoch() - Clock::duration(m_lastBeat.load());
            if (!m_stop && std::chrono::duration<double>(since).count() > m_budget) {
                std::fprintf(stderr, "monkey: hang: frame %lld on %s has not ended after %.0f s (seed %llu)\n",
                             static_cast<long long>(m_frame.load()), m_screen.load(), m_budget,
                             static_cast<unsigned long long>(m_seed));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    double m_budget;
    uint64_t m_seed;
    std::atomic<int64_t> m_frame{0};
    std::atomic<const char*> m_screen{""};
    std::atomic<Clock::rep> m_lastBeat{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

// One finger: the pointer id it sends and where it is while down.
struct Finger {
    int id;
    bool down = false;
    Vec2 at;
};

uint64_t fnv1a(uint64_t hash, const std::string& text)
{
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Arguments for a notification that takes one: what the Java side sends, and what it might.
const std::array<const char*, 9> kOddArguments = {
    "", "0", "-1", "2147483648", "99999999999999999999", "12abc", "nan", " 7", "\xc3\xa9\xe2\x82\xac",
};

class MonkeyRun {
public:
    MonkeyRun(const AppEntryPoints& app, std::span<const MonkeyScreen> screens, const MonkeyOptions& options)
        : m_screens(screens), m_options(options), m_dice(options.seed), m_harness(app, harnessOptions(options)),
          m_watchdog(options.frameBudgetSeconds, options.seed)
    {
        m_report.seed = options.seed;
        m_report.traceDigest = 14695981039346656037ull;
        for (const MonkeyScreen& screen : screens) m_framesOn[screen.name] = 0;
    }

    MonkeyReport run()
    {
        if (!m_harness.launch()) {
            noteEvents();
            fail("the app's first scene could not be created");
            return finish();
        }
        while (m_harness.getFrame() < m_options.frames) {
            if (m_harness.getFrame() >= m_nextScreenAt) {
                openNextScreen();
            } else if (m_awayFrames > m_options.framesPerScreen / 10) {
                reopenScreen();
            }
            step();
        }
        noteEvents();
        return finish();
    }

private:
    static HarnessOptions harnessOptions(const MonkeyOptions& options)
    {
        HarnessOptions o = options.harness;
        o.seed = options.seed;
        return o;
    }

    void fail(std::string why) { m_report.failures.push_back(std::move(why)); }

    // --- screens and rounds -------------------------------------------------------------------------

    void openNextScreen()
    {
        m_nextScreenAt = m_harness.getFrame() + std::max(1, m_options.framesPerScreen);
        m_turnLengthened = 0;
        if (m_screens.empty()) return;
        if (m_current != nullptr) m_roundMost = std::max(m_roundMost, settledHeldBytes());
        if (m_turn == m_order.size()) startRound();
        m_current = &m_screens[m_order[m_turn++]];
        reopenScreen();
    }

    // The input led away from the screen of this turn (most ways lead home): back to it, so each
    // screen gets its share of the frames.
    void reopenScreen()
    {
        m_awayFrames = 0;
        m_watchdog.beat(m_harness.getFrame(), m_current->name);
        Scene* scene = m_current->scene();
        if (scene == nullptr) {
            fail(std::string("screen ") + m_current->name + " could not be created");
            return;
        }
        Director::getInstance()->replaceScene(scene);
    }

    // A round is every screen once, in an order of its own. Memory is taken as each turn ends; a
    // round's figure is the most of its turns, so rounds that end on different screens compare.
    void startRound()
    {
        if (m_report.rounds > 0) endRound();
        ++m_report.rounds;
        m_order.resize(m_screens.size());
        for (size_t i = 0; i < m_order.size(); ++i) m_order[i] = i;
        std::shuffle(m_order.begin(), m_order.end(), m_dice.engine());
        m_turn = 0;
    }

    // What the process holds once the GL driver has drawn what it was given: the frames it still has
    // in hand (a software rasteriser's binned scenes) come and go with the load of the screen.
    long long settledHeldBytes()
    {
        if (auto* gles = dynamic_cast<GlesRenderer*>(&m_harness.getRenderer())) gles->finish();
        return heldBytes();
    }

    void endRound()
    {
        m_report.heldAfterRound.push_back(m_roundMost);
        m_roundMost = 0;
    }

    // --- one step of input, or frames -----------------------------------------------------------------

    void step()
    {
        m_watchdog.beat(m_harness.getFrame(), screenName());
        const int roll = m_dice.below(100);
        if (roll < 40) {
            touch();
        } else if (roll < 62) {
            const int n = 1 + m_dice.below(8);
            for (int i = 0; i < n; ++i) frame();
        } else if (roll < 78) {
            tapSomething();
        } else if (roll < 81) {
            input([this] { m_harness.back(); });
        } else if (roll < 90) {
            appEvent();
        } else {
            notification();
        }
        // An app in the background draws no frames on a device; it does not stay there for long.
        if (m_inBackground && m_dice.chance(0.3)) {
            m_inBackground = false;
            input([this] { m_harness.foreground(); });
        }
    }

    template <class F>
    void input(F&& deliver)
    {
        ++m_report.inputs;
        deliver();
    }

    void frame()
    {
        m_watchdog.beat(m_harness.getFrame() + 1, screenName());
        const Clock::time_point start = Clock::now();
        m_harness.frames(1);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::string running = m_harness.getRunningLayerName();
        if (seconds > m_report.slowestFrameSeconds) {
            m_report.slowestFrameSeconds = seconds;
            m_report.slowestFrame = m_harness.getFrame();
            m_report.slowestFrameScreen = running;
        }
        ++m_framesOn[running];
        const bool away = m_current != nullptr && running != m_current->name;
        m_awayFrames = away ? m_awayFrames + 1 : 0;
        // A turn's frames are its screen's: frames elsewhere lengthen it, up to twice its length.
        if (away && m_turnLengthened < m_options.framesPerScreen) {
            ++m_turnLengthened;
            ++m_nextScreenAt;
        }
        noteEvents();
    }

    const char* screenName() const { return m_current != nullptr ? m_current->name : "the first screen"; }

    // A finger goes down, moves or lifts; now and then a move or lift of a finger that is not down
    // (an event the platform dropped), and now and then four fingers at once.
    void touch()
    {
        Finger& finger = m_fingers[static_cast<size_t>(pickFinger())];
        if (m_dice.chance(0.03)) {
            const Vec2 p = somewhere();
            input(
                [&] { m_dice.chance(0.5) ? m_harness.move(p.x, p.y, finger.id) : m_harness.up(p.x, p.y, finger.id); });
            return;
        }
        if (!finger.down) {
            finger.at = somewhere();
            finger.down = true;
            input([&] { m_harness.down(finger.at.x, finger.at.y, finger.id); });
        } else if (m_dice.chance(0.75)) {
            finger.at = {finger.at.x + m_dice.between(-60.f, 60.f), finger.at.y + m_dice.between(-60.f, 60.f)};
            input([&] { m_harness.move(finger.at.x, finger.at.y, finger.id); });
        } else {
            finger.down = false;
            input([&] { m_harness.up(finger.at.x, finger.at.y, finger.id); });
        }
    }

    int pickFinger()
    {
        const int roll = m_dice.below(100);
        return roll < 70 ? 0 : roll < 88 ? 1 : roll < 97 ? 2 : 3;
    }

    // Down, a frame, up, a frame, on what the screen shows.
    void tapSomething()
    {
        const Vec2 p = onSomething();
        input([&] { m_harness.down(p.x, p.y, m_fingers[0].id); });
        frame();
        input([&] { m_harness.up(p.x, p.y, m_fingers[0].id); });
        m_fingers[0].down = false;
        frame();
    }

    // The canvas the app declared.
    static Size canvas() { return Director::getInstance()->getWinSize(); }

    // Mostly on a node the screen shows, else anywhere on the canvas or a little outside it.
    Vec2 somewhere()
    {
        if (m_dice.chance(0.5)) return onSomething();
        const Size c = canvas();
        if (m_dice.chance(0.9)) return {m_dice.between(0.f, c.width), m_dice.between(0.f, c.height)};
        return {m_dice.between(-100.f, c.width + 100.f), m_dice.between(-100.f, c.height + 100.f)};
    }

    Vec2 onSomething()
    {
        const Size c = canvas();
        m_targets.clear();
        if (Scene* scene = m_harness.getRunningScene()) collectTargets(*scene, c);
        if (m_targets.empty()) return {m_dice.between(0.f, c.width), m_dice.between(0.f, c.height)};
        const Vec2 centre = m_targets[static_cast<size_t>(m_dice.below(static_cast<int>(m_targets.size())))];
        return {centre.x + m_dice.between(-8.f, 8.f), centre.y + m_dice.between(-8.f, 8.f)};
    }

    // The canvas centres of the visible nodes that lie on the canvas (parked ones do not).
    void collectTargets(const Node& node, Size canvas)
    {
        if (!node.isVisible()) return;
        float x = 0, y = 0;
        Harness::centreOf(node, x, y);
        if (x >= 0 && x <= canvas.width && y >= 0 && y <= canvas.height) m_targets.push_back({x, y});
        for (const RefPtr<Node>& child : node.getChildren()) collectTargets(*child, canvas);
    }

    void appEvent()
    {
        const int roll = m_dice.below(10);
        if (roll < 6) {
            m_inBackground = true;
            input([this] { m_harness.background(); });
        } else if (roll < 8) {
            input([this] { m_harness.foreground(); });  // a resume without a pause before it
        } else {
            input([this] { m_harness.surface(); });
        }
    }

    void notification()
    {
        const std::span<const JavaNotificationSpec> all = m_harness.getApp().java->notifications;
        if (all.empty()) return;
        const JavaNotificationSpec& spec = all[static_cast<size_t>(m_dice.below(static_cast<int>(all.size())))];
        std::string argument;
        if (spec.arity == 1) {
            const int roll = m_dice.below(3);
            if (roll == 0 && spec.exampleArgument != nullptr) {
                argument = spec.exampleArgument;
            } else if (roll == 1) {
                argument = std::to_string(m_dice.below(400) - 50);
            } else {
                argument = kOddArguments[static_cast<size_t>(m_dice.below(static_cast<int>(kOddArguments.size())))];
            }
        }
        input([&] { m_harness.java(spec.name, argument); });
    }

    // --- what the app did -------------------------------------------------------------------------------

    // Folds the trace into the digest and the error lines, then drops it and what the recording
    // backends kept of the same calls, so a long run keeps no record.
    void noteEvents()
    {
        m_harness.getJavaSide().clearEvents();
        m_harness.getAudio().clear();
        const std::string& writable = m_harness.getWritableDir();
        for (const TraceEvent& event : m_harness.getTrace()) {
            std::string line = traceEventToJson(event);
            for (size_t at = line.find(writable); at != std::string::npos; at = line.find(writable, at)) {
                line.replace(at, writable.size(), "<writable>/");
            }
            m_report.traceDigest = fnv1a(m_report.traceDigest, line);
            if (event.ev == "error") ++m_errors[event.text("text")];
        }
        m_harness.clearTrace();
    }

    MonkeyReport finish()
    {
        m_report.frames = m_harness.getFrame();
        if (m_turn == m_order.size() && m_report.rounds > 0) {
            m_roundMost = std::max(m_roundMost, settledHeldBytes());
            endRound();
        }
        for (const MonkeyScreen& screen : m_screens) {
            m_report.framesOnScreen.emplace_back(screen.name, m_framesOn[screen.name]);
        }
        for (const auto& entry : m_framesOn) {  // a pair, not a structured binding: clang 14 cannot capture one
            const std::string& name = entry.first;
            const bool listed =
                std::any_of(m_screens.begin(), m_screens.end(), [&](const MonkeyScreen& s) { return name == s.name; });
            if (!listed) m_report.framesOnScreen.emplace_back(name, entry.second);
        }
        m_report.errorLines.assign(m_errors.begin(), m_errors.end());
        judge();
        return m_report;
    }

    void judge()
    {
        if (m_report.rounds > 1 || (m_report.rounds == 1 && m_turn == m_order.size())) {
            for (const MonkeyScreen& screen : m_screens) {
                if (m_framesOn[screen.name] == 0) fail(std::string("screen ") + screen.name + " was never shown");
            }
        }
        // The first round fills the caches (every screen's pictures). Of the rounds after it, the
        // later half must hold no more than the earlier half, medians against each other: memory
        // that grows keeps growing, while a screen that holds more now and then (a driver's heaps,
        // a drawing in progress) is one round in several.
        const std::vector<long long>& held = m_report.heldAfterRound;
        if (held.size() > 2) {
            const std::vector<long long> after(held.begin() + 1, held.end());
            const auto middle = after.begin() + static_cast<std::ptrdiff_t>(after.size() / 2);
            const double grew = (median({middle, after.end()}) - median({after.begin(), middle})) / kMiB;
            if (grew > m_options.memoryLimitMiB) {
                char text[200];
                std::snprintf(text, sizeof text,
                              "memory grew by %.1f MiB from the earlier rounds to the later ones (limit %.1f MiB)",
                              grew, m_options.memoryLimitMiB);
                fail(text);
            }
        }
    }

    static double median(std::vector<long long> values)
    {
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n % 2 == 1 ? static_cast<double>(values[n / 2])
                          : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2.0;
    }

    std::span<const MonkeyScreen> m_screens;
    MonkeyOptions m_options;
    Dice m_dice;
    Harness m_harness;
    Watchdog m_watchdog;
    MonkeyReport m_report;
    std::array<Finger, 4> m_fingers{{{0, false, {}}, {1, false, {}}, {2, false, {}}, {9, false, {}}}};
    std::vector<Vec2> m_targets;
    std::vector<size_t> m_order;
    size_t m_turn = 0;
    const MonkeyScreen* m_current = nullptr;
    int64_t m_nextScreenAt = 0;
    int m_awayFrames = 0;  // frames in a row on another screen than this turn's
    int m_turnLengthened = 0;  // frames added to this turn for frames spent elsewhere
    long long m_roundMost = 0;  // the most held at the end of a turn of this round
    bool m_inBackground = false;
    std::map<std::string, int64_t> m_framesOn;
    std::map<std::string, int64_t> m_errors;
};

}  // namespace

MonkeyReport runMonkey(const AppEntryPoints& app, std::span<const MonkeyScreen> screens, const MonkeyOptions& options)
{
    MonkeyRun run(app, screens, options);
    return run.run();
}

std::string describe(const MonkeyReport& report)
{
    std::string out;
    char line[512];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
        out += '\n';
    };
    add("seed %llu: %lld frames, %lld inputs, %d rounds, trace digest %016llx",
        static_cast<unsigned long long>(report.seed), static_cast<long long>(report.frames),
        static_cast<long long>(report.inputs), report.rounds, static_cast<unsigned long long>(report.traceDigest));
    for (const auto& [name, frames] : report.framesOnScreen)
        add("  %-16s %lld frames", name.c_str(), static_cast<long long>(frames));
    if (!report.heldAfterRound.empty()) {
        out += "memory held after each round, the most at the end of a turn (MiB):";
        for (const long long held : report.heldAfterRound) {
            std::snprintf(line, sizeof line, " %.1f", static_cast<double>(held) / kMiB);
            out += line;
        }
        out += '\n';
    }
    add("slowest frame %.1f ms (frame %lld, %s)", report.slowestFrameSeconds * 1000.0,
        static_cast<long long>(report.slowestFrame), report.slowestFrameScreen.c_str());
    for (const auto& [text, count] : report.errorLines)
        add("  error x%lld: %s", static_cast<long long>(count), text.c_str());
    for (const std::string& why : report.failures) add("FAILED: %s", why.c_str());
    if (report.passed()) out += "passed\n";
    return out;
}

}  // namespace gk
