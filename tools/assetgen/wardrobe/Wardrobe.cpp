#include "wardrobe/Wardrobe.h"

#include "art/Layout.h"
#include "art/Stage.h"
#include "wardrobe/Kit.h"

#include <algorithm>
#include <functional>

namespace gk::assetgen::wardrobe {

using namespace art;

namespace {

// How far the back of the hair stays clear of her outline, head units: enough to stay behind puffed
// sleeves and collars.
constexpr double kHairClearance = 1.5;
// Round her face the hair meets the outline.
constexpr double kHairClearanceAtHead = 1;

void hairWorn(cairo_t* cr, int n, const Frame& frame) {
    cairo_push_group(cr);
    hairBehind(cr, n, frame);
    clearFigure(cr, kHairClearanceAtHead, kHairClearance);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    hairInFront(cr, n);
}

// Her hair in its colours at rest, behind and in front of what `between` draws.
void hairAtRest(cairo_t* cr, int n, const std::function<void()>& between) {
    paintAtRest(cr, kHairAtRest, [cr, n] { hairBehind(cr, n); });
    between();
    paintAtRest(cr, kHairAtRest, [cr, n] { hairInFront(cr, n); });
}

// What the list picture shows of an item, in head units.
void iconOf(cairo_t* cr, Kind kind, int n) {
    switch (kind) {
    case Kind::Hair:
        hairAtRest(cr, n, [cr] { drawPortrait(cr); });
        break;
    case Kind::Earrings:
        earring(cr, n, -24, 0);
        earring(cr, n, 24, 0);
        break;
    case Kind::Shoes:
        // The pair one behind the other, the left one higher: tall enough to fill a tall card.
        paintAtRest(cr, kFabricAtRest, [cr, n] {
            for (double side : {-1.0, 1.0}) {
                cairo_save(cr);
                cairo_translate(cr, -side * (figure::kFootX - 14), side * 30);
                shoe(cr, n, side);
                cairo_restore(cr);
            }
        });
        break;
    default:
        drawWorn(cr, kind, n);
        break;
    }
}

Rgb cardColour(Kind kind) {
    switch (kind) {
    case Kind::Dress:
        return kBerry;
    case Kind::Hair:
        return mix(kLilac, kPlumInk, 0.3);
    case Kind::Earrings:
        return kDeepSky;
    case Kind::Necklace:
        return kPine;
    case Kind::Hat:
        return mix(kCandyPink, kBerry, 0.5);
    case Kind::Scarf:
        return kSkyBlue;
    case Kind::Handbag:
        return mix(kBerry, kLilac, 0.4);
    case Kind::Goggles:
        return mix(kMint, kPine, 0.5);
    case Kind::Shoes:
        return mix(kPine, kSkyBlue, 0.35);
    }
    return kBerry;
}

// A rounded card in the seen proportions of the squashed rooms: a soft shadow, a white rim, a gradient
// face with a sprinkle of snow. Returns the inner rectangle for the item.
double cardRadius(double w, double h) { return std::min(w, h) * 0.18; }

Box card(cairo_t* cr, double w, double h, Rgb base) {
    const double r = cardRadius(w, h);
    setColor(cr, kPlumInk, 0.25);
    roundedRectPath(cr, 6, 8, w - 10, h - 12, r);
    cairo_fill(cr);
    setColor(cr, kSnow);
    roundedRectPath(cr, 4, 4, w - 10, h - 12, r);
    cairo_fill(cr);
    const double x0 = 10, y0 = 10, x1 = w - 12, y1 = h - 14;
    cairo_save(cr);
    roundedRectPath(cr, x0, y0, x1 - x0, y1 - y0, r * 0.75);
    cairo_clip(cr);
    paintVertical(cr, y0, y1, {{0, mix(base, kSnow, 0.35)}, {0.55, base}, {1, mix(base, kPlumInk, 0.3)}});
    softGlow(cr, w / 2, h * 0.42, std::max(w, h) * 0.45, kSnow, 0.35);
    snowDots(cr, x0, y0, x1 - x0, y1 - y0, 7, static_cast<std::uint32_t>(w * 31 + h), 1.2, 2.8, 0.6);
    cairo_restore(cr);
    setColor(cr, mix(base, kPlumInk, 0.5));
    cairo_set_line_width(cr, 2);
    roundedRectPath(cr, x0, y0, x1 - x0, y1 - y0, r * 0.75);
    cairo_stroke(cr);
    return {x0 + 6, y0 + 6, x1 - 6, y1 - 6};
}

// Draws `icon` (head units) scaled to fill `inner` (pixels), centred.
void fitted(cairo_t* cr, const Box& inner, const std::function<void(cairo_t*)>& icon) {
    const Box ink = inkExtents(icon);
    if (ink.empty()) {
        return;
    }
    const double s = std::min((inner.x1 - inner.x0) / (ink.x1 - ink.x0), (inner.y1 - inner.y0) / (ink.y1 - ink.y0));
    cairo_save(cr);
    cairo_translate(cr, (inner.x0 + inner.x1) / 2, (inner.y0 + inner.y1) / 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(ink.x0 + ink.x1) / 2, -(ink.y0 + ink.y1) / 2);
    icon(cr);
    cairo_restore(cr);
}

}  // namespace

Box solidCardArea(double width, double seenHeight) {
    // The white rim of card(), inside its rounded corners.
    const double r = cardRadius(width, seenHeight);
    return {4, 4 + r, width - 6, seenHeight - 8 - r};
}

void drawItemIcon(cairo_t* cr, Kind kind, int n, double x0, double y0, double x1, double y1) {
    fitted(cr, {x0, y0, x1, y1}, [kind, n](cairo_t* c) { iconOf(c, kind, n); });
}

const KindInfo& info(Kind kind) {
    for (const KindInfo& k : kKinds) {
        if (k.kind == kind) {
            return k;
        }
    }
    return kKinds[0];
}

namespace {

void drawItem(cairo_t* cr, Kind kind, int n, const Frame& frame) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (kind) {
    case Kind::Dress:
        dress(cr, n);
        break;
    case Kind::Hair:
        hairWorn(cr, n, frame);
        break;
    case Kind::Earrings:
        for (double s : {-1.0, 1.0}) {
            earring(cr, n, s * (figure::kEarX + 1), figure::kLobeY);
        }
        break;
    case Kind::Necklace:
        necklace(cr, n, frame);
        break;
    case Kind::Hat:
        hat(cr, n, frame);
        break;
    case Kind::Scarf:
        scarf(cr, n);
        break;
    case Kind::Handbag:
        handbag(cr, n);
        break;
    case Kind::Goggles:
        goggles(cr, n);
        break;
    case Kind::Shoes:
        for (double s : {-1.0, 1.0}) {
            shoe(cr, n, s);
        }
        break;
    }
    cairo_restore(cr);
}

}  // namespace

