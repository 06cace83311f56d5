#pragma once
// A picture's alpha outline as a few stacked bands, each a trapezoid in texture coordinates, so that a
// large translucent sprite (a hair strand) is drawn as the few convex pieces its visible texels need
// rather than its whole rectangle, and its fully opaque inside (its core) can go to the opaque pass.
// Fitted once when a backend takes a picture in, like its TextureCoverage. GL-free.
//
// The bands are stacked along the picture's longer side. Band k lies between boundaries k and k + 1;
// at every boundary four points across it are shared by the bands on both sides (the outline's two
// edges and the core's two edges), so pieces built from them meet corner to corner and tile without
// cracks or overlaps. Every texel whose filtered sample can be seen (alpha above 0 within one texel)
// lies inside the outline; every sample inside a core reads only fully opaque texels.

#include <cstdint>
#include <vector>

namespace gk {

/// One boundary between bands, in texture coordinates (0..1): `along` on the stacking axis, the rest
/// across it, in increasing order outer0 <= core0 <= core1 <= outer1.
struct OutlineBoundary {
    float along;
    float outer0, core0, core1, outer1;
};

struct TextureOutline {
    static constexpr int kMaxBands = 6;

    OutlineBoundary boundary[kMaxBands + 1];
    uint8_t bands = 0;  // 0: no outline (draw the picture's rectangle)
    uint8_t coreBands = 0;  // bit k: band k has a fully opaque core between core0 and core1
    bool alongU = false;  // the bands are stacked along u (a wide picture), else along v
    float area = 1.f;  // what the outline covers, as a fraction of the picture
    float coreArea = 0.f;  // what the cores cover, likewise

    [[nodiscard]] bool hasCore(int band) const { return (coreBands >> band) & 1u; }
};

class TextureOutlineFitter {
public:
    /// Fits the outline of straight-alpha `rgba`, `width` x `height` texels, rows top-down. No outline
    /// (bands 0) for a picture too small to gain by one or one opaque through and through.
    TextureOutline fit(const uint8_t* rgba, int width, int height);

private:
    struct Band {
        int first, last;  // lines first..last - 1 along the stacking axis
        float outer[4], core[4];  // lower and upper edge at the band's two ends: x0 at first, x0 at last, x1 ...
        bool hasCore;
        double score;  // what it costs: its outline's area less half its core's, in texels
    };
    struct Point {
        float t, x;
    };

    Band fitBand(int first, int last);
    bool supportBelow(const std::vector<Point>& points, float mid, float& c, float& k);

    int m_lines = 0, m_across = 0;
    std::vector<uint8_t> m_visible, m_opaque, m_rowAny, m_rowAll;  // line-major masks and scratch
    std::vector<int> m_lo, m_hi, m_coreLo, m_coreHi;  // per line; m_lo > m_hi for a line with nothing
    std::vector<Point> m_points, m_hull;
    std::vector<Band> m_bands;
};

}  // namespace gk
