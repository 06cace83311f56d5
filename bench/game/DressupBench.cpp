// The dress-up room's cost, on the real room with the generated assets (GK_ASSET_DIR, default
// build/assets), on the null renderer:
//
//   Dressup_SliderMove: one move of the open category's slider thumb to a value of another band: the
//       thumb and progress bar follow, the callback tints the worn item and the colour is read back
//       into the look. Counter: heap allocations per move.
//   Dressup_Create: a scene change to a new room (creation and its first frame), textures cached.

#include <benchmark/benchmark.h>

#include <memory>

#include "shell/AppEntry.h"
#include "engine/testing/CountingAllocator.h"
#include "shell/SceneChange.h"
#include "dressup/dressup.h"
#include "engine/scene/ControlSlider.h"
#include "engine/testing/Harness.h"

namespace {

// A game opened straight into the room; null (and the benchmark skipped) without assets.
std::unique_ptr<gk::Harness> openRoom(benchmark::State& state)
{
    auto h = std::make_unique<gk::Harness>(glimmerkinEntryPoints());
    h->launch();
    h->frames(1);
    replaceSceneWith(dressup::scene());
    h->frames(1);
    if (!dynamic_cast<dressup*>(h->getRunningLayer())) {
        state.SkipWithError("the dress-up room could not be built: are its assets generated?");
        return nullptr;
    }
    return h;
}

void Dressup_SliderMove(benchmark::State& state)
{
    auto h = openRoom(state);
    if (!h) return;
    auto* room = static_cast<dressup*>(h->getRunningLayer());
    room->display_hair();
    h->wait(1.0);
    // Values across the track, each in another band than the one before.
    const float values[] = {12, 64, 131, 199, 250, 37, 173, 96};
    size_t next = 0;
    long allocations = 0;
    for (auto _ : state) {
        gk::allocations::start();
        slider_hair->setValue(values[next]);
        allocations += gk::allocations::stop();
        next = (next + 1) % std::size(values);
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void Dressup_Create(benchmark::State& state)
{
    auto h = openRoom(state);
    if (!h) return;
    for (auto _ : state) {
        gk::Scene* next = dressup::scene();
        if (!next) {
            state.SkipWithError("a new room could not be built");
            break;
        }
        replaceSceneWith(next);
        h->frames(1);
    }
    h->clearTrace();
}

}  // namespace

BENCHMARK(Dressup_SliderMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dressup_Create)->Unit(benchmark::kMillisecond);
