// The hair salon's cost, on the real scene with the generated assets (GK_ASSET_DIR, default build/assets):
//
//   HairSalon_ToolMove/<tool>: one processed touch move of a tool over the default hairdo at its busiest
//       point (where the finger lies on the most strands); the hairdo is put back between moves, outside
//       the timing. Counters: heap allocations in the move, sprites the move added (bubbles, drops,
//       pieces, splashes, from the salon's pools), and the allocations per added sprite.
//   HairSalon_FlutterFrame: one frame (timers, actions, traversal on the null renderer) while every
//       strand flutters under the held-down dryer.
//   HairSalon_Create: a scene change to a new salon (creation and its first frame), textures cached.
//   HairSalon_MovingFrame/<setup>: the salon drawn on headless GLES (llvmpipe) while one strand turns a
//       little every frame: the game's renderer (0) against one draw call per sprite (1) and against the
//       game's renderer without outlines and cores (2, the renderer before them); counters: draw calls,
//       CPU submit in ms, the fragments the frame's triangles cover; the time is the whole frame with
//       glFinish.
//   HairSalon_HiddenPartsKnown/<scene>/<known>: what keeping the visibility answer for what did not move
//       could at best bring: the salon with one strand turning (scene 0) or at rest with its hint and
//       shelf animating (scene 1, the game stepped a frame at a time), each frame drawn with its hidden
//       parts unknown (known 0, as today while anything moves) or worked out afresh (known 1: the whole
//       VisibilityMap every frame, the dearest a kept answer can cost, leaving out all that a kept one
//       could). The time is that one frame, submit and glFinish (manual); counters as above, plus the
//       quads left out as hidden.
//   HairSalon_DeviceShading/<setup>: the salon's frame at rest planned as a phone's GPU gets it (0: every
//       interior in the opaque pass), as a software rasteriser gets it (1: the nearest 100) and as before
//       outlines and cores (2: the nearest 100, neither); counters: `covered` (the plan's fragments),
//       `shaded` (those an early depth test lets through, gk::shadedFragments), quads and draw calls
//       (without atlas pages).
//   HairSalon_FragmentFloor: what any way of drawing every quad of the salon's frame must cover, read from
//       the pictures themselves, as far as they lie on screen: counters `whole` (each quad's whole area),
//       `visible` (the area of the texels under each quad that are not fully transparent: the least a
//       frame can cover without leaving out what nearer pictures hide) and `opaque` (of fully opaque
//       texels), in frame pixels.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/AppEntry.h"
#include "engine/testing/CountingAllocator.h"
#include "salon/HairSalon.h"
#include "salon/HairSalonHairdo.h"
#include "shell/SceneChange.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/TextureCoverage.h"
#include "engine/render/TextureOutline.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ShadedFragments.h"
#include "HeadlessFrame.h"
#include "gles/GlesRenderer.h"

// Allocations are counted only inside the measured move (CountingAllocator).

