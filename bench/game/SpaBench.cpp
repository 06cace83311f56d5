// The spa's cost, on the real scene with the generated assets (GK_ASSET_DIR, default build/assets), drawn
// on headless GLES (llvmpipe):
//
//   Spa_StrokeMove: one fast move of the bubble brush, 300 points long across the face: 300 stamps into
//       the mask picture, coverage marked and cleared on the 129 points, the completion check. Counters:
//       draw calls the stamps took; heap allocations in the move, the Harness's records of the game's log
//       lines among them, and the game's own (the rest).
//   Spa_PageChange: the page-change reset of a painting page with its fresh snapshot of the face, up to
//       the GPU having drawn it (glFinish).
//   Spa_Create: a scene change to a new spa (creation and its first frame), textures cached.
//   Spa_RestFrame: one frame of the spa at rest on its first page (the face and the mask picture shown
//       over it), drawn on headless GLES; the time is the whole frame with glFinish. Counters: draw calls
//       and the CPU submit (traversal, planning and the GL calls, without waiting for the GPU) in ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "shell/AppEntry.h"
#include "shell/SceneChange.h"
#include "spa/SpaView.h"
#include "HeadlessFrame.h"
#include "gles/GlesRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/Harness.h"

namespace {

// A game on headless GLES opened straight into the spa; null (and the benchmark skipped) without assets
// or without a GLES context.
std::unique_ptr<gk::Harness> openSpa(benchmark::State& state)
{
    gk::HarnessOptions options;
    options.renderer = gk::HarnessRenderer::HeadlessGl;
    auto h = std::make_unique<gk::Harness>(glimmerkinEntryPoints(), options);
    if (!h->launch()) {
        state.SkipWithError("the game could not start (headless GLES or assets missing)");
        return nullptr;
    }
    h->frames(1);
    replaceSceneWith(SpaView::scene());
    h->frames(2);
    if (!dynamic_cast<SpaView*>(h->getRunningLayer()) || !dynamic_cast<gk::GlesRenderer*>(&h->getRenderer())) {
        state.SkipWithError("the spa could not be built on headless GLES: are its assets generated?");
        return nullptr;
    }
    return h;
}

void Spa_StrokeMove(benchmark::State& state)
{
    auto h = openSpa(state);
    if (!h) return;
    auto* spa = dynamic_cast<SpaView*>(h->getRunningLayer());
    gk::Renderer& renderer = h->getRenderer();
    const gk::Vec2 brush = spa->bubbleBrush->getParent()->convertToWorldSpace(spa->bubbleBrush->getPosition());
    // 300 points apart, across the middle of the face; a line alone never covers the whole face.
    const gk::Vec2 a{200, 560}, b{500, 560};
    h->down(brush.x, brush.y);
    h->move(a.x, a.y);
    h->move(b.x, b.y);  // the stroke sound starts here and stays busy: no frame runs to free it
    h->clearTrace();
    long allocations = 0;
    long traced = 0;
    long drawCalls = 0;
    long moves = 0;
    bool toB = false;
    for (auto _ : state) {
        const gk::Vec2 to = toB ? b : a;
        toB = !toB;
        const uint32_t callsBefore = renderer.getStats().drawCalls;
        gk::allocations::start();
        h->move(to.x, to.y);
        const long moveAllocations = gk::allocations::stop();
        state.PauseTiming();
        allocations += moveAllocations;
        traced += static_cast<long>(h->getTrace().size());
        drawCalls += renderer.getStats().drawCalls - callsBefore;
        ++moves;
        h->clearTrace();
        state.ResumeTiming();
    }
    h->up(a.x, a.y);
    if (spa->currentTool != NoTool || spa->toolDone[BubbleBrushTool]) {
        state.SkipWithError("the brush was put down during the moves");
    }
    state.counters["stamp_draw_calls"] = moves ? static_cast<double>(drawCalls) / static_cast<double>(moves) : 0;
    // The Harness keeps each log line of the game as a trace event, one allocation each (on a device the
    // line goes to the system log); what the game itself allocates is the rest.
    state.counters["allocs_per_move"] = moves ? static_cast<double>(allocations) / static_cast<double>(moves) : 0;
    state.counters["traced_per_move"] = moves ? static_cast<double>(traced) / static_cast<double>(moves) : 0;
    state.counters["game_allocs_per_move"] =
        moves ? static_cast<double>(allocations - traced) / static_cast<double>(moves) : 0;
}

void Spa_PageChange(benchmark::State& state)
{
    auto h = openSpa(state);
    if (!h) return;
    auto* spa = dynamic_cast<SpaView*>(h->getRunningLayer());
    auto* gles = dynamic_cast<gk::GlesRenderer*>(&h->getRenderer());
    spa->currentPage = 1;  // a page that paints: the reset makes a new snapshot
    for (auto _ : state) {
        spa->ResetAllTools();
        gles->finish();
    }
}

void Spa_Create(benchmark::State& state)
{
    auto h = openSpa(state);
    if (!h) return;
    for (auto _ : state) {
        replaceSceneWith(SpaView::scene());
        h->frames(1);
    }
    if (h->getRunningLayerName() != "SpaView") state.SkipWithError("the spa is not running");
}

void Spa_RestFrame(benchmark::State& state)
{
    auto h = openSpa(state);
    if (!h) return;
    auto* gles = dynamic_cast<gk::GlesRenderer*>(&h->getRenderer());
    gk::Scene* scene = h->getRunningScene();
    const gk::Size canvas = gk::Director::getInstance()->getWinSize();
    const auto draw = [&] { drawFrame(*gles, *scene, canvas); };
    draw();
    gles->finish();
    double submit = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        submit += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gles->finish();
        ++frames;
    }
    state.counters["draw_calls"] = gles->getDrawCallCount();
    state.counters["submit_ms"] = frames ? submit * 1000. / static_cast<double>(frames) : 0.;
}

}  // namespace

BENCHMARK(Spa_StrokeMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(Spa_PageChange)->Unit(benchmark::kMillisecond);
BENCHMARK(Spa_Create)->Unit(benchmark::kMillisecond);
BENCHMARK(Spa_RestFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
