// The spa's tool panel: its backdrop, the page arrows, and every tool of its six pages with the picture
// it shows while in use. Tools are chunky toy versions of the real thing with a highlight and a plum
// outline, each drawn in seen proportions (y down, centred) and stretched for the squashed layer.
//
// Where a tool does its work away from its middle (a brush's tip, a shower's head, a nozzle), the
// scene places it at a fixed offset from the finger and treats what lies at another offset; the
// pictures put the working end there, so the mask appears under the bristles and the water falls from
// the head.

#include "Catalog.h"
#include "art/Buttons.h"
#include "art/Draw.h"
#include "art/Layout.h"
#include "art/Props.h"
#include "art/ScenePlacement.h"
#include "spa/SpaLayout.h"
#include "gamedata/Spa.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>

namespace gk::assetgen {

using namespace art;
using namespace spa;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kCucumberSkin{0.30, 0.60, 0.30};
constexpr Rgb kCucumberFlesh{0.80, 0.93, 0.62};
constexpr Rgb kSteel{0.86, 0.90, 0.96};

// Centred, y down, in seen units (one seen unit is 1 / kLayerSquash pixels tall).
void enterItem(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 1 / kLayerSquash);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void inked(cairo_t* cr, Rgb fill, double width = 3) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, mix(fill, kPlumInk, 0.6));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills the current path with a left-to-right sheen of `c`, then inks it.
void glossy(cairo_t* cr, Rgb c, double x0, double x1, double width = 3) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    const Rgb light = mix(c, kSnow, 0.45), dark = mix(c, kPlumInk, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, mix(c, kPlumInk, 0.6));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void shine(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, std::min(w, h) / 2);
    setColor(cr, kSnow, 0.6);
    cairo_fill(cr);
}

