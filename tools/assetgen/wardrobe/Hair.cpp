// The five hair styles, drawn light for the rooms' tints: long waves, a high bun, two plaits, a short bob
// with a fringe and a side ponytail. Each is the hair behind her (cut away where her head and body stand
// in front of it) and the hair in front: the fringe, and locks, plaits or a tail over the shoulders.

#include "wardrobe/Kit.h"

#include <algorithm>
#include <cmath>

namespace gk::assetgen::wardrobe {

using namespace art;

namespace {

// Drawn in greys like every tinted picture; the wardrobe shows them platinum-gold at rest (kHairAtRest).
Rgb grey(double level) { return {level, level, level}; }

void hairFill(cairo_t* cr, double y0, double y1) {
    cairo_pattern_t* p = verticalGradient(y0, y1, {{0, grey(1.0)}, {0.6, grey(0.95)}, {1, grey(0.86)}});
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, grey(0.5));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
}

// Strands and shine in the same greys.
void hairSeam(cairo_t* cr, double width, double level, double alpha = 1.0) {
    setColor(cr, grey(level), alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Strands: a few curved grey lines from `top` fanning to the bottom, so the hair has form under any tint.
void strands(cairo_t* cr, double x0, double x1, double top, double bottom, int count) {
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const double x = x0 + (x1 - x0) * t;
        cairo_move_to(cr, x * 0.8, top);
        cairo_curve_to(cr, x * 1.05, top + (bottom - top) * 0.35, x * 0.95, top + (bottom - top) * 0.7, x, bottom);
    }
    hairSeam(cr, 2, 0.8);
}

// The front screens' scalloped fringe from temple to temple.
void scallopedFringe(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -100, 10);
    cairo_curve_to(cr, -118, -90, -60, -122, 0, -122);
    cairo_curve_to(cr, 60, -122, 118, -90, 100, 10);
    cairo_curve_to(cr, 92, -30, 78, -44, 60, -46);
    cairo_curve_to(cr, 56, -34, 40, -28, 26, -36);
    cairo_curve_to(cr, 16, -26, -4, -24, -14, -38);
    cairo_curve_to(cr, -28, -26, -48, -30, -56, -46);
    cairo_curve_to(cr, -78, -44, -94, -30, -100, 10);
    cairo_close_path(cr);
    hairFill(cr, -122, 10);
    for (double x : {-70.0, -36.0, 4.0, 40.0, 74.0}) {
        cairo_move_to(cr, x * 0.3, -116);
        cairo_curve_to(cr, x * 0.7, -100, x, -70, x * 1.05, -44);
    }
    hairSeam(cr, 2, 0.8);
    // The front screens' shine, as a brighter band (white on white until tinted).
    cairo_new_path(cr);
    cairo_arc(cr, 0, -10, 96, kPi * 1.22, kPi * 1.4);
    hairSeam(cr, 6, 1.0, 0.9);
}

// A fringe swept to the picture's right, for the bun and the ponytail.
void sweptFringe(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -100, 10);
    cairo_curve_to(cr, -118, -90, -60, -122, 0, -122);
    cairo_curve_to(cr, 60, -122, 118, -90, 100, 10);
    cairo_curve_to(cr, 94, -20, 84, -36, 66, -40);
    cairo_curve_to(cr, 30, -46, -10, -60, -40, -86);
    cairo_curve_to(cr, -60, -60, -84, -40, -100, 10);
    cairo_close_path(cr);
    hairFill(cr, -122, 10);
    for (double k : {0.2, 0.45, 0.7}) {
        cairo_move_to(cr, -40 + 20 * k, -112 + 10 * k);
        cairo_curve_to(cr, -10 + 40 * k, -90 + 20 * k, 40 + 20 * k, -60 + 10 * k, 80, -40 + 30 * k);
    }
    hairSeam(cr, 2, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -10, 96, kPi * 1.25, kPi * 1.42);
    hairSeam(cr, 6, 1.0, 0.9);
}

