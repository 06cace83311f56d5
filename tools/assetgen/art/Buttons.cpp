/*
 * Paints glossy button faces and the white icons that go on them, straight onto the caller's cairo
 * context. A face is a stack of layers laid back to front: translucent plum shadow, white body,
 * coloured gradient, then a fading gloss, so the order of the fills is what makes the rim and
 * shadow show. The icons are separate calls made after the face; they work in fractions of half
 * their size and paint only in kSnow, which lets withIconShadow reuse their shape as a mask. Some
 * of them restore the context, while the share, grid and play icons leave their colour and line
 * settings behind.
 */
#include "art/Buttons.h"

#include "art/Draw.h"

#include <cmath>
#include <numbers>

namespace gk::assetgen::art {

namespace {
// cairo angles are in radians, and with y pointing down they grow clockwise, so -kPi / 2 points
// up.
constexpr double kPi = std::numbers::pi;
}

void roundButton(cairo_t* cr, double cx, double cy, double radius, Rgb base) {
    // For radius 100 the rim is 9 and the shadow 7: the white disc gets radius 93 and the dome 84,
    // which leaves a 9 pixel white ring.
    const double rim = radius * 0.09;
    const double shadow = radius * 0.07;
    // Shadow under the button, reaching no further than `radius` below the centre.
    setColor(cr, kPlumInk, 0.28);
    // The disc is lowered and shrunk by the same amount, so its bottom lands on cy + radius and
    // only a crescent shows below the white disc.
    cairo_arc(cr, cx, cy + shadow, radius - shadow, 0, 2 * kPi);
    cairo_fill(cr);
    // White rim.
    setColor(cr, kSnow);
    cairo_arc(cr, cx, cy, radius - shadow, 0, 2 * kPi);
    cairo_fill(cr);
    // Coloured dome, lighter at the top.
    const double r = radius - shadow - rim;
    // The small inner circle sits up and to the left, which places the light there. The outer
    // circle is 5% larger than the dome, so the edge stops just short of the darkest colour.
    cairo_pattern_t* dome = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.45, r * 0.1, cx, cy, r * 1.05);
    const Rgb light = mix(base, kSnow, 0.45);
    const Rgb dark = mix(base, kPlumInk, 0.25);
    cairo_pattern_add_color_stop_rgb(dome, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(dome, 0.6, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(dome, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, dome);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    // The context keeps its own reference to a source pattern, so this only gives up ours.
    cairo_pattern_destroy(dome);
    // Gloss crescent.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - r, 0, cy);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    // The source is set before this scaling, so the gradient stays in button pixels. The path
    // survives the inner restore, which leaves an ellipse to fill without squashing anything drawn
    // later.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.42);
    cairo_scale(cr, r * 0.78, r * 0.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

// For h = 100 the shadow is 6 and the rim 7. The white pill is 94 high, the coloured body 80, and
// the shadow pill runs from y + 9 to y + 100, so nothing leaves the rectangle. The width must
// exceed about 0.62 h, or the gloss strip has no width left.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    const double shadow = h * 0.06;
    const double rim = h * 0.07;
    setColor(cr, kPlumInk, 0.28);
    // Passing h as the radius relies on roundedRectPath clamping it to half the shorter side,
    // which gives fully round ends.
    roundedRectPath(cr, x + shadow * 0.5, y + shadow * 1.5, w - shadow, h - shadow * 1.5, h);
    cairo_fill(cr);
    setColor(cr, kSnow);
    roundedRectPath(cr, x, y, w, h - shadow, h);
    cairo_fill(cr);
    const double ix = x + rim, iy = y + rim, iw = w - 2 * rim, ih = h - shadow - 2 * rim;
    const Rgb light = mix(base, kSnow, 0.4);
    const Rgb dark = mix(base, kPlumInk, 0.22);
    cairo_pattern_t* body = verticalGradient(iy, iy + ih, {{0, light}, {0.55, base}, {1, dark}});
    cairo_set_source(cr, body);
    roundedRectPath(cr, ix, iy, iw, ih, ih);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, iy, 0, iy + ih * 0.5);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    // The strip ends 0.48 ih below the top of the body, just before the gradient reaches zero at
    // 0.5 ih, so its lower edge hardly shows.
    roundedRectPath(cr, ix + ih * 0.3, iy + ih * 0.06, iw - ih * 0.6, ih * 0.42, ih * 0.21);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
}

void speakerIcon(cairo_t* cr, double cx, double cy, double size, bool on) {
    const double s = size / 2;
    cairo_save(cr);
    // The local origin lies left of the centre to leave room for the waves or the cross on the
    // right.
    cairo_translate(cr, cx - s * 0.35, cy);
    setColor(cr, kSnow);
    roundedRectPath(cr, -s * 0.62, -s * 0.26, s * 0.36, s * 0.52, s * 0.08);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.34, -s * 0.26);
    cairo_line_to(cr, s * 0.1, -s * 0.62);
    cairo_line_to(cr, s * 0.1, s * 0.62);
    cairo_line_to(cr, -s * 0.34, s * 0.26);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.12);
    // Stroking and filling one path in the same colour rounds the corners and fattens the shape by
    // half the line width.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.13);
    if (on) {
        for (double r : {0.42, 0.72}) {
            cairo_new_path(cr);
            cairo_arc(cr, s * 0.12, 0, s * r, -kPi / 4, kPi / 4);
            cairo_stroke(cr);
        }
    } else {
        // The cross spans 0.5 s both ways, so its strokes run at 45 degrees.
        const double x0 = s * 0.42, x1 = s * 0.92, h = s * 0.25;
        cairo_move_to(cr, x0, -h);
        cairo_line_to(cr, x1, h);
        cairo_move_to(cr, x1, -h);
        cairo_line_to(cr, x0, h);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void shareIcon(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    const double ax = cx + s * 0.5, ay = cy - s * 0.55;
    const double bx = cx - s * 0.5, by = cy;
    const double dx = cx + s * 0.5, dy = cy + s * 0.55;
    setColor(cr, kSnow);
    cairo_set_line_width(cr, s * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, dx, dy);
    cairo_stroke(cr);
    // The dots go over the line ends. The stroke above emptied the path, so no stray line joins
    // the first dot.
    for (auto [x, y] : {std::pair{ax, ay}, std::pair{bx, by}, std::pair{dx, dy}}) {
        cairo_arc(cr, x, y, s * 0.24, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void arrowIcon(cairo_t* cr, double cx, double cy, double size, int dir) {
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A negative dir mirrors the right-pointing path about cx; zero counts as right.
    cairo_scale(cr, dir < 0 ? -1 : 1, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.62, -s * 0.2);
    cairo_line_to(cr, s * 0.02, -s * 0.2);
    cairo_line_to(cr, s * 0.02, -s * 0.56);
    cairo_line_to(cr, s * 0.66, 0);
    cairo_line_to(cr, s * 0.02, s * 0.56);
    cairo_line_to(cr, s * 0.02, s * 0.2);
    cairo_line_to(cr, -s * 0.62, s * 0.2);
    cairo_close_path(cr);
    setColor(cr, kSnow);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void backIcon(cairo_t* cr, double cx, double cy, double size) {
    // A U-turn arrow: out to the right along the top, round, and back to the left underneath, with the
    // head on the upper left pointing the way back.
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    setColor(cr, kSnow);
    cairo_set_line_width(cr, s * 0.26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.25, -s * 0.28);
    cairo_line_to(cr, s * 0.12, -s * 0.28);
    // The half circle of radius 0.34 s about y = 0.06 s starts at -0.28 s and ends at 0.4 s,
    // exactly the heights of the two straight runs. Change one and the others must follow.
    cairo_arc(cr, s * 0.12, s * 0.06, s * 0.34, -kPi / 2, kPi / 2);
    cairo_line_to(cr, -s * 0.3, s * 0.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The head is centred on the shaft's height, -0.28 s, and covers the shaft's round end.
    cairo_move_to(cr, -s * 0.7, -s * 0.28);
    cairo_line_to(cr, -s * 0.22, -s * 0.64);
    cairo_line_to(cr, -s * 0.22, s * 0.08);
    cairo_close_path(cr);
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void gridIcon(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    const double tile = s * 0.78;
    const double gap = s * 0.16;
    setColor(cr, kSnow);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            // With size 100 the tiles are 39 wide and the gap 8, so the columns start at cx - 43
            // and cx + 4 and the grid spans 86 pixels about the centre.
            const double x = cx - gap / 2 - tile + col * (tile + gap);
            const double y = cy - gap / 2 - tile + row * (tile + gap);
            roundedRectPath(cr, x, y, tile, tile, tile * 0.3);
            cairo_fill(cr);
        }
    }
}

void playIcon(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_path(cr);
    // The tip lies further from cx than the base does, because a triangle's mass is nearer its
    // base; centring the bounding box would make it look shifted left.
    cairo_move_to(cr, cx - s * 0.45, cy - s * 0.62);
    cairo_line_to(cr, cx + s * 0.65, cy);
    cairo_line_to(cr, cx - s * 0.45, cy + s * 0.62);
    cairo_close_path(cr);
    setColor(cr, kSnow);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.22);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

}  // namespace gk::assetgen::art
