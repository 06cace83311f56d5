// The salon's twelve tools as they stand on the shelf: chunky toy versions with a plum outline and a
// shine. Each is drawn in screen units about its picture's centre, pre-stretched for the squashed layer.
// The shower's icon is placed by the point at 70 % across and 85 % up, like the shower in use; the hair
// grow jar carries the magic stick as a child at (100, 200) in its own pixels.

#include "Catalog.h"
#include "art/Props.h"
#include "salon/SalonDraw.h"
#include "salon/SalonLayout.h"
#include "gamedata/Salon.h"

#include <cmath>
#include <string>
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

void sparkleAround(cairo_t* cr, std::initializer_list<std::tuple<double, double, double>> spots) {
    for (auto [x, y, s] : spots) {
        twinkle(cr, x, y, s, kSnow, 0.95);
    }
}

void drawShampoo(cairo_t* cr) {
    // Flip cap, neck, round-shouldered bottle.
    cairo_new_path(cr);
    roundedRectPath(cr, -24, -84, 48, 26, 9);
    inked(cr, kSnow, 3);
    cairo_new_path(cr);
    roundedRectPath(cr, -16, -62, 32, 22, 5);
    inked(cr, kGold, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, -20, -44);
    cairo_curve_to(cr, -46, -40, -46, -20, -46, 0);
    cairo_line_to(cr, -46, 62);
    cairo_curve_to(cr, -46, 82, -30, 84, 0, 84);
    cairo_curve_to(cr, 30, 84, 46, 82, 46, 62);
    cairo_line_to(cr, 46, 0);
    cairo_curve_to(cr, 46, -20, 46, -40, 20, -44);
    cairo_close_path(cr);
    inkedGradient(cr, -44, 84, mix(kCandyPink, kSnow, 0.35), kCandyPink);
    // Label with bubbles and a heart.
    cairo_new_path(cr);
    roundedRectPath(cr, -34, -6, 68, 56, 14);
    inked(cr, kSnow, 2.5);
    for (auto [x, y, r] : {std::tuple{-14.0, 28.0, 10.0}, {6.0, 18.0, 8.0}, {16.0, 34.0, 6.0}}) {
        ellipsePath(cr, x, y, r, r);
        setColor(cr, kIceBlue);
        cairo_fill_preserve(cr);
        setColor(cr, kSkyBlue);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    heartPath(cr, 18, 6, 14);
    setColor(cr, kBerry);
    cairo_fill(cr);
    gloss(cr, -34, -22, -34, 70, 7, 0.55);
    bubble(cr, 44, -66, 12);
    bubble(cr, 56, -42, 7);
}

void drawTowel(cairo_t* cr) {
    // A rolled towel lying on the shelf: the roll's body, its spiral end, stripes and fluffy loops.
    cairo_new_path(cr);
    roundedRectPath(cr, -86, -44, 150, 92, 40);
    inkedGradient(cr, -44, 48, mix(kBlushPink, kSnow, 0.4), kBlushPink);
    cairo_save(cr);
    roundedRectPath(cr, -86, -44, 150, 92, 40);
    cairo_clip(cr);
    setColor(cr, kCandyPink, 0.7);
    for (double x : {-58.0, 8.0}) {
        cairo_rectangle(cr, x, -50, 16, 110);
    }
    cairo_fill(cr);
    setColor(cr, kSnow, 0.5);
    std::uint32_t seed = 61u;
    for (int i = 0; i < 40; ++i) {
        const double x = -86 + 150 * random01(seed), y = -44 + 92 * random01(seed);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 4, kPi, 2 * kPi);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    ellipsePath(cr, 62, 2, 30, 46);
    inked(cr, mix(kBlushPink, kSnow, 0.3), 3);
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i) {
        const double a = i / 60.0 * 4.2 * kPi;
        const double r = 3 + i / 60.0 * 24;
        const double x = 62 + r * 0.62 * std::cos(a), y = 2 + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    setColor(cr, kCandyPink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gloss(cr, -60, -32, 30, -32, 6, 0.6);
}

// A hand shower: round head with a spray face, handle and the start of its hose. (0, 0) is the picture's
// centre; the head is near the top right, where the icon is anchored.
void drawShowerIcon(cairo_t* cr) {
    // Hose from the handle's end, curling down out of the picture.
    cairo_new_path(cr);
    cairo_move_to(cr, -46, 30);
    cairo_curve_to(cr, -80, 56, -24, 80, -58, 92);
    setColor(cr, mix(kSteelShade, kPlumInk, 0.35));
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    setColor(cr, kSteel);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // Handle.
    cairo_save(cr);
    cairo_translate(cr, -8, -8);
    cairo_rotate(cr, -0.75);
    cairo_new_path(cr);
    roundedRectPath(cr, -12, -10, 24, 84, 12);
    inkedGradient(cr, -10, 74, mix(kSkyBlue, kSnow, 0.4), kSkyBlue);
    gloss(cr, -4, 0, -4, 60, 4, 0.6);
    cairo_restore(cr);
    // Head and its face of holes.
    ellipsePath(cr, 22, -52, 46, 40);
    inkedGradient(cr, -92, -12, mix(kSteel, kSnow, 0.5), kSteelShade);
    ellipsePath(cr, 18, -50, 34, 28);
    inked(cr, kIceBlue, 2.5);
    for (int ring = 0; ring < 2; ++ring) {
        const int n = ring == 0 ? 6 : 12;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            const double r = ring == 0 ? 9 : 21;
            ellipsePath(cr, 18 + r * std::cos(a), -50 + r * 0.8 * std::sin(a), 3, 3);
            setColor(cr, kDeepSky);
            cairo_fill(cr);
        }
    }
    gloss(cr, -4, -76, 24, -84, 5, 0.7);
    for (auto [x, y] : {std::pair{-30.0, -20.0}, {-44.0, -4.0}, {-26.0, 2.0}}) {
        ellipsePath(cr, x, y, 4, 6);
        setColor(cr, kSkyBlue, 0.9);
        cairo_fill(cr);
    }
}

// The hair grow potion: a glass jar of sparkling pink. The stick stands in it as its own picture.
void drawGrowJar(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -44);
    cairo_curve_to(cr, -70, -30, -72, 10, -70, 40);
    cairo_curve_to(cr, -68, 78, -40, 82, 0, 82);
    cairo_curve_to(cr, 40, 82, 68, 78, 70, 40);
    cairo_curve_to(cr, 72, 10, 70, -30, 40, -44);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setColor(cr, kFrost, 0.55);
    cairo_fill_preserve(cr);
    cairo_rectangle(cr, -80, 0, 160, 90);
    cairo_pattern_t* potion = verticalGradient(0, 82, {{0, mix(kCandyPink, kSnow, 0.3)}, {1, kBerry}});
    cairo_set_source(cr, potion);
    cairo_fill(cr);
    cairo_pattern_destroy(potion);
    ellipsePath(cr, 0, 0, 72, 8);
    setColor(cr, mix(kCandyPink, kSnow, 0.55));
    cairo_fill(cr);
    snowDots(cr, -60, 10, 120, 66, 14, 33u, 1.5, 3.5, 0.9);
    cairo_restore(cr);
    setColor(cr, mix(kIceBlue, kPlumInk, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gloss(cr, -52, -14, -54, 52, 8, 0.6);
    // Gold rim and a heart label.
    cairo_new_path(cr);
    roundedRectPath(cr, -46, -60, 92, 22, 10);
    inked(cr, kGold, 3);
    heartPath(cr, 30, 34, 26);
    inked(cr, kSnow, 2);
    heartPath(cr, 30, 34, 14);
    setColor(cr, kBerry);
    cairo_fill(cr);
}

void drawGrowStick(cairo_t* cr) {
    // The lower end is inside the glass jar, so it is drawn faint there.
    constexpr double kJarMouth = 33;
    cairo_push_group(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, -7, -62, 14, 152, 7);
    inkedGradient(cr, -62, 90, kSnow, mix(kGold, kSnow, 0.3), 2.5);
    cairo_save(cr);
    roundedRectPath(cr, -7, -62, 14, 152, 7);
    cairo_clip(cr);
    setColor(cr, kCandyPink);
    for (double y = -56; y < 90; y += 22) {
        cairo_new_path(cr);
        cairo_move_to(cr, -10, y);
        cairo_line_to(cr, 10, y - 10);
        cairo_line_to(cr, 10, y - 2);
        cairo_line_to(cr, -10, y + 8);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_pattern_t* stick = cairo_pop_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kJarMouth - 6, 0, kJarMouth + 6);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.4);
    cairo_set_source(cr, stick);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(stick);
    // The star on top.
    softGlow(cr, 0, -70, 34, kGold, 0.7);
    starPath(cr, 0, -70, 27, 12);
    inkedGradient(cr, -97, -43, {1.0, 0.95, 0.6}, kGold, 3);
    sparkleAround(cr, {{-20, -86, 14}, {20, -52, 10}});
}

void drawComb(cairo_t* cr) {
    cairo_rotate(cr, -0.18);
    cairo_new_path(cr);
    roundedRectPath(cr, -92, -30, 130, 22, 10);
    for (int i = 0; i < 14; ++i) {
        roundedRectPath(cr, -88 + i * 9, -12, 5.5, 34, 2.7);
    }
    inked(cr, kCandyPink, 2.5);
    // The handle's tail with a gold tip.
    cairo_new_path(cr);
    cairo_move_to(cr, 34, -30);
    cairo_curve_to(cr, 70, -28, 88, -24, 98, -18);
    cairo_curve_to(cr, 88, -12, 70, -10, 34, -8);
    cairo_close_path(cr);
    inked(cr, kCandyPink, 2.5);
    ellipsePath(cr, 96, -18, 6, 6);
    inked(cr, kGold, 2);
    gloss(cr, -84, -24, 28, -24, 4, 0.7);
    twinkle(cr, -60, -42, 16, kSnow, 0.9);
}

void drawDryer(cairo_t* cr) {
    // Handle first, under the body.
    cairo_save(cr);
    cairo_translate(cr, -22, 12);
    cairo_rotate(cr, -0.22);
    cairo_new_path(cr);
    roundedRectPath(cr, -18, -10, 36, 80, 14);
    inkedGradient(cr, -10, 70, kCandyPink, mix(kCandyPink, kBerry, 0.4));
    ellipsePath(cr, 0, 16, 6, 8);
    inked(cr, kGold, 2);
    cairo_restore(cr);
    // Nozzle toward the right.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -58);
    cairo_line_to(cr, 74, -44);
    cairo_curve_to(cr, 84, -42, 84, -4, 74, -2);
    cairo_line_to(cr, -10, 12);
    cairo_close_path(cr);
    inkedGradient(cr, -58, 12, mix(kCandyPink, kSnow, 0.35), kCandyPink);
    cairo_new_path(cr);
    roundedRectPath(cr, 70, -46, 16, 46, 6);
    inked(cr, kSnow, 2.5);
    // Round body with a grille at the back.
    ellipsePath(cr, -38, -22, 48, 48);
    inkedGradient(cr, -70, 26, mix(kCandyPink, kSnow, 0.45), kCandyPink);
    ellipsePath(cr, -46, -22, 30, 30);
    inked(cr, kSnow, 2.5);
    setColor(cr, mix(kCandyPink, kPlumInk, 0.3));
    cairo_set_line_width(cr, 2.5);
    for (double r : {10.0, 20.0}) {
        ellipsePath(cr, -46, -22, r, r);
        cairo_stroke(cr);
    }
    gloss(cr, -64, -52, -30, -62, 6, 0.7);
    // Warm air puffing out.
    setColor(cr, kSkyBlue, 0.8);
    cairo_set_line_width(cr, 4);
    for (double dy : {-34.0, -20.0, -6.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 94, dy);
        cairo_curve_to(cr, 98, dy - 6, 102, dy + 6, 104, dy);
        cairo_stroke(cr);
    }
}

void drawScissor(cairo_t* cr) {
    scissors(cr, 0, -4, 150, 0.55);
    sparkleAround(cr, {{-56, -58, 18}});
}

void drawTrimmer(cairo_t* cr) {
    // Cord, body, comb head with steel teeth, switch.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 78);
    cairo_curve_to(cr, 0, 90, 20, 86, 26, 90);
    setColor(cr, kPlumInk, 0.6);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -30, -50);
    cairo_curve_to(cr, -36, 0, -28, 60, -18, 78);
    cairo_line_to(cr, 18, 78);
    cairo_curve_to(cr, 28, 60, 36, 0, 30, -50);
    cairo_close_path(cr);
    inkedGradient(cr, -50, 78, mix(kLilac, kSnow, 0.3), kLilac);
    cairo_new_path(cr);
    roundedRectPath(cr, -14, -16, 28, 60, 12);
    inked(cr, kSnow, 2.5);
    cairo_new_path(cr);
    roundedRectPath(cr, -8, -8, 16, 22, 6);
    inked(cr, kCandyPink, 2);
    cairo_new_path(cr);
    roundedRectPath(cr, -36, -64, 72, 18, 6);
    inked(cr, kSteel, 2.5);
    for (int i = 0; i < 9; ++i) {
        cairo_new_path(cr);
        roundedRectPath(cr, -33 + i * 7.6, -80, 4.6, 18, 2);
        inked(cr, kSteel, 1.5);
    }
    gloss(cr, -22, -40, -24, 50, 5, 0.6);
}

