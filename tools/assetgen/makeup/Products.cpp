// The makeup table's products and their strip pictures. A strip shows every product twice over (holder
// and coloured part, one strip on the other), the dragged product is the same pair of pictures, and the
// "none" item of each strip is the product's faint outline crossed out. Coloured parts are white to grey
// so that every colour of the table reads true on them; holders keep their own toy colours.

#include "makeup/Products.h"

#include "Catalog.h"
#include "art/Draw.h"
#include "art/Layout.h"
#include "gamedata/Makeup.h"
#include "wardrobe/Kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace gk::assetgen::makeup {

using namespace art;

namespace {

constexpr double kPi = std::numbers::pi;

// Horizontal shading of a round body from x0 to x1: lit from the left.
cairo_pattern_t* cylinder(double x0, double x1, Rgb base) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    const Rgb edge = mix(base, kPlumInk, 0.22);
    const Rgb lit = mix(base, kSnow, 0.45);
    const Rgb shade = mix(base, kPlumInk, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, edge.r, edge.g, edge.b);
    cairo_pattern_add_color_stop_rgb(p, 0.28, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
    return p;
}

// The same shading in tint-ready greys: white where the colour shows at its truest.
cairo_pattern_t* lightCylinder(double x0, double x1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.74, 0.74, 0.74);
    cairo_pattern_add_color_stop_rgb(p, 0.3, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.62, 0.93, 0.93, 0.93);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.72, 0.72);
    return p;
}

// Fills the current path with a round body's shading and outlines it.
void body(cairo_t* cr, double x0, double x1, Rgb base, double ink = 2) {
    cairo_pattern_t* p = cylinder(x0, x1, base);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, mix(base, kPlumInk, 0.6));
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
}

void lightBody(cairo_t* cr, double x0, double x1, double ink = 2) {
    cairo_pattern_t* p = lightCylinder(x0, x1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
}

void rect(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
    cairo_new_path(cr);
    roundedRectPath(cr, x0, y0, x1 - x0, y1 - y0, r);
}

void gloss(cairo_t* cr, double x, double y0, double y1, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    setColor(cr, kSnow, 0.75);
    cairo_stroke(cr);
}

// ---- the products, each in its own box (w x h seen pixels) ----

void browPencil(cairo_t* cr, Piece piece, double w, double h) {
    const double cx = w / 2;
    if (piece == Piece::Holder) {
        // The spoolie brush at the top end and the little cap it sits in: tinted with the pencil.
        // Its bristles are light too, with soft grey rings between them, so the pencil's colour shows.
        rect(cr, cx - w * 0.34, h * 0.04, cx + w * 0.34, h * 0.26, w * 0.2);
        lightBody(cr, cx - w * 0.34, cx + w * 0.34, 1.4);
        for (int i = 1; i < 7; ++i) {
            const double y = h * (0.04 + i * 0.031);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - w * 0.3, y);
            cairo_line_to(cr, cx + w * 0.3, y);
            setColor(cr, kTintShade);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        rect(cr, w * 0.2, h * 0.25, w * 0.8, h * 0.29, 2);
        lightBody(cr, w * 0.2, w * 0.8);
        return;
    }
    // The pencil: a long round body, a band, the sharpened wood and its lead.
    rect(cr, w * 0.18, h * 0.28, w * 0.82, h * 0.82, 3);
    lightBody(cr, w * 0.18, w * 0.82);
    rect(cr, w * 0.18, h * 0.34, w * 0.82, h * 0.37, 1);
    setColor(cr, kTintDeep);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.18, h * 0.82);
    cairo_line_to(cr, w * 0.82, h * 0.82);
    cairo_line_to(cr, cx + w * 0.08, h * 0.95);
    cairo_line_to(cr, cx - w * 0.08, h * 0.95);
    cairo_close_path(cr);
    setColor(cr, {0.96, 0.96, 0.96});
    cairo_fill_preserve(cr);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.08, h * 0.95);
    cairo_line_to(cr, cx + w * 0.08, h * 0.95);
    cairo_line_to(cr, cx, h * 0.99);
    cairo_close_path(cr);
    setColor(cr, kTintDeep);
    cairo_fill(cr);
    gloss(cr, w * 0.36, h * 0.4, h * 0.78, 2.2);
}

