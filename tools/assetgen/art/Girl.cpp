#include "art/Girl.h"

#include "art/Draw.h"

#include <cmath>
#include <numbers>

namespace gk::assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void fillInk(cairo_t* cr, Rgb fill, double inkWidth = 3.0) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, mix(fill, kPlumInk, 0.55));
    cairo_set_line_width(cr, inkWidth);
    cairo_stroke(cr);
}

void backHair(cairo_t* cr, const GirlLook& look) {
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
        ellipse(cr, 0, -128, 52, 46);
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
    cairo_pattern_t* coat = verticalGradient(128, 320, {{0, mix(look.coatColor, kSnow, 0.25)}, {1, look.coatColor}});
    cairo_set_source(cr, coat);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(coat);
    setColor(cr, mix(look.coatColor, kPlumInk, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Fluffy white trim down the front and a row of buttons.
    setColor(cr, kSnow);
    roundedRectPath(cr, -10, 150, 20, 170, 10);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        setColor(cr, kGold);
        cairo_arc(cr, 0, 190 + i * 42, 7, 0, 2 * kPi);
        cairo_fill(cr);
    }
    if (look.scarf) {
        cairo_new_path(cr);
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
            cairo_rectangle(cr, 26, y, 38, 9);
            cairo_fill(cr);
        }
    }
}

void face(cairo_t* cr, const GirlLook& look) {
    // Ears.
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, side * 90, 18, 16, 22);
        fillInk(cr, kSkin, 2.5);
    }
    ellipse(cr, 0, 0, 92, 102);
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
        ellipse(cr, 0, 4, 84, 94);
        cairo_clip(cr);
        setColor(cr, kMint, 0.92);
        cairo_paint(cr);
        snowDots(cr, -80, -90, 160, 190, 14, 99u, 2, 5, 0.5);
        cairo_restore(cr);
        for (double side : {-1.0, 1.0}) {
            ellipse(cr, side * 36, 14, 27, 24);
            setColor(cr, kSkin);
            cairo_fill(cr);
        }
        ellipse(cr, 0, 58, 26, 16);
        setColor(cr, kSkin);
        cairo_fill(cr);
    }

    if (look.cucumbers) {
        for (double side : {-1.0, 1.0}) {
            ellipse(cr, side * 36, 14, 30, 28);
            fillInk(cr, {0.36, 0.68, 0.32}, 2);
            ellipse(cr, side * 36, 14, 24, 22);
            setColor(cr, {0.80, 0.93, 0.62});
            cairo_fill(cr);
            setColor(cr, {0.95, 1.0, 0.85});
            for (int k = 0; k < 6; ++k) {
                const double a = k * kPi / 3;
                ellipse(cr, side * 36 + 11 * std::cos(a), 14 + 10 * std::sin(a), 3, 4);
                cairo_fill(cr);
            }
        }
    } else {
        for (double side : {-1.0, 1.0}) {
            const double ex = side * 36, ey = 14;
            if (look.eyeshadow) {
                ellipse(cr, ex, ey - 12, 26, 16);
                setColor(cr, look.eyeshadowColor, 0.75);
                cairo_fill(cr);
            }
            ellipse(cr, ex, ey, 17, 23);
            setColor(cr, kEye);
            cairo_fill(cr);
            ellipse(cr, ex, ey + 6, 11, 12);
            setColor(cr, mix(kEye, kSkyBlue, 0.55));
            cairo_fill(cr);
            ellipse(cr, ex + side * -5 + 1, ey - 9, 6, 7);
            setColor(cr, kSnow);
            cairo_fill(cr);
            ellipse(cr, ex + side * 6, ey + 9, 3, 3);
            cairo_fill(cr);
            // Lashes: two small flicks at the outer corner.
            setColor(cr, kPlumInk);
            cairo_set_line_width(cr, 3.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_new_path(cr);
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
            cairo_arc(cr, ex, ey - 10, 26, kPi * 1.3, kPi * 1.7);
            setColor(cr, mix(look.hairColor, kPlumInk, 0.3));
            cairo_stroke(cr);
        }
    }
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
            cairo_curve_to(cr, x, -100, x + 25, -130, x + 45, -150 + std::fabs(x) * 0.3);
            cairo_stroke(cr);
        }
        // The rolled band.
        cairo_new_path(cr);
        cairo_move_to(cr, -112, -20);
        cairo_curve_to(cr, -80, -70, 80, -70, 112, -20);
        cairo_curve_to(cr, 116, -40, 110, -60, 100, -70);
        cairo_curve_to(cr, 60, -96, -60, -96, -100, -70);
        cairo_curve_to(cr, -110, -60, -116, -40, -112, -20);
        cairo_close_path(cr);
        fillInk(cr, mix(towel, kSnow, 0.4));
        // The twist on top.
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, 22 - i * 18, -170 - i * 8, 30 - i * 5, 18 - i * 2);
            fillInk(cr, i % 2 == 0 ? towel : mix(towel, kSnow, 0.4));
        }
        return;
    }
    cairo_new_path(cr);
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
        cairo_curve_to(cr, -110, -150, 110, -150, 104, -52);
        cairo_close_path(cr);
        fillInk(cr, look.beanieColor);
        // Ribbed brim.
        cairo_new_path(cr);
        roundedRectPath(cr, -112, -70, 224, 34, 17);
        fillInk(cr, mix(look.beanieColor, kCandyPink, 0.7));
        setColor(cr, kSnow, 0.35);
        cairo_set_line_width(cr, 3);
        for (double x = -96; x <= 96; x += 16) {
            cairo_move_to(cr, x, -64);
            cairo_line_to(cr, x, -42);
        }
        cairo_stroke(cr);
        snowflake(cr, 0, -104, 20, 3.5, kCandyPink, 0.9);
        // Pompom.
        softGlow(cr, 0, -150, 40, kSnow, 0.8);
        ellipse(cr, 0, -150, 27, 25);
        fillInk(cr, kSnow, 2.5);
    }
    if (look.hair == HairStyle::Long) {
        // Two locks falling in front of the shoulders.
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, side * 92, -10);
            cairo_curve_to(cr, side * 118, 60, side * 110, 140, side * 126, 200);
            cairo_curve_to(cr, side * 100, 196, side * 86, 150, side * 84, 60);
            cairo_close_path(cr);
            fillInk(cr, look.hairColor);
        }
    }
}

}  // namespace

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

