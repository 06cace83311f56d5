// What the spa cleans off the girl's face, and what it puts on: the dirt of a snowy day (smudges of mud
// and grey slush, mud specks, a dusty nose, dark circles), pimples and stray eyebrow hairs, and the
// three masks (bubble foam, snow cream, a shimmering spray). Each is drawn in the shared portrait's
// space where the spa shows her, and kept to the skin that shows: never on the towel, and clear of the
// skin ovals that the eyelid pictures lay round her eyes above everything else.

#include "Catalog.h"
#include "art/Draw.h"
#include "art/Girl.h"
#include "art/Layout.h"
#include "spa/SpaLayout.h"
#include "gamedata/Spa.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace gk::assetgen {

using namespace art;
using namespace spa;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kMud{0.55, 0.37, 0.24};
constexpr Rgb kMudDark{0.40, 0.26, 0.17};
constexpr Rgb kSlush{0.60, 0.60, 0.63};
constexpr Rgb kSlushDark{0.42, 0.42, 0.47};
constexpr Rgb kShadowViolet{0.55, 0.42, 0.58};

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void enterFaceLayer(cairo_t* cr, double w, double h, const Placement& at = kFaceLayersAt) {
    drawAsSeen(cr, at, w, h);
    enterPortrait(cr);
    clipToVisibleFace(cr);
}

// Takes away whatever lies where the eyelid pictures' skin goes (and, for masks, the lips).
void keepEyesFree(cairo_t* cr, double grow, bool lipsToo) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_new_path(cr);
    lidOvalsPath(cr, grow);
    if (lipsToo) {
        ellipsePath(cr, 0, kPortraitMouthY + 3, 46, 24);
    }
    setColor(cr, kSnow);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A blotchy smudge: a soft cloud of overlapping blobs with grains of grit in it.
void smudge(cairo_t* cr, double x, double y, double size, Rgb c, Rgb grit, std::uint32_t seed) {
    for (int i = 0; i < 9; ++i) {
        const double a = random01(seed) * 2 * kPi, d = random01(seed) * size * 0.5;
        softGlow(cr, x + d * std::cos(a), y + d * std::sin(a), size * (0.45 + 0.35 * random01(seed)), c, 0.6);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = random01(seed) * 2 * kPi, d = random01(seed) * size * 0.6;
        ellipsePath(cr, x + d * std::cos(a), y + d * std::sin(a), 2 + 3 * random01(seed), 1.5 + 2.5 * random01(seed),
                    random01(seed) * kPi);
        setColor(cr, grit, 0.8);
        cairo_fill(cr);
    }
}

// ---- Dirt ----

void drawBubbleDirt(cairo_t* cr, double w, double h) {
    enterFaceLayer(cr, w, h);
    smudge(cr, -118, 104, 44, kMud, kMudDark, 11u);
    smudge(cr, 112, 122, 42, kMud, kMudDark, 12u);
    smudge(cr, 8, 154, 34, kMud, kMudDark, 13u);
    smudge(cr, 22, -100, 26, kMud, kMudDark, 14u);
    keepEyesFree(cr, 0, false);
}

void drawSnowDirt(cairo_t* cr, double w, double h) {
    enterFaceLayer(cr, w, h);
    smudge(cr, -86, 140, 36, kSlush, kSlushDark, 21u);
    smudge(cr, 132, 70, 38, kSlush, kSlushDark, 22u);
    smudge(cr, -150, 40, 30, kSlush, kSlushDark, 23u);
    smudge(cr, -30, -102, 24, kSlush, kSlushDark, 24u);
    keepEyesFree(cr, 0, false);
}

void drawDotDirt(cairo_t* cr, double w, double h) {
    enterFaceLayer(cr, w, h);
    std::uint32_t seed = 31u;
    int placed = 0;
    for (int tries = 0; tries < 800 && placed < 40; ++tries) {
        const double x = -170 + 340 * random01(seed), y = -130 + 300 * random01(seed);
        // Not where the eyelids' skin, the nose or the smile are, where specks would read as something else.
        const auto inside = [&](double cx, double cy, double rx, double ry) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy < 1;
        };
        if (inside(-kPortraitEyeX, -4, 80, 70) || inside(kPortraitEyeX, -4, 80, 70) ||
            inside(0, kPortraitMouthY, 50, 28) || inside(0, kPortraitNoseY, 26, 24)) {
            continue;
        }
        const double r = 3 + 4 * random01(seed);
        ellipsePath(cr, x, y, r, r * (0.7 + 0.3 * random01(seed)), random01(seed) * kPi);
        setColor(cr, random01(seed) < 0.5 ? kMud : kMudDark, 0.85);
        cairo_fill(cr);
        ++placed;
    }
}

