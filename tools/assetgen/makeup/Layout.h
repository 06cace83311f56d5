#pragma once
// Where the makeup table puts its sprites (the game's data, gamedata/Makeup.h), as the pictures are cut
// for them: a Placement per face layer and worn item, each on the close-up girl seen through
// kMakeupCamera.

#include "art/Stage.h"
#include "gamedata/Makeup.h"
#include "gamedata/Wardrobe.h"

#include <array>

namespace gk::assetgen::makeup {

using art::placedAt;
using art::Placement;
namespace data = gamedata::makeup;

// The room.
inline constexpr Placement kBackground = placedAt(gamedata::kCanvasCentre, 1, data::kBackgroundStretch);
inline constexpr Placement kCharacter = placedAt(gamedata::kCanvasCentre);
inline constexpr Placement kShelf =
    placedAt({data::kShelf.at.x, data::kShelf.at.y - data::kShelfLowered}, 1, data::kShelfStretch);

// The face layers.
inline constexpr Placement kEyes = placedAt(data::kEyesAt);  ///< eye backs, both irises, pupils
inline constexpr Placement kShadowLeft = placedAt(data::kShadowLeft);
inline constexpr Placement kShadowRight = placedAt(data::kShadowRight);
inline constexpr Placement kBrowLeft = placedAt(data::kBrowLeft);
inline constexpr Placement kBrowRight = placedAt(data::kBrowRight);
inline constexpr Placement kBrowPaintLeft = placedAt(data::kBrowPaintLeft);
inline constexpr Placement kBrowPaintRight = placedAt(data::kBrowPaintRight);
inline constexpr Placement kLips = placedAt(data::kLipsAt);  ///< lips, their paint layer, the teeth
inline constexpr Placement kBlushLeft = placedAt(data::kBlushLeft);
inline constexpr Placement kBlushRight = placedAt(data::kBlushRight);
inline constexpr Placement kLashesLeft = placedAt(data::kLashesLeft);
inline constexpr Placement kLashesRight = placedAt(data::kLashesRight);
inline constexpr Placement kLinerLeft = placedAt(data::kLinerLeft);
inline constexpr Placement kLinerRight = placedAt(data::kLinerRight);
inline constexpr Placement kLipsHitArea = placedAt(data::kLipsHitArea);
inline constexpr Placement kCheekHitLeft = placedAt(data::kCheekHitLeft);
inline constexpr Placement kCheekHitRight = placedAt(data::kCheekHitRight);

// What she wears at the table.
using gamedata::wardrobe::Kind;
inline constexpr Placement kDress = placedAt(data::wornAt(Kind::Dress));
inline constexpr Placement kHair = placedAt(data::wornAt(Kind::Hair));
inline constexpr Placement kEarring = placedAt(data::wornAt(Kind::Earrings));
inline constexpr Placement kNecklace = placedAt(data::wornAt(Kind::Necklace));
inline constexpr Placement kHat = placedAt(data::wornAt(Kind::Hat));
inline constexpr Placement kGoggles = placedAt(data::wornAt(Kind::Goggles));
inline constexpr Placement kScarf = placedAt(data::wornAt(Kind::Scarf));

// The arrows and the close button, as low as the game puts them.
constexpr Placement lowered(gamedata::Point at) { return placedAt({at.x, at.y - data::kRowLowered}); }
inline constexpr Placement kNextArrow = lowered(data::kNextArrow.at);
inline constexpr Placement kPrevArrow = lowered(data::kPrevArrow.at);
inline constexpr Placement kCloseButton = lowered(data::kCloseButton.at);

// ---- The shelf's rows, where the game stands them (data::kStrips) ---------------------------------------

struct Strip {
    const char* button;
    const char* first;
    bool firstTinted;
    const char* second;
    bool secondTinted;
    int firstTag, lastTag;
    const char* none;
    double itemScale;
    double gap, x, y;  ///< y already lowered
    double step;
    int lastPage;
};

inline constexpr std::array<Strip, data::kStripCount> kStrips = [] {
    std::array<Strip, data::kStripCount> strips{};
    for (int i = 0; i < data::kStripCount; ++i) {
        const data::Strip& s = data::kStrips[i];
        strips[static_cast<std::size_t>(i)] = {
            s.button, s.first,     s.firstTinted, s.second, s.secondTinted,       s.firstTag, s.lastTag,
            s.none,   s.itemScale, s.gap,         s.open.x, s.open.y - s.lowered, s.step,     s.lastPage};
    }
    return strips;
}();

inline constexpr double kRowX = data::kRowAt.x, kRowY = data::kRowAt.y - data::kRowLowered, kRowGap = data::kRowGap;
inline constexpr double kEyeButtonScale = data::kEyeButtonScale;
inline constexpr double kRowStep = data::kRowStep;
inline constexpr int kRowLastPage = data::kRowLastPage;

}  // namespace gk::assetgen::makeup
