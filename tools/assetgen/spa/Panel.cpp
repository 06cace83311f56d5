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
    roundButton(cr, 0, 0, w / 2 - 1, kMint);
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
    cairo_curve_to(cr, ax + 20, ay + 24, ax + 34, ay + 10, ax + 30, ay - 10);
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
    // The head: a round rose tilted down.
    ellipsePath(cr, hx, hy - 6, 38, 26);
    glossy(cr, kSnow, hx - 38, hx + 38, 3);
    ellipsePath(cr, hx, hy + 2, 30, 14);
    inked(cr, kIceBlue, 2.5);
    setColor(cr, mix(kSkyBlue, kPlumInk, 0.3));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7;
        cairo_arc(cr, hx + 18 * std::cos(a), hy + 2 + 7 * std::sin(a), 2.2, 0, 2 * kPi);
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
    // An open jar of snow cream with its lid leaning behind.
    ellipsePath(cr, 30, -30, 40, 14);
    inked(cr, kMint, 2.5);
    cairo_new_path(cr);
    roundedRectPath(cr, -52, -18, 104, 78, 18);
    glossy(cr, kSnow, -52, 52);
    cairo_new_path(cr);
    roundedRectPath(cr, -52, 8, 104, 28, 6);
    inked(cr, kIceBlue, 2.5);
    snowflake(cr, 0, 22, 11, 2.5, kSnow, 1.0);
    // The cream, whipped into a peak.
    cairo_new_path(cr);
    cairo_move_to(cr, -50, -16);
    cairo_curve_to(cr, -44, -44, -20, -42, -12, -54);
    cairo_curve_to(cr, -4, -68, 10, -66, 8, -52);
    cairo_curve_to(cr, 24, -46, 44, -40, 50, -16);
    cairo_close_path(cr);
    inked(cr, {0.94, 1.0, 0.97}, 2.5);
    setColor(cr, kMint, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, -30, -28);
    cairo_curve_to(cr, -10, -40, 10, -34, 28, -26);
    cairo_stroke(cr);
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

