// The salon room: the wall behind the girl with a big mirror ringed by bulbs, a snowy window, a shelf of
// bottles and a garland of lights; and the two shelf arrows. The board the tools stand on is shared with
// the makeup table (shared/Shelf.cpp).
//
// The background is shown at the canvas centre with vertical scale 1.25 inside the 0.85 squash, so the
// picture is 964 pixels tall and covers the canvas.

#include "Catalog.h"
#include "art/Buttons.h"
#include "art/Draw.h"
#include "salon/SalonDraw.h"
#include "salon/SalonLayout.h"
#include "gamedata/Salon.h"

#include <cmath>
#include <tuple>

namespace gk::assetgen {

using namespace art;
using salon::ellipsePath;
using salon::inked;
using salon::kPi;

namespace {

// Height of the background picture in its own pixels. It is tied to the 1.25 vertical scale given
// to drawAsSeen in drawBackground, so change the two together or the picture no longer fills the
// canvas.
constexpr int kBgHeight = 964;  // 964 * 1.25 * 0.85 = 1024
constexpr Rgb kWall{1.0, 0.88, 0.92};
constexpr Rgb kWallStripe{1.0, 0.93, 0.95};

// Paints from back to front, so the counter colour hides whatever stripes and stars fall below it.
void wall(cairo_t* cr) {
    paintVertical(cr, 0, kCanvasHeight,
                  {{0, mix(kWall, kLilac, 0.25)}, {0.6, kWall}, {1, mix(kWall, kCandyPink, 0.2)}});
    // Starts left of the canvas so the pattern is cut by the edge: the first stripe covers -20 to
    // 6, then 38 of plain wall follows before the next.
    for (double x = -20; x < kCanvasWidth; x += 64) {
        setColor(cr, kWallStripe, 0.8);
        cairo_rectangle(cr, x, 0, 26, kCanvasHeight);
        cairo_fill(cr);
    }
    // Tiny gold stars between the stripes.
    std::uint32_t seed = 4242u;
    for (int i = 0; i < 60; ++i) {
        // The fixed seed gives the same stars on every run. Each star takes three draws in a set
        // order (x, y, then starPath's last argument), so one extra draw in the loop would move
        // all the later stars.
        const double x = random01(seed) * kCanvasWidth, y = random01(seed) * kCanvasHeight;
        setColor(cr, kGold, 0.55);
        starPath(cr, x, y, 5, 2.2, random01(seed));
        cairo_fill(cr);
    }
    // A rail where the wall meets the counter.
    setColor(cr, mix(kCandyPink, kBerry, 0.3));
    cairo_rectangle(cr, 0, 760, kCanvasWidth, 300);
    cairo_fill(cr);
    setColor(cr, kGold);
    // Straddles the counter's top edge at 760 and runs 10 past both sides, which keeps its rounded
    // ends out of view.
    roundedRectPath(cr, -10, 748, kCanvasWidth + 20, 18, 9);
    cairo_fill(cr);
}

void snowyWindow(cairo_t* cr, double x, double y, double w, double h) {
    setColor(cr, kPlumInk, 0.18);
    // Reaches 4 lower than the white frame painted over it, so just a thin strip of shadow shows
    // along the bottom.
    roundedRectPath(cr, x - 6, y - 2, w + 16, h + 16, 26);
    cairo_fill(cr);
    setColor(cr, kSnow);
    roundedRectPath(cr, x - 10, y - 10, w + 20, h + 20, 28);
    cairo_fill(cr);
    cairo_save(cr);
    // The clip holds the sky, glow, hills, tree and snow inside the rounded pane. It has to be
    // undone before the bars, which belong to the frame and not to the view.
    roundedRectPath(cr, x, y, w, h, 20);
    cairo_clip(cr);
    paintVertical(cr, y, y + h, {{0, kDeepSky}, {0.7, kSkyBlue}, {1, kIceBlue}});
    softGlow(cr, x + w * 0.7, y + h * 0.25, w * 0.35, kSnow, 0.5);
    // Snowy hills and a little pine outside.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.62, x + w * 0.6, y + h * 0.9, x + w, y + h * 0.7);
    // Closes the hill along the right and bottom edges of the pane, so the fill covers everything
    // under the curve.
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    setColor(cr, kSnow);
    cairo_fill(cr);
    pineTree(cr, x + w * 0.32, y + h * 0.8, h * 0.45);
    snowDots(cr, x, y, w, h * 0.8, 26, 81u, 1.5, 3.5, 0.9);
    cairo_restore(cr);
    // The window bars.
    setColor(cr, kSnow);
    cairo_rectangle(cr, x + w / 2 - 4, y, 8, h);
    cairo_rectangle(cr, x, y + h * 0.45 - 4, w, 8);
    cairo_fill(cr);
}

void bulb(cairo_t* cr, double x, double y, double r) {
    // The glow goes down first so that the bulb's own disc and outline stay crisp on top of it.
    softGlow(cr, x, y, r * 2.6, kGold, 0.5);
    ellipsePath(cr, x, y, r, r);
    setColor(cr, {1.0, 0.97, 0.85});
    cairo_fill_preserve(cr);
    setColor(cr, mix(kGold, kPlumInk, 0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipsePath(cr, x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.28);
    setColor(cr, kSnow);
    cairo_fill(cr);
}

// The mirror behind her head: an arched gold frame, bright glass and a ring of bulbs.
void mirror(cairo_t* cr) {
    const double cx = 340, top = 110, bottom = 770, half = 250;
    // Builds the mirror outline moved inward by inset, or outward when it is negative. The sides
    // and the arc's radius change while the foot stays at bottom: -14 puts the left side at 76
    // with radius 264, 14 puts it at 104 with radius 236, leaving a gold band 28 wide between
    // them.
    const auto arch = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - half + inset, bottom);
        cairo_line_to(cr, cx - half + inset, top + half);
        cairo_arc(cr, cx, top + half, half - inset, kPi, 2 * kPi);
        cairo_line_to(cr, cx + half - inset, bottom);
        cairo_close_path(cr);
    };
    setColor(cr, kPlumInk, 0.15);
    cairo_save(cr);
    cairo_translate(cr, 6, 10);
    arch(-14);
    cairo_fill(cr);
    cairo_restore(cr);
    arch(-14);
    cairo_pattern_t* frame =
        verticalGradient(top, bottom, {{0, {1.0, 0.9, 0.55}}, {0.5, kGold}, {1, {0.93, 0.7, 0.3}}});
    cairo_set_source(cr, frame);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(frame);
    setColor(cr, mix(kGold, kPlumInk, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    arch(14);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paintVertical(cr, top, bottom, {{0, {0.86, 0.94, 1.0}}, {0.6, kFrost}, {1, kIceBlue}});
    // Shine streaks across the glass.
    setColor(cr, kSnow, 0.55);
    // Each streak leans 260 to the left on its way down. The first starts at 140 and ends at -120,
    // well outside the glass, so the streaks rely on the clip set above.
    for (auto [x, w] : {std::pair{140.0, 36.0}, {200.0, 14.0}, {470.0, 26.0}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + w, top);
        cairo_line_to(cr, x + w - 260, bottom);
        cairo_line_to(cr, x - 260, bottom);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    setColor(cr, mix(kGold, kPlumInk, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Bulbs round the arch and down both sides.
    for (int i = 0; i <= 10; ++i) {
        // Eleven bulbs at 18 degree steps along the middle of the gold band, both ends included: i
        // = 0 sits at (90, 360), i = 5 at the top (340, 110) and i = 10 at (590, 360).
        const double a = kPi + kPi * i / 10.0;
        bulb(cr, cx + (half)*std::cos(a), top + half + (half)*std::sin(a), 13);
    }
    // Begins one step below the arc's end bulbs so that those are not drawn twice; y runs 430,
    // 500, 570, 640, 710.
    for (double y = top + half + 70; y < bottom - 20; y += 70) {
        bulb(cr, cx - half, y, 13);
        bulb(cr, cx + half, y, 13);
    }
}

// A little wall shelf of bottles and jars beside the mirror.
void bottleShelf(cairo_t* cr, double x, double y, double w) {
    const Rgb colours[] = {kCandyPink, kMint, kLilac, kGold, kSkyBlue};
    // The seed restarts on each call, so both shelves begin with the same row of bottles and the
    // wider one simply carries on further.
    std::uint32_t seed = 17u;
    double bx = x + 14;
    for (int i = 0; bx < x + w - 26; ++i) {
        const double bw = 22 + 12 * random01(seed), bh = 40 + 34 * random01(seed);
        cairo_new_path(cr);
        roundedRectPath(cr, bx, y - bh, bw, bh, 8);
        inked(cr, colours[i % 5], 2.5);
        cairo_new_path(cr);
        // The cap is half the bottle's width, centred, and overlaps its top by 2 so no gap shows
        // between them.
        roundedRectPath(cr, bx + bw * 0.25, y - bh - 12, bw * 0.5, 14, 4);
        inked(cr, i % 2 == 0 ? kSnow : kGold, 2);
        salon::gloss(cr, bx + 6, y - bh + 8, bx + 6, y - 10, 3, 0.6);
        bx += bw + 8;
    }
    cairo_new_path(cr);
    // The board comes last, to cover the outlines at the bottles' feet.
    roundedRectPath(cr, x, y, w, 14, 7);
    inked(cr, kSnow, 2.5);
}

void garland(cairo_t* cr) {
    setColor(cr, kPineDark);
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 20);
    // Two swags that meet at (384, 40). The outer ends lie beyond the canvas, so the round line
    // caps are not seen.
    cairo_curve_to(cr, 150, 110, 300, 110, 384, 40);
    cairo_curve_to(cr, 470, 110, 620, 110, 790, 20);
    cairo_stroke(cr);
    setColor(cr, kPine);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    const Rgb lights[] = {kCandyPink, kGold, kIceBlue, kMint, kSnow};
    for (int i = 0; i < 14; ++i) {
        const double t = (i + 0.5) / 14.0;
        const double x = -20 + 810 * t;
        // Position within the current swag, from 0 to 1; it starts again at the middle of the
        // garland.
        const double local = std::fmod(t * 2, 1.0);
        // Follows the swags with a parabola instead of solving the curve: it adds 58.5 at the
        // middle of a swag and nothing at its ends. The two lights nearest the centre get 14 more,
        // because the garland hangs at 40 there and not at 20. For i = 6, local is about 0.93 and
        // y about 57.
        const double y = 20 + 4 * 0.75 * 78 * local * (1 - local) + 8 + (t > 0.45 && t < 0.55 ? 14 : 0);
        softGlow(cr, x, y + 10, 24, lights[i % 5], 0.7);
        ellipsePath(cr, x, y + 10, 7, 10);
        setColor(cr, lights[i % 5]);
        cairo_fill(cr);
    }
    // A bow where the garland meets in the middle.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 384, 44);
        cairo_curve_to(cr, 384 + side * 30, 14, 384 + side * 48, 40, 384 + side * 36, 62);
        cairo_close_path(cr);
        inked(cr, kBerry, 2.5);
    }
    // The knot is drawn after both loops to hide the point where they meet.
    ellipsePath(cr, 384, 46, 10, 10);
    inked(cr, kBerry, 2.5);
}

void drawBackground(cairo_t* cr, double w, double h) {
    // From here on the helpers work in canvas coordinates, with (384, 512) as the centre.
    drawAsSeen(cr, {384, 512, 1, 1.25}, w, h);
    wall(cr);
    snowyWindow(cr, 618, 170, 130, 190);
    bottleShelf(cr, 610, 560, 150);
    bottleShelf(cr, 0, 600, 110);
    // Must follow the shelves: the left one reaches x = 110 while the frame begins at 76, so the
    // mirror covers its end. The garland then hangs in front.
    mirror(cr);
    garland(cr);
}

DrawFn arrow(int dir) {
    // dir is captured by value because the returned function runs after arrow has ended.
    return [dir](cairo_t* cr, double w, double h) {
        salon::seenFromCentre(cr, w, h);
        const double r = w / 2 - 2;
        roundButton(cr, 0, 0, r, kBerry);
        // Nudges the icon slightly up and toward the side it points to; with r = 28 that is about
        // 1.7 sideways and 1.1 up.
        withIconShadow(cr, 2, [&] { arrowIcon(cr, dir * r * 0.06, -r * 0.04, r * 1.15, dir); });
    };
}

}  // namespace

void addSalonRoomAssets(Registry& registry) {
    registry.add(salon::salonImage(gamedata::salon::kBackground, 768, kBgHeight, drawBackground, __FILE__));
    // Made taller to make up for the squash, so the button looks round: 60 / 0.85 = 70.6, rounded
    // to 71.
    const int arrowH = static_cast<int>(std::lround(60 / kLayerSquash));
    registry.add(salon::salonImage(gamedata::salon::kRightArrow.picture, 60, arrowH, arrow(1), __FILE__));
    registry.add(salon::salonImage(gamedata::salon::kLeftArrow.picture, 60, arrowH, arrow(-1), __FILE__));
}

}  // namespace gk::assetgen
