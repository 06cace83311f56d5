// What an early-depth GPU shades of a frame plan: the plans come from the frame planner, so the counts
// follow the two passes as the GLES backend draws them.

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/FramePlanner.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/testing/ShadedFragments.h"

namespace gk {
namespace {

/// Every texture its own key; the coverage the test gives each.
class GivenCoverage final : public PlanTextureSource {
public:
    PlanTexture planTexture(Texture2D* texture) override
    {
        PlanTexture planned;
        planned.key = reinterpret_cast<uintptr_t>(texture);
        planned.coverage = texture == opaque ? TextureCoverage::opaqueWhole() : TextureCoverage{};
        return planned;
    }
    Texture2D* opaque = nullptr;
};

Quad square(float x, float y, float side)
{
    Quad q;
    q.bl = {{x, y}, {255, 255, 255, 255}, 0.f, 1.f};
    q.br = {{x + side, y}, {255, 255, 255, 255}, 1.f, 1.f};
    q.tl = {{x, y + side}, {255, 255, 255, 255}, 0.f, 0.f};
    q.tr = {{x + side, y + side}, {255, 255, 255, 255}, 1.f, 0.f};
    return q;
}

RefPtr<Texture2D> onePixel()
{
    return RefPtr(Texture2D::createWithImage(Image::createWithPixels(1, 1, {255, 255, 255, 255})));
}

TEST(ShadedFragments, WhatNearerOpaquePicturesHideIsNotShadedAndTheRestIsShadedOnce)
{
    auto solid = onePixel(), soft = onePixel();
    GivenCoverage textures;
    textures.opaque = solid.get();
    // Back to front: a soft 16 x 16 square, an opaque one over its right half, another soft one over
    // the opaque one's top half, and a part of the soft square off the 32 x 32 target.
    DrawList list;
    const Quad far = square(0, 0, 16), near = square(8, 0, 16), top = square(8, 8, 16), off = square(28, 28, 8);
    list.addQuads(soft.get(), BlendFunc::alphaPremultiplied(), &far, 1);
    list.addQuads(solid.get(), BlendFunc::alphaPremultiplied(), &near, 1);
    list.addQuads(soft.get(), BlendFunc::alphaPremultiplied(), &top, 1);
    list.addQuads(soft.get(), BlendFunc::alphaPremultiplied(), &off, 1);
    FramePlanner planner;
    const PlanTarget withDepth{{32, 32}, 64, 64, true}, without{{32, 32}, 64, 64, false};

    const double farSeen = 8 * 16, nearAll = 16 * 16, topAll = 16 * 16, offSeen = 4 * 4;  // canvas units
    EXPECT_EQ(shadedFragments(planner.plan(list, withDepth, textures), withDepth),
              (farSeen + nearAll + topAll + offSeen) * 4)
        << "the far square's half under the opaque one is rejected; the soft square over it is shaded";
    EXPECT_EQ(shadedFragments(planner.plan(list, without, textures), without),
              (16 * 16 + nearAll + topAll + offSeen) * 4)
        << "without a depth buffer every fragment on the target is shaded";
}

}  // namespace
}  // namespace gk
