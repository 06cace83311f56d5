// The home screen: its background and the pulsing start button. The background fills the canvas at
// (384, 512); the start button stands at (554, 545), the sound switch at (540, 88) and the share button
// at (540, 210) (canvas units, y up), so the right half is kept calm for them.

#include "Catalog.h"
#include "art/Buttons.h"
#include "art/Draw.h"
#include "art/Girl.h"
#include "art/Props.h"
#include "gamedata/Front.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace gk::assetgen {

using namespace art;

namespace {

// Canvas y (up) to picture y (down) on a full-canvas picture.
constexpr double down(double y) { return 1024.0 - y; }

void drawMainBackground(cairo_t* cr, double w, double h) {
    paintVertical(cr, 0, h, {{0, kLilac}, {0.35, kIceBlue}, {0.7, kBlushPink}, {1, kBlushPink}});
    softGlow(cr, 554, down(545), 260, kSnow, 0.55);  // a bright, calm halo behind the start button
    snowDots(cr, 0, 0, w, h * 0.75, 60, 21u, 1.5, 4.5, 0.75);
    // Garland of lights across the top.
    cairo_set_line_width(cr, 4);
    setColor(cr, kPineDark, 0.8);
    cairo_move_to(cr, -10, 40);
    cairo_curve_to(cr, 200, 150, 560, 150, 780, 40);
    cairo_stroke(cr);
    const Rgb bulbs[] = {kCandyPink, kGold, kIceBlue, kMint, kLilac};
    for (int i = 0; i < 11; ++i) {
        const double t = (i + 0.5) / 11.0;
        const double x = -10 + 790 * t;
        const double y = 40 + 4 * 0.75 * 110 * t * (1 - t) * 1.0 + 2;
        softGlow(cr, x, y + 14, 26, bulbs[i % 5], 0.6);
        setColor(cr, bulbs[i % 5]);
        cairo_save(cr);
        cairo_translate(cr, x, y + 14);
        cairo_scale(cr, 9, 13);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    titleText(cr, "Glimmerkin", w * 0.5, 250, 96, kBlushPink, kBerry);
    snowHills(cr, w, h, h * 0.78, 11u);
    pineTree(cr, 720, h * 0.83, 230);
    pineTree(cr, 40, h * 0.86, 200, kMint);
    // The girl on the left, waving hello.
    GirlLook look;
    look.beanie = true;
    look.beanieColor = kIceBlue;
    look.scarf = true;
    look.scarfColor = kCandyPink;
    look.coatColor = kLilac;
    drawGirl(cr, 205, 500, 1.12, look);
    snowDrift(cr, -120, 520, 815, h + 60);
    // Presents in the snow at her feet.
    present(cr, 300, 965, 86, kCandyPink, kGold);
    present(cr, 392, 980, 62, kIceBlue, kBerry);
}

void drawStartButton(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    roundButton(cr, cx, cy, w / 2 - 2, kCandyPink);
    withIconShadow(cr, 3, [&] { playIcon(cr, cx + 8, cy - 22, w * 0.3); });
    labelText(cr, "START", cx, cy + w * 0.24, w * 0.16, kSnow, 0.1, mix(kBerry, kPlumInk, 0.3));
}

}  // namespace

void addHomeAssets(Registry& registry) {
    registry.add(imageRecipe(gamedata::front::kHomeBackground, 768, 1024, drawMainBackground, __FILE__));
    registry.add(imageRecipe(gamedata::front::kStartButton, 220, 220, drawStartButton, __FILE__));
}

}  // namespace gk::assetgen
