#pragma once
// The salon's default hairdo, applied every time the salon opens: one row per strand with its root on
// the scalp (design units), its rotation (degrees, clockwise, 0 pointing up, 180 hanging down) and its
// style code. The front strands follow the hairline and crown in arcs from the left temple to the
// parting and from the parting down to the right temple, falling down and out to both sides of the
// face; the back strands run round the head behind the face, partly curled.

#include "engine/base/Geometry.h"

struct HairdoRow {
    gk::Vec2 root;  ///< design units
    float rotation;  ///< degrees
    int style;  ///< 1 straight, 2 curl, 3 soft curl
};

inline constexpr int kFrontStrandCount = 163;
inline constexpr int kBackStrandCount = 83;

extern const HairdoRow kDefaultFrontHair[kFrontStrandCount];
extern const HairdoRow kDefaultBackHair[kBackStrandCount];