namespace {

const char* const kToolNames[kSalonToolCount] = {
    "shampoo",      "towel",  "shower",     "hairgrow", "scissor", "dryer", "comb",
    "straightener", "curler", "softcurler", "trimmer",  "colour",  "razor",
};

float canvasY(float layerY) { return 512 + (layerY - 512) * 0.85f; }

// A game opened straight into the salon, its touches on; null (and the benchmark skipped) without assets.
std::unique_ptr<gk::Harness> openSalon(benchmark::State& state)
{
    auto h = std::make_unique<gk::Harness>(glimmerkinEntryPoints());
    h->launch();
    h->frames(1);
    replaceSceneWith(HairSalon::scene());
    h->frames(1);
    if (!dynamic_cast<HairSalon*>(h->getRunningLayer())) {
        state.SkipWithError("the salon could not be built: are its assets generated?");
        return nullptr;
    }
    h->wait(4.2);
    return h;
}

// Strands the content test finds under `p`.
int strandsUnder(HairSalon* s, gk::Vec2 p)
{
    int n = 0;
    for (int i = 0; i < kFrontStrandCount; ++i) n += s->isOnStrand(s->FrontHair[i], p) ? 1 : 0;
    for (int i = 0; i < kBackStrandCount; ++i) n += s->isOnStrand(s->BackHair[i], p) ? 1 : 0;
    return n;
}

// The point of the head, on a grid of 8 points, where the finger lies on the most strands.
gk::Vec2 busiestPoint(HairSalon* s)
{
    gk::Vec2 best{334, 700};
    int most = -1;
    for (float y = 300; y <= 1000; y += 8) {
        for (float x = 60; x <= 700; x += 8) {
            const int n = strandsUnder(s, {x, y});
            if (n > most) {
                most = n;
                best = {x, y};
            }
        }
    }
    return best;
}

// Puts the hairdo back as the salon opened and takes away what the tools added: the pieces, splashes,
// bubbles and drops go back to the salon's pools as at their own end, and any other child of the salon
// that is not among `original` (sorted) is removed.
void restore(HairSalon* s, const std::vector<gk::Node*>& original)
{
    for (gk::Sprite* const* layer : {s->FrontHair, s->BackHair}) {
        for (int i = 0; i < (layer == s->FrontHair ? kFrontStrandCount : kBackStrandCount); ++i) {
            layer[i]->setScaleX(s->POSX);
            layer[i]->setVisible(true);
            layer[i]->setColor({236, 188, 147});
        }
    }
    s->SetDefaultHait();
    s->parkEffects();
    std::vector<gk::Node*> added;
    for (const auto& child : s->getChildren()) {
        if (!std::binary_search(original.begin(), original.end(), &*child)) added.push_back(&*child);
    }
    for (gk::Node* node : added) s->removeChild(node, true);
}

size_t addedSprites(HairSalon* s)
{
    return s->getChildrenCount() + s->bubbleBatch->getChildrenCount() + s->dropBatch->getChildrenCount();
}

void HairSalon_ToolMove(benchmark::State& state)
{
    auto h = openSalon(state);
    if (!h) return;
    auto* s = dynamic_cast<HairSalon*>(h->getRunningLayer());
    const auto tool = static_cast<SalonTool>(state.range(0));
    state.SetLabel(kToolNames[tool]);
    s->ResetAllFlag();
    s->toolFlags[tool] = true;
    s->chosenColour[0] = s->chosenColour[1] = s->chosenColour[2] = 10;
    const gk::Vec2 p = busiestPoint(s);
    const gk::Vec2 q{p.x, p.y + 12};  // a second point, far enough for the move to count
    state.counters["strands_under"] = strandsUnder(s, p);
    std::vector<gk::Node*> original;
    for (const auto& child : s->getChildren()) original.push_back(&*child);
    std::sort(original.begin(), original.end());
    h->down(p.x, canvasY(p.y));
    h->move(q.x, canvasY(q.y));  // the first use: the tool's line and its looping sound
    long allocations = 0;
    long sprites = 0;
    long moves = 0;
    bool there = false;
    for (auto _ : state) {
        state.PauseTiming();
        restore(s, original);
        const size_t before = addedSprites(s);
        const gk::Vec2 to = there ? q : p;
        there = !there;
        gk::allocations::start();
        state.ResumeTiming();
        h->move(to.x, canvasY(to.y));
        state.PauseTiming();
        allocations += gk::allocations::stop();
        sprites += static_cast<long>(addedSprites(s) - before);
        ++moves;
        state.ResumeTiming();
    }
    h->up(q.x, canvasY(q.y));
    state.counters["allocs_per_move"] = moves ? static_cast<double>(allocations) / static_cast<double>(moves) : 0;
    state.counters["sprites_per_move"] = moves ? static_cast<double>(sprites) / static_cast<double>(moves) : 0;
    // The added sprites come from the salon's pools: once warm, no tool allocates.
    state.counters["allocs_per_sprite"] = sprites ? static_cast<double>(allocations) / static_cast<double>(sprites) : 0;
}

void HairSalon_FlutterFrame(benchmark::State& state)
{
    auto h = openSalon(state);
    if (!h) return;
    auto* s = dynamic_cast<HairSalon*>(h->getRunningLayer());
    s->ResetAllFlag();
    s->toolFlags[kToolDryer] = true;
    h->down(300, canvasY(700));
    h->frames(1);
    int fluttering = 0;
    for (int i = 0; i < kFrontStrandCount; ++i) fluttering += s->FrontHair[i]->getNumberOfRunningActions() ? 1 : 0;
    for (int i = 0; i < kBackStrandCount; ++i) fluttering += s->BackHair[i]->getNumberOfRunningActions() ? 1 : 0;
    state.counters["fluttering"] = fluttering;
    for (auto _ : state) {
        h->frames(1);
    }
    h->up(300, canvasY(700));
}

void HairSalon_Create(benchmark::State& state)
{
    auto h = openSalon(state);
    if (!h) return;
    for (auto _ : state) {
        replaceSceneWith(HairSalon::scene());
        h->frames(1);
    }
    if (h->getRunningLayerName() != "HairSalon") {
        state.SkipWithError("the salon is not running");
        return;
    }
    // What each creation built: the strands, the face, the shelf, the finger images and the effects.
    state.counters["salon_children"] = static_cast<double>(h->getRunningLayer()->getChildrenCount());
}

void HairSalon_MovingFrame(benchmark::State& state)
{
    auto h = openSalon(state);
    if (!h) return;
    const int setup = static_cast<int>(state.range(0));
    gk::GlesOptions options;
    options.exactVisibility = true;  // the renderer as the headless host runs it
    if (setup == 1) {
        options.batching = options.atlas = options.trim = options.occlusion = options.exactVisibility = false;
    }
    if (setup == 1 || setup == 2) options.outlines = options.cores = false;
    auto renderer = headlessRenderer(state, options);
    if (!renderer) return;
    const char* const names[] = {"game renderer", "one call per sprite", "without outlines and cores"};
    state.SetLabel(names[setup]);
    auto* s = dynamic_cast<HairSalon*>(h->getRunningLayer());
    gk::Scene& scene = *h->getRunningScene();
    const auto draw = [&] { drawFrame(*renderer, scene); };
    draw();  // the first frame uploads the textures
    renderer->finish();
    double submit = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        gk::Sprite* strand = s->FrontHair[frames % kFrontStrandCount];
        strand->setRotation(strand->getRotation() + (frames % 2 ? -0.5f : 0.5f));
        const auto start = std::chrono::steady_clock::now();
        draw();
        submit += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        renderer->finish();
        ++frames;
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
    state.counters["submit_ms"] = frames ? submit * 1000. / static_cast<double>(frames) : 0.;
    state.counters["quads"] = renderer->getStats().quads;
    state.counters["fragments"] = static_cast<double>(renderer->getStats().fragments);
}

void HairSalon_HiddenPartsKnown(benchmark::State& state)
{
    auto h = openSalon(state);
    if (!h) return;
    const bool atRest = state.range(0) == 1, known = state.range(1) == 1;
    gk::GlesOptions options;
    options.exactVisibility = known;
    auto renderer = headlessRenderer(state, options);
    if (!renderer) return;
    state.SetLabel(std::string(atRest ? "at rest, hint animating" : "one strand turning") +
                   (known ? ", hidden parts worked out every frame" : ", hidden parts unknown"));
    auto* s = dynamic_cast<HairSalon*>(h->getRunningLayer());
    const auto draw = [&] { drawFrame(*renderer, *h->getRunningScene()); };
    draw();  // the first frame uploads the textures
    renderer->finish();
    double submit = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (atRest) {
            h->frames(1);
        } else {
            gk::Sprite* strand = s->FrontHair[frames % kFrontStrandCount];
            strand->setRotation(strand->getRotation() + (frames % 2 ? -0.5f : 0.5f));
        }
        // The planner works the hidden parts out once the same quads come twice: this unmeasured
        // frame makes the measured one the first that knows them (the pass's whole cost inside it).
        draw();
        renderer->finish();
        const auto start = std::chrono::steady_clock::now();
        draw();
        const auto submitted = std::chrono::steady_clock::now();
        renderer->finish();
        const auto finished = std::chrono::steady_clock::now();
        submit += std::chrono::duration<double>(submitted - start).count();
        state.SetIterationTime(std::chrono::duration<double>(finished - start).count());
        ++frames;
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
    state.counters["submit_ms"] = frames ? submit * 1000. / static_cast<double>(frames) : 0.;
    state.counters["quads"] = renderer->getStats().quads;
    state.counters["hidden"] = renderer->getStats().hiddenQuads;
    state.counters["fragments"] = static_cast<double>(renderer->getStats().fragments);
}

// The pictures as the GLES backend plans them (coverage and outline measured from their pixels), each
// its own GPU texture.
class MeasuredPictures final : public gk::PlanTextureSource {
public:
    gk::PlanTexture planTexture(gk::Texture2D* texture) override
    {
        gk::PlanTexture planned;
        planned.key = reinterpret_cast<uintptr_t>(texture);
        const gk::Image* image = texture ? texture->getImage() : nullptr;
        if (!image) {
            planned.coverage = gk::TextureCoverage::opaqueWhole();
            return planned;
        }
        Measured& m = m_measured[texture];
        if (!m.done) {
            m.coverage = m_meter.measure(image->getPixels().data(), image->getWidth(), image->getHeight());
            m.outline = m_fitter.fit(image->getPixels().data(), image->getWidth(), image->getHeight());
            m.done = true;
        }
        planned.coverage = m.coverage;
        planned.outline = &m.outline;
        return planned;
    }

private:
    struct Measured {
        gk::TextureCoverage coverage;
        gk::TextureOutline outline;
        bool done = false;
    };
    std::map<gk::Texture2D*, Measured> m_measured;
    gk::TextureCoverageMeter m_meter;
    gk::TextureOutlineFitter m_fitter;
};

void HairSalon_DeviceShading(benchmark::State& state)
{
    auto h = openSalon(state);
    if (!h) return;
    const int setup = static_cast<int>(state.range(0));
    gk::PlannerOptions options;
    if (setup >= 1) options.opaquePassInteriors = gk::FramePlanner::kSoftwareOpaquePassInteriors;
    if (setup == 2) options.outlines = options.cores = false;
    const char* const names[] = {"a phone's GPU", "a software rasteriser", "before outlines and cores"};
    state.SetLabel(names[setup]);
    gk::DrawList list;
    h->getRunningScene()->visit(list, gk::AffineTransform::identity());
    MeasuredPictures pictures;
    gk::FramePlanner planner(options);
    const gk::PlanTarget frame{{768, 1024}, 768, 1024, true};
    double shaded = 0;
    for (auto _ : state) shaded = gk::shadedFragments(planner.plan(list, frame, pictures), frame);
    const gk::FramePlan& plan = planner.plan(list, frame, pictures);
    state.counters["covered"] = plan.fragments;
    state.counters["shaded"] = shaded;
    state.counters["quads"] = static_cast<double>(plan.vertices.size() / 4);
    state.counters["draws"] = static_cast<double>(plan.draws.size());
}

// The shares of quad `q`'s area, as far as it lies on a `wide` x `high` canvas, under texels of `image`
// that lie on it, that are visible and that are opaque (each texel by where its centre lands).
struct TexelShares {
    double onCanvas = 0, visible = 0, opaque = 0;
};
TexelShares texelShares(const gk::Image& image, const gk::Quad& q, float wide, float high)
{
    const int w = image.getWidth(), h = image.getHeight();
    const float u0 = std::min({q.bl.u, q.br.u, q.tl.u, q.tr.u}), u1 = std::max({q.bl.u, q.br.u, q.tl.u, q.tr.u});
    const float v0 = std::min({q.bl.v, q.br.v, q.tl.v, q.tr.v}), v1 = std::max({q.bl.v, q.br.v, q.tl.v, q.tr.v});
    const int x0 = std::clamp(static_cast<int>(u0 * static_cast<float>(w)), 0, w);
    const int x1 = std::clamp(static_cast<int>(std::ceil(u1 * static_cast<float>(w))), 0, w);
    const int y0 = std::clamp(static_cast<int>(v0 * static_cast<float>(h)), 0, h);
    const int y1 = std::clamp(static_cast<int>(std::ceil(v1 * static_cast<float>(h))), 0, h);
    const float du = q.br.u - q.bl.u, dv = q.tl.v - q.bl.v;
    if (du == 0.f || dv == 0.f) return {};
    const gk::Vec2 e = q.br.pos - q.bl.pos, f = q.tl.pos - q.bl.pos;
    long on = 0, visible = 0, opaque = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float s = ((static_cast<float>(x) + 0.5f) / static_cast<float>(w) - q.bl.u) / du;
            const float t = ((static_cast<float>(y) + 0.5f) / static_cast<float>(h) - q.bl.v) / dv;
            const gk::Vec2 p = q.bl.pos + e * s + f * t;
            if (p.x < 0.f || p.x > wide || p.y < 0.f || p.y > high) continue;
            const uint8_t a =
                image.getPixels()[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3];
            ++on;
            visible += a != 0;
            opaque += a == 255;
        }
    const double all = static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0);
    if (all <= 0) return {};
    return {static_cast<double>(on) / all, static_cast<double>(visible) / all, static_cast<double>(opaque) / all};
}

