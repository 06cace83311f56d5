#pragma once
// Pictures drawn as they are seen in a scene: a picture's node placement (layer units, y up, scale,
// anchor, mirror) and the layer squash decide how its pixels land on the screen, so a drawing made in
// screen units comes out at the right size and proportion wherever the scene puts the picture. Every
// layer of one figure drawn this way lines up with the others on screen.

#include "art/Layout.h"
#include "gamedata/Basics.h"

#include <cairo.h>

namespace gk::assetgen::art {

/// Where a picture stands in a scene: its node position (layer units, y up), scale, anchor (0..1, y up)
/// and horizontal mirror.
struct Placement {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double anchorX = 0.5, anchorY = 0.5;
    bool flipX = false;
};

/// Where the game's data puts a picture: its place and its scale both ways.
constexpr Placement placedAt(const gamedata::Placed& placed) {
    return {placed.at.x, placed.at.y, placed.scale, placed.scale};
}
/// A point of the game's data, at scale (`scaleX`, `scaleY`).
constexpr Placement placedAt(gamedata::Point at, double scaleX = 1, double scaleY = 1) {
    return {at.x, at.y, scaleX, scaleY};
}

/// The screen height from the top (y down) at which a layer point at `layerY` is seen, the layer being
/// squashed by `squash` about the canvas centre.
constexpr double seenDown(double layerY, double squash = kLayerSquash) {
    return kCanvasHeight / 2 - (layerY - kCanvasHeight / 2) * squash;
}

/// Sets `cr` (a `width` x `height` picture, pixel space) so that further drawing is in seen-down screen
/// units: x across the canvas, y down from the top of the screen, as the player sees the picture shown
/// at `at` in a layer squashed by `squash`.
void drawAsSeen(cairo_t* cr, const Placement& at, double width, double height, double squash = kLayerSquash);

/// The picture height (pixels) that shows `seenHeight` screen units tall at vertical scale `scaleY` in a
/// layer squashed by `squash`.
constexpr double pictureHeightFor(double seenHeight, double scaleY = 1, double squash = kLayerSquash) {
    return seenHeight / (scaleY * squash);
}

}  // namespace gk::assetgen::art
