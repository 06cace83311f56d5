#pragma once
// The makeup table's products: toy cosmetics the child drags onto the face. Each product is one drawing
// in two pieces, the holder (its own colours) and the coloured part (white to grey, for the table's
// colour), drawn into pictures of the same size so that the two line up wherever the room puts them.

#include <cairo.h>

namespace gk::assetgen::makeup {

enum class Product { BrowPencil, Mascara, ShadowWand, BlushBrush, Lipstick, Liner, EyeSwatch };
enum class Piece { Holder, Colour };

/// A product's picture size as seen on screen (before the squash is undone), pixels.
struct SeenSize {
    double w, h;
};
SeenSize productSize(Product product);

/// Draws one piece of `product` into a `w` x `h` box (seen units, y down, origin top-left).
void drawProduct(cairo_t* cr, Product product, Piece piece, double w, double h);

/// The whole product, both pieces, its coloured part tinted `tint` (0..1), as in the child's hand.
void drawProductTinted(cairo_t* cr, Product product, double w, double h, double r, double g, double b);

}  // namespace gk::assetgen::makeup