void mascara(cairo_t* cr, Piece piece, double w, double h) {
    const double cx = w / 2;
    if (piece == Piece::Colour) {
        // The wand: its stem and the bristle brush, the colour on the bristles.
        rect(cr, cx - 2, h * 0.2, cx + 2, h * 0.42, 1);
        setColor(cr, {0.8, 0.8, 0.8});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, h * 0.14);
        cairo_scale(cr, w * 0.3, h * 0.11);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        lightBody(cr, cx - w * 0.3, cx + w * 0.3, 1.8);
        for (int i = 0; i < 8; ++i) {
            const double y = h * (0.05 + i * 0.024);
            const double half = w * 0.3 * std::sin(kPi * (i + 0.5) / 8);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - half, y);
            cairo_line_to(cr, cx + half, y);
            setColor(cr, kTintDeep);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        return;
    }
    // The tube: a gold collar, a berry body with a snowflake.
    rect(cr, w * 0.24, h * 0.38, w * 0.76, h * 0.45, 2);
    body(cr, w * 0.24, w * 0.76, kGold);
    rect(cr, w * 0.14, h * 0.44, w * 0.86, h * 0.97, 7);
    body(cr, w * 0.14, w * 0.86, kBerry);
    snowflake(cr, cx, h * 0.7, w * 0.2, 2, kSnow, 0.9);
    gloss(cr, w * 0.32, h * 0.5, h * 0.9, 3);
}

void shadowWand(cairo_t* cr, Piece piece, double w, double h) {
    const double cx = w / 2;
    if (piece == Piece::Colour) {
        // The sponge tip, dusted with the shadow's colour.
        cairo_new_path(cr);
        cairo_move_to(cr, cx, h * 0.6);
        cairo_curve_to(cr, cx + w * 0.5, h * 0.66, cx + w * 0.46, h * 0.97, cx, h * 0.98);
        cairo_curve_to(cr, cx - w * 0.46, h * 0.97, cx - w * 0.5, h * 0.66, cx, h * 0.6);
        cairo_close_path(cr);
        lightBody(cr, cx - w * 0.45, cx + w * 0.45, 1.8);
        std::uint32_t seed = 7u;
        for (int i = 0; i < 9; ++i) {
            const double x = cx + (random01(seed) - 0.5) * w * 0.55;
            const double y = h * (0.72 + random01(seed) * 0.2);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 1.2, 0, 2 * kPi);
            setColor(cr, kTintDeep);
            cairo_fill(cr);
        }
        return;
    }
    // The handle: a lilac stick with a star on top and a gold ferrule holding the sponge.
    rect(cr, cx - w * 0.15, h * 0.12, cx + w * 0.15, h * 0.66, 3);
    body(cr, cx - w * 0.15, cx + w * 0.15, kLilac, 1.6);
    rect(cr, cx - w * 0.22, h * 0.58, cx + w * 0.22, h * 0.68, 2);
    body(cr, cx - w * 0.22, cx + w * 0.22, kGold, 1.6);
    cairo_new_path(cr);
    starPath(cr, cx, h * 0.1, w * 0.32, w * 0.14);
    body(cr, cx - w * 0.32, cx + w * 0.32, kGold, 1.4);
}

