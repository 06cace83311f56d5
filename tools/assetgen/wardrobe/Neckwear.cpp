// Round her neck: five scarves drawn light for the tints (striped knit, fluffy boa, plaid, long knit with
// tassels, snood) and five necklaces in their own colours (pearls, heart locket, snowflake pendant, bead
// string, gold chain with a star).

#include "wardrobe/Kit.h"

#include <algorithm>
#include <cmath>

namespace gk::assetgen::wardrobe {

using namespace art;

namespace {

// ---- Scarves ----

void wrapPath(cairo_t* cr) {
    // The band round the neck, symmetric about x 0. Filling, clipping and stroking each consume
    // the path, so the scarves call this again before every such step.
    cairo_new_path(cr);
    cairo_move_to(cr, -74, 112);
    cairo_curve_to(cr, -30, 136, 30, 136, 74, 112);
    cairo_curve_to(cr, 92, 128, 90, 162, 70, 172);
    cairo_curve_to(cr, 30, 190, -30, 190, -70, 172);
    cairo_curve_to(cr, -90, 162, -92, 128, -74, 112);
    cairo_close_path(cr);
}

// One hanging end: a strip `w` wide whose lower edge is shifted sideways by `lean`, to the left
// when negative.
void endPath(cairo_t* cr, double x, double y, double w, double h, double lean) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w + lean, y + h);
    cairo_line_to(cr, x + lean, y + h);
    cairo_close_path(cr);
}

// Adds upright lines every 9 units and strokes them at once. It does not clear the path first, so
// whatever was still in it would be stroked too.
void knitRibs(cairo_t* cr, double x0, double x1, double y0, double y1) {
    for (double x = x0; x <= x1; x += 9) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
    }
    seam(cr, 1.4, 0.82);
}

void stripedKnit(cairo_t* cr) {
    // The hanging end comes first because its top at y 150 has to vanish under the wrap.
    endPath(cr, 22, 150, 44, 130, 6);
    lightFill(cr, 150, 280);
    for (double y : {176.0, 212.0, 248.0}) {
        // The end leans 6 over its 130 of height, or 0.046 per unit, so each stripe is shifted to
        // match: the one at y 176 starts at x 23.2.
        endPath(cr, 22 + (y - 150) * 0.046, y, 44, 14, 0.6);
        cairo_set_source_rgb(cr, 0.74, 0.74, 0.74);
        cairo_fill(cr);
    }
    knitRibs(cr, 28, 66, 152, 278);
    wrapPath(cr);
    lightFill(cr, 112, 190);
    cairo_save(cr);
    // Rebuilt as a clip so that the upright stripes, which are plain rectangles, stop at the
    // curved edge. The restore lifts the clip again.
    wrapPath(cr);
    cairo_clip(cr);
    for (double x = -90; x <= 90; x += 36) {
        cairo_rectangle(cr, x, 100, 14, 100);
    }
    cairo_set_source_rgba(cr, 0.74, 0.74, 0.74, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    // The stripes painted over the inner half of the outline, so it is inked once more.
    wrapPath(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // Fringe at the end.
    for (double x = 30; x <= 70; x += 8) {
        cairo_move_to(cr, x, 280);
        cairo_line_to(cr, x + 1, 296);
    }
    seam(cr, 3.5, 0.8);
}

// Draws a fluffy cluster of three circles at each point. All outlines are stroked in the first
// pass and all fills in the second, so the ink between neighbours is covered and only the outer
// edge remains. For r 24 each circle has radius 17.28 and sits 8.4 from its point.
void puffs(cairo_t* cr, const double (*pts)[2], int count, double r) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            for (int k = 0; k < 3; ++k) {
                // Steps of 2.1 radians are close to a third of a turn; adding `i` turns each
                // cluster differently, so the fluff does not look repeated.
                const double a = k * 2.1 + i;
                cairo_new_path(cr);
                cairo_arc(cr, pts[i][0] + r * 0.35 * std::cos(a), pts[i][1] + r * 0.35 * std::sin(a), r * 0.72, 0,
                          2 * kPi);
                if (pass == 0) {
                    setColor(cr, kTintInk);
                    cairo_set_line_width(cr, 2.4);
                    cairo_stroke(cr);
                } else {
                    setColor(cr, k == 2 ? Rgb{0.9, 0.9, 0.9} : kTintWhite);
                    cairo_fill(cr);
                }
            }
        }
    }
}

