// The makeup table's buttons: the thirteen category buttons of the shelf's row (each showing its product,
// coloured, or the wardrobe's first item of its kind), the two paging arrows and the close button. All
// are round in the squashed room, so their pictures are drawn 1/0.85 taller.

#include "Catalog.h"
#include "art/Buttons.h"
#include "art/Draw.h"
#include "art/Layout.h"
#include "gamedata/Makeup.h"
#include "makeup/Products.h"
#include "wardrobe/Kit.h"
#include "wardrobe/Wardrobe.h"

#include <cmath>
#include <string>

namespace gk::assetgen {

using namespace art;

namespace {

constexpr int kCategorySize = 100;  // with the row's gap and page step no page cuts a button at an edge
constexpr int kEyeButtonSize = 105;  // shown at 0.8: 84 across, so the row's pages line up the same way
constexpr int kArrowSize = 96;

int squashed(int width) { return static_cast<int>(std::lround(width / kLayerSquash)); }

// A product standing on a slant in the button's disc, its colour part in `tint`.
void productIcon(cairo_t* cr, double cx, double cy, double r, makeup::Product product, Rgb tint) {
    const makeup::SeenSize s = makeup::productSize(product);
    const double fit = r * 1.75 / std::max(s.w, s.h);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, product == makeup::Product::EyeSwatch ? 0 : 0.6);
    cairo_scale(cr, fit, fit);
    cairo_translate(cr, -s.w / 2, -s.h / 2);
    makeup::drawProductTinted(cr, product, s.w, s.h, tint.r, tint.g, tint.b);
    cairo_restore(cr);
}

struct CosmeticButton {
    const char* name;
    makeup::Product product;
    Rgb tint;
    Rgb base;
};

struct AccessoryButton {
    const char* name;
    wardrobe::Kind kind;
    int item;
    Rgb base;
    Rgb tint;  ///< white for kinds that carry their own colours
};

Recipe cosmeticButton(const CosmeticButton& b) {
    const int size = b.product == makeup::Product::EyeSwatch ? kEyeButtonSize : kCategorySize;
    return dependingOnFolder(imageRecipe(
                                 b.name, size, squashed(size),
                                 [b](cairo_t* cr, double w, double h) {
                                     wardrobe::roomButton(cr, w, h, b.base,
                                                          [&](cairo_t* c, double x, double y, double r) {
                                                              productIcon(c, x, y, r, b.product, b.tint);
                                                          });
                                 },
                                 __FILE__),
                             "makeup/");
}

Recipe accessoryButton(const AccessoryButton& b) {
    return dependingOnFolder(imageRecipe(
                                 b.name, kCategorySize, squashed(kCategorySize),
                                 [b](cairo_t* cr, double w, double h) {
                                     wardrobe::itemButton(cr, w, h, b.base, b.tint, b.kind, b.item, 0.72);
                                 },
                                 __FILE__),
                             "wardrobe/");
}

Recipe roundIcon(const char* name, Rgb base, int size,
                 const std::function<void(cairo_t*, double, double, double)>& icon) {
    return imageRecipe(
        name, size, squashed(size),
        [base, icon](cairo_t* cr, double w, double h) {
            cairo_scale(cr, 1, h / w);
            const double r = w / 2 - 2;
            roundButton(cr, w / 2, w / 2, r, base);
            withIconShadow(cr, 3, [&] { icon(cr, w / 2, w / 2 - r * 0.04, r); });
        },
        __FILE__);
}

// The arrows that page the shelf's row: a gold-rimmed tab of the shelf itself, square with round corners,
// with a berry double chevron, so that they never pass for the round pink button that leaves the room.
DrawFn shelfTab(int dir) {
    return [dir](cairo_t* cr, double w, double h) {
        cairo_scale(cr, 1, h / w);
        const double x0 = 6, y0 = 4, side = w - 12, radius = 24;
        setColor(cr, kPlumInk, 0.28);
        roundedRectPath(cr, x0, y0 + 4, side, side - 2, radius);
        cairo_fill(cr);
        roundedRectPath(cr, x0, y0, side, side - 4, radius);
        cairo_pattern_t* rim =
            verticalGradient(y0, y0 + side, {{0, {1.0, 0.93, 0.62}}, {0.5, kGold}, {1, {0.88, 0.62, 0.26}}});
        cairo_set_source(cr, rim);
        cairo_fill(cr);
        cairo_pattern_destroy(rim);
        const double inset = 7;
        roundedRectPath(cr, x0 + inset, y0 + inset, side - 2 * inset, side - 4 - 2 * inset, radius - inset);
        cairo_pattern_t* face =
            verticalGradient(y0 + inset, y0 + side - inset, {{0, kSnow}, {1, mix(kLilac, kSnow, 0.35)}});
        cairo_set_source(cr, face);
        cairo_fill(cr);
        cairo_pattern_destroy(face);
        // Two chevrons pointing the way the row moves on.
        const double cx = w / 2, cy = y0 + (side - 4) / 2, a = side * 0.15;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (double offset : {-0.55, 0.55}) {
            const double x = cx + offset * a * 1.5;
            cairo_move_to(cr, x - dir * a * 0.6, cy - a * 1.2);
            cairo_line_to(cr, x + dir * a * 0.6, cy);
            cairo_line_to(cr, x - dir * a * 0.6, cy + a * 1.2);
        }
        setColor(cr, kBerry);
        cairo_set_line_width(cr, side * 0.11);
        cairo_stroke(cr);
    };
}

void crossIcon(cairo_t* cr, double cx, double cy, double r) {
    const double a = r * 0.42;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - a, cy - a);
    cairo_line_to(cr, cx + a, cy + a);
    cairo_move_to(cr, cx + a, cy - a);
    cairo_line_to(cr, cx - a, cy + a);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.3);
    setColor(cr, kSnow);
    cairo_stroke(cr);
}

}  // namespace

