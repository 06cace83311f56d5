// What the salon shows while a tool is used: the hint hand that shows where to drag, the lathering hand
// that follows the finger with the shampoo, the towel and the shower in use; the shampoo bubbles, the
// water drops and the colour splash; and the probe's dot, which is never seen but whose size is the
// tools' reach (30 points; 120 for the shower's water, 90 for the razor on thin strands).

#include "Catalog.h"
#include "art/Props.h"
#include "salon/SalonDraw.h"
#include "salon/SalonLayout.h"
#include "gamedata/Salon.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace gk::assetgen {

using namespace art;
using salon::ellipsePath;
using salon::gloss;
using salon::inked;
using salon::inkedGradient;
using salon::kPi;

namespace {

constexpr Rgb kSteel{0.86, 0.90, 0.96};
constexpr Rgb kSteelShade{0.66, 0.72, 0.82};
constexpr Rgb kWater{0.55, 0.80, 1.0};

void finger(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, mix(kSkin, kPlumInk, 0.5));
    cairo_set_line_width(cr, width + 5);
    cairo_stroke_preserve(cr);
    setColor(cr, kSkin);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The hint hand, pointing up; its fingertip is 67 pixels above and 24 left of the picture's centre, so
// at the salon's 0.7 and 20 degrees the tap sparkle 50 points above the hand lands on it.
void drawHintHand(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h);
    const double tipX = -24, tipY = -67 * kLayerSquash;
    // Curled fingers and thumb, palm, then the pointing finger over them.
    for (auto [x, y] : {std::pair{22.0, 6.0}, {38.0, 16.0}, {46.0, 30.0}}) {
        ellipsePath(cr, x, y, 16, 13);
        inked(cr, kSkin, 3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -36, 0);
    cairo_curve_to(cr, -44, 30, -30, 62, 6, 64);
    cairo_curve_to(cr, 40, 66, 56, 40, 50, 20);
    cairo_curve_to(cr, 40, 0, -10, -8, -36, 0);
    cairo_close_path(cr);
    inked(cr, kSkin, 3);
    finger(cr, -36, 8, -52, 34, 16);  // thumb
    finger(cr, tipX + 6, 6, tipX, tipY + 8, 22);
    ellipsePath(cr, tipX, tipY + 14, 6, 5);
    setColor(cr, {1.0, 0.93, 0.9});
    cairo_fill(cr);
    // A frilly pink cuff.
    cairo_new_path(cr);
    roundedRectPath(cr, -30, 50, 78, 22, 10);
    inked(cr, kCandyPink, 3);
    for (double x = -22; x <= 42; x += 16) {
        ellipsePath(cr, x, 72, 8, 5);
        inked(cr, kSnow, 2);
    }
    twinkle(cr, tipX - 22, tipY - 2, 22, kSnow, 0.95);
}

void foam(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed) {
    for (int i = 0; i < 7; ++i) {
        const double a = random01(seed) * 2 * kPi, d = random01(seed) * r * 0.8;
        const double br = r * (0.35 + 0.3 * random01(seed));
        ellipsePath(cr, cx + d * std::cos(a), cy + d * std::sin(a), br, br);
        setColor(cr, kSnow, 0.95);
        cairo_fill_preserve(cr);
        setColor(cr, kIceBlue);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// A hand lathering, seen from above: fingers spread, covered in foam.
void drawShampooHand(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h);
    for (auto [x, y, a] :
         {std::tuple{-40.0, -48.0, -0.5}, {-14.0, -62.0, -0.15}, {14.0, -62.0, 0.15}, {40.0, -48.0, 0.5}}) {
        finger(cr, x * 0.4, 0, x + std::sin(a) * 10, y, 20);
    }
    finger(cr, -30, 26, -66, 6, 20);  // thumb
    ellipsePath(cr, 0, 14, 46, 42);
    inked(cr, kSkin, 3);
    foam(cr, -6, -22, 34, 5u);
    foam(cr, 26, 18, 24, 9u);
    foam(cr, -30, 30, 20, 13u);
    bubble(cr, 58, -60, 12);
    bubble(cr, -60, -62, 9);
}

// The towel in use: a fluffy bundle held by the finger, its folds gathered in the middle.
void drawMovingTowel(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h);
    cairo_new_path(cr);
    cairo_move_to(cr, -90, -20);
    cairo_curve_to(cr, -96, -70, -40, -76, 0, -58);
    cairo_curve_to(cr, 40, -78, 98, -64, 92, -14);
    cairo_curve_to(cr, 100, 34, 70, 74, 20, 66);
    cairo_curve_to(cr, -20, 80, -80, 70, -84, 26);
    cairo_curve_to(cr, -100, 10, -96, -4, -90, -20);
    cairo_close_path(cr);
    inkedGradient(cr, -76, 76, mix(kBlushPink, kSnow, 0.5), kBlushPink);
    setColor(cr, kCandyPink, 0.75);
    cairo_set_line_width(cr, 10);
    for (double x : {-46.0, 34.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -64);
        cairo_curve_to(cr, x + 14, -20, x - 12, 20, x + 6, 70);
        cairo_stroke(cr);
    }
    setColor(cr, mix(kBlushPink, kPlumInk, 0.25), 0.6);
    cairo_set_line_width(cr, 3);
    for (double a : {-0.7, 0.0, 0.7, 2.4, 3.1, 3.9}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 12 * std::cos(a), 8 * std::sin(a));
        cairo_curve_to(cr, 40 * std::cos(a), 30 * std::sin(a), 60 * std::cos(a + 0.2), 44 * std::sin(a + 0.2),
                       74 * std::cos(a + 0.3), 54 * std::sin(a + 0.3));
        cairo_stroke(cr);
    }
    std::uint32_t seed = 27u;
    setColor(cr, kSnow, 0.55);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 50; ++i) {
        const double x = -80 + 160 * random01(seed), y = -60 + 120 * random01(seed);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 4, kPi, 2 * kPi);
        cairo_stroke(cr);
    }
}

