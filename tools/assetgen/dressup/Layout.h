#pragma once
// Where the dress-up room puts its sprites (the game's data, gamedata/Dressup.h), as the pictures are cut
// for them: a Placement per face layer and worn item, each on the full figure seen through
// kDressupCamera.

#include "art/Stage.h"
#include "gamedata/Dressup.h"
#include "gamedata/Wardrobe.h"

#include <array>

namespace gk::assetgen::dressup {

using art::placedAt;
using art::Placement;
namespace data = gamedata::dressup;
using gamedata::wardrobe::Kind;

// The room.
inline constexpr Placement kBackground = placedAt(gamedata::kCanvasCentre, 1, data::kBackgroundStretch);
inline constexpr Placement kBackdrop = placedAt(data::kBackdrop);
inline constexpr Placement kSlider = placedAt(data::kSliderAt, data::kSliderScale, data::kSliderScale);
inline constexpr double kSnowX = data::kSnow.at.x, kSnowY = data::kSnow.at.y;

// The girl and her face.
inline constexpr Placement kBody = placedAt(data::kBody);
inline constexpr Placement kEyes = placedAt(data::kEyeBack);  ///< eye backs, irises, pupils
inline constexpr Placement kBrowLeft = placedAt(data::kBrowLeft);
inline constexpr Placement kBrowRight = placedAt(data::kBrowRight);
inline constexpr Placement kLips = placedAt(data::kLipsAt);  ///< and the teeth
inline constexpr Placement kLashesLeft = placedAt(data::kLashesLeft);
inline constexpr Placement kLashesRight = placedAt(data::kLashesRight);

// What she wears.
inline constexpr Placement kShoes = placedAt(data::wornAt(Kind::Shoes));
inline constexpr Placement kDress = placedAt(data::wornAt(Kind::Dress));
inline constexpr Placement kHair = placedAt(data::wornAt(Kind::Hair));
inline constexpr Placement kEarrings = placedAt(data::wornAt(Kind::Earrings));
inline constexpr Placement kHandbag = placedAt(data::wornAt(Kind::Handbag));
inline constexpr Placement kHat = placedAt(data::wornAt(Kind::Hat));
inline constexpr Placement kScarf = placedAt(data::wornAt(Kind::Scarf));
inline constexpr Placement kNecklace = placedAt(data::wornAt(Kind::Necklace));
inline constexpr Placement kGoggles = placedAt(data::wornAt(Kind::Goggles));

// The category buttons and the arrows.
inline constexpr double kButtonX = data::kButtonX, kButtonScale = data::kButtonScale;
struct CategoryButton {
    const char* image;
    int page;
    double y;
};
inline constexpr std::array<CategoryButton, gamedata::wardrobe::kKindCount> kButtons = [] {
    std::array<CategoryButton, gamedata::wardrobe::kKindCount> buttons{};
    for (int i = 0; i < gamedata::wardrobe::kKindCount; ++i) {
        buttons[static_cast<std::size_t>(i)] = {data::kLists[i].button, data::kLists[i].page, data::kLists[i].buttonY};
    }
    return buttons;
}();
inline constexpr Placement kPageDown = placedAt(data::kPageDown);
inline constexpr Placement kPageUp = placedAt(data::kPageUp);
inline constexpr Placement kListDown = placedAt(data::kListDown);
inline constexpr Placement kListUp = placedAt(data::kListUp);

/// One item list, where the game stands it (data::kLists).
struct List {
    const char* pictures;  ///< "%d" for the item number
    int first, last;
    double itemScale;
    double x, y;
    double step;
    bool scrolls;
};
inline constexpr std::array<List, gamedata::wardrobe::kKindCount> kLists = [] {
    std::array<List, gamedata::wardrobe::kKindCount> lists{};
    for (int i = 0; i < gamedata::wardrobe::kKindCount; ++i) {
        const data::List& l = data::kLists[i];
        const gamedata::wardrobe::KindData& k = gamedata::wardrobe::kindData(l.kind);
        lists[static_cast<std::size_t>(i)] = {k.panel,   k.first,   k.last, l.itemScale,
                                              l.start.x, l.start.y, l.step, l.scrolls};
    }
    return lists;
}();
inline constexpr int kLastScroll = data::kLastScroll;

}  // namespace gk::assetgen::dressup