void drawRazor(cairo_t* cr) {
    // Handle with grip rings and a ball end, then the head with its blade.
    cairo_new_path(cr);
    roundedRectPath(cr, -11, -50, 22, 124, 11);
    inkedGradient(cr, -50, 74, mix(kSkyBlue, kSnow, 0.3), kDeepSky);
    for (double y : {10.0, 24.0, 38.0}) {
        cairo_new_path(cr);
        roundedRectPath(cr, -13, y, 26, 7, 3.5);
        inked(cr, kSnow, 1.5);
    }
    ellipsePath(cr, 0, 78, 14, 12);
    inked(cr, kGold, 2.5);
    cairo_new_path(cr);
    roundedRectPath(cr, -54, -84, 108, 34, 12);
    inkedGradient(cr, -84, -50, mix(kSkyBlue, kSnow, 0.5), kSkyBlue);
    cairo_new_path(cr);
    roundedRectPath(cr, -48, -76, 96, 10, 3);
    inked(cr, kSteel, 2);
    setColor(cr, kSnow, 0.9);
    cairo_rectangle(cr, -44, -74, 88, 3);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, -12, -54, 24, 10, 4);
    inked(cr, kGold, 2);
    sparkleAround(cr, {{48, -92, 18}, {-46, -50, 10}});
}

