#include "art/ScenePlacement.h"

namespace gk::assetgen::art {

void drawAsSeen(cairo_t* cr, const Placement& at, double width, double height, double squash) {
    // Pixel (px, py) of the picture (py down) sits at layer (x + (px - ax w) sx, y + ((1 - ay) h - py) sy),
    // a mirrored picture's pixel at w - px, and layer y is seen at 512 - (y - 512) squash from the top;
    // this is the inverse of that.
    const double mirror = at.flipX ? -1.0 : 1.0;
    const double half = kCanvasHeight / 2;
    cairo_matrix_t m;
    cairo_matrix_init(&m, mirror / at.scaleX, 0, 0, 1.0 / (squash * at.scaleY),
                      (at.flipX ? 1 - at.anchorX : at.anchorX) * width - mirror * at.x / at.scaleX,
                      (1 - at.anchorY) * height - (half - at.y) / at.scaleY - half / (squash * at.scaleY));
    cairo_transform(cr, &m);
}

}  // namespace gk::assetgen::art
