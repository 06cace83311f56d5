#pragma once
// How the game shows our pictures, which decides their sizes: the canvas, the squash of the select and
// activity layers, and the stretch of the select background.

namespace gk::assetgen::art {

inline constexpr double kCanvasWidth = 768;
inline constexpr double kCanvasHeight = 1024;

/// The select screen and the activity scenes squash their layer to this fraction of its height, so a
/// picture shown there is drawn this much taller than it should look.
inline constexpr double kLayerSquash = 0.85;

/// The select background is shown stretched this much vertically, inside the squashed layer.
inline constexpr double kLevelBgStretch = 2.3;

/// Height of a picture that, stretched by `stretch` and squashed by kLayerSquash, looks `onScreen` tall.
constexpr double preSquashedHeight(double onScreen, double stretch = 1.0) {
    return onScreen / (stretch * kLayerSquash);
}

}  // namespace gk::assetgen::art