void drawStraightener(cairo_t* cr) {
    // Two arms opening from a gold hinge at the bottom; ceramic plates along their inner tops.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, 0, 70);
        cairo_rotate(cr, side * 0.2);
        cairo_new_path(cr);
        roundedRectPath(cr, -15, -150, 30, 150, 14);
        inkedGradient(cr, -150, 0, mix(kBerry, kSnow, 0.35), kBerry);
        cairo_new_path(cr);
        roundedRectPath(cr, side > 0 ? -15 : 3, -142, 12, 82, 5);
        inked(cr, {0.92, 0.92, 0.95}, 2);
        gloss(cr, side * 6, -50, side * 6, -14, 4, 0.5);
        cairo_restore(cr);
    }
    ellipsePath(cr, 0, 70, 14, 12);
    inked(cr, kGold, 2.5);
    // Heat shimmer between the plates.
    setColor(cr, kCandyPink, 0.8);
    cairo_set_line_width(cr, 3);
    for (double x : {-6.0, 6.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -40);
        cairo_curve_to(cr, x - 6, -52, x + 6, -60, x, -72);
        cairo_stroke(cr);
    }
}

void drawCurler(cairo_t* cr) {
    cairo_rotate(cr, 0.45);
    // Handle, barrel with its clamp, cool tip.
    cairo_new_path(cr);
    roundedRectPath(cr, -17, 10, 34, 74, 15);
    inkedGradient(cr, 10, 84, mix(kMint, kSnow, 0.3), kPine);
    cairo_new_path(cr);
    roundedRectPath(cr, -12, -82, 24, 96, 12);
    inkedGradient(cr, -82, 14, kSteel, kSteelShade, 2.5);
    cairo_new_path(cr);
    roundedRectPath(cr, 8, -76, 14, 80, 7);
    inked(cr, kMint, 2.5);
    cairo_new_path(cr);
    roundedRectPath(cr, -8, -96, 16, 18, 8);
    inked(cr, kSnow, 2);
    gloss(cr, -5, -72, -5, 0, 4, 0.7);
    twinkle(cr, -26, -70, 18, kSnow, 0.9);
}

