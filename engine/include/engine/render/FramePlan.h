#pragma once
// What a backend draws: vertices ready for the GPU and the draw calls over them, in order, each with
// the texture to bind, its blend function and how it uses the depth buffer. Made by the FramePlanner
// from a draw list; a backend only carries it out. GL-free.

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace gk {

/// A corner as it goes to the GPU: position in the target's canvas units, depth (order in the
/// opaque pass; 0 without one), premultiplied colour, texture coordinate in the texture the draw binds.
struct PlanVertex {
    float x, y, z;
    Color4B color;
    float u, v;
};
static_assert(sizeof(PlanVertex) == 24, "PlanVertex is uploaded as it is");

/// How a draw uses the depth buffer.
enum class DepthUse : uint8_t {
    None,  // no depth test
    WriteOpaque,  // the opaque pass: depth test and write, blending off
    TestBehind,  // the blended pass after it: depth test without writing
};

/// One draw call: `quadCount` quads (two triangles each: bl, br, tl and tl, br, tr) from `firstQuad`.
struct PlanDraw {
    uint64_t texture = 0;  // the backend's key of the texture to bind (PlanTexture::key)
    BlendFunc blend;
    DepthUse depth = DepthUse::None;
    bool clearDepthFirst = false;  // clear the depth buffer before it: a new opaque pass begins
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

struct FramePlan {
    std::vector<PlanVertex> vertices;  // four per quad, in the order of the draws
    std::vector<PlanDraw> draws;
    uint32_t hiddenQuads = 0;  // quads left out as wholly hidden behind nearer opaque ones
    double fragments = 0.;  // the area its triangles cover, in target pixels (what a GPU rasterises)

    /// Empties the plan, keeping its storage.
    void clear()
    {
        vertices.clear();
        draws.clear();
        hiddenQuads = 0;
        fragments = 0.;
    }
};

}  // namespace gk
