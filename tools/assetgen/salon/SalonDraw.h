#pragma once
// Small drawing helpers of the salon's props: inked fills, ellipses, gloss and the "seen" space of a
// picture that the salon shows in its squashed layer.

#include "art/Draw.h"
#include "art/Layout.h"

#include <cairo.h>

#include <numbers>

namespace gk::assetgen::salon {

inline constexpr double kPi = std::numbers::pi;

/// Fills the current path with `fill` and outlines it in plum-tinged ink, keeping nothing.
inline void inked(cairo_t* cr, art::Rgb fill, double width = 3) {
    art::setColor(cr, fill);
    cairo_fill_preserve(cr);
    art::setColor(cr, art::mix(fill, art::kPlumInk, 0.6));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

/// Fills the current path with a top-to-bottom gradient from `top` to `bottom`, then inks it.
inline void inkedGradient(cairo_t* cr, double y0, double y1, art::Rgb top, art::Rgb bottom, double width = 3) {
    cairo_pattern_t* p = art::verticalGradient(y0, y1, {{0, top}, {1, bottom}});
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    art::setColor(cr, art::mix(bottom, art::kPlumInk, 0.6));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

using art::ellipsePath;

/// A soft white gloss stroke from (x0, y0) to (x1, y1), the shine of a plastic or glass surface.
inline void gloss(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double alpha = 0.7) {
    art::setColor(cr, art::kSnow, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

/// Puts the origin at the picture's centre and stretches y so that drawing is in screen units as the
/// picture is seen in the salon's squashed layer at scale `scale` (y down).
inline void seenFromCentre(cairo_t* cr, double width, double height, double scale = 1) {
    cairo_translate(cr, width / 2, height / 2);
    cairo_scale(cr, 1 / scale, 1 / (scale * art::kLayerSquash));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

}  // namespace gk::assetgen::salon