// A gel pad curving under an eye (lid oval centre `cx`, portrait units), sparkling, with a heart.
void padCrescent(cairo_t* cr, double cx, double side) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 200, 24, 400, 200);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, 2);
    cairo_scale(cr, 84, 94);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, -4);
    cairo_scale(cr, 71, 61);
    cairo_arc_negative(cr, 0, 0, 1, 0, -2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* gel = cairo_pattern_create_linear(0, 30, 0, 96);
    cairo_pattern_add_color_stop_rgba(gel, 0, 1.0, 0.88, 0.93, 0.95);
    cairo_pattern_add_color_stop_rgba(gel, 1, kCandyPink.r, kCandyPink.g, kCandyPink.b, 0.95);
    cairo_set_source(cr, gel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gel);
    setColor(cr, mix(kCandyPink, kPlumInk, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    twinkle(cr, cx - side * 10, 78, 22);
    heartPath(cr, cx + side * 62, 52, 16);
    inked(cr, kSnow, 1.5);
}

void drawEyePadOnPlate(cairo_t* cr, double w, double h, double side) {
    enterItem(cr, w, h);
    cairo_scale(cr, 0.42, 0.42);
    cairo_translate(cr, 0, -70);
    padCrescent(cr, 0, side);
}

// The pad as it lies on the face: drawn where the portrait's eye is, seen from the pad's own slot.
void drawEyePadOnEye(cairo_t* cr, double w, double h, double side) {
    const RoomPoint slot = kPadSlots[side < 0 ? 0 : 1];
    drawAsSeen(cr, Placement{slot.x, slot.y}, w, h);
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

// A little facial steamer: a round base, a neck, and a cup on top where the steam comes out (50 room
// units above the middle, where the scene puts the steam).
void steamer(cairo_t* cr, double w, double h, bool on) {
    enterItem(cr, w, h);
    const double cup = -50 * kLayerSquash;
    cairo_new_path(cr);
    roundedRectPath(cr, -58, 14, 116, 58, 26);
    glossy(cr, kMint, -58, 58);
    ellipsePath(cr, -24, 44, 12, 12);
    inked(cr, on ? kGold : kSnow, 2.5);
    ellipsePath(cr, 12, 44, 6, 6);
    inked(cr, kCandyPink, 2);
    ellipsePath(cr, 32, 44, 6, 6);
    inked(cr, kSkyBlue, 2);
    cairo_new_path(cr);
    roundedRectPath(cr, -10, cup + 8, 20, 16 - cup, 8);
    glossy(cr, kSnow, -10, 10);
    cairo_new_path(cr);
    cairo_move_to(cr, -38, cup - 16);
    cairo_curve_to(cr, -30, cup + 14, 30, cup + 14, 38, cup - 16);
    cairo_close_path(cr);
    glossy(cr, kSnow, -38, 38);
    ellipsePath(cr, 0, cup - 16, 38, 9);
    inked(cr, kFrost, 2.5);
    if (on) {
        for (auto [x, y, r] : {std::tuple{-8.0, cup - 30, 14.0}, {10.0, cup - 44, 17.0}, {-4.0, cup - 60, 13.0}}) {
            softGlow(cr, x, y, r * 1.6, kSnow, 0.9);
        }
    }
}

void drawSteamer(cairo_t* cr, double w, double h) { steamer(cr, w, h, false); }
void drawSteamerInUse(cairo_t* cr, double w, double h) { steamer(cr, w, h, true); }

// A spray bottle whose nozzle points down to the left, 20 room units left of and 80 above its middle,
// where the scene puts the mist.
void drawSpray(cairo_t* cr, double w, double h) {
    enterItem(cr, w, h);
    const double ny = -80 * kLayerSquash;
    cairo_new_path(cr);
    roundedRectPath(cr, -34, -18, 68, 100, 20);
    glossy(cr, {0.80, 0.93, 0.98}, -34, 34);
    cairo_save(cr);
    roundedRectPath(cr, -34, -18, 68, 100, 20);
    cairo_clip(cr);
    cairo_rectangle(cr, -40, 18, 80, 70);
    setColor(cr, kMint, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, -34, -18, 68, 100, 20);
    setColor(cr, mix(kIceBlue, kPlumInk, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    shine(cr, -26, -8, 8, 70);
    twinkle(cr, 6, 44, 26);
    cairo_new_path(cr);
    roundedRectPath(cr, -12, -34, 24, 18, 4);
    inked(cr, kSnow, 2.5);
    // Trigger head with the nozzle on its left.
    cairo_new_path(cr);
    cairo_move_to(cr, -20, ny - 8);
    cairo_line_to(cr, 34, ny - 16);
    cairo_curve_to(cr, 44, ny - 8, 40, ny + 34, 20, ny + 36);
    cairo_line_to(cr, -6, ny + 36);
    cairo_line_to(cr, -20, ny + 8);
    cairo_close_path(cr);
    glossy(cr, kCandyPink, -20, 40);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, ny + 36);
    cairo_curve_to(cr, -18, ny + 44, -20, ny + 58, -10, ny + 62);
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
    // A slim brush with a fan of bristles at the top (50 room units above the middle).
    const double top = -50 * kLayerSquash;
    cairo_new_path(cr);
    roundedRectPath(cr, -8, top + 34, 16, 110, 8);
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
    add(gamedata::spa::kBubbleStand, {140, 160}, drawBubbleStand);
    add(gamedata::spa::kBubbleBrush, {76, 240}, drawBubbleBrush);
    add(gamedata::spa::kShower, {170, 210}, drawShower);
    add(gamedata::spa::kShowerInUse, {170, 210}, drawShowerInUse);
    add(gamedata::spa::kSnowStand, {130, 160}, drawSnowStand);
    add(gamedata::spa::kSnowBrush, {70, 240}, drawSnowBrush);
    add(gamedata::spa::kPlate, {190, 90}, drawPlate);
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
    add(gamedata::spa::kPadsOnEyes[0], {200, 140},
        [](cairo_t* cr, double w, double h) { drawEyePadOnEye(cr, w, h, -1); });
    add(gamedata::spa::kPadsOnEyes[1], {200, 140},
        [](cairo_t* cr, double w, double h) { drawEyePadOnEye(cr, w, h, 1); });
    add(gamedata::spa::kPlucker, {190, 130}, drawTweezers);
    add(gamedata::spa::kPluckerInUse, {190, 130}, drawTweezersInUse);
    add(gamedata::spa::kNoseStripBox, {110, 110}, drawNoseStripBox);
    add(gamedata::spa::kNoseStripOnNose, {kNoseSize.w, kNoseSize.h}, drawNoseStripOnNose);
    add(gamedata::spa::kNoseStripOutline.picture, {kNoseSize.w, kNoseSize.h}, drawNoseStripOutline);
    add(gamedata::spa::kSteamer, {150, 180}, drawSteamer);
    add(gamedata::spa::kSteamerInUse, {150, 180}, drawSteamerInUse);
    add(gamedata::spa::kSpray, {120, 200}, drawSpray);
    add(gamedata::spa::kGlowBottle, {100, 140}, drawGlowBottle);
    add(gamedata::spa::kGlowBrush, {90, 190}, drawGlowBrush);
    add(gamedata::spa::kShinerBottle, {90, 150}, drawShinerBottle);
    add(gamedata::spa::kShinerBrush, {70, 200}, drawShinerBrush);
}

}  // namespace gk::assetgen
