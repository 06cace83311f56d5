/*
 * Paints small beauty and wardrobe pictures with cairo. Apart from bubble, a prop is designed on a
 * grid of about 100 units: its function saves the context, moves the origin to the caller's point,
 * turns it where an angle is given, scales by size / 100 and restores at the end. Parts are
 * painted back to front, so the order of calls decides what covers what. Most go through inked,
 * which uses up the current path and leaves an empty one for the next shape. Size must not be
 * zero, because a zero scale puts a cairo context into a lasting error state.
 */
#include "art/Props.h"

#include "art/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace gk::assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Fills the current path, then strokes it on top, so the inner half of the outline is not hidden
// by the fill. The outline is the fill moved 60% toward plum: white gives about (0.62, 0.51,
// 0.64). The width is in the prop's own units, so 2.5 at size 200 comes out 5 wide.
void inked(cairo_t* cr, Rgb fill, double width = 3) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, mix(fill, kPlumInk, 0.6));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

void scissors(cairo_t* cr, double cx, double cy, double size, double angle) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Rgb steel{0.86, 0.90, 0.96};
    // Both halves turn about the origin, which is the pivot. A turn of 0.22 moves the tip at (0,
    // -52) about 11 units to the right and the finger ring to the left, so the mirrored pair
    // crosses like open scissors.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_rotate(cr, side * 0.22);
        cairo_new_path(cr);
        cairo_move_to(cr, -4, 0);
        cairo_curve_to(cr, -6, -20, -3, -40, 0, -52);
        cairo_curve_to(cr, 4, -40, 7, -20, 5, 0);
        cairo_close_path(cr);
        inked(cr, steel, 2.5);
        cairo_new_path(cr);
        ellipsePath(cr, 0, 26, 14, 17);
        ellipsePath(cr, 0, 26, 8, 11);
        // Even-odd filling leaves the inner ellipse as a hole, whichever way the two ellipses run.
        // The rule is read when filling, so it can be set after the path is built.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        inked(cr, kCandyPink, 2.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_new_path(cr);
        // Painted after the ring to cover the joint between ring and blade.
        roundedRectPath(cr, -4, 0, 8, 12, 3);
        inked(cr, kCandyPink, 2);
        cairo_restore(cr);
    }
    // The rivet comes after both halves, since it hides the point where they cross.
    setColor(cr, kGold);
    cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void comb(cairo_t* cr, double cx, double cy, double size, double angle, Rgb color) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    roundedRectPath(cr, -50, -14, 100, 16, 7);
    // Teeth 4.5 wide stand 8 apart, leaving gaps of 3.5. The last starts at -46 + 88 = 42 and ends
    // at 46.5, inside the back's edge at 50. They begin at y -2 while the back ends at y 2, so no
    // gap shows between them.
    for (int i = 0; i < 12; ++i) {
        roundedRectPath(cr, -46 + i * 8, -2, 4.5, 22, 2.2);
    }
    inked(cr, color, 2);
    cairo_restore(cr);
}

void lipstick(cairo_t* cr, double cx, double cy, double size, Rgb color, double angle) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Case, sleeve, and the slanted bullet of colour.
    cairo_new_path(cr);
    // The case spans y 5 to 50 and the bullet ends at -50, which makes the whole 100 units tall.
    // The sleeve reaches down to y 8 and is painted later, so it overlaps the case's top edge.
    roundedRectPath(cr, -17, 5, 34, 45, 5);
    inked(cr, kPlumInk, 2);
    cairo_new_path(cr);
    roundedRectPath(cr, -14, -12, 28, 20, 3);
    inked(cr, kGold, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, -11, -12);
    cairo_line_to(cr, -11, -38);
    cairo_curve_to(cr, -8, -46, 6, -52, 11, -50);
    cairo_line_to(cr, 11, -12);
    cairo_close_path(cr);
    inked(cr, color, 2);
    // A half-transparent streak, so the chosen colour still shows through. It needs no new path
    // because the stroke in inked has just cleared the old one.
    setColor(cr, kSnow, 0.5);
    roundedRectPath(cr, -8, -40, 4, 24, 2);
    cairo_fill(cr);
    cairo_restore(cr);
}

