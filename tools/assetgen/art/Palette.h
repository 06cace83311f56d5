#pragma once
// The game's one winter look: soft pinks, ice blues, snow white, a little gold, and a deep plum ink for
// outlines. Every drawing takes its colours from here so the screens belong together.

namespace gk::assetgen::art {

/// A colour with components in 0..1.
struct Rgb {
    double r, g, b;
};

inline constexpr Rgb kSnow{1.0, 1.0, 1.0};
inline constexpr Rgb kFrost{0.90, 0.96, 1.0};  ///< snow in shade
inline constexpr Rgb kIceBlue{0.66, 0.86, 0.98};
inline constexpr Rgb kSkyBlue{0.47, 0.70, 0.94};
inline constexpr Rgb kDeepSky{0.33, 0.49, 0.84};
inline constexpr Rgb kLilac{0.78, 0.70, 0.96};
inline constexpr Rgb kBlushPink{1.0, 0.84, 0.90};
inline constexpr Rgb kCandyPink{0.98, 0.52, 0.71};
inline constexpr Rgb kBerry{0.86, 0.27, 0.53};
inline constexpr Rgb kPlumInk{0.36, 0.18, 0.40};  ///< outlines and dark details
inline constexpr Rgb kGold{1.0, 0.82, 0.36};
inline constexpr Rgb kMint{0.56, 0.88, 0.78};
inline constexpr Rgb kPine{0.22, 0.55, 0.50};
inline constexpr Rgb kPineDark{0.13, 0.40, 0.40};
inline constexpr Rgb kSkin{1.0, 0.86, 0.76};
inline constexpr Rgb kSkinShade{0.96, 0.72, 0.62};
inline constexpr Rgb kCheek{1.0, 0.62, 0.68};
inline constexpr Rgb kHairBrown{0.50, 0.29, 0.20};
inline constexpr Rgb kHairShine{0.70, 0.45, 0.30};
inline constexpr Rgb kEye{0.30, 0.22, 0.42};

// Tint-ready greys for the pictures a room colours (hair, lips, brows, clothes...): the engine multiplies
// them by the chosen colour, so white shows the colour itself and the greys its shading. Kept neutral so
// no hue of a palette drifts.
inline constexpr Rgb kTintWhite{1.0, 1.0, 1.0};
inline constexpr Rgb kTintShade{0.86, 0.86, 0.86};
inline constexpr Rgb kTintDeep{0.70, 0.70, 0.70};
inline constexpr Rgb kTintInk{0.46, 0.46, 0.46};  ///< outlines of tinted pictures

/// `a` mixed toward `b` by `t` (0 = a, 1 = b).
constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace gk::assetgen::art
