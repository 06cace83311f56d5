// The dress-up room's furniture: the festive room behind her (wardrobe doors, a tree with baubles, a snowy
// window, a rug under her feet), the backdrop of the item lists, the nine category buttons, the arrows,
// the colour slider's track, bar and thumb, and the falling snow.
//
// Everything is seen in the room's layer squashed to 0.85; the background also stretched (1, 1.45).
// Pictures are drawn in seen units and stretched back into their pixels.

#include "Catalog.h"
#include "art/Buttons.h"
#include "art/Draw.h"
#include "art/Layout.h"
#include "art/ScenePlacement.h"
#include "dressup/Layout.h"
#include "wardrobe/Kit.h"
#include "wardrobe/Wardrobe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gk::assetgen {

using namespace art;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackgroundStretch = 1.45 * kLayerSquash;
constexpr int kBackgroundHeight = 832;  // 832 * 1.45 * 0.85 covers the screen's 1024
constexpr int kButtonSize = 170;  // shown at 0.6: 102 across, inside the screen's edge at x 715
constexpr int kBackdropWidth = 196;
constexpr int kBackdropHeight = 1212;  // the whole visible height of the layer
constexpr int kArrowWidth = 96, kArrowSeenHeight = 64;
constexpr int kTrackLength = 420, kTrackThickness = 46;
constexpr int kThumbSeen = 70;

int stretched(double seenHeight, double scaleY = 1) {
    return static_cast<int>(std::lround(seenHeight / (scaleY * kLayerSquash)));
}

const Rgb kWall{0.99, 0.93, 0.88};
const Rgb kWood{0.80, 0.55, 0.40};
const Rgb kBerryDeep = mix(kBerry, kPlumInk, 0.35);

void wardrobeDoor(cairo_t* cr, double x, double y, double w, double h, double side) {
    roundedRectPath(cr, x, y, w, h, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.88, 0.84);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.78, 0.76);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kBerryDeep, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double py : {y + 24, y + h * 0.52}) {
        roundedRectPath(cr, x + 18, py, w - 36, h * 0.42 - 24, 8);
        setColor(cr, kBerry, 0.16);
        cairo_fill_preserve(cr);
        setColor(cr, kBerryDeep, 0.45);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, side < 0 ? x + w - 14 : x + 14, y + h * 0.5, 6, 0, 2 * kPi);
    setColor(cr, kGold);
    cairo_fill(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x - 10, y - 10, w + 20, h + 20, 16);
    setColor(cr, kSnow);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, x, y, w, h, 10);
    cairo_clip(cr);
    paintVertical(cr, y, y + h, {{0, kDeepSky}, {1, kSkyBlue}});
    snowDots(cr, x, y, w, h, 30, 21u, 1.5, 3.5, 0.9);
    pineTree(cr, x + w * 0.7, y + h * 0.95, h * 0.5);
    cairo_restore(cr);
    setColor(cr, kSnow);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_stroke(cr);
}

// The cabinet the category buttons stand in, down the right side: a berry frame round a frosted panel
// holding the buttons' column and, beside it, the two arrows that turn its page, joined by a dotted rail.
// It is drawn from where the room puts the buttons and the arrows (seen units, y down).
// A berry bow knotted at (x, y): two loops, each a curve through `loop`'s points (offsets from the
// knot, the right loop's; the left one mirrors them), and a gold gem of radius `gemRadius` on the knot
// `gemDrop` below it.
struct Offset {
    double dx, dy;
};
void berryBow(cairo_t* cr, double x, double y, const Offset (&loop)[3], double gemRadius, double gemDrop) {
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * loop[0].dx, y + loop[0].dy, x + side * loop[1].dx, y + loop[1].dy,
                       x + side * loop[2].dx, y + loop[2].dy);
        cairo_close_path(cr);
        setColor(cr, kBerry);
        cairo_fill_preserve(cr);
        setColor(cr, kBerryDeep);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    wardrobe::gem(cr, x, y + gemDrop, gemRadius, kGold);
}

