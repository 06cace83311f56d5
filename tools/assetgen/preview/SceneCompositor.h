#pragma once
// A small stand-in for the game's scene drawing, for previews of the activity scenes: sprites with the
// engine's placement rules (position in layer units with y up, anchor, scale, clockwise rotation,
// mirror, colour tint, opacity, z-order with ties in the order added, child sprites in their parent's
// own space) drawn into a canvas through the layer's vertical squash.

#include "core/Raster.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace gk::assetgen {

/// A colour tint as the engine takes it, 0..255 per channel.
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255;
};

/// One sprite of a previewed scene.
struct PreviewSprite {
    std::string image;
    double x = 0, y = 0;  ///< layer units, y up (a child: its parent's pixels from bottom-left)
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  ///< degrees, clockwise
    double anchorX = 0.5, anchorY = 0.5;
    bool flipX = false;
    Tint tint;
    double opacity = 1;
    int z = 0;
    double cropRight = 1;  ///< the part of the picture's width shown, from its left (a slider's bar)
    std::vector<PreviewSprite> children;  ///< drawn over their parent, in its space
};

class SceneCompositor {
public:
    /// Pictures are read from `assetDir`; a missing one sets `error` and fails render().
    SceneCompositor(std::filesystem::path assetDir, std::string& error);
    ~SceneCompositor();
    SceneCompositor(const SceneCompositor&) = delete;
    SceneCompositor& operator=(const SceneCompositor&) = delete;

    void add(PreviewSprite sprite);
    /// A still of the particle description `plist` emitting for `seconds` at (x, y), turned clockwise by
    /// `rotation` degrees: a plain simulation of its gravity mode with a fixed seed.
    void addParticles(std::string plist, double x, double y, double seconds, int z, double rotation = 0);
    /// Draws every sprite (z-order, then the order added) into `canvas`, the layer squashed by `squash`
    /// about the canvas centre. False with the error when a picture or description cannot be read.
    bool render(Canvas& canvas, double squash);
    /// The picture `name` (cached; owned here), or null with the error set.
    cairo_surface_t* image(const std::string& name, Tint tint = {});

private:
    struct Emitter {
        std::string plist;
        double x, y, seconds, rotation;
    };
    bool draw(cairo_t* cr, const PreviewSprite& s);
    bool drawParticles(cairo_t* cr, const Emitter& e);

    std::filesystem::path m_dir;
    std::string& m_error;
    std::map<std::tuple<std::string, int, int, int>, cairo_surface_t*> m_cache;
    struct Entry {
        int z;
        std::size_t order;
        PreviewSprite sprite;
        bool isEmitter;
        Emitter emitter;
    };
    std::vector<Entry> m_entries;
};

}  // namespace gk::assetgen
