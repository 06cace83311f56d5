// What she wears on her head and face: four hats (bobble beanie, earmuffs, beret, princess tiara; drawn
// light for the tints), five pairs of earrings (studs, snowflakes, baubles, hoops, stars) and five pairs
// of glasses (round sunglasses, hearts, stars, ski goggles, cat-eyes), in their own colours.

#include "wardrobe/Kit.h"

#include <algorithm>
#include <cmath>

namespace gk::assetgen::wardrobe {

using namespace art;
using namespace art::figure;

namespace {

// ---- Hats ----

void beanie(cairo_t* cr, const Frame& frame) {
    cairo_new_path(cr);
    cairo_move_to(cr, -108, -56);
    cairo_curve_to(cr, -116, -160, 116, -160, 108, -56);
    cairo_close_path(cr);
    lightFill(cr, -150, -56);
    // The ribs fan outward: each starts at 0.6 of its foot's x, so the one with its foot at -80
    // starts at -48 on the crown. Steps of 26 make the last foot 76, a little short of the right
    // edge.
    for (double x = -80; x <= 80; x += 26) {
        cairo_move_to(cr, x * 0.6, -136);
        cairo_curve_to(cr, x * 0.85, -110, x, -80, x, -64);
    }
    seam(cr, 2.2, 0.8);
    // The opaque cuff spans y -76 to -38 and must come after the dome and ribs, because it hides
    // the dome's flat edge at -56 and the rib feet at -64.
    cairo_new_path(cr);
    roundedRectPath(cr, -116, -76, 232, 38, 19);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    for (double x = -100; x <= 100; x += 14) {
        cairo_move_to(cr, x, -70);
        cairo_line_to(cr, x, -44);
    }
    seam(cr, 2, 0.74);
    // A knitted snowflake and the pompom.
    cairo_save(cr);
    cairo_translate(cr, 0, -108);
    // Path points are fixed as they are added and the path is not part of the saved state, so the
    // six arms, 60 degrees apart, survive the restore and are stroked in plain head units.
    for (int i = 0; i < 6; ++i) {
        cairo_rotate(cr, kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -16);
    }
    cairo_restore(cr);
    seam(cr, 3, 0.7);
    // The pompom sits on the crown (its foot at y -130); under a low frame top it is a smaller one.
    constexpr double kFoot = -130;
    // The puffs rise 61 * k above the foot and half the ink adds 2.2, so 64 units of room allow
    // full size. A frame top of -180 leaves 50 and gives k 0.78. With less than about 35 units of
    // room k stays at 0.55, however low the top is.
    const double k = std::clamp((kFoot - frame.top) / 64, 0.55, 1.0);
    const double cy = kFoot - 32 * k;
    // Fluffy: the puffs' outline first, then all of them filled over it, so only the outer edge is inked.
    const auto puffs = [cr, k, cy] {
        cairo_new_path(cr);
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            // Without a new sub-path cairo_arc would draw a straight line from the end of one puff
            // to the start of the next.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 14 * k * std::cos(a), cy + 13 * k * std::sin(a), 16 * k, 0, 2 * kPi);
        }
        ellipsePath(cr, 0, cy, 24 * k, 22 * k);
    };
    puffs();
    setColor(cr, kTintInk);
    // The inner half of this line disappears under the fill that follows, leaving an edge of about
    // 2.2.
    cairo_set_line_width(cr, 4.4);
    cairo_stroke(cr);
    // The stroke consumed the path, so the same puffs are built again for the fill.
    puffs();
    cairo_pattern_t* p = verticalGradient(cy - 30 * k, cy + 30 * k, {{0, kTintWhite}, {1, kTintShade}});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void earmuffs(cairo_t* cr) {
    cairo_new_path(cr);
    // With y pointing down, angles between pi and 2 pi pass over the head, so the band peaks at y
    // -100. Its ends, near (±103, -12), lie inside the cups, which are drawn later and cover them.
    cairo_arc(cr, 0, 4, 104, kPi * 1.05, kPi * 1.95);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 15);
    // The path is kept for a second, narrower stroke: 12 over 15 leaves 1.5 of ink along each
    // edge.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            const double a = i * kPi / 5;
            cairo_new_sub_path(cr);
            // Ten circles of radius 16 on an 18 by 20 ellipse give the cup a bumpy edge reaching
            // 34 sideways and 36 up and down from its centre.
            cairo_arc(cr, s * 100 + 18 * std::cos(a), 14 + 20 * std::sin(a), 16, 0, 2 * kPi);
        }
        ellipsePath(cr, s * 100, 14, 30, 34);
        lightFill(cr, -20, 48, 2.2);
        cairo_new_path(cr);
        ellipsePath(cr, s * 100, 14, 14, 16);
        cairo_set_source_rgb(cr, 0.82, 0.82, 0.82);
        cairo_fill(cr);
    }
}

