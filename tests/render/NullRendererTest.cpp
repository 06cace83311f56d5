// The null renderer: same state as the GL backend, nothing drawn, targets read back transparent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../base/TestSupport.h"
#include "RenderTestSupport.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTarget.h"

namespace gk {
namespace {

// The target is cleared to opaque white and then covered edge to edge by a 6 x 4 red quad, so a
// backend that drew either would read back non-zero bytes. Zeros show that both calls were
// accepted and dropped.
TEST(NullRenderer, DrawsNothingAndItsTargetsReadBackTransparentWhateverWasDrawn)
{
    NullRenderer renderer;
    auto target = renderer.createTarget(6, 4);
    ASSERT_TRUE(target);
    auto texture = test::makeSolidTexture(2, 2, {255, 0, 0, 255});
    const Quad quad = test::rectQuad(0, 0, 6, 4);
    renderer.pushTarget(target.get());
    renderer.clear({1.f, 1.f, 1.f, 1.f});
    renderer.drawQuads(texture.get(), BlendFunc::alphaPremultiplied(), &quad, 1);
    EXPECT_EQ(renderer.getTargetDepth(), 1u);
    renderer.popTarget();
    EXPECT_EQ(renderer.getTargetDepth(), 0u);

    auto image = renderer.readTarget(target.get());
    // Both sizes are asserted before the byte loop, because a loop over the wrong image could pass
    // without proving anything.
    ASSERT_EQ(image->getWidth(), 6);
    ASSERT_EQ(image->getHeight(), 4);
    for (uint8_t byte : image->getPixels()) ASSERT_EQ(byte, 0);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 6);
    EXPECT_EQ(target->getTexture()->getPixelsHigh(), 4);
}

// Quads, calls and draw calls are separate tallies. The four calls carry 2 + 1 + 1 + 1 = 5 quads,
// while batching leaves 3 draw calls: both draws with a, the first with b, and b again under the
// new mask.
TEST(NullRenderer, CountsCallsAndDrawCallsTheWayTheGlBackendBatchesThem)
{
    NullRenderer renderer;
    auto a = test::makeSolidTexture(1, 1, {255, 0, 0, 255});
    auto b = test::makeSolidTexture(1, 1, {0, 255, 0, 255});
    const Quad quads[2] = {test::rectQuad(0, 0, 1, 1), test::rectQuad(1, 0, 1, 1)};
    renderer.beginFrame({768, 1024});
    renderer.drawQuads(a.get(), BlendFunc::alphaPremultiplied(), quads, 2);
    renderer.drawQuads(a.get(), BlendFunc::alphaPremultiplied(), quads, 1);  // same state: same call
    renderer.drawQuads(b.get(), BlendFunc::alphaPremultiplied(), quads, 1);  // new texture
    renderer.setColorMask(ColorMask::alphaOnly());  // new mask
    renderer.drawQuads(b.get(), BlendFunc::alphaPremultiplied(), quads, 1);
    renderer.endFrame();
    EXPECT_EQ(renderer.getDrawCallCount(), 3u);
    EXPECT_EQ(renderer.getStats().quads, 5u);
    EXPECT_EQ(renderer.getCounts().drawQuadsCalls, 4u);
    EXPECT_EQ(renderer.getCounts().frames, 1u);
    EXPECT_EQ(renderer.getCanvas(), (Size{768, 1024}));

    // The first frame ended with the alpha-only mask and 3 draw calls, so both checks fail if
    // beginFrame carries state over.
    renderer.beginFrame({768, 1024});
    EXPECT_EQ(renderer.getColorMask(), ColorMask::all()) << "a frame starts with every channel writable";
    EXPECT_EQ(renderer.getDrawCallCount(), 0u);
}

TEST(NullRenderer, RefusesATargetOfNoSizeAndReadsItsFrameAsOpaqueBlack)
{
    NullRenderer renderer;
    test::LogCapture log;
    EXPECT_FALSE(renderer.createTarget(0, 4));
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"NullRenderer::createTarget: cannot make a render target of 0 x 4"});
    // No beginFrame has run on this renderer, so the width of 768 is the one it has from
    // construction.
    auto frame = renderer.readFramebuffer();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getWidth(), 768);
    EXPECT_EQ(test::pixelAt(*frame, 0, 0).a, 255);
}

TEST(NullRenderer, APushWithoutATargetAndAPopWithoutAPushAreMisuseReportedAndIgnored)
{
    // Lambdas without captures convert to plain function pointers, so each row pairs a misuse with
    // the message it must give.
    struct Case {
        void (*misuse)(NullRenderer&);
        const char* line;
    };
    const Case cases[] = {
        {[](NullRenderer& r) { r.pushTarget(nullptr); }, "NullRenderer::pushTarget: no target to push"},
        {[](NullRenderer& r) { r.popTarget(); }, "NullRenderer::popTarget: a pop without a matching push"},
    };
    for (const Case& c : cases) {
        // A fresh renderer for each row keeps one misuse from affecting the depth and counts of
        // the next.
        NullRenderer renderer;
#if defined(NDEBUG)
        test::LogCapture log;
        c.misuse(renderer);
        EXPECT_EQ(log.errors(), std::vector<std::string>{c.line});
        EXPECT_EQ(renderer.getTargetDepth(), 0u) << c.line;
        // Both tallies must be zero: a refused push or pop is not counted as a call.
        EXPECT_EQ(renderer.getCounts().pushes + renderer.getCounts().pops, 0u) << c.line;
#else
        // A debug build stops at the misuse, after the line that names it.
        EXPECT_DEATH(c.misuse(renderer), c.line);
#endif
    }
}

}  // namespace
}  // namespace gk