void categoryCabinet(cairo_t* cr) {
    using dressup::data::kLists;
    double highest = kLists[0].buttonY, lowest = kLists[0].buttonY;
    for (const auto& list : kLists) {
        highest = std::max(highest, list.buttonY);
        lowest = std::min(lowest, list.buttonY);
    }
    const double buttonHalf = kButtonSize * dressup::kButtonScale / 2;
    const double left = dressup::kPageDown.x - kArrowWidth / 2.0 - 16;
    const double top = seenDown(highest) - buttonHalf - 28;
    const double bottom = seenDown(lowest) + buttonHalf + 30;
    const double right = kCanvasWidth + 40;  // runs on past the screen's edge
    setColor(cr, kPlumInk, 0.22);
    roundedRectPath(cr, left + 6, top + 8, right - left, bottom - top, 30);
    cairo_fill(cr);
    roundedRectPath(cr, left, top, right - left, bottom - top, 30);
    setColor(cr, kBerryDeep);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, left + 9, top + 9, right - left - 18, bottom - top - 18, 22);
    cairo_clip(cr);
    paintVertical(cr, top, bottom, {{0, mix(kSnow, kBlushPink, 0.6)}, {0.5, kSnow}, {1, mix(kSnow, kIceBlue, 0.6)}});
    snowDots(cr, left, top, right - left, bottom - top, 26, 47u, 1.5, 3.5, 0.6);
    cairo_restore(cr);
    // The rail the page arrows ride on.
    const double railX = dressup::kPageDown.x;
    const double railTop = seenDown(dressup::kPageUp.y) + kArrowSeenHeight * 0.8;
    const double railBottom = seenDown(dressup::kPageDown.y) - kArrowSeenHeight * 0.8;
    for (double y = railTop; y <= railBottom; y += 26) {
        cairo_new_path(cr);
        cairo_arc(cr, railX, y, 4, 0, 2 * kPi);
        setColor(cr, kBerry, 0.3);
        cairo_fill(cr);
    }
    snowflake(cr, railX, (railTop + railBottom) / 2, 22, 3, kBerry, 0.3);
    // A bow and baubles on its top.
    const double bowX = left + 60, bowY = top + 4;
    berryBow(cr, bowX, bowY, {{34, -30}, {50, 4}, {38, 22}}, 10, 2);
    const Rgb baubles[] = {kGold, kSkyBlue, kCandyPink};
    for (int i = 0; i < 3; ++i) {
        wardrobe::gem(cr, left + 120 + i * 40, top + 2, 9, baubles[i]);
    }
}

void drawBackground(cairo_t* cr, double w, double h) {
    cairo_scale(cr, 1, h / kCanvasHeight);
    const double cw = w, ch = kCanvasHeight;
    const double floorY = seenDown(250);
    // Warm striped wall with a garland, wooden floor.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, cw, floorY);
    cairo_clip(cr);
    paintVertical(cr, 0, floorY, {{0, mix(kWall, kBlushPink, 0.4)}, {1, kWall}});
    cairo_restore(cr);
    for (double x = 0; x < cw; x += 48) {
        cairo_rectangle(cr, x, 0, 18, floorY);
    }
    setColor(cr, kBerry, 0.07);
    cairo_fill(cr);
    // The wardrobe behind her, a snowy window on the wall between it and the lists.
    wardrobeDoor(cr, 336, 150, 106, floorY - 150, -1);
    wardrobeDoor(cr, 444, 150, 106, floorY - 150, 1);
    window(cr, 214, 150, 108, 170);
    // A pine garland with berries along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 40);
    for (int i = 0; i < 4; ++i) {
        cairo_curve_to(cr, i * 192 + 64, 110, i * 192 + 128, 110, (i + 1) * 192, 40);
    }
    setColor(cr, kPineDark);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        const double t = (i % 4 + 0.5) / 4;
        const double x = (i / 4) * 192 + t * 192;
        const double y = 40 + 52 * std::sin(t * kPi);
        wardrobe::gem(cr, x, y, 7, i % 2 == 0 ? kBerry : kGold);
    }
    cairo_save(cr);
    cairo_rectangle(cr, 0, floorY, cw, ch - floorY);
    cairo_clip(cr);
    paintVertical(cr, floorY, ch, {{0, kWood}, {1, mix(kWood, kPlumInk, 0.3)}});
    for (double y = floorY + 30; y < ch; y += 42) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, cw, y);
    }
    setColor(cr, kPlumInk, 0.15);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The round rug she stands on.
    const double rugX = dressup::kBody.x, rugY = seenDown(165);
    for (int ring = 0; ring < 3; ++ring) {
        cairo_save(cr);
        cairo_translate(cr, rugX, rugY);
        cairo_scale(cr, 1, 0.28);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 230 - ring * 40, 0, 2 * kPi);
        cairo_restore(cr);
        setColor(cr, ring % 2 == 0 ? kBerry : kSnow);
        cairo_fill(cr);
    }
    snowflake(cr, rugX, rugY, 40, 4, kBerryDeep, 0.5);
    categoryCabinet(cr);
}

