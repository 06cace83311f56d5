#include "engine/render/FramePlanner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gk {
namespace {

/// True when a fully transparent source texel leaves the destination as it was, so the transparent
/// margin of a picture may be left out of its quad.
bool transparentChangesNothing(BlendFunc blend)
{
    return blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::One ||
        blend.dst == BlendFactor::OneMinusSrcColor;
}

/// True when a source of alpha 1 simply replaces the destination.
bool opaqueReplaces(BlendFunc blend)
{
    return blend == BlendFunc::alphaPremultiplied() || blend == BlendFunc::alphaNonPremultiplied() ||
        blend == BlendFunc::disable();
}

/// A quad whose u runs along bl->br, v along bl->tl, drawn as a parallelogram in one colour: the shape
/// every sprite and particle emits, which can be cut into sub-rectangles of its picture.
bool isRegular(const Quad& q)
{
    auto close = [](float a, float b) { return a - b < 0.01f && b - a < 0.01f; };
    return q.bl.u == q.tl.u && q.br.u == q.tr.u && q.bl.v == q.br.v && q.tl.v == q.tr.v && q.bl.u != q.br.u &&
        q.bl.v != q.tl.v && close(q.tr.pos.x, q.br.pos.x + q.tl.pos.x - q.bl.pos.x) &&
        close(q.tr.pos.y, q.br.pos.y + q.tl.pos.y - q.bl.pos.y) && q.bl.color == q.br.color &&
        q.bl.color == q.tl.color && q.bl.color == q.tr.color;
}

/// The part of regular quad `q` between fractions s0..s1 along bl->br and t0..t1 along bl->tl. Shared
/// corners of neighbouring parts come out bit for bit the same, so the parts tile without cracks.
Quad subQuad(const Quad& q, float s0, float t0, float s1, float t1)
{
    const Vec2 e = q.br.pos - q.bl.pos, f = q.tl.pos - q.bl.pos;
    const float du = q.br.u - q.bl.u, dv = q.tl.v - q.bl.v;
    auto corner = [&](float s, float t) {
        return QuadVertex{q.bl.pos + e * s + f * t, q.bl.color, q.bl.u + du * s, q.bl.v + dv * t};
    };
    return {corner(s0, t0), corner(s1, t0), corner(s0, t1), corner(s1, t1)};
}

/// The fractions (s0, t0, s1, t1) of regular quad `q` that show texture rectangle `box` (u0, v0, u1, v1);
/// false when none of it does.
bool boxFractions(const Quad& q, const float box[4], float out[4])
{
    const float du = q.br.u - q.bl.u, dv = q.tl.v - q.bl.v;
    float s0 = (box[0] - q.bl.u) / du, s1 = (box[2] - q.bl.u) / du;
    float t0 = (box[1] - q.bl.v) / dv, t1 = (box[3] - q.bl.v) / dv;
    if (s0 > s1) std::swap(s0, s1);
    if (t0 > t1) std::swap(t0, t1);
    out[0] = std::max(s0, 0.f);
    out[1] = std::max(t0, 0.f);
    out[2] = std::min(s1, 1.f);
    out[3] = std::min(t1, 1.f);
    return out[0] < out[2] && out[1] < out[3];
}

bool isWhole(const float f[4]) { return f[0] == 0.f && f[1] == 0.f && f[2] == 1.f && f[3] == 1.f; }

/// True when regular quad `q` shows its whole picture (flipped or not), so its outline maps onto it.
bool showsWholePicture(const Quad& q)
{
    auto ends = [](float a, float b) { return (a == 0.f && b == 1.f) || (a == 1.f && b == 0.f); };
    return ends(q.bl.u, q.br.u) && ends(q.bl.v, q.tl.v);
}

/// The corner of regular quad `q` (showing its whole picture) at texture coordinate (u, v). The same
/// point always comes out bit for bit the same, so pieces sharing corners tile without cracks.
QuadVertex cornerAt(const Quad& q, float u, float v)
{
    const float s = (u - q.bl.u) / (q.br.u - q.bl.u), t = (v - q.bl.v) / (q.tl.v - q.bl.v);
    return {q.bl.pos + (q.br.pos - q.bl.pos) * s + (q.tl.pos - q.bl.pos) * t, q.bl.color, u, v};
}

/// A boundary of an outline moved to `along` inside the band it starts (towards `next`).
OutlineBoundary between(const OutlineBoundary& b, const OutlineBoundary& next, float along)
{
    if (along == b.along) return b;
    if (along == next.along) return next;
    const float f = (along - b.along) / (next.along - b.along);
    auto lerp = [f](float x, float y) { return x + (y - x) * f; };
    return {along, lerp(b.outer0, next.outer0), lerp(b.core0, next.core0), lerp(b.core1, next.core1),
            lerp(b.outer1, next.outer1)};
}

/// Twice the area of triangle (a, b, c) that lies inside the rectangle 0..w x 0..h.
double doubleAreaInside(Vec2 a, Vec2 b, Vec2 c, float w, float h)
{
    auto twice = [](const Vec2* p, int n) {
        double sum = 0.;
        for (int i = 0; i < n; ++i) {
            const Vec2& p0 = p[i];
            const Vec2& p1 = p[(i + 1) % n];
            sum += static_cast<double>(p0.x) * p1.y - static_cast<double>(p1.x) * p0.y;
        }
        return std::abs(sum);
    };
    Vec2 poly[2][9] = {{a, b, c}};
    int n = 3;
    const bool inside = std::min({a.x, b.x, c.x}) >= 0.f && std::max({a.x, b.x, c.x}) <= w &&
        std::min({a.y, b.y, c.y}) >= 0.f && std::max({a.y, b.y, c.y}) <= h;
    if (inside) return twice(poly[0], n);
    // Cut the triangle by each side of the rectangle in turn (at most 7 corners come out).
    for (int side = 0; side < 4 && n > 0; ++side) {
        const Vec2* in = poly[side % 2];
        Vec2* out = poly[(side + 1) % 2];
        const bool alongX = side < 2;
        const float limit = side == 0 ? 0.f : side == 1 ? w : side == 2 ? 0.f : h;
        const bool keepAbove = side == 0 || side == 2;
        auto keep = [&](const Vec2& p) {
            const float v = alongX ? p.x : p.y;
            return keepAbove ? v >= limit : v <= limit;
        };
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Vec2& p = in[i];
            const Vec2& q = in[(i + 1) % n];
            if (keep(p)) out[m++] = p;
            if (keep(p) != keep(q)) {
                const float pv = alongX ? p.x : p.y, qv = alongX ? q.x : q.y;
                const float t = (limit - pv) / (qv - pv);
                out[m++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
            }
        }
        n = m;
    }
    return n >= 3 ? twice(poly[0], n) : 0.;
}

}  // namespace

