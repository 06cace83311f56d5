#pragma once
// Which parts of a frame's sprites can be seen, worked out pixel by pixel: walking the quads nearest
// first, a quad may show where any pixel of it is not yet covered by the opaque interior of a nearer
// one, and its own interior then covers what lies beneath. It takes about a millisecond for a busy
// full-screen frame, too slow to redo every frame, so the renderer keeps the answer for as long as the quads stay
// exactly as they were (a still screen) and draws as before while anything moves. Every answer errs by
// a pixel towards "visible", so leaving out what it calls hidden never changes a pixel. GL-free.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace gk {

/// A quad as the visibility pass sees it: a parallelogram bl, br, tl (the fourth corner is
/// br + tl - bl) in frame pixels (GL window coordinates), and the part of it that is opaque through and
/// through, as fractions s0, t0, s1, t1 along bl->br and bl->tl.
struct VisibilityShape {
    Vec2 bl, br, tl;
    float inner[4];
};

/// Where a quad may be seen, as fractions along its sides; `hidden` when nowhere.
struct VisibleRange {
    float s0, t0, s1, t1;
    bool hidden;
};

class VisibilityMap {
public:
    /// Works out `out[i]` for every shape of a width x height frame; shapes are in drawing order,
    /// the nearest last. Allocates only when the frame grows.
    void compute(const VisibilityShape* shapes, size_t count, int width, int height, VisibleRange* out);

private:
    bool rowRange(int row, int first, int last, int& firstOpen, int& lastOpen) const;
    void coverRow(int row, int first, int last);

    int m_width = 0, m_height = 0, m_words = 0;  // words of 64 pixels per row
    std::vector<uint64_t> m_covered;
};

}  // namespace gk
