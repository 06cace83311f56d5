#include "engine/render/VisibilityMap.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace gk {
namespace {

// Rasterisers snap corners to sub-pixels and break ties on edges by their own rules, so a quad counts
// as reaching a pixel whose centre lies within this many pixels of it, and an interior covers only
// pixels whose centres lie this far inside it.
constexpr float kSlack = 1.f;

/// A parallelogram bl, br, tl (and br + tl - bl) as the rows of the frame see it: between yMin and
/// yMax its left boundary is the larger of (at most) two edge lines, its right one the smaller of two.
struct Outline {
    Vec2 corner[4];  // around the outline: bl, br, tr, tl
    float xMin, xMax, yMin, yMax;
    float det = 0.f;
    float leftC[2] = {0.f, 0.f}, leftK[2] = {0.f, 0.f}, rightC[2] = {0.f, 0.f}, rightK[2] = {0.f, 0.f};  // x = c + k y
    float sx = 0.f, sy = 0.f, s0 = 0.f, tx = 0.f, ty = 0.f, t0 = 0.f;  // s = sx x + sy y + s0, t alike
    bool finite = false;  // every corner a number
    bool valid = false;  // finite, with area, and every derived figure a number

    Outline(Vec2 bl, Vec2 br, Vec2 tl) : corner{bl, br, {br.x + tl.x - bl.x, br.y + tl.y - bl.y}, tl}
    {
        xMin = xMax = bl.x;
        yMin = yMax = bl.y;
        for (const Vec2& c : corner) {
            xMin = std::min(xMin, c.x);
            xMax = std::max(xMax, c.x);
            yMin = std::min(yMin, c.y);
            yMax = std::max(yMax, c.y);
        }
        finite = std::isfinite(xMin) && std::isfinite(xMax) && std::isfinite(yMin) && std::isfinite(yMax);
        const Vec2 e = br - bl, f = tl - bl;
        det = e.x * f.y - e.y * f.x;
        if (!finite || det == 0.f || !std::isfinite(det)) return;
        sx = f.y / det;
        sy = -f.x / det;
        s0 = -(bl.x * sx + bl.y * sy);
        tx = -e.y / det;
        ty = e.x / det;
        t0 = -(bl.x * tx + bl.y * ty);
        int lefts = 0, rights = 0;
        for (int k = 0; k < 4; ++k) {
            const Vec2 a = corner[k], b = corner[(k + 1) & 3];
            if (a.y == b.y) continue;
            const float slope = (b.x - a.x) / (b.y - a.y);
            // Walking the outline counter-clockwise the inside lies on the left, so an edge going down
            // bounds it on the left; clockwise, the other way round.
            const bool left = (b.y < a.y) == (det > 0.f);
            int& used = left ? lefts : rights;
            if (used == 2) continue;  // a parallelogram has two edges on each side
            (left ? leftC : rightC)[used] = a.x - a.y * slope;
            (left ? leftK : rightK)[used] = slope;
            ++used;
        }
        if (lefts == 0 || rights == 0) return;
        if (lefts == 1) leftC[1] = leftC[0], leftK[1] = leftK[0];
        if (rights == 1) rightC[1] = rightC[0], rightK[1] = rightK[0];
        valid = std::isfinite(sx + sy + s0 + tx + ty + t0) &&
            std::isfinite(leftC[0] + leftC[1] + rightC[0] + rightC[1] + leftK[0] + leftK[1] + rightK[0] + rightK[1]);
    }

    /// Left and right boundary at height y, for yMin <= y <= yMax.
    [[nodiscard]] float left(float y) const
    {
        return std::max({leftC[0] + leftK[0] * y, leftC[1] + leftK[1] * y, xMin});
    }
    [[nodiscard]] float right(float y) const
    {
        return std::min({rightC[0] + rightK[0] * y, rightC[1] + rightK[1] * y, xMax});
    }
};

// Pixel indices as ints, clamped far beyond any frame so the conversions are defined.
int floorIndex(float x) { return static_cast<int>(std::floor(std::clamp(x, -1.e7f, 1.e7f))); }
int ceilIndex(float x) { return static_cast<int>(std::ceil(std::clamp(x, -1.e7f, 1.e7f))); }

uint64_t bitRange(int lo, int hi)  // bits lo..hi of one word, 0 <= lo <= hi <= 63
{
    return (~uint64_t{0} >> (63 - (hi - lo))) << lo;
}

}  // namespace

bool VisibilityMap::rowRange(int row, int first, int last, int& firstOpen, int& lastOpen) const
{
    const uint64_t* bits = m_covered.data() + static_cast<size_t>(row) * static_cast<size_t>(m_words);
    int w0 = first / 64, w1 = last / 64;
    firstOpen = -1;
    for (int w = w0; w <= w1; ++w) {
        const uint64_t open = ~bits[w] & bitRange(w == w0 ? first % 64 : 0, w == w1 ? last % 64 : 63);
        if (open) {
            firstOpen = w * 64 + std::countr_zero(open);
            break;
        }
    }
    if (firstOpen < 0) return false;
    for (int w = w1; w >= firstOpen / 64; --w) {
        const uint64_t open = ~bits[w] & bitRange(w == w0 ? first % 64 : 0, w == w1 ? last % 64 : 63);
        if (open) {
            lastOpen = w * 64 + 63 - std::countl_zero(open);
            return true;
        }
    }
    lastOpen = firstOpen;
    return true;
}

