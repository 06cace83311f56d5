#pragma once
// The makeup table: where it shows the girl's face layers and what she wears (design units, inside the
// layer the room squashes to 0.85), its products, and the shelf's rows: the thirteen category buttons and
// each category's strip or strips. The face layers' places are ours to choose (the design gives the
// features' neighbourhoods); the pictures are drawn to sit on her features there.

#include "gamedata/Basics.h"
#include "gamedata/MakeupColours.h"
#include "gamedata/Shared.h"
#include "gamedata/Wardrobe.h"

namespace gamedata::makeup {

// ---- The room ----
inline constexpr char kBackground[] = "makeover-&-mmakeup_theme_background_ipad.png";  ///< at the centre
inline constexpr double kBackgroundStretch = 1.25;  ///< vertically
inline constexpr char kCharacter[] = "makeup_theme_character_ipad.png";  ///< at the centre, mean scale
/// The shelf board (the hair salon's counter), `kShelfLowered` points below its place, 1.3 tall.
inline constexpr Placed kShelf{shared::kShelfBoard, {384, 60}};
inline constexpr double kShelfLowered = 100;
inline constexpr double kShelfStretch = 1.3;

// ---- The face, restored from the look (mean scale unless the room says otherwise) ----
inline constexpr Point kEyesAt{342, 612};
inline constexpr Point kLipsAt{342, 486};
inline constexpr Placed kShadowLeft{"makeup_eyeshadow_left_1.png", {259, 646}};
inline constexpr Placed kShadowRight{"makeup_eyeshadow_right_1.png", {425, 646}};
inline constexpr Placed kEyeBack{"makeup_back-eye.png", kEyesAt};
inline constexpr Placed kIris{"makeup_eye-colour.png", kEyesAt};  ///< twice: the iris and the one under it
inline constexpr Placed kPupils{"makeup_black-eye.png", kEyesAt};
inline constexpr Placed kBrowLeft{"eye-bro-left.png", {259, 703}};
inline constexpr Placed kBrowRight{"eye-bro-right.png", {425, 703}};
/// The brows' paint layers, just below the brows and a little larger.
inline constexpr Placed kBrowPaintLeft{kBrowLeft.picture, {259, 701}, 1.01};
inline constexpr Placed kBrowPaintRight{kBrowRight.picture, {425, 701}, 1.01};
inline constexpr Placed kLips{"makeup_lips.png", kLipsAt};
inline constexpr Placed kTeeth{"makeup_lips_teeth.png", kLipsAt};
inline constexpr Placed kBlushLeft{"makeup_left_blush.png", {222, 520}};
inline constexpr Placed kBlushRight{"makeup_right_blush.png", {462, 520}};
inline constexpr Placed kLashesLeft{"makeup_new_left_eyelash.png", {220, 668}};
inline constexpr Placed kLashesRight{"makeupp_new_right_eyelash.png", {464, 668}};
inline constexpr Placed kLinerLeft{"makeup_eyeliner_left.png", {250, 643}};
inline constexpr Placed kLinerRight{"makeup_eyeliner_right.png", {434, 643}};
/// "Icon.png" is never seen: its box is where the lips and the cheeks take the products.
inline constexpr Placed kLipsHitArea{"Icon.png", kLipsAt, 0.5};
inline constexpr Placed kCheekHitLeft{"Icon.png", {268, 432}, 0.7};
inline constexpr Placed kCheekHitRight{"Icon.png", {497, 441}, 0.7};

// ---- What she wears at the table (scaled like the room) ----
struct Worn {
    wardrobe::Kind kind;
    Point at;  ///< kCanvasCentre: at the window's centre
};
inline constexpr Worn kOutfit[] = {
    {wardrobe::Kind::Dress, {393, 217}},    {wardrobe::Kind::Hair, {384, 515}},
    {wardrobe::Kind::Earrings, {341, 508}}, {wardrobe::Kind::Necklace, kCanvasCentre},
    {wardrobe::Kind::Hat, kCanvasCentre},   {wardrobe::Kind::Goggles, {345, 612}},
    {wardrobe::Kind::Scarf, kCanvasCentre},
};
/// Where the table shows `kind` on the girl.
constexpr Point wornAt(wardrobe::Kind kind)
{
    for (const Worn& worn : kOutfit) {
        if (worn.kind == kind) return worn.at;
    }
    return kCanvasCentre;
}

// ---- The products the finger drags: the part tinted with the chosen colour, and its holder ----
struct Product {
    const char* colour;
    const char* holder;
};
inline constexpr Product kLipstick{"lips-grayscale.png", "lipstick_bottom.png"};
inline constexpr Product kBrowPencil{"eyebrow_grayscalestick.png", "eyebrow_grayscale_brush.png"};
inline constexpr Product kShadowWand{"panel_eyeshadow_grayscale_stickbottom.png",
                                     "panel_eyeshadow_grayscale_stick.png"};
inline constexpr Product kLiner{"eyeliner_grayscale_brush.png", "eyeliner_stick.png"};
inline constexpr Product kBlushBrush{"panel_blush_stickbottom.png", "panel_blush_sticktop.png"};
inline constexpr Product kMascara{"eyelash_grayscale_brush.png", "eyelash_grayscale_stick.png"};  ///< only tinted
/// The eyeliner as its strip shows it, and the eye colours' swatch.
inline constexpr Product kLinerInStrip{"eyeliner_brush_btn.png", "eyeliner_stick_btn.png"};
inline constexpr char kEyeSwatch[] = "makeuP_eye-colour-grayscale_btn.png";

// ---- The arrows and the close button (mean scale), `kRowLowered` points below their places ----
inline constexpr double kRowLowered = 65;
inline constexpr Placed kNextArrow{"makeup_next_btn.png", {704, 300}};
inline constexpr Placed kPrevArrow{"makeup_prev_btn.png", {90, 300}};
inline constexpr Placed kCloseButton{"makeup_cancle-button.png", {704, 400}};  ///< while a category is open

// ---- The shelf's rows ----
// One row at a time stands on the shelf: the category row, or an open category's strip (for a cosmetic
// two strips drawn one over the other, holder and coloured part, item n of each making one product). A
// row is a menu laid out side by side with its gap, centred on its position, paged sideways by its step.

struct Strip {
    const char* button;  ///< its button in the category row
    const char* first;  ///< the first strip's picture for tags 1 and up ("%d" for a wardrobe family)
    bool firstTinted;  ///< item n takes colour n of the category's table
    const char* second;  ///< the strip drawn over it; null for a single strip
    bool secondTinted;
    int acting;  ///< which strip's items carry the category's action (0 first, 1 second)
    int firstTag, lastTag;
    const char* none;  ///< tag 0's picture in both strips; null where item 0 of the family serves
    double itemScale;  ///< 1: the room's scale; otherwise the mean scale times this
    double gap;
    Point open;  ///< then `lowered` points down
    double lowered;
    double step;  ///< page step; 0 for a single page
    int lastPage;
    const ColourTable* colours;  ///< what tints the tinted strips; null for the wardrobe's
};

/// The strip of a wardrobe kind: its list pictures, its items.
constexpr Strip accessoryStrip(const char* button, wardrobe::Kind kind, double gap, Point open, double step,
                               int lastPage)
{
    const wardrobe::KindData& k = wardrobe::kindData(kind);
    return {button,  k.panel, false, nullptr, false,       0,    k.first,  k.last,
            nullptr, 1,       gap,   open,    kRowLowered, step, lastPage, nullptr};
}

/// The categories, in the row's order.
enum class Category {
    EyeColour,
    Eyebrow,
    Eyelash,
    Eyeshadow,
    Blush,
    Eyeliner,
    Lipstick,
    Earrings,
    Necklace,
    Hair,
    Hat,
    Goggles,
    Scarf
};

/// By Category, eye colour first, scarf last.
// clang-format off
inline constexpr Strip kStrips[] = {
    {"makeup_panel_eye_btn.png", kEyeSwatch, true, nullptr, false, 0, 0, 30, "eyecolor_no_img.png", 0.6, 20,
     {1870, 80}, kRowLowered, 300, 10, &kEyeColours},
    {"makeup_eyebrow_btn.png", kBrowPencil.holder, true, kBrowPencil.colour, true, 1, 0, 30, "eyebrow_new_noimg.png",
     1, 100, {2200, 90}, kRowLowered, 320, 11, &kEyebrowColours},
    {"panel_eyelash_btn.png", kMascara.holder, false, kMascara.colour, true, 0, 0, 29, "eyelash_new_noimg.png", 1,
     100, {2300, 130}, kRowLowered, 300, 12, &kEyelashColours},
    {"panel_eyeshadow_btn.png", kShadowWand.colour, true, kShadowWand.holder, false, 0, 0, 29,
     "eyeshadow_new_noimg.png", 1, 30, {1000, 90}, kRowLowered, 300, 4, &kEyeshadowColours},
    {"makeup_blush_btn.png", kBlushBrush.colour, true, kBlushBrush.holder, false, 0, 0, 30, "blush_new_noimg.png", 1,
     30, {1090, 80}, kRowLowered, 280, 5, &kBlushColours},
    {"panel_eyeliner_btn.png", kLinerInStrip.colour, true, kLinerInStrip.holder, false, 0, 0, 29,
     "eyeliner_new_noimg.png", 1, 50, {1800, 100}, kRowLowered, 280, 8, &kEyelinerColours},
    {"makeup_panel_lipstick_btn.png", kLipstick.holder, false, kLipstick.colour, true, 1, 0, 29, "lips_noimg.png", 1,
     60, {1800, 130}, 145, 270, 10, &kLipstickColours},
    accessoryStrip("nakeup_earring_btn.png", wardrobe::Kind::Earrings, 100, {700, 115}, 200, 3),
    accessoryStrip("makeup_panel_nackless_btn.png", wardrobe::Kind::Necklace, 25, {400, 80}, 0, 0),
    accessoryStrip("makeup_panel_hair_btn.png", wardrobe::Kind::Hair, 10, {400, 100}, 310, 2),
    accessoryStrip("makeup_panel_hat_btn.png", wardrobe::Kind::Hat, 10, {370, 80}, 0, 0),
    accessoryStrip("makeup_panel_gogles_btn.png", wardrobe::Kind::Goggles, 10, {350, 80}, 0, 0),
    accessoryStrip("makeup_panel_scarff_btn.png", wardrobe::Kind::Scarf, 30, {600, 100}, 300, 2),
};
// clang-format on
inline constexpr int kStripCount = sizeof kStrips / sizeof kStrips[0];
static_assert(kStripCount == static_cast<int>(Category::Scarf) + 1);

/// The strip of `category`.
constexpr const Strip& stripOf(Category category) { return kStrips[static_cast<int>(category)]; }

/// The most tags a strip has: the size of the room's table of one strip's items.
constexpr int maxStripItems()
{
    int most = 0;
    for (const Strip& s : kStrips) {
        most = s.lastTag + 1 > most ? s.lastTag + 1 : most;
    }
    return most;
}

/// The category row: the buttons in kStrips' order, side by side with its gap, `kRowLowered` points below
/// its place; the eye-colour button at the mean scale times kEyeButtonScale, the others at the room's.
inline constexpr Point kRowAt{1700, 115};
inline constexpr double kRowGap = 150;
inline constexpr double kEyeButtonScale = 0.8;
/// The row's page step is the game's to choose: with our buttons (100 across, the eye colour's 84) and
/// the row's gap of 150, 374 stops every page with three whole buttons and none across a screen edge,
/// and brings the last one on screen on its last page.
inline constexpr double kRowStep = 374;
inline constexpr int kRowLastPage = 8;

}  // namespace gamedata::makeup
