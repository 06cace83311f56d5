#pragma once
// Composes screen previews from generated assets the way the engine shows them: sprites centred on their
// position (design units, y up), scaled, turned, tinted (the colour multiplies the picture) and faded,
// inside a layer squashed vertically about the canvas centre.

#include <cairo.h>

#include <filesystem>
#include <map>
#include <string>

namespace gk::assetgen {

/// An RGB tint in 0..255, as the game sets it on a sprite.
struct Tint {
    int r = 255, g = 255, b = 255;
};

/// How one sprite is shown.
struct SpriteView {
    double x = 0, y = 0;          ///< centre, design units, y up
    double scaleX = 1, scaleY = 1;
    double degrees = 0;           ///< clockwise
    Tint tint;
    int opacity = 255;
    double squash = 1;            ///< the layer's vertical squash about the canvas centre
    double cropRight = 1;         ///< the part of the picture's width shown, from its left edge (a slider's bar)
};

class Compositor {
public:
    /// Reads pictures from `assetDir`; a failure's reason goes to `error`.
    Compositor(std::filesystem::path assetDir, std::string& error);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    /// The decoded picture `name` (owned by the compositor), or null with `error` set.
    cairo_surface_t* image(const std::string& name);
    /// The picture `name` tinted by `tint` (owned by the compositor), or null.
    cairo_surface_t* tinted(const std::string& name, Tint tint);

    /// Draws `name` as the engine would show it. False when the picture is missing.
    bool sprite(cairo_t* cr, const std::string& name, const SpriteView& view);
    /// The older form: centred at (x, y), scaled, turned by `degrees`, in a layer squashed by `squash`.
    bool sprite(cairo_t* cr, const std::string& name, double x, double y, double sx, double sy, double degrees,
                double squash);

    /// A still of the particle system `plist` emitting at (x, y) for `seconds`: a plain simulation of its
    /// gravity mode with a fixed seed, enough to judge coverage and flake size.
    bool particles(cairo_t* cr, const std::string& plist, double x, double y, double seconds, double squash);

private:
    std::filesystem::path m_dir;
    std::string& m_error;
    std::map<std::string, cairo_surface_t*> m_cache;
};

}  // namespace gk::assetgen
