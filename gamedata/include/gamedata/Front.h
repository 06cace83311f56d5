#pragma once
// The front screens' pictures: the splash, the home screen and the activity select screen (whose
// navigation buttons, sound switch, sparkles and snow are gamedata/Shared.h's).

namespace gamedata::front {

inline constexpr char kSplash[] = "splash_nimbletoe_portarit.png";
inline constexpr char kPlayButton[] = "play_portrait.png";

inline constexpr char kHomeBackground[] = "mainbg.jpg";
inline constexpr char kStartButton[] = "startbtn.png";

inline constexpr char kSelectBackground[] = "levelbg.png";
/// The four activities' pictures, one to a page of the select screen: spa, hair salon, makeup, dress-up.
inline constexpr const char* kActivityCards[4] = {"makeover.png", "level_hairsalon.png", "makeup.png", "dressup.png"};

}  // namespace gamedata::front
