// The makeup table's room: the wall with its vanity mirror and fairy lights behind the girl, the app's
// icon (whose box is also where the lips and cheeks listen for the products), and the sparkle that plays
// when an accessory goes on. The shelf the products stand on is shared with the hair salon
// (shared/Shelf.cpp).
//
// The background is shown at the centre scaled (1, 1.25) in the squashed layer: it is drawn as it is seen
// and squeezed into its picture.

#include "Catalog.h"
#include "art/Draw.h"
#include "art/Figure.h"
#include "art/Layout.h"
#include "gamedata/Makeup.h"
#include "makeup/Layout.h"
#include "wardrobe/Kit.h"
#include "gamedata/Shared.h"

#include <cmath>
#include <numbers>

namespace gk::assetgen {

using namespace art;

namespace {

constexpr double kPi = std::numbers::pi;

constexpr int kBackgroundHeight = 964;  // 964 * 1.25 * 0.85 covers the 1024 of the screen

// The screen's y (down) of a point at layer y `layerY` (up), for laying things out by the girl.
constexpr double screenDown(double layerY) {
    return kCanvasHeight - (kCanvasHeight / 2 + (layerY - kCanvasHeight / 2) * kLayerSquash);
}

void bulb(cairo_t* cr, double x, double y, double r) {
    softGlow(cr, x, y, r * 3.2, kGold, 0.45);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.86, 0.55);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fairyLights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int count) {
    const Rgb colours[] = {kCandyPink, kGold, kIceBlue, kMint, kLilac};
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 + sag, x0 + (x1 - x0) * 0.7, y1 + sag, x1, y1);
    setColor(cr, kPlumInk, 0.45);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const double u = 1 - t;
        const double x = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) * 0.3) +
            3 * u * t * t * (x0 + (x1 - x0) * 0.7) + t * t * t * x1;
        const double y = u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y1 + sag) + t * t * t * y1;
        const Rgb c = colours[i % 5];
        softGlow(cr, x, y + 9, 20, c, 0.6);
        cairo_save(cr);
        cairo_translate(cr, x, y + 9);
        cairo_scale(cr, 6, 9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setColor(cr, c);
        cairo_fill(cr);
    }
}

