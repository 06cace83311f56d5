// The girl's big portrait, layer by layer (see Girl.h). Every layer is drawn in the same portrait space,
// and the skin that a lid lays over the eye is painted with the very gradient and blush of the head, so
// a lid picture sits on the face without a seam.

#include "art/Draw.h"
#include "art/Girl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gk::assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;
// Holds the same numbers as the default lipColor of GirlLook, but as a separate literal, so a
// change to one does not reach the other.
constexpr Rgb kLip{0.95, 0.45, 0.55};
constexpr Rgb kBrow{0.45, 0.27, 0.22};
constexpr Rgb kPupil{0.16, 0.09, 0.22};

using Pt = PortraitPoint;

// The amount sets how far a fill is pulled toward plum. Callers pass it by role: 0.7 for the line
// between the lips, 0.5 for the skin outline, 0.2 for the cloth folds.
Rgb ink(Rgb fill, double amount = 0.55) { return mix(fill, kPlumInk, amount); }

// Weighs the four points by the cubic Bernstein terms, which add up to 1. t = 0 gives exactly a
// and t = 1 exactly d, while b and c only pull: at t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8.
// Lashes and the face outline use this so their points lie on the same curves that cairo draws.
constexpr Pt bezier(Pt a, Pt b, Pt c, Pt d, double t) {
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// --- head ---------------------------------------------------------------------------------------

// The head's outline: six cubic pieces from the chin round the viewer's right side, over the crown
// and back down the left.
constexpr Pt kHeadStart{0, kPortraitChinY};
// Each row is two control points and an end point; its start is the end of the row before, or
// kHeadStart for the first. The last row must end at kHeadStart to close the shape. Rows four to
// six are rows three to one mirrored and run backwards, so an edit on one side needs its twin on
// the other to keep the head symmetrical.
constexpr std::array<std::array<Pt, 3>, 6> kHeadCurves{{
    {{{62, kPortraitChinY}, {128, 128}, {152, 62}}},
    {{{168, 20}, {166, -10}, {164, -30}}},
    {{{160, -150}, {90, -240}, {0, kPortraitCrownY}}},
    {{{-90, -240}, {-160, -150}, {-164, -30}}},
    {{{-166, -10}, {-168, 20}, {-152, 62}}},
    {{{-128, 128}, {-62, kPortraitChinY}, {0, kPortraitChinY}}},
}};

// Starts from an empty path, so whatever the caller had pending is dropped. drawHead calls it
// twice, once to clip the skin and once to stroke the outline.
void headPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kHeadStart.x, kHeadStart.y);
    for (const auto& c : kHeadCurves) {
        cairo_curve_to(cr, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
    }
    cairo_close_path(cr);
}

// The face's skin: light from the upper left, rosy cheeks. Painted into the current clip.
void paintSkin(cairo_t* cr) {
    // The gradient is fixed in portrait coordinates, not relative to the shape being filled. That
    // is why a patch painted by paintLidSkin has the same colour at each point as the head beneath
    // it. The caller must set a clip first, because cairo_paint fills everything the clip allows.
    cairo_pattern_t* skin = cairo_pattern_create_radial(-40, -70, 20, -10, -20, 300);
    cairo_pattern_add_color_stop_rgb(skin, 0, 1.0, 0.92, 0.86);
    cairo_pattern_add_color_stop_rgb(skin, 1, kSkin.r, kSkin.g, kSkin.b);
    cairo_set_source(cr, skin);
    cairo_paint(cr);
    // The context keeps its own reference to the source, so the pattern can be released here, and
    // in the other drawing code, without waiting for a new source.
    cairo_pattern_destroy(skin);
    for (double side : {-1.0, 1.0}) {
        // The blush belongs here rather than in drawHead because it lies close to the eyes: it is
        // centred at y 64, while the lid oval reaches down to -4 + 62 = 58. Leaving it out of the
        // lid skin could show as an edge on the cheek.
        softGlow(cr, side * 112, 64, 44, kCheek, 0.55);
    }
}