void beret(cairo_t* cr) {
    // Only the outline is tilted, by about 9 degrees with the right side raised. The transform is
    // restored before lightFill so that the shading still runs straight down, from -104 - 42 =
    // -146 to -104 + 42 = -62.
    cairo_save(cr);
    cairo_translate(cr, -8, -104);
    cairo_rotate(cr, -0.16);
    ellipsePath(cr, 0, 0, 118, 42);
    cairo_restore(cr);
    lightFill(cr, -146, -62);
    // The band at the brow and the little stalk on top.
    cairo_new_path(cr);
    cairo_move_to(cr, -94, -78);
    cairo_curve_to(cr, -40, -62, 40, -66, 90, -90);
    seam(cr, 7, 0.78);
    cairo_new_path(cr);
    // The stalk's foot at y -140 reaches below the cap's top, so it must be drawn after the cap to
    // look attached to it.
    roundedRectPath(cr, -16, -158, 10, 18, 4);
    lightFill(cr, -158, -140, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, -70, -118);
    cairo_curve_to(cr, -30, -138, 30, -140, 80, -120);
    seam(cr, 2.2, 0.8);
}

// The tiara's band at y -92; under a low frame top its peaks are a little lower.
void tiara(cairo_t* cr, const Frame& frame) {
    constexpr double kBand = -92, kHighest = -172;
    // Full height needs 80 units above the band. A frame top of -160 leaves 68, so k is 0.85 and
    // the peak at -144 moves to -136.2. From a top of -148 downward k stays at 0.7.
    const double k = std::clamp((kBand - frame.top) / (kBand - kHighest), 0.7, 1.0);
    const auto peak = [k](double y) { return kBand + (y - kBand) * k; };
    cairo_new_path(cr);
    cairo_move_to(cr, -78, -92);
    cairo_curve_to(cr, -40, -108, 40, -108, 78, -92);
    // The points run from right to left because the base curve has just ended at x 78; close_path
    // then joins the last one, at -80, to the start at -78. Another order would make the outline
    // cross itself.
    const double peaks[][2] = {{80, -106},  {62, -130},  {48, -112},  {28, -144},  {13, -120}, {0, kHighest},
                               {-13, -120}, {-28, -144}, {-48, -112}, {-62, -130}, {-80, -106}};
    for (const auto& p : peaks) {
        cairo_line_to(cr, p[0], peak(p[1]));
    }
    cairo_close_path(cr);
    lightFill(cr, peak(kHighest), kBand, 2.2);
    for (double x : {-40.0, 0.0, 40.0}) {
        // The stones' heights go through `peak` like the outline, so they sink together with it,
        // while their radii keep their size. Comparing x with 0 exactly is sound here, since the
        // values are the literals of the list.
        const double gy = peak(x == 0 ? -130 : -108);
        cairo_new_path(cr);
        cairo_arc(cr, x, gy, x == 0 ? 10 : 7, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
        cairo_fill_preserve(cr);
        setColor(cr, kTintInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x - 2.5, gy - 3, 2.5, 0, 2 * kPi);
        setColor(cr, kSnow);
        cairo_fill(cr);
    }
    for (double x : {-62.0, -20.0, 20.0, 62.0}) {
        cairo_new_path(cr);
        // These dots sit close to the band, so their height stays fixed when the peaks are
        // lowered.
        cairo_arc(cr, x, -101, 3.5, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
        cairo_fill(cr);
    }
}

// ---- Earrings, one at a lobe point ----

void snowflakeCharm(cairo_t* cr, double x, double y, double r, Rgb c) {
    // The flake is drawn twice, first larger and heavier in a darker mix, then slightly smaller
    // and finer in `c`, so that the dark one remains as an edge.
    snowflake(cr, x, y, r, r * 0.22, mix(c, kPlumInk, 0.35), 1.0);
    snowflake(cr, x, y, r * 0.92, r * 0.13, c, 1.0);
}

// Draws the gold cap first, from 1.25 r to 0.8 r above the centre, so that the ball, whose top is
// at r, covers the cap's foot. For r 12 the cap spans 15 to 9.6 above the centre. All sizes and
// line widths are shares of r, so a bauble keeps its look at any size.
void bauble(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_new_path(cr);
    roundedRectPath(cr, x - r * 0.35, y - r * 1.25, r * 0.7, r * 0.45, r * 0.1);
    inkFill(cr, kGold, r * 0.1);
    gem(cr, x, y, r, c);
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.8, y + r * 0.1);
    cairo_curve_to(cr, x - r * 0.3, y + r * 0.4, x + r * 0.3, y + r * 0.4, x + r * 0.8, y + r * 0.1);
    setColor(cr, kGold, 0.9);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
}

// Draws the wire from 3 above the lobe point, so that it seems to pass through the ear, down to
// `length` below it, where the charm begins.
void hook(cairo_t* cr, double x, double y, double length) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 3);
    cairo_line_to(cr, x, y + length);
    setColor(cr, mix(kGold, kPlumInk, 0.3));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// ---- Glasses ----