// A little winter-party poster pinned to the wall.
void poster(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.06);
    setColor(cr, kPlumInk, 0.2);
    roundedRectPath(cr, -58, -76, 122, 160, 10);
    cairo_fill(cr);
    setColor(cr, kSnow);
    roundedRectPath(cr, -62, -80, 122, 160, 10);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, -54, -72, 106, 144, 7);
    cairo_clip(cr);
    paintVertical(cr, -72, 72, {{0, kDeepSky}, {1, kLilac}});
    snowDots(cr, -54, -72, 106, 144, 14, 5u, 1.2, 2.6, 0.8);
    snowflake(cr, -1, -22, 30, 4, kSnow, 0.95);
    cairo_restore(cr);
    labelText(cr, "PARTY", -1, 48, 24, kGold, 0.12, kPlumInk);
    setColor(cr, kBerry);
    cairo_arc(cr, -1, -80, 6, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBackground(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w / kCanvasWidth, h / kCanvasHeight);
    const double cw = kCanvasWidth, ch = kCanvasHeight;
    // Rose-and-lilac striped wallpaper.
    paintVertical(cr, 0, ch, {{0, kLilac}, {0.5, kBlushPink}, {1, mix(kBlushPink, kCandyPink, 0.3)}});
    for (double x = -20; x < cw; x += 64) {
        cairo_rectangle(cr, x, 0, 26, ch);
    }
    setColor(cr, kSnow, 0.18);
    cairo_fill(cr);
    snowDots(cr, 0, 0, cw, ch, 40, 13u, 1.5, 3.5, 0.45);
    // The vanity mirror behind her, lined with bulbs, centred on her face.
    const double mx = kMakeupCamera.headX, top = 60, half = 300;
    cairo_new_path(cr);
    cairo_move_to(cr, mx - half, ch);
    cairo_line_to(cr, mx - half, top + half);
    cairo_arc(cr, mx, top + half, half, kPi, 2 * kPi);
    cairo_line_to(cr, mx + half, ch);
    cairo_close_path(cr);
    setColor(cr, mix(kGold, kSnow, 0.3));
    cairo_fill_preserve(cr);
    setColor(cr, mix(kGold, kPlumInk, 0.45));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const double inner = half - 34;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, mx - inner, ch);
    cairo_line_to(cr, mx - inner, top + half);
    cairo_arc(cr, mx, top + half, inner, kPi, 2 * kPi);
    cairo_line_to(cr, mx + inner, ch);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    paintVertical(cr, top, ch, {{0, kFrost}, {0.6, kIceBlue}, {1, kLilac}});
    // Soft diagonal gleams on the glass.
    for (double x : {mx - 170.0, mx + 120.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + 60, top);
        cairo_line_to(cr, x - 140, ch);
        cairo_line_to(cr, x - 200, ch);
        cairo_close_path(cr);
        setColor(cr, kSnow, 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    setColor(cr, mix(kGold, kPlumInk, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi + kPi * i / 12.0;
        bulb(cr, mx + (half - 17) * std::cos(a), top + half + (half - 17) * std::sin(a), 9);
    }
    for (double y = top + half + 60; y < ch - 150; y += 70) {
        bulb(cr, mx - half + 17, y, 9);
        bulb(cr, mx + half - 17, y, 9);
    }
    // Fairy lights over the top corners, a party poster on the wall at the right.
    fairyLights(cr, -10, 20, 260, 40, 60, 7);
    fairyLights(cr, 430, 40, 780, 10, 60, 8);
    poster(cr, 704, screenDown(500));
    twinkle(cr, 60, screenDown(600), 46);
    twinkle(cr, 720, screenDown(850), 36);
}

void drawIcon(cairo_t* cr, double w, double h) {
    const double r = w * 0.2;
    setColor(cr, kPlumInk, 0.25);
    roundedRectPath(cr, 4, 6, w - 8, h - 8, r);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, 4, 2, w - 8, h - 8, r);
    cairo_clip(cr);
    paintVertical(cr, 0, h, {{0, kLilac}, {0.6, kBlushPink}, {1, kCandyPink}});
    snowDots(cr, 0, 0, w, h, 12, 9u, 1.5, 3.5, 0.8);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.6);
    cairo_scale(cr, w / 300, w / 300);
    // With her everyday honey-blonde waves, as the wardrobe draws them.
    const Rgb honey{236 / 255.0, 188 / 255.0, 147 / 255.0};
    paintTinted(cr, honey, [cr] { wardrobe::hairBehind(cr, 1); });
    drawPortrait(cr);
    paintTinted(cr, honey, [cr] { wardrobe::hairInFront(cr, 1); });
    cairo_restore(cr);
    cairo_restore(cr);
    twinkle(cr, w * 0.2, h * 0.22, w * 0.26);
    twinkle(cr, w * 0.82, h * 0.3, w * 0.18);
}

void drawStarParticle(cairo_t* cr, double w, double h) {
    softGlow(cr, w / 2, h / 2, w / 2, kGold, 0.6);
    starPath(cr, w / 2, h / 2, w * 0.42, w * 0.18);
    setColor(cr, kSnow);
    cairo_fill(cr);
    softGlow(cr, w / 2, h / 2, w * 0.16, kSnow, 1);
}

// A quick burst of golden stars over what was just put on; the game stops it after 0.5 s.
ParticleDesc starBurst() {
    return ParticleBuilder("hair_star.png", 40, 0.5, 80)
        .heading(90, 180)
        .speed(130, 50)
        .gravity(0, -90)
        .lifespan(0.7, 0.2)
        .size(34, 12, 6, 4)
        .startColor({1.0, 0.92, 0.6, 1.0}, {0.0, 0.08, 0.3, 0.0})
        .finishColor({1.0, 0.7, 0.85, 0.0})
        .rotation(0, 90, 180, 90)
        .sourceSpread(30, 30)
        .blend(GlBlend::SrcAlpha, GlBlend::One)
        .desc();
}

}  // namespace

void addMakeupRoomAssets(Registry& registry) {
    registry.add(dependingOnFolder(
        imageRecipe(gamedata::makeup::kBackground, 768, kBackgroundHeight, drawBackground, __FILE__), "makeup/"));
    registry.add(dependingOnFolder(imageRecipe(gamedata::makeup::kLipsHitArea.picture, 176, 176, drawIcon, __FILE__),
                                   "wardrobe/"));
    registry.add(imageRecipe("hair_star.png", 48, 48, drawStarParticle, __FILE__));
    registry.add(particleRecipe(gamedata::shared::kStarBurst, starBurst(), __FILE__));
}

}  // namespace gk::assetgen
