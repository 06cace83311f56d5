// The visibility pass must never call hidden a pixel that a quad shows: checked against a brute-force
// walk over every pixel centre of random crowded scenes, plus the cases it must get exactly right.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/render/VisibilityMap.h"

namespace gk {
namespace {

/// Fractions (s, t) of point p in parallelogram bl, br, tl.
void fractions(const VisibilityShape& q, Vec2 p, float& s, float& t)
{
    const Vec2 e = q.br - q.bl, f = q.tl - q.bl, d = p - q.bl;
    const float det = e.x * f.y - e.y * f.x;
    s = (d.x * f.y - d.y * f.x) / det;
    t = (e.x * d.y - e.y * d.x) / det;
}

VisibilityShape shapeAt(Vec2 centre, float w, float h, float degrees, float inset)
{
    const float a = degrees * 3.14159265f / 180.f;
    const Vec2 e{std::cos(a) * w, std::sin(a) * w}, f{-std::sin(a) * h, std::cos(a) * h};
    const Vec2 bl = centre - e * 0.5f - f * 0.5f;
    return {bl, bl + e, bl + f, {inset, inset, 1.f - inset, 1.f - inset}};
}

TEST(VisibilityMap, NeverHidesAPixelThatAQuadShows)
{
    constexpr int kW = 80, kH = 72;
    size_t hidden = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0.f, 1.f);
        std::vector<VisibilityShape> shapes;
        for (int i = 0; i < 120; ++i)
            shapes.push_back(shapeAt({unit(random) * kW, unit(random) * kH}, 4.f + unit(random) * 30.f,
                                     4.f + unit(random) * 40.f, unit(random) * 360.f, unit(random) * 0.4f));
        std::vector<VisibleRange> ranges(shapes.size());
        VisibilityMap map;
        map.compute(shapes.data(), shapes.size(), kW, kH, ranges.data());

        // Brute force, nearest first: a pixel centre inside a quad and inside no nearer interior shows.
        std::vector<bool> covered(static_cast<size_t>(kW * kH), false);
        for (size_t i = shapes.size(); i-- > 0;) {
            const VisibilityShape& q = shapes[i];
            hidden += ranges[i].hidden;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    float s = 0.f, t = 0.f;
                    fractions(q, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, s, t);
                    const bool inside = s >= 0.f && s <= 1.f && t >= 0.f && t <= 1.f;
                    const size_t at = static_cast<size_t>(y * kW + x);
                    if (inside && !covered[at]) {
                        ASSERT_FALSE(ranges[i].hidden) << "quad " << i << " shows at " << x << ", " << y;
                        ASSERT_TRUE(s >= ranges[i].s0 && s <= ranges[i].s1 && t >= ranges[i].t0 && t <= ranges[i].t1)
                            << "quad " << i << " shows at " << x << ", " << y << " outside its range";
                    }
                    if (s > q.inner[0] && s < q.inner[2] && t > q.inner[1] && t < q.inner[3]) covered[at] = true;
                }
        }
    }
    EXPECT_GT(hidden, 30u) << "crowded scenes have quads nobody sees, and they are found";
}

TEST(VisibilityMap, CasesItMustGetRight)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const VisibilityShape cover = shapeAt({20, 20}, 36, 36, 0, 0);  // opaque through and through
    struct Case {
        const char* what;
        VisibilityShape far;
        bool hidden;
        bool whole;  // range 0..1 both ways
    } cases[] = {
        {"wholly under the nearer square", shapeAt({20, 20}, 10, 12, 30, 0.2f), true, false},
        {"not under it at all", shapeAt({48, 30}, 6, 6, 0, 0.2f), false, true},
        {"off the frame", shapeAt({120, 20}, 6, 6, 0, 0.2f), true, false},
        {"no area", {{10, 10}, {20, 10}, {30, 10}, {0, 0, 1, 1}}, true, false},
        {"not a number", {{nan, 10}, {20, 10}, {10, 20}, {0, 0, 1, 1}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VisibilityShape shapes[] = {c.far, cover};
        VisibleRange ranges[2];
        VisibilityMap map;
        map.compute(shapes, 2, 64, 40, ranges);
        EXPECT_EQ(ranges[0].hidden, c.hidden);
        if (c.whole) {
            EXPECT_TRUE(ranges[0].s0 == 0.f && ranges[0].t0 == 0.f && ranges[0].s1 == 1.f && ranges[0].t1 == 1.f);
        }
        EXPECT_FALSE(ranges[1].hidden);
    }

    // Half under the square: only the half that sticks out (plus a pixel or two) is to be drawn.
    const VisibilityShape shapes[] = {shapeAt({38, 20}, 8, 30, 90, 0.f), cover};  // t runs along -x
    VisibleRange ranges[2];
    VisibilityMap map;
    map.compute(shapes, 2, 64, 40, ranges);
    ASSERT_FALSE(ranges[0].hidden);
    EXPECT_LT(ranges[0].t1 - ranges[0].t0, 0.7f);
    EXPECT_GT(ranges[0].t1 - ranges[0].t0, 0.5f);
}

}  // namespace
}  // namespace gk