const FramePlan& FramePlanner::plan(const DrawList& list, const PlanTarget& target, PlanTextureSource& textures)
{
    m_plan.clear();
    m_outlines.clear();
    m_target = target;
    m_pixelsPerUnitX = target.canvas.width > 0.f ? static_cast<float>(target.pixelsWide) / target.canvas.width : 1.f;
    m_pixelsPerUnitY = target.canvas.height > 0.f ? static_cast<float>(target.pixelsHigh) / target.canvas.height : 1.f;
    const bool hold = m_options.occlusion && target.depthPasses;
    for (const DrawRun& run : list.runs()) {
        const PlanTexture texture = textures.planTexture(run.texture.get());
        const TextureCoverage& coverage = texture.coverage;
        const TextureOutline* outline =
            m_options.outlines && texture.outline && texture.outline->bands > 0 ? texture.outline : nullptr;
        const float remap[4] = {texture.u0, texture.v0, texture.su, texture.sv};
        const bool trim = m_options.trim && coverage.hasMargin && transparentChangesNothing(run.blend);
        const bool cores = m_options.cores && outline && outline->coreBands != 0;
        const bool opaquePass = hold && (coverage.hasOpaque || cores) && opaqueReplaces(run.blend);
        uint32_t heldOutline = kNoOutline;  // the run's outline among the held ones, copied once
        for (const Quad& given : list.quadsOf(run)) {
            const Quad* quad = &given;
            Quad trimmed;
            const bool regular = (trim || opaquePass) && isRegular(given);
            if (trim && regular) {
                float f[4];
                if (!boxFractions(given, coverage.visible, f)) continue;  // nothing of it would show
                if (!isWhole(f)) {
                    trimmed = subQuad(given, f[0], f[1], f[2], f[3]);
                    quad = &trimmed;
                }
            }
            const bool outlined = outline && trim && regular && worthOutline(given, coverage, *outline, quad != &given);
            if (!hold) {
                if (outlined) {
                    const float all[2] = {0.f, 1.f};
                    emitOutline(given, *outline, Pieces::Whole, all, texture.key, run.blend, DepthUse::None, remap,
                                0.f);
                } else {
                    emit(texture.key, run.blend, DepthUse::None, *quad, remap, 0.f);
                }
                continue;
            }
            if (m_held.size() == kMaxHeldQuads) {
                resolveHeld();
                heldOutline = kNoOutline;
            }
            HeldQuad& held = m_held.emplace_back();
            held.quad = outlined ? given : *quad;
            std::copy(remap, remap + 4, held.remap);
            held.texture = texture.key;
            held.blend = run.blend;
            held.outline = kNoOutline;
            if (outlined) {
                if (heldOutline == kNoOutline) {
                    heldOutline = static_cast<uint32_t>(m_outlines.size());
                    m_outlines.push_back(*outline);
                }
                held.outline = heldOutline;
            }
            const bool opaque = opaquePass && regular && held.quad.bl.color.a == 255;
            held.coreInner = opaque && outlined && cores;
            const bool rect = opaque && coverage.hasOpaque && boxFractions(held.quad, coverage.opaque, held.inner);
            if (!rect) std::fill(held.inner, held.inner + 4, 0.f);
            held.hasInner = held.coreInner || rect;
            held.interiorDrawn = false;
        }
    }
    resolveHeld();
    return m_plan;
}

