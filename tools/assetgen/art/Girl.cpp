/*
 * Paints a cartoon girl with cairo as a stack of opaque and translucent layers, back to front:
 * hair behind the head, then neck, coat and scarf, then the face, then front hair or headwear. The
 * one public function sets position and scale, and the helpers draw in fixed local units with the
 * centre of the face at the origin and y pointing down. Later layers hide the rough edges of
 * earlier ones, so the order of calls is part of the drawing. The flags and colours in GirlLook
 * pick the variants, and a towel overrides both hair and beanie. Source colour, line width and
 * line cap stay set on the shared context from one step to the next.
 */
#include "art/Girl.h"

#include "art/Draw.h"

#include <cmath>
#include <numbers>

namespace gk::assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Consumes the current path: the preserving fill keeps it for the outline, and the stroke then
// clears it. The stroke is centred on the edge, so a width of 3 adds 1.5 units outside the shape
// and covers 1.5 inside. The outline is mixed from the fill colour, so it follows whatever colour
// the look supplies.
void fillInk(cairo_t* cr, Rgb fill, double inkWidth = 3.0) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, mix(fill, kPlumInk, 0.55));
    cairo_set_line_width(cr, inkWidth);
    cairo_stroke(cr);
}

// Each case leaves one unfinished outline, which the shared lines after the switch close and fill.
// A hair style without a case would leave the path empty and draw nothing here.
void backHair(cairo_t* cr, const GirlLook& look) {
    // The towel drawn by fringe() stands in for all hair, so nothing may show behind the head.
    if (look.towel) {
        return;
    }
    cairo_new_path(cr);
    switch (look.hair) {
    case HairStyle::Long:
        cairo_move_to(cr, 0, -118);
        cairo_curve_to(cr, 110, -122, 138, -30, 132, 60);
        cairo_curve_to(cr, 128, 140, 150, 190, 120, 235);
        cairo_curve_to(cr, 80, 250, 40, 236, 0, 226);
        cairo_curve_to(cr, -40, 236, -80, 250, -120, 235);
        cairo_curve_to(cr, -150, 190, -128, 140, -132, 60);
        cairo_curve_to(cr, -138, -30, -110, -122, 0, -118);
        break;
    case HairStyle::Bob:
        cairo_move_to(cr, 0, -118);
        cairo_curve_to(cr, 112, -120, 135, -20, 124, 70);
        cairo_curve_to(cr, 120, 105, 90, 110, 70, 96);
        cairo_line_to(cr, -70, 96);
        cairo_curve_to(cr, -90, 110, -120, 105, -124, 70);
        cairo_curve_to(cr, -135, -20, -112, -120, 0, -118);
        break;
    case HairStyle::Bun:
        // The bun needs its own fill because the shared tail paints just one outline. It spans y
        // -174 to -82, and the hair cap starting at y -112 is painted over its lower part, so the
        // two join without a gap.
        ellipsePath(cr, 0, -128, 52, 46);
        fillInk(cr, look.hairColor);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -112);
        cairo_curve_to(cr, 106, -112, 122, -10, 108, 40);
        cairo_line_to(cr, -108, 40);
        cairo_curve_to(cr, -122, -10, -106, -112, 0, -112);
        break;
    }
    cairo_close_path(cr);
    fillInk(cr, look.hairColor);
}

