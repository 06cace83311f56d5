#pragma once
// Which parts of a picture can change a pixel: its visible bounds (texels with any alpha) and its
// largest fully opaque rectangle. The planner trims quads to the first and draws the second in the
// opaque pass. Measured once when a backend takes a picture in. GL-free.

#include <cstdint>
#include <vector>

namespace gk {

/// Rectangles as (u0, v0, u1, v1) of the texture, v = 0 at the top row.
struct TextureCoverage {
    /// Every texel with some alpha, grown by one texel because linear filtering reaches that far;
    /// the whole texture when it has no transparent margin.
    float visible[4] = {0.f, 0.f, 1.f, 1.f};
    bool hasMargin = false;  // `visible` is less than the whole texture
    /// A rectangle whose filtered samples are all fully opaque; valid when `hasOpaque` (only a
    /// rectangle covering at least an eighth of the picture counts).
    float opaque[4] = {0.f, 0.f, 0.f, 0.f};
    bool hasOpaque = false;

    /// A plain white texture: visible and opaque through and through.
    static TextureCoverage opaqueWhole()
    {
        TextureCoverage c;
        c.opaque[2] = c.opaque[3] = 1.f;
        c.hasOpaque = true;
        return c;
    }
};

class TextureCoverageMeter {
public:
    /// Measures straight-alpha `rgba`, `width` x `height` texels, rows top-down.
    TextureCoverage measure(const uint8_t* rgba, int width, int height);

private:
    std::vector<int> m_heights, m_stack;  // scratch for the opaque-rectangle search, kept for reuse
};

}  // namespace gk