void addMakeupButtonAssets(Registry& registry) {
    using makeup::Product;
    namespace data = gamedata::makeup;
    const CosmeticButton cosmetics[] = {
        {data::stripOf(data::Category::EyeColour).button, Product::EyeSwatch, {0.21, 0.44, 0.86}, kSkyBlue},
        {data::stripOf(data::Category::Eyebrow).button, Product::BrowPencil, {0.55, 0.4, 0.03}, kLilac},
        {data::stripOf(data::Category::Eyelash).button, Product::Mascara, {0.2, 0.12, 0.25}, kCandyPink},
        {data::stripOf(data::Category::Eyeshadow).button, Product::ShadowWand, {0.58, 0.1, 0.83}, kLilac},
        {data::stripOf(data::Category::Blush).button, Product::BlushBrush, {0.99, 0.5, 0.62}, kCandyPink},
        {data::stripOf(data::Category::Eyeliner).button, Product::Liner, {0.3, 0.1, 0.4}, kLilac},
        {data::stripOf(data::Category::Lipstick).button, Product::Lipstick, {0.93, 0.2, 0.48}, kCandyPink},
    };
    for (const CosmeticButton& b : cosmetics) {
        registry.add(cosmeticButton(b));
    }
    using wardrobe::Kind;
    const AccessoryButton accessories[] = {
        {data::stripOf(data::Category::Earrings).button, Kind::Earrings, 3, kLilac, kSnow},
        {data::stripOf(data::Category::Necklace).button, Kind::Necklace, 1, kCandyPink, kSnow},
        {data::stripOf(data::Category::Hair).button, Kind::Hair, 1, kLilac, {0.93, 0.74, 0.58}},
        {data::stripOf(data::Category::Hat).button, Kind::Hat, 1, kCandyPink, {0.86, 0.08, 0.24}},
        {data::stripOf(data::Category::Goggles).button, Kind::Goggles, 2, kLilac, kSnow},
        {data::stripOf(data::Category::Scarf).button, Kind::Scarf, 1, kCandyPink, {0.0, 0.75, 1.0}},
    };
    for (const AccessoryButton& b : accessories) {
        registry.add(accessoryButton(b));
    }
    registry.add(imageRecipe(data::kNextArrow.picture, kArrowSize, squashed(kArrowSize), shelfTab(1), __FILE__));
    registry.add(imageRecipe(data::kPrevArrow.picture, kArrowSize, squashed(kArrowSize), shelfTab(-1), __FILE__));
    registry.add(roundIcon(data::kCloseButton.picture, mix(kBerry, kPlumInk, 0.2), kArrowSize,
                           [](cairo_t* cr, double x, double y, double r) { crossIcon(cr, x, y, r); }));
}

}  // namespace gk::assetgen