void bodyAndScarf(cairo_t* cr, const GirlLook& look) {
    if (!look.body) {
        return;
    }
    // Neck.
    cairo_new_path(cr);
    // Runs from y 70 to 140, longer than what shows: the chin, down to y 102, covers its top and
    // the coat, from y 128, covers its bottom.
    roundedRectPath(cr, -26, 70, 52, 70, 18);
    fillInk(cr, kSkinShade, 2.5);
    // Coat: round shoulders, a soft collar line.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, 128);
    cairo_curve_to(cr, -120, 132, -168, 160, -172, 230);
    cairo_line_to(cr, -176, 320);
    cairo_line_to(cr, 176, 320);
    cairo_line_to(cr, 172, 230);
    cairo_curve_to(cr, 168, 160, 120, 132, 40, 128);
    cairo_close_path(cr);
    // The gradient's ends match the coat's top and hem, y 128 and 320; move them together with the
    // outline.
    cairo_pattern_t* coat = verticalGradient(128, 320, {{0, mix(look.coatColor, kSnow, 0.25)}, {1, look.coatColor}});
    cairo_set_source(cr, coat);
    cairo_fill_preserve(cr);
    // cairo_set_source took its own reference, so the local one is released here and the pattern
    // lives on while it is the source.
    cairo_pattern_destroy(coat);
    setColor(cr, mix(look.coatColor, kPlumInk, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Fluffy white trim down the front and a row of buttons.
    setColor(cr, kSnow);
    // Ends at 150 + 170 = 320, level with the coat's hem.
    roundedRectPath(cr, -10, 150, 20, 170, 10);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        setColor(cr, kGold);
        // Button centres fall at y 190, 232 and 274. The fill before each arc empties the path, so
        // no line joins one button to the next.
        cairo_arc(cr, 0, 190 + i * 42, 7, 0, 2 * kPi);
        cairo_fill(cr);
    }
    if (look.scarf) {
        cairo_new_path(cr);
        // The lower edge sags to about y 182, just above the first button, whose top is at y 183.
        cairo_move_to(cr, -70, 118);
        cairo_curve_to(cr, -30, 140, 30, 140, 70, 118);
        cairo_curve_to(cr, 86, 132, 84, 160, 66, 170);
        cairo_curve_to(cr, 30, 186, -30, 186, -66, 170);
        cairo_curve_to(cr, -84, 160, -86, 132, -70, 118);
        cairo_close_path(cr);
        fillInk(cr, look.scarfColor);
        // Hanging end with stripes.
        cairo_new_path(cr);
        roundedRectPath(cr, 24, 150, 42, 110, 14);
        fillInk(cr, look.scarfColor);
        setColor(cr, kSnow, 0.9);
        for (double y : {190.0, 222.0}) {
            // The stripes are inset 2 units from each side of the hanging end, more than the 1.5
            // units its outline reaches inwards, so the outline stays unbroken.
            cairo_rectangle(cr, 26, y, 38, 9);
            cairo_fill(cr);
        }
    }
}

void face(cairo_t* cr, const GirlLook& look) {
    // Ears.
    for (double side : {-1.0, 1.0}) {
        // Ears come before the head, which then hides their inner halves: they span x 74 to 106 on
        // each side, and the head's edge lies near x 90 at that height.
        ellipsePath(cr, side * 90, 18, 16, 22);
        fillInk(cr, kSkin, 2.5);
    }
    ellipsePath(cr, 0, 0, 92, 102);
    // The light centre sits up and to the left of the middle. The outer circle, radius 120 around
    // (0, 10), encloses the whole head, whose farthest point, the top, is 112 units away.
    cairo_pattern_t* skin = cairo_pattern_create_radial(-20, -30, 10, 0, 10, 120);
    cairo_pattern_add_color_stop_rgb(skin, 0, 1.0, 0.92, 0.86);
    cairo_pattern_add_color_stop_rgb(skin, 1, kSkin.r, kSkin.g, kSkin.b);
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    setColor(cr, mix(kSkin, kPlumInk, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    if (look.faceMask) {
        // Mint mask over the face, with the eyes and mouth left free.
        cairo_save(cr);
        ellipsePath(cr, 0, 4, 84, 94);
        cairo_clip(cr);
        setColor(cr, kMint, 0.92);
        cairo_paint(cr);
        snowDots(cr, -80, -90, 160, 190, 14, 99u, 2, 5, 0.5);
        cairo_restore(cr);
        for (double side : {-1.0, 1.0}) {
            // The openings are skin-coloured patches painted over the mask, not holes in it, so
            // they have to come before the eyes and mouth.
            ellipsePath(cr, side * 36, 14, 27, 24);
            setColor(cr, kSkin);
            cairo_fill(cr);
        }
        ellipsePath(cr, 0, 58, 26, 16);
        setColor(cr, kSkin);
        cairo_fill(cr);
    }

    // Cucumber slices replace the whole eye group, so eyeshadow, lashes and brows are left out
    // too. At 30 by 28 they cover the mask's 27 by 24 openings.
    if (look.cucumbers) {
        for (double side : {-1.0, 1.0}) {
            ellipsePath(cr, side * 36, 14, 30, 28);
            fillInk(cr, {0.36, 0.68, 0.32}, 2);
            ellipsePath(cr, side * 36, 14, 24, 22);
            setColor(cr, {0.80, 0.93, 0.62});
            cairo_fill(cr);
            setColor(cr, {0.95, 1.0, 0.85});
            for (int k = 0; k < 6; ++k) {
                // Six marks at 60 degree steps on a slightly flattened ring: k = 0 lies 11 units
                // right of the slice's centre, k = 1 about 5.5 right and 8.7 down.
                const double a = k * kPi / 3;
                ellipsePath(cr, side * 36 + 11 * std::cos(a), 14 + 10 * std::sin(a), 3, 4);
                cairo_fill(cr);
            }
        }
    } else {
        for (double side : {-1.0, 1.0}) {
            const double ex = side * 36, ey = 14;
            if (look.eyeshadow) {
                // Painted before the eye, which covers its middle. The shadow reaches up to y -14
                // and the eye to y -9, so a rim shows above and at the sides.
                ellipsePath(cr, ex, ey - 12, 26, 16);
                setColor(cr, look.eyeshadowColor, 0.75);
                cairo_fill(cr);
            }
            ellipsePath(cr, ex, ey, 17, 23);
            setColor(cr, kEye);
            cairo_fill(cr);
            ellipsePath(cr, ex, ey + 6, 11, 12);
            setColor(cr, mix(kEye, kSkyBlue, 0.55));
            cairo_fill(cr);
            // The large glint moves 5 units towards the nose and then 1 to the right for both
            // eyes, giving x -30 and 32. The extra 1 keeps the pair from being an exact mirror
            // image.
            ellipsePath(cr, ex + side * -5 + 1, ey - 9, 6, 7);
            setColor(cr, kSnow);
            cairo_fill(cr);
            // The small glint sits on the outer side and reuses the colour still set from the
            // large one.
            ellipsePath(cr, ex + side * 6, ey + 9, 3, 3);
            cairo_fill(cr);
            // Lashes: two small flicks at the outer corner.
            setColor(cr, kPlumInk);
            cairo_set_line_width(cr, 3.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_new_path(cr);
            // With y down, cairo's angles run clockwise on screen, so 1.12 pi to 1.88 pi passes
            // over the top of the eye. The new path before it prevents a stray line into the arc's
            // start.
            cairo_arc(cr, ex, ey + 2, 21, kPi * 1.12, kPi * 1.88);
            cairo_stroke(cr);
            cairo_move_to(cr, ex + side * 18, ey - 12);
            cairo_line_to(cr, ex + side * 27, ey - 19);
            cairo_move_to(cr, ex + side * 13, ey - 17);
            cairo_line_to(cr, ex + side * 19, ey - 26);
            cairo_stroke(cr);
            // Brows.
            cairo_set_line_width(cr, 4);
            cairo_new_path(cr);
            // The brow peaks at y -22, below the fringe's edge near y -33, so the hair drawn later
            // leaves it visible.
            cairo_arc(cr, ex, ey - 10, 26, kPi * 1.3, kPi * 1.7);
            setColor(cr, mix(look.hairColor, kPlumInk, 0.3));
            cairo_stroke(cr);
        }
    }
    // Blush is skipped under a mask because the glow would tint the mask instead of the cheeks.
    if (look.blush && !look.faceMask) {
        for (double side : {-1.0, 1.0}) {
            softGlow(cr, side * 58, 46, 24, kCheek, 0.7);
        }
    }
    // Nose and smile.
    setColor(cr, mix(kSkin, kPlumInk, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 36, 5, kPi * 0.2, kPi * 0.8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -18, 55);
    // Two curves between the same corners form a crescent: the lower edge dips to about y 66 and
    // the returning edge to about y 60, leaving it 6 units thick in the middle.
    cairo_curve_to(cr, -10, 70, 10, 70, 18, 55);
    cairo_curve_to(cr, 10, 62, -10, 62, -18, 55);
    cairo_close_path(cr);
    setColor(cr, look.lipColor);
    cairo_fill_preserve(cr);
    setColor(cr, mix(look.lipColor, kPlumInk, 0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void fringe(cairo_t* cr, const GirlLook& look) {
    if (look.towel) {
        // A fluffy towel wound round the hair like a turban: a dome, a rolled band across the forehead,
        // and the twisted end tucked in on top.
        const Rgb towel = kBlushPink;
        const Rgb fold = mix(kBlushPink, kCandyPink, 0.6);
        cairo_new_path(cr);
        cairo_move_to(cr, -108, -18);
        cairo_curve_to(cr, -130, -120, -60, -178, 0, -176);
        cairo_curve_to(cr, 60, -178, 130, -120, 108, -18);
        cairo_curve_to(cr, 80, -50, -80, -50, -108, -18);
        cairo_close_path(cr);
        fillInk(cr, towel);
        // Soft folds sweeping up from the band.
        setColor(cr, fold, 0.8);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (double x : {-70.0, -30.0, 15.0, 55.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 10, -62);
            // The further x lies from the centre, the lower the fold ends: x = -30 stops at y
            // -141, x = -70 at y -129.
            cairo_curve_to(cr, x, -100, x + 25, -130, x + 45, -150 + std::fabs(x) * 0.3);
            cairo_stroke(cr);
        }
        // The rolled band.
        cairo_new_path(cr);
        // Drawn after the folds so that it hides their starting points at y -62.
        cairo_move_to(cr, -112, -20);
        cairo_curve_to(cr, -80, -70, 80, -70, 112, -20);
        cairo_curve_to(cr, 116, -40, 110, -60, 100, -70);
        cairo_curve_to(cr, 60, -96, -60, -96, -100, -70);
        cairo_curve_to(cr, -110, -60, -116, -40, -112, -20);
        cairo_close_path(cr);
        fillInk(cr, mix(towel, kSnow, 0.4));
        // The twist on top.
        for (int i = 0; i < 3; ++i) {
            // Each ellipse steps left and up, shrinks and overlaps the one before: centres (22,
            // -170), (4, -178) and (-14, -186), with the middle one paler.
            ellipsePath(cr, 22 - i * 18, -170 - i * 8, 30 - i * 5, 18 - i * 2);
            fillInk(cr, i % 2 == 0 ? towel : mix(towel, kSnow, 0.4));
        }
        // Leaving here also skips the shine, the beanie and the front locks, so a towel wins over
        // all of them.
        return;
    }
    cairo_new_path(cr);
    // Starts at the left temple, goes over the crown to the right temple, and returns along the
    // scalloped edge to the same point. The crown at y -122 stands 20 units above the skull, which
    // gives the hair its volume.
    cairo_move_to(cr, -100, 10);
    cairo_curve_to(cr, -118, -90, -60, -122, 0, -122);
    cairo_curve_to(cr, 60, -122, 118, -90, 100, 10);
    // Scalloped fringe across the forehead, right to left.
    cairo_curve_to(cr, 92, -30, 78, -44, 60, -46);
    cairo_curve_to(cr, 56, -34, 40, -28, 26, -36);
    cairo_curve_to(cr, 16, -26, -4, -24, -14, -38);
    cairo_curve_to(cr, -28, -26, -48, -30, -56, -46);
    cairo_curve_to(cr, -78, -44, -94, -30, -100, 10);
    cairo_close_path(cr);
    fillInk(cr, look.hairColor);
    // Shine.
    setColor(cr, kHairShine, 0.7);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -10, 96, kPi * 1.22, kPi * 1.4);
    cairo_stroke(cr);
    if (look.beanie) {
        cairo_new_path(cr);
        cairo_move_to(cr, -104, -52);
        // The top rises to about y -125, just over the hair's crown at -122. The straight lower
        // edge at y -52 is hidden by the brim, which spans y -70 to -36.
        cairo_curve_to(cr, -110, -150, 110, -150, 104, -52);
        cairo_close_path(cr);
        fillInk(cr, look.beanieColor);
        // Ribbed brim.
        cairo_new_path(cr);
        roundedRectPath(cr, -112, -70, 224, 34, 17);
        fillInk(cr, mix(look.beanieColor, kCandyPink, 0.7));
        setColor(cr, kSnow, 0.35);
        cairo_set_line_width(cr, 3);
        // Gives 13 ribs, both ends included, since steps of 16 are exact in a double. They are
        // gathered into one path and stroked once.
        for (double x = -96; x <= 96; x += 16) {
            cairo_move_to(cr, x, -64);
            cairo_line_to(cr, x, -42);
        }
        cairo_stroke(cr);
        snowflake(cr, 0, -104, 20, 3.5, kCandyPink, 0.9);
        // Pompom.
        softGlow(cr, 0, -150, 40, kSnow, 0.8);
        // Its lower edge, at y -125, meets the top of the beanie; change the two together.
        ellipsePath(cr, 0, -150, 27, 25);
        fillInk(cr, kSnow, 2.5);
    }
    if (look.hair == HairStyle::Long) {
        // Two locks falling in front of the shoulders.
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // Drawn last so the locks lie over the ears, coat and scarf. They start at y -10,
            // below the beanie's brim, so they do not cut across it.
            cairo_move_to(cr, side * 92, -10);
            cairo_curve_to(cr, side * 118, 60, side * 110, 140, side * 126, 200);
            cairo_curve_to(cr, side * 100, 196, side * 86, 150, side * 84, 60);
            cairo_close_path(cr);
            fillInk(cr, look.hairColor);
        }
    }
}

}  // namespace

// Puts the centre of the face at (cx, cy) in the caller's units. Translating before scaling keeps
// cx and cy unscaled: at scale 0.5 the coat's hem, local y 320, lands at cy + 160, and a 3 unit
// outline becomes 1.5 wide. A scale of zero puts the cairo context into an error state. The save
// and restore protect the caller's transform, colours and line settings, but not a path in
// progress, which is lost.
void drawGirl(cairo_t* cr, double cx, double cy, double scale, const GirlLook& look) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    backHair(cr, look);
    bodyAndScarf(cr, look);
    face(cr, look);
    fringe(cr, look);
    cairo_restore(cr);
}

}  // namespace gk::assetgen::art