void boa(cairo_t* cr) {
    // Room for exactly 7 + 5 + 5 points. The loops below do not check it, so their counts and this
    // size must change together.
    double pts[17][2];
    int n = 0;
    // Round the neck...
    for (int i = 0; i <= 6; ++i) {
        // The angle falls from pi to 0, which leads from (-74, 140) through (0, 166) to (74, 140).
        const double a = kPi * (1 - i / 6.0);
        pts[n][0] = 74 * std::cos(a);
        pts[n][1] = 140 + 26 * std::sin(a);
        ++n;
    }
    // ...and falling down both sides of the chest.
    for (int i = 1; i <= 5; ++i) {
        // The two tails use different steps and sways, 34 and 1.3 here against 32 and 1.1, so they
        // do not mirror each other. Both steps are small enough for the clusters to overlap.
        pts[n][0] = -70 + 6 * std::sin(i * 1.3);
        pts[n][1] = 140 + i * 34;
        ++n;
    }
    for (int i = 1; i <= 5; ++i) {
        pts[n][0] = 70 + 6 * std::sin(i * 1.1);
        pts[n][1] = 140 + i * 32;
        ++n;
    }
    puffs(cr, pts, n, 24);
}

void plaid(cairo_t* cr) {
    // Covers a rectangle with crossing bars and thin lines midway between them. Bars may run past
    // x1 or y1, so each call needs a clip set beforehand.
    const auto grid = [cr](double x0, double y0, double x1, double y1) {
        for (double x = x0; x <= x1; x += 22) {
            cairo_rectangle(cr, x, y0, 7, y1 - y0);
        }
        for (double y = y0; y <= y1; y += 22) {
            cairo_rectangle(cr, x0, y, x1 - x0, 7);
        }
        // All bars are filled as one path, so the crossings are no darker than the bars despite
        // the 0.6 alpha.
        cairo_set_source_rgba(cr, 0.70, 0.70, 0.70, 0.6);
        cairo_fill(cr);
        for (double x = x0 + 11; x <= x1; x += 22) {
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x, y1);
        }
        seam(cr, 1.4, 0.86);
    };
    endPath(cr, -64, 150, 46, 120, -8);
    lightFill(cr, 150, 270);
    cairo_save(cr);
    endPath(cr, -64, 150, 46, 120, -8);
    cairo_clip(cr);
    // The area is wider than the end, whose edges stay between -72 and -18, so that the clip alone
    // decides where the pattern stops.
    grid(-80, 150, -10, 272);
    cairo_restore(cr);
    wrapPath(cr);
    lightFill(cr, 112, 190);
    cairo_save(cr);
    wrapPath(cr);
    cairo_clip(cr);
    grid(-100, 100, 100, 200);
    cairo_restore(cr);
    // The translucent grid has tinted the inner half of the outline, so it is drawn again.
    wrapPath(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    for (double x = -70; x <= -30; x += 8) {
        cairo_move_to(cr, x, 270);
        cairo_line_to(cr, x - 1, 286);
    }
    seam(cr, 3.5, 0.8);
}

void tassel(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 6, y);
    cairo_line_to(cr, x + 6, y);
    cairo_line_to(cr, x + 10, y + 26);
    cairo_line_to(cr, x - 10, y + 26);
    cairo_close_path(cr);
    lightFill(cr, y, y + 26, 2);
    // Five strands start at half their final spread, fanning from 3.5 to 7 either side of the
    // middle like the tassel itself.
    for (double dx = -7; dx <= 7; dx += 3.5) {
        cairo_move_to(cr, x + dx * 0.5, y + 6);
        cairo_line_to(cr, x + dx, y + 24);
    }
    seam(cr, 1.2, 0.74);
}

