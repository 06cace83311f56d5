// The dress-up room's furniture: the festive room behind her (wardrobe doors, a tree with baubles, a snowy
// window, a rug under her feet), the backdrop of the item lists, the nine category buttons, the arrows,
// the colour slider's track, bar and thumb, and the falling snow.
//
// Everything is seen in the room's layer squashed to 0.85; the background also stretched (1, 1.45).
// Pictures are drawn in seen units and stretched back into their pixels.

#include "Catalog.h"
#include "art/Buttons.h"
#include "art/Draw.h"
#include "art/Layout.h"
#include "art/ScenePlacement.h"
#include "dressup/Layout.h"
#include "wardrobe/Kit.h"
#include "wardrobe/Wardrobe.h"

#include <cmath>
#include <numbers>

namespace gk::assetgen {

using namespace art;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackgroundStretch = 1.45 * kLayerSquash;
constexpr int kBackgroundHeight = 832;  // 832 * 1.45 * 0.85 covers the screen's 1024
constexpr int kButtonSize = 200;  // shown at 0.6: 120 across, clear of its neighbours 170 apart
constexpr int kBackdropWidth = 196;
constexpr int kBackdropHeight = 1212;  // the whole visible height of the layer
constexpr int kArrowWidth = 96, kArrowSeenHeight = 64;
constexpr int kTrackLength = 420, kTrackThickness = 46;
constexpr int kThumbSeen = 70;

int stretched(double seenHeight, double scaleY = 1) {
    return static_cast<int>(std::lround(seenHeight / (scaleY * kLayerSquash)));
}

const Rgb kWall{0.99, 0.93, 0.88};
const Rgb kWood{0.80, 0.55, 0.40};
const Rgb kBerryDeep = mix(kBerry, kPlumInk, 0.35);

void wardrobeDoor(cairo_t* cr, double x, double y, double w, double h, double side) {
    roundedRectPath(cr, x, y, w, h, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.88, 0.84);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.78, 0.76);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kBerryDeep, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double py : {y + 24, y + h * 0.52}) {
        roundedRectPath(cr, x + 18, py, w - 36, h * 0.42 - 24, 8);
        setColor(cr, kBerry, 0.16);
        cairo_fill_preserve(cr);
        setColor(cr, kBerryDeep, 0.45);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, side < 0 ? x + w - 14 : x + 14, y + h * 0.5, 6, 0, 2 * kPi);
    setColor(cr, kGold);
    cairo_fill(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x - 10, y - 10, w + 20, h + 20, 16);
    setColor(cr, kSnow);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, x, y, w, h, 10);
    cairo_clip(cr);
    paintVertical(cr, y, y + h, {{0, kDeepSky}, {1, kSkyBlue}});
    snowDots(cr, x, y, w, h, 30, 21u, 1.5, 3.5, 0.9);
    pineTree(cr, x + w * 0.7, y + h * 0.95, h * 0.5);
    cairo_restore(cr);
    setColor(cr, kSnow);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_stroke(cr);
}

void baubleTree(cairo_t* cr, double x, double baseY, double height) {
    pineTree(cr, x, baseY, height, kPine);
    const Rgb colours[] = {kBerry, kGold, kSkyBlue, kCandyPink, kSnow};
    std::uint32_t seed = 11u;
    for (int i = 0; i < 14; ++i) {
        const double t = 0.15 + random01(seed) * 0.75;
        const double half = height * 0.34 * t;
        const double bx = x + (random01(seed) * 2 - 1) * half * 0.8;
        const double by = baseY - height * 0.12 - height * 0.8 * (1 - t);
        wardrobe::gem(cr, bx, by, 6 + random01(seed) * 4, colours[i % 5]);
    }
    cairo_new_path(cr);
    starPath(cr, x, baseY - height * 0.95, 22, 9);
    setColor(cr, kGold);
    cairo_fill(cr);
    softGlow(cr, x, baseY - height * 0.95, 40, kGold, 0.5);
}