// An outline pays where the pixels it leaves out of the (trimmed) quad outweigh its pieces' corners.
bool FramePlanner::worthOutline(const Quad& quad, const TextureCoverage& coverage, const TextureOutline& outline,
                                bool trimmed) const
{
    if (!showsWholePicture(quad)) return false;
    const Vec2 e = quad.br.pos - quad.bl.pos, f = quad.tl.pos - quad.bl.pos;
    const float pixels = std::abs(e.x * f.y - e.y * f.x) * m_pixelsPerUnitX * m_pixelsPerUnitY;
    const float* box = coverage.visible;
    const float drawn = trimmed ? (box[2] - box[0]) * (box[3] - box[1]) : 1.f;
    return pixels * (drawn - outline.area) >= kOutlinePixelsPerPiece * static_cast<float>(outline.bands);
}

void FramePlanner::emit(uint64_t texture, BlendFunc blend, DepthUse depth, const Quad& quad, const float remap[4],
                        float z)
{
    const size_t perDraw = m_options.batching ? kMaxQuadsPerDraw : 1;
    const PlanDraw* last = m_plan.draws.empty() ? nullptr : &m_plan.draws.back();
    if (m_clearDepthNext || !last || last->texture != texture || !(last->blend == blend) || last->depth != depth ||
        last->quadCount == perDraw) {
        PlanDraw& draw = m_plan.draws.emplace_back();
        draw.texture = texture;
        draw.blend = blend;
        draw.depth = depth;
        draw.clearDepthFirst = m_clearDepthNext;
        draw.firstQuad = static_cast<uint32_t>(m_plan.vertices.size() / 4);
        m_clearDepthNext = false;
    }
    ++m_plan.draws.back().quadCount;
    // The two triangles (bl, br, tl) and (tl, br, tr), as far as they lie on the target (what is off
    // it is clipped away before rasterising), in target pixels.
    const float w = m_target.canvas.width > 0.f ? m_target.canvas.width : static_cast<float>(m_target.pixelsWide);
    const float h = m_target.canvas.height > 0.f ? m_target.canvas.height : static_cast<float>(m_target.pixelsHigh);
    const double area = 0.5 *
        (doubleAreaInside(quad.bl.pos, quad.br.pos, quad.tl.pos, w, h) +
         doubleAreaInside(quad.tl.pos, quad.br.pos, quad.tr.pos, w, h));
    m_plan.fragments += area * static_cast<double>(m_pixelsPerUnitX) * static_cast<double>(m_pixelsPerUnitY);
    const QuadVertex* in = &quad.bl;
    for (int k = 0; k < 4; ++k)
        m_plan.vertices.push_back(
            {in[k].pos.x, in[k].pos.y, z, in[k].color, remap[0] + in[k].u * remap[2], remap[1] + in[k].v * remap[3]});
}

