#pragma once
// The monkey: an app driven for a long while by random input on every one of its screens, in-process
// on a Harness. Touches (down, move, up, with up to four fingers, aimed at what a screen shows or
// anywhere), the back key, the app going to the background and back, a re-created surface and the
// Java side's notifications (from the app's Java contract, with odd arguments too), between frames of
// 1/60 s. It opens the screens of the table it is given in turns, shuffled each round, so a new screen
// in an app's table is covered without touching the monkey.
//
// One seed decides everything, so a run is repeated exactly by its seed (the report's trace digest
// shows it). What it checks: nothing crashes (a crash or a sanitizer report ends the process), no
// frame hangs (a watchdog thread prints the frame, the screen and the seed, then aborts the process),
// the memory the process holds does not grow from round to round (after the first, which fills the
// caches) and every screen of the table was shown.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AppEntryPoints.h"
#include "engine/testing/Harness.h"

namespace gk {

class Scene;

/// A screen the monkey opens directly: the class name of its layer and the factory of its scene (null
/// when the scene cannot be built).
struct MonkeyScreen {
    const char* name;
    Scene* (*scene)();
};

struct MonkeyOptions {
    uint64_t seed = 1;
    /// Frames to run in all.
    int64_t frames = 3000;
    /// Frames between two screens opened by the monkey (the input may change screens meanwhile).
    int framesPerScreen = 200;
    /// A frame, with the input before it, that has not ended after this long is a hang.
    double frameBudgetSeconds = 60;
    /// How much more memory the later half of the rounds after the first may hold than the earlier half
    /// (medians).
    double memoryLimitMiB = 10;
    /// How the app is set up; its seed is replaced by `seed`.
    HarnessOptions harness;
};

struct MonkeyReport {
    uint64_t seed = 0;
    int64_t frames = 0;
    /// Input events delivered (touches, keys, app events, notifications).
    int64_t inputs = 0;
    int rounds = 0;
    /// Frames each screen was the running one, by the class name of its layer, in the table's order
    /// and then any other screen the input reached.
    std::vector<std::pair<std::string, int64_t>> framesOnScreen;
    /// Each distinct error line the app logged, with how often.
    std::vector<std::pair<std::string, int64_t>> errorLines;
    /// FNV-1a of every trace event in order (the writable folder's path left out): equal for two runs
    /// of one seed.
    uint64_t traceDigest = 0;
    /// Bytes held after each round (the most at the end of any of its turns), in order.
    std::vector<long long> heldAfterRound;
    double slowestFrameSeconds = 0;
    int64_t slowestFrame = 0;
    std::string slowestFrameScreen;
    /// Why the run failed; empty when it passed.
    std::vector<std::string> failures;

    [[nodiscard]] bool passed() const { return failures.empty(); }
};

/// Runs `app` on a Harness of its own (none other may live meanwhile) for `options.frames` frames,
/// opening `screens` in turns. Aborts the process on a hang.
MonkeyReport runMonkey(const AppEntryPoints& app, std::span<const MonkeyScreen> screens, const MonkeyOptions& options);

/// The report as lines of text: seed, frames, screens, memory, errors, verdict.
std::string describe(const MonkeyReport& report);

}  // namespace gk
