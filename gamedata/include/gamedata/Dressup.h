#pragma once
// The dress-up room: where it shows the girl, her face and what she wears (design units, inside the layer
// the room squashes to 0.85), its category buttons on two pages, the item list of each wardrobe kind with
// its scroll arrows, and the colour slider with its two palettes.

#include "gamedata/Basics.h"
#include "gamedata/Wardrobe.h"

namespace gamedata::dressup {

// ---- The room ----
inline constexpr char kBackground[] = "background1_1.jpg";  ///< at the centre
inline constexpr double kBackgroundStretch = 1.45;  ///< vertically
/// The lists' backdrop, at the window's middle height.
inline constexpr Placed kBackdrop{"dressuppanel.png", {100, 512}};
/// Falling snow from above the top edge, at the window's middle.
inline constexpr Placed kSnow{"snow_partical1.plist", {384, 1050}};

// ---- The girl and her face (mean scale unless a factor is given) ----
inline constexpr Point kEyesAt{447, 878};
inline constexpr Point kLipsAt{447, 842};
inline constexpr double kEyeScale = 0.92;
inline constexpr Placed kBody{"dressup_character.png", {471, 507}};
inline constexpr Placed kEyeBack{"dressup_back-eye.png", kEyesAt, kEyeScale};
inline constexpr Placed kIris{"dressup_eye-colour.png", kEyesAt, kEyeScale};
inline constexpr Placed kPupils{"dressup_black-eye.png", kEyesAt, kEyeScale};
inline constexpr Placed kBrowLeft{"dressup_eyebrow_left.png", {423, 889}};
inline constexpr Placed kBrowRight{"dressup_eyebrow_right.png", {470, 889}};
inline constexpr Placed kLips{"dressup_lips.png", kLipsAt};
inline constexpr Placed kTeeth{"dressup_teeth.png", kLipsAt};
inline constexpr Placed kLashesLeft{"dressup_eyelashnew_left.png", {421, 878}};
inline constexpr Placed kLashesRight{"dressup_eyelashnew_right.png", {473, 878}};

// ---- The category buttons (at kButtonX, kButtonScale of the mean scale, five on page 1, four on 2),
// and each kind's list: a column of its list pictures with no gap, centred on its start, scrolled up by
// its step up to kLastScroll times ----
inline constexpr double kButtonX = 715;
inline constexpr double kButtonScale = 0.6;
inline constexpr int kLastScroll = 2;

struct List {
    wardrobe::Kind kind;
    const char* button;
    int page;  ///< of the category buttons
    double buttonY;
    double itemScale;  ///< of the mean scale
    Point start;
    double step;  ///< scroll step, design units
    bool scrolls;  ///< the earrings, necklaces and hats fit without
    double a, b;  ///< the list's content size: (a * item width, b * item height)
    Point sparkleAt;  ///< where the sparkles burst when an item goes on
};

/// By kind (list number = kind + 1).
// clang-format off
inline constexpr List kLists[wardrobe::kKindCount] = {
    {wardrobe::Kind::Dress, "dress_btn.png", 1, 750, 1, {100, 300}, 300, true, 1, 5, {462, 561}},
    {wardrobe::Kind::Hair, "hair_btn.png", 1, 580, 1, {100, 200}, 300, true, 25, 1, {440, 870}},
    {wardrobe::Kind::Earrings, "earring_btn.png", 1, 410, 0.95, {100, 560}, 180, false, 1, 26, {395, 807}},
    {wardrobe::Kind::Necklace, "neckleas_btn.png", 1, 240, 1, {100, 550}, 180, false, 1, 26, {446, 743}},
    {wardrobe::Kind::Hat, "dresshat_btn.png", 1, 65, 1, {100, 600}, 300, false, 1, 22, {440, 870}},
    {wardrobe::Kind::Scarf, "scarf_btn.png", 2, 750, 1, {100, 350}, 200, true, 1, 22, {446, 743}},
    {wardrobe::Kind::Handbag, "hand-bag_btn.png", 2, 580, 1, {100, 350}, 180, true, 1, 22, {647, 443}},
    {wardrobe::Kind::Goggles, "goggles_btn.png", 2, 410, 1, {100, 450}, 180, true, 1, 22, {444, 829}},
    {wardrobe::Kind::Shoes, "shoes_btn.png", 2, 240, 1, {100, 150}, 350, true, 1, 26, {425, 147}},
};
// clang-format on
static_assert(
    [] {
        for (int i = 0; i < wardrobe::kKindCount; ++i) {
            if (static_cast<int>(kLists[i].kind) != i) return false;
        }
        return true;
    }(),
    "kLists is in Kind order");

/// The list of `kind`.
constexpr const List& listOf(wardrobe::Kind kind) { return kLists[static_cast<int>(kind)]; }

/// The arrows (mean scale): the category pages' and the open list's.
inline constexpr Placed kPageDown{"panel_down_button.png", {610, 120}};
inline constexpr Placed kPageUp{"panel_up_button.png", {610, 720}};
inline constexpr Placed kListDown{"panel_down_button.png", {250, 144}};
inline constexpr Placed kListUp{"panel_up_button.png", {250, 780}};

// ---- What she wears (mean scale) ----
struct Worn {
    wardrobe::Kind kind;
    Point at;
};
/// In the order the room puts them on (later ones drawn over earlier ones of the same depth).
inline constexpr Worn kOutfit[] = {
    {wardrobe::Kind::Shoes, {437, 215}},   {wardrobe::Kind::Dress, {469, 546}},
    {wardrobe::Kind::Hair, {442, 778}},    {wardrobe::Kind::Earrings, {447, 852}},
    {wardrobe::Kind::Handbag, {638, 490}}, {wardrobe::Kind::Hat, {455, 915}},
    {wardrobe::Kind::Scarf, {454, 730}},   {wardrobe::Kind::Necklace, {449, 767}},
    {wardrobe::Kind::Goggles, {446, 874}},
};
/// Where the room shows `kind` on the girl.
constexpr Point wornAt(wardrobe::Kind kind)
{
    for (const Worn& worn : kOutfit) {
        if (worn.kind == kind) return worn.at;
    }
    return kCanvasCentre;
}

// ---- The colour slider: upright beside the open list (kSliderScale of the mean scale, turned -90
// degrees so its minimum is at the bottom), one for each tinted kind ----
inline constexpr char kSliderTrack[] = "sliderTrack.png";
inline constexpr char kSliderProgress[] = "sliderProgress.png";
inline constexpr char kSliderThumb[] = "sliderThumb.png";
inline constexpr Point kSliderAt{270, 510};
inline constexpr double kSliderScale = 0.6;

/// A band of slider values and its colour in the dress's palette and in the other kinds'.
struct Band {
    int last;  ///< the band's highest value; it starts after the previous band's last
    Rgb dress;
    Rgb item;
};
/// The 48 bands: 0-5 white, 6-20, then five values each, and 246-255.
inline constexpr Band kBands[] = {
    {5, {255, 255, 255}, {255, 255, 255}},   {20, {220, 20, 60}, {220, 20, 60}},
    {25, {139, 95, 101}, {139, 95, 101}},    {30, {219, 112, 147}, {219, 112, 147}},
    {35, {255, 62, 150}, {255, 62, 150}},    {40, {122, 55, 139}, {122, 55, 139}},
    {45, {202, 225, 255}, {202, 225, 255}},  {50, {0, 191, 255}, {0, 191, 255}},
    {55, {0, 245, 255}, {0, 245, 255}},      {60, {0, 199, 140}, {0, 199, 140}},
    {65, {107, 142, 35}, {107, 142, 35}},    {70, {255, 255, 0}, {255, 255, 10}},
    {75, {205, 133, 0}, {205, 133, 60}},     {80, {255, 69, 0}, {255, 69, 50}},
    {85, {205, 79, 57}, {205, 79, 57}},      {90, {56, 142, 142}, {56, 142, 142}},
    {95, {198, 113, 113}, {198, 113, 113}},  {100, {82, 139, 139}, {82, 139, 139}},
    {105, {238, 180, 34}, {238, 180, 34}},   {110, {142, 142, 142}, {142, 142, 142}},
    {115, {139, 90, 0}, {139, 90, 200}},     {120, {60, 134, 54}, {60, 134, 54}},
    {125, {215, 165, 32}, {215, 165, 32}},   {130, {255, 165, 10}, {255, 165, 10}},
    {135, {50, 60, 71}, {50, 60, 71}},       {140, {2, 100, 200}, {2, 100, 200}},
    {145, {205, 104, 137}, {205, 104, 137}}, {150, {176, 176, 176}, {176, 176, 176}},
    {155, {255, 62, 150}, {255, 62, 150}},   {160, {255, 131, 250}, {255, 131, 250}},
    {165, {180, 82, 205}, {180, 82, 205}},   {170, {154, 50, 205}, {154, 50, 205}},
    {175, {72, 118, 255}, {72, 118, 255}},   {180, {185, 211, 238}, {185, 211, 238}},
    {185, {108, 123, 139}, {108, 123, 139}}, {190, {0, 191, 255}, {5, 191, 255}},
    {195, {0, 206, 209}, {50, 206, 209}},    {200, {122, 197, 205}, {122, 197, 205}},
    {205, {154, 192, 205}, {154, 192, 205}}, {210, {0, 128, 128}, {70, 128, 128}},
    {215, {0, 199, 140}, {100, 199, 140}},   {220, {0, 250, 154}, {130, 250, 154}},
    {225, {200, 255, 200}, {200, 255, 10}},  {230, {0, 100, 128}, {45, 100, 128}},
    {235, {60, 70, 10}, {60, 70, 60}},       {240, {139, 139, 10}, {139, 139, 150}},
    {245, {139, 117, 10}, {139, 117, 10}},   {255, {139, 150, 50}, {}},  // the item colour is each kind's own
};
static_assert(sizeof kBands / sizeof kBands[0] == 48);

/// The item palette's last band (246-255) is each kind's own.
struct LastBand {
    wardrobe::Kind kind;
    Rgb colour;
};
inline constexpr LastBand kLastItemBands[] = {
    {wardrobe::Kind::Hair, {50, 100, 10}},    {wardrobe::Kind::Hat, {50, 117, 150}},
    {wardrobe::Kind::Scarf, {139, 255, 20}},  {wardrobe::Kind::Handbag, {60, 80, 255}},
    {wardrobe::Kind::Shoes, {200, 255, 150}},
};

}  // namespace gamedata::dressup