void foamHeap(cairo_t* cr, double cx, double cy, double width, std::uint32_t seed) {
    for (int i = 0; i < 14; ++i) {
        const double x = cx + (random01(seed) - 0.5) * width;
        const double y = cy - random01(seed) * width * 0.3;
        const double r = width * (0.1 + 0.1 * random01(seed));
        ellipsePath(cr, x, y, r, r);
        setColor(cr, i % 3 == 0 ? kFrost : kSnow);
        cairo_fill_preserve(cr);
        setColor(cr, mix(kIceBlue, kPlumInk, 0.25), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// ---- Backdrop and arrows ----

void drawBottomPanel(cairo_t* cr, double w, double h) {
    cairo_scale(cr, 1, 1 / (1.55 * kLayerSquash));  // shown stretched 1.55 inside the squashed layer
    const double sh = h * 1.55 * kLayerSquash;
    // A frosted tray with a fluffy mint rim along its top.
    roundedRectPath(cr, 4, 18, w - 8, sh, 34);
    cairo_pattern_t* body = verticalGradient(18, sh, {{0, mix(kIceBlue, kSnow, 0.4)}, {0.5, kIceBlue}, {1, kSkyBlue}});
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColor(cr, mix(kSkyBlue, kPlumInk, 0.45));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_save(cr);
    roundedRectPath(cr, 4, 18, w - 8, sh, 34);
    cairo_clip(cr);
    for (double x = 60; x < w; x += 130) {
        snowflake(cr, x, 150 + 40 * std::sin(x), 26, 4, kSnow, 0.35);
    }
    snowDots(cr, 0, 40, w, sh, 40, 13u, 2, 4, 0.6);
    cairo_restore(cr);
    // The rim: a row of soft bumps like a rolled towel.
    cairo_new_path(cr);
    roundedRectPath(cr, 0, 8, w, 30, 15);
    cairo_pattern_t* rim = verticalGradient(8, 38, {{0, kSnow}, {1, kMint}});
    cairo_set_source(cr, rim);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rim);
    setColor(cr, mix(kMint, kPlumInk, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    setColor(cr, kSnow, 0.8);
    for (double x = 24; x < w; x += 48) {
        cairo_arc(cr, x, 17, 5, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void drawArrow(cairo_t* cr, double w, double h, int dir) {
    enterItem(cr, w, h);
    roundButton(cr, 0, 0, w / 2 - 5, kMint);  // its shadow stays inside the picture
    withIconShadow(cr, 3, [&] { arrowIcon(cr, dir * 2, 0, w * 0.5, dir); });
}

// ---- Page 1: the bubble mask ----

void drawBubbleStand(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // A glass bowl heaped with lather.
    cairo_new_path(cr);
    cairo_move_to(cr, -58, -8);
    cairo_curve_to(cr, -58, 52, 58, 52, 58, -8);
    cairo_close_path(cr);
    glossy(cr, kIceBlue, -58, 58);
    ellipsePath(cr, 0, 46, 26, 7);
    inked(cr, kSkyBlue, 2.5);
    foamHeap(cr, 0, -10, 118, 5u);
    for (auto [x, y, r] : {std::tuple{-30.0, -52.0, 10.0}, {22.0, -58.0, 13.0}, {44.0, -36.0, 8.0}}) {
        bubble(cr, x, y, r);
    }
    heartPath(cr, 0, 22, 24);
    inked(cr, kCandyPink, 2);
}

void drawBubbleBrush(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // Handle on top, bristles down to the tip, where the mask goes on.
    cairo_new_path(cr);
    roundedRectPath(cr, -12, -98, 24, 112, 12);
    glossy(cr, kCandyPink, -12, 12);
    setColor(cr, kSnow, 0.8);
    for (double y : {-78.0, -58.0, -38.0}) {
        cairo_rectangle(cr, -11, y, 22, 6);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    roundedRectPath(cr, -17, 10, 34, 20, 5);
    glossy(cr, kGold, -17, 17);
    cairo_new_path(cr);
    cairo_move_to(cr, -18, 28);
    cairo_curve_to(cr, -30, 60, -22, 92, 0, 100);
    cairo_curve_to(cr, 22, 92, 30, 60, 18, 28);
    cairo_close_path(cr);
    glossy(cr, kFrost, -26, 26);
    for (auto [x, y, r] : {std::tuple{-8.0, 84.0, 8.0}, {9.0, 76.0, 7.0}, {0.0, 60.0, 6.0}, {-14.0, 64.0, 5.0}}) {
        bubble(cr, x, y, r);
    }
}

// The hand shower, held by its handle (the picture's anchor, low on the right); its head faces down
// on the upper left, where the scene puts the water jet.
void showerShape(cairo_t* cr, double w, double h, bool spraying) {
    enterItem(cr, w, h);
    const double ax = w * 0.3, ay = h * 0.4 * kLayerSquash;  // the anchor (0.8, 0.1) in seen units
    const double hx = ax - 60, hy = ay - 140 * kLayerSquash;  // the head, where the water comes out
    // Hose curling away from the handle's end.
    cairo_new_path(cr);
    cairo_move_to(cr, ax + 2, ay + 4);
    cairo_curve_to(cr, ax + 14, ay + 12, ax + 24, ay + 4, ax + 22, ay - 10);
    setColor(cr, kSteel);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColor(cr, mix(kSteel, kPlumInk, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Handle from the anchor up to the head.
    cairo_save(cr);
    cairo_translate(cr, (ax + hx) / 2, (ay + hy) / 2);
    cairo_rotate(cr, std::atan2(hx - ax, ay - hy));
    const double len = std::hypot(hx - ax, hy - ay);
    cairo_new_path(cr);
    roundedRectPath(cr, -13, -len / 2, 26, len + 6, 13);
    glossy(cr, kMint, -13, 13);
    shine(cr, -8, -len / 2 + 14, 6, len * 0.6);
    cairo_restore(cr);
    // The head: a round rose tilted down, its face where the water comes out.
    ellipsePath(cr, hx, hy, 36, 16);
    glossy(cr, kSnow, hx - 36, hx + 36, 3);
    ellipsePath(cr, hx, hy + 4, 28, 9);
    inked(cr, kIceBlue, 2.5);
    setColor(cr, mix(kSkyBlue, kPlumInk, 0.3));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7;
        cairo_arc(cr, hx + 17 * std::cos(a), hy + 4 + 4.5 * std::sin(a), 2.2, 0, 2 * kPi);
        cairo_fill(cr);
    }
    if (spraying) {
        setColor(cr, kSkyBlue, 0.75);
        cairo_set_line_width(cr, 3);
        for (int i = -3; i <= 3; ++i) {
            cairo_move_to(cr, hx + i * 7, hy + 14);
            cairo_line_to(cr, hx + i * 12, hy + 70);
        }
        cairo_stroke(cr);
        for (int i = -3; i <= 3; ++i) {
            ellipsePath(cr, hx + i * 12.5, hy + 76 + (i % 2) * 6, 3, 4.5);
            setColor(cr, kIceBlue);
            cairo_fill(cr);
        }
    }
}

void drawShower(cairo_t* cr, double w, double h) { showerShape(cr, w, h, false); }
void drawShowerInUse(cairo_t* cr, double w, double h) { showerShape(cr, w, h, true); }

// ---- Page 2: the snow mask and cucumbers ----

void drawSnowStand(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // A tall open jar heaped with snow cream, slim enough to stand clear of the page arrow beside it.
    cairo_new_path(cr);
    roundedRectPath(cr, -24, -16, 48, 74, 14);
    glossy(cr, kIceBlue, -24, 24);
    cairo_new_path(cr);
    roundedRectPath(cr, -20, 10, 40, 30, 8);
    inked(cr, kSnow, 2);
    snowflake(cr, 0, 25, 10, 2.2, kSkyBlue, 1.0);
    shine(cr, -19, -6, 5, 52);
    // The cream, heaped in soft rounded lumps over the rim.
    for (auto [x, y, r] : {std::tuple{1.0, -48.0, 8.0},
                           {-6.0, -38.0, 11.0},
                           {8.0, -36.0, 10.0},
                           {-14.0, -20.0, 12.0},
                           {14.0, -20.0, 12.0},
                           {0.0, -22.0, 13.0}}) {
        ellipsePath(cr, x, y, r, r * 0.9);
        inked(cr, {0.95, 1.0, 0.98}, 2);
    }
    ellipsePath(cr, -4, -44, 3.5, 2.5);
    setColor(cr, kSnow);
    cairo_fill(cr);
    snowflake(cr, 12, -28, 5, 1.5, kMint, 0.9);
}

void drawSnowBrush(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // A flat mask brush: mint handle, a wide soft tip loaded with white cream at the bottom.
    cairo_new_path(cr);
    roundedRectPath(cr, -11, -100, 22, 118, 11);
    glossy(cr, kMint, -11, 11);
    snowflake(cr, 0, -70, 7, 2, kSnow, 0.9);
    cairo_new_path(cr);
    roundedRectPath(cr, -19, 14, 38, 18, 4);
    glossy(cr, kSteel, -19, 19);
    cairo_new_path(cr);
    cairo_move_to(cr, -19, 30);
    cairo_line_to(cr, -26, 88);
    cairo_curve_to(cr, -10, 100, 10, 100, 26, 88);
    cairo_line_to(cr, 19, 30);
    cairo_close_path(cr);
    glossy(cr, kFrost, -26, 26);
    cairo_new_path(cr);
    cairo_move_to(cr, -26, 78);
    cairo_curve_to(cr, -14, 70, 14, 72, 26, 80);
    cairo_curve_to(cr, 24, 96, -22, 100, -26, 78);
    cairo_close_path(cr);
    inked(cr, kSnow, 2);
}

void plate(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    const double rx = w / 2 - 4, ry = h * kLayerSquash / 2 - 4;
    ellipsePath(cr, 0, 3, rx, ry);
    setColor(cr, kPlumInk, 0.2);
    cairo_fill(cr);
    ellipsePath(cr, 0, 0, rx, ry - 2);
    inked(cr, kSnow, 3);
    ellipsePath(cr, 0, 0, rx * 0.72, ry * 0.62);
    inked(cr, kFrost, 2);
    setColor(cr, kIceBlue);
    cairo_set_line_width(cr, 3);
    ellipsePath(cr, 0, 0, rx * 0.88, ry * 0.8);
    cairo_stroke(cr);
}

void cucumberSlice(cairo_t* cr, double r) {
    ellipsePath(cr, 0, 0, r, r);
    inked(cr, kCucumberSkin, 2.5);
    ellipsePath(cr, 0, 0, r * 0.84, r * 0.84);
    cairo_pattern_t* flesh = cairo_pattern_create_radial(-r * 0.2, -r * 0.2, 1, 0, 0, r * 0.84);
    cairo_pattern_add_color_stop_rgb(flesh, 0, 0.94, 1.0, 0.84);
    cairo_pattern_add_color_stop_rgb(flesh, 1, kCucumberFlesh.r, kCucumberFlesh.g, kCucumberFlesh.b);
    cairo_set_source(cr, flesh);
    cairo_fill(cr);
    cairo_pattern_destroy(flesh);
    setColor(cr, {0.95, 1.0, 0.85});
    for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * kPi / 7;
        ellipsePath(cr, r * 0.38 * std::cos(a), r * 0.38 * std::sin(a), r * 0.07, r * 0.12);
        cairo_fill(cr);
    }
    setColor(cr, mix(kCucumberFlesh, kCucumberSkin, 0.4), 0.8);
    cairo_set_line_width(cr, 1.5);
    ellipsePath(cr, 0, 0, r * 0.6, r * 0.6);
    cairo_stroke(cr);
}

void drawPlate(cairo_t* cr, double w, double h) { plate(cr, w, h); }

void drawCucumber(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    cucumberSlice(cr, w / 2 - 3);
}

void drawCucumberOnEye(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    cucumberSlice(cr, w / 2 - 3);
}

// ---- Page 3: pimples ----

// The remover lies along its length with its loop on the left, where the scene's probe finds pimples
// once the picture is turned to 50 degrees.
void pimpleRemover(cairo_t* cr, double w, double h, bool inUse) {
    enterItem(cr, w, h);
    cairo_new_path(cr);
    roundedRectPath(cr, -96, -4, 200, 8, 4);
    glossy(cr, kSteel, -96, 104, 2);
    cairo_new_path(cr);
    roundedRectPath(cr, -40, -12, 120, 24, 12);
    glossy(cr, kCandyPink, -40, 80);
    shine(cr, -30, -9, 90, 5);
    heartPath(cr, 20, 2, 14);
    inked(cr, kSnow, 1.5);
    // The loop.
    cairo_new_path(cr);
    cairo_arc(cr, -104, 0, 10, 0, 2 * kPi);
    setColor(cr, mix(kSteel, kPlumInk, 0.5));
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColor(cr, kSteel);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (inUse) {
        twinkle(cr, -104, -18, 22);
    }
}

void drawPimpleRemover(cairo_t* cr, double w, double h) { pimpleRemover(cr, w, h, false); }
void drawPimpleRemoverInUse(cairo_t* cr, double w, double h) { pimpleRemover(cr, w, h, true); }

void drawSmootherBottle(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // A squeezy tube of soothing cream standing on its cap.
    cairo_new_path(cr);
    cairo_move_to(cr, -32, -58);
    cairo_line_to(cr, 32, -58);
    cairo_line_to(cr, 24, 38);
    cairo_line_to(cr, -24, 38);
    cairo_close_path(cr);
    glossy(cr, kLilac, -32, 32);
    cairo_new_path(cr);
    roundedRectPath(cr, -34, -64, 68, 10, 4);
    inked(cr, kSnow, 2);
    cairo_new_path(cr);
    roundedRectPath(cr, -20, 38, 40, 24, 6);
    glossy(cr, kCandyPink, -20, 20);
    cairo_new_path(cr);
    roundedRectPath(cr, -18, -34, 36, 36, 10);
    inked(cr, kSnow, 2);
    heartPath(cr, 0, -16, 18);
    inked(cr, kCandyPink, 1.5);
}

// A cream pen with its soft tip on the left, where the scene's probe smooths.
void pimpleSmoother(cairo_t* cr, double w, double h, bool inUse) {
    enterItem(cr, w, h);
    cairo_new_path(cr);
    roundedRectPath(cr, -24, -12, 118, 24, 12);
    glossy(cr, kLilac, -24, 94);
    shine(cr, -14, -9, 90, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, -24, -10);
    cairo_line_to(cr, -44, -3);
    cairo_curve_to(cr, -50, 0, -50, 0, -44, 3);
    cairo_line_to(cr, -24, 10);
    cairo_close_path(cr);
    inked(cr, kSnow, 2);
    cairo_new_path(cr);
    roundedRectPath(cr, 40, -16, 12, 14, 4);
    inked(cr, kGold, 2);
    if (inUse) {
        ellipsePath(cr, -46, 0, 9, 8);
        inked(cr, {0.94, 1.0, 0.97}, 2);
    }
}

void drawPimpleSmoother(cairo_t* cr, double w, double h) { pimpleSmoother(cr, w, h, false); }
void drawPimpleSmootherInUse(cairo_t* cr, double w, double h) { pimpleSmoother(cr, w, h, true); }

// ---- Page 4: eye pads and the plucker ----

// A gel pad curving under an eye (lid oval centre `cx`, portrait units): a crescent that hugs the lower
// lash line from the inner corner to the outer one, its outer tip tilted up a little, rounded at both
// tips and kept inside the cheek, translucent pink with a gloss along its top and a heart.
constexpr double kPadHalfLength = 58;  // from the eye's middle to each tip's centre
constexpr double kPadTipRadius = 5;

void padCrescentPath(cairo_t* cr, double cx, double side) {
    const auto top = [side](double u) { return 50 - 34 * u * u - 6 * side * u; };
    const auto bottom = [side](double u) { return 92 - 66 * u * u - 6 * side * u; };
    constexpr int kSteps = 32;
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const double u = -1 + 2.0 * i / kSteps;
        cairo_line_to(cr, cx + kPadHalfLength * u, top(u));
    }
    // Round the tip: from the top edge's end to the bottom edge's end.
    const double rx = cx + kPadHalfLength, rMid = (top(1) + bottom(1)) / 2, rHalf = (bottom(1) - top(1)) / 2;
    cairo_curve_to(cr, rx + kPadTipRadius * 1.6, top(1), rx + kPadTipRadius * 1.6, bottom(1), rx, rMid + rHalf);
    for (int i = kSteps; i >= 0; --i) {
        const double u = -1 + 2.0 * i / kSteps;
        cairo_line_to(cr, cx + kPadHalfLength * u, bottom(u));
    }
    const double lx = cx - kPadHalfLength, lMid = (top(-1) + bottom(-1)) / 2, lHalf = (bottom(-1) - top(-1)) / 2;
    cairo_curve_to(cr, lx - kPadTipRadius * 1.6, bottom(-1), lx - kPadTipRadius * 1.6, top(-1), lx, lMid - lHalf);
    cairo_close_path(cr);
}

void padCrescent(cairo_t* cr, double cx, double side) {
    cairo_save(cr);
    // A soft shadow where the pad lies on the skin.
    cairo_save(cr);
    cairo_translate(cr, 0, 3);
    padCrescentPath(cr, cx, side);
    setColor(cr, kPlumInk, 0.14);
    cairo_fill(cr);
    cairo_restore(cr);
    padCrescentPath(cr, cx, side);
    cairo_path_t* pad = cairo_copy_path(cr);
    cairo_pattern_t* gel = cairo_pattern_create_linear(0, 16, 0, 94);
    cairo_pattern_add_color_stop_rgba(gel, 0, 1.0, 0.9, 0.95, 0.96);
    cairo_pattern_add_color_stop_rgba(gel, 0.55, kBlushPink.r, kBlushPink.g, kBlushPink.b, 0.94);
    cairo_pattern_add_color_stop_rgba(gel, 1, kCandyPink.r, kCandyPink.g, kCandyPink.b, 0.94);
    cairo_set_source(cr, gel);
    cairo_fill(cr);
    cairo_pattern_destroy(gel);
    // Inside the gel: a gloss following its top edge, a few bubbles and glints.
    cairo_new_path(cr);
    cairo_append_path(cr, pad);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i <= 24; ++i) {
        const double u = -0.78 + 1.56 * i / 24;
        cairo_line_to(cr, cx + kPadHalfLength * u, 58 - 34 * u * u - 6 * side * u);
    }
    setColor(cr, kSnow, 0.75);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (auto [u, dy, r] : {std::tuple{-0.42, 74.0, 3.2}, {0.08, 80.0, 2.4}, {0.5, 70.0, 2.8}}) {
        ellipsePath(cr, cx + kPadHalfLength * u * side, dy - 30 * u * u, r, r);
        setColor(cr, kSnow, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, pad);
    setColor(cr, mix(kCandyPink, kPlumInk, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(pad);
    twinkle(cr, cx - side * 28, 66, 18);
    heartPath(cr, cx + side * 30, 66, 13);
    inked(cr, kSnow, 1.5);
}

void drawEyePadOnPlate(cairo_t* cr, double w, double h, double side) {
    enterItem(cr, w, h);
    cairo_scale(cr, 0.55, 0.55);
    cairo_translate(cr, 0, -55);
    padCrescent(cr, 0, side);
}

// The pad as it lies on the face: drawn where the portrait's eye is, seen from where the scene puts the
// pad when it lands on that eye.
void drawEyePadOnEye(cairo_t* cr, double w, double h, double side) {
    const RoomPoint placed = kPadsOnTheirEyes[side < 0 ? 0 : 1];
    drawAsSeen(cr, Placement{placed.x, placed.y}, w, h);
    enterPortrait(cr);
    padCrescent(cr, side * kPortraitEyeX, side);
}

void tweezers(cairo_t* cr, double w, double h, bool pinching) {
    enterItem(cr, w, h);
    // Lying at 63 degrees from upright, tips to the upper right: turned to -50 in use they point where
    // the scene's probe plucks.
    cairo_rotate(cr, 63 * kPi / 180);
    const double gap = pinching ? 2 : 9;
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 3, 84);
        cairo_curve_to(cr, side * 10, 40, side * (gap + 10), -20, side * (gap + 1), -88);
        cairo_line_to(cr, side * (gap - 2), -88);
        cairo_curve_to(cr, side * (gap + 2), -20, side * 2, 40, side * 0, 84);
        cairo_close_path(cr);
        glossy(cr, side < 0 ? kCandyPink : mix(kCandyPink, kBerry, 0.3), -14, 14, 2.5);
    }
    cairo_new_path(cr);
    roundedRectPath(cr, -7, 76, 14, 14, 6);
    inked(cr, kGold, 2);
    if (pinching) {
        twinkle(cr, 0, -92, 18);
    }
}

void drawTweezers(cairo_t* cr, double w, double h) { tweezers(cr, w, h, false); }
void drawTweezersInUse(cairo_t* cr, double w, double h) { tweezers(cr, w, h, true); }

// ---- Page 5: nose strip, steamer, spray ----

void noseStripPath(cairo_t* cr) {
    // A butterfly strip: wings over the sides of the nose, a narrow bridge across it.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -9);
    cairo_curve_to(cr, -26, -24, -50, -24, -52, -4);
    cairo_curve_to(cr, -54, 18, -28, 22, -14, 9);
    cairo_line_to(cr, 14, 9);
    cairo_curve_to(cr, 28, 22, 54, 18, 52, -4);
    cairo_curve_to(cr, 50, -24, 26, -24, 14, -9);
    cairo_close_path(cr);
}

void drawNoseStripOnNose(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    noseStripPath(cr);
    cairo_pattern_t* strip = verticalGradient(-24, 22, {{0, kSnow}, {1, kBlushPink}});
    cairo_set_source(cr, strip);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(strip);
    setColor(cr, mix(kCandyPink, kPlumInk, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    setColor(cr, kCandyPink, 0.6);
    for (double x : {-34.0, 34.0}) {
        heartPath(cr, x, -2, 12);
        cairo_fill(cr);
    }
}

void drawNoseStripOutline(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    noseStripPath(cr);
    cairo_save(cr);
    setColor(cr, kCandyPink, 0.35);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    const double dash[] = {7, 6};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, kSnow);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawNoseStripBox(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // A little box of strips with one poking out of the top.
    cairo_save(cr);
    cairo_translate(cr, 6, -22);
    cairo_rotate(cr, -0.2);
    cairo_scale(cr, 0.7, 0.7);
    drawNoseStripOnNose(cr, 0, 0);
    cairo_restore(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, -42, -12, 84, 52, 10);
    glossy(cr, kBlushPink, -42, 42);
    cairo_new_path(cr);
    roundedRectPath(cr, -30, 2, 60, 24, 8);
    inked(cr, kSnow, 2);
    setColor(cr, kCandyPink);
    cairo_arc(cr, -4, 14, 4, 0, 2 * kPi);
    cairo_arc(cr, 8, 14, 4, 0, 2 * kPi);
    cairo_fill(cr);
}

// A facial steamer: a round mint base with its buttons, a bendy white arm, and a cup at the arm's end
// where the steam comes out. On the panel it stands in one piece; in use the cup is where the scene
// puts the steam (50 room units above the picture's middle) and the base stands off to the lower right,
// so the arm reaches over to her face and the base stays beside it, never over her eyes. Both pictures
// share one size (the scene swaps them on the same sprite). Seen units from the middle.
struct SteamerPose {
    double baseX, baseY;  // middle of the base
    double cupX, cupY;  // middle of the cup's opening
};

constexpr SteamerPose kSteamerOnPanel{28, 44, -34, -58};
constexpr SteamerPose kSteamerInUse{140, 56, 0, -50 * kLayerSquash};

void steamer(cairo_t* cr, double w, double h, const SteamerPose& pose, bool on) {
    enterItem(cr, w, h);
    const double bx = pose.baseX, by = pose.baseY, cx = pose.cupX, cy = pose.cupY;
    // The arm: from the top of the base, up and over to the foot of the cup.
    cairo_new_path(cr);
    cairo_move_to(cr, bx - 18, by - 22);
    cairo_curve_to(cr, bx - 24, cy + 6, cx + 40, cy + 40, cx, cy + 26);
    setColor(cr, mix(kMint, kPlumInk, 0.55));
    cairo_set_line_width(cr, 17);
    cairo_stroke_preserve(cr);
    setColor(cr, kSnow);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    setColor(cr, kFrost);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The base.
    cairo_new_path(cr);
    roundedRectPath(cr, bx - 52, by - 26, 104, 54, 24);
    glossy(cr, kMint, bx - 52, bx + 52);
    shine(cr, bx - 40, by - 20, 56, 6);
    ellipsePath(cr, bx - 22, by + 6, 11, 11);
    inked(cr, on ? kGold : kSnow, 2.5);
    ellipsePath(cr, bx + 10, by + 6, 6, 6);
    inked(cr, kCandyPink, 2);
    ellipsePath(cr, bx + 28, by + 6, 6, 6);
    inked(cr, kSkyBlue, 2);
    // The cup, opening upward.
    cairo_new_path(cr);
    roundedRectPath(cr, cx - 8, cy + 8, 16, 22, 6);
    glossy(cr, kSnow, cx - 8, cx + 8);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 34, cy);
    cairo_curve_to(cr, cx - 28, cy + 26, cx + 28, cy + 26, cx + 34, cy);
    cairo_close_path(cr);
    glossy(cr, kSnow, cx - 34, cx + 34);
    ellipsePath(cr, cx, cy, 34, 8);
    inked(cr, kFrost, 2.5);
    ellipsePath(cr, cx - 6, cy - 1, 18, 3.5);
    setColor(cr, kIceBlue, 0.8);
    cairo_fill(cr);
    if (on) {
        for (auto [x, y, r] : {std::tuple{-6.0, -10.0, 11.0}, {8.0, -20.0, 12.0}, {-2.0, -30.0, 10.0}}) {
            softGlow(cr, cx + x, cy + y, r * 1.6, kSnow, 0.9);
        }
    }
}

void drawSteamer(cairo_t* cr, double w, double h) { steamer(cr, w, h, kSteamerOnPanel, false); }
void drawSteamerInUse(cairo_t* cr, double w, double h) { steamer(cr, w, h, kSteamerInUse, true); }

// A slim spray bottle whose nozzle points down to the left, 20 room units left of and 80 above its
// middle, where the scene puts the mist; slim so that it stands clear of the page arrow beside it.
void drawSpray(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    const double ny = -80 * kLayerSquash;
    cairo_new_path(cr);
    roundedRectPath(cr, -26, -18, 52, 98, 18);
    glossy(cr, {0.80, 0.93, 0.98}, -26, 26);
    cairo_save(cr);
    roundedRectPath(cr, -26, -18, 52, 98, 18);
    cairo_clip(cr);
    cairo_rectangle(cr, -30, 18, 60, 70);
    setColor(cr, kMint, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, -26, -18, 52, 98, 18);
    setColor(cr, mix(kIceBlue, kPlumInk, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    shine(cr, -19, -8, 7, 70);
    twinkle(cr, 5, 44, 24);
    cairo_new_path(cr);
    roundedRectPath(cr, -10, -34, 20, 18, 4);
    inked(cr, kSnow, 2.5);
    // Trigger head with the nozzle on its left.
    cairo_new_path(cr);
    cairo_move_to(cr, -20, ny - 8);
    cairo_line_to(cr, 18, ny - 14);
    cairo_curve_to(cr, 27, ny - 6, 25, ny + 30, 13, ny + 34);
    cairo_line_to(cr, -4, ny + 34);
    cairo_line_to(cr, -20, ny + 8);
    cairo_close_path(cr);
    glossy(cr, kCandyPink, -20, 26);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, ny + 34);
    cairo_curve_to(cr, -16, ny + 42, -18, ny + 56, -9, ny + 60);
    setColor(cr, mix(kCandyPink, kPlumInk, 0.3));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    ellipsePath(cr, -21, ny, 4, 6);
    inked(cr, kSnow, 2);
}

// ---- Page 6: glow and shine ----

void jar(cairo_t* cr, Rgb lid, Rgb powder, double width, double height) {
    cairo_new_path(cr);
    roundedRectPath(cr, -width / 2, -height * 0.2, width, height * 0.7, 14);
    glossy(cr, kSnow, -width / 2, width / 2);
    cairo_save(cr);
    roundedRectPath(cr, -width / 2, -height * 0.2, width, height * 0.7, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, -width, height * 0.05, width * 2, height);
    setColor(cr, powder, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    std::uint32_t seed = 7u;
    for (int i = 0; i < 12; ++i) {
        cairo_arc(cr, (random01(seed) - 0.5) * width * 0.8, height * 0.1 + random01(seed) * height * 0.35, 2, 0,
                  2 * kPi);
        setColor(cr, kSnow, 0.9);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    roundedRectPath(cr, -width / 2 - 4, -height * 0.42, width + 8, height * 0.24, 10);
    glossy(cr, lid, -width / 2, width / 2);
    shine(cr, -width / 2 + 4, -height * 0.38, width * 0.6, 5);
}

void drawGlowBottle(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    cairo_translate(cr, 0, 8);
    jar(cr, kCandyPink, kGold, 84, 110);
    twinkle(cr, 22, -50, 30);
}

void drawGlowBrush(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // A round fluffy head in the picture's middle, where the glow dust sparkles; the handle below.
    cairo_new_path(cr);
    roundedRectPath(cr, -9, 20, 18, 70, 9);
    glossy(cr, kGold, -9, 9);
    cairo_new_path(cr);
    roundedRectPath(cr, -16, 10, 32, 18, 5);
    glossy(cr, kCandyPink, -16, 16);
    ellipsePath(cr, 0, -14, 34, 30);
    cairo_pattern_t* fluff = cairo_pattern_create_radial(-8, -26, 2, 0, -14, 36);
    cairo_pattern_add_color_stop_rgb(fluff, 0, 1.0, 0.96, 0.86);
    cairo_pattern_add_color_stop_rgb(fluff, 1, 1.0, 0.80, 0.62);
    cairo_set_source(cr, fluff);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fluff);
    setColor(cr, mix(kGold, kPlumInk, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    twinkle(cr, 12, -28, 20);
}

void drawShinerBottle(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // A tall pearly bottle with a star.
    cairo_new_path(cr);
    cairo_move_to(cr, -30, -24);
    cairo_curve_to(cr, -40, 20, -36, 56, -26, 60);
    cairo_line_to(cr, 26, 60);
    cairo_curve_to(cr, 36, 56, 40, 20, 30, -24);
    cairo_close_path(cr);
    glossy(cr, kLilac, -36, 36);
    cairo_new_path(cr);
    roundedRectPath(cr, -12, -40, 24, 18, 4);
    inked(cr, kSnow, 2);
    cairo_new_path(cr);
    roundedRectPath(cr, -16, -60, 32, 22, 8);
    glossy(cr, kSkyBlue, -16, 16);
    starPath(cr, 0, 18, 16, 7);
    inked(cr, kSnow, 2);
    shine(cr, -26, -16, 7, 50);
}

void drawShinerBrush(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    // A slim brush with a fan of bristles at the top (50 room units above the middle) and a short handle,
    // so that turned on the panel it stays on the tray.
    const double top = -50 * kLayerSquash;
    cairo_new_path(cr);
    roundedRectPath(cr, -8, top + 34, 16, 80, 8);
    glossy(cr, kSkyBlue, -8, 8);
    cairo_new_path(cr);
    roundedRectPath(cr, -12, top + 22, 24, 16, 4);
    glossy(cr, kSteel, -12, 12);
    cairo_new_path(cr);
    cairo_move_to(cr, -11, top + 24);
    cairo_curve_to(cr, -30, top - 6, -26, top - 30, 0, top - 34);
    cairo_curve_to(cr, 26, top - 30, 30, top - 6, 11, top + 24);
    cairo_close_path(cr);
    glossy(cr, kFrost, -28, 28);
    twinkle(cr, 0, top - 12, 18);
}

}  // namespace

void addSpaPanelAssets(Registry& registry) {
    const auto add = [&registry](const char* name, PictureSize size, DrawFn draw) {
        registry.add(spaImage(name, size, std::move(draw), __FILE__));
    };
    add(gamedata::spa::kPanelBackdrop.picture, {768, 260}, drawBottomPanel);
    add(gamedata::spa::kNextArrow.picture, {88, 104}, [](cairo_t* cr, double w, double h) { drawArrow(cr, w, h, 1); });
    add(gamedata::spa::kPrevArrow.picture, {88, 104}, [](cairo_t* cr, double w, double h) { drawArrow(cr, w, h, -1); });
    add(gamedata::spa::kBubbleStand, {140, 172}, drawBubbleStand);
    add(gamedata::spa::kBubbleBrush, {76, 246}, drawBubbleBrush);
    add(gamedata::spa::kShower, {170, 180}, drawShower);
    add(gamedata::spa::kShowerInUse, {170, 180}, drawShowerInUse);
    add(gamedata::spa::kSnowStand, {60, 150}, drawSnowStand);
    add(gamedata::spa::kSnowBrush, {70, 248}, drawSnowBrush);
    add(gamedata::spa::kPlate, {176, 86}, drawPlate);
    add(gamedata::spa::kCucumber, {64, 76}, drawCucumber);
    add(gamedata::spa::kCucumberOnEye, {112, 132}, drawCucumberOnEye);
    add(gamedata::spa::kPimpleRemover, {240, 70}, drawPimpleRemover);
    add(gamedata::spa::kPimpleRemoverInUse, {240, 70}, drawPimpleRemoverInUse);
    add(gamedata::spa::kSmootherBottle, {90, 160}, drawSmootherBottle);
    add(gamedata::spa::kPimpleSmoother, {200, 56}, drawPimpleSmoother);
    add(gamedata::spa::kPimpleSmootherInUse, {200, 56}, drawPimpleSmootherInUse);
    add(gamedata::spa::kEyeMarkRemovers[0], {84, 64},
        [](cairo_t* cr, double w, double h) { drawEyePadOnPlate(cr, w, h, -1); });
    add(gamedata::spa::kEyeMarkRemovers[1], {84, 64},
        [](cairo_t* cr, double w, double h) { drawEyePadOnPlate(cr, w, h, 1); });
    add(gamedata::spa::kPadsOnEyes[0], kPadOnEyeSize,
        [](cairo_t* cr, double w, double h) { drawEyePadOnEye(cr, w, h, -1); });
    add(gamedata::spa::kPadsOnEyes[1], kPadOnEyeSize,
        [](cairo_t* cr, double w, double h) { drawEyePadOnEye(cr, w, h, 1); });
    add(gamedata::spa::kPlucker, {190, 130}, drawTweezers);
    add(gamedata::spa::kPluckerInUse, {190, 130}, drawTweezersInUse);
    add(gamedata::spa::kNoseStripBox, {110, 110}, drawNoseStripBox);
    add(gamedata::spa::kNoseStripOnNose, {kNoseSize.w, kNoseSize.h}, drawNoseStripOnNose);
    add(gamedata::spa::kNoseStripOutline.picture, {kNoseSize.w, kNoseSize.h}, drawNoseStripOutline);
    add(gamedata::spa::kSteamer, {400, 232}, drawSteamer);
    add(gamedata::spa::kSteamerInUse, {400, 232}, drawSteamerInUse);
    add(gamedata::spa::kSpray, {62, 200}, drawSpray);
    add(gamedata::spa::kGlowBottle, {100, 156}, drawGlowBottle);
    add(gamedata::spa::kGlowBrush, {90, 220}, drawGlowBrush);
    add(gamedata::spa::kShinerBottle, {90, 150}, drawShinerBottle);
    add(gamedata::spa::kShinerBrush, {70, 186}, drawShinerBrush);
}

}  // namespace gk::assetgen
