// How fast the game starts and changes screens, as the hosts run it: headless GLES 2.0, the generated
// assets on disk.
//
//   ProcessStartToFirstFrame  a fresh glimmerkin-headless process: start, launch, one frame drawn, exit
//   LaunchToFirstFrame        in-process: backends set up, launch, first frame drawn (textures cold)
//   SceneChange/...           a warm screen change: the input that asks for it (the new screen is
//                             created there), then the frame in which it takes over and is drawn
//   HeadlessMemory/<screen>   not a speed: the peak resident memory of a glimmerkin-headless process
//                             that stays on the screen for 100 frames and for 20,000 frames (counters
//                             in MiB; about 20 minutes for all seven screens, run it with a filter)
//   WindowHostMemory          the same for the window host under xvfb-run on the home screen, 100 and
//                             6,000 frames
// In-process figures wait for the GPU to finish the frame (glFinish), so drawing is included.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "shell/AppEntry.h"
#include "engine/scene/Director.h"
#include "engine/testing/Harness.h"
#include "gles/GlesRenderer.h"

extern char** environ;

namespace {

std::string assetDir()
{
    const char* env = std::getenv("GK_ASSET_DIR");
    return (env != nullptr && *env != '\0') ? env : GK_DEFAULT_ASSET_DIR;
}

// Waits until the GPU has drawn what the frame submitted, so a figure includes the drawing itself.
void finishDrawing(gk::Harness& harness)
{
    if (auto* gles = dynamic_cast<gk::GlesRenderer*>(&harness.getRenderer())) gles->finish();
}

gk::HarnessOptions glOptions()
{
    gk::HarnessOptions o;
    o.assetDir = assetDir();
    o.renderer = gk::HarnessRenderer::HeadlessGl;
    return o;
}

void ProcessStartToFirstFrame(benchmark::State& state)
{
    const std::string script = (std::filesystem::temp_directory_path() / "gk-bench-first-frame.gks").string();
    std::ofstream(script) << "launch\nframes 1\n";
    const std::string assets = assetDir();
    const char* argv[] = {GK_HEADLESS_BIN, "--script", script.c_str(), "--assets", assets.c_str(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, GK_HEADLESS_BIN, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start the headless host");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the headless host failed");
            break;
        }
    }
    std::filesystem::remove(script);
}
BENCHMARK(ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void LaunchToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        auto harness = std::make_unique<gk::Harness>(glimmerkinEntryPoints(), glOptions());
        harness->launch();
        harness->frames(1);
        finishDrawing(*harness);
        benchmark::DoNotOptimize(harness->getRunningScene());
        state.PauseTiming();
        harness.reset();  // tearing down is not part of the start
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// From the home screen, the start button opens the select screen; its back key returns home. Both
// screens have been built once before timing starts, so textures are warm.
void SceneChange(benchmark::State& state, bool toSelect)
{
    gk::Harness harness(glimmerkinEntryPoints(), glOptions());
    harness.launch();
    harness.wait(0.5);
    harness.tap(398, 177);  // splash -> home
    harness.wait(2.1);  // past the home screen's first pulses
    harness.tap(554, 545);  // warm the select screen
    harness.wait(0.2);
    harness.back();
    harness.wait(0.2);
    finishDrawing(harness);
    const std::string expected = toSelect ? "viewselect" : "HelloWorld";
    for (auto _ : state) {
        state.PauseTiming();
        if (!toSelect) {
            harness.tap(554, 545);
            harness.frames(2);
        }
        finishDrawing(harness);  // what earlier frames queued is not part of the change
        state.ResumeTiming();
        if (toSelect) {
            harness.down(554, 545);
        } else {
            harness.back();
        }
        harness.frames(1);
        finishDrawing(harness);
        state.PauseTiming();
        if (harness.getRunningLayerName() != expected) {
            state.SkipWithError(("expected " + expected + ", running " + harness.getRunningLayerName()).c_str());
            break;
        }
        if (toSelect) {
            harness.up(554, 545);
            harness.frames(1);
            harness.back();
            harness.frames(2);
        }
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(SceneChange, HomeToSelect, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK_CAPTURE(SceneChange, SelectToHome, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// The spa's next button opens the hair salon (the activity scenes squash their layer: the button at
// layer y 920 sits at canvas y 858.8). Each round walks back to the spa untimed.
void SpaToHairSalon(benchmark::State& state)
{
    gk::Harness harness(glimmerkinEntryPoints(), glOptions());
    harness.launch();
    harness.wait(0.5);
    harness.tap(398, 177);
    harness.wait(1);
    auto backToSpa = [&] {
        harness.tap(554, 545);  // home -> select
        harness.wait(0.3);
        harness.tap(384, 408.3f);  // the spa picture, then its 1 s slide-in
        harness.wait(1.5);
    };
    backToSpa();
    finishDrawing(harness);
    for (auto _ : state) {
        state.PauseTiming();
        if (harness.getRunningLayerName() != "SpaView") {
            state.SkipWithError(("expected SpaView, running " + harness.getRunningLayerName()).c_str());
            break;
        }
        state.ResumeTiming();
        harness.down(680, 858.8f);
        harness.frames(1);
        finishDrawing(harness);
        state.PauseTiming();
        if (harness.getRunningLayerName() != "HairSalon") {
            state.SkipWithError(("expected HairSalon, running " + harness.getRunningLayerName()).c_str());
            break;
        }
        harness.up(680, 858.8f);
        harness.wait(2.1);  // the hair salon takes the back key after 2 s
        harness.back();  // -> select
        harness.wait(0.3);
        harness.back();  // -> home
        harness.wait(0.3);
        backToSpa();
        finishDrawing(harness);
        state.ResumeTiming();
    }
}
BENCHMARK(SpaToHairSalon)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The walk from launch to each screen: the tour's taps.
constexpr const char* kToHome = "launch\nwait 1\ntap 398 177\nwait 1.5\n";
constexpr const char* kToSelect = "tap 554 545\nwait 1\n";
constexpr const char* kToSpa = "tap 384 408.3\nwait 1.5\n";
constexpr const char* kNext = "tap 680 926.8\nwait 1\n";

std::string walkTo(const std::string& screen)
{
    const std::string home = kToHome;
    const std::string select = home + kToSelect;
    const std::string spa = select + kToSpa;
    const std::string salon = spa + "tap 680 858.8\nwait 2.5\n";
    if (screen == "splash") return "launch\n";
    if (screen == "home") return home;
    if (screen == "select") return select;
    if (screen == "spa") return spa;
    if (screen == "hairsalon") return salon;
    if (screen == "makeup") return salon + kNext;
    return salon + kNext + kNext;  // dress-up
}

// Runs `argv` (null-terminated, the program first) to its end: the peak resident memory of it and of
// what it waited for, in MiB, or -1 when it failed.
double peakResidentMiB(const char* const* argv)
{
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// The headless host on `script`.
double peakResidentMiB(const std::string& script)
{
    const std::string assets = assetDir();
    const char* argv[] = {GK_HEADLESS_BIN, "--script", script.c_str(), "--assets", assets.c_str(), nullptr};
    return peakResidentMiB(argv);
}

void HeadlessMemory(benchmark::State& state, const char* screen, const char* layer)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string dump = (dir / "gk-bench-memory.json").string();
    auto scriptFor = [&](int frames) {
        const std::string path = (dir / ("gk-bench-memory-" + std::to_string(frames) + ".gks")).string();
        std::ofstream(path) << walkTo(screen) << "frames " << frames << "\ndump " << dump << "\n";
        return path;
    };
    const std::string shortRun = scriptFor(100);
    const std::string longRun = scriptFor(20000);
    for (auto _ : state) {
        const double atHundred = peakResidentMiB(shortRun);
        const double atTwentyThousand = peakResidentMiB(longRun);
        std::stringstream text;
        text << std::ifstream(dump).rdbuf();
        if (atHundred < 0 || atTwentyThousand < 0) {
            state.SkipWithError("the headless host failed");
            break;
        }
        if (text.str().find(std::string("\"scene\": \"") + layer + "\"") == std::string::npos) {
            state.SkipWithError((std::string("the walk did not reach ") + layer).c_str());
            break;
        }
        state.counters["rss_100_MiB"] = atHundred;
        state.counters["rss_20000_MiB"] = atTwentyThousand;
        state.counters["growth_MiB"] = atTwentyThousand - atHundred;
    }
    std::filesystem::remove(shortRun);
    std::filesystem::remove(longRun);
    std::filesystem::remove(dump);
}
BENCHMARK_CAPTURE(HeadlessMemory, splash, "splash", "SplashActivity")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(HeadlessMemory, home, "home", "HelloWorld")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(HeadlessMemory, select, "select", "viewselect")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(HeadlessMemory, spa, "spa", "SpaView")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(HeadlessMemory, hairsalon, "hairsalon", "HairSalon")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(HeadlessMemory, makeup, "makeup", "makeup")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(HeadlessMemory, dressup, "dressup", "dressup")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

#if defined(GK_WINDOW_BIN) && defined(GK_XVFB_RUN)
// The window host under a virtual display, which swaps every frame: its peak resident memory on the
// home screen after 100 frames and after 6,000 (paced to 60 a second: about two minutes). The peak is
// the largest of xvfb-run's processes, the host.
void WindowHostMemory(benchmark::State& state)
{
    const std::string writable = (std::filesystem::temp_directory_path() / "gk-bench-window").string();
    auto run = [&](long frames) {
        const std::string quit = std::to_string(frames);
        const char* argv[] = {GK_XVFB_RUN, "-a",  GK_WINDOW_BIN, "--writable",   writable.c_str(), "--click-at",
                              "30",        "398", "177",         "--quit-after", quit.c_str(),     nullptr};
        return peakResidentMiB(argv);
    };
    for (auto _ : state) {
        const double atHundred = run(100);
        const double atSixThousand = run(6000);
        if (atHundred < 0 || atSixThousand < 0) {
            state.SkipWithError("the window host failed");
            break;
        }
        state.counters["rss_100_MiB"] = atHundred;
        state.counters["rss_6000_MiB"] = atSixThousand;
        state.counters["growth_MiB"] = atSixThousand - atHundred;
    }
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
BENCHMARK(WindowHostMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace

BENCHMARK_MAIN();