// Where the list of `kind` begins (layer y): its pictures stacked and centred on its start.
double listTop(wardrobe::Kind kind) {
    const auto& list = dressup::data::listOf(kind);
    const wardrobe::KindInfo& k = wardrobe::info(kind);
    return list.start.y + (k.last - k.first + 1) * k.panelHeight * list.itemScale / 2;
}

// The hair's pictures are as tall as the makeup table's strip allows, so its list starts lower than the
// others, under the backdrop's crest. Every other list's first picture hides the crest: the crest stays
// inside the part of the backdrop all of those pictures' cards cover (seen units from the backdrop's
// top-left).
double hairListTop() { return listTop(wardrobe::Kind::Hair); }
Box hiddenUnderFirstPictures(double backdropTop, double backdropWidth) {
    Box hidden{-1e9, -1e9, 1e9, 1e9};
    for (const wardrobe::KindInfo& k : wardrobe::kKinds) {
        if (k.kind == wardrobe::Kind::Hair) {
            continue;
        }
        const auto& list = dressup::data::listOf(k.kind);
        const double w = k.panelWidth * list.itemScale, seenH = k.panelHeight * list.itemScale * kLayerSquash;
        const Box solid = wardrobe::solidCardArea(w, seenH);
        const double left = backdropWidth / 2 + (list.start.x - dressup::kBackdrop.x) - w / 2;
        const double top = (backdropTop - listTop(k.kind)) * kLayerSquash;
        hidden = {std::max(hidden.x0, left + solid.x0), std::max(hidden.y0, top + solid.y0),
                  std::min(hidden.x1, left + solid.x1), std::min(hidden.y1, top + solid.y1)};
    }
    return hidden;
}

// The crest at the top of the lists' backdrop, inside `area` (seen units): a bauble medallion with a
// snowflake, hung from a berry bow.
void backdropCrest(cairo_t* cr, const Box& area) {
    const double cx = (area.x0 + area.x1) / 2, top = area.y0;
    const double r = std::min((area.y1 - area.y0) * 0.36, (area.x1 - area.x0) / 2 - 2);
    const double cy = area.y1 - r - 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top + 16);
    cairo_line_to(cr, cx, cy - r);
    setColor(cr, kBerry);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(rim, 0.7, kGold.r, kGold.g, kGold.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.85, 0.6, 0.25);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * kPi);
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx, cy - r * 0.3, r * 0.1, cx, cy, r * 0.82);
    cairo_pattern_add_color_stop_rgb(glass, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(glass, 1, kIceBlue.r, kIceBlue.g, kIceBlue.b);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    snowflake(cr, cx, cy, r * 0.58, r * 0.09, mix(kDeepSky, kPlumInk, 0.2), 1);
    twinkle(cr, cx + r * 0.55, cy - r * 0.6, r * 0.5);
    // The bow the ribbon hangs from.
    const double bowY = top + 16, wing = std::min(30.0, (area.x1 - area.x0) / 2 - 4);
    berryBow(cr, cx, bowY, {{wing * 0.65, -14}, {wing, 2}, {wing * 0.75, 12}}, 8, 1);
}

// A pine swag with baubles from x0 to x1, dipping to `y` in the middle.
void pineSwag(cairo_t* cr, double x0, double x1, double y) {
    const double mid = (x0 + x1) / 2, rise = 16;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y - rise);
    cairo_curve_to(cr, x0 + (mid - x0) * 0.5, y + 4, mid - (mid - x0) * 0.3, y, mid, y);
    cairo_curve_to(cr, mid + (x1 - mid) * 0.3, y, x1 - (x1 - mid) * 0.5, y + 4, x1, y - rise);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, kPineDark);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    setColor(cr, kPine);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    const Rgb colours[] = {kBerry, kGold, kSkyBlue, kGold, kBerry};
    for (int i = 0; i < 5; ++i) {
        const double t = (i + 0.5) / 5;
        const double x = x0 + (x1 - x0) * t;
        const double u = std::abs(t - 0.5) * 2;  // 0 in the middle, 1 at the ends
        wardrobe::gem(cr, x, y - rise * u * u + 9, 6, colours[i]);
    }
}

