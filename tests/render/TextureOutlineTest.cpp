// A picture's outline must hold every texel a filtered sample can see and its cores only texels whose
// samples are fully opaque: checked texel by texel on pictures shaped like the game's (a strand with a
// soft tip, a wavy curl, a wide soft-edged picture, two blobs), and what gets no outline at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/TextureOutline.h"

namespace gk {
namespace {

// Only alpha differs between the pictures, given as a function of the texel's column and row.
struct Picture {
    const char* what;
    int width, height;
    std::function<int(int x, int y)> alpha;  // 0..255
};

// Lays the picture out as RGBA rows, with 200 in each colour byte and alpha at offset 3. The clamp
// lets an alpha function go outside 0..255 without wrapping in the cast to a byte.
std::vector<uint8_t> pixels(const Picture& p)
{
    std::vector<uint8_t> out(static_cast<size_t>(p.width * p.height) * 4u, 200);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            out[static_cast<size_t>(y * p.width + x) * 4u + 3u] =
                static_cast<uint8_t>(std::clamp(p.alpha(x, y), 0, 255));
    return out;
}

// A strand: a cone widening downwards, soft for the first fifth and at its rim, opaque inside.
int strand(int x, int y, int w, int h)
{
    // Half the cone's width at row y. For the 24 x 110 picture, row 55 gives 0.45 * 24 * 0.5 = 5.4
    // texels, and row 0 gives 0, so the top row is blank.
    const float half = 0.45f * static_cast<float>(w) * static_cast<float>(y) / static_cast<float>(h);
    const float d = std::abs(static_cast<float>(x) + 0.5f - 0.5f * static_cast<float>(w));
    // The last two rows are blank whatever the width, which leaves a transparent margin under the
    // widest part.
    if (d > half || y > h - 3) return 0;
    return d > half - 2.f || y < h / 5 ? 120 : 255;
}

// The last parameter is unnamed because the height plays no part. At width 40 the centre line
// swings 10 texels either side of 20, and the curl is opaque within 6 texels of it and soft out to
// 9.
int curl(int x, int y, int w, int)
{
    const float centre =
        0.5f * static_cast<float>(w) + 0.25f * static_cast<float>(w) * std::sin(static_cast<float>(y) * 0.15f);
    const float d = std::abs(static_cast<float>(x) - centre);
    return d < 6.f ? 255 : d < 9.f ? 90 : 0;
}

// AStrandGetsACoreBelowItsSoftTip takes entry 0 by index, so the strand must stay first. The 120 x
// 30 picture is the one wider than tall, and so the one that exercises alongU.
const Picture kPictures[] = {
    {"a strand with a soft tip", 24, 110, [](int x, int y) { return strand(x, y, 24, 110); }},
    {"a wavy curl", 40, 120, [](int x, int y) { return curl(x, y, 40, 120); }},
    {"a wide picture with soft ends", 120, 30,
     [](int x, int y) {
         // Alpha rises from the left and right ends and falls away from row 15. At (5, 15) edge is
         // 15 and alpha 60; at (30, 15) edge is 90, which is capped at 255.
         const int edge = std::min(x, 119 - x) * 3 - std::abs(y - 15) * 4;
         return edge < 0 ? 0 : std::min(255, edge * 4);
     }},
    {"two blobs far apart", 60, 60,
     [](int x, int y) {
         // Each blob has a radius of 8 texels. Rows 22 to 40 between them are empty, so the
         // outline has to cope with a gap along its stacking axis.
         auto blob = [&](int cx, int cy) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < 64 ? 255 : 0; };
         return std::max(blob(12, 14), blob(46, 48));
     }},
};

// Coordinates past the border repeat the border texel, so a neighbourhood at the edge needs no
// special case.
int alphaAt(const Picture& p, int x, int y)
{
    return p.alpha(std::clamp(x, 0, p.width - 1), std::clamp(y, 0, p.height - 1));
}

/// The outline's extent (outer or core) across at `along`, in texels; false outside every band.
bool extentAt(const TextureOutline& o, float along, bool core, float& lo, float& hi)
{
    // Band k lies between boundaries k and k + 1, so an outline with n bands has n + 1 boundaries.
    for (int k = 0; k < o.bands; ++k) {
        const OutlineBoundary& a = o.boundary[k];
        const OutlineBoundary& b = o.boundary[k + 1];
        // Both ends are inclusive, so a point on a shared boundary belongs to the first band that
        // takes it. For core queries a band without a core is passed over, and the next may still
        // answer.
        if (along < a.along || along > b.along || (core && !o.hasCore(k))) continue;
        // The sides of a band are straight lines between its boundaries. With along 0.25 in a band
        // from 0.2 to 0.4, f is 0.25, and an outer0 going from 0.1 to 0.3 gives 0.15. A band of no
        // height uses its first boundary instead of dividing by zero.
        const float f = b.along > a.along ? (along - a.along) / (b.along - a.along) : 0.f;
        lo = core ? a.core0 + (b.core0 - a.core0) * f : a.outer0 + (b.outer0 - a.outer0) * f;
        hi = core ? a.core1 + (b.core1 - a.core1) * f : a.outer1 + (b.outer1 - a.outer1) * f;
        return true;
    }
    return false;
}

// One fitter serves all the pictures in turn, so anything left over from an earlier fit would show
// up as a wrong outline.
TEST(TextureOutline, HoldsEveryTexelASampleCanSeeAndCoresOnlyWhatIsOpaqueAroundThem)
{
    TextureOutlineFitter fitter;
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.what);
        const std::vector<uint8_t> rgba = pixels(p);
        const TextureOutline o = fitter.fit(rgba.data(), p.width, p.height);
        ASSERT_GT(o.bands, 0) << "a picture with transparent margins gets an outline";
        EXPECT_EQ(o.alongU, p.width > p.height);
        // Bands stack along the longer side, and a square picture stacks by rows. The loops below
        // work in line and across, and turn back to x and y only to look up alpha.
        const int lines = o.alongU ? p.width : p.height, across = o.alongU ? p.height : p.width;
        for (int k = 0; k <= o.bands; ++k) {
            const OutlineBoundary& b = o.boundary[k];
            // The core must nest inside the outer extent at each boundary, and a core of no width
            // is allowed.
            EXPECT_TRUE(0.f <= b.outer0 && b.outer0 <= b.core0 && b.core0 <= b.core1 && b.core1 <= b.outer1 &&
                        b.outer1 <= 1.f)
                << "boundary " << k;
            if (k > 0) {
                EXPECT_GT(b.along, o.boundary[k - 1].along);
            }
        }
        int visible = 0;
        for (int l = 0; l < lines; ++l) {
            for (int c = 0; c < across; ++c) {
                const int x = o.alongU ? l : c, y = o.alongU ? c : l;
                // A filtered sample inside a texel can blend in its direct neighbours, so the 3 x
                // 3 block decides both questions. One visible texel in it means the outline must
                // cover this one, and all nine must be opaque before a core may touch it.
                bool near = false, opaqueAround = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        near |= alphaAt(p, x + dx, y + dy) > 0;
                        opaqueAround &= alphaAt(p, x + dx, y + dy) == 255;
                    }
                // The texel's square, at both its ends along the stacking axis (just inside them, so a
                // core that only touches its edge does not count).
                for (const float end : {static_cast<float>(l) + 0.01f, static_cast<float>(l) + 0.99f}) {
                    const float along = end / static_cast<float>(lines);
                    const float c0 = static_cast<float>(c) / static_cast<float>(across);
                    const float c1 = static_cast<float>(c + 1) / static_cast<float>(across);
                    float lo = 0.f, hi = 0.f;
                    if (near) {
                        ASSERT_TRUE(extentAt(o, along, false, lo, hi))
                            << "texel " << x << ", " << y << " is outside " << o.boundary[o.bands].along * lines;
                        // The texel's full width has to fit in the outer extent, with 1e-5 of
                        // slack for float rounding.
                        EXPECT_TRUE(lo <= c0 + 1e-5f && c1 <= hi + 1e-5f) << "texel " << x << ", " << y;
                    }
                    // Any real overlap with a core counts, not just full containment, so a texel
                    // that a core cuts through must be opaque all round too.
                    if (extentAt(o, along, true, lo, hi) && c1 > lo + 1e-5f && c0 < hi - 1e-5f) {
                        EXPECT_TRUE(opaqueAround) << "texel " << x << ", " << y << " lies in a core";
                    }
                }
                // Adds one per texel, including transparent ones that touch a visible texel, so
                // this is the least area the outline can have.
                visible += near;
            }
        }
        EXPECT_LT(o.area * static_cast<float>(lines * across), 0.95f * static_cast<float>(lines * across))
            << "it leaves out a good part of the rectangle";
        // The area is a fraction of the rectangle and is scaled to texels here. The half texel
        // allows for rounding.
        EXPECT_GE(o.area * static_cast<float>(lines * across), static_cast<float>(visible) - 0.5f);
    }
}

