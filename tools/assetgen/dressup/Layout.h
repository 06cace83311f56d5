#pragma once
// Where the dress-up room puts its sprites (design units, y up, inside the layer the room squashes to 0.85
// about the centre), which decides the sizes and contents of its pictures.

#include "art/Stage.h"

namespace gk::assetgen::dressup {

using art::Placement;

// The room.
inline constexpr Placement kBackground{384, 512, 1, 1.45};
inline constexpr Placement kBackdrop{100, 512};
inline constexpr Placement kSlider{270, 510, 0.6, 0.6};  ///< turned -90 degrees: minimum at the bottom
inline constexpr double kSnowX = 384, kSnowY = 1050;

// The girl and her face.
inline constexpr Placement kBody{471, 507};
inline constexpr Placement kEyes{447, 878, 0.92, 0.92};  ///< eye backs, irises, pupils
inline constexpr Placement kBrowLeft{423, 889};
inline constexpr Placement kBrowRight{470, 889};
inline constexpr Placement kLips{447, 842};  ///< and the teeth
inline constexpr Placement kLashesLeft{421, 878};
inline constexpr Placement kLashesRight{473, 878};

// What she wears.
inline constexpr Placement kShoes{437, 215};
inline constexpr Placement kDress{469, 546};
inline constexpr Placement kHair{442, 778};
inline constexpr Placement kEarrings{447, 852};
inline constexpr Placement kHandbag{638, 490};
inline constexpr Placement kHat{455, 915};
inline constexpr Placement kScarf{454, 730};
inline constexpr Placement kNecklace{449, 767};
inline constexpr Placement kGoggles{446, 874};

// The category buttons at x 715, 0.6 of their size: five on the first page, four on the second.
inline constexpr double kButtonX = 715, kButtonScale = 0.6;
struct CategoryButton {
    const char* image;
    int page;
    double y;
};
inline constexpr CategoryButton kButtons[] = {
    {"dress_btn.png", 1, 750},    {"hair_btn.png", 1, 580},    {"earring_btn.png", 1, 410},
    {"neckleas_btn.png", 1, 240}, {"dresshat_btn.png", 1, 65}, {"scarf_btn.png", 2, 750},
    {"hand-bag_btn.png", 2, 580}, {"goggles_btn.png", 2, 410}, {"shoes_btn.png", 2, 240},
};

// The arrows: the category pages' at x 610, the open list's at x 250.
inline constexpr Placement kPageDown{610, 120};
inline constexpr Placement kPageUp{610, 720};
inline constexpr Placement kListDown{250, 144};
inline constexpr Placement kListUp{250, 780};

/// One item list: a column of pictures with no gap, centred on its start position, scrolled up by its step
/// up to twice (none of the earrings, necklaces or hats: they fit without).
struct List {
    const char* pictures;  ///< "%d" for the item number
    int first, last;
    double itemScale;
    double x, y;
    double step;
    bool scrolls;
};
inline constexpr List kLists[] = {
    {"chirstmas_dressup_theme_panel_dress_ipad (%d).png", 1, 5, 1, 100, 300, 300, true},
    {"chirstmas_dressup_theme_panel_hair_ipad (%d).png", 1, 5, 1, 100, 200, 300, true},
    {"chirstmas_dressup_theme_panel_ear ring_ipad (%d).png", 0, 5, 0.95, 100, 560, 180, false},
    {"chirstmas_dressup_theme_panel_neckleas_ipad (%d).png", 0, 5, 1, 100, 550, 180, false},
    {"chirstmas_dressup_theme_panel_hat_ipad (%d).png", 0, 4, 1, 100, 600, 300, false},
    {"chirstmas_dressup_theme_panel_scarf_ipad (%d).png", 0, 5, 1, 100, 350, 200, true},
    {"chirstmas_dressup_theme_panel_bag_ipad (%d).png", 0, 5, 1, 100, 350, 180, true},
    {"dressup_panel_gogles_%d.png", 0, 5, 1, 100, 450, 180, true},
    {"chirstmas_dressup_theme_panel_shoes_ipad (%d).png", 1, 5, 1, 100, 150, 350, true},
};
inline constexpr int kLastScroll = 2;

}  // namespace gk::assetgen::dressup