// The lists' backdrop: a frosted board with a berry frame, down the whole left side, with its crest.
void drawBackdrop(cairo_t* cr, double w, double h) {
    cairo_scale(cr, 1, 1 / kLayerSquash);
    const double sh = h * kLayerSquash;
    roundedRectPath(cr, 6, 4, w - 12, sh - 8, 26);
    setColor(cr, kBerryDeep);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, 14, 12, w - 28, sh - 24, 20);
    cairo_clip(cr);
    paintVertical(cr, 0, sh, {{0, mix(kSnow, kBlushPink, 0.6)}, {0.5, kSnow}, {1, mix(kSnow, kIceBlue, 0.6)}});
    snowDots(cr, 14, 12, w - 28, sh - 24, 30, 31u, 1.5, 3.5, 0.6);
    cairo_restore(cr);
    // Over the hair's list: a pine swag across the board (like its snowflakes, it may show between and
    // beside the other lists' pictures) and the crest (which only the hair's list leaves in sight).
    const double backdropTop = dressup::kBackdrop.y + h / 2;
    const double crestBottom = (backdropTop - hairListTop()) * kLayerSquash;
    pineSwag(cr, 14, w - 14, crestBottom - 34);
    backdropCrest(cr, hiddenUnderFirstPictures(backdropTop, w));
    for (double y = crestBottom + 40; y < sh - 20; y += 180) {
        snowflake(cr, w / 2, y, 14, 2.5, kBerry, 0.18);
    }
}

struct CategoryIcon {
    const char* name;
    wardrobe::Kind kind;
    int item;
    Rgb base, tint;
};

Recipe categoryButton(const CategoryIcon& b) {
    return dependingOnFolder(imageRecipe(
                                 b.name, kButtonSize, stretched(kButtonSize),
                                 [b](cairo_t* cr, double w, double h) {
                                     wardrobe::itemButton(cr, w, h, b.base, b.tint, b.kind, b.item, 0.74);
                                 },
                                 __FILE__),
                             "wardrobe/");
}

// The lists' up and down arrows: a pine pill with a snowy chevron.
DrawFn listArrow(int dir) {
    return [dir](cairo_t* cr, double w, double h) {
        cairo_scale(cr, 1, h / kArrowSeenHeight);
        pillButton(cr, 2, 2, w - 4, kArrowSeenHeight - 6, kPine);
        const double cx = w / 2, cy = kArrowSeenHeight / 2.0 - 1;
        withIconShadow(cr, 2, [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 18, cy - dir * 8);
            cairo_line_to(cr, cx, cy + dir * 10);
            cairo_line_to(cr, cx + 18, cy - dir * 8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 9);
            setColor(cr, kSnow);
            cairo_stroke(cr);
        });
    };
}

// The slider stands turned a quarter turn in the squashed layer: the picture's length becomes the
// screen's height (squashed) and its thickness the screen's width (not), so the length is drawn in
// pixels divided by the squash.
void sliderSpace(cairo_t* cr) { cairo_scale(cr, 1 / kLayerSquash, 1); }

void trackPath(cairo_t* cr, double len, double thick, double inset) {
    roundedRectPath(cr, inset, inset, len - 2 * inset, thick - 2 * inset, thick / 2 - inset);
}

void drawTrack(cairo_t* cr, double w, double h) {
    sliderSpace(cr);
    const double len = w * kLayerSquash;
    trackPath(cr, len, h, 4);
    setColor(cr, kPlumInk, 0.55);
    cairo_fill(cr);
    trackPath(cr, len, h, 8);
    setColor(cr, kFrost);
    cairo_fill(cr);
}