// ---- The rooms' girl ---------------------------------------------------------------------------------

namespace gk::assetgen::art {

namespace {

using namespace figure;

const Rgb kSkinInk = mix(kSkin, kPlumInk, 0.5);

// Cheeks of the rooms' girl: a touch further in than the front screens' small girl, so a blush brush
// finds them where the makeup table listens for it.
constexpr double kCheekX = 52, kCheekY = 48, kCheekR = 25;

// A tint-ready shape: white fill, grey outline.
void fillTintable(cairo_t* cr, double inkWidth) {
    setColor(cr, kTintWhite);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, inkWidth);
    cairo_stroke(cr);
}

// A round-capped line drawn white over a grey edge: lashes and liner.
void tintableStroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, width + 1.6);
    cairo_stroke_preserve(cr);
    setColor(cr, kTintWhite);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A soft white glow whose alpha falls to nothing at its edge, stretched to rx x ry.
void softTintable(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void eyeBack(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, s * kEyeX, kEyeY, 17, 23);
        setColor(cr, kEye);
        cairo_fill_preserve(cr);
        setColor(cr, mix(kEye, kPlumInk, 0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void iris(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        const double ex = s * kEyeX, ey = kEyeY;
        cairo_save(cr);
        ellipse(cr, ex, ey, 17, 23);
        cairo_clip(cr);
        cairo_new_path(cr);
        ellipse(cr, ex, ey + 5, 12.5, 14);
        cairo_pattern_t* p = cairo_pattern_create_radial(ex, ey + 8, 1, ex, ey + 5, 14);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(p, 0.65, 0.92, 0.92, 0.92);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.66, 0.66, 0.66);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, kTintDeep);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // The lid's shadow over the top of the iris.
        cairo_pattern_t* lid = cairo_pattern_create_linear(0, ey - 9, 0, ey + 1);
        cairo_pattern_add_color_stop_rgba(lid, 0, 0.45, 0.45, 0.45, 0.55);
        cairo_pattern_add_color_stop_rgba(lid, 1, 0.45, 0.45, 0.45, 0);
        cairo_set_source(cr, lid);
        ellipse(cr, ex, ey + 5, 12.5, 14);
        cairo_fill(cr);
        cairo_pattern_destroy(lid);
        cairo_restore(cr);
    }
}

