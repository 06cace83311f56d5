#pragma once
// Beauty and wardrobe props the activity pictures (and later the activity scenes) show.

#include "art/Palette.h"

#include <cairo.h>

namespace gk::assetgen::art {

/// Open scissors, centred, `size` about their length, turned by `angle` radians.
void scissors(cairo_t* cr, double cx, double cy, double size, double angle);
/// A wide-toothed comb, `size` its length.
void comb(cairo_t* cr, double cx, double cy, double size, double angle, Rgb color = kCandyPink);
/// A lipstick with its cap off, `size` its height.
void lipstick(cairo_t* cr, double cx, double cy, double size, Rgb color, double angle = 0);
/// An open compact of blush and eyeshadow pans, `size` its width.
void blushPalette(cairo_t* cr, double cx, double cy, double size);
/// A soft make-up brush, `size` its length.
void makeupBrush(cairo_t* cr, double cx, double cy, double size, double angle);
/// A party dress hanging on a hanger, `size` its height from hook to hem.
void dressOnHanger(cairo_t* cr, double cx, double top, double size, Rgb color);
/// A little heeled shoe seen from the side, `size` its length.
void shoe(cairo_t* cr, double cx, double cy, double size, Rgb color);
/// A glossy soap bubble.
void bubble(cairo_t* cr, double cx, double cy, double r);
/// A wrapped present with a ribbon and a bow, `size` its width; its base on `baseY`.
void present(cairo_t* cr, double cx, double baseY, double size, Rgb paper, Rgb ribbon);
/// A round cream jar with a lid.
void creamJar(cairo_t* cr, double cx, double cy, double size, Rgb lid);

}  // namespace gk::assetgen::art
