// The five dresses, drawn light for the rooms' tints: a party dress with fur trim, a snowflake ball gown,
// a knitted jumper dress, a skater dress with stars and a velvet dress with a bow.

#include "wardrobe/Kit.h"

#include <algorithm>
#include <cmath>

namespace gk::assetgen::wardrobe {

using namespace art;
using namespace art::figure;

namespace {

// A fluffy edge: overlapping puffs along a polyline of points, white with grey shadows.
void furAlong(cairo_t* cr, const double (*pts)[2], int count, double r) {
    // All outlines are stroked before any white goes down, so the second pass covers every line
    // that falls inside a neighbouring puff. Only the outer half of the 2.4 stroke survives, as
    // one rim round the whole fluffy edge; drawing each puff complete in turn would leave rings
    // showing.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i + 1 < count; ++i) {
            const double dx = pts[i + 1][0] - pts[i][0], dy = pts[i + 1][1] - pts[i][1];
            const double len = std::hypot(dx, dy);
            // Puffs sit at least 0.9 r apart on segments long enough for that. The party dress's
            // first hem segment is about 38.3 long with r 17, so 38.3 / 15.3 truncates to 2 puffs
            // about 19 apart. The minimum of 1 gives a very short segment its puff and keeps the
            // division for t away from zero.
            const int steps = std::max(1, static_cast<int>(len / (r * 0.9)));
            // The loop stops short of the segment's end, because the next segment starts with a
            // puff at that same point.
            for (int k = 0; k < steps; ++k) {
                const double t = static_cast<double>(k) / steps;
                const double x = pts[i][0] + dx * t, y = pts[i][1] + dy * t;
                // The radius varies between 0.7 r and r, and depends only on the indices. Both
                // passes therefore get the same circle for each puff, which the white fill needs
                // to match its outline.
                const double wobble = 0.85 + 0.15 * std::sin((i * 7 + k) * 1.7);
                cairo_new_path(cr);
                cairo_arc(cr, x, y, r * wobble, 0, 2 * kPi);
                if (pass == 0) {
                    setColor(cr, kTintInk);
                    cairo_set_line_width(cr, 2.4);
                    cairo_stroke(cr);
                } else {
                    setColor(cr, kTintWhite);
                    cairo_fill(cr);
                }
            }
        }
    }
    // Soft grey tufts so the fur reads under any colour.
    for (int i = 0; i + 1 < count; ++i) {
        // One small tuft per segment, set a little right of and below its midpoint, so the number
        // of points passed in also sets how many tufts show.
        const double x = (pts[i][0] + pts[i + 1][0]) / 2, y = (pts[i][1] + pts[i + 1][1]) / 2;
        cairo_new_path(cr);
        cairo_arc(cr, x + r * 0.2, y + r * 0.25, r * 0.35, 0, 2 * kPi);
        setColor(cr, kTintShade);
        cairo_fill(cr);
    }
}

// A sleeve over the arm on `side` from the shoulder to `t` (0..1 of the way to the wrist), `width` thick.
void sleeve(cairo_t* cr, double side, double width) {
    armPath(cr, side);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The same arm path is stroked twice, first in ink 5 wider and then in white, which leaves a
    // rim of 2.5 on each side. The first stroke must preserve the path for the second.
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, width + 5);
    cairo_stroke_preserve(cr);
    setColor(cr, kTintWhite);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A puffed short sleeve on the upper arm.