void pupils(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        const double ex = s * kEyeX, ey = kEyeY;
        ellipse(cr, ex, ey + 6, 5.5, 6.5);
        setColor(cr, {0.14, 0.07, 0.16});
        cairo_fill(cr);
        // The front screens' two glints.
        ellipse(cr, ex - s * 5 + 1, ey - 9, 6, 7);
        setColor(cr, kSnow);
        cairo_fill(cr);
        ellipse(cr, ex + s * 6, ey + 9, 3, 3);
        cairo_fill(cr);
    }
}

// The lid arc of the front screens' eye: radius 21 about a point just below the eye's centre.
void lidArc(cairo_t* cr, double s) {
    cairo_new_path(cr);
    cairo_arc(cr, s * kEyeX, kEyeY + 2, 21, kPi * 1.12, kPi * 1.88);
}

void lashes(cairo_t* cr, double s, bool lidLine) {
    const double ex = s * kEyeX, ey = kEyeY;
    if (lidLine) {
        lidArc(cr, s);
        tintableStroke(cr, 3.6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, ex + s * 18, ey - 12);
    cairo_curve_to(cr, ex + s * 22, ey - 14, ex + s * 25, ey - 16, ex + s * 28, ey - 21);
    cairo_move_to(cr, ex + s * 13, ey - 17);
    cairo_curve_to(cr, ex + s * 16, ey - 20, ex + s * 18, ey - 23, ex + s * 20, ey - 28);
    cairo_move_to(cr, ex + s * 6, ey - 20);
    cairo_curve_to(cr, ex + s * 8, ey - 23, ex + s * 9, ey - 26, ex + s * 10, ey - 30);
    tintableStroke(cr, 3.2);
}

void liner(cairo_t* cr, double s) {
    const double ex = s * kEyeX, ey = kEyeY;
    lidArc(cr, s);
    const double outer = s > 0 ? kPi * 1.88 : kPi * 1.12;
    const double wx = ex + 21 * std::cos(outer), wy = ey + 2 + 21 * std::sin(outer);
    cairo_move_to(cr, wx, wy);
    cairo_line_to(cr, ex + s * 27, ey - 10);
    tintableStroke(cr, 4.2);
}

void brow(cairo_t* cr, double s) {
    // A tapered stroke along the front screens' brow arc, thick at the nose end.
    const double cx = s * kEyeX, cy = kEyeY - 10, r = 26;
    const double inner = s > 0 ? kPi * 1.3 : kPi * 1.7;
    const double outer = s > 0 ? kPi * 1.7 : kPi * 1.3;
    constexpr int kSteps = 16;
    cairo_new_path(cr);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i <= kSteps; ++i) {
            const double t = side == 0 ? static_cast<double>(i) / kSteps : 1.0 - static_cast<double>(i) / kSteps;
            const double a = inner + (outer - inner) * t;
            const double half = 3.4 - 2.0 * t;
            const double rr = r + (side == 0 ? half : -half);
            const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
            if (side == 0 && i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
    }
    cairo_close_path(cr);
    fillTintable(cr, 1.1);
}

void mouthOutline(cairo_t* cr) {
    cairo_move_to(cr, -19, 56);
    cairo_curve_to(cr, -13, 51.5, -6, 50.5, 0, 53);
    cairo_curve_to(cr, 6, 50.5, 13, 51.5, 19, 56);
    cairo_curve_to(cr, 14, 70.5, -14, 70.5, -19, 56);
    cairo_close_path(cr);
}

void mouthOpening(cairo_t* cr) {
    cairo_move_to(cr, -15.5, 57);
    cairo_curve_to(cr, -9, 56.2, 9, 56.2, 15.5, 57);
    cairo_curve_to(cr, 10, 66, -10, 66, -15.5, 57);
    cairo_close_path(cr);
}

void lips(cairo_t* cr) {
    cairo_new_path(cr);
    mouthOutline(cr);
    mouthOpening(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* p = verticalGradient(50, 71, {{0, kTintShade}, {0.3, kTintWhite}, {1, kTintWhite}});
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void teeth(cairo_t* cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    mouthOpening(cr);
    cairo_clip(cr);
    setColor(cr, {0.45, 0.14, 0.27});
    cairo_paint(cr);
    ellipse(cr, 0, 65.5, 8, 3.8);
    setColor(cr, mix(kCandyPink, kBerry, 0.3));
    cairo_fill(cr);
    roundedRectPath(cr, -14, 53, 28, 6.8, 2.5);
    setColor(cr, kSnow);
    cairo_fill(cr);
    cairo_restore(cr);
    // Gloss on the lips, over whatever colour they are painted.
    ellipse(cr, 5, 67.3, 4.5, 1.3);
    setColor(cr, kSnow, 0.7);
    cairo_fill(cr);
    ellipse(cr, -8, 53.2, 2.6, 0.9);
    setColor(cr, kSnow, 0.55);
    cairo_fill(cr);
}

// One side of the body from the neck down to the middle between the legs, for the side `s` (-1 or 1):
// the start point, then bezier segments as (control, control, end).
struct Seg {
    double c1x, c1y, c2x, c2y, x, y;
};
constexpr double kTorsoStartX = kNeckHalf, kTorsoStartY = kNeckBaseY - 8;
constexpr Seg kTorsoSide[] = {
    {58, kNeckBaseY, kShoulderX, kShoulderY - 20, kShoulderX + 4, kShoulderY},
    {kShoulderX + 8, kShoulderY + 30, kChestHalf, kChestY - 30, kChestHalf, kChestY},
    {kChestHalf, kChestY + 20, kWaistHalf - 4, kWaistY - 40, kWaistHalf, kWaistY},
    {kWaistHalf + 6, kWaistY + 40, kHipHalf + 2, kHipY - 30, kHipHalf, kHipY + 4},
    {60, kHipY + 28, 30, kHipY + 34, 0, kHipY + 36},
};

// Down the picture's left side and back up the right; left open across the neck so its outline never
// crosses it.
void torsoPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -kTorsoStartX, kTorsoStartY);
    for (const Seg& g : kTorsoSide) {
        cairo_curve_to(cr, -g.c1x, g.c1y, -g.c2x, g.c2y, -g.x, g.y);
    }
    constexpr int n = sizeof kTorsoSide / sizeof kTorsoSide[0];
    for (int i = n - 1; i >= 0; --i) {
        const Seg& g = kTorsoSide[i];
        const double px = i > 0 ? kTorsoSide[i - 1].x : kTorsoStartX;
        const double py = i > 0 ? kTorsoSide[i - 1].y : kTorsoStartY;
        cairo_curve_to(cr, g.c2x, g.c2y, g.c1x, g.c1y, px, py);
    }
}

void legPath(cairo_t* cr, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 4, kHipY);
    cairo_line_to(cr, s * (kHipHalf - 2), kHipY);
    cairo_curve_to(cr, s * (kHipHalf + 2), kHipY + 90, s * (kKneeX + 22), kKneeY - 80, s * (kKneeX + 20), kKneeY);
    cairo_curve_to(cr, s * (kKneeX + 22), kKneeY + 70, s * (kAnkleX + 14), kAnkleY - 60, s * (kAnkleX + 11), kAnkleY);
    cairo_curve_to(cr, s * (kFootX + 24), kFootY - 8, s * (kFootX + 22), kSoleY, s * kFootX, kSoleY);
    cairo_curve_to(cr, s * (kFootX - 22), kSoleY, s * (kAnkleX - 16), kFootY - 4, s * (kAnkleX - 11), kAnkleY);
    cairo_curve_to(cr, s * (kAnkleX - 14), kAnkleY - 60, s * (kKneeX - 22), kKneeY + 60, s * (kKneeX - 19), kKneeY);
    cairo_curve_to(cr, s * (kKneeX - 22), kKneeY - 80, s * 2, kHipY + 100, s * 4, kHipY);
    cairo_close_path(cr);
}

