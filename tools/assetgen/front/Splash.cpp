// The splash screen: the studio's picture with the game's name, and the play button.
// Shown at (384, 512) scale 1 (fills the canvas) and (398, 177) respectively, layer not squashed.

#include "Catalog.h"
#include "art/Buttons.h"
#include "art/Draw.h"
#include "art/Girl.h"
#include "gamedata/Front.h"

#include <tuple>

namespace gk::assetgen {

using namespace art;

namespace {

// The studio's mark at the foot of the splash: a small rounded badge with a star and its name.
void studioBadge(cairo_t* cr, double cx, double cy) {
    const double width = textWidth(cr, "a Nimbletoe game", 26) + 74;
    setColor(cr, kPlumInk, 0.18);
    roundedRectPath(cr, cx - width / 2 + 3, cy - 24 + 4, width, 48, 24);
    cairo_fill(cr);
    setColor(cr, kSnow, 0.9);
    roundedRectPath(cr, cx - width / 2, cy - 24, width, 48, 24);
    cairo_fill(cr);
    setColor(cr, kGold);
    starPath(cr, cx - width / 2 + 30, cy, 15, 7);
    cairo_fill_preserve(cr);
    setColor(cr, mix(kGold, kPlumInk, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    labelText(cr, "a Nimbletoe game", cx + 18, cy + 9, 26, kPlumInk, 0.0);
}

void drawSplash(cairo_t* cr, double w, double h) {
    paintVertical(cr, 0, h, {{0, kDeepSky}, {0.4, kSkyBlue}, {0.72, kBlushPink}, {1, kBlushPink}});
    softGlow(cr, w * 0.5, h * 0.42, 420, kSnow, 0.45);
    snowDots(cr, 0, 0, w, h * 0.8, 70, 7u, 1.5, 5, 0.8);
    for (auto [x, y, s] : {std::tuple{80.0, 300.0, 34.0},
                           {690.0, 260.0, 46.0},
                           {120.0, 600.0, 28.0},
                           {660.0, 560.0, 30.0},
                           {380.0, 40.0, 22.0}}) {
        snowflake(cr, x, y, s, 4, kSnow, 0.55);
    }
    snowHills(cr, w, h, h * 0.74, 3u);
    pineTree(cr, 70, h * 0.86, 260);
    pineTree(cr, 700, h * 0.84, 300);
    pineTree(cr, 620, h * 0.88, 170, kMint);
    GirlLook look;
    look.beanie = true;
    look.scarf = true;
    look.coatColor = kCandyPink;
    drawGirl(cr, w * 0.5, h * 0.49, 1.22, look);
    // A drift in front hides where her coat ends; the play button sits on it.
    snowDrift(cr, -160, w + 160, h * 0.8, h + 80);
    titleText(cr, "Glimmerkin", w * 0.5, 200, 100, kBlushPink, kBerry);
    for (auto [x, y, s] :
         {std::tuple{96.0, 110.0, 60.0}, {690.0, 120.0, 74.0}, {640.0, 236.0, 40.0}, {150.0, 250.0, 44.0}}) {
        twinkle(cr, x, y, s);
    }
    labelText(cr, "Winter Beauty Party", w * 0.5, 268, 36, kSnow, 0.12);
    studioBadge(cr, w * 0.5, h - 46);
}

void drawPlayButton(cairo_t* cr, double w, double h) {
    pillButton(cr, 4, 4, w - 8, h - 8, kBerry);
    const double iconX = 4 + (h - 8) * 0.55;
    withIconShadow(cr, 3, [&] { playIcon(cr, iconX, h * 0.46, h * 0.42); });
    labelText(cr, "PLAY", w * 0.58, h * 0.62, h * 0.4, kSnow, 0.1, mix(kBerry, kPlumInk, 0.4));
}

}  // namespace

void addSplashAssets(Registry& registry) {
    registry.add(imageRecipe(gamedata::front::kSplash, 768, 1024, drawSplash, __FILE__));
    registry.add(imageRecipe(gamedata::front::kPlayButton, 300, 128, drawPlayButton, __FILE__));
}

}  // namespace gk::assetgen