void lens(cairo_t* cr, Rgb tint, double alpha) {
    // The path is kept on purpose: `frame` strokes the same outline next and is what clears it.
    setColor(cr, tint, alpha);
    cairo_fill_preserve(cr);
}

void frame(cairo_t* cr, Rgb c, double width) {
    setColor(cr, mix(c, kPlumInk, 0.45));
    cairo_set_line_width(cr, width + 2.5);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Draws a short diagonal gleam in the upper left of a lens of radius `r`. It starts a new path, so
// it belongs after the frame, and it leaves the round line cap set.
void lensGlint(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - r * 0.5, y - r * 0.1);
    cairo_line_to(cr, x - r * 0.1, y - r * 0.5);
    setColor(cr, kSnow, 0.8);
    cairo_set_line_width(cr, r * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Her glasses are big party glasses: each lens reaches past the whole eye and its lashes (the lashes of
// the rooms' faces are drawn over the glasses, so they must stay within the lenses).
constexpr double kLensGrow = 1.42;

// Adds the lens outline `path` draws for the eye centred at (x, y), grown by kLensGrow about that centre.
template <typename Path>
void grownLens(cairo_t* cr, double x, double y, Path&& path) {
    // Moving to the centre, scaling and moving back sends a point dx from the centre to 1.42 dx.
    // The round lens of radius 25 becomes 35.5. The scale is restored before anything is stroked,
    // so frame widths do not grow; `path` should therefore only add outlines and not paint.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kLensGrow, kLensGrow);
    cairo_translate(cr, -x, -y);
    cairo_new_path(cr);
    path();
    cairo_restore(cr);
}

// The bridge between lenses whose inner edges are `half` from the middle, and the arms from their outer
// edges `reach` from it toward her ears.
void bridgeAndArms(cairo_t* cr, Rgb c, double y, double half, double reach) {
    // The bridge and both arms are separate pieces of one path, stroked together. Callers draw
    // them before the lenses, so that the lens frames cover the joints.
    cairo_new_path(cr);
    cairo_move_to(cr, -half, y);
    cairo_curve_to(cr, -half * 0.4, y - 8, half * 0.4, y - 8, half, y);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * reach, y - 4);
        cairo_line_to(cr, s * (reach + 10), y - 7);
    }
    frame(cr, c, 4);
}

void roundGlasses(cairo_t* cr) {
    const Rgb c = kCandyPink;
    constexpr double r = 25;
    // The ends run 2 units inside the grown radius of 35.5, where the frame, 5 wide, hides them.
    // The lens is see-through, so a much longer overlap would show.
    bridgeAndArms(cr, c, kEyeY - 2, kEyeX - r * kLensGrow + 2, kEyeX + r * kLensGrow - 2);
    for (double s : {-1.0, 1.0}) {
        grownLens(cr, s * kEyeX, kEyeY, [&] { cairo_arc(cr, s * kEyeX, kEyeY + 2, r, 0, 2 * kPi); });
        lens(cr, {0.35, 0.18, 0.40}, 0.45);
        frame(cr, c, 5);
        lensGlint(cr, s * kEyeX, kEyeY + 2, r * kLensGrow);
    }
}

void heartGlasses(cairo_t* cr) {
    const Rgb c = {0.93, 0.22, 0.40};
    // 28 is half of the 56 given to heartPath; the ends are tucked 4 units inward because the
    // heart's sides curve away.
    bridgeAndArms(cr, c, kEyeY - 4, kEyeX - 28 * kLensGrow + 4, kEyeX + 28 * kLensGrow - 4);
    for (double s : {-1.0, 1.0}) {
        grownLens(cr, s * kEyeX, kEyeY, [&] { heartPath(cr, s * kEyeX, kEyeY + 4, 56); });
        lens(cr, kCandyPink, 0.4);
        frame(cr, c, 5);
        lensGlint(cr, s * kEyeX, kEyeY + 2, 24 * kLensGrow);
    }
}

void starGlasses(cairo_t* cr) {
    const Rgb c = kGold;
    bridgeAndArms(cr, c, kEyeY - 2, kEyeX - 30 * kLensGrow, kEyeX + 30 * kLensGrow);
    for (double s : {-1.0, 1.0}) {
        // The last argument changes sign with the side, so the two stars mirror each other.
        grownLens(cr, s * kEyeX, kEyeY, [&] { starPath(cr, s * kEyeX, kEyeY + 3, 33, 17, s * 0.1); });
        lens(cr, kSkyBlue, 0.4);
        frame(cr, c, 4.5);
        lensGlint(cr, s * kEyeX, kEyeY + 2, 20 * kLensGrow);
    }
}

void skiGoggles(cairo_t* cr) {
    // The strap round her head, then one wide mirrored lens from brow to cheeks.
    cairo_new_path(cr);
    cairo_move_to(cr, -100, kEyeY - 10);
    cairo_line_to(cr, 100, kEyeY - 10);
    setColor(cr, mix(kDeepSky, kPlumInk, 0.4));
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
    // The dots run along the whole strap; the lens painted over them later is translucent, so
    // those behind it show faintly.
    for (double x = -90; x <= 90; x += 30) {
        cairo_new_path(cr);
        cairo_arc(cr, x, kEyeY - 10, 3, 0, 2 * kPi);
        setColor(cr, kSnow, 0.8);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The outline's right and left halves use the same numbers with x negated, so a change on one
    // side needs its twin on the other. The lower edge rises to kEyeY + 22 in the middle to leave
    // room for the nose.
    cairo_move_to(cr, -84, kEyeY - 32);
    cairo_curve_to(cr, -34, kEyeY - 50, 34, kEyeY - 50, 84, kEyeY - 32);
    cairo_curve_to(cr, 96, kEyeY, 88, kEyeY + 34, 66, kEyeY + 36);
    cairo_curve_to(cr, 32, kEyeY + 38, 16, kEyeY + 22, 0, kEyeY + 22);
    cairo_curve_to(cr, -16, kEyeY + 22, -32, kEyeY + 38, -66, kEyeY + 36);
    cairo_curve_to(cr, -88, kEyeY + 34, -96, kEyeY, -84, kEyeY - 32);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-80, kEyeY - 40, 80, kEyeY + 36);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.62, 0.30, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.95, 0.35, 0.65, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.40, 0.35, 0.90, 0.8);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so ours can go now. The path is still
    // there for the frame.
    cairo_pattern_destroy(p);
    frame(cr, kSnow, 6);
    lensGlint(cr, -34, kEyeY - 6, 46);
    lensGlint(cr, 50, kEyeY - 6, 34);
}