void drawArm(cairo_t* cr, double s) {
    armPath(cr, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 27);
    cairo_stroke_preserve(cr);
    setColor(cr, kSkin);
    cairo_set_line_width(cr, 21);
    cairo_stroke(cr);
    ellipse(cr, s * kHandX, kHandY, 14, 16);
    setColor(cr, kSkin);
    cairo_fill_preserve(cr);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The thumb, turned forward.
    cairo_new_path(cr);
    cairo_arc(cr, s * (kHandX - 9), kHandY - 4, 5.5, 0, 2 * kPi);
    setColor(cr, kSkin);
    cairo_fill_preserve(cr);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void drawLegs(cairo_t* cr) {
    const Rgb tights{1.0, 0.80, 0.87};
    for (double s : {-1.0, 1.0}) {
        legPath(cr, s);
        cairo_pattern_t* p = cairo_pattern_create_linear(s * (kKneeX - 22), 0, s * (kKneeX + 22), 0);
        const Rgb shade = mix(tights, kBerry, 0.18);
        cairo_pattern_add_color_stop_rgb(p, 0, tights.r, tights.g, tights.b);
        cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, mix(tights, kPlumInk, 0.55));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void drawTorso(cairo_t* cr) {
    torsoPath(cr);
    cairo_pattern_t* skin = verticalGradient(kNeckBaseY, kHipY, {{0, kSkin}, {1, kSkinShade}});
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A white slip with thin straps, in case a dress leaves any of it bare.
    cairo_save(cr);
    torsoPath(cr);
    cairo_clip(cr);
    const Rgb slip{1.0, 0.96, 0.97};
    cairo_new_path(cr);
    cairo_move_to(cr, -kChestHalf - 10, 208);
    cairo_curve_to(cr, -40, 196, -20, 214, 0, 206);
    cairo_curve_to(cr, 20, 214, 40, 196, kChestHalf + 10, 208);
    cairo_line_to(cr, kHipHalf + 20, kHipY + 60);
    cairo_line_to(cr, -kHipHalf - 20, kHipY + 60);
    cairo_close_path(cr);
    setColor(cr, slip);
    cairo_fill_preserve(cr);
    setColor(cr, mix(slip, kPlumInk, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 48, 204);
        cairo_line_to(cr, s * 56, kNeckBaseY + 6);
    }
    setColor(cr, slip);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    torsoPath(cr);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawNeck(cairo_t* cr) {
    cairo_new_path(cr);
    roundedRectPath(cr, -kNeckHalf, 70, 2 * kNeckHalf, kNeckBaseY - 50, 16);
    fillInk(cr, kSkinShade, 2.5);
}

void drawHead(cairo_t* cr, const FigureStyle& style) {
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, s * kEarX, kEarY, 16, 22);
        fillInk(cr, kSkin, 2.5);
    }
    ellipse(cr, 0, 0, kFaceRx, kFaceRy);
    cairo_pattern_t* skin = cairo_pattern_create_radial(-20, -30, 10, 0, 10, 120);
    cairo_pattern_add_color_stop_rgb(skin, 0, 1.0, 0.92, 0.86);
    cairo_pattern_add_color_stop_rgb(skin, 1, kSkin.r, kSkin.g, kSkin.b);
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (style.cheeks) {
        for (double s : {-1.0, 1.0}) {
            softGlow(cr, s * kCheekX, kCheekY, kCheekR, kCheek, style.cheekAlpha);
        }
    }
    setColor(cr, mix(kSkin, kPlumInk, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 36, 5, kPi * 0.2, kPi * 0.8);
    cairo_stroke(cr);
}

}  // namespace

void armPath(cairo_t* cr, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * (kShoulderX - 8), kShoulderY - 4);
    cairo_curve_to(cr, s * (kShoulderX + 20), kShoulderY + 40, s * (kElbowX - 8), kElbowY - 40, s * kElbowX, kElbowY);
    cairo_curve_to(cr, s * (kElbowX + 14), kElbowY + 40, s * (kWristX - 8), kWristY - 30, s * kWristX, kWristY);
}