// The ears go first so that the face, painted over them, hides their inner halves. An ear spans x
// 138 to 182, and the side of the head at that height runs between the two.
void drawHead(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, side * 160, 24, 22, 32);
        setColor(cr, kSkin);
        cairo_fill_preserve(cr);
        setColor(cr, ink(kSkin, 0.5));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // cairo_arc runs through increasing angles, so the left ear's arc passes through pi and
        // the right one's through 0. Both therefore bulge away from the face.
        cairo_arc(cr, side * 158, 24, 12, side < 0 ? kPi * 0.6 : -kPi * 0.4, side < 0 ? kPi * 1.4 : kPi * 0.4);
        setColor(cr, kSkinShade);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // The clip is dropped again before the outline is stroked; otherwise the outer half of that
    // line, which straddles the edge, would be cut off.
    cairo_save(cr);
    headPath(cr);
    cairo_clip(cr);
    paintSkin(cr);
    // A soft shade under the jaw, where the head meets the neck.
    cairo_pattern_t* jaw = cairo_pattern_create_linear(0, 110, 0, kPortraitChinY);
    // Zero alpha at y 110 continues upwards, as a cairo gradient repeats its end colour beyond its
    // range. Painting the whole clip thus leaves the face above that height unchanged.
    cairo_pattern_add_color_stop_rgba(jaw, 0, kSkinShade.r, kSkinShade.g, kSkinShade.b, 0);
    cairo_pattern_add_color_stop_rgba(jaw, 1, kSkinShade.r, kSkinShade.g, kSkinShade.b, 0.45);
    cairo_set_source(cr, jaw);
    cairo_paint(cr);
    cairo_pattern_destroy(jaw);
    cairo_restore(cr);
    // cairo_clip consumed the first path, so the outline has to be built again.
    headPath(cr);
    setColor(cr, ink(kSkin, 0.5));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawNose(cairo_t* cr) {
    softGlow(cr, 0, kPortraitNoseY - 2, 18, kSkinShade, 0.55);
    cairo_new_path(cr);
    // With y pointing down, an arc around pi/2 is the underside of the circle. Its centre is at y
    // 45 and its radius 11, so the nose line is lowest at y 56.
    cairo_arc(cr, 0, kPortraitNoseY - 6, 11, kPi * 0.18, kPi * 0.82);
    setColor(cr, ink(kSkin, 0.38));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    ellipsePath(cr, -4, kPortraitNoseY - 10, 3.5, 3);
    setColor(cr, kSnow, 0.7);
    cairo_fill(cr);
}

// --- eyes ---------------------------------------------------------------------------------------

// The eye opening of the eye on `side` (-1 the viewer's left), its four curve points per half.
struct Almond {
    Pt inner, upper1, upper2, outer, lower1, lower2;
};

// Multiplying each x offset by side mirrors the eye, so inner is always the corner by the nose;
// side must be -1 or 1. For the right eye the corners are at x 87 - 50 = 37 and 87 + 53 = 140, for
// the left at -37 and -140. The outer corner is 12 units higher than the inner one, which tilts
// the eye upward.
Almond almond(double side) {
    const double ex = side * kPortraitEyeX;
    return {{ex - side * 50, 6},  {ex - side * 42, -48}, {ex + side * 34, -60},
            {ex + side * 53, -6}, {ex + side * 42, 38},  {ex - side * 34, 52}};
}

// Adds to the current path without clearing it, because paintLidSkin needs the opening as a second
// contour beside the oval. Callers that want the almond alone call cairo_new_path first.
void almondPath(cairo_t* cr, const Almond& a) {
    cairo_move_to(cr, a.inner.x, a.inner.y);
    cairo_curve_to(cr, a.upper1.x, a.upper1.y, a.upper2.x, a.upper2.y, a.outer.x, a.outer.y);
    cairo_curve_to(cr, a.lower1.x, a.lower1.y, a.lower2.x, a.lower2.y, a.inner.x, a.inner.y);
    cairo_close_path(cr);
}

void drawEyeWhite(cairo_t* cr, double side) {
    const Almond a = almond(side);
    cairo_new_path(cr);
    almondPath(cr, a);
    // The tint is a shadow below the upper lid. It fades out at 45 percent of the way from -45 to
    // 40, at about y -7.
    cairo_pattern_t* white = verticalGradient(-45, 40, {{0, mix(kIceBlue, kSnow, 0.35)}, {0.45, kSnow}, {1, kSnow}});
    cairo_set_source(cr, white);
    cairo_fill(cr);
    cairo_pattern_destroy(white);
}

void drawIris(cairo_t* cr, double side) {
    const double ex = side * kPortraitEyeX;
    // The clip lets the lids cut the iris. The middle of the lower lid lies at y 33.75, so the
    // iris, which reaches 2 + 37 = 39, loses its lowest part, while its top at -35 stays just
    // under the upper lid at -40.5.
    cairo_save(cr);
    cairo_new_path(cr);
    almondPath(cr, almond(side));
    cairo_clip(cr);
    ellipsePath(cr, ex, 2, 36, 37);
    cairo_pattern_t* iris =
        verticalGradient(-35, 39, {{0, kEye}, {0.55, mix(kEye, kSkyBlue, 0.4)}, {1, mix(kEye, kSkyBlue, 0.75)}});
    cairo_set_source(cr, iris);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(iris);
    setColor(cr, kPlumInk, 0.75);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, ex, 5, 16, 18);
    setColor(cr, kPupil);
    cairo_fill(cr);
    // Highlights toward the nose, as on the small girl: a big one above, a little one below.
    ellipsePath(cr, ex - side * 12, -11, 11, 13);
    setColor(cr, kSnow);
    cairo_fill(cr);
    ellipsePath(cr, ex + side * 13, 18, 5, 5);
    cairo_fill(cr);
    softGlow(cr, ex - side * 12, -11, 20, kSnow, 0.35);
    cairo_restore(cr);
}

