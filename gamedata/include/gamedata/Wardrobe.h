#pragma once
// The wardrobe the makeup table and the dress-up room share: nine kinds of item, each numbered from its
// first to its last item, with its three picture families: the list (and strip) picture, the girl wearing
// it in the dress-up room and, for the seven kinds the makeup table puts on, the girl wearing it there.
//
// A new item is one more number here (`last`) and its drawing in tools/assetgen/wardrobe/.

#include "gamedata/Basics.h"

namespace gamedata::wardrobe {

/// In the dress-up room's list order (list number = kind + 1).
enum class Kind { Dress, Hair, Earrings, Necklace, Hat, Scarf, Handbag, Goggles, Shoes };
inline constexpr int kKindCount = 9;

struct KindData {
    Kind kind;
    int first, last;  ///< item numbers; item 0, where there is one, is "none"
    bool tinted;  ///< a room colours it with a slider
    const char* panel;  ///< the list and strip pictures, "%d" the item number
    const char* worn;  ///< on the girl in the dress-up room
    const char* wornAtTable;  ///< on the girl at the makeup table; null for the kinds she does not wear there
};

// clang-format off
inline constexpr KindData kKinds[kKindCount] = {
    {Kind::Dress, 1, 5, true, "chirstmas_dressup_theme_panel_dress_ipad (%d).png",
     "chirstmas_dressup_theme_character_dress_ipad (%d).png", "chirstmas_makeup_theme_character_dress_ipad (%d).png"},
    {Kind::Hair, 1, 5, true, "chirstmas_dressup_theme_panel_hair_ipad (%d).png",
     "chirstmas_dressup_theme_character_hair_ipad (%d).png", "chirstmas_makeup_theme_character_hair_ipad (%d).png"},
    {Kind::Earrings, 0, 5, false, "chirstmas_dressup_theme_panel_ear ring_ipad (%d).png",
     "chirstmas_dressup_theme_character_ear ring_ipad (%d).png",
     "chirstmas_makeup_theme_character_ear ring_ipad (%d).png"},
    {Kind::Necklace, 0, 5, false, "chirstmas_dressup_theme_panel_neckleas_ipad (%d).png",
     "chirstmas_dressup_theme_character_neckleas_ipad (%d).png",
     "chirstmas_makeup_theme_character_neckleas_ipad (%d).png"},
    {Kind::Hat, 0, 4, true, "chirstmas_dressup_theme_panel_hat_ipad (%d).png",
     "chirstmas_dressup_theme_character_hat_ipad (%d).png", "chirstmas_makeup_theme_character_hat_ipad (%d).png"},
    {Kind::Scarf, 0, 5, true, "chirstmas_dressup_theme_panel_scarf_ipad (%d).png",
     "chirstmas_dressup_theme_character_scarf_ipad (%d).png", "chirstmas_makeup_theme_character_scarf_ipad (%d).png"},
    {Kind::Handbag, 0, 5, true, "chirstmas_dressup_theme_panel_bag_ipad (%d).png",
     "chirstmas_dressup_theme_character_hand bag_ipad (%d).png", nullptr},
    {Kind::Goggles, 0, 5, false, "dressup_panel_gogles_%d.png",
     "chirstmas_dressup_theme_character_goggles_ipad (%d).png",
     "chirstmas_makeup_theme_character_goggles_ipad (%d).png"},
    {Kind::Shoes, 1, 5, true, "chirstmas_dressup_theme_panel_shoes_ipad (%d).png",
     "chirstmas_dressup_theme_character_shoes_ipad (%d).png", nullptr},
};
// clang-format on

/// The entry of `kind`.
constexpr const KindData& kindData(Kind kind) { return kKinds[static_cast<int>(kind)]; }

/// The most items any kind has, "none" included: the size of a room's table of one kind's list items.
constexpr int maxItems()
{
    int most = 0;
    for (const KindData& k : kKinds) {
        most = k.last + 1 > most ? k.last + 1 : most;
    }
    return most;
}

static_assert(
    [] {
        for (int i = 0; i < kKindCount; ++i) {
            if (static_cast<int>(kKinds[i].kind) != i || kKinds[i].first > kKinds[i].last || kKinds[i].first < 0) {
                return false;
            }
        }
        return true;
    }(),
    "kKinds is in Kind order, each kind with a range of items");

}  // namespace gamedata::wardrobe