void HairSalon_FragmentFloor(benchmark::State& state)
{
    auto h = openSalon(state);
    if (!h) return;
    gk::DrawList list;
    h->getRunningScene()->visit(list, gk::AffineTransform::identity());
    double whole = 0, visible = 0, opaque = 0;
    for (auto _ : state) {
        whole = visible = opaque = 0;
        for (const gk::DrawRun& run : list.runs()) {
            const gk::Image* image = run.texture ? run.texture->getImage() : nullptr;
            for (const gk::Quad& q : list.quadsOf(run)) {
                const gk::Vec2 e = q.br.pos - q.bl.pos, f = q.tl.pos - q.bl.pos, g = q.tr.pos - q.bl.pos;
                const double area = 0.5 *
                    (std::abs(e.x * f.y - e.y * f.x) + std::abs((g.x - e.x) * (f.y - e.y) - (g.y - e.y) * (f.x - e.x)));
                // Plain white, or a picture whose pixels live on the GPU only: all of it, on the canvas.
                const TexelShares shares = image ? texelShares(*image, q, 768, 1024) : TexelShares{1, 1, 1};
                whole += area * shares.onCanvas;
                visible += area * shares.visible;
                opaque += area * shares.opaque;
            }
        }
    }
    state.counters["whole"] = whole;
    state.counters["visible"] = visible;
    state.counters["opaque"] = opaque;
}

}  // namespace

BENCHMARK(HairSalon_ToolMove)->DenseRange(0, kSalonToolCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(HairSalon_FlutterFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(HairSalon_Create)->Unit(benchmark::kMillisecond);
BENCHMARK(HairSalon_MovingFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(HairSalon_DeviceShading)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HairSalon_FragmentFloor)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HairSalon_HiddenPartsKnown)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);