// The shower in use, placed by the point 70 % across and 85 % up (where its handle meets the hose). The
// salon puts that point 110 right of the finger and its water 44 right and 105 above the finger; the
// head is drawn over the water's start so the spray comes out of its face, and the hose trails down
// past the shelf.
constexpr int kShowerWidth = 250;
constexpr int kShowerHeight = 800;

void drawMovingShower(cairo_t* cr, double w, double h) {
    cairo_translate(cr, 0.7 * w, 0.15 * h);
    cairo_scale(cr, 1, 1 / kLayerSquash);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double bottom = 0.85 * h * kLayerSquash;
    // The hose.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 14);
    cairo_curve_to(cr, 40, 120, -60, 220, -10, 330);
    cairo_curve_to(cr, 30, 420, -40, 500, -20, bottom + 10);
    setColor(cr, mix(kSteelShade, kPlumInk, 0.35));
    cairo_set_line_width(cr, 22);
    cairo_stroke_preserve(cr);
    setColor(cr, kSteel);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    setColor(cr, kSnow, 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The handle, from the hose up to the head.
    cairo_save(cr);
    cairo_rotate(cr, 0.85);
    cairo_new_path(cr);
    roundedRectPath(cr, -15, -92, 30, 106, 15);
    inkedGradient(cr, -92, 14, mix(kSkyBlue, kSnow, 0.4), kSkyBlue);
    gloss(cr, -6, -80, -6, 0, 5, 0.6);
    cairo_restore(cr);
    // The head, its face toward the lower left where the water goes.
    const double hx = -64, hy = -58;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, 0.5);
    ellipsePath(cr, 0, 0, 42, 36);
    inkedGradient(cr, -36, 36, mix(kSteel, kSnow, 0.5), kSteelShade);
    ellipsePath(cr, -6, 6, 32, 26);
    inked(cr, kIceBlue, 2.5);
    for (int ring = 0; ring < 2; ++ring) {
        const int n = ring == 0 ? 6 : 12;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            const double r = ring == 0 ? 9 : 20;
            ellipsePath(cr, -6 + r * std::cos(a), 6 + r * 0.8 * std::sin(a), 3, 3);
            setColor(cr, kDeepSky);
            cairo_fill(cr);
        }
    }
    gloss(cr, -24, -26, 10, -32, 5, 0.7);
    cairo_restore(cr);
}