void puffSleeve(cairo_t* cr, double side, double rx, double ry) {
    const double x = side * (kShoulderX + 14), y = kShoulderY + 34;
    // The arguments are x first, then y, so this is the upper arm's lean away from straight down,
    // not from the x axis. Rotating by its negative lays the ellipse's ry axis along the arm,
    // mirrored by the sign of side.
    const double angle = side * std::atan2(kElbowX - kShoulderX, kElbowY - kShoulderY);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -angle);
    ellipsePath(cr, 0, 0, rx, ry);
    // Path points are fixed when they are added, so restoring here keeps the tilted ellipse while
    // the fill's y range is read in upright figure coordinates.
    cairo_restore(cr);
    lightFill(cr, y - ry, y + ry);
    // Two creases, each bowing away from the middle because its control points lie 1.3 times as
    // far out as its ends. With rx 30 and k -0.4 the ends are at -12 and the controls at -15.6.
    for (double k : {-0.4, 0.35}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -angle);
        cairo_move_to(cr, rx * k, -ry * 0.8);
        cairo_curve_to(cr, rx * k * 1.3, -ry * 0.2, rx * k * 1.3, ry * 0.2, rx * k, ry * 0.8);
        cairo_restore(cr);
        seam(cr, 2);
    }
}

// The fitted top every dress shares: from a neckline at `neckY` (its middle dipping to `dipY`) and
// `neckHalf` wide, over the shoulders when `shoulders`, down to the waist; then the skirt path `skirt` adds.
void bodice(cairo_t* cr, double neckHalf, double neckY, double dipY, bool shoulders) {
    // Starts the dress outline and leaves it open at the right waist. skirtDown must follow from
    // that point and bodiceLeftUp after it, since each continues from where the last one ended.
    // Callers begin a new path first, so nothing else joins the fill.
    cairo_move_to(cr, -neckHalf, neckY);
    // dipY places the control points, so the middle of the neckline drops three quarters of the
    // way to it. The party dress's 146 and 182 give a lowest point of 173.
    cairo_curve_to(cr, -neckHalf * 0.5, dipY, neckHalf * 0.5, dipY, neckHalf, neckY);
    if (shoulders) {
        cairo_curve_to(cr, neckHalf + 16, neckY + 2, kShoulderX - 4, kShoulderY - 10, kShoulderX + 2, kShoulderY + 2);
        cairo_curve_to(cr, kShoulderX + 4, kShoulderY + 30, kChestHalf + 4, kChestY - 30, kChestHalf + 3, kChestY);
    } else {
        // Without shoulders the edge goes straight from the neckline's end to the side of the
        // chest, leaving the shoulder bare.
        cairo_curve_to(cr, neckHalf + 8, neckY + 20, kChestHalf + 4, kChestY - 40, kChestHalf + 3, kChestY);
    }
    cairo_curve_to(cr, kChestHalf + 2, kChestY + 30, kWaistHalf + 2, kWaistY - 40, kWaistHalf + 2, kWaistY);
}

// The mirror of bodice's right side, run backwards from the left waist to the neckline's start. It
// needs the same neckHalf, neckY and shoulders as the bodice call, or the closing line would cut
// across the gap between the two ends.
void bodiceLeftUp(cairo_t* cr, double neckHalf, double neckY, bool shoulders) {
    cairo_curve_to(cr, -kWaistHalf - 2, kWaistY - 40, -kChestHalf - 2, kChestY + 30, -kChestHalf - 3, kChestY);
    if (shoulders) {
        cairo_curve_to(cr, -kChestHalf - 4, kChestY - 30, -kShoulderX - 4, kShoulderY + 30, -kShoulderX - 2,
                       kShoulderY + 2);
        cairo_curve_to(cr, -kShoulderX + 4, kShoulderY - 10, -neckHalf - 16, neckY + 2, -neckHalf, neckY);
    } else {
        cairo_curve_to(cr, -kChestHalf - 4, kChestY - 40, -neckHalf - 8, neckY + 20, -neckHalf, neckY);
    }
    cairo_close_path(cr);
}