// The skin round an eye that a lid picture covers: an oval a little larger than the opening.
void lidOval(cairo_t* cr, double side) { ellipsePath(cr, side * kPortraitEyeX, -4, 72, 62); }

// Lid skin over everything of the oval but `open` (a closed path of the part still showing, or none).
void paintLidSkin(cairo_t* cr, double side, void (*open)(cairo_t*, const Almond&)) {
    // Clips to the oval minus the opening, then paints head skin through that clip. With a null
    // open the whole oval is covered and the eye disappears.
    cairo_save(cr);
    cairo_new_path(cr);
    lidOval(cr, side);
    if (open != nullptr) {
        cairo_new_sub_path(cr);
        open(cr, almond(side));
        // Under the even-odd rule a point inside both contours counts twice and is left unpainted,
        // whichever way the contours run. The rule must be set before cairo_clip reads it. The
        // opening has to stay inside the oval, since a part sticking out would count once and be
        // filled with skin.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_clip(cr);
    paintSkin(cr);
    cairo_restore(cr);
}

// Draws three lashes from the given roots, each longer than the last: reach is 16, 20, then 24. A
// negative dy points them up, a positive one down. The tips are held within 82 units of the eye's
// centre: from the outer corner at x 140 the third ends at 140 + 24 * 1.2 = 168.8, just under the
// limit of 169. That is beyond the lid oval's edge at 159, so a cut-out of the lids needs room for
// it.
void lashFlicks(cairo_t* cr, double side, Pt from1, Pt from2, Pt from3, double dy) {
    const double ex = side * kPortraitEyeX;
    setColor(cr, kPlumInk);
    int i = 0;
    for (Pt from : {from1, from2, from3}) {
        const double reach = 16 + 4 * i;
        taperedCurve(cr, from, {from.x + side * reach * 0.4, from.y + dy * 0.5},
                     {from.x + side * reach * 0.9, from.y + dy * 0.9},
                     {std::clamp(from.x + side * reach * 1.2, ex - 82, ex + 82), from.y + dy * (1.0 + 0.15 * i)}, 5,
                     3.5, 1);
        // Each lash must be filled before the next one, because taperedCurve begins by clearing
        // the path.
        cairo_fill(cr);
        ++i;
    }
}

void drawLidsOpen(cairo_t* cr, double side) {
    paintLidSkin(cr, side, [](cairo_t* c, const Almond& a) { almondPath(c, a); });
    const Almond a = almond(side);
    // The crease above the lid.
    cairo_new_path(cr);
    // The crease is built from the lid's own points moved up by 10 to 22 units, so it follows if
    // the almond is reshaped.
    cairo_move_to(cr, a.inner.x + side * 6, a.inner.y - 22);
    cairo_curve_to(cr, a.upper1.x + side * 4, a.upper1.y - 12, a.upper2.x, a.upper2.y - 10, a.outer.x - side * 4,
                   a.outer.y - 20);
    setColor(cr, kSkinShade, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The lash line, thickest toward the outer corner, and a fine line below.
    setColor(cr, kPlumInk);
    // Runs along the same four points as the upper edge of the opening, so the line covers the
    // border between lid skin and eye.
    taperedCurve(cr, a.inner, a.upper1, a.upper2, a.outer, 2.5, 6, 8);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, a.outer.x, a.outer.y);
    cairo_curve_to(cr, a.lower1.x, a.lower1.y, a.lower2.x, a.lower2.y, a.inner.x, a.inner.y);
    setColor(cr, kPlumInk, 0.45);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The roots are taken from the lid curve itself, at 0.66 and 0.83 of its parameter and at its
    // end, which keeps the lashes attached to the line.
    lashFlicks(cr, side, bezier(a.inner, a.upper1, a.upper2, a.outer, 0.66),
               bezier(a.inner, a.upper1, a.upper2, a.outer, 0.83), a.outer, -16);
}

void drawLidsClosed(cairo_t* cr, double side) {
    // No opening is passed, so skin covers the eye white and iris completely. The faint almond
    // filled next only hints at the eyeball under the lid.
    paintLidSkin(cr, side, nullptr);
    const Almond a = almond(side);
    cairo_new_path(cr);
    almondPath(cr, a);
    setColor(cr, kSkinShade, 0.35);
    cairo_fill(cr);
    const double ex = side * kPortraitEyeX;
    // A shut eye: a lash line curving down, lashes resting on the cheek.
    const Pt mid1{ex - side * 26, 30}, mid2{ex + side * 26, 30};
    setColor(cr, kPlumInk);
    taperedCurve(cr, a.inner, mid1, mid2, a.outer, 2.5, 6, 7);
    cairo_fill(cr);
    lashFlicks(cr, side, bezier(a.inner, mid1, mid2, a.outer, 0.6), bezier(a.inner, mid1, mid2, a.outer, 0.8), a.outer,
               10);
}

void drawLidsSqueezed(cairo_t* cr, double side) {
    paintLidSkin(cr, side, nullptr);
    const double ex = side * kPortraitEyeX;
    cairo_new_path(cr);
    almondPath(cr, almond(side));
    setColor(cr, kSkinShade, 0.25);
    cairo_fill(cr);
    // Screwed up tight: a chevron pointing to the nose.
    cairo_new_path(cr);
    // The tip is on the nose side for either eye: for the right one it is at x 57, with both open
    // ends at x 129.
    cairo_move_to(cr, ex + side * 42, -28);
    cairo_line_to(cr, ex - side * 30, 0);
    cairo_line_to(cr, ex + side * 42, 24);
    setColor(cr, kPlumInk);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Little creases of the squeeze.
    setColor(cr, kSkinShade);
    cairo_set_line_width(cr, 3);
    for (double dy : {-14.0, 14.0}) {
        // The two creases fan outward: from y -29.4 to -36.4 above, and from 29.4 to 36.4 below.
        cairo_move_to(cr, ex + side * 50, dy * 2.1);
        cairo_line_to(cr, ex + side * 62, dy * 2.6);
    }
    cairo_stroke(cr);
}

// The squint's lowered lid edge, across the middle of the iris.
constexpr double kSquintDrop = 30;

void squintOpening(cairo_t* cr, const Almond& a) {
    // The function pointer taken by paintLidSkin carries no side, so it is recovered from the
    // corners: the outer one lies to the right of the inner one just for the right eye.
    const double side = a.outer.x > a.inner.x ? 1.0 : -1.0;
    const double ex = side * kPortraitEyeX;
    cairo_move_to(cr, a.inner.x, a.inner.y);
    // Only the upper edge is lowered; the lower lid is that of the open eye. Halfway along, the
    // edge lies at about y -10.7 instead of -40.5.
    cairo_curve_to(cr, ex - side * 22, a.inner.y - kSquintDrop * 0.55, ex + side * 24, -kSquintDrop * 0.6, a.outer.x,
                   a.outer.y);
    cairo_curve_to(cr, a.lower1.x, a.lower1.y, a.lower2.x, a.lower2.y, a.inner.x, a.inner.y);
    cairo_close_path(cr);
}

void drawLidsSquint(cairo_t* cr, double side) {
    paintLidSkin(cr, side, squintOpening);
    const Almond a = almond(side);
    const double ex = side * kPortraitEyeX;
    // These repeat the control points in squintOpening. Change both together, or the lash line
    // will part from the edge of the opening.
    const Pt c1{ex - side * 22, a.inner.y - kSquintDrop * 0.55}, c2{ex + side * 24, -kSquintDrop * 0.6};
    setColor(cr, kPlumInk);
    taperedCurve(cr, a.inner, c1, c2, a.outer, 2.5, 6, 8);
    cairo_fill(cr);
    lashFlicks(cr, side, bezier(a.inner, c1, c2, a.outer, 0.7), bezier(a.inner, c1, c2, a.outer, 0.86), a.outer, -12);
}

void drawLids(cairo_t* cr, double side, LidPose pose) {
    switch (pose) {
    case LidPose::Open:
        drawLidsOpen(cr, side);
        break;
    case LidPose::Closed:
        drawLidsClosed(cr, side);
        break;
    case LidPose::Squeezed:
        drawLidsSqueezed(cr, side);
        break;
    case LidPose::Squint:
        drawLidsSquint(cr, side);
        break;
    }
}

// --- brows --------------------------------------------------------------------------------------

// The viewer's-left brow by its inner end, arch and outer end heights; the right brow mirrors it.
struct BrowShape {
    // Heights are portrait y values, so a smaller number is higher on the face.
    double inner, arch, outer;
};

// The slant carries the mood. Angry has its inner end at -62 and its outer end at -94, so the brow
// drops toward the nose; Sad reverses this with -96 and -68.
BrowShape browShape(Mood mood) {
    switch (mood) {
    case Mood::Normal:
        return {-76, -100, -72};
    case Mood::Happy:
        return {-88, -114, -80};
    case Mood::Angry:
        return {-62, -88, -94};
    case Mood::Sad:
        return {-96, -96, -68};
    case Mood::BlowIn:
        return {-98, -118, -90};
    case Mood::BlowOut:
        return {-90, -112, -98};
    }
    // Reached only by a value that is none of the listed moods, which then gets the Normal brow.
    return {-76, -100, -72};
}

void drawBrows(cairo_t* cr, Mood mood) {
    const BrowShape b = browShape(mood);
    for (double side : {-1.0, 1.0}) {
        const double inX = side * 40, outX = side * 136;
        // The arch height is given to both control points, so the brow itself stays below it:
        // Normal, with an arch of -100, passes y -93.5 at its middle. The width shrinks from 15 at
        // the nose to 4 at the temple.
        taperedCurve(cr, {inX, b.inner}, {side * 68, b.arch}, {side * 110, b.arch}, {outX, b.outer}, 15, 13, 4);
        // The gradient is fixed in height and does not move with the brow, so a raised brow takes
        // more of the top tint.
        cairo_pattern_t* fill = verticalGradient(-120, -55, {{0, mix(kBrow, kHairShine, 0.4)}, {1, kBrow}});
        cairo_set_source(cr, fill);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);
        setColor(cr, ink(kBrow, 0.4));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// --- lips ---------------------------------------------------------------------------------------

void fillLips(cairo_t* cr) {
    // Expects a finished lip outline as the current path, and uses it up: the fill preserves it
    // for the stroke, which then clears it.
    cairo_pattern_t* fill = verticalGradient(kPortraitMouthY - 16, kPortraitMouthY + 22,
                                             {{0, mix(kLip, kBerry, 0.25)}, {1, mix(kLip, kSnow, 0.2)}});
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    setColor(cr, ink(kLip, 0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void mouthLine(cairo_t* cr, Pt a, Pt c1, Pt c2, Pt b) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
    setColor(cr, ink(kLip, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void lipShine(cairo_t* cr, double x, double y) {
    ellipsePath(cr, x, y, 7, 3);
    setColor(cr, kSnow, 0.6);
    cairo_fill(cr);
}

void drawLipsNormal(cairo_t* cr) {
    const double y = kPortraitMouthY;
    cairo_new_path(cr);
    cairo_move_to(cr, -36, y - 6);
    cairo_curve_to(cr, -26, y - 12, -16, y - 16, -8, y - 13);
    cairo_curve_to(cr, -4, y - 12, -2, y - 10, 0, y - 9);
    cairo_curve_to(cr, 2, y - 10, 4, y - 12, 8, y - 13);
    cairo_curve_to(cr, 16, y - 16, 26, y - 12, 36, y - 6);
    // One curve makes the whole lower lip. Its controls at y + 20 bring it down only to y + 13.5,
    // which is 127.5.
    cairo_curve_to(cr, 26, y + 20, -26, y + 20, -36, y - 6);
    cairo_close_path(cr);
    fillLips(cr);
    // The controls lie below the ends, so the corners of the mouth turn up slightly. drawLipsAngry
    // does the opposite, with controls above the ends.
    mouthLine(cr, {-35, y - 6}, {-14, y + 6}, {14, y + 6}, {35, y - 6});
    lipShine(cr, -8, y + 9);
}

void drawLipsHappy(cairo_t* cr) {
    const double y = kPortraitMouthY;
    cairo_new_path(cr);
    cairo_move_to(cr, -42, y - 12);
    cairo_curve_to(cr, -20, y - 4, 20, y - 4, 42, y - 12);
    cairo_curve_to(cr, 38, y + 34, -38, y + 34, -42, y - 12);
    cairo_close_path(cr);
    cairo_save(cr);
    // Keeps the teeth and tongue inside the mouth. The teeth are a plain rectangle from x -44 to
    // 44, wider than the mouth's 84 units, and rely on this clip for their shape.
    cairo_clip_preserve(cr);
    setColor(cr, {0.58, 0.16, 0.28});
    cairo_fill(cr);
    // Teeth along the top, a tongue at the bottom.
    setColor(cr, kSnow);
    cairo_rectangle(cr, -44, y - 16, 88, 19);
    cairo_fill(cr);
    ellipsePath(cr, 0, y + 26, 22, 12);
    setColor(cr, {0.98, 0.55, 0.62});
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline is traced again because the fills above used up the path and cairo_restore does
    // not bring a path back. Keep these points equal to the first set, or the lips will not fit
    // the mouth.
    cairo_move_to(cr, -42, y - 12);
    cairo_curve_to(cr, -20, y - 4, 20, y - 4, 42, y - 12);
    cairo_curve_to(cr, 38, y + 34, -38, y + 34, -42, y - 12);
    cairo_close_path(cr);
    setColor(cr, kLip);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, ink(kLip, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawLipsAngry(cairo_t* cr) {
    const double y = kPortraitMouthY;
    cairo_new_path(cr);
    cairo_move_to(cr, -26, y + 8);
    cairo_curve_to(cr, -14, y - 6, 14, y - 6, 26, y + 8);
    cairo_curve_to(cr, 18, y + 20, -18, y + 20, -26, y + 8);
    cairo_close_path(cr);
    fillLips(cr);
    mouthLine(cr, {-25, y + 8}, {-10, y + 1}, {10, y + 1}, {25, y + 8});
    lipShine(cr, -6, y + 13);
}

void drawLipsSad(cairo_t* cr) {
    const double y = kPortraitMouthY;
    cairo_new_path(cr);
    cairo_move_to(cr, -32, y + 12);
    cairo_curve_to(cr, -20, y - 4, 20, y - 4, 32, y + 12);
    // The lower edge arches up as well, since its controls are above the corners. At the middle
    // the lips run from y to y + 7.5, while the corners hang at y + 12.
    cairo_curve_to(cr, 20, y + 6, -20, y + 6, -32, y + 12);
    cairo_close_path(cr);
    fillLips(cr);
    // A little wobble of the lower lip.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, y + 14);
    cairo_curve_to(cr, -6, y + 20, 6, y + 20, 14, y + 14);
    setColor(cr, ink(kLip, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawLipsBlow(cairo_t* cr, bool in) {
    const double y = kPortraitMouthY + 2;
    // The two wind frames differ only in this factor: the lips measure 18 by 20 in radius for
    // BlowIn and 15.3 by 17 for BlowOut, and the opening shrinks with them.
    const double r = in ? 1.0 : 0.85;
    ellipsePath(cr, 0, y, 18 * r, 20 * r);
    fillLips(cr);
    ellipsePath(cr, 0, y + 1, 8 * r, 10 * r);
    setColor(cr, {0.58, 0.16, 0.28});
    cairo_fill(cr);
    lipShine(cr, -6, y + 12 * r);
}

void drawLips(cairo_t* cr, Mood mood) {
    switch (mood) {
    case Mood::Normal:
        drawLipsNormal(cr);
        break;
    case Mood::Happy:
        drawLipsHappy(cr);
        break;
    case Mood::Angry:
        drawLipsAngry(cr);
        break;
    case Mood::Sad:
        drawLipsSad(cr);
        break;
    case Mood::BlowIn:
        drawLipsBlow(cr, true);
        break;
    case Mood::BlowOut:
        drawLipsBlow(cr, false);
        break;
    }
}

// --- shoulders ----------------------------------------------------------------------------------

void drawTowel(cairo_t* cr, Rgb towel);

void drawShoulders(cairo_t* cr, Rgb cape, ShoulderWear wear) {
    // Neck, with the chin's shadow across its top.
    cairo_new_path(cr);
    // The neck begins at y 100, well above the chin at 168, so a Head layer drawn over this one
    // hides its top and no gap shows at the jaw.
    roundedRectPath(cr, -46, 100, 92, 200, 30);
    cairo_pattern_t* neck = verticalGradient(100, 300, {{0, kSkinShade}, {0.5, kSkin}, {1, kSkin}});
    cairo_set_source(cr, neck);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(neck);
    setColor(cr, ink(kSkin, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    softGlow(cr, 0, 176, 56, kSkinShade, 0.7);
    // The neck and its shadow are shared by both garments. The towel takes the same colour
    // argument as the cape.
    if (wear == ShoulderWear::Towel) {
        drawTowel(cr, cape);
        return;
    }
    // The salon cape over her shoulders.
    cairo_new_path(cr);
    cairo_move_to(cr, -54, 226);
    cairo_curve_to(cr, -150, 236, -236, 260, -256, 340);
    cairo_line_to(cr, -290, 560);
    cairo_line_to(cr, 290, 560);
    cairo_line_to(cr, 256, 340);
    cairo_curve_to(cr, 236, 260, 150, 236, 54, 226);
    cairo_curve_to(cr, 30, 246, -30, 246, -54, 226);
    cairo_close_path(cr);
    cairo_save(cr);
    // The folds and the scatter below may run past the cloth and are cut here. Near y 270 the cape
    // is narrower than the 500 units over which the pattern is spread.
    cairo_clip_preserve(cr);
    cairo_pattern_t* body = verticalGradient(220, 520, {{0, mix(cape, kSnow, 0.35)}, {1, cape}});
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Soft folds falling from the shoulders, and a scatter of snowflakes and stars on the cloth.
    setColor(cr, ink(cape, 0.2), 0.45);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {-170.0, -95.0, 95.0, 170.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x * 0.8, 280);
        // Each fold drifts outward as it falls: the one for x 170 starts at 136 and ends at 183.6.
        cairo_curve_to(cr, x * 0.9, 360, x, 420, x * 1.08, 520);
        cairo_stroke(cr);
    }
    // A constant start value, so the pattern does not depend on the run. The draws below are taken
    // in a fixed order, and adding or removing one can rearrange the scatter.
    std::uint32_t seed = 515u;
    for (int i = 0; i < 22; ++i) {
        const double x = -250 + 500 * random01(seed);
        const double y = 270 + 260 * random01(seed);
        // Every third item is a star: 8 stars and 14 snowflakes out of 22.
        if (i % 3 == 0) {
            setColor(cr, kGold, 0.9);
            starPath(cr, x, y, 9, 4, random01(seed));
            cairo_fill(cr);
        } else {
            snowflake(cr, x, y, 9 + 4 * random01(seed), 2.5, kSnow, 0.85);
        }
    }
    cairo_restore(cr);
    setColor(cr, ink(cape));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // A white ruffled collar and a gold star clasp.
    cairo_new_path(cr);
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const double x = -62 + 124 * t;
        // The half sine lets the collar hang: its ends are at y 228 and its middle at 250.
        const double y = 228 + 22 * std::sin(t * kPi);
        // Without a new sub-path, cairo_arc would join each circle to the one before with a
        // straight line. The centres are 15.5 apart in x and the radius is 13, so the circles
        // overlap into one ruffle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 13, 0, 2 * kPi);
    }
    setColor(cr, kSnow);
    cairo_fill_preserve(cr);
    setColor(cr, kIceBlue);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    starPath(cr, 0, 258, 17, 8);
    setColor(cr, kGold);
    cairo_fill_preserve(cr);
    setColor(cr, ink(kGold, 0.5));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A fluffy towel wrapped round her shoulders, tucked in front, with a striped hem.
void drawTowel(cairo_t* cr, Rgb towel) {
    // Bare shoulders above the towel.
    cairo_new_path(cr);
    cairo_move_to(cr, -46, 228);
    cairo_curve_to(cr, -140, 236, -226, 262, -244, 330);
    // This straight lower edge is outlined too, but the towel's body is painted over it later:
    // there the towel is 250 wide on each side, against 244 here.
    cairo_line_to(cr, 244, 330);
    cairo_curve_to(cr, 226, 262, 140, 236, 46, 228);
    cairo_close_path(cr);
    setColor(cr, kSkin);
    cairo_fill_preserve(cr);
    setColor(cr, ink(kSkin, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -262, 560);
    cairo_line_to(cr, -250, 330);
    cairo_curve_to(cr, -120, 300, 120, 300, 250, 330);
    cairo_line_to(cr, 262, 560);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* body = verticalGradient(300, 520, {{0, mix(towel, kSnow, 0.45)}, {1, towel}});
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Terry loops: little soft arcs all over, and the tucked-in fold down the front.
    setColor(cr, kSnow, 0.35);
    cairo_set_line_width(cr, 2.5);
    std::uint32_t seed = 808u;
    for (int i = 0; i < 70; ++i) {
        const double x = -250 + 500 * random01(seed), y = 320 + 230 * random01(seed);
        cairo_new_path(cr);
        // From pi to 2 pi is the upper half of the circle when y points down, so each loop is a
        // small bump.
        cairo_arc(cr, x, y, 5, kPi, 2 * kPi);
        cairo_stroke(cr);
    }
    setColor(cr, ink(towel, 0.2), 0.5);
    cairo_set_line_width(cr, 7);
    cairo_new_path(cr);
    cairo_move_to(cr, -30, 318);
    cairo_curve_to(cr, 10, 380, 30, 440, 40, 560);
    cairo_stroke(cr);
    cairo_restore(cr);
    setColor(cr, ink(towel));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The rolled upper edge.
    cairo_new_path(cr);
    // The wide stroke follows the top of the towel closely, at y 306.5 in the middle against
    // 307.5, and so hides the cut edge beneath it. The thin line then runs along the centre of the
    // roll.
    cairo_move_to(cr, -254, 332);
    cairo_curve_to(cr, -120, 298, 120, 298, 254, 332);
    setColor(cr, mix(towel, kSnow, 0.6));
    cairo_set_line_width(cr, 20);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, ink(towel, 0.3), 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace

// Samples the curves that headPath draws, 16 points to a piece, giving 96 in all. The end of a
// piece is left out because the next one begins there, and the last would repeat the first point,
// so the caller has to join the last point to the first.
std::vector<PortraitPoint> portraitFaceOutline() {
    std::vector<PortraitPoint> points;
    Pt from = kHeadStart;
    for (const auto& c : kHeadCurves) {
        for (int i = 0; i < 16; ++i) {
            const Pt p = bezier(from, c[0], c[1], c[2], i / 16.0);
            points.push_back({p.x, p.y});
        }
        from = c[2];
    }
    return points;
}

// Samples the curve at 25 points, steps half the width to either side along the normal, then goes
// out along one side and back along the other. It clears the current path and leaves the closed
// shape for the caller to fill or stroke.
void taperedCurve(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double w0, double wMid, double w1) {
    constexpr int kSteps = 24;
    std::array<Pt, kSteps + 1> left{}, right{};
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const Pt p = bezier(a, b, c, d, t);
        // The direction comes from two nearby points on the curve. At the ends t is held within 0
        // to 1, so one of them is the end point itself.
        const Pt q = bezier(a, b, c, d, std::min(1.0, t + 0.01));
        const Pt o = bezier(a, b, c, d, std::max(0.0, t - 0.01));
        double nx = -(q.y - o.y), ny = q.x - o.x;
        // The floor avoids a division by zero where the two nearby points coincide; the normal is
        // then zero and the stroke has no width there.
        const double len = std::max(1e-9, std::hypot(nx, ny));
        nx /= len;
        ny /= len;
        // Two straight ramps meet at the middle, and the result is halved because it is applied on
        // both sides. Widths 2.5, 6 and 8 give 7 at t = 0.75, so 3.5 each way.
        const double w = (t < 0.5 ? w0 + (wMid - w0) * (t / 0.5) : wMid + (w1 - wMid) * ((t - 0.5) / 0.5)) / 2;
        left[i] = {p.x + nx * w, p.y + ny * w};
        right[i] = {p.x - nx * w, p.y - ny * w};
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i <= kSteps; ++i) {
        cairo_line_to(cr, left[i].x, left[i].y);
    }
    for (int i = kSteps; i >= 0; --i) {
        cairo_line_to(cr, right[i].x, right[i].y);
    }
    cairo_close_path(cr);
}

// Hands out the points used for drawing, so rooms that draw along the lids follow a change in
// almond without edits.
PortraitEyeShape portraitEyeShape(double side) {
    const Almond a = almond(side);
    return {{a.inner.x, a.inner.y}, {a.upper1.x, a.upper1.y}, {a.upper2.x, a.upper2.y},
            {a.outer.x, a.outer.y}, {a.lower1.x, a.lower1.y}, {a.lower2.x, a.lower2.y}};
}

// Left means side -1 throughout. Brows, lips, lids and shoulders each read their own fields of the
// pose; the other parts ignore it. Lid skin hides or frames the eye only when it is drawn after
// the eye white and the iris.
void drawPortraitPart(cairo_t* cr, PortraitPart part, const PortraitPose& pose) {
    // Colours, line settings and clips set by a layer end with the matching restore and do not
    // leak to the caller. The current path is not covered by this and is lost.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (part) {
    case PortraitPart::Head:
        drawHead(cr);
        break;
    case PortraitPart::Nose:
        drawNose(cr);
        break;
    case PortraitPart::EyeWhites:
        drawEyeWhite(cr, -1);
        drawEyeWhite(cr, 1);
        break;
    case PortraitPart::EyeWhiteLeft:
        drawEyeWhite(cr, -1);
        break;
    case PortraitPart::EyeWhiteRight:
        drawEyeWhite(cr, 1);
        break;
    case PortraitPart::IrisLeft:
        drawIris(cr, -1);
        break;
    case PortraitPart::IrisRight:
        drawIris(cr, 1);
        break;
    case PortraitPart::LidsLeft:
        drawLids(cr, -1, pose.lids);
        break;
    case PortraitPart::LidsRight:
        drawLids(cr, 1, pose.lids);
        break;
    case PortraitPart::Brows:
        drawBrows(cr, pose.brows);
        break;
    case PortraitPart::Lips:
        drawLips(cr, pose.lips);
        break;
    case PortraitPart::Shoulders:
        drawShoulders(cr, pose.capeColor, pose.wear);
        break;
    }
    cairo_restore(cr);
}

}  // namespace gk::assetgen::art
