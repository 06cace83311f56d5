// The spa's backdrop and the girl's face layers: background, skin, eye whites, iris, open and closed
// eyelids, the towel turban, and the invisible face area. Every face layer is a layer of the shared
// portrait cut out at the place the spa shows it, so each lines up with the others on screen.

#include "Catalog.h"
#include "art/Draw.h"
#include "art/Girl.h"
#include "art/Layout.h"
#include "spa/SpaLayout.h"
#include "gamedata/Spa.h"

#include <cstdint>
#include <utility>

#include <cmath>
#include <numbers>

namespace gk::assetgen {

using namespace art;
using namespace spa;

namespace {

constexpr double kPi = std::numbers::pi;

// ---- The backdrop, designed on the canvas as it is seen (y down) ----

void tiledWall(cairo_t* cr, double w, double h) {
    paintVertical(cr, 0, h, {{0, mix(kIceBlue, kSnow, 0.35)}, {0.55, mix(kMint, kIceBlue, 0.45)}, {1, kMint}});
    constexpr double kTile = 96;
    std::uint32_t seed = 41u;
    for (double y = 0; y < h; y += kTile) {
        for (double x = 0; x < w; x += kTile) {
            // Each tile is a little lighter at its top left, like glazed ceramic.
            cairo_pattern_t* glaze = cairo_pattern_create_linear(x, y, x + kTile, y + kTile);
            cairo_pattern_add_color_stop_rgba(glaze, 0, 1, 1, 1, 0.28);
            cairo_pattern_add_color_stop_rgba(glaze, 1, 1, 1, 1, 0.0);
            cairo_set_source(cr, glaze);
            roundedRectPath(cr, x + 3, y + 3, kTile - 6, kTile - 6, 10);
            cairo_fill(cr);
            cairo_pattern_destroy(glaze);
            const int col = static_cast<int>(x / kTile), row = static_cast<int>(y / kTile);
            if ((col + row) % 2 == 0) {
                snowflake(cr, x + kTile / 2, y + kTile / 2, 22 + 6 * random01(seed), 3.2, kSnow, 0.45);
            }
        }
    }
    setColor(cr, kSnow, 0.6);
    cairo_set_line_width(cr, 3);
    for (double x = 0; x <= w; x += kTile) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    for (double y = 0; y <= h; y += kTile) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
}

void frostedWindow(cairo_t* cr, double x, double y, double w, double h) {
    // An arched window with snow falling outside and frost creeping in from the corners.
    const auto archPath = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + inset, y + h - inset);
        cairo_line_to(cr, x + inset, y + w / 2);
        cairo_arc(cr, x + w / 2, y + w / 2, w / 2 - inset, kPi, 2 * kPi);
        cairo_line_to(cr, x + w - inset, y + h - inset);
        cairo_close_path(cr);
    };
    archPath(-10);
    setColor(cr, kSnow);
    cairo_fill_preserve(cr);
    setColor(cr, mix(kIceBlue, kPlumInk, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    archPath(6);
    cairo_clip(cr);
    paintVertical(cr, y, y + h, {{0, kSkyBlue}, {0.7, kIceBlue}, {1, kFrost}});
    snowHills(cr, x + w, y + h, y + h - 70, 9u);
    pineTree(cr, x + w * 0.3, y + h - 40, 110);
    pineTree(cr, x + w * 0.72, y + h - 30, 80, kPineDark);
    snowDots(cr, x, y, w, h, 30, 61u, 2, 5, 0.9);
    for (auto [fx, fy] : {std::pair{x, y + h}, {x + w, y + h}, {x, y + w * 0.4}, {x + w, y + w * 0.4}}) {
        softGlow(cr, fx, fy, w * 0.45, kSnow, 0.9);
    }
    cairo_restore(cr);
    // Window bars.
    setColor(cr, kSnow);
    cairo_set_line_width(cr, 9);
    cairo_move_to(cr, x + w / 2, y + 4);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.55);
    cairo_line_to(cr, x + w, y + h * 0.55);
    cairo_stroke(cr);
    // A snowy sill.
    roundedRectPath(cr, x - 24, y + h - 4, w + 48, 22, 9);
    setColor(cr, kSnow);
    cairo_fill_preserve(cr);
    setColor(cr, mix(kIceBlue, kPlumInk, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void rolledTowel(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    roundedRectPath(cr, cx - r * 1.9, cy - r, r * 1.9, r * 2, r * 0.5);
    setColor(cr, mix(c, kPlumInk, 0.08));
    cairo_fill_preserve(cr);
    setColor(cr, mix(c, kPlumInk, 0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    setColor(cr, mix(c, kPlumInk, 0.5));
    cairo_stroke(cr);
    setColor(cr, mix(c, kPlumInk, 0.25));
    cairo_set_line_width(cr, 3);
    cairo_new_path(cr);
    for (double a = 0; a < 5 * kPi; a += 0.2) {
        const double rr = r * 0.15 + r * 0.75 * a / (5 * kPi);
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_stroke(cr);
}

void candle(cairo_t* cr, double cx, double base, double height, double width) {
    softGlow(cr, cx, base - height - 14, 60, kGold, 0.45);
    cairo_new_path(cr);
    roundedRectPath(cr, cx - width / 2, base - height, width, height, 8);
    cairo_pattern_t* wax = cairo_pattern_create_linear(cx - width / 2, 0, cx + width / 2, 0);
    cairo_pattern_add_color_stop_rgb(wax, 0, 1, 0.97, 0.92);
    cairo_pattern_add_color_stop_rgb(wax, 1, 0.93, 0.86, 0.80);
    cairo_set_source(cr, wax);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wax);
    setColor(cr, mix(kCandyPink, kPlumInk, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Flame.
    cairo_new_path(cr);
    const double fy = base - height - 6;
    cairo_move_to(cr, cx, fy - 26);
    cairo_curve_to(cr, cx + 11, fy - 10, cx + 9, fy, cx, fy);
    cairo_curve_to(cr, cx - 9, fy, cx - 11, fy - 10, cx, fy - 26);
    setColor(cr, kGold);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, fy - 6, 4, 0, 2 * kPi);
    setColor(cr, kSnow);
    cairo_fill(cr);
}

void shelf(cairo_t* cr, double x, double y, double w) {
    roundedRectPath(cr, x, y, w, 18, 8);
    setColor(cr, kSnow);
    cairo_fill_preserve(cr);
    setColor(cr, mix(kIceBlue, kPlumInk, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void steamWisp(cairo_t* cr, double x, double y, double height, double alpha) {
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        softGlow(cr, x + 22 * std::sin(t * 5 + x), y - t * height, 34 + 18 * t, kSnow, alpha * (1 - t * 0.6));
    }
}

void drawBackground(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w / kCanvasWidth, h / kCanvasHeight);  // designed as seen, squeezed into the picture
    const double cw = kCanvasWidth, ch = kCanvasHeight;
    tiledWall(cr, cw, ch);
    frostedWindow(cr, 28, 130, 176, 250);
    // A shelf of fluffy towels and candles on the right.
    shelf(cr, 560, 392, 200);
    rolledTowel(cr, 640, 362, 28, kSnow);
    rolledTowel(cr, 712, 362, 28, kBlushPink);
    rolledTowel(cr, 676, 312, 28, kMint);
    shelf(cr, 560, 572, 200);
    candle(cr, 604, 572, 62, 34);
    candle(cr, 656, 572, 44, 30);
    candle(cr, 708, 572, 56, 32);
    // Candles on the window sill too, and the room's warm light behind her head.
    candle(cr, 70, 392, 40, 26);
    softGlow(cr, cw / 2, ch * 0.42, 330, kSnow, 0.55);
    steamWisp(cr, 150, 720, 260, 0.35);
    steamWisp(cr, 640, 760, 280, 0.35);
    steamWisp(cr, 520, 300, 200, 0.25);
    snowDots(cr, 0, 0, cw, ch, 34, 77u, 2, 5, 0.55);
    // A tub's rim along the bottom, under the tool panel.
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, -20, ch * 0.74, cw + 40, ch * 0.3, 40);
    cairo_clip(cr);
    paintVertical(cr, ch * 0.74, ch, {{0, kSnow}, {1, kIceBlue}});
    cairo_restore(cr);
}

// ---- The face layers: the shared portrait where the spa shows her ----

void enterFace(cairo_t* cr, double w, double h, const Placement& at) {
    drawAsSeen(cr, at, w, h);
    enterPortrait(cr);
}

PortraitPose spaPose(LidPose lids = LidPose::Open) {
    PortraitPose pose;
    pose.lids = lids;
    pose.wear = ShoulderWear::Towel;
    pose.capeColor = kBlushPink;
    return pose;
}

// Neck and shoulders in the bath towel, the head with its nose, brows and smile, and the eye openings
// left see-through for the whites underneath.
void drawBody(cairo_t* cr, double w, double h) {
    enterFace(cr, w, h, kCharacterBodyAt);
    for (PortraitPart part :
         {PortraitPart::Shoulders, PortraitPart::Head, PortraitPart::Nose, PortraitPart::Brows, PortraitPart::Lips}) {
        drawPortraitPart(cr, part, spaPose());
    }
    towelShadow(cr);
    freshGlow(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    drawPortraitPart(cr, PortraitPart::EyeWhites);
}

void drawEyeWhites(cairo_t* cr, double w, double h) {
    enterFace(cr, w, h, kEyeWhitesAt);
    drawPortraitPart(cr, PortraitPart::EyeWhites);
}

void drawIris(cairo_t* cr, double w, double h) {
    enterFace(cr, w, h, kLeftIrisAt);
    drawPortraitPart(cr, PortraitPart::IrisLeft);
}

void drawEyelids(cairo_t* cr, double w, double h, LidPose lids) {
    enterFace(cr, w, h, kEyeOverlayAt);
    drawPortraitPart(cr, PortraitPart::LidsLeft, spaPose(lids));
    drawPortraitPart(cr, PortraitPart::LidsRight, spaPose(lids));
}

void drawEyesOpen(cairo_t* cr, double w, double h) { drawEyelids(cr, w, h, LidPose::Open); }
void drawEyesClosed(cairo_t* cr, double w, double h) { drawEyelids(cr, w, h, LidPose::Closed); }

void inkedPath(cairo_t* cr, Rgb fill, Rgb ink, double width) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A fluffy towel turban (portrait units): a dome over her head from ear to ear, soft folds sweeping up,
// a rolled band across the forehead and the twisted end tucked in on top.
void drawTurban(cairo_t* cr, double w, double h) {
    enterFace(cr, w, h, kTowelAt);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgb towel = kBlushPink, fold = mix(kBlushPink, kCandyPink, 0.55), roll = mix(towel, kSnow, 0.45);
    const Rgb ink = mix(kCandyPink, kPlumInk, 0.45);
    const auto& edge = towelEdge();
    const PortraitPoint left = edge.front(), right = edge.back();
    constexpr double kTop = -300;
    cairo_new_path(cr);
    cairo_move_to(cr, left.x, left.y);
    cairo_curve_to(cr, left.x - 26, -130, -150, kTop, 0, kTop);
    cairo_curve_to(cr, 150, kTop, right.x + 26, -130, right.x, right.y);
    for (auto it = edge.rbegin(); it != edge.rend(); ++it) {
        cairo_line_to(cr, it->x, it->y);
    }
    cairo_close_path(cr);
    cairo_pattern_t* dome = verticalGradient(kTop, 0, {{0, roll}, {0.5, towel}, {1, fold}});
    cairo_set_source(cr, dome);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(dome);
    setColor(cr, ink);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    setColor(cr, fold, 0.85);
    cairo_set_line_width(cr, 6);
    for (double x : {-125.0, -65.0, -5.0, 55.0, 115.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -170);
        cairo_curve_to(cr, x * 0.9 + 8, -210, x * 0.55 + 24, kTop + 40, x * 0.3 + 34, kTop + 14);
        cairo_stroke(cr);
    }
    // The rolled band, thickest over the middle of the forehead.
    cairo_new_path(cr);
    for (const PortraitPoint& p : edge) {
        cairo_line_to(cr, p.x, p.y);
    }
    for (auto it = edge.rbegin(); it != edge.rend(); ++it) {
        const double t = (it->x - left.x) / (right.x - left.x);
        cairo_line_to(cr, it->x * 0.97, it->y - 26 - 30 * std::sin(t * kPi));
    }
    cairo_close_path(cr);
    cairo_pattern_t* band = verticalGradient(-190, -60, {{0, roll}, {1, towel}});
    cairo_set_source(cr, band);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(band);
    setColor(cr, ink);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    // Terry loops: a sprinkle of little light arcs.
    std::uint32_t seed = 808u;
    setColor(cr, kSnow, 0.45);
    cairo_set_line_width(cr, 2.5);
    for (int i = 0; i < 160; ++i) {
        const double x = -175 + 350 * random01(seed), y = kTop + 20 + 270 * random01(seed);
        if (std::fabs(x) > 170 - (y - kTop) * 0.05 || y > -20 - std::fabs(x) * 0.5) {
            continue;
        }
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 4, kPi, 2 * kPi);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, 30 - i * 28, kTop - 4 + i * 9, 50 - i * 9, 29 - i * 4);
        inkedPath(cr, i % 2 == 0 ? towel : roll, ink, 4);
    }
}

// Never shown: its box is where the face counts as being touched. A faint face shape, so the picture is
// not blank to anyone who opens it.
void drawDummyFace(cairo_t* cr, double w, double h) {
    ellipsePath(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4);
    setColor(cr, kSkin, 0.25);
    cairo_fill(cr);
}

}  // namespace

void addSpaFaceAssets(Registry& registry) {
    registry.add(spaImage(gamedata::spa::kBackground, kBackgroundSize, drawBackground, __FILE__));
    registry.add(spaImage(gamedata::spa::kBody, kBodySize, drawBody, __FILE__));
    registry.add(spaImage(gamedata::spa::kEyeWhites.picture, kEyeWhitesSize, drawEyeWhites, __FILE__));
    registry.add(spaImage(gamedata::spa::kLeftIris.picture, kIrisSize, drawIris, __FILE__));
    registry.add(spaImage(gamedata::spa::kEyesOpen.picture, kEyeOverlaySize, drawEyesOpen, __FILE__));
    registry.add(spaImage(gamedata::spa::kEyesShut, kEyeOverlaySize, drawEyesClosed, __FILE__));
    registry.add(spaImage(gamedata::spa::kTowel.picture, kTowelSize, drawTurban, __FILE__));
    registry.add(spaImage(gamedata::spa::kDummyFace.picture, kDummyFaceSize, drawDummyFace, __FILE__));
}

}  // namespace gk::assetgen