void drawBubble(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h);
    // A little heap of foam: three glossy bubbles, white enough to read on any hair colour.
    for (auto [x, y, r] : {std::tuple{-10.0, 6.0, 15.0}, {12.0, 8.0, 12.0}, {2.0, -12.0, 13.0}}) {
        ellipsePath(cr, x, y, r, r);
        cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 1, x, y, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.98);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 0.92, 0.96, 1.0, 0.92);
        cairo_pattern_add_color_stop_rgba(p, 1, kIceBlue.r, kIceBlue.g, kIceBlue.b, 0.95);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, kSkyBlue, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ellipsePath(cr, x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.2);
        setColor(cr, kSnow);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r * 0.75, kPi * 0.1, kPi * 0.45);
        setColor(cr, kLilac, 0.8);
        cairo_stroke(cr);
    }
}

void dropPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * 1.8);
    cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.8, cx + r, cy - r * 0.3, cx + r, cy + r * 0.2);
    cairo_arc(cr, cx, cy + r * 0.2, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.3, cx - r * 0.5, cy - r * 0.8, cx, cy - r * 1.8);
    cairo_close_path(cr);
}

void drawDrop(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h);
    dropPath(cr, 0, 4, 13);
    cairo_pattern_t* p = verticalGradient(-20, 18, {{0, kIceBlue}, {1, kWater}});
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kDeepSky);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    ellipsePath(cr, -5, 2, 3, 5);
    setColor(cr, kSnow, 0.95);
    cairo_fill(cr);
}

// The colour tool's splash at the finger, drawn light: the salon tints it with the new hair colour.
void drawSplash(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h);
    softGlow(cr, 0, 0, 40, {0.95, 0.95, 0.95}, 0.7);
    cairo_new_path(cr);
    for (int i = 0; i <= 16; ++i) {
        const double a = 2 * kPi * i / 16;
        const double r = (i % 2 == 0) ? 26 : 17;
        const double x = r * std::cos(a), y = r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    setColor(cr, {0.96, 0.96, 0.96}, 0.95);
    cairo_fill_preserve(cr);
    setColor(cr, {0.7, 0.7, 0.72}, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    std::uint32_t seed = 71u;
    for (int i = 0; i < 11; ++i) {
        const double a = random01(seed) * 2 * kPi, d = 30 + random01(seed) * 10, r = 2.5 + random01(seed) * 3.5;
        ellipsePath(cr, d * std::cos(a), d * std::sin(a), r, r);
        setColor(cr, {0.92, 0.92, 0.93}, 0.95);
        cairo_fill(cr);
    }
    ellipsePath(cr, -7, -8, 6, 4);
    setColor(cr, kSnow);
    cairo_fill(cr);
}

void drawDot(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
    setColor(cr, {0.02, 0.02, 0.02});
    cairo_fill(cr);
}

}  // namespace

void addSalonInUseAssets(Registry& registry) {
    registry.add(salon::salonImage(gamedata::salon::kHintHand.picture, 170, 190, drawHintHand, __FILE__));
    registry.add(salon::salonImage(gamedata::salon::kShampooHand, 170, 190, drawShampooHand, __FILE__));
    registry.add(salon::salonImage(gamedata::salon::kMovingTowel, 210, 190, drawMovingTowel, __FILE__));
    registry.add(
        salon::salonImage(gamedata::salon::kMovingShower, kShowerWidth, kShowerHeight, drawMovingShower, __FILE__));
    registry.add(salon::salonImage(gamedata::salon::kBubble, 60, 70, drawBubble, __FILE__));
    registry.add(salon::salonImage(gamedata::salon::kDrop, 36, 56, drawDrop, __FILE__));
    registry.add(salon::salonImage(gamedata::salon::kSplash, 96, 112, drawSplash, __FILE__));
    registry.add(salon::salonImage(gamedata::salon::kProbe.picture, 30, 30, drawDot, __FILE__));
}

}  // namespace gk::assetgen
