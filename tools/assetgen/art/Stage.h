#pragma once
// Where the makeup table and the dress-up room show the girl, and how a picture is cut from that view.
//
// Both rooms squash their layer to 0.85 of its height about the canvas centre, and place each layer of the
// girl (face parts, clothes) as its own sprite, centred on a node position in the layer's units (y up).
// Every such picture is drawn through the room's camera: the girl in head units (head centre at the
// origin, y down, the head 200 units tall), scaled by the camera and pre-stretched by 1/0.85, so that the
// pieces fit together where the room puts them and nothing looks flattened once the layer is squashed.

#include "art/Layout.h"
#include "art/ScenePlacement.h"
#include "core/Recipe.h"

#include <functional>
#include <string>
#include <string_view>

#include <cairo.h>

namespace gk::assetgen::art {

/// A point or size in some plane.
struct Vec {
    double x = 0, y = 0;
};

/// An axis-aligned box.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
};

/// How a room looks at the girl: where her head's centre is in the layer (design units, y up) and how
/// many layer units one head unit is across.
struct Camera {
    double headX = 0, headY = 0;
    double scale = 1;
};

/// The makeup table's close-up: the face a little left of the centre, eyes at y 612.
inline constexpr Camera kMakeupCamera{342, 650, 2.3};
/// The dress-up room's full figure: eyes at (421.8, 878) and (472.2, 878), feet near y 150.
inline constexpr Camera kDressupCamera{447, 889.5, 0.7};

/// The part of a squashed layer that reaches the screen (design units, y up).
inline constexpr Box kVisibleLayer{0, kCanvasHeight / 2 - kCanvasHeight / 2 / kLayerSquash, kCanvasWidth,
                                   kCanvasHeight / 2 + kCanvasHeight / 2 / kLayerSquash};

/// A layer point of a head-unit point.
Vec layerPoint(const Camera& camera, Vec head);
/// The head-unit point shown at a layer point.
Vec headPoint(const Camera& camera, Vec layer);

/// Sets `cr` (a picture of `width` x `height` pixels shown at `at`) so that head units draw where the
/// room shows them.
void viewThrough(cairo_t* cr, const Camera& camera, const Placement& at, double width, double height);

/// The box in layer units that a head-unit box covers.
Box layerBox(const Camera& camera, const Box& head);

/// The smallest picture size (whole pixels) centred at `at` that holds `layer` once clipped to the
/// visible part of the layer, plus `margin` pixels on each side.
Vec pictureSizeFor(const Box& layer, const Placement& at, double margin = 4);

/// The ink extents of `draw` (head units), or an empty box when it draws nothing.
template <typename Draw>
Box inkExtents(Draw&& draw) {
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(surface, &x, &y, &w, &h);
    cairo_surface_destroy(surface);
    return w > 0 && h > 0 ? Box{x, y, x + w, y + h} : Box{};
}

/// The union of two boxes (an empty one counts as nothing).
Box unite(const Box& a, const Box& b);

/// Draws part of the girl (or something she wears) in head units.
using HeadDrawFn = std::function<void(cairo_t* cr)>;

/// A picture `size` pixels large of `draw` seen through `camera` from a sprite at `at`.
Recipe stagedImage(std::string name, const Camera& camera, const Placement& at, Vec size, HeadDrawFn draw,
                   std::string_view source);

/// The picture size that holds everything `draws` put on the girl, seen through `camera` from `at`.
Vec stagedSize(const Camera& camera, const Placement& at, std::initializer_list<HeadDrawFn> draws);

}  // namespace gk::assetgen::art