// At height y the cone is 0.9 * y / h of the picture wide, so it fills about 0.45 of the
// rectangle, which leaves room under the 0.6 limit.
TEST(TextureOutline, AStrandGetsACoreBelowItsSoftTip)
{
    const Picture& p = kPictures[0];
    const std::vector<uint8_t> rgba = pixels(p);
    TextureOutlineFitter fitter;
    const TextureOutline o = fitter.fit(rgba.data(), p.width, p.height);
    EXPECT_NE(o.coreBands, 0);
    EXPECT_GT(o.coreArea, 0.15f);
    EXPECT_LT(o.area, 0.6f) << "the cone covers about half its rectangle";
}

// No bands is how the fitter says there is no outline. The rows cover nothing to trim, nothing to
// draw, and a picture with one side too short even though the other is 64.
TEST(TextureOutline, PicturesOpaqueThroughAndThroughEmptyOrTinyGetNone)
{
    struct Case {
        const char* what;
        int width, height, alpha;
    };
    const Case cases[] = {{"opaque through and through", 40, 40, 255},
                          {"nothing visible", 40, 40, 0},
                          {"smaller than 16 texels a side", 12, 64, 128}};
    TextureOutlineFitter fitter;
    for (const Case& c : cases) {
        std::vector<uint8_t> rgba(static_cast<size_t>(c.width * c.height) * 4u, static_cast<uint8_t>(c.alpha));
        EXPECT_EQ(fitter.fit(rgba.data(), c.width, c.height).bands, 0) << c.what;
    }
}

}  // namespace
}  // namespace gk
