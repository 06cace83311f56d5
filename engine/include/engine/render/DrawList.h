#pragma once
// What nodes draw: textured quads in drawing order, each run of them with its batch key (texture and
// blend function). Nodes only fill the list; the renderer plans and draws it at its next flush (a
// colour mask or target change, a clear, a read-back, the end of the frame). GL-free.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/resources/Texture2D.h"

namespace gk {

/// One corner of a quad: canvas position, colour (premultiplied by opacity), texture coordinate.
struct QuadVertex {
    Vec2 pos;
    Color4B color;
    float u = 0.f, v = 0.f;  // v = 0 is the top row of the image
};

/// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

/// Quads added in one call, sharing one batch key.
struct DrawRun {
    RefPtr<Texture2D> texture;  // kept alive until the list is planned; null draws plain white
    BlendFunc blend;
    uint32_t first = 0;  // index of the run's first quad in the list
    uint32_t count = 0;
};

class DrawList {
public:
    /// Appends copies of `count` quads drawn with `texture` (null: plain white) and `blend`, positions
    /// in the current target's canvas units. Nothing is added for no quads.
    void addQuads(Texture2D* texture, BlendFunc blend, const Quad* quads, size_t count);
    /// Forgets every quad and lets go of the textures; keeps the storage for the next frame.
    void clear();

    [[nodiscard]] bool empty() const { return m_runs.empty(); }
    [[nodiscard]] std::span<const DrawRun> runs() const { return m_runs; }
    [[nodiscard]] std::span<const Quad> quads() const { return m_quads; }
    [[nodiscard]] std::span<const Quad> quadsOf(const DrawRun& run) const
    {
        return std::span<const Quad>(m_quads).subspan(run.first, run.count);
    }

private:
    std::vector<Quad> m_quads;
    std::vector<DrawRun> m_runs;
};

}  // namespace gk
