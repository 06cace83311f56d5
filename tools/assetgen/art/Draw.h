#pragma once
// Drawing helpers shared by every screen: rounded shapes, gradients, sparkles, snow and outlined text.
// All take a cairo context in pixels, origin top-left, y down.

#include "art/Palette.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace gk::assetgen::art {

/// Sets a solid source colour.
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

/// Adds a rounded rectangle path (corner radius clamped to half the shorter side).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

/// Adds an ellipse centred on (cx, cy) with radii rx, ry to the path as a sub-path of its own.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

/// A vertical linear gradient from y0 to y1 through (offset 0..1, colour) stops; the caller destroys it.
cairo_pattern_t* verticalGradient(double y0, double y1, std::initializer_list<std::pair<double, Rgb>> stops);

/// Fills the current clip with a vertical gradient.
void paintVertical(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, Rgb>> stops);

/// A soft round glow of colour `c` fading to nothing at `radius`.
void softGlow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

/// A four-pointed twinkle with a glow, `size` the tip-to-tip length.
void twinkle(cairo_t* cr, double cx, double cy, double size, Rgb core = kSnow, double alpha = 1.0);

/// A six-armed snowflake of radius `r`, stroked with round caps.
void snowflake(cairo_t* cr, double cx, double cy, double r, double lineWidth, Rgb c, double alpha);

/// Adds a five-pointed star path.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation = 0);

/// Adds a heart path, `size` its width.
void heartPath(cairo_t* cr, double cx, double cy, double size);

/// Scatters `count` soft snow dots over the rectangle, repeatably from `seed`.
void snowDots(cairo_t* cr, double x, double y, double w, double h, int count, std::uint32_t seed, double minR,
              double maxR, double alpha);

/// Rolling snow hills across the width: a shaded back ridge and a bright front ridge from `top` down.
void snowHills(cairo_t* cr, double width, double height, double top, std::uint32_t seed);

/// A soft bank of snow in front of everything else, from x0 to x1, its crest at `crest` (highest in the
/// middle), reaching down to `bottom`. Hides where a figure's body is cut off.
void snowDrift(cairo_t* cr, double x0, double x1, double crest, double bottom);

/// A rounded cartoon pine with snow on its tiers; `baseY` is where the trunk meets the snow.
void pineTree(cairo_t* cr, double x, double baseY, double height, Rgb body = kPine);

/// Bold rounded title text centred on `cx` with its baseline at `baseline`: a plum outer outline, a white
/// inner outline and a top-to-bottom gradient fill.
void titleText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb top, Rgb bottom,
               double outline = 0.16);

/// Plain bold text centred on `cx`, baseline `baseline`, with an optional plum outline.
void labelText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb fill,
               double outline = 0.0, Rgb outlineColor = kPlumInk);

/// Width in pixels of `text` at `size` in the game's bold face.
double textWidth(cairo_t* cr, const std::string& text, double size);

/// Runs `draw` into a group and paints it multiplied by `tint`, keeping its alpha: a picture the way the
/// engine shows a tinted sprite.
void paintTinted(cairo_t* cr, Rgb tint, const std::function<void()>& draw);

/// A repeatable pseudo-random number in 0..1, advancing `state`.
double random01(std::uint32_t& state);

}  // namespace gk::assetgen::art