void drawWorn(cairo_t* cr, Kind kind, int n, const Frame& frame) {
    if (n <= 0) {
        return;
    }
    if (!info(kind).tinted) {
        drawItem(cr, kind, n, frame);
        return;
    }
    paintAtRest(cr, kind == Kind::Hair ? kHairAtRest : kFabricAtRest,
                [cr, kind, n, &frame] { drawItem(cr, kind, n, frame); });
}

void drawPanel(cairo_t* cr, Kind kind, int n, double width, double height) {
    // Drawn as seen, then stretched so that the rooms' squash gives it back its shape.
    cairo_scale(cr, 1, 1 / kLayerSquash);
    const double h = height * kLayerSquash;
    const Box inner = card(cr, width, h, cardColour(kind));
    if (n > 0) {
        fitted(cr, inner, [kind, n](cairo_t* c) { iconOf(c, kind, n); });
        return;
    }
    // "None": the first item's outline, faint, crossed out.
    const Box ghost{inner.x0 + 6, inner.y0 + 6, inner.x1 - 6, inner.y1 - 6};
    cairo_push_group(cr);
    fitted(cr, ghost, [kind](cairo_t* c) { iconOf(c, kind, 1); });
    cairo_pattern_t* shape = cairo_pop_group(cr);
    setColor(cr, kSnow, 0.45);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
    const double r = std::min(inner.x1 - inner.x0, inner.y1 - inner.y0) * 0.36;
    noSign(cr, (inner.x0 + inner.x1) / 2, (inner.y0 + inner.y1) / 2, r);
}

}  // namespace gk::assetgen::wardrobe
