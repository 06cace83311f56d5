#pragma once
// The game's friendly cartoon girl, drawn from a few choices so every screen shows the same character.

#include "art/Palette.h"

#include <cairo.h>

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