void drawBackground(cairo_t* cr, double w, double h) {
    cairo_scale(cr, 1, h / kCanvasHeight);
    const double cw = w, ch = kCanvasHeight;
    const double floorY = seenDown(250);
    // Warm striped wall with a garland, wooden floor.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, cw, floorY);
    cairo_clip(cr);
    paintVertical(cr, 0, floorY, {{0, mix(kWall, kBlushPink, 0.4)}, {1, kWall}});
    cairo_restore(cr);
    for (double x = 0; x < cw; x += 48) {
        cairo_rectangle(cr, x, 0, 18, floorY);
    }
    setColor(cr, kBerry, 0.07);
    cairo_fill(cr);
    wardrobeDoor(cr, 150, 150, 120, floorY - 150, -1);
    wardrobeDoor(cr, 272, 150, 120, floorY - 150, 1);
    window(cr, 470, 170, 170, 220);
    baubleTree(cr, 640, floorY + 30, 380);
    // A pine garland with berries along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 40);
    for (int i = 0; i < 4; ++i) {
        cairo_curve_to(cr, i * 192 + 64, 110, i * 192 + 128, 110, (i + 1) * 192, 40);
    }
    setColor(cr, kPineDark);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        const double t = (i % 4 + 0.5) / 4;
        const double x = (i / 4) * 192 + t * 192;
        const double y = 40 + 52 * std::sin(t * kPi);
        wardrobe::gem(cr, x, y, 7, i % 2 == 0 ? kBerry : kGold);
    }
    cairo_save(cr);
    cairo_rectangle(cr, 0, floorY, cw, ch - floorY);
    cairo_clip(cr);
    paintVertical(cr, floorY, ch, {{0, kWood}, {1, mix(kWood, kPlumInk, 0.3)}});
    for (double y = floorY + 30; y < ch; y += 42) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, cw, y);
    }
    setColor(cr, kPlumInk, 0.15);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The round rug she stands on.
    const double rugX = dressup::kBody.x, rugY = seenDown(165);
    for (int ring = 0; ring < 3; ++ring) {
        cairo_save(cr);
        cairo_translate(cr, rugX, rugY);
        cairo_scale(cr, 1, 0.28);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 230 - ring * 40, 0, 2 * kPi);
        cairo_restore(cr);
        setColor(cr, ring % 2 == 0 ? kBerry : kSnow);
        cairo_fill(cr);
    }
    snowflake(cr, rugX, rugY, 40, 4, kBerryDeep, 0.5);
}

// The lists' backdrop: a frosted board with a berry frame, down the whole left side.
void drawBackdrop(cairo_t* cr, double w, double h) {
    cairo_scale(cr, 1, 1 / kLayerSquash);
    const double sh = h * kLayerSquash;
    roundedRectPath(cr, 6, 4, w - 12, sh - 8, 26);
    setColor(cr, kBerryDeep);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, 14, 12, w - 28, sh - 24, 20);
    cairo_clip(cr);
    paintVertical(cr, 0, sh, {{0, mix(kSnow, kBlushPink, 0.6)}, {0.5, kSnow}, {1, mix(kSnow, kIceBlue, 0.6)}});
    snowDots(cr, 14, 12, w - 28, sh - 24, 30, 31u, 1.5, 3.5, 0.6);
    cairo_restore(cr);
    for (double y = 40; y < sh - 20; y += 180) {
        snowflake(cr, w / 2, y, 14, 2.5, kBerry, 0.18);
    }
}

struct CategoryIcon {
    const char* name;
    wardrobe::Kind kind;
    int item;
    Rgb base, tint;
};

Recipe categoryButton(const CategoryIcon& b) {
    return dependingOnFolder(imageRecipe(
                                 b.name, kButtonSize, stretched(kButtonSize),
                                 [b](cairo_t* cr, double w, double h) {
                                     wardrobe::itemButton(cr, w, h, b.base, b.tint, b.kind, b.item, 0.74);
                                 },
                                 __FILE__),
                             "wardrobe/");
}

// The lists' up and down arrows: a pine pill with a snowy chevron.
DrawFn listArrow(int dir) {
    return [dir](cairo_t* cr, double w, double h) {
        cairo_scale(cr, 1, h / kArrowSeenHeight);
        pillButton(cr, 2, 2, w - 4, kArrowSeenHeight - 6, kPine);
        const double cx = w / 2, cy = kArrowSeenHeight / 2.0 - 1;
        withIconShadow(cr, 2, [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 18, cy - dir * 8);
            cairo_line_to(cr, cx, cy + dir * 10);
            cairo_line_to(cr, cx + 18, cy - dir * 8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 9);
            setColor(cr, kSnow);
            cairo_stroke(cr);
        });
    };
}

// The slider stands turned a quarter turn in the squashed layer: the picture's length becomes the
// screen's height (squashed) and its thickness the screen's width (not), so the length is drawn in
// pixels divided by the squash.
void sliderSpace(cairo_t* cr) { cairo_scale(cr, 1 / kLayerSquash, 1); }

void trackPath(cairo_t* cr, double len, double thick, double inset) {
    roundedRectPath(cr, inset, inset, len - 2 * inset, thick - 2 * inset, thick / 2 - inset);
}

void drawTrack(cairo_t* cr, double w, double h) {
    sliderSpace(cr);
    const double len = w * kLayerSquash;
    trackPath(cr, len, h, 4);
    setColor(cr, kPlumInk, 0.55);
    cairo_fill(cr);
    trackPath(cr, len, h, 8);
    setColor(cr, kFrost);
    cairo_fill(cr);
}