// The pieces of `outline` over `quad` (showing its whole picture) between `along[0]` and `along[1]` on
// the outline's stacking axis: each band whole, only the cores, or everything around the cores (the
// soft edges, and bands without a core whole, split where their neighbours' cores meet them).
void FramePlanner::emitOutline(const Quad& quad, const TextureOutline& outline, Pieces pieces, const float along[2],
                               uint64_t texture, BlendFunc blend, DepthUse depth, const float remap[4], float z)
{
    auto at = [&](float a, float across) {
        return outline.alongU ? cornerAt(quad, a, across) : cornerAt(quad, across, a);
    };
    auto piece = [&](const OutlineBoundary& lo, const OutlineBoundary& hi, float OutlineBoundary::*from,
                     float OutlineBoundary::*to) {
        if (lo.*to <= lo.*from && hi.*to <= hi.*from) return;  // no width at either end
        const Quad q{at(lo.along, lo.*from), at(lo.along, lo.*to), at(hi.along, hi.*from), at(hi.along, hi.*to)};
        emit(texture, blend, depth, q, remap, z);
    };
    for (int k = 0; k < outline.bands; ++k) {
        const OutlineBoundary& b0 = outline.boundary[k];
        const OutlineBoundary& b1 = outline.boundary[k + 1];
        if (b1.along <= along[0] || b0.along >= along[1]) continue;
        const OutlineBoundary lo = between(b0, b1, std::max(b0.along, along[0]));
        const OutlineBoundary hi = between(b0, b1, std::min(b1.along, along[1]));
        const bool core = outline.hasCore(k);
        switch (pieces) {
        case Pieces::Whole:
            piece(lo, hi, &OutlineBoundary::outer0, &OutlineBoundary::outer1);
            break;
        case Pieces::Cores:
            if (core) piece(lo, hi, &OutlineBoundary::core0, &OutlineBoundary::core1);
            break;
        case Pieces::AroundCores:
            piece(lo, hi, &OutlineBoundary::outer0, &OutlineBoundary::core0);
            if (!core) piece(lo, hi, &OutlineBoundary::core0, &OutlineBoundary::core1);
            piece(lo, hi, &OutlineBoundary::core1, &OutlineBoundary::outer1);
            break;
        }
    }
}