// A skirt from the waist flaring to `hemHalf` at `hemY`, its hem scalloped `scallops` times (0: smooth).
void skirtDown(cairo_t* cr, double hemHalf, double hemY, int scallops, double depth) {
    // Expects the current point at the right waist, where bodice stops, and works clockwise round
    // the skirt to the left waist.
    cairo_curve_to(cr, kWaistHalf + 10, kWaistY + 40, hemHalf * 0.8, hemY - (hemY - kWaistY) * 0.35, hemHalf, hemY);
    if (scallops <= 0) {
        cairo_curve_to(cr, hemHalf * 0.4, hemY + depth, -hemHalf * 0.4, hemY + depth, -hemHalf, hemY);
    } else {
        const double step = 2 * hemHalf / scallops;
        for (int i = 0; i < scallops; ++i) {
            const double x0 = hemHalf - i * step, x1 = x0 - step;
            // Scallops get shallower towards the sides. For the ball gown's 7 scallops at depth
            // 30, the middle one has bow 30 and the outermost, centred at about 206 of 240, has
            // about 21. The curve itself sags three quarters of bow below hemY.
            const double bow = depth * (1 - std::pow((x0 + x1) / 2 / hemHalf, 2) * 0.4);
            cairo_curve_to(cr, x0 - step * 0.2, hemY + bow, x1 + step * 0.2, hemY + bow, x1, hemY);
        }
    }
    cairo_curve_to(cr, -hemHalf * 0.8, hemY - (hemY - kWaistY) * 0.35, -kWaistHalf - 10, kWaistY + 40, -kWaistHalf - 2,
                   kWaistY);
}

void waistBand(cairo_t* cr, double height) {
    cairo_new_path(cr);
    // The band reaches 2 beyond the dress outline on each side, so it covers the outline at the
    // waist; a radius of half the height makes its ends fully round.
    roundedRectPath(cr, -kWaistHalf - 4, kWaistY - height / 2, 2 * kWaistHalf + 8, height, height / 2);
    cairo_set_source_rgb(cr, 0.80, 0.80, 0.80);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bow(cairo_t* cr, double cx, double cy, double size, double grey) {
    const Rgb c{grey, grey, grey};
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + s * size * 0.6, cy - size * 0.9, cx + s * size * 1.3, cy - size * 0.5,
                       cx + s * size * 1.1, cy + size * 0.1);
        cairo_curve_to(cr, cx + s * size * 1.0, cy + size * 0.6, cx + s * size * 0.5, cy + size * 0.4, cx, cy);
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill_preserve(cr);
        setColor(cr, kTintInk);
        // This width also serves the tails and the knot below, which set only their colour before
        // stroking.
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Tails.
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * size * 0.1, cy + size * 0.1);
        cairo_curve_to(cr, cx + s * size * 0.3, cy + size * 0.8, cx + s * size * 0.4, cy + size * 1.3,
                       cx + s * size * 0.7, cy + size * 1.7);
        cairo_line_to(cr, cx + s * size * 0.35, cy + size * 1.8);
        cairo_curve_to(cr, cx + s * size * 0.2, cy + size * 1.3, cx + s * size * 0.05, cy + size * 0.8, cx,
                       cy + size * 0.1);
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill_preserve(cr);
        setColor(cr, kTintInk);
        cairo_stroke(cr);
    }
    // The knot goes on last because it hides the point where both loops and tails meet.
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, size * 0.28, size * 0.32);
    setColor(cr, mix(c, kTintInk, 0.3));
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_stroke(cr);
}