void blushPalette(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // Open lid with a mirror behind, the pans in front.
    cairo_new_path(cr);
    roundedRectPath(cr, -50, -78, 100, 64, 14);
    inked(cr, kBerry, 2.5);
    cairo_new_path(cr);
    roundedRectPath(cr, -42, -70, 84, 48, 10);
    // The gradient runs corner to corner in the prop's own units, so it scales with the mirror.
    // The context keeps its own reference to the source, and the pattern made here must still be
    // released after the fill.
    cairo_pattern_t* mirror = cairo_pattern_create_linear(-42, -70, 42, -22);
    cairo_pattern_add_color_stop_rgb(mirror, 0, 0.85, 0.93, 1.0);
    cairo_pattern_add_color_stop_rgb(mirror, 0.5, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(mirror, 1, 0.75, 0.87, 0.98);
    cairo_set_source(cr, mirror);
    cairo_fill(cr);
    cairo_pattern_destroy(mirror);
    cairo_new_path(cr);
    roundedRectPath(cr, -50, -14, 100, 62, 14);
    inked(cr, kCandyPink, 2.5);
    const Rgb pans[] = {{1.0, 0.55, 0.62}, {0.98, 0.70, 0.55}, {0.80, 0.62, 0.95}, {0.55, 0.78, 0.95}};
    ellipsePath(cr, -20, 17, 22, 22);
    inked(cr, pans[0], 2);
    // The small pans are centred at y -2, 17 and 36, so the middle one is level with the large
    // pan. pans[0] is the large one, hence i + 1.
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, 26, -2 + i * 19, 9, 8);
        inked(cr, pans[i + 1], 1.5);
    }
    setColor(cr, kSnow, 0.45);
    ellipsePath(cr, -27, 10, 7, 5);
    cairo_fill(cr);
    cairo_restore(cr);
}

void makeupBrush(cairo_t* cr, double cx, double cy, double size, double angle) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    roundedRectPath(cr, -5, -10, 10, 60, 5);
    inked(cr, kLilac, 2);
    cairo_new_path(cr);
    // The metal band spans y -20 to -6 and covers the handle's top, which starts at -10. The
    // bristles then start at y -20 with the band's width of 14.
    roundedRectPath(cr, -7, -20, 14, 14, 2);
    inked(cr, kGold, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, -7, -20);
    cairo_curve_to(cr, -16, -34, -10, -50, 0, -52);
    cairo_curve_to(cr, 10, -50, 16, -34, 7, -20);
    cairo_close_path(cr);
    inked(cr, {0.98, 0.72, 0.70}, 2);
    cairo_restore(cr);
}

