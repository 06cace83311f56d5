// The frame planner without GL: what a backend is told to draw for a draw list (draw calls, their
// depth use, trimmed corners), with pictures whose coverage the test chooses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/FramePlanner.h"

namespace gk {
namespace {

using test::rectQuad;

/// Every texture its own key (its address); coverage as set per texture, else all of it visible.
class ChosenCoverage final : public PlanTextureSource {
public:
    // The lookup runs afresh on each call and uses find, so a texture nobody configured keeps the
    // default coverage and adds no entry to the map.
    PlanTexture planTexture(Texture2D* texture) override
    {
        PlanTexture planned;
        planned.key = reinterpret_cast<uintptr_t>(texture);
        if (auto it = coverage.find(texture); it != coverage.end()) planned.coverage = it->second;
        return planned;
    }
    // Keys are plain pointers that own nothing: a test holds its own reference to each picture for
    // as long as the planner may ask about it. An entry can be replaced between two plans, as the
    // first test does.
    std::map<Texture2D*, TextureCoverage> coverage;
};

/// A picture with a transparent margin: visible only in its middle half (u and v 0.25..0.75).
TextureCoverage middleHalfVisible()
{
    TextureCoverage c;
    c.visible[0] = c.visible[1] = 0.25f;
    c.visible[2] = c.visible[3] = 0.75f;
    c.hasMargin = true;
    return c;
}

// Canvas size, then width and height in pixels, then whether there is a depth buffer. Canvas and
// pixels are the same size here, so positions can be read as pixels.
constexpr PlanTarget kFrameWithDepth{{64, 64}, 64, 64, true};
constexpr PlanTarget kTarget{{64, 64}, 64, 64, false};

TEST(FramePlanner, ATransparentMarginIsCutOffOnlyWhereTheBlendLeavesTheDestinationAloneForClearTexels)
{
    struct Case {
        const char* what;
        BlendFunc blend;
        bool trimmed;
    };
    // A clear texel has colour and alpha 0, so the source adds nothing and the result is
    // destination * destination factor. With ONE_MINUS_SRC_ALPHA that factor is 1 - 0 = 1 and
    // nothing changes; with ZERO, or with SRC_ALPHA = 0, the destination is wiped, so the margin
    // must still be drawn.
    const Case cases[] = {
        {"premultiplied alpha", BlendFunc::alphaPremultiplied(), true},
        {"additive", BlendFunc::additive(), true},
        {"the spa's mask brush (ZERO, ONE_MINUS_SRC_ALPHA)", {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}, true},
        {"a plain copy (ONE, ZERO) replaces what is below", BlendFunc::disable(), false},
        {"the mask shown with (ONE_MINUS_SRC_ALPHA, SRC_ALPHA)",
         {BlendFactor::OneMinusSrcAlpha, BlendFactor::SrcAlpha},
         false},
    };
    // The pixels are solid and opaque; the margin exists only in the coverage set below, which is
    // what the planner goes by.
    auto picture = test::makeSolidTexture(4, 4, {255, 0, 0, 255});
    ChosenCoverage textures;
    textures.coverage[picture.get()] = middleHalfVisible();
    FramePlanner planner;
    for (const Case& c : cases) {
        DrawList list;
        const Quad quad = rectQuad(0, 0, 40, 40);
        list.addQuads(picture.get(), c.blend, &quad, 1);
        const FramePlan& plan = planner.plan(list, kTarget, textures);
        ASSERT_EQ(plan.vertices.size(), 4u) << c.what;
        // Four vertices make a quad, the bottom-left corner first and the top-right last. On a 40
        // unit square the visible middle half runs from 0.25 * 40 = 10 to 0.75 * 40 = 30 in both
        // directions.
        const PlanVertex& bl = plan.vertices[0];
        const PlanVertex& tr = plan.vertices[3];
        if (c.trimmed) {
            EXPECT_FLOAT_EQ(bl.x, 10.f) << c.what;
            EXPECT_FLOAT_EQ(tr.y, 30.f) << c.what;
            EXPECT_FLOAT_EQ(bl.u, 0.25f) << c.what << ": the texture coordinates are cut with the corners";
        } else {
            EXPECT_FLOAT_EQ(bl.x, 0.f) << c.what;
            EXPECT_FLOAT_EQ(tr.y, 40.f) << c.what;
        }
    }

    // A picture with nothing visible: its quads go where transparent texels change nothing.
    TextureCoverage clear;
    clear.visible[0] = clear.visible[1] = clear.visible[2] = clear.visible[3] = 0.f;
    clear.hasMargin = true;
    textures.coverage[picture.get()] = clear;
    DrawList list;
    const Quad quad = rectQuad(0, 0, 40, 40);
    // Both draws have an empty visible rectangle. Premultiplied alpha would add nothing, so that
    // quad goes; the copy would write zeros over what is below, so it stays and is the one draw
    // left.
    list.addQuads(picture.get(), BlendFunc::alphaPremultiplied(), &quad, 1);
    list.addQuads(picture.get(), BlendFunc::disable(), &quad, 1);
    const FramePlan& plan = planner.plan(list, kTarget, textures);
    ASSERT_EQ(plan.draws.size(), 1u);
    EXPECT_EQ(plan.draws[0].blend, BlendFunc::disable());
}

TEST(FramePlanner, ARunLongerThanOneDrawCallCanIndexIsSplitAndTheNextRunOfTheSameKeyJoinsTheLast)
{
    auto picture = test::makeSolidTexture(1, 1, {255, 255, 255, 128});
    // One quad too many for a call: the first run becomes a full draw and a draw of 1. The 2 quads
    // added next share its texture and blend, so they join that second draw, 1 + 2 = 3.
    std::vector<Quad> quads(FramePlanner::kMaxQuadsPerDraw + 1, rectQuad(0, 0, 4, 4));
    DrawList list;
    list.addQuads(picture.get(), BlendFunc::alphaPremultiplied(), quads.data(), quads.size());
    list.addQuads(picture.get(), BlendFunc::alphaPremultiplied(), quads.data(), 2);
    ChosenCoverage textures;
    FramePlanner planner;
    const FramePlan& plan = planner.plan(list, kTarget, textures);
    ASSERT_EQ(plan.draws.size(), 2u);
    EXPECT_EQ(plan.draws[0].quadCount, FramePlanner::kMaxQuadsPerDraw);
    EXPECT_EQ(plan.draws[1].firstQuad, FramePlanner::kMaxQuadsPerDraw);
    EXPECT_EQ(plan.draws[1].quadCount, 3u);
    EXPECT_EQ(plan.vertices.size(), (FramePlanner::kMaxQuadsPerDraw + 3) * 4);
}

TEST(FramePlanner, TheOpaquePassDrawsInteriorsNearestFirstThenEveryOtherQuadInOrderBehindThem)
{
    auto background = test::makeSolidTexture(1, 1, {40, 40, 40, 255});  // opaque through and through
    auto soft = test::makeSolidTexture(1, 1, {0, 255, 0, 100});
    auto framed = test::makeSolidTexture(1, 1, {255, 0, 0, 255});
    ChosenCoverage textures;
    textures.coverage[background.get()] = TextureCoverage::opaqueWhole();
    TextureCoverage inner;  // opaque in its middle half
    inner.opaque[0] = inner.opaque[1] = 0.25f;
    inner.opaque[2] = inner.opaque[3] = 0.75f;
    inner.hasOpaque = true;
    textures.coverage[framed.get()] = inner;
    DrawList list;
    const Quad full = rectQuad(0, 0, 64, 64), small = rectQuad(8, 8, 32, 32);
    list.addQuads(background.get(), BlendFunc::alphaPremultiplied(), &full, 1);
    list.addQuads(soft.get(), BlendFunc::alphaPremultiplied(), &small, 1);
    list.addQuads(framed.get(), BlendFunc::alphaPremultiplied(), &small, 1);
    FramePlanner planner;
    const FramePlan& plan = planner.plan(list, kFrameWithDepth, textures);

    // With 3 quads the depths are 0.5 for the background, 0 for the soft one and -0.5 for the
    // framed one. The framed quad comes twice: its interior writes depth first, and the whole quad
    // follows at the same depth to blend what surrounds the interior. The background is opaque all
    // over, so nothing of it is left for the second pass.
    struct Expected {
        Texture2D* texture;
        DepthUse depth;
        float z;
    };
    // Quad i of 3 lies at depth 1 - 2 (i + 1) / 4: the later, the nearer.
    const Expected expected[] = {{framed.get(), DepthUse::WriteOpaque, -0.5f},
                                 {background.get(), DepthUse::WriteOpaque, 0.5f},
                                 {soft.get(), DepthUse::TestBehind, 0.f},
                                 {framed.get(), DepthUse::TestBehind, -0.5f}};
    ASSERT_EQ(plan.draws.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(testing::Message() << "draw " << i);
        const PlanDraw& draw = plan.draws[i];
        EXPECT_EQ(draw.texture, reinterpret_cast<uintptr_t>(expected[i].texture));
        EXPECT_EQ(draw.depth, expected[i].depth);
        EXPECT_EQ(draw.clearDepthFirst, i == 0);
        // Opaque texels replace what lies below, so the interiors need no blending; what is tested
        // behind them keeps the list's own blend.
        EXPECT_EQ(draw.blend,
                  draw.depth == DepthUse::WriteOpaque ? BlendFunc::disable() : BlendFunc::alphaPremultiplied());
        EXPECT_FLOAT_EQ(plan.vertices[draw.firstQuad * 4].z, expected[i].z);
    }
    // The framed quad starts at x = 8 and is 32 wide, so its interior starts at 8 + 0.25 * 32 =
    // 16.
    EXPECT_FLOAT_EQ(plan.vertices[0].x, 16.f) << "only the interior of the framed quad goes first";

    // Into a render target (no depth buffer) the same list is simply batched in order.
    const FramePlan& flat = planner.plan(list, kTarget, textures);
    ASSERT_EQ(flat.draws.size(), 3u);
    for (const PlanDraw& draw : flat.draws) EXPECT_EQ(draw.depth, DepthUse::None);
}

TEST(FramePlanner, MoreQuadsThanAreHeldBackAtOnceAreResolvedInPartsEachWithTheDepthClearedFirst)
{
    auto opaque = test::makeSolidTexture(1, 1, {255, 0, 0, 255});
    ChosenCoverage textures;
    textures.coverage[opaque.get()] = TextureCoverage::opaqueWhole();
    std::vector<Quad> quads(FramePlanner::kMaxHeldQuads + 1, rectQuad(0, 0, 8, 8));
    DrawList list;
    list.addQuads(opaque.get(), BlendFunc::alphaPremultiplied(), quads.data(), quads.size());
    FramePlanner planner;
    const FramePlan& plan = planner.plan(list, kFrameWithDepth, textures);
    ASSERT_EQ(plan.draws.size(), 2u) << "the second part never joins the first part's call";
    EXPECT_EQ(plan.draws[0].quadCount, FramePlanner::kMaxHeldQuads);
    EXPECT_EQ(plan.draws[1].quadCount, 1u);
    EXPECT_TRUE(plan.draws[0].clearDepthFirst);
    EXPECT_TRUE(plan.draws[1].clearDepthFirst) << "its depths start again from the far end";
    // Depth is counted within the part: its single quad lies at 1 - 2 * 1 / 2 = 0.
    EXPECT_FLOAT_EQ(plan.vertices[plan.draws[1].firstQuad * 4].z, 0.f);
}

TEST(FramePlanner, TheFragmentsCountedAreTheAreaTheQuadsCoverOnTheTarget)
{
    struct Case {
        const char* what;
        Quad quad;
        double fragments;  // on a 64 x 64 canvas stretched over 128 x 128 pixels
    };
    // Its half diagonal is 16 / sqrt(2) = 11.3137. Clipping the square itself leaves 128 square
    // units, while clipping its bounding box would leave 256, so the turned case tells the two
    // apart.
    Quad diamond;  // a square of side 16 turned by 45 degrees about (0, 32): half of it left of the target
    diamond.bl.pos = {0.f, 32.f - 11.3137085f};
    diamond.br.pos = {11.3137085f, 32.f};
    diamond.tl.pos = {-11.3137085f, 32.f};
    diamond.tr.pos = {0.f, 32.f + 11.3137085f};
    const Case cases[] = {
        {"inside", rectQuad(8, 8, 16, 16), 16. * 16. * 4.},
        {"half off the left side", rectQuad(-8, 8, 16, 16), 8. * 16. * 4.},
        {"over a corner", rectQuad(56, 56, 16, 16), 8. * 8. * 4.},
        {"larger than the target", rectQuad(-10, -10, 84, 84), 64. * 64. * 4.},
        {"wholly off", rectQuad(70, 8, 16, 16), 0.},
        {"turned, half off", diamond, 16. * 16. / 2. * 4.},
    };
    auto white = test::makeSolidTexture(1, 1, {255, 255, 255, 255});
    ChosenCoverage textures;
    FramePlanner planner;
    for (const Case& c : cases) {
        DrawList list;
        list.addQuads(white.get(), BlendFunc::alphaPremultiplied(), &c.quad, 1);
        // Each canvas unit covers 2 x 2 pixels, hence the factor 4 in the expected areas. The
        // tolerance absorbs the rounding of the diamond's corners.
        EXPECT_NEAR(planner.plan(list, {{64, 64}, 128, 128, false}, textures).fragments, c.fragments, 0.01) << c.what;
    }
}

TEST(FramePlanner, TheOpaquePassTakesEveryInteriorUnlessItIsToldHowManyAtMost)
{
    auto framed = test::makeSolidTexture(1, 1, {255, 0, 0, 255});
    ChosenCoverage textures;
    TextureCoverage inner;
    inner.opaque[0] = inner.opaque[1] = 0.25f;
    inner.opaque[2] = inner.opaque[3] = 0.75f;
    inner.hasOpaque = true;
    textures.coverage[framed.get()] = inner;
    const std::vector<Quad> quads(150, rectQuad(4, 4, 32, 32));
    DrawList list;
    list.addQuads(framed.get(), BlendFunc::alphaPremultiplied(), quads.data(), quads.size());
    for (const size_t limit : {SIZE_MAX, FramePlanner::kSoftwareOpaquePassInteriors}) {
        PlannerOptions options;
        options.opaquePassInteriors = limit;
        FramePlanner planner(options);
        const FramePlan& plan = planner.plan(list, kFrameWithDepth, textures);
        size_t interiors = 0;
        // Interiors that share a picture can go out in one draw, so the quads are added up rather
        // than the draws.
        for (const PlanDraw& draw : plan.draws)
            if (draw.depth == DepthUse::WriteOpaque) interiors += draw.quadCount;
        EXPECT_EQ(interiors, std::min(limit, quads.size())) << "at most " << limit;
        // Of 150 quads the last is the nearest, at 1 - 2 * 150 / 151, about -0.987. It has to lead
        // under either limit, so a limit must not cost the nearest interior its place.
        EXPECT_FLOAT_EQ(plan.vertices[0].z, 1.f - 2.f * 150.f / 151.f) << "the nearest goes first";
    }
}

}  // namespace
}  // namespace gk
