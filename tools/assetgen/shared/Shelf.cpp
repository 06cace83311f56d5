// The shelf board "makeupshelf.png" that the hair salon's tools and the makeup table's rows stand on.
//
// Both rooms show the same picture (the salon at (384, 90 - 200) with vertical scale 1.45, the table at
// (384, -40) with 1.3), and their rows page sideways by their own steps, so the board draws no frames or
// panels that would have to match any one row: a gold rim, a lace trim and a padded, quilted front whose
// small even pattern reads as upholstery under every item wherever it stands.

#include "Catalog.h"
#include "art/Draw.h"
#include "art/Layout.h"
#include "gamedata/Shared.h"
#include "shared/Shelf.h"

#include <cmath>
#include <numbers>

namespace gk::assetgen {

using namespace art;

namespace {

constexpr double kPi = std::numbers::pi;
// Drawn in screen units as the salon shows it (its top edge at y = 0); the makeup table shows it a
// little flatter.
constexpr double kSalonStretch = 1.45;
constexpr double kQuilt = 56;  // the diamond pattern's pitch, screen units

const Rgb kPadding = mix(kCandyPink, kBlushPink, 0.3);

void pearl(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.97, 0.9, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.72, 0.84);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The padded front: a soft gradient, quilting seams on the diagonals with a light edge below each (the
// padding puffs between them), and a pearl button where the seams cross.
void quiltedFront(cairo_t* cr, double w, double top, double bottom) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, w, bottom - top);
    cairo_clip(cr);
    paintVertical(cr, top, bottom,
                  {{0, mix(kPadding, kSnow, 0.3)}, {0.35, kPadding}, {1, mix(kCandyPink, kBerry, 0.55)}});
    const double span = bottom - top;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (double x = -span; x < w + span; x += kQuilt) {
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + span, bottom);
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x - span, bottom);
        }
        if (pass == 0) {
            cairo_save(cr);
            cairo_translate(cr, 0, 2);
            setColor(cr, kSnow, 0.35);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_restore(cr);
        } else {
            setColor(cr, mix(kCandyPink, kBerry, 0.5), 0.45);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    // The seams cross every half pitch across and down.
    for (double y = top + kQuilt / 2; y < bottom; y += kQuilt / 2) {
        const int row = static_cast<int>(std::lround((y - top) / (kQuilt / 2)));
        for (double x = (row % 2 == 1 ? 0 : kQuilt / 2); x <= w; x += kQuilt) {
            pearl(cr, x, y, 4);
        }
    }
    // Light from the room falls on the top of the front.
    cairo_pattern_t* light = cairo_pattern_create_linear(0, top, 0, top + 60);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
}

void lace(cairo_t* cr, double w, double y) {
    setColor(cr, kSnow);
    cairo_new_path(cr);
    for (double x = 0; x <= w + 20; x += 24) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 12, 0, kPi);
    }
    cairo_rectangle(cr, 0, y - 16, w, 16);
    cairo_fill(cr);
    setColor(cr, kBlushPink);
    for (double x = 0; x <= w; x += 24) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y + 2, 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void goldRim(cairo_t* cr, double w) {
    cairo_new_path(cr);
    roundedRectPath(cr, -8, 0, w + 16, 22, 11);
    cairo_pattern_t* rim = verticalGradient(0, 22, {{0, {1.0, 0.93, 0.62}}, {0.5, kGold}, {1, {0.9, 0.66, 0.28}}});
    cairo_set_source(cr, rim);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(rim);
    setColor(cr, mix(kGold, kPlumInk, 0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    setColor(cr, kSnow, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 20, 6);
    cairo_line_to(cr, w - 20, 6);
    cairo_stroke(cr);
    std::uint32_t seed = 9u;
    for (int i = 0; i < 6; ++i) {
        twinkle(cr, 40 + random01(seed) * (w - 80), 8, 16 + 10 * random01(seed), kSnow, 0.9);
    }
}

void drawBoard(cairo_t* cr, double w, double) {
    cairo_scale(cr, 1, 1 / (kSalonStretch * kLayerSquash));
    const double seenH = kShelfBoardHeight * kSalonStretch * kLayerSquash;
    quiltedFront(cr, w, 14, seenH);
    // A soft shadow the rim casts on the padding, then the lace and the rim.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 30, 0, 58);
    cairo_pattern_add_color_stop_rgba(shade, 0, kPlumInk.r, kPlumInk.g, kPlumInk.b, 0.22);
    cairo_pattern_add_color_stop_rgba(shade, 1, kPlumInk.r, kPlumInk.g, kPlumInk.b, 0);
    cairo_set_source(cr, shade);
    cairo_rectangle(cr, 0, 30, w, 28);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    lace(cr, w, 30);
    goldRim(cr, w);
}

}  // namespace

void addShelfAssets(Registry& registry) {
    registry.add(imageRecipe(gamedata::shared::kShelfBoard, 768, kShelfBoardHeight, drawBoard, __FILE__));
}

}  // namespace gk::assetgen
