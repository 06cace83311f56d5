#pragma once
// What the dress-up room knows about each of its nine kinds of item and six colour sliders, in one
// place for the files that build the room, open its lists, put items on and tint them.

#include "shell/AppGlobals.h"
#include "dressup/dressup.h"
#include "gamedata/Dressup.h"

namespace dressupTables {

/// The game's data of list `list` (1..9): its button, place and steps (gamedata/Dressup.h), and the
/// wardrobe kind it shows (its items and pictures, gamedata/Wardrobe.h).
inline const gamedata::dressup::List& listData(int list) { return gamedata::dressup::kLists[list - 1]; }
inline const gamedata::wardrobe::KindData& kindOf(int list) { return gamedata::wardrobe::kKinds[list - 1]; }

/// What a list's category button opens and what its items do, by list number ([0] unused).
struct ListActions {
    void (dressup::*open)();
    void (dressup::*wearMethod)(gk::MenuItem*);
};
inline const ListActions kListActions[kDressupListCount + 1] = {
    {},
    {&dressup::display_dress, &dressup::change_dress},
    {&dressup::display_hair, &dressup::change_hair},
    {&dressup::display_earring, &dressup::change_earring},
    {&dressup::display_nackless, &dressup::change_nackless},
    {&dressup::display_cap, &dressup::change_cap},
    {&dressup::display_scarff, &dressup::change_scarff},
    {&dressup::display_handbag, &dressup::change_handbag},
    {&dressup::display_gogles, &dressup::change_gogles},
    {&dressup::display_shoues, &dressup::change_shoues},
};

/// One colour slider: the kind it tints, the list of that kind, its global and its colour in the look.
struct ColourSpec {
    ColourCategory kind;
    int list;
    gk::ControlSlider** control;
    void (dressup::*callback)(gk::ControlSlider*);
    LookColour colour;
};

/// In the order the room builds the sliders.
inline const ColourSpec kColours[] = {
    {kColourDress, kListDress, &slider, &dressup::give_color, look::dress},
    {kColourHair, kListHair, &slider_hair, &dressup::give_hair_color, look::hair},
    {kColourHat, kListHat, &slider_cap, &dressup::give_cap_color, look::cap},
    {kColourScarf, kListScarf, &slider_scaff, &dressup::give_scaff_color, look::scarf},
    {kColourHandbag, kListHandbag, &slider_handbag, &dressup::give_handbag_color, look::handbag},
    {kColourShoes, kListShoes, &slider_shoues, &dressup::give_shoues_color, look::shoes},
};

/// The slider entry of `kind`.
inline const ColourSpec& colourSpec(ColourCategory kind)
{
    for (const ColourSpec& spec : kColours) {
        if (spec.kind == kind) return spec;
    }
    return kColours[0];
}

}  // namespace dressupTables
