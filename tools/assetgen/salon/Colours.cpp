// The salon's colour bottles: the bottle drawn light, so the salon's tint makes it each of the twelve
// colours; its cap, the same size and drawn over the bottle's neck, in its own gold; and the Christmas
// bauble the bottle carries as a child at (59, 122) of its pixels, on the label. Shown at 0.75.

#include "Catalog.h"
#include "salon/SalonDraw.h"
#include "salon/SalonLayout.h"
#include "gamedata/Salon.h"

namespace gk::assetgen {

using namespace art;
using salon::ellipsePath;
using salon::gloss;
using salon::inked;
using salon::kPi;

namespace {

constexpr int kBottleWidth = 118;
constexpr int kBottleHeight = 250;
constexpr Rgb kLight{0.97, 0.97, 0.97};
constexpr Rgb kShade{0.78, 0.78, 0.80};

// The bottle in its picture's seen units at scale 1 (the pictures are shrunk to 0.75 on screen); the
// bauble's centre is at (0, 2.55).
void bottlePath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -18, -70);
    cairo_line_to(cr, -18, -54);
    cairo_curve_to(cr, -50, -48, -52, -24, -52, 0);
    cairo_line_to(cr, -52, 76);
    cairo_curve_to(cr, -52, 98, -36, 102, 0, 102);
    cairo_curve_to(cr, 36, 102, 52, 98, 52, 76);
    cairo_line_to(cr, 52, 0);
    cairo_curve_to(cr, 52, -24, 50, -48, 18, -54);
    cairo_line_to(cr, 18, -70);
    cairo_close_path(cr);
}

void drawBottle(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h, 1);
    bottlePath(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(-52, 0, 52, 0);
    cairo_pattern_add_color_stop_rgb(body, 0, kShade.r, kShade.g, kShade.b);
    cairo_pattern_add_color_stop_rgb(body, 0.35, kLight.r, kLight.g, kLight.b);
    cairo_pattern_add_color_stop_rgb(body, 0.7, 0.92, 0.92, 0.93);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.7, 0.7, 0.73);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColor(cr, {0.42, 0.38, 0.45});
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The label the bauble hangs on: a paler band with a darker rim.
    cairo_new_path(cr);
    roundedRectPath(cr, -42, -28, 84, 62, 16);
    setColor(cr, kSnow, 0.55);
    cairo_fill_preserve(cr);
    setColor(cr, {0.6, 0.58, 0.64}, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    gloss(cr, -36, -30, -36, 86, 8, 0.75);
    gloss(cr, 36, 50, 36, 84, 4, 0.4);
    // A drip of colour at the bottom, so the bottle reads as full.
    ellipsePath(cr, 0, 78, 30, 10);
    setColor(cr, kShade, 0.5);
    cairo_fill(cr);
}

void drawCap(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h, 1);
    cairo_new_path(cr);
    roundedRectPath(cr, -26, -102, 52, 48, 12);
    cairo_pattern_t* cap = verticalGradient(-102, -54, {{0, {1.0, 0.94, 0.64}}, {0.5, kGold}, {1, {0.86, 0.62, 0.26}}});
    cairo_set_source(cr, cap);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cap);
    setColor(cr, mix(kGold, kPlumInk, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    setColor(cr, mix(kGold, kPlumInk, 0.35), 0.7);
    cairo_set_line_width(cr, 2);
    for (double x = -18; x <= 18; x += 6) {
        cairo_move_to(cr, x, -94);
        cairo_line_to(cr, x, -62);
    }
    cairo_stroke(cr);
    gloss(cr, -16, -96, 12, -96, 4, 0.8);
    twinkle(cr, 20, -92, 16, kSnow, 0.95);
}

void drawBauble(cairo_t* cr, double w, double h) {
    salon::seenFromCentre(cr, w, h, 1);
    // Loop and cap, then the ball with a snowflake and a shine.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -24, 5, 0, 2 * kPi);
    setColor(cr, mix(kGold, kPlumInk, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, -7, -22, 14, 8, 2);
    inked(cr, kGold, 2);
    ellipsePath(cr, 0, 2, 20, 20);
    cairo_pattern_t* ball = cairo_pattern_create_radial(-7, -6, 2, 0, 2, 22);
    cairo_pattern_add_color_stop_rgb(ball, 0, 1.0, 0.62, 0.72);
    cairo_pattern_add_color_stop_rgb(ball, 1, kBerry.r, kBerry.g, kBerry.b);
    cairo_set_source(cr, ball);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ball);
    setColor(cr, mix(kBerry, kPlumInk, 0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    snowflake(cr, 1, 4, 9, 2, kSnow, 0.9);
    ellipsePath(cr, -8, -6, 5, 4);
    setColor(cr, kSnow, 0.85);
    cairo_fill(cr);
}

}  // namespace

void addSalonColourAssets(Registry& registry) {
    registry.add(salon::salonImage(gamedata::salon::kBottle, kBottleWidth, kBottleHeight, drawBottle, __FILE__));
    registry.add(salon::salonImage(gamedata::salon::kBottleCap, kBottleWidth, kBottleHeight, drawCap, __FILE__));
    // The bauble is shown at the bottle's 0.75 too; 56 wide is 42 on screen.
    registry.add(salon::salonImage(gamedata::salon::kBauble.picture, 56, 76, drawBauble, __FILE__));
}

}  // namespace gk::assetgen
