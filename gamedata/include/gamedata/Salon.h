#pragma once
// The hair salon: its room, the girl's layers with the design's places (design units, inside the layer
// the room squashes to 0.85), her faces, the strands' pictures, the shelf's tool icons and colour bottles,
// the pictures that follow the finger, the particle effects and the tools' sounds and lines.

#include "gamedata/Basics.h"
#include "gamedata/Shared.h"

namespace gamedata::salon {

// ---- The room ----
inline constexpr char kBackground[] = "Hairsalon_bg.png";  ///< at the centre
inline constexpr double kBackgroundStretch = 1.25;  ///< vertically
/// The shelf board (gamedata::shared::kShelfBoard) stands at y 90 points, lowered 200 design units, 1.45
/// tall.
inline constexpr double kShelfBoardY = 90, kShelfBoardLowered = 200, kShelfBoardStretch = 1.45;

// ---- The girl's faces: eyelid frames (1 open, 2 shut, 3 squeezed, 4 squinting) and moods ----
inline constexpr const char* kLidFramesLeft[4] = {"hairsalon_eyeani_L1.png", "hairsalon_eyeani_L2.png",
                                                  "hairsalon_eyeani_L3.png", "hairsalon_eyeani_L4.png"};
inline constexpr const char* kLidFramesRight[4] = {"hairsalon_eyeani_R1.png", "hairsalon_eyeani_R2.png",
                                                   "hairsalon_eyeani_R3.png", "hairsalon_eyeani_R4.png"};
/// One feature's pictures by mood; the blowing face has two frames (the lips' second is null).
struct Moods {
    const char* normal;
    const char* happy;
    const char* angry;
    const char* sad;
    const char* blowIn;
    const char* blowOut;
};
inline constexpr Moods kBrowMoods{"Hairalon_EyeBrow_normal.png", "Hairalon_EyeBrow_happy.png",
                                  "Hairalon_EyeBrow_angry.png",  "Hairalon_EyeBrow_sad.png",
                                  "Hairalon_EyeBrow_blow1.png",  "Hairalon_EyeBrow_blow2.png"};
inline constexpr Moods kLipsMoods{"Hairsalon_Lips_Normal.png", "Hairsalon_Lips_happy.png", "Hairsalon_Lips_angry.png",
                                  "Hairsalon_Lips_sad.png",    "Hairsalon_Lips_blow1.png", nullptr};

// ---- The girl, layer by layer ----
inline constexpr Placed kEyeWhiteLeft{"hairsalon_eyewhite_L.png", {336.18, 593.91}};  ///< both eyes' whites
inline constexpr Placed kEyeWhiteRight{"hairsalon_eyewhite_R.png", {4740000.93, 507.03}};  ///< off the screen
inline constexpr Placed kEyeballLeft{"HV_eyeball_L.png", {253.3, 592.89}};  ///< mirrored
inline constexpr Placed kEyeballRight{"HV_eyeball_R.png", {426.95, 593.89}};
inline constexpr Placed kBody{"Hairsalon_Body.png", {412.04, 245.52}};
inline constexpr Placed kFace{"Hairsalon_face.png", {334.13, 636.7}};
inline constexpr Placed kNose{"Hairsalon_Nose.png", {342.13, 532.96}};
inline constexpr Placed kBrows{kBrowMoods.normal, {332.18, 651.83}};
inline constexpr Placed kLips{kLipsMoods.normal, {342.13, 459.05}};
inline constexpr Placed kLidsLeft{kLidFramesLeft[0], {237.31, 592.83}};
inline constexpr Placed kLidsRight{kLidFramesRight[0], {441, 594.78}};

// ---- The strands: two wind frames of each style (straight, curly, soft curls) ----
inline constexpr const char* kStrandFrames[3][2] = {
    {"Straight_Hair_1.png", "Straight_Hair_2.png"},
    {"Curl_Hair_1.png", "Curl_Hair_2.png"},
    {"Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"},
};
inline constexpr char kSplash[] = "HairParticleImage.png";  ///< a drop shaken off by the dryer

// ---- The shelf ----
/// The twelve tool icons by tool number ([0] unused).
inline constexpr const char* kToolIcons[13] = {
    nullptr,
    "hairsalon_panel_shampoo.png",
    "hairsalon_panel_towel.png",
    "hairsalon_panel_shower.png",
    "hairsalon_panel_hairgrow.png",
    "hairsalon_panel_comb.png",
    "hairsalon_panelHairDryer.png",
    "hairsalon_panel_scissor.png",
    "hairsalon_panel_rimmer.png",
    "hairsalon_panel_hairtatner.png",
    "hairsalon_panel_haircurler.png",
    "hairsalon_panelhairollcurler.png",
    "hairsalon_panel_lezar.png",
};
/// The hair grow jar's stick, a child of its icon (in the icon's own pixels).
inline constexpr Placed kGrowStick{"hairsalon_hair_grow_stick.png", {100, 200}};
inline constexpr Placed kRightArrow{"hairsalon_Right_Arrow.png", {736, 100}};
inline constexpr Placed kLeftArrow{"hairsalon_Left_Arrow.png", {30, 100}};
inline constexpr Placed kHintHand{"HairSalonHand.png", {380, 387}, 0.7};
/// The twelve colour bottles and their caps, at kBottleScale; each bottle carries a bauble as a child (in
/// the bottle's own pixels).
inline constexpr char kBottle[] = "hairsalon_colourbottle.png";
inline constexpr char kBottleCap[] = "hairsalon_colourbottlecap.png";
inline constexpr double kBottleScale = 0.75;
inline constexpr Placed kBauble{"hairsalon_chistmasball.png", {59, 122}};
/// The bottles' colours by bottle number ([0] unused).
inline constexpr Rgb kBottleColours[13] = {
    {},           {26, 159, 202}, {6, 68, 185},  {65, 0, 112},   {76, 231, 41}, {255, 240, 205}, {255, 0, 0},
    {251, 81, 0}, {10, 10, 10},   {219, 0, 168}, {204, 253, 76}, {60, 14, 8},   {250, 222, 130},
};
/// Never seen: follows the finger and gives the tools their hit area.
inline constexpr Placed kProbe{"Black_Dot.png", {650, 100}};

// ---- What follows the finger, and the effects ----
inline constexpr char kShampooHand[] = "ShampooHand.png";
inline constexpr char kMovingTowel[] = "hairsalon_moving_towel.png";
inline constexpr char kMovingShower[] = "hairsalon_moving_shower.png";
inline constexpr char kBubble[] = "ShampooBubble.png";
inline constexpr char kDrop[] = "sprywater.png";
inline constexpr char kShowerWater[] = "shower_view1_particle.plist";
inline constexpr char kDryerAir[] = "DrierNew.plist";
inline constexpr char kGrowSparkle[] = "HairOilParticalNew.plist";
inline constexpr char kTapSparkle[] = "TapParticalNew.plist";

// ---- Sounds and lines ----
/// A tool's line the first time it is used (null for the four silent tools) and the sound it loops.
struct ToolSounds {
    const char* firstLine;
    const char* loop;
};
inline constexpr ToolSounds kShampooSounds{"NICE SHAMPOO .mp3", "shampoo rub.mp3"};
inline constexpr ToolSounds kTowelSounds{"NICE .mp3", "towel.mp3"};
inline constexpr ToolSounds kShowerSounds{"shower.mp3", "Shower1.mp3"};
inline constexpr ToolSounds kCombSounds{"BEAUTIFUL HAIR .mp3", "comb.mp3"};
inline constexpr ToolSounds kDryerSounds{nullptr, "blower.mp3"};
inline constexpr ToolSounds kScissorSounds{"NICE HAIR CUT .mp3", "scissor cut.mp3"};
inline constexpr ToolSounds kTrimmerSounds{"TRIM THE HAIR CAREFULLY .mp3", "hair trimmer.mp3"};
inline constexpr ToolSounds kHairGrowSounds{nullptr, "hair restoration.mp3"};
inline constexpr ToolSounds kStraightenerSounds{"I LOVE THE STRAIGHTEN THE HAIR.mp3", "hair straightener.mp3"};
inline constexpr ToolSounds kCurlerSounds{"HEY CURLY HAIR .mp3", "hair design machine sound.mp3"};
inline constexpr ToolSounds kSoftCurlerSounds{nullptr, kCurlerSounds.loop};
inline constexpr ToolSounds kColourSounds{"NICE COLOR .mp3", "spray.mp3"};
inline constexpr ToolSounds kRazorSounds{nullptr, "lazer.mp3"};
/// Every tool's sounds, in the order the salon tries the tools on a touch.
inline constexpr const ToolSounds* kToolSounds[] = {
    &kShampooSounds,    &kTowelSounds,   &kShowerSounds,   &kCombSounds,         &kDryerSounds,
    &kScissorSounds,    &kTrimmerSounds, &kHairGrowSounds, &kStraightenerSounds, &kCurlerSounds,
    &kSoftCurlerSounds, &kColourSounds,  &kRazorSounds,
};

inline constexpr char kOpeningLine[] = "NEED TO TAKE UP THE HAIR TREATMENT BEFORE THE CHRISTMAS.mp3";
inline constexpr char kClosingLine[] = "WOW MY FACE IS GLOWING NOW .mp3";  ///< once every tool was tried
/// The compliments, one at random at most every 5 s ("SO GOOD.mp3 " really ends in a blank).
inline constexpr const char* kCompliments[12] = {
    "BEAUTIFUL .mp3", "GOOD JOB .mp3",  "SUPER COOL .mp3", "SUPERB .mp3", "GREAT .mp3",           "AMAZING .mp3",
    "GOOD 1.mp3",     "VERY NICE .mp3", "SO GOOD.mp3 ",    "WOW .mp3",    kTowelSounds.firstLine, "TOO GOOD.mp3",
};
inline constexpr char kPageTurn[] = "Other button.mp3";  ///< the shelf's arrows

}  // namespace gamedata::salon