void blushBrush(cairo_t* cr, Piece piece, double w, double h) {
    const double cx = w / 2;
    if (piece == Piece::Colour) {
        // Fluffy bristles, full of powder.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w * 0.3, h * 0.6);
        cairo_curve_to(cr, cx - w * 0.56, h * 0.78, cx - w * 0.4, h * 0.99, cx, h * 0.99);
        cairo_curve_to(cr, cx + w * 0.4, h * 0.99, cx + w * 0.56, h * 0.78, cx + w * 0.3, h * 0.6);
        cairo_close_path(cr);
        lightBody(cr, cx - w * 0.48, cx + w * 0.48, 1.8);
        for (double dx : {-0.22, 0.0, 0.22}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + dx * w * 0.8, h * 0.64);
            cairo_curve_to(cr, cx + dx * w, h * 0.76, cx + dx * w * 1.1, h * 0.86, cx + dx * w, h * 0.95);
            setColor(cr, kTintDeep);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        return;
    }
    // The handle, rounded at its end, and the gold ferrule.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.2, h * 0.08);
    cairo_curve_to(cr, cx - w * 0.2, h * 0.01, cx + w * 0.2, h * 0.01, cx + w * 0.2, h * 0.08);
    cairo_line_to(cr, cx + w * 0.26, h * 0.52);
    cairo_line_to(cr, cx - w * 0.26, h * 0.52);
    cairo_close_path(cr);
    body(cr, cx - w * 0.26, cx + w * 0.26, kCandyPink, 1.6);
    rect(cr, cx - w * 0.33, h * 0.5, cx + w * 0.33, h * 0.64, 3);
    body(cr, cx - w * 0.33, cx + w * 0.33, kGold, 1.6);
    cairo_new_path(cr);
    heartPath(cr, cx, h * 0.26, w * 0.3);
    setColor(cr, kSnow, 0.9);
    cairo_fill(cr);
}

void lipstick(cairo_t* cr, Piece piece, double w, double h) {
    if (piece == Piece::Colour) {
        // The bullet, cut on a slant, with a shine.
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.24, h * 0.47);
        cairo_line_to(cr, w * 0.24, h * 0.2);
        cairo_curve_to(cr, w * 0.24, h * 0.12, w * 0.5, h * 0.04, w * 0.76, h * 0.05);
        cairo_line_to(cr, w * 0.76, h * 0.47);
        cairo_close_path(cr);
        lightBody(cr, w * 0.24, w * 0.76);
        gloss(cr, w * 0.38, h * 0.18, h * 0.42, 3);
        return;
    }
    // The case: a gold collar over a berry tube with a band of snowflakes.
    rect(cr, w * 0.18, h * 0.44, w * 0.82, h * 0.55, 2);
    body(cr, w * 0.18, w * 0.82, kGold);
    rect(cr, w * 0.1, h * 0.54, w * 0.9, h * 0.97, 6);
    body(cr, w * 0.1, w * 0.9, kBerry);
    rect(cr, w * 0.1, h * 0.7, w * 0.9, h * 0.76, 0);
    setColor(cr, kGold, 0.9);
    cairo_fill(cr);
    snowflake(cr, w / 2, h * 0.86, w * 0.13, 2, kSnow, 0.85);
    gloss(cr, w * 0.27, h * 0.58, h * 0.93, 3);
}