void VisibilityMap::coverRow(int row, int first, int last)
{
    uint64_t* bits = m_covered.data() + static_cast<size_t>(row) * static_cast<size_t>(m_words);
    const int w0 = first / 64, w1 = last / 64;
    for (int w = w0; w <= w1; ++w) bits[w] |= bitRange(w == w0 ? first % 64 : 0, w == w1 ? last % 64 : 63);
}

void VisibilityMap::compute(const VisibilityShape* shapes, size_t count, int width, int height, VisibleRange* out)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_words = (m_width + 63) / 64;
    const size_t size = static_cast<size_t>(m_words) * static_cast<size_t>(m_height);
    if (m_covered.size() < size) m_covered.resize(size);
    std::fill(m_covered.begin(), m_covered.begin() + static_cast<std::ptrdiff_t>(size), uint64_t{0});

    for (size_t i = count; i-- > 0;) {
        const VisibilityShape& shape = shapes[i];
        const Outline o(shape.bl, shape.br, shape.tl);
        VisibleRange& range = out[i];
        if (!o.valid) {
            // No area draws no pixel; anything else not understood may show anywhere and hides nothing.
            const bool empty = o.finite && o.det == 0.f;
            range = {0.f, 0.f, 1.f, 1.f, empty};
            continue;
        }
        range = {2.f, 2.f, -1.f, -1.f, true};
        if (m_width > 0 && m_height > 0) {
            // Rows whose centre lies within the slack of the outline; per row, the pixels whose centre
            // lies within the slack of it over that height, and of those the first and last not covered.
            const int rowFirst = std::max(0, ceilIndex(o.yMin - kSlack - 0.5f));
            const int rowLast = std::min(m_height - 1, floorIndex(o.yMax + kSlack - 0.5f));
            for (int row = rowFirst; row <= rowLast; ++row) {
                const float cy = static_cast<float>(row) + 0.5f;
                const float ya = std::clamp(cy - kSlack, o.yMin, o.yMax), yb = std::clamp(cy + kSlack, o.yMin, o.yMax);
                float x0 = std::min(o.left(ya), o.left(yb)), x1 = std::max(o.right(ya), o.right(yb));
                for (const Vec2& c : o.corner)
                    if (c.y > ya && c.y < yb) {
                        x0 = std::min(x0, c.x);
                        x1 = std::max(x1, c.x);
                    }
                const int first = std::max(0, ceilIndex(x0 - kSlack - 0.5f));
                const int last = std::min(m_width - 1, floorIndex(x1 + kSlack - 0.5f));
                int open0 = 0, open1 = 0;
                if (first > last || !rowRange(row, first, last, open0, open1)) continue;
                range.hidden = false;
                for (const int px : {open0, open1}) {
                    const float cx = static_cast<float>(px) + 0.5f;
                    const float s = o.sx * cx + o.sy * cy + o.s0, t = o.tx * cx + o.ty * cy + o.t0;
                    range.s0 = std::min(range.s0, s);
                    range.s1 = std::max(range.s1, s);
                    range.t0 = std::min(range.t0, t);
                    range.t1 = std::max(range.t1, t);
                }
            }
        }
        if (range.hidden) {
            range = {0.f, 0.f, 0.f, 0.f, true};
        } else {
            // Pixel centres reach half a pixel short of a pixel's edge, and the slack again beyond.
            const float ms = (kSlack + 0.5f) * std::hypot(o.sx, o.sy), mt = (kSlack + 0.5f) * std::hypot(o.tx, o.ty);
            range.s0 = std::max(0.f, range.s0 - ms);
            range.t0 = std::max(0.f, range.t0 - mt);
            range.s1 = std::min(1.f, range.s1 + ms);
            range.t1 = std::min(1.f, range.t1 + mt);
        }

        // The interior now covers every pixel whose centre lies the slack inside it.
        const float* f = shape.inner;
        if (!(f[0] < f[2] && f[1] < f[3])) continue;
        const Vec2 e = shape.br - shape.bl, g = shape.tl - shape.bl;
        const Vec2 ibl = shape.bl + e * f[0] + g * f[1];
        const Outline in(ibl, shape.bl + e * f[2] + g * f[1], shape.bl + e * f[0] + g * f[3]);
        if (!in.valid || m_width == 0 || m_height == 0) continue;
        const int rowFirst = std::max(0, ceilIndex(in.yMin + kSlack - 0.5f));
        const int rowLast = std::min(m_height - 1, floorIndex(in.yMax - kSlack - 0.5f));
        for (int row = rowFirst; row <= rowLast; ++row) {
            const float cy = static_cast<float>(row) + 0.5f;
            // Left boundary of a convex outline is highest at the ends of a stretch, the right one lowest.
            const float x0 = std::max(in.left(cy - kSlack), in.left(cy + kSlack)) + kSlack;
            const float x1 = std::min(in.right(cy - kSlack), in.right(cy + kSlack)) - kSlack;
            const int first = std::max(0, ceilIndex(x0 - 0.5f));
            const int last = std::min(m_width - 1, floorIndex(x1 - 0.5f));
            if (first <= last) coverRow(row, first, last);
        }
    }
}

}  // namespace gk
