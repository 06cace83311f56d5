#pragma once
// Turns a draw list into a frame plan: every decision about how the quads are drawn, none of the GL.
//
//   batches     consecutive quads with the same GPU texture (atlas pages count as one), blend function
//               and depth use share a draw call, up to kMaxQuadsPerDraw;
//   trimming    a quad whose texture coordinates run along its sides (every sprite and particle) is cut
//               to its picture's visible bounds when its blend leaves the destination alone for a
//               transparent source (destination factor ONE_MINUS_SRC_ALPHA, ONE or ONE_MINUS_SRC_COLOR);
//   outlines    where trimming applies, a quad showing its whole picture goes out as the pieces of the
//               picture's TextureOutline instead when the pixels they leave out pay for their corners
//               (kOutlinePixelsPerPiece each): the same pixels, fewer fragments;
//   opaque pass where the target allows it (the frame, a depth buffer, every channel written), quads
//               are held back and drawn in two passes: the opaque interiors of those with an opaque
//               blend and full alpha, nearest first, writing depth with blending off (on a software
//               rasteriser only the nearest kSoftwareOpaquePassInteriors; quads opaque through and
//               through always); then every
//               quad in its own order and blend behind the depth test (those opaque through and through
//               are finished). An interior is the picture's largest opaque rectangle, or for a quad drawn
//               as its outline the outline's cores, and then the second pass draws only the pieces
//               around them (the soft edges). The pixels are those of plain back-to-front drawing;
//   visibility  with `exactVisibility` (software rasterisers, which pay for every pixel and triangle a
//               depth test throws away), once the held-back quads with interiors come twice alike, the
//               VisibilityMap works out what nearer interiors hide; while they stay alike, wholly hidden
//               quads are left out and the others cut to where they can be seen.
//
// The planner keeps its storage and the visibility answer between plans: a warm frame allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/FramePlan.h"
#include "engine/render/TextureCoverage.h"
#include "engine/render/TextureOutline.h"
#include "engine/render/VisibilityMap.h"

namespace gk {

class Texture2D;

/// What the planner needs to know of a texture as the backend holds it.
struct PlanTexture {
    uint64_t key = 0;  // the GPU texture the backend binds for it; equal keys batch
    /// Where the texture's (u, v) in 0..1 lie in that GPU texture: u' = u0 + u * su, v' = v0 + v * sv.
    float u0 = 0.f, v0 = 0.f, su = 1.f, sv = 1.f;
    TextureCoverage coverage;  // what of it can change a pixel (a backend that does not measure: all)
    const TextureOutline* outline = nullptr;  // its outline, if it has one; valid until the next planTexture
};

/// The backend's side of planning: it makes the texture drawable (uploading it if need be) and says
/// where it lives. A null texture is plain white.
class PlanTextureSource {
public:
    virtual PlanTexture planTexture(Texture2D* texture) = 0;

protected:
    ~PlanTextureSource() = default;
};

/// Where a list is drawn.
struct PlanTarget {
    Size canvas;  // the units of the quads' positions, mapped onto the whole target
    int pixelsWide = 1, pixelsHigh = 1;
    bool depthPasses = false;  // it may be drawn in the two passes of the opaque pass
};

/// Switches for benchmarks, tests and backends; the defaults are what a device runs with.
struct PlannerOptions {
    bool batching = true;  // off: one draw call per quad
    bool trim = true;  // cut quads to their pictures' visible bounds
    bool outlines = true;  // draw large translucent pictures as their outlines' pieces
    bool cores = true;  // the cores of pictures drawn as outlines in the opaque pass
    bool occlusion = true;  // the opaque pass, where the target allows it
    bool exactVisibility = false;  // leave out what a still screen hides (worth it on software rasterisers)
    /// Interiors in the opaque pass at most, nearest first. A GPU's early depth test rejects what they
    /// hide before shading it, for two triangles each, so a device takes them all; a software rasteriser
    /// pays for every triangle and every pixel a depth test throws away and takes
    /// FramePlanner::kSoftwareOpaquePassInteriors.
    size_t opaquePassInteriors = SIZE_MAX;
};

class FramePlanner {
public:
    /// Quads per draw call at most (their indices must fit in 16 bits).
    static constexpr size_t kMaxQuadsPerDraw = 8192;
    /// Quads held back for the opaque pass at most; a longer list is resolved in parts.
    static constexpr size_t kMaxHeldQuads = 4096;
    /// Interiors in the opaque pass at most on a software rasteriser, nearest first (quads opaque
    /// through and through do not count: they are drawn once either way). There far interiors lie
    /// mostly under nearer ones and cost their triangles and rasterising for little; fewer once the
    /// hidden parts are left out anyway. Measured on a busy full-screen frame (bench/render).
    static constexpr size_t kSoftwareOpaquePassInteriors = 100;
    static constexpr size_t kSoftwareOpaquePassInteriorsWhenVisibleKnown = 75;
    /// What one piece of an outline must save, in frame pixels, for a quad to be drawn as its outline:
    /// its corners cost the vertex work and triangle set-up of a few hundred pixels on a phone's GPU.
    static constexpr float kOutlinePixelsPerPiece = 256.f;

