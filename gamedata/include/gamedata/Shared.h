#pragma once
// Pictures and sounds several screens share: the navigation buttons, the sound switch, the click
// sounds, the sparkles, the snow and the shelf board.

namespace gamedata::shared {

inline constexpr char kLevelsButton[] = "menubtn.png";  ///< back to the select screen, in every activity
inline constexpr char kNextButton[] = "next-button.png";  ///< on to the next activity; the select screen's page
inline constexpr char kPrevButton[] = "prev-button.png";  ///< the select screen's previous page
inline constexpr char kBackButton[] = "back-button.png";  ///< the select screen's way home
inline constexpr char kSoundOn[] = "soundon.png";
inline constexpr char kSoundOff[] = "soundoff.png";
inline constexpr char kShareButton[] = "sharebtn.png";

inline constexpr char kTapSound[] = "Tap Button.mp3";  ///< a button
inline constexpr char kItemSound[] = "DV_vocal_50.mp3";  ///< an item put on or a colour picked
inline constexpr char kShareSound[] = "other Button_2.mp3";  ///< the home screen's share
inline constexpr char kMusic[] = "background sound.mp3";

inline constexpr char kSparkle[] = "spark.png";  ///< the front screens' rotating sparkles
inline constexpr char kSnow[] = "snow_particle.plist";  ///< the front screens' falling snow
inline constexpr char kStarBurst[] = "hair_star.plist";  ///< over an accessory just put on

/// The counter board the hair salon's tools and the makeup table's rows stand on.
inline constexpr char kShelfBoard[] = "makeupshelf.png";

}  // namespace gamedata::shared