void catEyeGlasses(cairo_t* cr) {
    const Rgb c = {0.62, 0.30, 0.86};
    bridgeAndArms(cr, c, kEyeY - 4, kEyeX - 24 * kLensGrow, kEyeX + 30 * kLensGrow);
    for (double s : {-1.0, 1.0}) {
        const double x = s * kEyeX;
        grownLens(cr, x, kEyeY, [&] {
            // Subtracting s * 24 goes toward the nose and adding s * 34 toward the ear, so one set
            // of numbers draws both lenses, with the raised tip always on the outside.
            cairo_move_to(cr, x - s * 24, kEyeY - 6);
            cairo_curve_to(cr, x - s * 10, kEyeY - 16, x + s * 20, kEyeY - 20, x + s * 34, kEyeY - 26);
            cairo_curve_to(cr, x + s * 32, kEyeY + 4, x + s * 20, kEyeY + 26, x, kEyeY + 26);
            cairo_curve_to(cr, x - s * 20, kEyeY + 26, x - s * 28, kEyeY + 8, x - s * 24, kEyeY - 6);
            cairo_close_path(cr);
        });
        lens(cr, kLilac, 0.35);
        frame(cr, c, 5);
        // This is outside grownLens, so the offsets are multiplied by hand to stay at the tip of
        // the grown lens: 28 becomes 39.76 and 20 becomes 28.4. The stone's own size is not grown.
        gem(cr, x + s * 28 * kLensGrow, kEyeY - 20 * kLensGrow, 4.5, kSnow);
        lensGlint(cr, x, kEyeY + 4, 20 * kLensGrow);
    }
}

}  // namespace

