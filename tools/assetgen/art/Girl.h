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

}  // namespace gk::assetgen::art