void roller(cairo_t* cr, double cx, double cy, double len, double r, Rgb c) {
    cairo_new_path(cr);
    roundedRectPath(cr, cx - len / 2, cy - r, len, 2 * r, r * 0.5);
    inkedGradient(cr, cy - r, cy + r, mix(c, kSnow, 0.45), c, 2.5);
    // Bristly grip dots and the open end.
    std::uint32_t seed = static_cast<std::uint32_t>(cx * 7 + cy * 13 + 101);
    for (int i = 0; i < 24; ++i) {
        const double x = cx - len / 2 + 6 + random01(seed) * (len - 12);
        const double y = cy - r + 4 + random01(seed) * (2 * r - 8);
        ellipsePath(cr, x, y, 1.8, 1.8);
        setColor(cr, mix(c, kPlumInk, 0.3), 0.7);
        cairo_fill(cr);
    }
    ellipsePath(cr, cx + len / 2 - 2, cy, r * 0.35, r * 0.95);
    inked(cr, mix(c, kSnow, 0.7), 2);
    ellipsePath(cr, cx + len / 2 - 2, cy, r * 0.15, r * 0.45);
    setColor(cr, mix(c, kPlumInk, 0.4));
    cairo_fill(cr);
}

void drawSoftCurler(cairo_t* cr) {
    roller(cr, -36, 30, 100, 24, kLilac);
    roller(cr, 40, 34, 100, 24, kMint);
    roller(cr, 0, -20, 110, 26, kCandyPink);
    twinkle(cr, 60, -52, 18, kSnow, 0.9);
}

