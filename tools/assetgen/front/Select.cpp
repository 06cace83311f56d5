// The activity select screen: its background and the four activity pictures, one shown at a time.
//
// The screen's layer is squashed to 0.85 of its height, the background is shown with a vertical scale
// of 2.3 on top of that, and each picture at (384, 390) with scale 0.95. Both are therefore drawn in the
// proportions they will be seen in and stretched vertically here, so nothing looks flattened on screen.

#include "Catalog.h"
#include "art/Draw.h"
#include "art/Girl.h"
#include "art/Layout.h"
#include "art/Props.h"
#include "gamedata/Front.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>

namespace gk::assetgen {

using namespace art;

namespace {

// The background covers the whole canvas on screen: 1024 / (2.3 * 0.85) = 524 pixels tall.
constexpr int kLevelBgHeight = 524;
// Activity pictures: 500 wide leaves room for the next/previous buttons at x = 700 and x = 65.
constexpr int kCardWidth = 500;
constexpr int kCardHeight = 580;

void drawLevelBackground(cairo_t* cr, double w, double h) {
    // Designed on the 768 x 1024 canvas as it is seen, then squeezed into the picture.
    cairo_scale(cr, w / kCanvasWidth, h / kCanvasHeight);
    const double cw = kCanvasWidth, ch = kCanvasHeight;
    paintVertical(cr, 0, ch, {{0, kSkyBlue}, {0.45, kIceBlue}, {0.8, kBlushPink}, {1, kBlushPink}});
    softGlow(cr, cw / 2, ch * 0.45, 430, kSnow, 0.55);
    // Big soft snowflakes and bokeh, nothing fine that the stretch would blur.
    for (auto [x, y, r] : {std::tuple{70.0, 180.0, 40.0},
                           {700.0, 140.0, 52.0},
                           {90.0, 700.0, 34.0},
                           {690.0, 760.0, 44.0},
                           {384.0, 60.0, 30.0}}) {
        snowflake(cr, x, y, r, 6, kSnow, 0.6);
    }
    snowDots(cr, 0, 0, cw, ch * 0.8, 40, 17u, 3, 7, 0.7);
    // Wavy ribbon of lights near the top.
    const Rgb bulbs[] = {kCandyPink, kGold, kMint, kLilac};
    cairo_set_line_width(cr, 5);
    setColor(cr, kSnow, 0.8);
    cairo_move_to(cr, -10, 90);
    cairo_curve_to(cr, 250, 190, 520, 190, 780, 90);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
        const double t = (i + 0.5) / 9.0;
        const double x = -10 + 790 * t;
        const double y = 90 + 4 * t * (1 - t) * 75 + 12;
        softGlow(cr, x, y, 30, bulbs[i % 4], 0.7);
        setColor(cr, bulbs[i % 4]);
        cairo_arc(cr, x, y, 11, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
    snowHills(cr, cw, ch, ch * 0.84, 5u);
    // The heading sits between the lights and the top of the picture (which reaches 382 on screen).
    titleText(cr, "Pick Your Fun!", cw / 2, 318, 70, kCandyPink, kBerry, 0.13);
}

// A picture card: a white frame around a gradient panel, the illustration, and the title on a ribbon.
// `illustrate` draws in the card's seen space (kCardWidth x kCardHeight * 0.85, y down).
void drawCard(cairo_t* cr, double w, double h, Rgb top, Rgb bottom, const std::string& title,
              const std::function<void(cairo_t*, double, double)>& illustrate) {
    cairo_scale(cr, 1.0, 1.0 / kLayerSquash);  // undo on paper what the layer squash does on screen
    const double sw = w, sh = h * kLayerSquash;
    setColor(cr, kPlumInk, 0.25);
    roundedRectPath(cr, 10, 14, sw - 16, sh - 18, 44);
    cairo_fill(cr);
    setColor(cr, kSnow);
    roundedRectPath(cr, 6, 6, sw - 16, sh - 18, 44);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, 20, 20, sw - 44, sh - 46, 32);
    cairo_clip(cr);
    paintVertical(cr, 20, sh - 26, {{0, top}, {1, bottom}});
    snowDots(cr, 20, 20, sw - 44, sh - 46, 26, 31u, 2, 5, 0.7);
    illustrate(cr, sw, sh);
    cairo_restore(cr);
    // Title ribbon across the bottom of the card.
    const double ribbonY = sh - 110;
    setColor(cr, kPlumInk, 0.25);
    roundedRectPath(cr, 58, ribbonY + 6, sw - 126, 76, 38);
    cairo_fill(cr);
    setColor(cr, kBerry);
    roundedRectPath(cr, 54, ribbonY, sw - 126, 76, 38);
    cairo_fill(cr);
    setColor(cr, kSnow, 0.35);
    roundedRectPath(cr, 74, ribbonY + 8, sw - 166, 22, 11);
    cairo_fill(cr);
    const double size = std::min(52.0, 52.0 * 300.0 / std::max(1.0, textWidth(cr, title, 52)));
    labelText(cr, title, sw / 2 - 5, ribbonY + 38 + size * 0.36, size, kSnow, 0.08, mix(kBerry, kPlumInk, 0.4));
    twinkle(cr, 60, 60, 56);
    twinkle(cr, sw - 70, 84, 40);
}

void drawSpaCard(cairo_t* cr, double w, double h) {
    drawCard(cr, w, h, kIceBlue, kMint, "Spa", [](cairo_t* c, double sw, double) {
        for (auto [x, y, r] : {std::tuple{90.0, 150.0, 26.0},
                               {120.0, 90.0, 14.0},
                               {410.0, 130.0, 22.0},
                               {380.0, 70.0, 12.0},
                               {420.0, 250.0, 16.0}}) {
            bubble(c, x, y, r);
        }
        GirlLook look;
        look.towel = true;
        look.faceMask = true;
        look.cucumbers = true;
        look.coatColor = kSnow;
        drawGirl(c, sw / 2, 215, 1.02, look);
        creamJar(c, 96, 330, 70, kCandyPink);
        bubble(c, 410, 320, 20);
    });
}

void drawHairSalonCard(cairo_t* cr, double w, double h) {
    drawCard(cr, w, h, kLilac, kBlushPink, "Hair Salon", [](cairo_t* c, double sw, double) {
        GirlLook look;
        look.hair = HairStyle::Long;
        look.coatColor = kIceBlue;
        look.hairColor = {0.62, 0.36, 0.22};
        drawGirl(c, sw / 2, 180, 0.92, look);
        scissors(c, 90, 150, 120, -0.5);
        comb(c, 410, 170, 110, 1.1, kGold);
    });
}

void drawMakeupCard(cairo_t* cr, double w, double h) {
    drawCard(cr, w, h, kBlushPink, kCandyPink, "Makeup", [](cairo_t* c, double sw, double) {
        GirlLook look;
        look.hair = HairStyle::Bun;
        look.eyeshadow = true;
        look.lipColor = kBerry;
        look.coatColor = kLilac;
        drawGirl(c, sw / 2, 175, 0.85, look);
        blushPalette(c, 100, 300, 110);
        lipstick(c, 405, 290, 120, kBerry, 0.25);
        makeupBrush(c, 400, 120, 100, 0.5);
    });
}

void drawDressUpCard(cairo_t* cr, double w, double h) {
    drawCard(cr, w, h, kMint, kIceBlue, "Dress Up", [](cairo_t* c, double sw, double) {
        // A clothes rail with the star dress in the middle.
        setColor(c, kGold);
        roundedRectPath(c, 50, 52, sw - 100, 10, 5);
        cairo_fill(c);
        dressOnHanger(c, 120, 44, 190, kIceBlue);
        dressOnHanger(c, sw - 120, 44, 190, kLilac);
        dressOnHanger(c, sw / 2, 40, 300, kCandyPink);
        shoe(c, 100, 330, 80, kBerry);
        shoe(c, 400, 330, 80, kBerry);
    });
}

}  // namespace

void addSelectAssets(Registry& registry) {
    registry.add(imageRecipe(gamedata::front::kSelectBackground, 768, kLevelBgHeight, drawLevelBackground, __FILE__));
    registry.add(imageRecipe(gamedata::front::kActivityCards[0], kCardWidth, kCardHeight, drawSpaCard, __FILE__));
    registry.add(imageRecipe(gamedata::front::kActivityCards[1], kCardWidth, kCardHeight, drawHairSalonCard, __FILE__));
    registry.add(imageRecipe(gamedata::front::kActivityCards[2], kCardWidth, kCardHeight, drawMakeupCard, __FILE__));
    registry.add(imageRecipe(gamedata::front::kActivityCards[3], kCardWidth, kCardHeight, drawDressUpCard, __FILE__));
}

}  // namespace gk::assetgen