    explicit FramePlanner(PlannerOptions options = {}) : m_options(options) {}

    void setOptions(PlannerOptions options) { m_options = options; }
    [[nodiscard]] const PlannerOptions& getOptions() const { return m_options; }

    /// Plans `list` for `target`, asking `textures` for each run's texture. The plan is valid until
    /// the next call.
    const FramePlan& plan(const DrawList& list, const PlanTarget& target, PlanTextureSource& textures);

private:
    /// A quad held back for the two passes: the (trimmed) quad, or for one drawn as its outline the
    /// whole quad and the outline (in m_outlines), where it lies in its GPU texture, and, when
    /// `hasInner`, its opaque interior: the outline's cores (`coreInner`) or the rectangle `inner`
    /// (s0, t0, s1, t1 along bl->br and bl->tl).
    struct HeldQuad {
        Quad quad;
        float remap[4];  // u0, v0, su, sv
        float inner[4];
        uint64_t texture;
        BlendFunc blend;
        uint32_t outline;  // index in m_outlines, or kNoOutline
        uint32_t shape;  // with an interior: its index among the visibility shapes
        bool hasInner;
        bool coreInner;
        bool interiorDrawn;  // its cores went into the first pass (so the second draws around them)
    };
    static constexpr uint32_t kNoOutline = ~0u;
    /// Which pieces of an outline's bands to draw.
    enum class Pieces { Whole, Cores, AroundCores };

    void emit(uint64_t texture, BlendFunc blend, DepthUse depth, const Quad& quad, const float remap[4], float z);
    void emitOutline(const Quad& quad, const TextureOutline& outline, Pieces pieces, const float along[2],
                     uint64_t texture, BlendFunc blend, DepthUse depth, const float remap[4], float z);
    bool worthOutline(const Quad& quad, const TextureCoverage& coverage, const TextureOutline& outline,
                      bool trimmed) const;
    void resolveHeld();
    const VisibleRange* visibleRanges();

    PlannerOptions m_options;
    PlanTarget m_target;
    float m_pixelsPerUnitX = 1.f, m_pixelsPerUnitY = 1.f;  // the target's pixels per canvas unit
    FramePlan m_plan;
    std::vector<HeldQuad> m_held;
    std::vector<TextureOutline> m_outlines;  // of the held-back quads drawn as outlines
    bool m_clearDepthNext = false;
    // What of the held-back quads with interiors can be seen: this plan's shapes, the last plan's (a
    // second alike is worth the work), and those the ranges were worked out for, on a frame of
    // m_rangesWide x m_rangesHigh pixels (a larger frame may show what was off a smaller one).
    VisibilityMap m_visibility;
    std::vector<VisibilityShape> m_shapes, m_lastShapes, m_rangeShapes;
    std::vector<VisibleRange> m_ranges;
    bool m_rangesValid = false;
    int m_rangesWide = 0, m_rangesHigh = 0;
};

}  // namespace gk
