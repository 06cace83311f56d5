// A hair-salon-like frame on llvmpipe: one 768 x 1024 background, 50 tool sprites of 150 x 150 from
// ten pictures, 250 thin rotated tinted strands of 40 x 300 from three pictures in z order, and 40
// particles with additive blending, all under a layer squashed to 0.85 of its height. Measured with
// the renderer as the headless host runs it, with one draw call per sprite, with batching and atlas
// pages alone, and with everything but the opaque pass. What each benchmark measures, the figures and
// what they led to: README.md beside this file.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "gles/GlesRenderer.h"

namespace gk {
namespace {

RefPtr<Texture2D> pictureTexture(int width, int height, uint32_t seed, bool opaque)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p =
                pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
            p[0] = static_cast<uint8_t>((x * 7 + seed * 40) & 255);
            p[1] = static_cast<uint8_t>((y * 3 + seed * 90) & 255);
            p[2] = static_cast<uint8_t>((x + y + seed * 20) & 255);
            // Pictures with soft transparent borders, like real sprite art.
            const bool inside = x > width / 8 && x < width - width / 8 && y > 2 && y < height - 3;
            p[3] = opaque ? 255 : (inside ? 255 : 0);
        }
    }
    return RefPtr<Texture2D>(Texture2D::createWithImage(Image::createWithPixels(width, height, std::move(pixels))));
}

struct SalonScene {
    RefPtr<Scene> scene;
    std::vector<RefPtr<Texture2D>> textures;
    std::vector<Sprite*> strands;  // held by the scene
};

SalonScene buildSalon()
{
    SalonScene salon;
    salon.scene = gk::RefPtr(Scene::create());
    Layer* layer = Layer::create();
    salon.scene->addChild(layer);

    auto background = pictureTexture(768, 1024, 1, true);
    salon.textures.push_back(background);
    Sprite* bg = Sprite::createWithTexture(background.get());
    bg->setPosition(384, 512);
    layer->addChild(bg, 0);

    std::vector<RefPtr<Texture2D>> tools;
    for (uint32_t i = 0; i < 10; ++i) tools.push_back(pictureTexture(150, 150, 10 + i, false));
    std::vector<RefPtr<Texture2D>> strands;
    for (uint32_t i = 0; i < 3; ++i) strands.push_back(pictureTexture(40, 300, 30 + i, false));
    auto spark = pictureTexture(32, 32, 50, false);
    salon.textures.insert(salon.textures.end(), tools.begin(), tools.end());
    salon.textures.insert(salon.textures.end(), strands.begin(), strands.end());
    salon.textures.push_back(spark);

    // Strands in z order, the three pictures interleaved as the hairdo has them.
    for (int i = 0; i < 250; ++i) {
        Sprite* strand = Sprite::createWithTexture(strands[static_cast<size_t>(i % 3)].get());
        strand->setAnchorPoint({0.5f, 1.f});
        strand->setPosition(200.f + static_cast<float>((i * 37) % 370), 760.f + static_cast<float>((i * 13) % 90));
        strand->setRotation(static_cast<float>((i * 23) % 120) - 60.f);
        strand->setColor({static_cast<uint8_t>(120 + i % 100), 80, static_cast<uint8_t>(40 + i % 50)});
        layer->addChild(strand, 10 + i);
        salon.strands.push_back(strand);
    }
    for (int i = 0; i < 50; ++i) {
        Sprite* tool = Sprite::createWithTexture(tools[static_cast<size_t>(i % 10)].get());
        tool->setPosition(80.f + static_cast<float>((i % 10) * 68), 90.f + static_cast<float>((i / 10) * 40));
        layer->addChild(tool, 300);
    }
    ParticleSystemQuad* particles = ParticleSystemQuad::createWithTotalParticles(40);
    particles->setTexture(spark.get());
    particles->setBlendFunc(BlendFunc::additive());
    particles->setEmissionRate(400.f);
    particles->setLife(100.f);
    particles->setStartSize(24.f);
    particles->setEndSize(24.f);
    particles->setStartColor({1.f, 1.f, 1.f, 1.f});
    particles->setEndColor({1.f, 1.f, 1.f, 1.f});
    particles->setPosVar({300.f, 300.f});
    particles->setPosition(384, 512);
    layer->addChild(particles, 400);
    for (int i = 0; i < 20; ++i) particles->update(1.f / 60.f);

    layer->setScaleY(0.85f);
    AutoreleasePool::getCurrent().drain();
    return salon;
}

