#pragma once
// Drawing helpers of the wardrobe's items, and the items themselves, one function per kind.

#include "art/Draw.h"
#include "art/Figure.h"
#include "art/Palette.h"
#include "wardrobe/Wardrobe.h"

#include <cairo.h>

#include <functional>
#include <numbers>

namespace gk::assetgen::wardrobe {

using art::Rgb;
inline constexpr double kPi = std::numbers::pi;

using art::ellipsePath;
/// Fills the current path white at `y0` shading to pale grey at `y1` (tint-ready), outlined in grey.
void lightFill(cairo_t* cr, double y0, double y1, double ink = 2.4);
/// Fills the current path with `c` and outlines it in `c` darkened toward plum.
void inkFill(cairo_t* cr, Rgb c, double ink = 2.2);
/// Strokes the current path in a mid grey: patterns and seams on tinted cloth.
void seam(cairo_t* cr, double width, double grey = 0.72, double alpha = 1.0);
/// The "none" sign: a round berry ring with a slash, on a white edge.
void noSign(cairo_t* cr, double cx, double cy, double r);
/// A round category button of the rooms in a `w` x `h` picture pre-stretched for their squashed layer: a
/// glossy disc of `base` with `icon` drawn over it (seen units: centre and radius of the disc's face).
void roomButton(cairo_t* cr, double w, double h, Rgb base,
                const std::function<void(cairo_t* cr, double cx, double cy, double r)>& icon);
/// A room button showing item `n` of `kind` tinted `tint`, its box `reach` of the face's radius either
/// side of the centre.
void itemButton(cairo_t* cr, double w, double h, Rgb base, Rgb tint, Kind kind, int n, double reach);
/// The colours a tinted kind shows at rest (untinted, the room's tint white): each grey level of its
/// tint-ready drawing, from black (0) to white (1), becomes the colour the ramp gives it.
struct RestRamp {
    struct Stop {
        double grey;
        Rgb colour;
    };
    Stop stops[5];
};
/// Snow-white fabric with silver-blue shading and a pearly light.
extern const RestRamp kFabricAtRest;
/// Platinum-gold hair.
extern const RestRamp kHairAtRest;
/// Runs `draw` (tint-ready greys) and paints its neutral pixels in `ramp`'s colours, keeping their alpha;
/// coloured details (gems, baubles) stay as drawn. A tint then multiplies the ramp's colours as it did
/// the greys: close enough to white that every band still shows its own colour.
void paintAtRest(cairo_t* cr, const RestRamp& ramp, const std::function<void()>& draw);
/// A small glossy bead or gem of colour `c`.
void gem(cairo_t* cr, double cx, double cy, double r, Rgb c);

// The items, in head units on the figure. `n` is 1.. (item 0 draws nothing and never reaches these).
void dress(cairo_t* cr, int n);
/// The hair behind her head (cut away where she stands in front of it), then the hair in front.
void hairBehind(cairo_t* cr, int n, const Frame& frame = {});
void hairInFront(cairo_t* cr, int n);
void hat(cairo_t* cr, int n, const Frame& frame = {});
void scarf(cairo_t* cr, int n);
void necklace(cairo_t* cr, int n, const Frame& frame = {});
/// One earring hanging from the lobe point (x, y), `size` 1 at her scale.
void earring(cairo_t* cr, int n, double x, double y, double size = 1);
void goggles(cairo_t* cr, int n);
void handbag(cairo_t* cr, int n);
/// One shoe on the foot at `side` (-1 the picture's left, 1 its right).
void shoe(cairo_t* cr, int n, double side);

}  // namespace gk::assetgen::wardrobe
