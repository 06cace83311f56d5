// The makeup table's cost: a touch landing on a strip item with all nineteen strips and the category
// row taking touches, one drag move painting the lips, and building the table warm. The touch and the
// move report allocations per iteration (gk_counting_allocator counts them): 0 in steady state.
// Sound and log lines go nowhere while they are measured, so the Harness's recorders are not timed.

#include <benchmark/benchmark.h>

#include <memory>

#include "shell/AppEntry.h"
#include "shell/SceneChange.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/Harness.h"
#include "makeup/makeup.h"

namespace {

class QuietLog : public gk::LogSink {
public:
    void onLog(gk::LogLevel, const char*, const char*) override {}
};

// Sound and log lines off for the measured part; both come back when it ends.
class Quiet {
public:
    Quiet() : m_backend(gk::AudioEngine::getInstance()->getBackend()), m_sink(gk::getLogSink())
    {
        gk::AudioEngine::getInstance()->setBackend(nullptr);
        gk::setLogSink(&m_quiet);
    }
    ~Quiet()
    {
        gk::setLogSink(m_sink);
        gk::AudioEngine::getInstance()->setBackend(m_backend);
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    gk::AudioBackend* m_backend;
    gk::LogSink* m_sink;
    QuietLog m_quiet;
};

// A launched game on the makeup table (reached as the player does, through the select screen).
std::unique_ptr<gk::Harness> atTheTable()
{
    auto h = std::make_unique<gk::Harness>(glimmerkinEntryPoints());
    h->launch();
    h->frames(1);
    h->tap(398, 177);
    h->frames(1);
    h->tap(554, 545);
    h->frames(1);
    const float nextY = 512 + (401 - 512) * 0.85f;
    h->tap(700, nextY);
    h->tap(700, nextY);
    h->tap(384, 512 + (390 - 512) * 0.85f);
    h->wait(1.2);
    return h;
}

makeup* tableOf(const gk::Harness& h) { return dynamic_cast<makeup*>(h.getRunningLayer()); }

void reportAllocations(benchmark::State& state, long allocations)
{
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The finger lands on the first lipstick of the open strip (the item fires, the layer records the
// touch) and lifts (the lipstick goes back into the strip).
void BM_Makeup_TouchDown(benchmark::State& state)
{
    auto h = atTheTable();
    makeup* table = tableOf(*h);
    if (!table) {
        state.SkipWithError("the makeup table did not open: are the assets generated?");
        return;
    }
    table->lipstick_method();
    h->frames(1);
    float x = 0, y = 0;
    gk::Harness::centreOf(*table->strip_items[kCategoryLipstick][1][1], x, y);
    h->down(x, y);
    h->up(x, y);
    const Quiet quiet;
    gk::allocations::start();
    for (auto _ : state) {
        h->down(x, y);
        h->up(x, y);
    }
    reportAllocations(state, gk::allocations::stop());
    if (table->move_product_flag != kDragNone || !table->strip_items[kCategoryLipstick][1][1]->isVisible()) {
        state.SkipWithError("the lipstick was not put back");
    }
}

// One move of a lipstick over the lips: the product follows, the lips take paint, the look keeps it.
void BM_Makeup_PaintMove(benchmark::State& state)
{
    auto h = atTheTable();
    makeup* table = tableOf(*h);
    if (!table) {
        state.SkipWithError("the makeup table did not open: are the assets generated?");
        return;
    }
    table->strip_items[kCategoryLipstick][1][3]->activate();
    const gk::Vec2 lips = table->lips_hit_area->getPosition();
    h->down(720, 700);
    h->move(lips.x, lips.y);
    const Quiet quiet;
    gk::allocations::start();
    for (auto _ : state) {
        h->move(lips.x, lips.y);
    }
    reportAllocations(state, gk::allocations::stop());
    if (table->lips_paint->getOpacity() < 80) {
        state.SkipWithError("the lips were not painted");
    }
    h->up(720, 700);
}

// The table built again over a warm texture cache, and the frame that shows it.
void BM_Makeup_Create(benchmark::State& state)
{
    auto h = atTheTable();
    for (auto _ : state) {
        replaceSceneWith(makeup::scene());
        h->frames(1);
    }
    if (!tableOf(*h)) {
        state.SkipWithError("the makeup table did not open: are the assets generated?");
    }
}

}  // namespace

BENCHMARK(BM_Makeup_TouchDown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Makeup_PaintMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Makeup_Create)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
