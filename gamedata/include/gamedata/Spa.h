#pragma once
// The spa: the girl's face in layers with the places the scene gives them itself (design units, inside
// the layer the room squashes to 0.85), the layout file that places the rest, the props that lie on her
// face, the tool panel's pictures and the spa's sounds and effects.

#include "gamedata/Basics.h"

namespace gamedata::spa {

// ---- The room ----
inline constexpr char kBackground[] = "SV_Background1.png";  ///< at the centre
inline constexpr double kBackgroundStretch = 1.25;  ///< vertically

// ---- The layout file: where the face's own layers, its pimples and its stray eyebrow hairs are ----
inline constexpr char kLayoutFile[] = "SpaConfig.plist";
/// Its object names (each with "PosX" and "PosY").
inline constexpr char kBodyObject[] = "CharacterBody";
inline constexpr char kBubbleMaskObject[] = "Bubble_FaceMask";  ///< also the bubble and snow dirt's place
inline constexpr char kSnowMaskObject[] = "Snow_FaceMask";
inline constexpr char kSprayMaskObject[] = "Spray_FaceMask";
inline constexpr char kDotDirtObject[] = "DirtyMask_DotDirt";
inline constexpr char kNoseDirtObject[] = "DirtyMask_Nose";
inline constexpr char kEyeDirtObject[] = "DirtyMask_EyeDirt";
/// Its numbered groups ("PosX" and "PosY", each keyed "1", "2", ...), and how many of each the scene's
/// tables hold.
inline constexpr char kPimpleGroup[] = "Pimple";
inline constexpr char kEyebrowHairGroup[] = "EyebrowHair";
inline constexpr int kMaxPimples = 10;
inline constexpr int kMaxEyebrowHairs = 29;

// ---- The face, in the scene's own places (the others at the layout file's objects) ----
inline constexpr Placed kEyeWhites{"SV_eye-back.png", {345.1, 505.05}};
inline constexpr char kBody[] = "Character_Body.png";  ///< at kBodyObject
inline constexpr double kIrisScale = 0.85;
inline constexpr Placed kLeftIris{"SV_eye-colour.png", {256.32, 501.49}, kIrisScale};
inline constexpr Placed kRightIris{"SV_eye-colour.png", {437, 506.32}, kIrisScale};  ///< mirrored
inline constexpr Placed kTowel{"SV_towel.png", {368.06, 432.33}};
/// Never seen: its box is the face's hit area.
inline constexpr Placed kDummyFace{"SV_DummyFace.png", {383.08, 429.78}};
/// The eyes over the face: open, and shut while a treatment is applied.
inline constexpr Placed kEyesOpen{"Character_EyeAnimation1.png", {340, 512}};
inline constexpr char kEyesShut[] = "Character_EyeAnimation.png";

inline constexpr char kBubbleDirt[] = "SV_Bubble_DirtyMask.png";  ///< at kBubbleMaskObject
inline constexpr char kSnowDirt[] = "SV_Snow_DirtyMask.png";  ///< at kBubbleMaskObject
inline constexpr char kDotDirt[] = "SV_Mask_DotDirt.png";  ///< at kDotDirtObject
inline constexpr char kNoseDirt[] = "SV_Mask_Nose.png";  ///< at kNoseDirtObject
inline constexpr char kEyeDirt[] = "SV_Mask_EyeDirt.png";  ///< at kEyeDirtObject
inline constexpr char kBubbleMask[] = "SV_Mask_Bubble.png";  ///< at kBubbleMaskObject
inline constexpr char kSnowMask[] = "SV_Mask_CreamSnow.png";  ///< at kSnowMaskObject
inline constexpr char kSprayMask[] = "SV_Mask_Spray.png";  ///< at kSprayMaskObject
inline constexpr char kPimpleBase[] = "SV_Pimple1.png";
inline constexpr char kPimpleHead[] = "SV_Pimple2.png";
inline constexpr char kEyebrowHairs[] = "SV_eyebrow%d.png";  ///< numbered from 1
/// The stamp painted into the mask snapshot, and the probe of the spot tools.
inline constexpr char kBrushStamp[] = "Strock_1.png";

// ---- What lies on her face ----
inline constexpr char kCucumberOnEye[] = "SV_Panel_SnowMaskCucumberUse.png";
inline constexpr Point kCucumberSlots[2] = {{254.27, 500.11}, {441, 500.11}};
inline constexpr const char* kPadsOnEyes[2] = {"SV_Panel_EyeMarkRemover_L_Use.png",
                                               "SV_Panel_EyeMarkRemover_R_Use.png"};
inline constexpr Point kPadSlots[2] = {{256.32, 469.7}, {433.98, 473.26}};
/// Where a pad lies once dropped on an eye: [eye][pad], each 0 left, 1 right.
inline constexpr Point kPadsLanded[2][2] = {{{256.32, 465.7}, {256, 468.26}}, {{433, 465.7}, {433.98, 468.26}}};
inline constexpr Placed kNoseStripOutline{"SV_StaticNoseMask.png", {340.18, 438.17}};
inline constexpr char kNoseStripOnNose[] = "SV_Panel_NoseMaskRemover_Use.png";

// ---- The tool panel: its backdrop and arrows (`kPanelLowered` points below their places) ----
inline constexpr double kPanelLowered = 80;
inline constexpr Placed kPanelBackdrop{"SV_BottomPanel.png", {384, 91}};
inline constexpr double kPanelBackdropStretch = 1.55;
inline constexpr Placed kNextArrow{"Button_Next.png", {721, 249}};
inline constexpr Placed kPrevArrow{"Button_Prev.png", {48, 249}};

// ---- The tools on the panel, and the pictures of those that change while in use ----
inline constexpr char kBubbleStand[] = "SV_Panel_BubbleStand.png";
inline constexpr char kBubbleBrush[] = "SV_Panel_BubbleBrush.png";
inline constexpr char kShower[] = "SV_Panel_Shower.png";
inline constexpr char kShowerInUse[] = "SV_Panel_Shower_Use.png";
inline constexpr char kSnowStand[] = "SV_Panel_SnowMaskStand.png";
inline constexpr char kSnowBrush[] = "SV_Panel_SnowMaskBrush.png";
inline constexpr char kPlate[] = "SV_Panel_SnowMaskCucumberPlate.png";
inline constexpr char kCucumber[] = "SV_Panel_SnowMaskCucumber.png";
inline constexpr char kPimpleRemover[] = "SV_Panel_PimpleRemover.png";
inline constexpr char kPimpleRemoverInUse[] = "SV_Panel_PimpleRemover_Use.png";
inline constexpr char kSmootherBottle[] = "SV_PimpleSmootherBottle.png";
inline constexpr char kPimpleSmoother[] = "SV_PimpleSmoother.png";
inline constexpr char kPimpleSmootherInUse[] = "SV_PimpleSmoother_Use.png";
inline constexpr const char* kEyeMarkRemovers[2] = {"SV_Panel_EyeMarkRemover_L.png", "SV_Panel_EyeMarkRemover_R.png"};
inline constexpr char kPlucker[] = "SV_Panel_EyebrowRemover.png";
inline constexpr char kPluckerInUse[] = "SV_Panel_EyebrowRemover_Use.png";
inline constexpr char kNoseStripBox[] = "SV_Panel_NoseMaskRemover.png";
inline constexpr char kSteamer[] = "SV_Panel_Steamer.png";
inline constexpr char kSteamerInUse[] = "SV_Panel_Steamer_Use.png";
inline constexpr char kSpray[] = "SV_Panel_Spray.png";
inline constexpr char kGlowBottle[] = "SV_Panel_GlowBottle.png";
inline constexpr char kGlowBrush[] = "SV_Panel_GlowBrush.png";
inline constexpr char kShinerBottle[] = "SV_Panel_ShinerBottle.png";
inline constexpr char kShinerBrush[] = "SV_Panel_ShinerBrush.png";

// ---- Effects and sounds ----
inline constexpr char kSprayMist[] = "SV_SprayParticle.plist";
inline constexpr char kWaterJet[] = "Z_waterShowerHead.plist";
inline constexpr char kSteam[] = "zhenglianqi_android.plist";
inline constexpr char kGlowDust[] = "fenshua_android.plist";
inline constexpr char kShineDust[] = "fendi_android.plist";
inline constexpr char kCompletionSparkle[] = "clean.plist";

inline constexpr char kShowerSound[] = "SV_shower.mp3";  ///< looping
inline constexpr char kSpraySound[] = "SV_spray.mp3";  ///< looping
inline constexpr char kSteamerSound[] = "SV_steam_machine.mp3";  ///< looping
inline constexpr char kBubbleStroke[] = "SV_bluemask.mp3";
inline constexpr char kSnowStroke[] = "SV_green_mask.mp3";
inline constexpr char kPowderStroke[] = "SV_towel_drag.mp3";  ///< the glow and shiner brushes
inline constexpr char kTapSound[] = "SV_tap_button.mp3";
inline constexpr char kCucumberPickSound[] = "SV_cucumber_pick_out.mp3";
inline constexpr char kCucumberPutSound[] = "SV_cucumber_put.mp3";
inline constexpr char kPimpleSound[] = "SV_pimple_remove.mp3";
inline constexpr char kPluckSound[] = "SV_plucker.mp3";
inline constexpr char kEyeMarkSound[] = "SV_dark_circle_remove.mp3";
inline constexpr char kCompletionSound[] = "particle 2.mp3";

}  // namespace gamedata::spa