// The held-back quads, in two passes. Quad i of n gets depth 1 - 2 (i + 1) / (n + 1), so a later quad
// is nearer. First the opaque interiors, nearest first, writing depth: each visible pixel of them is
// shaded once and whatever they hide is never shaded. Then every quad in its own order, blended as
// asked, testing depth without writing it: a pixel hidden by a nearer opaque interior is skipped, and
// so is the quad's own rectangular interior (equal depth); a quad whose outline's cores went first
// draws only the pieces around them. The result is that of drawing the quads back to front, because
// an opaque interior drawn with blending simply replaces what lies below. When the visible ranges are
// known, a quad with an interior is cut to its range in both passes and left out where it has none:
// what lies outside is under nearer opaque interiors.
void FramePlanner::resolveHeld()
{
    if (m_held.empty()) return;
    const size_t n = m_held.size();
    const float step = 2.f / static_cast<float>(n + 1);
    const VisibleRange* visible = visibleRanges();
    // The part of quad h to draw (its visible range, or all of it); false when none.
    auto part = [visible](const HeldQuad& h, float out[4]) {
        const VisibleRange* range = visible && h.hasInner ? &visible[h.shape] : nullptr;
        if (range && range->hidden) return false;
        const VisibleRange all{0.f, 0.f, 1.f, 1.f, false};
        const VisibleRange& r = range ? *range : all;
        out[0] = r.s0;
        out[1] = r.t0;
        out[2] = r.s1;
        out[3] = r.t1;
        return out[0] < out[2] && out[1] < out[3];
    };
    // Quad h's part `cut` with `blend` and `depth`; for one drawn as its outline, the pieces asked for,
    // along the outline's axis as far as the part reaches (the pieces stay whole across it).
    auto draw = [this](const HeldQuad& h, const float cut[4], Pieces pieces, BlendFunc blend, DepthUse depth, float z) {
        if (h.outline == kNoOutline) {
            const Quad q = isWhole(cut) ? h.quad : subQuad(h.quad, cut[0], cut[1], cut[2], cut[3]);
            emit(h.texture, blend, depth, q, h.remap, z);
            return;
        }
        const TextureOutline& outline = m_outlines[h.outline];
        const float a0 = outline.alongU ? h.quad.bl.u : h.quad.bl.v;
        const float da = outline.alongU ? h.quad.br.u - a0 : h.quad.tl.v - a0;
        const float f0 = outline.alongU ? cut[0] : cut[1], f1 = outline.alongU ? cut[2] : cut[3];
        const float along[2] = {std::min(a0 + da * f0, a0 + da * f1), std::max(a0 + da * f0, a0 + da * f1)};
        emitOutline(h.quad, outline, pieces, along, h.texture, blend, depth, h.remap, z);
    };
    if (visible)
        for (const HeldQuad& h : m_held)
            if (h.hasInner && visible[h.shape].hidden) ++m_plan.hiddenQuads;

    m_clearDepthNext = true;
    size_t interiors = 0;
    const size_t limit = visible ? std::min(m_options.opaquePassInteriors, kSoftwareOpaquePassInteriorsWhenVisibleKnown)
                                 : m_options.opaquePassInteriors;
    for (size_t i = n; i-- > 0;) {
        HeldQuad& h = m_held[i];
        if (!h.hasInner) continue;
        float cut[4];
        if (!part(h, cut)) continue;  // hidden: counts for nothing
        const float z = 1.f - step * static_cast<float>(i + 1);
        if (h.coreInner) {
            if (++interiors > limit) continue;  // drawn whole in the second pass
            draw(h, cut, Pieces::Cores, BlendFunc::disable(), DepthUse::WriteOpaque, z);
            h.interiorDrawn = true;
            continue;
        }
        const float* f = h.inner;
        if (!isWhole(f) && ++interiors > limit) continue;  // blended whole in the second pass
        const float inner[4] = {std::max(f[0], cut[0]), std::max(f[1], cut[1]), std::min(f[2], cut[2]),
                                std::min(f[3], cut[3])};
        if (inner[0] < inner[2] && inner[1] < inner[3]) {
            const Quad q = isWhole(inner) ? h.quad : subQuad(h.quad, inner[0], inner[1], inner[2], inner[3]);
            emit(h.texture, BlendFunc::disable(), DepthUse::WriteOpaque, q, h.remap, z);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const HeldQuad& h = m_held[i];
        // A quad that is opaque through and through is finished; any other is drawn whole (or as far as
        // it can be seen): its own rectangular interior has exactly its depth and fails the test, which
        // costs less than cutting it into strips.
        if (h.hasInner && !h.coreInner && isWhole(h.inner)) continue;
        float cut[4];
        if (!part(h, cut)) continue;
        draw(h, cut, h.interiorDrawn ? Pieces::AroundCores : Pieces::Whole, h.blend, DepthUse::TestBehind,
             1.f - step * static_cast<float>(i + 1));
    }
    m_clearDepthNext = false;
    m_held.clear();
}

// The visible range of every held-back quad with an opaque interior (in their order), or null. Worked
// out pixel by pixel only with `exactVisibility`, and only once the same quads come twice in a row;
// kept while they stay.
const VisibleRange* FramePlanner::visibleRanges()
{
    if (!m_options.exactVisibility) return nullptr;
    if (m_shapes.capacity() == 0) {
        for (auto* list : {&m_shapes, &m_lastShapes, &m_rangeShapes}) list->reserve(kMaxHeldQuads);
        m_ranges.reserve(kMaxHeldQuads);
    }
    // Frame pixels, as the rasteriser will see the quads (the canvas is stretched onto the surface).
    const int wide = m_target.pixelsWide, high = m_target.pixelsHigh;
    auto toFrame = [this](Vec2 p) { return Vec2{p.x * m_pixelsPerUnitX, p.y * m_pixelsPerUnitY}; };
    m_shapes.clear();
    for (HeldQuad& h : m_held) {
        if (!h.hasInner) continue;
        h.shape = static_cast<uint32_t>(m_shapes.size());
        VisibilityShape& shape = m_shapes.emplace_back();
        shape.bl = toFrame(h.quad.bl.pos);
        shape.br = toFrame(h.quad.br.pos);
        shape.tl = toFrame(h.quad.tl.pos);
        std::copy(h.inner, h.inner + 4, shape.inner);
    }
    auto same = [](const std::vector<VisibilityShape>& a, const std::vector<VisibilityShape>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(VisibilityShape)) == 0;
    };
    // The same quads on a larger frame may reach pixels that were off the smaller one.
    const bool sameFrame = m_rangesWide == wide && m_rangesHigh == high;
    if (m_rangesValid && sameFrame && same(m_shapes, m_rangeShapes)) return m_ranges.data();
    if (m_shapes.empty() || !same(m_shapes, m_lastShapes)) {
        std::swap(m_shapes, m_lastShapes);  // moving: draw as always, and see whether the next frame is alike
        return nullptr;
    }
    m_ranges.resize(m_shapes.size());
    m_visibility.compute(m_shapes.data(), m_shapes.size(), wide, high, m_ranges.data());
    std::swap(m_shapes, m_rangeShapes);
    m_rangesValid = true;
    m_rangesWide = wide;
    m_rangesHigh = high;
    return m_ranges.data();
}

}  // namespace gk
