#pragma once
// Where the hair salon shows its pictures (layer units, y up, as the scene places them) and the sizes the
// salon's drawings are made for. The salon's layer is squashed to 0.85 of its height like every activity
// scene, so each picture is drawn as it is seen (art/ScenePlacement.h).

#include "art/ScenePlacement.h"
#include "core/Recipe.h"

#include <string>

namespace gk::assetgen::salon {

/// Where the portrait's origin (midway between the eyes) is seen in the salon: the eyeballs stand at
/// (253.3, 592.89) and (426.95, 593.89).
inline constexpr double kPortraitX = 340.1;
inline constexpr double kPortraitSeenY = art::seenDown(593.4);

// The girl's layers, each at its place in the scene (scale 1 at the design resolution).
inline constexpr art::Placement kEyeWhitesAt{336.18, 593.91};
inline constexpr art::Placement kEyeWhiteRightAt{426.95, 593.89};  // shown parked; drawn for the right eye
inline constexpr art::Placement kEyeballLeftAt{253.3, 592.89, 1, 1, 0.5, 0.5, true};  // mirrored
inline constexpr art::Placement kEyeballRightAt{426.95, 593.89};
inline constexpr art::Placement kBodyAt{412.04, 245.52};
inline constexpr art::Placement kFaceAt{334.13, 636.7};
inline constexpr art::Placement kNoseAt{342.13, 532.96};
inline constexpr art::Placement kBrowsAt{332.18, 651.83};
inline constexpr art::Placement kLipsAt{342.13, 459.05};
inline constexpr art::Placement kLidsLeftAt{237.31, 592.83};
inline constexpr art::Placement kLidsRightAt{441, 594.78};

// A hair strand's picture: the root lies at 5 % of its height from the bottom (front strands' anchor
// (0.5, 0.05), back strands' (0.5, 0.04)) and the strand runs up to the top edge, so its content height
// is the unit of a cut length: at vertical scale l the strand reaches about l * kStrandHeight from its root.
inline constexpr int kStrandWidth = 72;
inline constexpr int kStrandHeight = 330;

/// A salon picture: an image recipe whose digest also covers this layout, so moving a picture remakes it.
inline Recipe salonImage(std::string name, int width, int height, DrawFn draw, std::string_view source) {
    Recipe r = imageRecipe(std::move(name), width, height, std::move(draw), source);
    r.inputsDigest += sourceDigest("salon/SalonLayout.h");
    return r;
}

}  // namespace gk::assetgen::salon
