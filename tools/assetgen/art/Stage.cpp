/*
 * Converts between head units (y down), layer units (y up) and picture pixels (y down), and builds
 * picture recipes from that. stagedSize measures what the drawings ink, maps it into the layer and
 * clips it to find a size; stagedImage later draws through viewThrough. Both need the same camera
 * and placement, or the drawing may not fit its picture.
 */
#include "art/Stage.h"

#include <algorithm>
#include <cmath>

namespace gk::assetgen::art {

// Dividing by the squash stretches y beforehand: at scale 2.3, 10 head units span 27.06 layer
// units and are seen as 23.
Vec layerPoint(const Camera& camera, Vec head) {
    return {camera.headX + camera.scale * head.x, camera.headY - camera.scale * head.y / kLayerSquash};
}

Vec headPoint(const Camera& camera, Vec layer) {
    return {(layer.x - camera.headX) / camera.scale, (camera.headY - layer.y) * kLayerSquash / camera.scale};
}

void viewThrough(cairo_t* cr, const Camera& camera, const Placement& at, double width, double height) {
    // The picture's centre stands at `at`, and a pixel covers `at.scaleX` layer units: a head 47
    // units to the right at scale 0.5 lands 94 pixels from the centre.
    cairo_translate(cr, width / 2 + (camera.headX - at.x) / at.scaleX, height / 2 - (camera.headY - at.y) / at.scaleY);
    cairo_scale(cr, camera.scale / at.scaleX, camera.scale / (kLayerSquash * at.scaleY));
}

Box layerBox(const Camera& camera, const Box& head) {
    if (head.empty()) {
        return {};
    }
    // The y axis flips, so the head box's bottom gives the lower layer edge.
    const Vec a = layerPoint(camera, {head.x0, head.y1});
    const Vec b = layerPoint(camera, {head.x1, head.y0});
    return {a.x, a.y, b.x, b.y};
}

Vec pictureSizeFor(const Box& layer, const Placement& at, double margin) {
    const Box seen{std::max(layer.x0, kVisibleLayer.x0), std::max(layer.y0, kVisibleLayer.y0),
                   std::min(layer.x1, kVisibleLayer.x1), std::min(layer.y1, kVisibleLayer.y1)};
    if (seen.empty()) {
        return {2, 2};
    }
    // The farther side counts twice because the sprite is centred: reaches of 20 and 50 with
    // margin 4 give a width of 108.
    const double halfW = std::max(at.x - seen.x0, seen.x1 - at.x) / at.scaleX + margin;
    const double halfH = std::max(at.y - seen.y0, seen.y1 - at.y) / at.scaleY + margin;
    return {2 * std::ceil(halfW), 2 * std::ceil(halfH)};
}

Box unite(const Box& a, const Box& b) {
    // An empty box sits at the origin and would otherwise stretch the union there.
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Recipe stagedImage(std::string name, const Camera& camera, const Placement& at, Vec size, HeadDrawFn draw,
                   std::string_view source) {
    return imageRecipe(
        std::move(name), static_cast<int>(size.x), static_cast<int>(size.y),
        [camera, at, draw = std::move(draw)](cairo_t* cr, double w, double h) {
            viewThrough(cr, camera, at, w, h);
            draw(cr);
        },
        source);
}

Vec stagedSize(const Camera& camera, const Placement& at, std::initializer_list<HeadDrawFn> draws) {
    Box all;
    for (const HeadDrawFn& draw : draws) {
        all = unite(all, inkExtents(draw));
    }
    return pictureSizeFor(layerBox(camera, all), at);
}

}  // namespace gk::assetgen::art
