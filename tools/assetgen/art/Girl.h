#pragma once
// The game's friendly cartoon girl, drawn from a few choices so every screen shows the same character.

#include "art/Palette.h"

#include <cairo.h>

#include <vector>

namespace gk::assetgen::art {

/// How her hair is worn.
enum class HairStyle { Long, Bob, Bun };

/// What she wears and how she looks; the defaults are her everyday winter look.
struct GirlLook {
    HairStyle hair = HairStyle::Long;
    Rgb hairColor = kHairBrown;
    bool body = true;  ///< shoulders and coat under the head
    Rgb coatColor = kCandyPink;
    bool beanie = false;  ///< knitted hat with a pompom
    Rgb beanieColor = kSnow;
    bool scarf = false;
    Rgb scarfColor = kIceBlue;
    bool towel = false;  ///< spa towel wrapped over the hair
    bool faceMask = false;  ///< mint face mask
    bool cucumbers = false;  ///< cucumber slices over closed eyes
    Rgb lipColor = {0.95, 0.45, 0.55};
    bool eyeshadow = false;
    Rgb eyeshadowColor = kLilac;
    bool blush = true;
};

/// Draws her with the head's centre at (cx, cy); `scale` 1 makes the head 200 pixels tall. With a body,
/// the shoulders reach about 2.1 head heights below the centre.
void drawGirl(cairo_t* cr, double cx, double cy, double scale, const GirlLook& look);

// --- The big portrait in layers -------------------------------------------------------------------
//
// The rooms that show her large (the hair salon's head and shoulders) build her from separate layers:
// head, nose, eye whites, irises, lids, brows, lips and shoulders, each its own picture. Every layer is
// drawn here in one portrait space, so layers cut into pictures anywhere line up on screen. Portrait
// units: the origin midway between her eyes, x to the viewer's right, y down; one unit is one screen
// point at the salon's framing (the head about 410 tall). Same skin, eye design and plum ink as above.

/// One layer of the portrait.
enum class PortraitPart {
    Head,  ///< face, skull, ears and cheeks (no eyes, brows, nose or mouth)
    Nose,
    EyeWhites,  ///< both eye whites
    EyeWhiteLeft,  ///< the eye on the viewer's left
    EyeWhiteRight,
    IrisLeft,  ///< iris, pupil and highlights, clipped to the eye
    IrisRight,
    LidsLeft,  ///< the skin, lash line and lashes round the eye, in the pose's lid state
    LidsRight,
    Brows,  ///< both brows, in the pose's brow mood
    Lips,  ///< the mouth, in the pose's lip mood
    Shoulders,  ///< neck and the salon cape over her shoulders
};

/// A face she pulls. BlowIn and BlowOut are the two frames of her face in the dryer's wind.
enum class Mood { Normal, Happy, Angry, Sad, BlowIn, BlowOut };

/// How far her eyes are open: open, shut (a blink), squeezed shut against the wind, squinting.
enum class LidPose { Open, Closed, Squeezed, Squint };

/// What she wears over her shoulders: the salon's cape, or a fluffy bath towel (the spa).
enum class ShoulderWear { SalonCape, Towel };

/// What the pose-dependent layers show.
struct PortraitPose {
    Mood brows = Mood::Normal;
    Mood lips = Mood::Normal;
    LidPose lids = LidPose::Open;
    Rgb capeColor = {0.56, 0.66, 0.95};  ///< the cape's or the towel's colour (a periwinkle salon cape)
    ShoulderWear wear = ShoulderWear::SalonCape;
};

/// Where the portrait's features are (portrait units), for rooms that place the layers.
inline constexpr double kPortraitEyeX = 87;  ///< each eye's centre is at (+-kPortraitEyeX, 0)
inline constexpr double kPortraitNoseY = 51;
inline constexpr double kPortraitMouthY = 114;
inline constexpr double kPortraitChinY = 168;
inline constexpr double kPortraitCrownY = -242;  ///< top of the skull
inline constexpr double kPortraitHalfWidth = 165;  ///< the skull's half width at the temples (y = -21)

/// A point of the portrait, in portrait units.
struct PortraitPoint {
    double x, y;
};

/// The visible outline of her face and skull (without the ears), as a closed polygon in portrait units
/// going round from the chin over the viewer's right side: for rooms that need to know where the face is.
std::vector<PortraitPoint> portraitFaceOutline();

/// The opening of one eye (`side` -1 the viewer's left), portrait units: from the inner corner over the
/// upper lid to the outer corner (controls upper1, upper2) and back under the lower lid (lower1, lower2),
/// for rooms that draw along her lids.
struct PortraitEyeShape {
    PortraitPoint inner, upper1, upper2, outer, lower1, lower2;
};
PortraitEyeShape portraitEyeShape(double side);

/// Adds the closed path of a stroke along the cubic a-b-c-d whose width runs from `w0` at a through `wMid`
/// halfway to `w1` at d: brows, lash lines, lashes.
void taperedCurve(cairo_t* cr, PortraitPoint a, PortraitPoint b, PortraitPoint c, PortraitPoint d, double w0,
                  double wMid, double w1);

/// Draws one layer of the portrait with its origin at the current origin of `cr` (portrait units).
void drawPortraitPart(cairo_t* cr, PortraitPart part, const PortraitPose& pose = {});

}  // namespace gk::assetgen::art
