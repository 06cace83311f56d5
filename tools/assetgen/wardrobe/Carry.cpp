// What she holds and stands in, drawn light for the tints: five handbags hanging from the hand on the
// picture's right (round purse, heart bag, tote, clutch, backpack) and five pairs of shoes (snow boots,
// ballet flats, ankle boots, ice skates, sneakers).

#include "wardrobe/Kit.h"

#include <cmath>

namespace gk::assetgen::wardrobe {

using namespace art;
using namespace art::figure;

namespace {

// A strap from the hand down to two points on the bag.
void strap(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // Both control points sit at kHandY - 20, so with ends at equal height the strap peaks three
    // quarters of the way from the bag up to that line.
    cairo_curve_to(cr, x0 - 4, kHandY - 20, x1 + 4, kHandY - 20, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, kTintInk);
    // The wide ink stroke goes down first and the grey one covers its middle, leaving a 1.5 unit
    // rim on each side. The path is preserved between them so both follow the same curve.
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.86, 0.86, 0.86);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A grey disc with an ink rim, drawn last or nearly so by the bags because it has to lie over
// their fills and seams.
void clasp(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The centre line shared by all the bags, so changing it moves them together with their straps and
// clasps.
constexpr double kBagX = kHandX + 8;

void roundPurse(cairo_t* cr) {
    // The strap is drawn before the body so that the body hides its ends: at 30 units from the
    // centre the circle's top is near y = 465, and the strap stops at 470.
    strap(cr, kBagX - 30, 470, kBagX + 30, 470, 6);
    cairo_new_path(cr);
    cairo_arc(cr, kBagX, 500, 46, 0, 2 * kPi);
    // The two heights are the circle's top and bottom, 500 - 46 and 500 + 46; they have to follow
    // if the circle changes.
    lightFill(cr, 454, 546);
    cairo_new_path(cr);
    cairo_arc(cr, kBagX, 500, 32, 0, 2 * kPi);
    seam(cr, 2, 0.78);
    clasp(cr, kBagX, 458, 6);
}

void heartBag(cairo_t* cr) {
    strap(cr, kBagX - 34, 468, kBagX + 34, 468, 6);
    cairo_new_path(cr);
    heartPath(cr, kBagX, 500, 104);
    lightFill(cr, 450, 548);
    cairo_new_path(cr);
    // The same heart at a smaller size about the same centre makes the stitched line inside the
    // border.
    heartPath(cr, kBagX, 500, 74);
    seam(cr, 2, 0.78);
    clasp(cr, kBagX, 486, 6);
}

void tote(cairo_t* cr) {
    // Two narrow loops, one each side of the centre, ending 2 units below the bag's top edge so
    // the body covers their ends.
    strap(cr, kBagX - 26, 452, kBagX - 8, 452, 5);
    strap(cr, kBagX + 8, 452, kBagX + 26, 452, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, kBagX - 46, 450);
    cairo_line_to(cr, kBagX + 46, 450);
    cairo_line_to(cr, kBagX + 56, 552);
    cairo_line_to(cr, kBagX - 56, 552);
    cairo_close_path(cr);
    lightFill(cr, 450, 552);
    cairo_new_path(cr);
    starPath(cr, kBagX, 502, 20, 9);
    cairo_set_source_rgb(cr, 0.74, 0.74, 0.74);
    cairo_fill(cr);
    // No cairo_new_path is needed, as cairo_fill has just cleared the star. At this height the
    // sides are about 47.6 units from the centre, so 48 carries the seam right across.
    cairo_move_to(cr, kBagX - 48, 466);
    cairo_line_to(cr, kBagX + 48, 466);
    seam(cr, 2, 0.8);
}

void clutch(cairo_t* cr) {
    // A short chain from the hand, the envelope below it.
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_new_sub_path(cr);
        // Each link sits 9 units below the last but is 10 tall, so neighbours overlap by 1 and
        // read as a chain. The envelope, painted later, covers any link that hangs below its top.
        ellipsePath(cr, kBagX - 4 + i * 2, kHandY + 12 + i * 9, 3.5, 5);
    }
    setColor(cr, mix(kTintInk, kTintWhite, 0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRectPath(cr, kBagX - 52, 462, 104, 60, 10);
    lightFill(cr, 462, 522);
    cairo_new_path(cr);
    // The flap: a shallow V whose tip at y = 500 lies under the clasp at 498. It starts at 468 on
    // the sides and draws in by 2 units at the top, near the rounded corners.
    cairo_move_to(cr, kBagX - 52, 468);
    cairo_line_to(cr, kBagX, 500);
    cairo_line_to(cr, kBagX + 52, 468);
    cairo_line_to(cr, kBagX + 50, 462);
    cairo_line_to(cr, kBagX - 50, 462);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    clasp(cr, kBagX, 498, 6);
}

void backpack(cairo_t* cr) {
    // The strap's ends are 16 units from the centre and 6 below the top edge, beneath its flat
    // part, which reaches 18 units out before the corners begin.
    strap(cr, kBagX - 16, 446, kBagX + 16, 446, 6);
    cairo_new_path(cr);
    roundedRectPath(cr, kBagX - 48, 440, 96, 124, 30);
    lightFill(cr, 440, 564);
    cairo_new_path(cr);
    roundedRectPath(cr, kBagX - 32, 500, 64, 50, 14);
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The pocket's seam, 16 units below the pocket's top, with the small clasp centred on it.
    cairo_move_to(cr, kBagX - 32, 516);
    cairo_line_to(cr, kBagX + 32, 516);
    seam(cr, 2, 0.72);
    clasp(cr, kBagX, 516, 4);
    cairo_new_path(cr);
    cairo_arc(cr, kBagX, 470, 10, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.74, 0.74, 0.74);
    cairo_fill(cr);
}

// ---- Shoes, in front view on the foot of side s ----

// The toe-and-sole shape every shoe shares, from `top` at the ankle down to the sole.
void footShape(cairo_t* cr, double s, double top, double toeOut) {
    cairo_new_path(cr);
    // Every x is multiplied by s, so 1 and -1 give mirrored feet about x = 0. `toeOut` pushes out
    // only the outer side of the toe. The closed path is left for the caller to fill, and `top`
    // must be well above the sole or the side curves fold over.
    cairo_move_to(cr, s * (kAnkleX - 15), top);
    cairo_line_to(cr, s * (kAnkleX + 15), top);
    cairo_curve_to(cr, s * (kAnkleX + 16), top + 20, s * (kFootX + 20 + toeOut), kSoleY - 30,
                   s * (kFootX + 24 + toeOut), kSoleY - 8);
    cairo_curve_to(cr, s * (kFootX + 24 + toeOut), kSoleY + 4, s * (kFootX - 26), kSoleY + 6, s * (kFootX - 27),
                   kSoleY - 6);
    cairo_curve_to(cr, s * (kFootX - 28), kSoleY - 30, s * (kAnkleX - 17), top + 20, s * (kAnkleX - 15), top);
    cairo_close_path(cr);
}

// The lower edge is the upper edge moved down by `thickness`, so the band is equally deep along
// its length. Shoes call this after filling the upper, so that it covers the upper's bottom edge.
void sole(cairo_t* cr, double s, double thickness, double grey) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * (kFootX - 28), kSoleY - 4);
    cairo_curve_to(cr, s * (kFootX - 20), kSoleY + 2, s * (kFootX + 20), kSoleY + 2, s * (kFootX + 26), kSoleY - 6);
    cairo_line_to(cr, s * (kFootX + 26), kSoleY - 6 + thickness);
    cairo_curve_to(cr, s * (kFootX + 20), kSoleY + 2 + thickness, s * (kFootX - 20), kSoleY + 2 + thickness,
                   s * (kFootX - 28), kSoleY - 4 + thickness);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void snowBoot(cairo_t* cr, double s) {
    footShape(cr, s, 748, 2);
    lightFill(cr, 748, kSoleY);
    sole(cr, s, 9, 0.7);
    for (int i = 0; i < 5; ++i) {
        // Five puffs 10 units apart with radius 11 overlap into one cuff, their heights
        // alternating between 748 and 752. They come after the boot's fill to hide its straight
        // top edge.
        const double x = s * (kAnkleX - 20 + i * 10), y = 748 + (i % 2) * 4;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 11, 0, 2 * kPi);
        lightFill(cr, y - 11, y + 11, 2);
    }
    // Adds to the current path without clearing it, so it relies on the last lightFill leaving the
    // path empty.
    cairo_move_to(cr, s * (kAnkleX - 12), 800);
    cairo_curve_to(cr, s * (kAnkleX - 4), 808, s * (kAnkleX + 8), 808, s * (kAnkleX + 16), 800);
    seam(cr, 2, 0.78);
}

void balletFlat(cairo_t* cr, double s) {
    footShape(cr, s, 834, 0);
    lightFill(cr, 834, kSoleY);
    cairo_new_path(cr);
    cairo_move_to(cr, s * (kAnkleX - 14), 838);
    cairo_curve_to(cr, s * (kAnkleX - 4), 846, s * (kAnkleX + 8), 846, s * (kAnkleX + 16), 838);
    seam(cr, 2, 0.7);
    // The little bow.
    for (double d : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The offset d * 7 equals the loop's half-width, so the two loops meet at the foot's
        // centre. Only the centre is multiplied by s, as the bow is symmetrical.
        ellipsePath(cr, s * kFootX + d * 7, 846, 7, 4.5);
        cairo_set_source_rgb(cr, 0.74, 0.74, 0.74);
        cairo_fill_preserve(cr);
        setColor(cr, kTintInk);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void ankleBoot(cairo_t* cr, double s) {
    footShape(cr, s, 786, 1);
    lightFill(cr, 786, kSoleY);
    sole(cr, s, 8, 0.62);
    // Gives four crosses, at y = 796, 807, 818 and 829, each 6 tall with a gap of 5. They collect
    // in one path, which the single seam call after the loop draws.
    for (double y = 796; y < 836; y += 11) {
        cairo_move_to(cr, s * (kAnkleX - 6), y);
        cairo_line_to(cr, s * (kAnkleX + 6), y + 6);
        cairo_move_to(cr, s * (kAnkleX + 6), y);
        cairo_line_to(cr, s * (kAnkleX - 6), y + 6);
    }
    seam(cr, 1.8, 0.64);
}

// Painted from the bottom up: blade, posts, boot, sole, laces. The boot and sole must follow the
// posts to cover their upper ends.
void iceSkate(cairo_t* cr, double s) {
    // The blade first, below the sole.
    cairo_new_path(cr);
    cairo_move_to(cr, s * (kFootX - 26), kSoleY + 6);
    cairo_line_to(cr, s * (kFootX + 22), kSoleY + 6);
    cairo_curve_to(cr, s * (kFootX + 34), kSoleY + 6, s * (kFootX + 34), kSoleY + 24, s * (kFootX + 22), kSoleY + 24);
    cairo_line_to(cr, s * (kFootX - 26), kSoleY + 24);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.82, 0.82, 0.82);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double dx : {-16.0, 14.0}) {
        cairo_new_path(cr);
        // The post is centred by subtracting 3 after mirroring, since a rectangle's width runs
        // rightwards on either foot. It reaches kSoleY + 8, 2 units into the blade, so no gap
        // shows.
        cairo_rectangle(cr, s * (kFootX + dx) - 3, kSoleY, 6, 8);
        cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
        cairo_fill(cr);
    }
    footShape(cr, s, 770, 0);
    lightFill(cr, 770, kSoleY);
    sole(cr, s, 6, 0.7);
    // Five straight laces, from y = 782 to 830.
    for (double y = 782; y < 840; y += 12) {
        cairo_move_to(cr, s * (kAnkleX - 8), y);
        cairo_line_to(cr, s * (kAnkleX + 8), y);
    }
    seam(cr, 2, 0.64);
}

void sneaker(cairo_t* cr, double s) {
    footShape(cr, s, 812, 2);
    lightFill(cr, 812, kSoleY);
    sole(cr, s, 10, 0.86);
    cairo_new_path(cr);
    // A curved stripe across the toe, above the sole band, drawn after the sole so neither hides
    // it.
    cairo_move_to(cr, s * (kFootX - 26), kSoleY - 16);
    cairo_curve_to(cr, s * (kFootX - 8), kSoleY - 26, s * (kFootX + 10), kSoleY - 26, s * (kFootX + 26), kSoleY - 14);
    seam(cr, 3, 0.66);
    // Four laces, from y = 820 to 844, each rising 2 units towards the outer side.
    for (double y = 820; y < 846; y += 8) {
        cairo_move_to(cr, s * (kAnkleX - 8), y);
        cairo_line_to(cr, s * (kAnkleX + 10), y - 2);
    }
    seam(cr, 1.8, 0.64);
}

}  // namespace

// Bags 1 to 4 are picked by number; 5 and any other value, zero included, give the backpack. The
// round line join stays set on the context afterwards.
void handbag(cairo_t* cr, int n) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (n) {
    case 1:
        roundPurse(cr);
        break;
    case 2:
        heartBag(cr);
        break;
    case 3:
        tote(cr);
        break;
    case 4:
        clutch(cr);
        break;
    default:
        backpack(cr);
        break;
    }
}

// Draws one shoe, so a pair takes two calls, with `side` 1 and -1. It is a plain multiplier on x,
// and another size would shift and stretch the shoe. Numbers outside 1 to 4 give the sneaker.
void shoe(cairo_t* cr, int n, double side) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (n) {
    case 1:
        snowBoot(cr, side);
        break;
    case 2:
        balletFlat(cr, side);
        break;
    case 3:
        ankleBoot(cr, side);
        break;
    case 4:
        iceSkate(cr, side);
        break;
    default:
        sneaker(cr, side);
        break;
    }
}

}  // namespace gk::assetgen::wardrobe
