/*
 * Rectangle union and the affine transforms used to rotate, invert and map bounds.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace gk {

// An empty rect is not skipped: its corner still stretches the result.
Rect Rect::unionWithRect(const Rect& r) const
{
    const float minX = std::min(getMinX(), r.getMinX());
    const float minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX());
    const float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::rotationDegrees(float degrees)
{
    // Clockwise positive with y up: a positive angle turns +x towards -y.
    // Quarter turns are exact, so a node turned by 90 or 180 degrees keeps whole-unit bounds.
    const float turns = degrees / 90.f;
    // The size limit keeps the cast to int in range; larger angles take the general path.
    if (turns == std::floor(turns) && std::fabs(turns) < 1e6f) {
        // The second modulo brings negative turns into 0..3: -90 degrees is -1, which becomes 3.
        const int quarter = ((static_cast<int>(turns) % 4) + 4) % 4;
        static constexpr float kCos[4] = {1.f, 0.f, -1.f, 0.f};
        // Sines of the negated angle, matching the minus sign in the general path.
        static constexpr float kSin[4] = {0.f, -1.f, 0.f, 1.f};
        return {kCos[quarter], kSin[quarter], -kSin[quarter], kCos[quarter], 0.f, 0.f};
    }
    const double radians = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(radians));
    const float sn = static_cast<float>(std::sin(radians));
    return {cs, sn, -sn, cs, 0.f, 0.f};
}

AffineTransform AffineTransform::inverse() const
{
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse, so identity is
    // returned instead of dividing by zero.
    if (det == 0.f) return identity();
    const float inv = 1.f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const
{
    // All four corners are needed, as rotation can make any of them the outermost. A unit square
    // turned by 45 degrees gets a box about 1.414 wide.
    const Vec2 p1 = apply({r.getMinX(), r.getMinY()});
    const Vec2 p2 = apply({r.getMaxX(), r.getMinY()});
    const Vec2 p3 = apply({r.getMinX(), r.getMaxY()});
    const Vec2 p4 = apply({r.getMaxX(), r.getMaxY()});
    const float minX = std::min({p1.x, p2.x, p3.x, p4.x});
    const float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
    const float minY = std::min({p1.y, p2.y, p3.y, p4.y});
    const float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace gk