struct Icon {
    const char* name;
    int width, height;
    void (*draw)(cairo_t*);
    double scale = 1;  // drawn smaller where the toy would reach its picture's edge
};

// The shampoo stands just under the board's top edge at its slot, so its picture is kept that short.
constexpr Icon kIcons[] = {
    {gamedata::salon::kToolIcons[1], 130, 188, drawShampoo, 0.8},
    {gamedata::salon::kToolIcons[2], 190, 160, drawTowel},
    {gamedata::salon::kToolIcons[3], 200, 230, drawShowerIcon, 0.9},
    {gamedata::salon::kToolIcons[4], 200, 200, drawGrowJar},
    {gamedata::salon::kGrowStick.picture, 64, 220, drawGrowStick, 0.88},
    {gamedata::salon::kToolIcons[5], 210, 110, drawComb},
    {gamedata::salon::kToolIcons[6], 220, 190, drawDryer, 0.9},
    {gamedata::salon::kToolIcons[7], 190, 190, drawScissor},
    {gamedata::salon::kToolIcons[8], 120, 210, drawTrimmer, 0.88},
    {gamedata::salon::kToolIcons[12], 130, 210, drawRazor, 0.88},
    {gamedata::salon::kToolIcons[9], 130, 230, drawStraightener},
    {gamedata::salon::kToolIcons[10], 170, 220, drawCurler},
    {gamedata::salon::kToolIcons[11], 200, 170, drawSoftCurler},
};

}  // namespace

void addSalonToolAssets(Registry& registry) {
    for (const Icon& icon : kIcons) {
        registry.add(salon::salonImage(
            icon.name, icon.width, icon.height,
            [draw = icon.draw, scale = icon.scale](cairo_t* cr, double w, double h) {
                salon::seenFromCentre(cr, w, h);
                cairo_scale(cr, scale, scale);
                draw(cr);
            },
            __FILE__));
    }
}

}  // namespace gk::assetgen