void liner(cairo_t* cr, Piece piece, double w, double h) {
    // A slim pen: its body fills most of the narrow picture.
    const double cx = w / 2, half = w * 0.38, tip = w * 0.18;
    if (piece == Piece::Colour) {
        // The fine brush tip and a band on the pen that shows its colour.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - tip, h * 0.74);
        cairo_curve_to(cr, cx - tip, h * 0.86, cx - w * 0.03, h * 0.93, cx, h * 0.97);
        cairo_curve_to(cr, cx + w * 0.03, h * 0.93, cx + tip, h * 0.86, cx + tip, h * 0.74);
        cairo_close_path(cr);
        lightBody(cr, cx - tip, cx + tip, 1.4);
        rect(cr, cx - half, h * 0.2, cx + half, h * 0.3, 1);
        lightBody(cr, cx - half, cx + half, 1.4);
        return;
    }
    // The pen: a plum body with a silver cone and a star at its end.
    rect(cr, cx - half, h * 0.06, cx + half, h * 0.66, 5);
    body(cr, cx - half, cx + half, kPlumInk, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half, h * 0.65);
    cairo_line_to(cr, cx + half, h * 0.65);
    cairo_line_to(cr, cx + tip, h * 0.75);
    cairo_line_to(cr, cx - tip, h * 0.75);
    cairo_close_path(cr);
    body(cr, cx - half, cx + half, kFrost, 1.4);
    cairo_new_path(cr);
    starPath(cr, cx, h * 0.45, w * 0.26, w * 0.11);
    setColor(cr, kGold);
    cairo_fill(cr);
    gloss(cr, cx - w * 0.2, h * 0.1, h * 0.6, 2.5);
}

void eyeSwatch(cairo_t* cr, Piece piece, double w, double h) {
    if (piece == Piece::Holder) {
        return;
    }
    // A big round iris: the colour in a soft ring, the pupil dark grey, a glint.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.44;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - r * 0.2, r * 0.2, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.75, 0.9, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.66, 0.66, 0.66);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * kPi * i / 16;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
        setColor(cr, kTintShade);
        cairo_set_line_width(cr, r * 0.04);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.38, 0, 2 * kPi);
    setColor(cr, {0.16, 0.16, 0.18});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.3, cy - r * 0.32, r * 0.2, 0, 2 * kPi);
    setColor(cr, kSnow);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx + r * 0.28, cy + r * 0.3, r * 0.08, 0, 2 * kPi);
    cairo_fill(cr);
}

// The strip's "none" item: the product's outline, faint, with the none sign over it.
void noneOf(cairo_t* cr, Product product, double w, double h) {
    cairo_push_group(cr);
    drawProduct(cr, product, Piece::Holder, w, h);
    drawProduct(cr, product, Piece::Colour, w, h);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    setColor(cr, kSnow, 0.55);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
    // The sign's white edge (0.17 of its radius outside the ring) stays inside the narrow picture.
    const double r = std::min((w / 2 - 1.5) / 1.17, h * 0.3);
    wardrobe::noSign(cr, w / 2, h * 0.55, r);
}

// A picture shown at scale 1 in the squashed room, drawn in seen units.
Recipe seen(std::string name, Product product, const std::function<void(cairo_t*, double, double)>& draw) {
    const SeenSize s = productSize(product);
    const int height = static_cast<int>(std::lround(s.h / kLayerSquash));
    return dependingOnFolder(imageRecipe(
                                 std::move(name), static_cast<int>(s.w), height,
                                 [draw, s](cairo_t* cr, double, double) {
                                     cairo_scale(cr, 1, 1 / kLayerSquash);
                                     draw(cr, s.w, s.h);
                                 },
                                 __FILE__),
                             "makeup/");
}

Recipe piece(std::string name, Product product, Piece which) {
    return seen(std::move(name), product,
                [product, which](cairo_t* cr, double w, double h) { drawProduct(cr, product, which, w, h); });
}

Recipe none(std::string name, Product product) {
    return seen(std::move(name), product, [product](cairo_t* cr, double w, double h) { noneOf(cr, product, w, h); });
}

}  // namespace

SeenSize productSize(Product product) {
    // Widths chosen so that each strip, laid out with the room's gap at its open position, shows its first
    // page's products wholly on screen (the next one at most peeking in at the edge) and brings its last
    // product wholly on screen on its last page.
    switch (product) {
    case Product::BrowPencil:
        return {36, 150};
    case Product::Mascara:
        return {40, 160};
    case Product::ShadowWand:
        return {32, 130};
    case Product::BlushBrush:
        return {40, 140};
    case Product::Lipstick:
        return {52, 124};  // its strip stands lowest: the whole case stays on screen
    case Product::Liner:
        return {32, 150};
    case Product::EyeSwatch:
        return {162, 138};
    }
    return {40, 140};
}