void drawNoseDirt(cairo_t* cr, double w, double h) {
    enterFaceLayer(cr, w, h, kNoseDirtAt);
    // Dust over the nose and a sprinkle of dark little pores where the strip will go.
    softGlow(cr, 0, kPortraitNoseY - 4, 34, kSlushDark, 0.5);
    std::uint32_t seed = 51u;
    for (int i = 0; i < 22; ++i) {
        const double a = random01(seed) * 2 * kPi, d = std::sqrt(random01(seed)) * 26;
        ellipsePath(cr, 1.4 * d * std::cos(a), kPortraitNoseY - 2 + 0.7 * d * std::sin(a), 1.6 + 1.4 * random01(seed),
                    1.5 + 1.2 * random01(seed));
        setColor(cr, kMudDark, 0.9);
        cairo_fill(cr);
    }
}

void drawEyeDirt(cairo_t* cr, double w, double h) {
    enterFaceLayer(cr, w, h, kEyeDirtAt);
    // Tired shadows just under the lid skin of each eye.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_new_path(cr);
        ellipsePath(cr, side * kPortraitEyeX, 8, 78, 80);
        cairo_clip(cr);
        cairo_translate(cr, side * kPortraitEyeX, 0);
        cairo_scale(cr, 1.35, 1);
        softGlow(cr, 0, 68, 28, kShadowViolet, 0.85);
        cairo_restore(cr);
    }
    keepEyesFree(cr, 0, false);
}

// ---- Pimples and stray hairs ----

// Drawn in seen units round the picture's centre (both are shown at scale 1).
void enterSpot(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 1 / kLayerSquash);
}

