/*
 * Counts, on the CPU, the fragments a frame plan would shade once depth testing has rejected the
 * hidden ones. shadedFragments scales each quad to pixels, splits it into two triangles and hands
 * them to rasterise, which calls back for each covered pixel centre. The callback tests and
 * updates one depth buffer shared by the whole plan, so the count depends on taking the draws in
 * plan order.
 */
#include "engine/testing/ShadedFragments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gk {
namespace {

struct Triangle {
    float x[3], y[3];
    float z;
};

// Walks the pixel centres of `t` (counter-clockwise after the swap below) on a `wide` x `high` grid.
template <typename Visit>
void rasterise(Triangle t, int wide, int high, Visit visit)
{
    const float twiceArea = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.x[2] - t.x[0]) * (t.y[1] - t.y[0]);
    if (twiceArea == 0.f) return;
    // The inside test wants positive edge values, so a clockwise triangle gets two corners swapped
    // and mirrored quads still count.
    if (twiceArea < 0.f) {
        std::swap(t.x[1], t.x[2]);
        std::swap(t.y[1], t.y[2]);
    }
    auto edge = [&t](int a, int b, float px, float py) {
        return (t.x[b] - t.x[a]) * (py - t.y[a]) - (t.y[b] - t.y[a]) * (px - t.x[a]);
    };
    // A centre exactly on an edge belongs to one of the two triangles sharing it.
    auto owns = [&t](int a, int b) {
        // Neighbours walk a shared edge in opposite directions, so just one sees it going down, or
        // rightwards when level, and the pixel counts once.
        const float dy = t.y[b] - t.y[a];
        return dy < 0.f || (dy == 0.f && t.x[b] - t.x[a] > 0.f);
    };
    const bool own[3] = {owns(1, 2), owns(2, 0), owns(0, 1)};
    // Clamping to the grid keeps the visitor's depth index in range; a triangle wholly outside
    // visits nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({t.x[0], t.x[1], t.x[2]}))));
    const int x1 = std::min(wide - 1, static_cast<int>(std::ceil(std::max({t.x[0], t.x[1], t.x[2]}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({t.y[0], t.y[1], t.y[2]}))));
    const int y1 = std::min(high - 1, static_cast<int>(std::ceil(std::max({t.y[0], t.y[1], t.y[2]}))));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            const float cx = static_cast<float>(px) + 0.5f, cy = static_cast<float>(py) + 0.5f;
            const float w[3] = {edge(1, 2, cx, cy), edge(2, 0, cx, cy), edge(0, 1, cx, cy)};
            bool inside = true;
            for (int k = 0; k < 3; ++k) inside = inside && (w[k] > 0.f || (w[k] == 0.f && own[k]));
            if (inside) visit(px, py);
        }
}

}  // namespace

double shadedFragments(const FramePlan& plan, const PlanTarget& target)
{
    const int wide = std::max(1, target.pixelsWide), high = std::max(1, target.pixelsHigh);
    // Canvas units to pixels: 768 pixels over a canvas 384 wide give 2, so x = 100 lands at 200.
    const float sx = target.canvas.width > 0.f ? static_cast<float>(wide) / target.canvas.width : 1.f;
    const float sy = target.canvas.height > 0.f ? static_cast<float>(high) / target.canvas.height : 1.f;
    std::vector<float> depth(static_cast<size_t>(wide) * static_cast<size_t>(high), 1.f);
    double shaded = 0.;
    for (const PlanDraw& draw : plan.draws) {
        if (draw.clearDepthFirst) std::fill(depth.begin(), depth.end(), 1.f);
        for (uint32_t q = draw.firstQuad; q < draw.firstQuad + draw.quadCount; ++q) {
            const PlanVertex* v = &plan.vertices[static_cast<size_t>(q) * 4];
            // The two triangles (bl, br, tl) and (tl, br, tr).
            static constexpr int kTriangles[2][3] = {{0, 1, 2}, {2, 1, 3}};
            for (const auto& corners : kTriangles) {
                Triangle t{};
                for (int k = 0; k < 3; ++k) {
                    t.x[k] = v[corners[k]].x * sx;
                    t.y[k] = v[corners[k]].y * sy;
                }
                // Depth is flat across a triangle, taken from its first corner.
                t.z = v[corners[0]].z;
                rasterise(t, wide, high, [&](int px, int py) {
                    if (draw.depth == DepthUse::None) {
                        ++shaded;
                        return;
                    }
                    float& stored =
                        depth[static_cast<size_t>(py) * static_cast<size_t>(wide) + static_cast<size_t>(px)];
                    // Only strictly nearer fragments pass: after 0.5 is stored, another at 0.5 is
                    // not counted, nor is one at 1 on a cleared buffer.
                    if (!(t.z < stored)) return;
                    ++shaded;
                    if (draw.depth == DepthUse::WriteOpaque) stored = t.z;
                });
            }
        }
    }
    return shaded;
}

}  // namespace gk
