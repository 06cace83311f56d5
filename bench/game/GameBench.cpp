// The front screens' cost: building each screen (its creation plus the frame that shows it) and a
// steady-state touch on the select screen. Assets come from GK_ASSET_DIR (default build/assets).

#include <benchmark/benchmark.h>

#include <memory>

#include "shell/AppEntry.h"
#include "front/HelloWorld.h"
#include "shell/SceneChange.h"
#include "front/viewselect.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/testing/Harness.h"

namespace {

// A launched game sitting on the home screen; the log is kept quiet.
std::unique_ptr<gk::Harness> launchedGame()
{
    auto h = std::make_unique<gk::Harness>(glimmerkinEntryPoints());
    h->launch();
    h->frames(1);
    h->tap(398, 177);
    h->frames(1);
    return h;
}

template <class Screen>
void BM_ScreenChange(benchmark::State& state)
{
    auto h = launchedGame();
    for (auto _ : state) {
        replaceSceneWith(Screen::scene());
        h->frames(1);
    }
    if (h->getRunningLayerName().empty()) {
        state.SkipWithError("no screen is running: are the assets generated?");
    }
}

void BM_HomeScreenChange(benchmark::State& state) { BM_ScreenChange<HelloWorld>(state); }
void BM_SelectScreenChange(benchmark::State& state) { BM_ScreenChange<viewselect>(state); }

// Paging forth and back on the select screen: two menu touches and two frames.
void BM_SelectPaging(benchmark::State& state)
{
    auto h = launchedGame();
    h->tap(554, 545);
    h->frames(1);
    const float nextY = 512 + (401 - 512) * 0.85f;
    for (auto _ : state) {
        h->tap(700, nextY);
        h->tap(65, nextY);
    }
    h->clearTrace();
}

}  // namespace

BENCHMARK(BM_HomeScreenChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectScreenChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectPaging)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
