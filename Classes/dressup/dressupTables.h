#pragma once
// What the dress-up room knows about each of its nine kinds of item and six colour sliders, in one
// place for the files that build the room, open its lists, put items on and tint them.

#include "shell/AppGlobals.h"
#include "dressup/dressup.h"

namespace dressupTables {

/// One kind of item: its category button, its list and the picture the girl wears.
struct ListSpec {
    const char* button;  ///< category button picture
    int page;  ///< category page of the button
    float buttonY;  ///< design units, at x 715
    void (dressup::*open)();
    const char* panelFamily;  ///< list item pictures, "%d" the tag
    int firstTag, lastTag;
    float itemScale;  ///< factor of mean_scale
    gk::Vec2 start;  ///< design units
    float step;  ///< scroll step, design units
    float a, b;  ///< content size: (a * item width, b * item height)
    void (dressup::*wearMethod)(gk::MenuItem*);
    const char* wornFamily;  ///< pictures the girl wears, "%d" the tag
    gk::Vec2 sparkleAt;  ///< design units
};

/// By list number ([0] unused); one kind of item to each group of rows.
// clang-format off
inline const ListSpec kLists[kDressupListCount + 1] = {
    {},
    {"dress_btn.png", 1, 750, &dressup::display_dress, "chirstmas_dressup_theme_panel_dress_ipad (%d).png", 1, 5,
     1.f, {100, 300}, 300, 1, 5, &dressup::change_dress, "chirstmas_dressup_theme_character_dress_ipad (%d).png",
     {462, 561}},
    {"hair_btn.png", 1, 580, &dressup::display_hair, "chirstmas_dressup_theme_panel_hair_ipad (%d).png", 1, 5, 1.f,
     {100, 200}, 300, 25, 1, &dressup::change_hair, "chirstmas_dressup_theme_character_hair_ipad (%d).png",
     {440, 870}},
    {"earring_btn.png", 1, 410, &dressup::display_earring, "chirstmas_dressup_theme_panel_ear ring_ipad (%d).png", 0,
     5, 0.95f, {100, 560}, 180, 1, 26, &dressup::change_earring,
     "chirstmas_dressup_theme_character_ear ring_ipad (%d).png", {395, 807}},
    {"neckleas_btn.png", 1, 240, &dressup::display_nackless, "chirstmas_dressup_theme_panel_neckleas_ipad (%d).png",
     0, 5, 1.f, {100, 550}, 180, 1, 26, &dressup::change_nackless,
     "chirstmas_dressup_theme_character_neckleas_ipad (%d).png", {446, 743}},
    {"dresshat_btn.png", 1, 65, &dressup::display_cap, "chirstmas_dressup_theme_panel_hat_ipad (%d).png", 0, 4, 1.f,
     {100, 600}, 300, 1, 22, &dressup::change_cap, "chirstmas_dressup_theme_character_hat_ipad (%d).png",
     {440, 870}},
    {"scarf_btn.png", 2, 750, &dressup::display_scarff, "chirstmas_dressup_theme_panel_scarf_ipad (%d).png", 0, 5,
     1.f, {100, 350}, 200, 1, 22, &dressup::change_scarff, "chirstmas_dressup_theme_character_scarf_ipad (%d).png",
     {446, 743}},
    {"hand-bag_btn.png", 2, 580, &dressup::display_handbag, "chirstmas_dressup_theme_panel_bag_ipad (%d).png", 0, 5,
     1.f, {100, 350}, 180, 1, 22, &dressup::change_handbag,
     "chirstmas_dressup_theme_character_hand bag_ipad (%d).png", {647, 443}},
    {"goggles_btn.png", 2, 410, &dressup::display_gogles, "dressup_panel_gogles_%d.png", 0, 5, 1.f, {100, 450}, 180,
     1, 22, &dressup::change_gogles, "chirstmas_dressup_theme_character_goggles_ipad (%d).png", {444, 829}},
    {"shoes_btn.png", 2, 240, &dressup::display_shoues, "chirstmas_dressup_theme_panel_shoes_ipad (%d).png", 1, 5,
     1.f, {100, 150}, 350, 1, 26, &dressup::change_shoues, "chirstmas_dressup_theme_character_shoes_ipad (%d).png",
     {425, 147}},
};
// clang-format on

/// One colour slider: the kind it tints, the list of that kind, its global and its look-state triple.
struct ColourSpec {
    ColourCategory kind;
    int list;
    gk::ControlSlider** control;
    void (dressup::*callback)(gk::ControlSlider*);
    int* r;
    int* g;
    int* b;
};

/// In the order the room builds the sliders.
inline const ColourSpec kColours[] = {
    {kColourDress, kListDress, &slider, &dressup::give_color, &var_color_pass_dress_r, &var_color_pass_dress_g,
     &var_color_pass_dress_b},
    {kColourHair, kListHair, &slider_hair, &dressup::give_hair_color, &var_color_pass_hair_r, &var_color_pass_hair_g,
     &var_color_pass_hair_b},
    {kColourHat, kListHat, &slider_cap, &dressup::give_cap_color, &var_color_pass_cap_r, &var_color_pass_cap_g,
     &var_color_pass_cap_b},
    {kColourScarf, kListScarf, &slider_scaff, &dressup::give_scaff_color, &var_color_pass_scaff_r,
     &var_color_pass_scaff_g, &var_color_pass_scaff_b},
    {kColourHandbag, kListHandbag, &slider_handbag, &dressup::give_handbag_color, &var_color_pass_handbag_r,
     &var_color_pass_handbag_g, &var_color_pass_handbag_b},
    {kColourShoes, kListShoes, &slider_shoues, &dressup::give_shoues_color, &var_color_pass_shoues_r,
     &var_color_pass_shoues_g, &var_color_pass_shoues_b},
};

/// The slider entry of `kind`.
inline const ColourSpec& colourSpec(ColourCategory kind)
{
    for (const ColourSpec& spec : kColours) {
        if (spec.kind == kind) return spec;
    }
    return kColours[0];
}

/// A triple counts as chosen only when all three channels are above 0.
inline bool chosen(int r, int g, int b) { return r > 0 && g > 0 && b > 0; }
/// The triple as a colour when chosen, else white.
inline gk::Color3B chosenOrWhite(int r, int g, int b)
{
    if (!chosen(r, g, b)) return {255, 255, 255};
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

/// The family picture of number `tag` ("%d" replaced).
std::string familyPicture(const char* family, int tag);

}  // namespace dressupTables