// A blunt fringe cut straight across, for the bob.
void bluntFringe(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -102, 20);
    cairo_curve_to(cr, -120, -90, -60, -124, 0, -124);
    cairo_curve_to(cr, 60, -124, 120, -90, 102, 20);
    cairo_curve_to(cr, 96, -14, 90, -30, 80, -36);
    cairo_curve_to(cr, 40, -30, -40, -30, -80, -36);
    cairo_curve_to(cr, -90, -30, -96, -14, -102, 20);
    cairo_close_path(cr);
    hairFill(cr, -124, 20);
    for (double x = -70; x <= 70; x += 20) {
        cairo_move_to(cr, x * 0.5, -116);
        cairo_line_to(cr, x, -38);
    }
    hairSeam(cr, 2, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -10, 98, kPi * 1.2, kPi * 1.4);
    hairSeam(cr, 6, 1.0, 0.9);
}

// The short back every up-do shares: the back of the head down to the nape.
void shortBack(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -116);
    cairo_curve_to(cr, 108, -116, 126, -10, 110, 50);
    cairo_curve_to(cr, 80, 70, -80, 70, -110, 50);
    cairo_curve_to(cr, -126, -10, -108, -116, 0, -116);
    cairo_close_path(cr);
    hairFill(cr, -116, 60);
}

void longBack(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -120);
    cairo_curve_to(cr, 112, -124, 140, -30, 134, 60);
    cairo_curve_to(cr, 130, 120, 156, 150, 140, 190);
    cairo_curve_to(cr, 152, 214, 140, 244, 112, 250);
    cairo_curve_to(cr, 80, 258, 40, 244, 0, 236);
    cairo_curve_to(cr, -40, 244, -80, 258, -112, 250);
    cairo_curve_to(cr, -140, 244, -152, 214, -140, 190);
    cairo_curve_to(cr, -156, 150, -130, 120, -134, 60);
    cairo_curve_to(cr, -140, -30, -112, -124, 0, -120);
    cairo_close_path(cr);
    hairFill(cr, -120, 250);
    strands(cr, -130, 130, 40, 240, 8);
}

// A wavy lock falling in front of the shoulder on `side`, down to `bottom`.
void wavyLock(cairo_t* cr, double side, double bottom) {
    const double s = side;
    cairo_new_path(cr);
    cairo_move_to(cr, s * 90, -14);
    cairo_curve_to(cr, s * 122, 40, s * 104, 90, s * 124, 140);
    cairo_curve_to(cr, s * 140, 180, s * 114, 210, s * 130, bottom);
    cairo_curve_to(cr, s * 104, bottom - 6, s * 92, bottom - 40, s * 100, 170);
    cairo_curve_to(cr, s * 106, 130, s * 80, 100, s * 84, 40);
    cairo_close_path(cr);
    hairFill(cr, -14, bottom);
    cairo_move_to(cr, s * 98, 20);
    cairo_curve_to(cr, s * 112, 80, s * 102, 130, s * 116, bottom - 20);
    hairSeam(cr, 2, 0.8);
}

// The high bun, sitting on the crown at y -112; under a low frame top it is a smaller, rounder bun.
void bun(cairo_t* cr, const Frame& frame) {
    constexpr double kBase = -112;
    const double ry = std::clamp((kBase - frame.top) / 2, 22.0, 44.0);
    const double k = ry / 44;  // the bun's size against the full one
    const double cy = kBase - ry;
    cairo_new_path(cr);
    ellipsePath(cr, 0, cy, 50 * k, ry);
    hairFill(cr, cy - ry, kBase);
    for (double a : {0.7, 1.4, 2.1}) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, cy, (30 + 8 * a) * k, kPi * (0.9 + a * 0.2), kPi * (1.6 + a * 0.2));
        hairSeam(cr, 2, 0.78);
    }
    // The band holding it, in a deeper grey so it shows under any colour.
    cairo_new_path(cr);
    ellipsePath(cr, 0, -116, 30 * std::max(k, 0.8), 8);
    cairo_set_source_rgb(cr, 0.66, 0.66, 0.66);
    cairo_fill_preserve(cr);
    setColor(cr, grey(0.46));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bobBack(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -122);
    cairo_curve_to(cr, 114, -122, 138, -20, 128, 74);
    cairo_curve_to(cr, 124, 108, 92, 114, 70, 100);
    cairo_line_to(cr, -70, 100);
    cairo_curve_to(cr, -92, 114, -124, 108, -128, 74);
    cairo_curve_to(cr, -138, -20, -114, -122, 0, -122);
    cairo_close_path(cr);
    hairFill(cr, -122, 110);
    strands(cr, -124, 124, 0, 100, 6);
}