void partyDress(cairo_t* cr) {
    // Sleeves come before the dress body, so the bodice covers their inner edges.
    for (double s : {-1.0, 1.0}) {
        puffSleeve(cr, s, 30, 36);
    }
    constexpr double kHemY = 600, kHemHalf = 150;
    cairo_new_path(cr);
    bodice(cr, 50, 146, 182, true);
    skirtDown(cr, kHemHalf, kHemY, 0, 26);
    bodiceLeftUp(cr, 50, 146, true);
    lightFill(cr, 140, kHemY);
    // Soft folds of the skirt.
    for (double x : {-70.0, 0.0, 70.0}) {
        // Each fold starts at 0.4 of its hem position, so the folds spread with the flare: the
        // right one runs from x 28 below the waist to 70 near the hem.
        cairo_move_to(cr, x * 0.4, kWaistY + 20);
        cairo_curve_to(cr, x * 0.6, kWaistY + 120, x * 0.9, kHemY - 120, x, kHemY - 4);
        seam(cr, 2.5, 0.82);
    }
    waistBand(cr, 16);
    bow(cr, 0, kWaistY, 16, 0.86);
    // Fur at the hem, round the neckline and at the sleeves' ends.
    double hem[9][2];
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        const double x = -kHemHalf + 2 * kHemHalf * t;
        hem[i][0] = x;
        // A parabola that follows the bowed hem closely enough for the fur to cover its line: y is
        // 598 at the ends and 616 in the middle, where the hem curve reaches 619.5. A change to
        // the skirt's depth needs a matching change here.
        hem[i][1] = kHemY + 18 * (1 - std::pow(x / kHemHalf, 2)) - 2;
    }
    furAlong(cr, hem, 9, 17);
    double neck[7][2];
    for (int i = 0; i < 7; ++i) {
        const double t = i / 6.0;
        // The angle falls from pi to 0, so the points run left to right. As y grows downwards, the
        // sine makes the fur hang: 150 at the ends and 180 in the middle, just below the
        // neckline's 173.
        const double a = kPi * (1 - t);
        neck[i][0] = 54 * std::cos(a);
        neck[i][1] = 150 + 30 * std::sin(a) * (1 - 0.2 * std::fabs(std::cos(a)));
    }
    furAlong(cr, neck, 7, 11);
    for (double s : {-1.0, 1.0}) {
        const double cx = s * (kShoulderX + 30), cy = kShoulderY + 66;
        const double cuff[3][2] = {{cx - s * 26, cy - 10}, {cx, cy + 4}, {cx + s * 18, cy - 20}};
        furAlong(cr, cuff, 3, 9);
    }
}

void snowflakePrint(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    for (int i = 0; i < 6; ++i) {
        // The turns add up, so six steps of 60 degrees place the arms evenly all round. The path
        // outlives the restore below, which lets one seam call draw the whole flake.
        cairo_rotate(cr, kPi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -r);
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_line_to(cr, -r * 0.25, -r * 0.8);
        cairo_move_to(cr, 0, -r * 0.55);
        cairo_line_to(cr, r * 0.25, -r * 0.8);
    }
    cairo_restore(cr);
    seam(cr, 2.2, 0.66);
}