void drawFacePart(cairo_t* cr, FacePart part, bool lidLine) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (part) {
    case FacePart::EyeBack: eyeBack(cr); break;
    case FacePart::Iris: iris(cr); break;
    case FacePart::Pupils: pupils(cr); break;
    case FacePart::BrowLeft: brow(cr, -1); break;
    case FacePart::BrowRight: brow(cr, 1); break;
    case FacePart::Lips: lips(cr); break;
    case FacePart::Teeth: teeth(cr); break;
    case FacePart::BlushLeft: softTintable(cr, -kCheekX, kCheekY, kCheekR, kCheekR * 0.9, 0.95); break;
    case FacePart::BlushRight: softTintable(cr, kCheekX, kCheekY, kCheekR, kCheekR * 0.9, 0.95); break;
    case FacePart::LinerLeft: liner(cr, -1); break;
    case FacePart::LinerRight: liner(cr, 1); break;
    case FacePart::LashesLeft: lashes(cr, -1, lidLine); break;
    case FacePart::LashesRight: lashes(cr, 1, lidLine); break;
    case FacePart::ShadowLeft: softTintable(cr, -kEyeX, kEyeY - 13, 28, 19, 0.95); break;
    case FacePart::ShadowRight: softTintable(cr, kEyeX, kEyeY - 13, 28, 19, 0.95); break;
    }
    cairo_restore(cr);
}