void longKnit(cairo_t* cr) {
    // Each row holds x, y, width and height. The sign of x also decides the lean below: the left
    // end goes 10 to the left, the right one 10 to the right.
    const double ends[][4] = {{-58, 150, 40, 250}, {18, 150, 40, 210}};
    for (const auto& e : ends) {
        endPath(cr, e[0], e[1], e[2], e[3], e[0] < 0 ? -10 : 10);
        lightFill(cr, e[1], e[1] + e[3]);
        // The ribs are upright while the end leans, so they are moved 4 toward the lean to stay
        // inside at top and bottom. On the left end they run from x -56 to -29.
        knitRibs(cr, e[0] + 6 + (e[0] < 0 ? -4 : 4), e[0] + e[2] - 4 + (e[0] < 0 ? -4 : 4), e[1] + 4, e[1] + e[3] - 4);
        for (int k = 0; k < 4; ++k) {
            // Tassel centres sit 5, 15, 25 and 35 along the shifted lower edge, which spreads four
            // of them evenly over its 40 units.
            tassel(cr, e[0] + (e[0] < 0 ? -10 : 10) + 5 + k * 10, e[1] + e[3]);
        }
    }
    wrapPath(cr);
    lightFill(cr, 112, 190);
    cairo_save(cr);
    wrapPath(cr);
    cairo_clip(cr);
    knitRibs(cr, -90, 90, 100, 200);
    cairo_restore(cr);
}

void snood(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -60, 92);
    cairo_curve_to(cr, -20, 104, 20, 104, 60, 92);
    cairo_curve_to(cr, 100, 110, 104, 168, 76, 184);
    cairo_curve_to(cr, 30, 204, -30, 204, -76, 184);
    cairo_curve_to(cr, -104, 168, -100, 110, -60, 92);
    cairo_close_path(cr);
    lightFill(cr, 92, 204);
    // Chunky cables and a rolled top edge.
    cairo_save(cr);
    // The same outline as above, repeated because lightFill consumed it; the two must stay equal
    // or the cables would not end at the snood's edge.
    cairo_move_to(cr, -60, 92);
    cairo_curve_to(cr, -20, 104, 20, 104, 60, 92);
    cairo_curve_to(cr, 100, 110, 104, 168, 76, 184);
    cairo_curve_to(cr, 30, 204, -30, 204, -76, 184);
    cairo_curve_to(cr, -104, 168, -100, 110, -60, 92);
    cairo_clip(cr);
    for (double x = -84; x <= 84; x += 24) {
        for (double y = 104; y < 200; y += 18) {
            cairo_move_to(cr, x - 6, y);
            // Each stitch is a small sag 12 wide and 4.5 deep. They are all gathered in one path
            // and stroked together after the loops.
            cairo_curve_to(cr, x, y + 6, x, y + 6, x + 6, y);
        }
    }
    seam(cr, 2.2, 0.74);
    cairo_restore(cr);
    // Drawn after the clip is lifted, so the thick round-ended line keeps its full width at the
    // sides.
    cairo_new_path(cr);
    cairo_move_to(cr, -62, 100);
    cairo_curve_to(cr, -20, 114, 20, 114, 62, 100);
    seam(cr, 5, 0.86);
}

// ---- Necklaces: along a curve resting on her chest ----

// How a necklace hangs: the chain's dip below its ends (at y 126 by her neck) and the size of what hangs
// from it. In full it dips 42 and its pendant reaches about 42 lower; a frame that ends higher (the
// makeup table's shelf) gets a shorter chain and a smaller pendant.
struct Hang {
    double dip = 42;
    double pendant = 1;
};
constexpr double kChainEndY = 126;
constexpr double kPendantReach = 42;

// Fits a necklace into the room above the frame's bottom, `below` being what hangs under the
// chain. The dip gives way first, down to 12, and only then the pendant. With `below` 42, a bottom
// of 190 leaves 64 and gives dip 22 and a full pendant; a bottom of 170 leaves 44 and gives dip 12
// and pendant 0.74. At both lower limits the necklace may still pass the frame's bottom.
Hang hangFor(const Frame& frame, double below) {
    Hang h;
    const double room = frame.bottom - kChainEndY;
    if (room >= h.dip + below) {
        return h;
    }
    h.dip = std::clamp(room - below, 12.0, h.dip);
    // Bead strings pass 6 or 7 and only get a shorter dip. The test also keeps the divisor well
    // above 0.
    if (below > 10) {
        h.pendant = std::clamp((room - h.dip - 4) / (below - 4), 0.5, 1.0);
    }
    return h;
}

// Runs from 34 at t 0 to -34 at t 1; together with chainY it traces the lower half of an ellipse,
// lowest at t 0.5.
double chainX(double t) { return 34 * std::cos(kPi * t); }
double chainY(double t, const Hang& h) { return kChainEndY + h.dip * std::sin(kPi * t); }

