#pragma once
// Where the hair salon shows its pictures (layer units, y up, as the scene places them) and the sizes the
// salon's drawings are made for. The salon's layer is squashed to 0.85 of its height like every activity
// scene, so each picture is drawn as it is seen (art/ScenePlacement.h).

#include "art/ScenePlacement.h"
#include "core/Recipe.h"
#include "gamedata/Salon.h"

#include <string>

namespace gk::assetgen::salon {

/// Where the portrait's origin (midway between the eyes) is seen in the salon: the eyeballs stand at
/// (253.3, 592.89) and (426.95, 593.89).
inline constexpr double kPortraitX = 340.1;
inline constexpr double kPortraitSeenY = art::seenDown(593.4);

// The girl's layers, each at its place in the scene (gamedata/Salon.h; scale 1 at the design resolution).
namespace data = gamedata::salon;
inline constexpr art::Placement kEyeWhitesAt = art::placedAt(data::kEyeWhiteLeft);
/// The scene parks the right eye white; it is drawn for the right eye, as if it stood with the eyeball.
inline constexpr art::Placement kEyeWhiteRightAt = art::placedAt(data::kEyeballRight);
inline constexpr art::Placement kEyeballLeftAt{
    data::kEyeballLeft.at.x, data::kEyeballLeft.at.y, 1, 1, 0.5, 0.5, true};  // mirrored
inline constexpr art::Placement kEyeballRightAt = art::placedAt(data::kEyeballRight);
inline constexpr art::Placement kBodyAt = art::placedAt(data::kBody);
inline constexpr art::Placement kFaceAt = art::placedAt(data::kFace);
inline constexpr art::Placement kNoseAt = art::placedAt(data::kNose);
inline constexpr art::Placement kBrowsAt = art::placedAt(data::kBrows);
inline constexpr art::Placement kLipsAt = art::placedAt(data::kLips);
inline constexpr art::Placement kLidsLeftAt = art::placedAt(data::kLidsLeft);
inline constexpr art::Placement kLidsRightAt = art::placedAt(data::kLidsRight);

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
