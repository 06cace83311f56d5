// Drawing a frame in steady state allocates nothing on the heap: the renderer reuses its staging,
// held-back quads, target stack and vertex buffer. Counted through the global operator new, replaced
// in this test program only (its own executable, so the sanitizers keep theirs for the other tests).

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {
// Both atomics are constant-initialised, so they are ready even for allocations made by static
// constructors before main. The flag covers the whole process: an allocation on any thread counts
// while it is up.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

// Every form is replaced, all on malloc and free, because the GL driver's compiler uses the aligned
// and nothrow forms too and a mix of ours and the library's would not match.
[[gnu::noinline]] static void* countedAlloc(std::size_t size, std::size_t align)
{
    // Relaxed order is enough because the counter only tallies and no other data is published
    // through it.
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the callers below would take for a failed allocation.
    if (size == 0) size = 1;
    // The forms without an alignment pass 0 and so land here too, as malloc already meets the
    // default alignment.
    if (align <= alignof(std::max_align_t)) return std::malloc(size);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc may require. For 100
    // bytes at 64: (100 + 63) / 64 * 64 = 128.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}
[[gnu::noinline]] void* operator new(std::size_t size)
{
    // Callers of the throwing forms do not test for null, so a failed malloc has to become
    // bad_alloc here.
    if (void* p = countedAlloc(size, 0)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size, 0); }
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return countedAlloc(size, 0);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align)
{
    if (void* p = countedAlloc(size, static_cast<std::size_t>(align))) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return countedAlloc(size, static_cast<std::size_t>(align));
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return countedAlloc(size, static_cast<std::size_t>(align));
}
// Memory from malloc and from aligned_alloc both goes back through free, so the delete forms can
// ignore the size and alignment they are given.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace gk {
namespace {

// The order matters: build the scene, warm up, prove the counter works, then measure. Anything
// created after the warm-up would be charged to the frames.
TEST(RenderAllocation, AFrameOfSpritesAndStampsIntoARenderTextureAllocateNothingOnceWarm)
{
    auto renderer = test::makeHeadless(256, 256);
    ASSERT_NE(renderer, nullptr);
    RefPtr<Scene> scene(Scene::create());
    std::vector<RefPtr<Texture2D>> textures;
    for (int i = 0; i < 4; ++i)
        textures.push_back(test::makeSolidTexture(16 + i * 8, 40, {i * 60, 200, 100, i % 2 ? 255 : 128}));
    // The texture repeats every 4 sprites and the addChild argument every 5, so all 20 pairings
    // occur and the frame has many state changes to batch.
    for (int i = 0; i < 100; ++i) {
        Sprite* s = Sprite::createWithTexture(textures[static_cast<size_t>(i % 4)].get());
        s->setPosition(static_cast<float>(i * 7 % 256), static_cast<float>(i * 13 % 256));
        s->setRotation(static_cast<float>(i * 17));
        scene->addChild(s, i % 5);
    }
    RefPtr<RenderTexture> canvas(RenderTexture::create(*renderer, 256, 256));
    RefPtr<Sprite> stamp(Sprite::createWithTexture(textures[1].get()));
    // These factors drop the source colour and scale the destination by one minus the source
    // alpha. The stamp's texture has alpha 255, so it erases what it covers, and the alpha-only
    // mask below limits that to the alpha channel.
    stamp->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    // Drained before the first frame, so objects waiting in the pool are not released during the
    // measurement. The RefPtrs keep the scene, canvas and stamp alive.
    AutoreleasePool::getCurrent().drain();

    // One frame fills the render texture first, between begin and end, and then draws it over the
    // scene. The lambda is the same for warm-up and measurement, so both need the same capacity.
    auto frame = [&] {
        canvas->begin();
        renderer->setColorMask(ColorMask::alphaOnly());
        for (int i = 0; i < 50; ++i) {
            stamp->setPosition(static_cast<float>(i * 5), 100.f);
            stamp->visit(canvas->getDrawList(), AffineTransform::identity());
        }
        // The mask must go back to all channels before the canvas is closed, or the stamping state
        // would outlive the stamps.
        renderer->setColorMask(ColorMask::all());
        canvas->end();
        renderer->beginFrame({256, 256});
        scene->visit(renderer->getDrawList(), AffineTransform::identity());
        canvas->visit(renderer->getDrawList(), AffineTransform::identity());
        renderer->endFrame();
    };
    for (int i = 0; i < 3; ++i) frame();  // uploads and first-use growth happen here
    renderer->finish();

    // The counter itself works.
    g_allocations = 0;
    g_counting = true;
    // This asks for a vector object and a buffer for ten ints. At least one allocation is
    // demanded, not two, because the language lets a compiler merge or drop some. Without this
    // probe, a final zero could also mean that the replaced operators were not in use.
    auto probe = std::make_unique<std::vector<int>>(10);
    // Counting stops before the assertion, since the test framework may allocate while it reports.
    g_counting = false;
    ASSERT_GE(g_allocations.load(), 1);

    g_allocations = 0;
    g_counting = true;
    // Five frames run under the counter, so even an allocation made on just one of them fails the
    // test.
    for (int i = 0; i < 5; ++i) frame();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
}  // namespace gk