void drawProduct(cairo_t* cr, Product product, Piece piece, double w, double h) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (product) {
    case Product::BrowPencil:
        browPencil(cr, piece, w, h);
        break;
    case Product::Mascara:
        mascara(cr, piece, w, h);
        break;
    case Product::ShadowWand:
        shadowWand(cr, piece, w, h);
        break;
    case Product::BlushBrush:
        blushBrush(cr, piece, w, h);
        break;
    case Product::Lipstick:
        lipstick(cr, piece, w, h);
        break;
    case Product::Liner:
        liner(cr, piece, w, h);
        break;
    case Product::EyeSwatch:
        eyeSwatch(cr, piece, w, h);
        break;
    }
    cairo_restore(cr);
}

void drawProductTinted(cairo_t* cr, Product product, double w, double h, double r, double g, double b) {
    drawProduct(cr, product, Piece::Holder, w, h);
    paintTinted(cr, {r, g, b}, [&] { drawProduct(cr, product, Piece::Colour, w, h); });
}

}  // namespace gk::assetgen::makeup

namespace gk::assetgen {

void addMakeupProductAssets(Registry& registry) {
    using makeup::Piece;
    using makeup::Product;
    namespace data = gamedata::makeup;
    registry.add(makeup::piece(data::kBrowPencil.holder, Product::BrowPencil, Piece::Holder));
    registry.add(makeup::piece(data::kBrowPencil.colour, Product::BrowPencil, Piece::Colour));
    registry.add(makeup::piece(data::kMascara.holder, Product::Mascara, Piece::Holder));
    registry.add(makeup::piece(data::kMascara.colour, Product::Mascara, Piece::Colour));
    registry.add(makeup::piece(data::kShadowWand.holder, Product::ShadowWand, Piece::Holder));
    registry.add(makeup::piece(data::kShadowWand.colour, Product::ShadowWand, Piece::Colour));
    registry.add(makeup::piece(data::kBlushBrush.holder, Product::BlushBrush, Piece::Holder));
    registry.add(makeup::piece(data::kBlushBrush.colour, Product::BlushBrush, Piece::Colour));
    registry.add(makeup::piece(data::kLipstick.holder, Product::Lipstick, Piece::Holder));
    registry.add(makeup::piece(data::kLipstick.colour, Product::Lipstick, Piece::Colour));
    // The eyeliner's strip pictures and the pen in the hand are the same pen.
    registry.add(makeup::piece(data::kLiner.holder, Product::Liner, Piece::Holder));
    registry.add(makeup::piece(data::kLiner.colour, Product::Liner, Piece::Colour));
    registry.add(makeup::piece(data::kLinerInStrip.holder, Product::Liner, Piece::Holder));
    registry.add(makeup::piece(data::kLinerInStrip.colour, Product::Liner, Piece::Colour));
    registry.add(makeup::piece(data::kEyeSwatch, Product::EyeSwatch, Piece::Colour));
    registry.add(makeup::none(data::stripOf(data::Category::EyeColour).none, Product::EyeSwatch));
    registry.add(makeup::none(data::stripOf(data::Category::Eyebrow).none, Product::BrowPencil));
    registry.add(makeup::none(data::stripOf(data::Category::Eyelash).none, Product::Mascara));
    registry.add(makeup::none(data::stripOf(data::Category::Eyeshadow).none, Product::ShadowWand));
    registry.add(makeup::none(data::stripOf(data::Category::Blush).none, Product::BlushBrush));
    registry.add(makeup::none(data::stripOf(data::Category::Eyeliner).none, Product::Liner));
    registry.add(makeup::none(data::stripOf(data::Category::Lipstick).none, Product::Lipstick));
}

}  // namespace gk::assetgen