void dressOnHanger(cairo_t* cr, double cx, double top, double size, Rgb color) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Hanger.
    setColor(cr, kHairShine);
    cairo_set_line_width(cr, 3);
    cairo_new_path(cr);
    // With y down, this arc runs from the left over the top to a little below the right. Its
    // highest point is y 0, which is why `top` places the top of the hook. The move that follows
    // starts a separate stem instead of joining it to the arc's end.
    cairo_arc(cr, 0, 6, 6, kPi, 2.2 * kPi);
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, 0, 16);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, -30, 26);
    cairo_line_to(cr, 0, 16);
    cairo_line_to(cr, 30, 26);
    cairo_stroke(cr);
    // Bodice with straps, a waist ribbon, and a full skirt with a scalloped hem.
    cairo_new_path(cr);
    cairo_move_to(cr, -16, 24);
    cairo_line_to(cr, -20, 44);
    cairo_curve_to(cr, -20, 52, -16, 56, -14, 60);
    cairo_line_to(cr, 14, 60);
    cairo_curve_to(cr, 16, 56, 20, 52, 20, 44);
    cairo_line_to(cr, 16, 24);
    cairo_curve_to(cr, 8, 32, -8, 32, -16, 24);
    cairo_close_path(cr);
    inked(cr, color, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 60);
    cairo_curve_to(cr, -30, 72, -44, 88, -48, 98);
    // Six scallops of 16 units run from x -48 to exactly 48, where the right side of the skirt
    // mirrors the left one back up to the waist.
    for (int i = 0; i < 6; ++i) {
        const double x0 = -48 + i * 16;
        cairo_curve_to(cr, x0 + 2, 104, x0 + 14, 104, x0 + 16, 98);
    }
    cairo_curve_to(cr, 44, 88, 30, 72, 14, 60);
    cairo_close_path(cr);
    // Painted by hand because inked takes only a flat colour. The outline uses the plain dress
    // colour, not the paler hem.
    cairo_pattern_t* skirt = verticalGradient(60, 104, {{0, color}, {1, mix(color, kSnow, 0.35)}});
    cairo_set_source(cr, skirt);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skirt);
    setColor(cr, mix(color, kPlumInk, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Covers the seam at y 60 where bodice and skirt meet.
    roundedRectPath(cr, -16, 56, 32, 8, 4);
    inked(cr, kSnow, 1.5);
    heartPath(cr, 0, 60, 12);
    inked(cr, kBerry, 1.2);
    // Glitter on the skirt.
    std::uint32_t seed = 5u;
    for (int i = 0; i < 14; ++i) {
        const double x = -36 + random01(seed) * 72;
        const double y = 70 + random01(seed) * 26;
        // Keeps stars inside the flaring skirt: at y 70 they must lie within 23 units of the
        // middle, at y 90 within 41. A star at x 30 is dropped at the first height and kept at the
        // second, so fewer than 14 may appear.
        if (std::fabs(x) < 14 + (y - 60) * 0.9) {
            setColor(cr, kSnow, 0.85);
            starPath(cr, x, y, 2.6, 1.1);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void shoe(cairo_t* cr, double cx, double cy, double size, Rgb color) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    // One closed outline: back, opening, toe at the right, sole, then the heel. The heel ends at y
    // 34, 14 below the sole, so at size 200 the shoe stands 68 below `cy`.
    cairo_move_to(cr, -50, -10);
    cairo_curve_to(cr, -46, -30, -30, -30, -28, -14);
    cairo_curve_to(cr, 0, -10, 30, -6, 48, 6);
    cairo_curve_to(cr, 52, 14, 46, 20, 36, 20);
    cairo_line_to(cr, -30, 20);
    cairo_line_to(cr, -40, 8);
    cairo_line_to(cr, -42, 34);
    cairo_line_to(cr, -50, 34);
    cairo_close_path(cr);
    inked(cr, color, 2.5);
    heartPath(cr, 18, 4, 14);
    inked(cr, kSnow, 1.5);
    cairo_restore(cr);
}

// Works directly in the caller's units without saving the context, so the source, line width and
// round cap stay set afterwards. The path must be empty on entry, or cairo_arc would draw a line
// to it from the current point.
void bubble(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(body, 0.8, kIceBlue.r, kIceBlue.g, kIceBlue.b, 0.25);
    cairo_pattern_add_color_stop_rgba(body, 1, kLilac.r, kLilac.g, kLilac.b, 0.7);
    cairo_set_source(cr, body);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    setColor(cr, kSnow, 0.9);
    // The highlight is 12% of the radius, but at least 1.5, which applies below a radius of 12.5.
    // Its arc lies at the upper left, on the same side as the gradient's bright centre.
    cairo_set_line_width(cr, std::max(1.5, r * 0.12));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, cy, r * 0.65, kPi * 1.1, kPi * 1.45);
    cairo_stroke(cr);
}

void present(cairo_t* cr, double cx, double baseY, double size, Rgb paper, Rgb ribbon) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, baseY);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Box and lid, lit from the top left.
    cairo_new_path(cr);
    // The origin is the middle of the base, so the box rises to negative y. The lid, painted
    // later, overlaps the box's top by 6 units.
    roundedRectPath(cr, -44, -78, 88, 78, 8);
    cairo_pattern_t* box = cairo_pattern_create_linear(-44, -78, 44, 0);
    const Rgb light = mix(paper, kSnow, 0.3);
    const Rgb dark = mix(paper, kPlumInk, 0.15);
    cairo_pattern_add_color_stop_rgb(box, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(box, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, box);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(box);
    setColor(cr, mix(paper, kPlumInk, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, -50, -96, 100, 24, 7);
    inked(cr, light, 3);
    // Polka dots on the paper.
    setColor(cr, kSnow, 0.6);
    // The first element names the pair type so the others can be plain braces. The dots keep clear
    // of the ribbon, which covers x -8 to 8.
    for (auto [x, y] : {std::pair{-28.0, -50.0}, {26.0, -24.0}, {-24.0, -16.0}, {30.0, -58.0}}) {
        cairo_arc(cr, x, y, 5, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Ribbon and bow.
    cairo_new_path(cr);
    cairo_rectangle(cr, -8, -96, 16, 96);
    inked(cr, ribbon, 2);
    // Multiplying x by `side` mirrors one loop into two. They rise to about 118 units above the
    // base, so a present of size 200 needs some 236 of height. The knot goes on last to hide where
    // they meet.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -98);
        cairo_curve_to(cr, side * 20, -130, side * 48, -120, side * 36, -100);
        cairo_curve_to(cr, side * 28, -92, side * 12, -96, 0, -98);
        cairo_close_path(cr);
        inked(cr, ribbon, 2.5);
    }
    ellipsePath(cr, 0, -99, 9, 8);
    inked(cr, ribbon, 2.5);
    cairo_restore(cr);
}

void creamJar(cairo_t* cr, double cx, double cy, double size, Rgb lid) {
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    roundedRectPath(cr, -46, -10, 92, 52, 16);
    inked(cr, kSnow, 2.5);
    cairo_new_path(cr);
    // Painted after the jar to cover its top edge, and 4 units wider on both sides.
    roundedRectPath(cr, -50, -30, 100, 26, 10);
    inked(cr, lid, 2.5);
    heartPath(cr, 0, 16, 26);
    inked(cr, kCandyPink, 1.5);
    cairo_restore(cr);
}

}  // namespace gk::assetgen::art