// Picks the hat by number; anything but 1 to 3, 0 included, draws the tiara, so callers must drop
// item 0 first. Only the beanie and the tiara take the frame, as they alone adapt to its top.
void hat(cairo_t* cr, int n, const Frame& frame) {
    switch (n) {
    case 1:
        beanie(cr, frame);
        break;
    case 2:
        earmuffs(cr);
        break;
    case 3:
        beret(cr);
        break;
    default:
        tiara(cr, frame);
        break;
    }
}

// Puts the origin on the lobe so that each design can use fixed numbers. The scale stays in force
// while stroking, so line widths follow `size` too. `size` must not be 0, which cairo rejects as
// an invalid matrix.
void earring(cairo_t* cr, int n, double x, double y, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, size, size);
    switch (n) {
    case 1:
        gem(cr, 0, 0, 7, {0.97, 0.95, 0.92});
        break;
    case 2:
        hook(cr, 0, 0, 10);
        snowflakeCharm(cr, 0, 22, 13, kIceBlue);
        break;
    case 3:
        hook(cr, 0, 0, 8);
        bauble(cr, 0, 24, 12, {0.90, 0.16, 0.30});
        break;
    case 4:
        cairo_new_path(cr);
        // The centre lies one radius below the lobe point, so the ring passes through it and needs
        // no hook.
        cairo_arc(cr, 0, 16, 16, 0, 2 * kPi);
        setColor(cr, mix(kGold, kPlumInk, 0.35));
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        setColor(cr, kGold);
        cairo_set_line_width(cr, 3.6);
        cairo_stroke(cr);
        break;
    default:
        hook(cr, 0, 0, 8);
        cairo_new_path(cr);
        starPath(cr, 0, 21, 13, 6);
        inkFill(cr, kGold, 2);
        break;
    }
    cairo_restore(cr);
}

// Sets round joins once for the designs, since mitred corners would spike at the tips of hearts
// and stars; the setting is left on the context.
void goggles(cairo_t* cr, int n) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (n) {
    case 1:
        roundGlasses(cr);
        break;
    case 2:
        heartGlasses(cr);
        break;
    case 3:
        starGlasses(cr);
        break;
    case 4:
        skiGoggles(cr);
        break;
    default:
        catEyeGlasses(cr);
        break;
    }
}

}  // namespace gk::assetgen::wardrobe