// The bar shows the colours the slider passes through, from white at the minimum.
void drawProgress(cairo_t* cr, double w, double h) {
    static constexpr Rgb kBands[] = {
        {1, 1, 1},          {0.86, 0.08, 0.24}, {0.86, 0.44, 0.58}, {1, 0.24, 0.59},    {0.48, 0.22, 0.55},
        {0, 0.75, 1},       {0, 0.78, 0.55},    {1, 1, 0},          {1, 0.27, 0},       {0.22, 0.56, 0.56},
        {0.93, 0.71, 0.13}, {0.24, 0.53, 0.21}, {1, 0.65, 0.04},    {0.01, 0.39, 0.78}, {1, 0.51, 0.98},
        {0.6, 0.2, 0.8},    {0.28, 0.46, 1},    {0, 0.81, 0.82},    {0, 0.98, 0.6},     {0.55, 0.59, 0.2},
    };
    sliderSpace(cr);
    const double len = w * kLayerSquash;
    cairo_save(cr);
    trackPath(cr, len, h, 8);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, len - 8, 0);
    constexpr int count = sizeof kBands / sizeof kBands[0];
    for (int i = 0; i < count; ++i) {
        cairo_pattern_add_color_stop_rgb(p, static_cast<double>(i) / (count - 1), kBands[i].r, kBands[i].g,
                                         kBands[i].b);
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 8, len, h * 0.25);
    setColor(cr, kSnow, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawThumb(cairo_t* cr, double w, double h) {
    sliderSpace(cr);
    const double size = w * kLayerSquash;
    const double r = std::min(size, h) / 2 - 3;
    roundButton(cr, size / 2, h / 2, r, kBerry);
    cairo_new_path(cr);
    starPath(cr, size / 2, h / 2, r * 0.5, r * 0.22, kPi / 2);
    setColor(cr, kSnow);
    cairo_fill(cr);
}

ParticleDesc roomSnow() {
    return ParticleBuilder("snow_flake.png", 150, -1,
                           11)  // rate just under maxParticles / lifespan, so the snow never runs out
        .heading(270, 12)
        .speed(85, 25)
        .gravity(4, -8)
        .lifespan(13, 2)
        .size(18, 10, 12, 6)
        .startColor({1, 1, 1, 0.9}, {0, 0, 0, 0.05})
        .finishColor({1, 1, 1, 0.6})
        .rotation(0, 180, 0, 180)
        .sourceSpread(400, 10)
        .desc();
}

}  // namespace

void addDressupRoomAssets(Registry& registry) {
    namespace data = gamedata::dressup;
    registry.add(dependingOnFolder(imageRecipe(
                                       data::kBackground, static_cast<int>(kCanvasWidth), kBackgroundHeight,
                                       [](cairo_t* cr, double w, double h) { drawBackground(cr, w, h); }, __FILE__),
                                   "dressup/"));
    registry.add(imageRecipe(data::kBackdrop.picture, kBackdropWidth, kBackdropHeight, drawBackdrop, __FILE__));
    using wardrobe::Kind;
    const CategoryIcon buttons[] = {
        {data::listOf(Kind::Dress).button, Kind::Dress, 1, kBerry, {0.86, 0.08, 0.24}},
        {data::listOf(Kind::Hair).button, Kind::Hair, 1, kPine, kSnow},
        {data::listOf(Kind::Earrings).button, Kind::Earrings, 3, kBerry, kSnow},
        {data::listOf(Kind::Necklace).button, Kind::Necklace, 1, kPine, kSnow},
        {data::listOf(Kind::Hat).button, Kind::Hat, 1, kBerry, {0.0, 0.75, 1.0}},
        {data::listOf(Kind::Scarf).button, Kind::Scarf, 1, kPine, {1.0, 0.24, 0.59}},
        {data::listOf(Kind::Handbag).button, Kind::Handbag, 1, kBerry, {0.48, 0.22, 0.55}},
        {data::listOf(Kind::Goggles).button, Kind::Goggles, 2, kPine, kSnow},
        {data::listOf(Kind::Shoes).button, Kind::Shoes, 1, kBerry, {0.93, 0.71, 0.13}},
    };
    for (const CategoryIcon& b : buttons) {
        registry.add(categoryButton(b));
    }
    registry.add(
        imageRecipe(data::kListDown.picture, kArrowWidth, stretched(kArrowSeenHeight), listArrow(1), __FILE__));
    registry.add(imageRecipe(data::kListUp.picture, kArrowWidth, stretched(kArrowSeenHeight), listArrow(-1), __FILE__));
    const int trackPixels = static_cast<int>(std::lround(kTrackLength / kLayerSquash));
    registry.add(imageRecipe(data::kSliderTrack, trackPixels, kTrackThickness, drawTrack, __FILE__));
    registry.add(imageRecipe(data::kSliderProgress, trackPixels, kTrackThickness, drawProgress, __FILE__));
    registry.add(imageRecipe(data::kSliderThumb, static_cast<int>(std::lround(kThumbSeen / kLayerSquash)), kThumbSeen,
                             drawThumb, __FILE__));
    registry.add(particleRecipe(data::kSnow.picture, roomSnow(), __FILE__));
}

}  // namespace gk::assetgen