// The renderer set-ups compared: 0 as the game runs it, 1 one draw call per sprite (no batching, no
// atlas, every quad drawn whole), 2 batching and atlas pages only, 3 the game's without the opaque pass.
const char* const kConfigNames[] = {"game renderer", "one call per sprite", "batching + atlas only", "no opaque pass"};

std::unique_ptr<GlesRenderer> makeRenderer(int config, benchmark::State& state)
{
    GlesOptions options;
    options.exactVisibility = true;  // as the headless host asks for it
    const bool naive = config == 1, batchedOnly = config == 2, flat = config == 3;
    if (naive) options.batching = options.atlas = false;
    if (naive || batchedOnly) options.trim = options.outlines = options.cores = false;
    if (naive || batchedOnly || flat) options.occlusion = options.exactVisibility = false;
    auto renderer = GlesRenderer::createHeadless(768, 1024, options);
    if (!renderer) state.SkipWithError("no headless GLES 2.0 context (EGL surfaceless)");
    state.SetLabel(kConfigNames[config]);
    return renderer;
}

void drawFrame(GlesRenderer& renderer, Scene& scene)
{
    renderer.beginFrame({768, 1024});
    scene.visit(renderer.getDrawList(), AffineTransform::identity());
    renderer.endFrame();
}

void SalonFrame_Submit(benchmark::State& state)
{
    auto renderer = makeRenderer(static_cast<int>(state.range(0)), state);
    if (!renderer) return;
    SalonScene salon = buildSalon();
    drawFrame(*renderer, *salon.scene);  // first frame uploads the textures
    renderer->finish();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame(*renderer, *salon.scene);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        renderer->finish();  // the GPU's share is measured by SalonFrame_Total, not here
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
    state.counters["quads"] = renderer->getStats().quads;
    state.counters["hidden"] = renderer->getStats().hiddenQuads;
}

void SalonFrame_Traverse(benchmark::State& state)
{
    NullRenderer renderer;
    SalonScene salon = buildSalon();
    for (auto _ : state) {
        renderer.beginFrame({768, 1024});
        salon.scene->visit(renderer.getDrawList(), AffineTransform::identity());
        renderer.endFrame();
    }
    state.counters["quads"] = renderer.getStats().quads;
    state.SetLabel("null renderer");
}

