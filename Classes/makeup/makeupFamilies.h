#pragma once
// The picture families the makeup table shows its outfit and accessory strips with: "%d" is the item's
// tag, which is also the number the look keeps.

inline constexpr char kDressFamily[] = "chirstmas_makeup_theme_character_dress_ipad (%d).png";
inline constexpr char kHairFamily[] = "chirstmas_makeup_theme_character_hair_ipad (%d).png";
inline constexpr char kEarringFamily[] = "chirstmas_makeup_theme_character_ear ring_ipad (%d).png";
inline constexpr char kNecklaceFamily[] = "chirstmas_makeup_theme_character_neckleas_ipad (%d).png";
inline constexpr char kHatFamily[] = "chirstmas_makeup_theme_character_hat_ipad (%d).png";
inline constexpr char kGogglesFamily[] = "chirstmas_makeup_theme_character_goggles_ipad (%d).png";
inline constexpr char kScarfFamily[] = "chirstmas_makeup_theme_character_scarf_ipad (%d).png";

inline constexpr char kEarringStripFamily[] = "chirstmas_dressup_theme_panel_ear ring_ipad (%d).png";
inline constexpr char kNecklaceStripFamily[] = "chirstmas_dressup_theme_panel_neckleas_ipad (%d).png";
inline constexpr char kHairStripFamily[] = "chirstmas_dressup_theme_panel_hair_ipad (%d).png";
inline constexpr char kHatStripFamily[] = "chirstmas_dressup_theme_panel_hat_ipad (%d).png";
inline constexpr char kGogglesStripFamily[] = "dressup_panel_gogles_%d.png";
inline constexpr char kScarfStripFamily[] = "chirstmas_dressup_theme_panel_scarf_ipad (%d).png";