void drawFigure(cairo_t* cr, const FigureStyle& style) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double s : {-1.0, 1.0}) {
        drawArm(cr, s);
    }
    drawLegs(cr);
    drawNeck(cr);
    drawTorso(cr);
    drawHead(cr, style);
    cairo_restore(cr);
}

void drawPortrait(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawNeck(cr);
    drawHead(cr, FigureStyle{true, 0.7});
    const auto tinted = [cr](FacePart part, Rgb tint) {
        paintTinted(cr, tint, [cr, part] { drawFacePart(cr, part); });
    };
    drawFacePart(cr, FacePart::EyeBack);
    tinted(FacePart::Iris, {50 / 255.0, 240 / 255.0, 1.0});
    drawFacePart(cr, FacePart::Pupils);
    for (FacePart p : {FacePart::BrowLeft, FacePart::BrowRight}) {
        tinted(p, {0.30, 0.18, 0.14});
    }
    for (FacePart p : {FacePart::LashesLeft, FacePart::LashesRight, FacePart::LinerLeft, FacePart::LinerRight}) {
        tinted(p, kPlumInk);
    }
    tinted(FacePart::Lips, {1.0, 160 / 255.0, 160 / 255.0});
    drawFacePart(cr, FacePart::Teeth);
    cairo_restore(cr);
}

void clearFigure(cairo_t* cr, double grow) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ellipse(cr, 0, 0, kFaceRx + grow, kFaceRy + grow);
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, s * kEarX, kEarY, 16 + grow, 22 + grow);
        cairo_fill(cr);
        armPath(cr, s);
        cairo_set_line_width(cr, 27 + 2 * grow);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, -kNeckHalf - grow, 60, 2 * (kNeckHalf + grow), kNeckBaseY - 40, 16);
    cairo_fill(cr);
    torsoPath(cr);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2 * grow);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace gk::assetgen::art
