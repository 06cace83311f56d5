#pragma once
// Candy-like buttons and their icons. A button face is drawn around a centre with a radius in pixels;
// icons are white with a soft plum shadow so they read on every base colour.

#include "art/Palette.h"

#include <cairo.h>

#include <string>

namespace gk::assetgen::art {

/// A glossy round button: drop shadow, white rim, a `base`-coloured dome with a highlight.
void roundButton(cairo_t* cr, double cx, double cy, double radius, Rgb base);

/// A glossy pill (stadium) button filling the rectangle.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base);

/// A speaker with sound waves (on) or with a cross (off), `size` about its overall width.
void speakerIcon(cairo_t* cr, double cx, double cy, double size, bool on);

/// The share symbol: three dots joined by two lines.
void shareIcon(cairo_t* cr, double cx, double cy, double size);

/// A chunky rounded arrow pointing right (`dir` = 1) or left (`dir` = -1).
void arrowIcon(cairo_t* cr, double cx, double cy, double size, int dir);

/// A curved "go back" arrow.
void backIcon(cairo_t* cr, double cx, double cy, double size);

/// A two-by-two grid of rounded tiles: the way back to the choice of activities.
void gridIcon(cairo_t* cr, double cx, double cy, double size);

/// A rounded play triangle.
void playIcon(cairo_t* cr, double cx, double cy, double size);

/// Runs `icon` twice: once offset as a soft shadow, once in white.
template <typename Icon>
void withIconShadow(cairo_t* cr, double shadow, Icon&& icon) {
    cairo_push_group(cr);
    icon();
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, shadow);
    cairo_set_source_rgba(cr, kPlumInk.r, kPlumInk.g, kPlumInk.b, 0.35);
    cairo_mask(cr, shape);
    cairo_restore(cr);
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    cairo_pattern_destroy(shape);
}

}  // namespace gk::assetgen::art