void SalonFrame_Total(benchmark::State& state)
{
    auto renderer = makeRenderer(static_cast<int>(state.range(0)), state);
    if (!renderer) return;
    SalonScene salon = buildSalon();
    drawFrame(*renderer, *salon.scene);
    renderer->finish();
    for (auto _ : state) {
        drawFrame(*renderer, *salon.scene);
        renderer->finish();
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
}

// The same frame while a strand turns a little every frame (combing): what is hidden is never worked
// out again, so this is the frame as drawn before the screen holds still.
void SalonFrame_Moving(benchmark::State& state)
{
    auto renderer = makeRenderer(0, state);
    if (!renderer) return;
    SalonScene salon = buildSalon();
    double submit = 0.;
    int64_t frames = 0;
    for (auto _ : state) {
        Sprite* strand = salon.strands[static_cast<size_t>(frames % 250)];
        strand->setRotation(strand->getRotation() + (frames % 2 ? -0.5f : 0.5f));
        const auto start = std::chrono::steady_clock::now();
        drawFrame(*renderer, *salon.scene);
        submit += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        renderer->finish();
        ++frames;
    }
    state.counters["draw_calls"] = renderer->getDrawCallCount();
    state.counters["submit_ms"] = frames ? submit * 1000. / static_cast<double>(frames) : 0.;
    state.counters["hidden"] = renderer->getStats().hiddenQuads;
}

void StampIntoTarget(benchmark::State& state)
{
    auto renderer = makeRenderer(0, state);
    if (!renderer) return;
    RefPtr<RenderTexture> texture(RenderTexture::create(*renderer, 768, 1024));
    auto stampTexture = pictureTexture(64, 64, 70, false);
    RefPtr<Sprite> stamp(Sprite::createWithTexture(stampTexture.get()));
    stamp->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    AutoreleasePool::getCurrent().drain();
    uint32_t calls = 0;
    for (auto _ : state) {
        renderer->beginFrame({768, 1024});
        texture->begin();
        renderer->setColorMask(ColorMask::alphaOnly());
        for (int i = 0; i < 200; ++i) {
            stamp->setPosition(200.f + static_cast<float>(i * 2), 300.f + static_cast<float>(i));
            stamp->setRotation(static_cast<float>((i * 97) % 360));
            stamp->visit(texture->getDrawList(), AffineTransform::identity());
        }
        renderer->setColorMask(ColorMask::all());
        texture->end();
        calls = renderer->getDrawCallCount();
        renderer->finish();
    }
    state.counters["draw_calls"] = calls;
}

// A full-screen render target's picture shown over the background at rest, frames finished one by one
// (as a paced host ends them): the target was drawn into while earlier scenes were still queued, the
// way the spa paints its mask picture, so llvmpipe keeps a stale scene that "draws into" it. 0: drawn
// from the target itself, 1: from a copy made once it rests (GlesOptions::copyTargetsAtRest).
void TargetAtRest(benchmark::State& state)
{
    GlesOptions options;
    options.copyTargetsAtRest = state.range(0) == 1;
    auto renderer = GlesRenderer::createHeadless(768, 1024, options);
    if (!renderer) {
        state.SkipWithError("no headless GLES 2.0 context (EGL surfaceless)");
        return;
    }
    state.SetLabel(options.copyTargetsAtRest ? "copied at rest" : "drawn from the target");
    RefPtr<RenderTexture> mask(RenderTexture::create(*renderer, 768, 1024));
    auto picture = pictureTexture(768, 1024, 1, true);
    RefPtr<Sprite> background(Sprite::createWithTexture(picture.get()));
    background->setPosition(384, 512);
    AutoreleasePool::getCurrent().drain();
    mask->beginWithClear(0, 0, 0, 0);
    background->visit(mask->getDrawList(), AffineTransform::identity());
    mask->end();
    mask->getSprite()->setBlendFunc({BlendFactor::OneMinusSrcAlpha, BlendFactor::One});
    mask->setPosition(384, 512);
    double submit = 0.;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer->beginFrame({768, 1024});
        background->visit(renderer->getDrawList(), AffineTransform::identity());
        mask->visit(renderer->getDrawList(), AffineTransform::identity());
        renderer->endFrame();
        submit += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        renderer->finish();
        ++frames;
    }
    state.counters["submit_ms"] = frames ? submit * 1000. / static_cast<double>(frames) : 0.;
    state.counters["draw_calls"] = renderer->getDrawCallCount();
}

BENCHMARK(SalonFrame_Traverse)->Unit(benchmark::kMillisecond);
BENCHMARK(SalonFrame_Submit)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SalonFrame_Total)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(SalonFrame_Moving)->Unit(benchmark::kMillisecond);
BENCHMARK(StampIntoTarget)->Unit(benchmark::kMillisecond);
BENCHMARK(TargetAtRest)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gk

BENCHMARK_MAIN();
