#pragma once
// The rooms' girl at the makeup table and in the dress-up room: the salon's portrait head (art/Girl.h) on
// a whole figure, and the face layers those rooms tint, drawn along the portrait's own features.
//
// Everything here draws in head units: the head's centre at the origin, y down, the head about 205 units
// tall. The portrait sits in it at half size with its origin (between the eyes) at (0, kPortraitOriginY).
// The makeup table and the dress-up room look at the same figure through their own cameras (art/Stage.h),
// so the close-up face and the full figure are one girl, and the same girl as the salon's and the spa's.

#include "art/Girl.h"

#include <cairo.h>

namespace gk::assetgen::art {

/// The face layers the rooms show as separate sprites. Tintable ones (iris, brows, lips, blush, liner,
/// lashes, shadow) come out white to pale grey with grey shading and soft alpha edges, ready for the
/// room's tint; the others carry their own colours.
enum class FacePart {
    EyeBack,  ///< both eye whites
    Iris,  ///< both irises, tintable
    Pupils,  ///< both pupils with their glints
    BrowLeft,  ///< the brow over the eye on the picture's left, tintable
    BrowRight,
    Lips,  ///< her lips, tintable
    Teeth,  ///< the lips' gloss, over whatever colour they are painted
    BlushLeft,  ///< tintable glow on the cheek on the picture's left
    BlushRight,
    LinerLeft,  ///< the upper lash line with a little wing, tintable
    LinerRight,
    LashesLeft,  ///< lashes at the outer corner, tintable
    LashesRight,
    ShadowLeft,  ///< eyeshadow on the lid, tintable
    ShadowRight,
};

/// Draws one face part. `lidLine` adds the upper lash line to the lashes (for a room without an eyeliner
/// layer).
void drawFacePart(cairo_t* cr, FacePart part, bool lidLine = false);

/// Draws her bare figure: the portrait's head with its nose and lid creases (no eyes, brows, lips or
/// hair), neck, arms held a little out, body in a white slip, legs in pink tights. Feet stand near y 860.
void drawFigure(cairo_t* cr);

/// Adds the path along the middle of her arm on `side` (-1 the picture's left, 1 its right), from the
/// shoulder to the wrist; the arm is 21 units thick (27 with its outline).
void armPath(cairo_t* cr, double side);

/// Her head alone (the salon's portrait with every feature in its everyday colours, on her neck), for
/// small pictures such as the hair styles' list pictures.
void drawPortrait(cairo_t* cr);

/// Clears (cairo's clear operator) everything inside her head (grown by `headGrow` head units) and her neck,
/// body and arms (grown by `bodyGrow`): what lies behind her, such as the back of the hair, disappears there.
void clearFigure(cairo_t* cr, double headGrow, double bodyGrow);

/// Joints of the figure, head units, on her right-hand side of the picture (x > 0; mirror for the other).
namespace figure {
inline constexpr double kPortraitScale = 0.5;  ///< head units per portrait unit
inline constexpr double kPortraitOriginY = 18.5;  ///< where the portrait's origin lies
inline constexpr double kFaceRx = 83, kFaceRy = 102.5;  ///< the face's half width and half height
inline constexpr double kEyeX = kPortraitEyeX * kPortraitScale;  ///< eye centres at (+-kEyeX, kEyeY)
inline constexpr double kEyeY = kPortraitOriginY;
inline constexpr double kEarX = 80, kEarY = 30.5;  ///< ear centres
inline constexpr double kLobeY = 46.5;  ///< bottom of the ear lobe
inline constexpr double kMouthY = kPortraitOriginY + kPortraitMouthY * kPortraitScale;  ///< middle of the lips
inline constexpr double kNeckHalf = 24, kNeckBaseY = 132;
inline constexpr double kShoulderX = 90, kShoulderY = 162;
inline constexpr double kElbowX = 140, kElbowY = 285;
inline constexpr double kWristX = 182, kWristY = 388;
inline constexpr double kHandX = 190, kHandY = 404;  ///< centre of the hand
inline constexpr double kChestY = 240, kChestHalf = 72;
inline constexpr double kWaistY = 330, kWaistHalf = 57;
inline constexpr double kHipY = 425, kHipHalf = 80;
inline constexpr double kKneeX = 38, kKneeY = 640;
inline constexpr double kAnkleX = 40, kAnkleY = 822;
inline constexpr double kFootX = 46, kFootY = 848;  ///< centre of each foot
inline constexpr double kSoleY = 862;
}  // namespace figure

}  // namespace gk::assetgen::art