// The bar shows the colours the slider passes through, from white at the minimum.
void drawProgress(cairo_t* cr, double w, double h) {
    static constexpr Rgb kBands[] = {
        {1, 1, 1},          {0.86, 0.08, 0.24}, {0.86, 0.44, 0.58}, {1, 0.24, 0.59},    {0.48, 0.22, 0.55},
        {0, 0.75, 1},       {0, 0.78, 0.55},    {1, 1, 0},          {1, 0.27, 0},       {0.22, 0.56, 0.56},
        {0.93, 0.71, 0.13}, {0.24, 0.53, 0.21}, {1, 0.65, 0.04},    {0.01, 0.39, 0.78}, {1, 0.51, 0.98},
        {0.6, 0.2, 0.8},    {0.28, 0.46, 1},    {0, 0.81, 0.82},    {0, 0.98, 0.6},     {0.55, 0.59, 0.2},
    };
    sliderSpace(cr);
    const double len = w * kLayerSquash;
    cairo_save(cr);
    trackPath(cr, len, h, 8);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, len - 8, 0);
    constexpr int count = sizeof kBands / sizeof kBands[0];
    for (int i = 0; i < count; ++i) {
        cairo_pattern_add_color_stop_rgb(p, static_cast<double>(i) / (count - 1), kBands[i].r, kBands[i].g,
                                         kBands[i].b);
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 8, len, h * 0.25);
    setColor(cr, kSnow, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawThumb(cairo_t* cr, double w, double h) {
    sliderSpace(cr);
    const double size = w * kLayerSquash;
    const double r = std::min(size, h) / 2 - 3;
    roundButton(cr, size / 2, h / 2, r, kBerry);
    cairo_new_path(cr);
    starPath(cr, size / 2, h / 2, r * 0.5, r * 0.22, kPi / 2);
    setColor(cr, kSnow);
    cairo_fill(cr);
}

// Snow as she sees it through the window: a few small, soft flakes drifting slowly down, never a
// blizzard over her face. The emitter stands just above the top edge (1050); at 45 units/s plus gravity
// the slowest flake still crosses the screen's 1140 units within its shortest life of 22 s.
ParticleDesc roomSnow() {
    return ParticleBuilder("snow_flake.png", 40, -1,
                           1.7)  // rate just under maxParticles / lifespan, so the snow never runs out
        .heading(270, 10)
        .speed(45, 10)
        .gravity(2, -5)
        .lifespan(24, 2)
        .size(10, 4, 8, 3)
        .startColor({1, 1, 1, 0.55}, {0, 0, 0, 0.1})
        .finishColor({1, 1, 1, 0.25})
        .rotation(0, 180, 0, 90)
        .sourceSpread(400, 10)
        .desc();
}

}  // namespace

void addDressupRoomAssets(Registry& registry) {
    namespace data = gamedata::dressup;
    registry.add(dependingOnFolder(imageRecipe(
                                       data::kBackground, static_cast<int>(kCanvasWidth), kBackgroundHeight,
                                       [](cairo_t* cr, double w, double h) { drawBackground(cr, w, h); }, __FILE__),
                                   "dressup/"));
    registry.add(imageRecipe(data::kBackdrop.picture, kBackdropWidth, kBackdropHeight, drawBackdrop, __FILE__));
    using wardrobe::Kind;
    const CategoryIcon buttons[] = {
        {data::listOf(Kind::Dress).button, Kind::Dress, 1, kBerry, {0.86, 0.08, 0.24}},
        {data::listOf(Kind::Hair).button, Kind::Hair, 1, kPine, kSnow},
        {data::listOf(Kind::Earrings).button, Kind::Earrings, 3, kBerry, kSnow},
        {data::listOf(Kind::Necklace).button, Kind::Necklace, 1, kPine, kSnow},
        {data::listOf(Kind::Hat).button, Kind::Hat, 1, kBerry, {0.0, 0.75, 1.0}},
        {data::listOf(Kind::Scarf).button, Kind::Scarf, 1, kPine, {1.0, 0.24, 0.59}},
        {data::listOf(Kind::Handbag).button, Kind::Handbag, 1, kBerry, {0.48, 0.22, 0.55}},
        {data::listOf(Kind::Goggles).button, Kind::Goggles, 2, kPine, kSnow},
        {data::listOf(Kind::Shoes).button, Kind::Shoes, 1, kBerry, {0.93, 0.71, 0.13}},
    };
    for (const CategoryIcon& b : buttons) {
        registry.add(categoryButton(b));
    }
    registry.add(
        imageRecipe(data::kListDown.picture, kArrowWidth, stretched(kArrowSeenHeight), listArrow(1), __FILE__));
    registry.add(imageRecipe(data::kListUp.picture, kArrowWidth, stretched(kArrowSeenHeight), listArrow(-1), __FILE__));
    const int trackPixels = static_cast<int>(std::lround(kTrackLength / kLayerSquash));
    registry.add(imageRecipe(data::kSliderTrack, trackPixels, kTrackThickness, drawTrack, __FILE__));
    registry.add(imageRecipe(data::kSliderProgress, trackPixels, kTrackThickness, drawProgress, __FILE__));
    registry.add(imageRecipe(data::kSliderThumb, static_cast<int>(std::lround(kThumbSeen / kLayerSquash)), kThumbSeen,
                             drawThumb, __FILE__));
    registry.add(particleRecipe(data::kSnow.picture, roomSnow(), __FILE__));
}

}  // namespace gk::assetgen
