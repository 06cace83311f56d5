// The game's own time for one frame of 1/60 s on each screen, natively, measured exactly as the web
// page measures it (glimmerkin.timeFrames): the screen opened from the game's screen table, 60 frames
// to settle, then frames of the running screen, each the app's drawFrame as a host calls it. Two
// renderers: headless GL (Mesa's llvmpipe, as glimmerkin-headless draws; the time includes the driver's
// work on the calling thread) and none (the game and the engine alone). The visibility pass stays off,
// as on the web. bench/web/speed.py puts these beside the page's figures.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/testing/Harness.h"
#include "shell/AppEntry.h"
#include "shell/GameScreens.h"

namespace {

constexpr int kSettleFrames = 60;

void BM_ScreenFrame(benchmark::State& state, const GameScreen* screen, gk::HarnessRenderer renderer)
{
    gk::HarnessOptions options;
    options.renderer = renderer;
    gk::Harness h(glimmerkinEntryPoints(), options);
    h.launch();
    h.frames(1);
    openScreen(screen->id, ScreenTransition::cut);
    h.frames(kSettleFrames);
    if (h.getRunningLayerName() != screen->layerName) {
        state.SkipWithError("the screen did not open: are the assets generated?");
        return;
    }
    for (auto _ : state) h.frames(1);
    h.clearTrace();
}

const bool kRegistered = [] {
    for (const GameScreen& screen : gameScreens()) {
        benchmark::RegisterBenchmark((std::string("ScreenFrame/HeadlessGl/") + screen.layerName).c_str(),
                                     BM_ScreenFrame, &screen, gk::HarnessRenderer::HeadlessGl)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("ScreenFrame/Null/") + screen.layerName).c_str(), BM_ScreenFrame,
                                     &screen, gk::HarnessRenderer::Null)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