void drawPimpleBase(cairo_t* cr, double w, double h) {
    enterSpot(cr, w, h);
    cairo_pattern_t* bump = cairo_pattern_create_radial(0, 0, 0, 0, 0, 17);
    cairo_pattern_add_color_stop_rgba(bump, 0, 0.93, 0.36, 0.38, 0.95);
    cairo_pattern_add_color_stop_rgba(bump, 0.6, 0.96, 0.48, 0.48, 0.8);
    cairo_pattern_add_color_stop_rgba(bump, 1, 1.0, 0.62, 0.60, 0.0);
    cairo_arc(cr, 0, 0, 17, 0, 2 * kPi);
    cairo_set_source(cr, bump);
    cairo_fill(cr);
    cairo_pattern_destroy(bump);
    cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
    setColor(cr, mix({0.93, 0.36, 0.38}, kPlumInk, 0.2), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawPimpleHead(cairo_t* cr, double w, double h) {
    enterSpot(cr, w, h);
    cairo_arc(cr, 0, 0, 7.5, 0, 2 * kPi);
    cairo_pattern_t* head = cairo_pattern_create_radial(-2, -2, 0, 0, 0, 8);
    cairo_pattern_add_color_stop_rgb(head, 0, 1, 1, 0.96);
    cairo_pattern_add_color_stop_rgb(head, 1, 1.0, 0.93, 0.72);
    cairo_set_source(cr, head);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(head);
    setColor(cr, {0.86, 0.52, 0.46});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, -2.5, -2.5, 2, 0, 2 * kPi);
    setColor(cr, kSnow);
    cairo_fill(cr);
}

// One stray hair: a tapered, slightly curled stroke through the picture's centre. The scene mirrors the
// left brow's pictures, so those are drawn mirrored here and come out as they should.
void drawHair(cairo_t* cr, double w, double h, const StrayHair& hair, bool shownMirrored) {
    enterSpot(cr, w, h);
    const double sign = shownMirrored ? -1 : 1;
    cairo_rotate(cr, sign * hair.degrees * kPi / 180);
    const double half = hair.length / 2, bend = sign * hair.curl * hair.length;
    cairo_new_path(cr);
    cairo_move_to(cr, -1.9, half);
    cairo_curve_to(cr, -1.9 + bend, half * 0.2, -0.6 + bend, -half * 0.4, 0, -half);
    cairo_curve_to(cr, 0.6 + bend, -half * 0.4, 1.9 + bend, half * 0.2, 1.9, half);
    cairo_close_path(cr);
    setColor(cr, {0.40, 0.24, 0.20});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// ---- Masks ----

void drawBubbleMask(cairo_t* cr, double w, double h) {
    enterFaceLayer(cr, w, h);
    // A thick lather: a pale blue base heaped with bubbles of every size.
    cairo_set_source_rgba(cr, 0.93, 0.97, 1.0, 0.97);
    cairo_paint(cr);
    std::uint32_t seed = 71u;
    for (int i = 0; i < 300; ++i) {
        const double x = -185 + 370 * random01(seed), y = -140 + 320 * random01(seed);
        const double r = 5 + 16 * random01(seed) * random01(seed) + 4 * random01(seed);
        cairo_pattern_t* ball = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
        cairo_pattern_add_color_stop_rgba(ball, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(ball, 0.75, 0.90, 0.95, 1.0, 1);
        cairo_pattern_add_color_stop_rgba(ball, 1, kLilac.r, kLilac.g, kLilac.b, 1);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_set_source(cr, ball);
        cairo_fill(cr);
        cairo_pattern_destroy(ball);
        setColor(cr, kSnow);
        cairo_arc(cr, x - r * 0.35, y - r * 0.38, r * 0.22, 0, 2 * kPi);
        cairo_fill(cr);
    }
    keepEyesFree(cr, 2, true);
}

void drawSnowMask(cairo_t* cr, double w, double h) {
    enterFaceLayer(cr, w, h);
    // Thick whipped snow cream with a cool mint tint, swirls and a glitter of snowflakes.
    cairo_set_source_rgba(cr, 0.93, 0.99, 0.96, 0.98);
    cairo_paint(cr);
    softGlow(cr, -60, 40, 160, kSnow, 0.9);
    std::uint32_t seed = 81u;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 46; ++i) {
        const double x = -170 + 340 * random01(seed), y = -130 + 300 * random01(seed);
        cairo_new_path(cr);
        const double a = random01(seed) * 2 * kPi;
        cairo_arc(cr, x, y, 10 + 10 * random01(seed), a, a + kPi * (0.8 + 0.6 * random01(seed)));
        setColor(cr, mix(kMint, kIceBlue, 0.5), 0.55);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 18; ++i) {
        const double x = -160 + 320 * random01(seed), y = -120 + 290 * random01(seed);
        snowflake(cr, x, y, 7 + 5 * random01(seed), 2, mix(kIceBlue, kSkyBlue, 0.4), 0.85);
    }
    keepEyesFree(cr, 2, true);
}

// The spray leaves a fresh, dewy face: clean rosy skin under a fine pearly mist with glints and tiny
// drops of dew, her nose, brows and lips drawn again over it so that every feature stays as clear as
// before. Shown where the spray has been, it takes the slush off the face as it goes.
void drawSprayMask(cairo_t* cr, double w, double h) {
    enterFaceLayer(cr, w, h);
    drawPortraitPart(cr, PortraitPart::Head);
    towelShadow(cr);
    freshGlow(cr);
    softGlow(cr, 0, -96, 40, kSnow, 0.3);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(-170, -130, 170, 170);
    cairo_pattern_add_color_stop_rgba(sheen, 0, kLilac.r, kLilac.g, kLilac.b, 0.08);
    cairo_pattern_add_color_stop_rgba(sheen, 0.5, kSnow.r, kSnow.g, kSnow.b, 0.12);
    cairo_pattern_add_color_stop_rgba(sheen, 1, kBlushPink.r, kBlushPink.g, kBlushPink.b, 0.14);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    std::uint32_t seed = 91u;
    for (int i = 0; i < 70; ++i) {
        const double x = -170 + 340 * random01(seed), y = -125 + 300 * random01(seed);
        const double r = 1.4 + 2.2 * random01(seed);
        ellipsePath(cr, x, y, r, r);
        setColor(cr, kIceBlue, 0.5);
        cairo_fill(cr);
        ellipsePath(cr, x - r * 0.3, y - r * 0.3, r * 0.45, r * 0.45);
        setColor(cr, kSnow, 0.95);
        cairo_fill(cr);
    }
    for (int i = 0; i < 16; ++i) {
        twinkle(cr, -150 + 300 * random01(seed), -110 + 270 * random01(seed), 12 + 10 * random01(seed));
    }
    for (PortraitPart part : {PortraitPart::Nose, PortraitPart::Brows, PortraitPart::Lips}) {
        drawPortraitPart(cr, part);
    }
    keepEyesFree(cr, 0, false);
}

}  // namespace

void addSpaDirtAssets(Registry& registry) {
    registry.add(spaImage(gamedata::spa::kBubbleDirt, kFaceLayerSize, drawBubbleDirt, __FILE__));
    registry.add(spaImage(gamedata::spa::kSnowDirt, kFaceLayerSize, drawSnowDirt, __FILE__));
    registry.add(spaImage(gamedata::spa::kDotDirt, kFaceLayerSize, drawDotDirt, __FILE__));
    registry.add(spaImage(gamedata::spa::kNoseDirt, kNoseSize, drawNoseDirt, __FILE__));
    registry.add(spaImage(gamedata::spa::kEyeDirt, kEyeDirtSize, drawEyeDirt, __FILE__));
    registry.add(spaImage(gamedata::spa::kPimpleBase, kPimpleSize, drawPimpleBase, __FILE__));
    registry.add(spaImage(gamedata::spa::kPimpleHead, kPimpleSize, drawPimpleHead, __FILE__));
    const std::vector<StrayHair>& hairs = strayHairs();
    const std::size_t half = hairs.size() / 2;
    for (std::size_t i = 0; i < hairs.size(); ++i) {
        const StrayHair hair = hairs[i];
        const bool mirrored = i + 1 <= half;
        registry.add(spaImage(
            gamedata::numbered(gamedata::spa::kEyebrowHairs, static_cast<int>(i) + 1), kHairSize,
            [hair, mirrored](cairo_t* cr, double w, double h) { drawHair(cr, w, h, hair, mirrored); }, __FILE__));
    }
    registry.add(spaImage(gamedata::spa::kBubbleMask, kFaceLayerSize, drawBubbleMask, __FILE__));
    registry.add(spaImage(gamedata::spa::kSnowMask, kFaceLayerSize, drawSnowMask, __FILE__));
    registry.add(spaImage(gamedata::spa::kSprayMask, kFaceLayerSize, drawSprayMask, __FILE__));
}

}  // namespace gk::assetgen
