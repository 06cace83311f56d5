#pragma once
// What the game benchmarks that draw on headless GLES share: a renderer of their own, and one frame of a
// scene drawn as a host draws it.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/Scene.h"
#include "gles/GlesRenderer.h"

/// A headless renderer of 768 x 1024 with `options`; null, and the benchmark skipped, without a context.
inline std::unique_ptr<gk::GlesRenderer> headlessRenderer(benchmark::State& state, const gk::GlesOptions& options)
{
    auto renderer = gk::GlesRenderer::createHeadless(768, 1024, options);
    if (!renderer) state.SkipWithError("no headless GLES 2.0 context (EGL surfaceless)");
    return renderer;
}

/// One frame of `scene` on `renderer`: its quads planned and submitted, without waiting for the GPU.
inline void drawFrame(gk::GlesRenderer& renderer, gk::Scene& scene, gk::Size canvas = {768, 1024})
{
    renderer.beginFrame(canvas);
    scene.visit(renderer.getDrawList(), gk::AffineTransform::identity());
    renderer.endFrame();
}