void chain(cairo_t* cr, Rgb c, double width, const Hang& h) {
    cairo_new_path(cr);
    // An even number of steps puts a point exactly at t 0.5, the lowest spot, where the pendant's
    // ring hangs.
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        if (i == 0) {
            cairo_move_to(cr, chainX(t), chainY(t, h));
        } else {
            cairo_line_to(cr, chainX(t), chainY(t, h));
        }
    }
    setColor(cr, mix(c, kPlumInk, 0.45));
    cairo_set_line_width(cr, width + 1.6);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void beads(cairo_t* cr, int count, double r, const Rgb* colours, int colourCount, const Hang& h) {
    for (int i = 0; i < count; ++i) {
        // The half step keeps the first and last beads equally far in from the chain's ends. An
        // odd count such as 11 places its middle bead at the lowest point.
        const double t = (i + 0.5) / count;
        gem(cr, chainX(t), chainY(t, h), r, colours[i % colourCount]);
    }
}

// The ring under the chain's lowest point, and the pendant's centre `drop` below it (full size).
void pendantRing(cairo_t* cr, Rgb c, const Hang& h) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, kChainEndY + h.dip + 4 * h.pendant, 3.5 * h.pendant, 0, 2 * kPi);
    setColor(cr, c);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}
// The drop shrinks with the pendant, so the two stay in proportion. In full a drop of 20 gives 126
// + 42 + 20 = 188.
double pendantY(const Hang& h, double drop) { return kChainEndY + h.dip + drop * h.pendant; }

}  // namespace

void scarf(cairo_t* cr, int n) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (n) {
    case 1:
        stripedKnit(cr);
        break;
    case 2:
        boa(cr);
        break;
    case 3:
        plaid(cr);
        break;
    case 4:
        longKnit(cr);
        break;
    default:
        snood(cr);
        break;
    }
}

void necklace(cairo_t* cr, int n, const Frame& frame) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (n) {
    case 1: {
        // A pearl of radius 5.2 with half its outline reaches 5.67 below the string, hence 6; the
        // candy beads reach 6.98 and pass 7.
        const Hang h = hangFor(frame, 6);
        const Rgb pearl[] = {{0.98, 0.96, 0.93}};
        beads(cr, 14, 5.2, pearl, 1, h);
        break;
    }
    case 2: {
        const Hang h = hangFor(frame, kPendantReach);
        chain(cr, kGold, 2, h);
        pendantRing(cr, kGold, h);
        cairo_new_path(cr);
        heartPath(cr, 0, pendantY(h, 20), 30 * h.pendant);
        inkFill(cr, kGold, 2);
        cairo_new_path(cr);
        // A smaller pink heart on the same centre leaves the gold one showing as the locket's rim.
        heartPath(cr, 0, pendantY(h, 20), 20 * h.pendant);
        setColor(cr, kCandyPink);
        cairo_fill(cr);
        break;
    }
    case 3: {
        const Hang h = hangFor(frame, kPendantReach);
        const Rgb silver{0.86, 0.90, 0.96};
        chain(cr, silver, 2, h);
        pendantRing(cr, silver, h);
        // The darker, larger flake goes underneath and gives the pale one an edge that stands out.
        snowflake(cr, 0, pendantY(h, 24), 17 * h.pendant, 4.6, mix(kDeepSky, kPlumInk, 0.3), 1);
        snowflake(cr, 0, pendantY(h, 24), 16 * h.pendant, 2.6, kIceBlue, 1);
        break;
    }
    case 4: {
        const Hang h = hangFor(frame, 7);
        const Rgb candy[] = {kCandyPink, kGold, kSkyBlue, kMint, kLilac};
        beads(cr, 11, 6.4, candy, 5, h);
        break;
    }
    default: {
        const Hang h = hangFor(frame, kPendantReach);
        chain(cr, kGold, 2.4, h);
        pendantRing(cr, kGold, h);
        cairo_new_path(cr);
        // The drop of 24 and the outer radius of 18 add up to kPendantReach, so a bigger star
        // needs a bigger reach as well.
        starPath(cr, 0, pendantY(h, 24), 18 * h.pendant, 8 * h.pendant);
        inkFill(cr, kGold, 2);
        break;
    }
    }
}

}  // namespace gk::assetgen::wardrobe
