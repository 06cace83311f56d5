/*
 * Checks rectangle overlap and the affine transform: turning direction, exact quarter turns,
 * composition with its inverse, and bounding boxes. Expected values come from simple shapes or
 * from the general sine and cosine. Tolerances are used where rounding is expected, and exact
 * comparison where it is not allowed.
 */
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"

namespace {

using gk::AffineTransform;
using gk::Rect;
using gk::Vec2;

TEST(Rect, ContainsAndIntersectsCountTouchingEdges)
{
    const Rect box(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool intersects;
    };
    // Edges are inclusive on both sides. The last two rows just miss: one starts at 10.01, past
    // the right edge at 10, and the other ends at -5 + 4.9 = -0.1, short of 0.
    const Case cases[] = {
        {Rect(5, 5, 10, 10), true},  // overlap
        {Rect(10, 0, 5, 5), true},  // grazes the right edge
        {Rect(10, 10, 5, 5), true},  // touches a corner
        {Rect(10.01f, 0, 5, 5), false}, {Rect(-5, -5, 4.9f, 20), false},
    };
    for (const auto& c : cases) EXPECT_EQ(box.intersectsRect(c.other), c.intersects) << c.other.origin.x;
    EXPECT_TRUE(box.containsPoint({10, 10}));
    EXPECT_TRUE(box.containsPoint({0, 5}));
    EXPECT_FALSE(box.containsPoint({10.001f, 5}));
}

TEST(AffineTransform, PositiveRotationTurnsClockwise)
{
    const auto r = AffineTransform::rotationDegrees(90);
    const Vec2 p = r.apply({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
}

TEST(AffineTransform, QuarterTurnsAreExactAndAgreeWithTheGeneralRotation)
{
    // The list goes below zero and past a full turn, so 450 has to act like 90.
    for (const float degrees : {-270.f, -180.f, -90.f, 0.f, 90.f, 180.f, 270.f, 360.f, 450.f}) {
        const auto exact = AffineTransform::rotationDegrees(degrees);
        // Negated because positive degrees turn clockwise here, while sin and cos take
        // counter-clockwise angles.
        const double radians = -static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
        EXPECT_NEAR(exact.a, std::cos(radians), 1e-6) << degrees;
        EXPECT_NEAR(exact.b, std::sin(radians), 1e-6) << degrees;
        // Whole coordinates must land on whole ones; a sine or cosine that is only nearly zero
        // would leave a small fraction.
        EXPECT_EQ(exact.apply({3, 5}).x, std::round(exact.apply({3, 5}).x)) << degrees;
    }
    // The turned box spans -40..0 by -300..0. Its origin becomes the new lowest corner, so the
    // size stays positive.
    EXPECT_EQ(AffineTransform::rotationDegrees(180).applyToRect(Rect(0, 0, 40, 300)), Rect(-40, -300, 40, 300));
}

TEST(AffineTransform, InverseUndoesAComposedTransform)
{
    const auto t = AffineTransform::translation(30, -4)
                       .concat(AffineTransform::rotationDegrees(33))
                       .concat(AffineTransform::scaling(2, 0.5f));
    const Vec2 p{7, 11};
    const Vec2 back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    // A square of side 2 turned by 45 degrees is as wide as its diagonal, about 2.83.
    const Rect bounds = AffineTransform::rotationDegrees(45).applyToRect(Rect(-1, -1, 2, 2));
    EXPECT_NEAR(bounds.size.width, 2 * std::sqrt(2.f), 1e-4);
}

}  // namespace