// A plait on `side`: from behind the ear down over the shoulder, in plump crossing sections, tied off with
// a band and a tuft.
void plait(cairo_t* cr, double side) {
    const double s = side;
    constexpr int kSections = 7;
    for (int i = 0; i < kSections; ++i) {
        const double t = static_cast<double>(i) / (kSections - 1);
        const double x = s * (100 + 22 * t + 8 * std::sin(t * kPi));
        const double y = 36 + 190 * t;
        const double r = 21 - 5 * t;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, s * (i % 2 == 0 ? 0.45 : -0.45));
        ellipsePath(cr, 0, 0, r * 0.8, r * 1.05);
        cairo_restore(cr);
        hairFill(cr, y - r, y + r);
    }
    const double bx = s * 124, by = 252;
    cairo_new_path(cr);
    roundedRectPath(cr, bx - 12, by - 6, 24, 12, 5);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
    cairo_fill_preserve(cr);
    setColor(cr, grey(0.46));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, bx - 10, by + 6);
    cairo_curve_to(cr, bx - 22, by + 30, bx - 8, by + 44, bx, by + 50);
    cairo_curve_to(cr, bx + 8, by + 44, bx + 22, by + 30, bx + 10, by + 6);
    cairo_close_path(cr);
    hairFill(cr, by, by + 50);
}

void ponytail(cairo_t* cr) {
    // Gathered high on the picture's right and falling over that shoulder.
    cairo_new_path(cr);
    cairo_move_to(cr, 104, -56);
    cairo_curve_to(cr, 160, -40, 170, 40, 150, 110);
    cairo_curve_to(cr, 136, 160, 168, 210, 150, 258);
    cairo_curve_to(cr, 132, 236, 108, 200, 116, 150);
    cairo_curve_to(cr, 124, 100, 124, 30, 96, -24);
    cairo_close_path(cr);
    hairFill(cr, -56, 258);
    cairo_move_to(cr, 118, -20);
    cairo_curve_to(cr, 146, 40, 138, 110, 136, 170);
    cairo_move_to(cr, 108, 10);
    cairo_curve_to(cr, 130, 60, 126, 130, 128, 200);
    hairSeam(cr, 2, 0.8);
    // The scrunchie.
    cairo_new_path(cr);
    ellipsePath(cr, 106, -44, 16, 20);
    cairo_set_source_rgb(cr, 0.66, 0.66, 0.66);
    cairo_fill_preserve(cr);
    setColor(cr, grey(0.46));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double a : {0.0, 1.2, 2.4, 3.6, 4.8}) {
        cairo_new_path(cr);
        cairo_arc(cr, 106 + 8 * std::cos(a), -44 + 10 * std::sin(a), 4, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.78, 0.78, 0.78);
        cairo_fill(cr);
    }
}

}  // namespace

void hairBehind(cairo_t* cr, int n, const Frame& frame) {
    switch (n) {
    case 1:
        longBack(cr);
        break;
    case 2:
        bun(cr, frame);
        shortBack(cr);
        break;
    case 3:
        shortBack(cr);
        break;
    case 4:
        bobBack(cr);
        break;
    default:
        shortBack(cr);
        break;
    }
}

void hairInFront(cairo_t* cr, int n) {
    switch (n) {
    case 1:
        scallopedFringe(cr);
        for (double s : {-1.0, 1.0}) {
            wavyLock(cr, s, 236);
        }
        break;
    case 2:
        sweptFringe(cr);
        break;
    case 3:
        for (double s : {-1.0, 1.0}) {
            plait(cr, s);
        }
        scallopedFringe(cr);
        break;
    case 4:
        bluntFringe(cr);
        break;
    default:
        ponytail(cr);
        sweptFringe(cr);
        break;
    }
}

}  // namespace gk::assetgen::wardrobe
