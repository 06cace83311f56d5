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
    bool body = true;              ///< shoulders and coat under the head
    Rgb coatColor = kCandyPink;
    bool beanie = false;           ///< knitted hat with a pompom
    Rgb beanieColor = kSnow;
    bool scarf = false;
    Rgb scarfColor = kIceBlue;
    bool towel = false;            ///< spa towel wrapped over the hair
    bool faceMask = false;         ///< mint face mask
    bool cucumbers = false;        ///< cucumber slices over closed eyes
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
    Head,            ///< face, skull, ears and cheeks (no eyes, brows, nose or mouth)
    Nose,
    EyeWhites,       ///< both eye whites
    EyeWhiteLeft,    ///< the eye on the viewer's left
    EyeWhiteRight,
    IrisLeft,        ///< iris, pupil and highlights, clipped to the eye
    IrisRight,
    LidsLeft,        ///< the skin, lash line and lashes round the eye, in the pose's lid state
    LidsRight,
    Brows,           ///< both brows, in the pose's brow mood
    Lips,            ///< the mouth, in the pose's lip mood
    Shoulders,       ///< neck and the salon cape over her shoulders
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
    Rgb capeColor = {0.56, 0.66, 0.95};   ///< the cape's or the towel's colour (a periwinkle salon cape)
    ShoulderWear wear = ShoulderWear::SalonCape;
};

/// Where the portrait's features are (portrait units), for rooms that place the layers.
inline constexpr double kPortraitEyeX = 87;        ///< each eye's centre is at (+-kPortraitEyeX, 0)
inline constexpr double kPortraitNoseY = 51;
inline constexpr double kPortraitMouthY = 114;
inline constexpr double kPortraitChinY = 168;
inline constexpr double kPortraitCrownY = -242;    ///< top of the skull
inline constexpr double kPortraitHalfWidth = 165;  ///< the skull's half width at the temples (y = -21)

/// A point of the portrait, in portrait units.
struct PortraitPoint {
    double x, y;
};

/// The visible outline of her face and skull (without the ears), as a closed polygon in portrait units
/// going round from the chin over the viewer's right side: for rooms that need to know where the face is.
std::vector<PortraitPoint> portraitFaceOutline();

/// Draws one layer of the portrait with its origin at the current origin of `cr` (portrait units).
void drawPortraitPart(cairo_t* cr, PortraitPart part, const PortraitPose& pose = {});

// ---- The rooms' girl: the same face, in layers, on a whole figure -------------------------------------
// Everything below draws in head units: the head's centre at the origin, y down, the head 200 units tall
// (drawGirl at scale 1). The makeup table and the dress-up room look at the same figure through their own
// cameras (art/Stage.h), so the close-up face and the full figure are one girl.

/// The face layers the rooms show as separate sprites. Tintable ones (iris, brows, lips, blush, liner,
/// lashes, shadow) come out white to pale grey with grey shading and soft alpha edges, ready for the
/// room's tint; the others carry their own colours.
enum class FacePart {
    EyeBack,      ///< both eyes' dark ovals (the eye shape)
    Iris,         ///< both irises, tintable
    Pupils,       ///< both pupils with their glints
    BrowLeft,     ///< the brow over the eye on the picture's left, tintable
    BrowRight,
    Lips,         ///< the lips of her open smile, tintable
    Teeth,        ///< what shows inside the smile, and the lips' gloss
    BlushLeft,    ///< tintable glow on the cheek on the picture's left
    BlushRight,
    LinerLeft,    ///< the upper lid line with a little wing, tintable
    LinerRight,
    LashesLeft,   ///< lashes at the outer corner, tintable
    LashesRight,
    ShadowLeft,   ///< eyeshadow on the lid, tintable
    ShadowRight,
};

/// How the figure is dressed by default and which face features are part of it.
struct FigureStyle {
    bool cheeks = true;          ///< rosy cheeks in the skin (the dress-up room has no blush layer)
    double cheekAlpha = 0.7;
};

/// Draws one face part. `lidLine` adds the upper lid line to the lashes (for a room without an eyeliner
/// layer).
void drawFacePart(cairo_t* cr, FacePart part, bool lidLine = false);

/// Draws her bare figure: head (skin, ears, nose, no eyes, brows, lips or hair), neck, arms held a little
/// out, body in a white slip, legs in pink tights. Feet stand near y 860.
void drawFigure(cairo_t* cr, const FigureStyle& style = {});

/// Adds the path along the middle of her arm on `side` (-1 the picture's left, 1 its right), from the
/// shoulder to the wrist; the arm is 21 units thick (27 with its outline).
void armPath(cairo_t* cr, double side);

/// Her head alone (ears, face with every feature in its everyday colours, neck), for small pictures such as
/// the hair styles' list pictures.
void drawPortrait(cairo_t* cr);

/// Clears (cairo's clear operator) everything inside her head, neck, body and arms, grown by `grow` head
/// units: what lies behind her, such as the back of the hair, disappears there.
void clearFigure(cairo_t* cr, double grow);

/// Joints of the figure, head units, on her right-hand side of the picture (x > 0; mirror for the other).
namespace figure {
inline constexpr double kFaceRx = 92, kFaceRy = 102;    ///< the face oval
inline constexpr double kEyeX = 36, kEyeY = 14;         ///< eye centres at (+-kEyeX, kEyeY)
inline constexpr double kEarX = 90, kEarY = 18;         ///< ear centres
inline constexpr double kLobeY = 36;                    ///< bottom of the ear lobe
inline constexpr double kMouthY = 61;                   ///< middle of the smile
inline constexpr double kNeckHalf = 24, kNeckBaseY = 132;
inline constexpr double kShoulderX = 90, kShoulderY = 162;
inline constexpr double kElbowX = 140, kElbowY = 285;
inline constexpr double kWristX = 182, kWristY = 388;
inline constexpr double kHandX = 190, kHandY = 404;     ///< centre of the hand
inline constexpr double kChestY = 240, kChestHalf = 72;
inline constexpr double kWaistY = 330, kWaistHalf = 57;
inline constexpr double kHipY = 425, kHipHalf = 80;
inline constexpr double kKneeX = 38, kKneeY = 640;
inline constexpr double kAnkleX = 40, kAnkleY = 822;
inline constexpr double kFootX = 46, kFootY = 848;       ///< centre of each foot
inline constexpr double kSoleY = 862;
}  // namespace figure

}  // namespace gk::assetgen::art
