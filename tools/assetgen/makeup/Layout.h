#pragma once
// Where the makeup table puts its sprites (design units, y up, inside the layer that the room squashes to
// 0.85 about the centre), which decides the sizes and contents of its pictures. The face layers' places
// are ours to choose; they sit on the features of the close-up girl seen through kMakeupCamera.

#include "art/Stage.h"

namespace gk::assetgen::makeup {

using art::Placement;

// The room.
inline constexpr Placement kBackground{384, 512, 1, 1.25};
inline constexpr Placement kCharacter{384, 512};
inline constexpr Placement kShelf{384, -40, 1, 1.3};

// The face layers (all at scale 1, the brow paint layers at 1.01).
inline constexpr Placement kEyes{342, 612};  ///< eye backs, both irises, pupils
inline constexpr Placement kShadowLeft{259, 646};
inline constexpr Placement kShadowRight{425, 646};
inline constexpr Placement kBrowLeft{259, 703};
inline constexpr Placement kBrowRight{425, 703};
inline constexpr Placement kBrowPaintLeft{259, 701, 1.01, 1.01};
inline constexpr Placement kBrowPaintRight{425, 701, 1.01, 1.01};
inline constexpr Placement kLips{342, 486};  ///< lips, their paint layer, the teeth, the lips' hit area
inline constexpr Placement kBlushLeft{222, 520};
inline constexpr Placement kBlushRight{462, 520};
inline constexpr Placement kLashesLeft{220, 668};
inline constexpr Placement kLashesRight{464, 668};
inline constexpr Placement kLinerLeft{250, 643};
inline constexpr Placement kLinerRight{434, 643};

// "Icon.png" marks where the lips and cheeks listen for the products: its box at 0.5 over the lips,
// at 0.7 at the two cheek points.
inline constexpr Placement kLipsHitArea{kLips.x, kLips.y, 0.5, 0.5};
inline constexpr Placement kCheekHitLeft{268, 432, 0.7, 0.7};
inline constexpr Placement kCheekHitRight{497, 441, 0.7, 0.7};

// What she wears at the table.
inline constexpr Placement kDress{393, 217};
inline constexpr Placement kHair{384, 515};
inline constexpr Placement kEarring{341, 508};
inline constexpr Placement kNecklace{384, 512};
inline constexpr Placement kHat{384, 512};
inline constexpr Placement kGoggles{345, 612};
inline constexpr Placement kScarf{384, 512};

// The row at the bottom: strips stand at y 15..65 over the shelf, the arrows and close button above.
inline constexpr Placement kNextArrow{704, 235};
inline constexpr Placement kPrevArrow{90, 235};
inline constexpr Placement kCloseButton{704, 335};

// ---- The shelf's rows --------------------------------------------------------------------------------
// One row at a time stands on the shelf: the thirteen category buttons, or an open category's strip (two
// strips drawn one over the other for a cosmetic: holder and coloured part). A row is a menu laid out side
// by side with its gap, centred on its position, and paged sideways by its step.

/// One category and its strip or strips.
struct Strip {
    const char* button;  ///< its button in the category row
    const char* first;  ///< the strip's picture for tags >= 1 ("%d" for an item family)
    bool firstTinted;
    const char* second;  ///< the strip drawn over it, or null
    bool secondTinted;
    int firstTag, lastTag;
    const char* none;  ///< the picture of tag 0, or null when image 0 of the family serves
    double itemScale;
    double gap, x, y;  ///< y already lowered by the 65 points of the open position
    double step;  ///< page step (0: a single page)
    int lastPage;
};

inline constexpr Strip kStrips[] = {
    {"makeup_panel_eye_btn.png", "makeuP_eye-colour-grayscale_btn.png", true, nullptr, false, 0, 30,
     "eyecolor_no_img.png", 0.6, 20, 1870, 15, 300, 10},
    {"makeup_eyebrow_btn.png", "eyebrow_grayscale_brush.png", true, "eyebrow_grayscalestick.png", true, 0, 30,
     "eyebrow_new_noimg.png", 1, 100, 2200, 25, 320, 11},
    {"panel_eyelash_btn.png", "eyelash_grayscale_stick.png", false, "eyelash_grayscale_brush.png", true, 0, 29,
     "eyelash_new_noimg.png", 1, 100, 2300, 65, 300, 12},
    {"panel_eyeshadow_btn.png", "panel_eyeshadow_grayscale_stickbottom.png", true,
     "panel_eyeshadow_grayscale_stick.png", false, 0, 29, "eyeshadow_new_noimg.png", 1, 30, 1000, 25, 300, 4},
    {"makeup_blush_btn.png", "panel_blush_stickbottom.png", true, "panel_blush_sticktop.png", false, 0, 30,
     "blush_new_noimg.png", 1, 30, 1090, 15, 280, 5},
    {"panel_eyeliner_btn.png", "eyeliner_brush_btn.png", true, "eyeliner_stick_btn.png", false, 0, 29,
     "eyeliner_new_noimg.png", 1, 50, 1800, 35, 280, 8},
    {"makeup_panel_lipstick_btn.png", "lipstick_bottom.png", false, "lips-grayscale.png", true, 0, 29, "lips_noimg.png",
     1, 60, 1800, -15, 270, 10},
    {"nakeup_earring_btn.png", "chirstmas_dressup_theme_panel_ear ring_ipad (%d).png", false, nullptr, false, 0, 5,
     nullptr, 1, 100, 700, 50, 200, 3},
    {"makeup_panel_nackless_btn.png", "chirstmas_dressup_theme_panel_neckleas_ipad (%d).png", false, nullptr, false, 0,
     5, nullptr, 1, 25, 400, 15, 0, 0},
    {"makeup_panel_hair_btn.png", "chirstmas_dressup_theme_panel_hair_ipad (%d).png", false, nullptr, false, 1, 5,
     nullptr, 1, 10, 400, 35, 310, 2},
    {"makeup_panel_hat_btn.png", "chirstmas_dressup_theme_panel_hat_ipad (%d).png", false, nullptr, false, 0, 4,
     nullptr, 1, 10, 370, 15, 0, 0},
    {"makeup_panel_gogles_btn.png", "dressup_panel_gogles_%d.png", false, nullptr, false, 0, 5, nullptr, 1, 10, 350, 15,
     0, 0},
    {"makeup_panel_scarff_btn.png", "chirstmas_dressup_theme_panel_scarf_ipad (%d).png", false, nullptr, false, 0, 5,
     nullptr, 1, 30, 600, 35, 300, 2},
};

/// The category row: the eye-colour button at 0.8, the others at 1.
inline constexpr double kRowX = 1700, kRowY = 50, kRowGap = 150;
inline constexpr double kEyeButtonScale = 0.8;
/// The row's page step is the game's to choose; with our buttons, 310 brings the last one on screen on
/// its last page (8).
inline constexpr double kRowStep = 310;
inline constexpr int kRowLastPage = 8;

}  // namespace gk::assetgen::makeup