void ballGown(cairo_t* cr) {
    constexpr double kHemY = 772, kHemHalf = 240;  // just above the ankles: her shoes show
    // Off-the-shoulder puffs on the upper arms.
    for (double s : {-1.0, 1.0}) {
        puffSleeve(cr, s, 26, 28);
    }
    cairo_new_path(cr);
    // The neckline is as wide as the chest and has no shoulders, so the edge runs almost level
    // from one side of the chest to the other, under the bare shoulders.
    bodice(cr, kChestHalf + 2, 192, 205, false);
    skirtDown(cr, kHemHalf, kHemY, 7, 30);
    bodiceLeftUp(cr, kChestHalf + 2, 192, false);
    lightFill(cr, 180, kHemY);
    // Tulle tiers.
    for (double t : {0.38, 0.7}) {
        const double y = kWaistY + (kHemY - kWaistY) * t;
        // A power below 1 widens the tiers faster near the waist than a straight cone would: at
        // 0.38 of the way down, a tier already has about 0.46 of the extra width.
        const double half = kWaistHalf + (kHemHalf - kWaistHalf) * std::pow(t, 0.8);
        cairo_move_to(cr, -half, y);
        cairo_curve_to(cr, -half * 0.5, y + 30, half * 0.5, y + 30, half, y);
        seam(cr, 2.5, 0.8);
    }
    const double flakes[][3] = {{-120, 520, 22}, {60, 470, 18}, {150, 640, 24}, {-40, 640, 20},
                                {-170, 730, 20}, {90, 760, 22}, {0, 400, 14},   {-80, 420, 12}};
    for (const auto& f : flakes) {
        snowflakePrint(cr, f[0], f[1], f[2]);
    }
    waistBand(cr, 14);
    // A row of little gems along the neckline.
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        // Gems follow the neckline's dip, rising 1.5 for each place away from the middle: y is 200
        // at the centre and 195.5 at x 60 on either side.
        cairo_arc(cr, i * 20, 200 + std::fabs(i) * -1.5, 4, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.72, 0.72, 0.72);
        cairo_fill_preserve(cr);
        setColor(cr, kTintInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void cable(cairo_t* cr, double x, double y0, double y1) {
    // Each repeat is 28 tall and drawn whole, so the last may run past y1. From 180 to 520 the
    // thirteenth starts at 516 and ends at 544; the jumper's hem band, drawn afterwards, covers
    // that overrun.
    for (double y = y0; y < y1; y += 28) {
        // This strand crosses unbroken from left to right. The other crosses back in two pieces
        // with a gap at the middle, so it seems to pass beneath, and each strand ends where the
        // next repeat picks up the other.
        cairo_move_to(cr, x - 7, y);
        cairo_curve_to(cr, x - 7, y + 10, x + 7, y + 14, x + 7, y + 28);
        cairo_move_to(cr, x + 7, y);
        cairo_curve_to(cr, x + 7, y + 6, x + 2, y + 10, x + 1, y + 12);
        cairo_move_to(cr, x - 1, y + 16);
        cairo_curve_to(cr, x - 4, y + 18, x - 7, y + 22, x - 7, y + 28);
    }
    seam(cr, 2.2, 0.7);
}

void jumperDress(cairo_t* cr) {
    constexpr double kHemY = 560, kHemHalf = 104;
    for (double s : {-1.0, 1.0}) {
        sleeve(cr, s, 34);
        // Ribbed cuff at the wrist.
        cairo_save(cr);
        // The cuff is built round its own centre and tilted with the forearm, the opposite way on
        // each arm.
        cairo_translate(cr, s * (kWristX - 4), kWristY - 12);
        cairo_rotate(cr, -s * 0.45);
        roundedRectPath(cr, -21, -10, 42, 20, 8);
        cairo_restore(cr);
        lightFill(cr, kWristY - 22, kWristY);
    }
    cairo_new_path(cr);
    bodice(cr, 30, 120, 126, true);
    skirtDown(cr, kHemHalf, kHemY, 0, 10);
    bodiceLeftUp(cr, 30, 120, true);
    lightFill(cr, 120, kHemY);
    for (double x : {-44.0, 0.0, 44.0}) {
        cable(cr, x, 180, kHemY - 40);
    }
    // Ribbed hem band.
    cairo_new_path(cr);
    cairo_move_to(cr, -kHemHalf - 2, kHemY - 26);
    cairo_curve_to(cr, -kHemHalf * 0.4, kHemY - 16, kHemHalf * 0.4, kHemY - 16, kHemHalf + 2, kHemY - 26);
    cairo_line_to(cr, kHemHalf, kHemY);
    // The same curve as the hem that skirtDown draws with depth 10, so the band's lower edge lies
    // exactly on the dress's. Change both together.
    cairo_curve_to(cr, kHemHalf * 0.4, kHemY + 10, -kHemHalf * 0.4, kHemY + 10, -kHemHalf, kHemY);
    cairo_close_path(cr);
    lightFill(cr, kHemY - 26, kHemY);
    for (double x = -kHemHalf + 10; x < kHemHalf; x += 12) {
        cairo_move_to(cr, x, kHemY - 20 + std::fabs(x) * 0.05);
        cairo_line_to(cr, x, kHemY + 2);
    }
    seam(cr, 1.6, 0.76);
    // The rolled collar.
    cairo_new_path(cr);
    // Drawn after the body so that it hides the middle of the neckline, which lies between y 120
    // and 124.5, inside the collar's 96 to 136.
    roundedRectPath(cr, -kNeckHalf - 12, 96, 2 * kNeckHalf + 24, 40, 16);
    lightFill(cr, 96, 136);
    for (double x = -kNeckHalf - 4; x <= kNeckHalf + 4; x += 9) {
        cairo_move_to(cr, x, 102);
        cairo_line_to(cr, x, 130);
    }
    seam(cr, 1.6, 0.76);
}

void starPrint(cairo_t* cr, double x, double y, double r) {
    starPath(cr, x, y, r, r * 0.45);
    cairo_set_source_rgb(cr, 0.74, 0.74, 0.74);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void skaterDress(cairo_t* cr) {
    constexpr double kHemY = 560, kHemHalf = 175;
    for (double s : {-1.0, 1.0}) {
        puffSleeve(cr, s, 22, 20);
    }
    cairo_new_path(cr);
    bodice(cr, 40, 138, 160, true);
    skirtDown(cr, kHemHalf, kHemY, 9, 16);
    bodiceLeftUp(cr, 40, 138, true);
    lightFill(cr, 130, kHemY);
    // Pleats fanning out from the waist.
    for (double t : {-0.75, -0.45, -0.15, 0.15, 0.45, 0.75}) {
        // Pleats keep their share of the width from waist to hem, so they fan out evenly: t 0.75
        // ends at x 134. All six gather in one path for the single seam after the loop.
        cairo_move_to(cr, t * kWaistHalf, kWaistY + 14);
        cairo_line_to(cr, t * kHemHalf * 1.02, kHemY + 6);
    }
    seam(cr, 2, 0.82);
    const double stars[][3] = {{-110, 500, 14}, {-40, 450, 12}, {40, 520, 14}, {120, 470, 12},
                               {-20, 230, 10},  {34, 280, 9},   {-46, 290, 9}, {10, 400, 11}};
    for (const auto& s : stars) {
        starPrint(cr, s[0], s[1], s[2]);
    }
    waistBand(cr, 18);
    cairo_new_path(cr);
    // The buckle is centred on the waist and stands 2 above and below the 18 tall band, so it has
    // to be drawn after it.
    roundedRectPath(cr, -11, kWaistY - 11, 22, 22, 5);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void velvetDress(cairo_t* cr) {
    constexpr double kHemY = 630, kHemHalf = 118;
    cairo_new_path(cr);
    bodice(cr, 62, 178, 214, false);
    skirtDown(cr, kHemHalf, kHemY, 0, 14);
    bodiceLeftUp(cr, 62, 178, false);
    // Light runs across this dress instead of down it, brightest at 35 percent of the hem's width,
    // about x -35, so the sheen sits left of the middle.
    cairo_pattern_t* p = cairo_pattern_create_linear(-kHemHalf, 0, kHemHalf, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.80, 0.80, 0.80);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.65, 0.93, 0.93, 0.93);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.76, 0.76, 0.76);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up only the one from
    // creation. Without it each drawing would leak a pattern.
    cairo_pattern_destroy(p);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // Straps and the velvet's soft shine.
    for (double s : {-1.0, 1.0}) {
        // The strap starts about where the neckline curve passes x 50, so it meets the edge of the
        // velvet, and then leans outwards up to the neck.
        cairo_move_to(cr, s * 50, 190);
        cairo_curve_to(cr, s * 54, 170, s * 58, 150, s * 62, kNeckBaseY + 8);
        seam(cr, 6, 0.82);
    }
    for (double x : {-60.0, 30.0}) {
        cairo_move_to(cr, x, 360);
        cairo_curve_to(cr, x + 6, 440, x + 14, 520, x + 20, kHemY - 20);
        seam(cr, 7, 1.0, 0.8);
    }
    // The bow sits right of the middle and slightly above the waist; this dress has no waist band
    // for it to rest on.
    bow(cr, 26, kWaistY - 6, 26, 0.78);
}

}  // namespace

// Draws in the figure's own coordinates, so the caller sets up the camera or scale on cr
// beforehand.
void dress(cairo_t* cr, int n) {
    switch (n) {
    case 1:
        partyDress(cr);
        break;
    case 2:
        ballGown(cr);
        break;
    case 3:
        jumperDress(cr);
        break;
    case 4:
        skaterDress(cr);
        break;
    // Number 5, and any other number outside 1 to 4, gives the velvet dress, so a new dress needs
    // its own case before this one.
    default:
        velvetDress(cr);
        break;
    }
}

}  // namespace gk::assetgen::wardrobe
