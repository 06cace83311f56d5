#include "engine/render/TextureOutline.h"

#include <algorithm>
#include <cstddef>

namespace gk {
namespace {

// Pictures smaller than this on either side gain nothing from a few more triangles.
constexpr int kMinSide = 16;
// What one more band must save, as a fraction of the picture: a band costs two triangles a sprite.
constexpr double kBandCost = 0.02;
// A core counts for half its area: its pixels are still drawn, once and without blending.
constexpr double kCoreWeight = 0.5;

}  // namespace

// The highest line x = c + k (t - mid) on or below every point (t ascending, each t once): the edge of
// their lower convex hull that spans `mid` (a line through one hull edge has every point on or above it).
bool TextureOutlineFitter::supportBelow(const std::vector<Point>& points, float mid, float& c, float& k)
{
    if (points.empty()) return false;
    m_hull.clear();
    for (const Point& p : points) {
        while (m_hull.size() >= 2) {
            const Point& o = m_hull[m_hull.size() - 2];
            const Point& a = m_hull.back();
            const double cross =
                static_cast<double>(a.t - o.t) * (p.x - o.x) - static_cast<double>(a.x - o.x) * (p.t - o.t);
            if (cross > 0) break;
            m_hull.pop_back();
        }
        m_hull.push_back(p);
    }
    if (m_hull.size() == 1) {
        c = m_hull[0].x;
        k = 0.f;
        return true;
    }
    size_t i = 0;
    while (i + 2 < m_hull.size() && m_hull[i + 1].t < mid) ++i;
    const Point& a = m_hull[i];
    const Point& b = m_hull[i + 1];
    k = (b.x - a.x) / (b.t - a.t);
    c = a.x + k * (mid - a.t);
    return true;
}

// The outline (and, when every line has one, the opaque core) of lines first..last - 1: each edge the
// line that hugs that side of the texels closest at the band's middle, which for a straight edge is
// the least area it can leave outside the picture.
TextureOutlineFitter::Band TextureOutlineFitter::fitBand(int first, int last)
{
    Band band{first, last, {}, {}, false, 0.};
    const float mid = 0.5f * static_cast<float>(first + last);
    const float len = static_cast<float>(last - first);
    // Each line's constraint holds over its whole width (t = l .. l + 1): a point at both ends, the
    // tighter where two lines meet. `sign` -1 turns "on or above" into "on or below". An edge that would
    // leave the picture at an end (where the line runs past the texels it hugs) is held straight at its
    // extreme texel instead: beyond the picture lie other pictures of an atlas page.
    auto edge = [&](const std::vector<int>& value, float sign, bool needAll, float out[2]) {
        m_points.clear();
        float extreme = 0.f;
        for (int t = first; t <= last; ++t) {
            bool any = false;
            float x = 0.f;
            for (int l = t - 1; l <= t; ++l) {
                if (l < first || l >= last) continue;
                const size_t at = static_cast<size_t>(l);
                const bool has = needAll ? m_coreLo[at] < m_coreHi[at] : m_lo[at] < m_hi[at];
                if (!has) continue;
                const float v = sign * static_cast<float>(value[at]);
                x = any ? std::min(x, v) : v;
                any = true;
            }
            if (!any) continue;
            extreme = m_points.empty() ? x : std::min(extreme, x);
            m_points.push_back({static_cast<float>(t), x});
        }
        float c = 0.f, k = 0.f;
        if (!supportBelow(m_points, mid, c, k)) return false;
        out[0] = sign * (c + k * (static_cast<float>(first) - mid));
        out[1] = sign * (c + k * (static_cast<float>(last) - mid));
        const float across = static_cast<float>(m_across);
        if (out[0] < 0.f || out[1] < 0.f || out[0] > across || out[1] > across) out[0] = out[1] = sign * extreme;
        return true;
    };
    float lower[2] = {0.f, 0.f}, upper[2] = {0.f, 0.f};
    edge(m_lo, 1.f, false, lower);
    edge(m_hi, -1.f, false, upper);
    band.outer[0] = lower[0];
    band.outer[1] = lower[1];
    band.outer[2] = upper[0];
    band.outer[3] = upper[1];
    const double outerArea = 0.5 * ((upper[0] - lower[0]) + (upper[1] - lower[1])) * len;

    bool everyLine = true;
    for (int l = first; l < last && everyLine; ++l)
        everyLine = m_coreLo[static_cast<size_t>(l)] < m_coreHi[static_cast<size_t>(l)];
    double coreArea = 0.;
    float coreLower[2] = {0.f, 0.f}, coreUpper[2] = {0.f, 0.f};
    if (everyLine && edge(m_coreLo, -1.f, true, coreLower) && edge(m_coreHi, 1.f, true, coreUpper) &&
        coreLower[0] < coreUpper[0] && coreLower[1] < coreUpper[1]) {
        band.hasCore = true;
        band.core[0] = coreLower[0];
        band.core[1] = coreLower[1];
        band.core[2] = coreUpper[0];
        band.core[3] = coreUpper[1];
        coreArea = 0.5 * ((coreUpper[0] - coreLower[0]) + (coreUpper[1] - coreLower[1])) * len;
    }
    band.score = outerArea - kCoreWeight * coreArea;
    return band;
}

TextureOutline TextureOutlineFitter::fit(const uint8_t* rgba, int width, int height)
{
    TextureOutline outline;
    if (width < kMinSide || height < kMinSide) return outline;
    const bool alongU = width > height;
    m_lines = alongU ? width : height;
    m_across = alongU ? height : width;
    const size_t lines = static_cast<size_t>(m_lines), across = static_cast<size_t>(m_across);
    auto alpha = [&](size_t line, size_t c) {
        const size_t x = alongU ? line : c, y = alongU ? c : line;
        return rgba[(y * static_cast<size_t>(width) + x) * 4u + 3u];
    };

    // A sample anywhere in a texel reads only the texels next to it (linear filtering, clamped at the
    // edges): visible where one of those has alpha, opaque where all of them are.
    m_rowAny.assign(lines * across, 0);
    m_rowAll.assign(lines * across, 0);
    bool everyOpaque = true, anyVisible = false;
    for (size_t l = 0; l < lines; ++l) {
        for (size_t c = 0; c < across; ++c) {
            bool any = false, all = true;
            for (size_t n = c == 0 ? 0 : c - 1; n <= std::min(across - 1, c + 1); ++n) {
                const uint8_t a = alpha(l, n);
                any |= a > 0;
                all &= a == 255;
            }
            m_rowAny[l * across + c] = any;
            m_rowAll[l * across + c] = all;
            everyOpaque &= alpha(l, c) == 255;
            anyVisible |= alpha(l, c) > 0;
        }
    }
    if (everyOpaque || !anyVisible) return outline;  // drawn whole, or not at all
    m_visible.assign(lines * across, 0);
    m_opaque.assign(lines * across, 0);
    for (size_t l = 0; l < lines; ++l) {
        const size_t l0 = l == 0 ? 0 : l - 1, l1 = std::min(lines - 1, l + 1);
        for (size_t c = 0; c < across; ++c) {
            bool any = false, all = true;
            for (size_t n = l0; n <= l1; ++n) {
                any |= m_rowAny[n * across + c] != 0;
                all &= m_rowAll[n * across + c] != 0;
            }
            m_visible[l * across + c] = any;
            m_opaque[l * across + c] = all;
        }
    }

    // Per line: the visible extent and the longest fully opaque run.
    m_lo.assign(lines, 0);
    m_hi.assign(lines, 0);
    m_coreLo.assign(lines, 0);
    m_coreHi.assign(lines, 0);
    int firstLine = -1, lastLine = -1;
    for (size_t l = 0; l < lines; ++l) {
        const uint8_t* vis = m_visible.data() + l * across;
        const uint8_t* op = m_opaque.data() + l * across;
        int lo = -1, hi = -1;
        for (size_t c = 0; c < across; ++c) {
            if (!vis[c]) continue;
            if (lo < 0) lo = static_cast<int>(c);
            hi = static_cast<int>(c) + 1;
        }
        if (lo >= 0) {
            m_lo[l] = lo;
            m_hi[l] = hi;
            if (firstLine < 0) firstLine = static_cast<int>(l);
            lastLine = static_cast<int>(l) + 1;
        }
        int best = 0;
        for (size_t c = 0; c < across;) {
            if (!op[c]) {
                ++c;
                continue;
            }
            const size_t start = c;
            while (c < across && op[c]) ++c;
            if (static_cast<int>(c - start) > best) {
                best = static_cast<int>(c - start);
                m_coreLo[l] = static_cast<int>(start);
                m_coreHi[l] = static_cast<int>(c);
            }
        }
    }

    // Bands: start with one over every visible line, split the one that gains most while a split pays.
    auto visibleLine = [&](int l) { return m_lo[static_cast<size_t>(l)] < m_hi[static_cast<size_t>(l)]; };
    const double pictureArea = static_cast<double>(m_lines) * static_cast<double>(m_across);
    const int minLines = std::max(4, m_lines / 32);
    m_bands.clear();
    m_bands.push_back(fitBand(firstLine, lastLine));
    // A core needs every line of its band to have opaque texels, so a soft tip or end keeps a single
    // band from having one: start instead from the longest stretch of lines that do, with the soft
    // ends as bands of their own, when that scores better.
    int stretchFirst = 0, stretchLast = 0;
    for (int l = firstLine; l < lastLine;) {
        if (m_coreLo[static_cast<size_t>(l)] >= m_coreHi[static_cast<size_t>(l)]) {
            ++l;
            continue;
        }
        const int start = l;
        while (l < lastLine && m_coreLo[static_cast<size_t>(l)] < m_coreHi[static_cast<size_t>(l)]) ++l;
        if (l - start > stretchLast - stretchFirst) stretchFirst = start, stretchLast = l;
    }
    if (stretchLast - stretchFirst >= minLines && visibleLine(stretchFirst) && visibleLine(stretchLast - 1)) {
        double score = 0.;
        size_t count = 0;
        Band three[3];
        for (const auto& [a, b] :
             {std::pair{firstLine, stretchFirst}, {stretchFirst, stretchLast}, {stretchLast, lastLine}}) {
            if (a >= b) continue;
            three[count] = fitBand(a, b);
            score += three[count++].score;
        }
        if (score + kBandCost * pictureArea * static_cast<double>(count - 1) < m_bands[0].score)
            m_bands.assign(three, three + count);
    }
    while (m_bands.size() < static_cast<size_t>(TextureOutline::kMaxBands)) {
        double bestGain = kBandCost * pictureArea;
        size_t bestBand = 0;
        Band bestLow{}, bestHigh{};
        for (size_t b = 0; b < m_bands.size(); ++b) {
            const Band& band = m_bands[b];
            const int step = std::max(1, (band.last - band.first) / 32);
            for (int split = band.first + minLines; split <= band.last - minLines; split += step) {
                if (!visibleLine(split - 1) || !visibleLine(split)) continue;  // boundaries sit on visible lines
                const Band low = fitBand(band.first, split), high = fitBand(split, band.last);
                const double gain = band.score - low.score - high.score;
                if (gain > bestGain) {
                    bestGain = gain;
                    bestBand = b;
                    bestLow = low;
                    bestHigh = high;
                }
            }
        }
        if (bestGain <= kBandCost * pictureArea) break;
        m_bands[bestBand] = bestLow;
        m_bands.insert(m_bands.begin() + static_cast<std::ptrdiff_t>(bestBand) + 1, bestHigh);
    }

    // Shared boundaries: the outline's edges move outwards to the wider of the two bands' (the pieces
    // still hold every visible texel), the cores' inwards to the narrower (still only opaque texels). A
    // core that no longer fits beside its neighbour's goes, the smaller first.
    const size_t n = m_bands.size();
    auto coreWidth = [](const Band& b) { return (b.core[2] - b.core[0]) + (b.core[3] - b.core[1]); };
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t k = 1; k < n; ++k) {
            Band& below = m_bands[k - 1];
            Band& above = m_bands[k];
            if (!below.hasCore || !above.hasCore) continue;
            if (std::max(below.core[1], above.core[0]) < std::min(below.core[3], above.core[2])) continue;
            (coreWidth(below) < coreWidth(above) ? below : above).hasCore = false;
            changed = true;
        }
    }
    for (size_t k = 0; k <= n; ++k) {
        const Band* below = k > 0 ? &m_bands[k - 1] : nullptr;  // ends at this boundary (its index 1 values)
        const Band* above = k < n ? &m_bands[k] : nullptr;  // starts here (index 0 values)
        OutlineBoundary& b = outline.boundary[k];
        b.along = static_cast<float>(above ? above->first : below->last);
        b.outer0 = std::min(below ? below->outer[1] : above->outer[0], above ? above->outer[0] : below->outer[1]);
        b.outer1 = std::max(below ? below->outer[3] : above->outer[2], above ? above->outer[2] : below->outer[3]);
        const bool coreBelow = below && below->hasCore, coreAbove = above && above->hasCore;
        if (coreBelow && coreAbove) {
            b.core0 = std::max(below->core[1], above->core[0]);
            b.core1 = std::min(below->core[3], above->core[2]);
        } else if (coreBelow || coreAbove) {
            b.core0 = coreBelow ? below->core[1] : above->core[0];
            b.core1 = coreBelow ? below->core[3] : above->core[2];
        } else {
            b.core0 = b.core1 = 0.5f * (b.outer0 + b.outer1);
        }
    }

    // In texture coordinates, with the areas the planner weighs.
    double area = 0., coreArea = 0.;
    outline.bands = static_cast<uint8_t>(n);
    outline.alongU = alongU;
    for (size_t k = 0; k < n; ++k) {
        const OutlineBoundary& a = outline.boundary[k];
        const OutlineBoundary& b = outline.boundary[k + 1];
        const double len = b.along - a.along;
        area += 0.5 * ((a.outer1 - a.outer0) + (b.outer1 - b.outer0)) * len;
        if (m_bands[k].hasCore) {
            outline.coreBands = static_cast<uint8_t>(outline.coreBands | (1u << k));
            coreArea += 0.5 * ((a.core1 - a.core0) + (b.core1 - b.core0)) * len;
        }
    }
    const float inLines = 1.f / static_cast<float>(m_lines), inAcross = 1.f / static_cast<float>(m_across);
    for (size_t k = 0; k <= n; ++k) {
        OutlineBoundary& b = outline.boundary[k];
        b.along *= inLines;
        b.outer0 = std::max(0.f, b.outer0 * inAcross);
        b.core0 *= inAcross;
        b.core1 *= inAcross;
        b.outer1 = std::min(1.f, b.outer1 * inAcross);
    }
    outline.area = static_cast<float>(area / pictureArea);
    outline.coreArea = static_cast<float>(coreArea / pictureArea);
    return outline;
}

}  // namespace gk
