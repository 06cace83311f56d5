/*
 * Paints the shading, outlines, beads and buttons that the wardrobe's drawings are built from. The
 * fill and seam helpers work on the path the caller has just built and leave it empty, while the
 * gem, the sign and the buttons make their own paths. Resting colours come from drawing into a
 * separate group, sending its neutral pixels through a grey-to-colour ramp and painting the result
 * back. Item buttons are room buttons whose icon callback draws a tinted item. Line widths, caps
 * and sources set here mostly stay on the context, so callers set what they need before each
 * stroke.
 */
#include "wardrobe/Kit.h"

#include "art/Buttons.h"
#include "art/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gk::assetgen::wardrobe {

using namespace art;

// Expects y0 and y1 to be the shape's top and bottom. The stop at 0.6 keeps the upper part nearly
// white: for the beanie's -150 to -56, grey 0.95 is reached at y -93.6, and the real shading lies
// below that.
void lightFill(cairo_t* cr, double y0, double y1, double ink) {
    cairo_pattern_t* p = verticalGradient(y0, y1, {{0, kTintWhite}, {0.6, {0.95, 0.95, 0.95}}, {1, kTintShade}});
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kTintInk);
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
}

void inkFill(cairo_t* cr, Rgb c, double ink) {
    setColor(cr, c);
    cairo_fill_preserve(cr);
    setColor(cr, mix(c, kPlumInk, 0.55));
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
}

// Strokes all lines gathered since the path was last emptied, so callers can add many with move_to
// and line_to and call this once.
void seam(cairo_t* cr, double width, double grey, double alpha) {
    cairo_set_source_rgba(cr, grey, grey, grey, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Stops must rise strictly from 0 to 1, because rampColour divides by the gap between neighbours.
const RestRamp kFabricAtRest{{
    {0.0, {0.05, 0.06, 0.12}},
    {0.46, {0.40, 0.45, 0.60}},
    {0.78, {0.76, 0.81, 0.93}},
    {0.93, {0.85, 0.90, 1.0}},
    {1.0, {0.92, 0.95, 1.0}},
}};

const RestRamp kHairAtRest{{
    {0.0, {0.10, 0.08, 0.05}},
    {0.5, {0.60, 0.53, 0.40}},
    {0.8, {0.91, 0.83, 0.66}},
    {0.93, {0.99, 0.95, 0.85}},
    {1.0, {1.0, 0.99, 0.96}},
}};

namespace {

Rgb rampColour(const RestRamp& ramp, double grey) {
    const auto& s = ramp.stops;
    for (std::size_t i = 1; i < std::size(s); ++i) {
        if (grey <= s[i].grey) {
            return mix(s[i - 1].colour, s[i].colour, (grey - s[i - 1].grey) / (s[i].grey - s[i - 1].grey));
        }
    }
    return s[std::size(s) - 1].colour;
}

}  // namespace

void paintAtRest(cairo_t* cr, const RestRamp& ramp, const std::function<void()>& draw) {
    // Only a raster can be recoloured; measuring a drawing's extents records it as drawn.
    if (cairo_surface_get_type(cairo_get_group_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE) {
        draw();
        return;
    }
    cairo_push_group(cr);
    draw();
    cairo_surface_t* s = cairo_get_group_target(cr);
    // Pending drawing must reach the pixels before they are read directly; mark_dirty below tells
    // cairo that they changed.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            const std::uint32_t a = row[x] >> 24;
            // Empty pixels have no colour to recover, and dividing by their alpha would be a
            // division by zero.
            if (a == 0) {
                continue;
            }
            // Channels are stored multiplied by alpha, so this recovers the plain colour: 64 at
            // alpha 128 is 0.5.
            const double r = ((row[x] >> 16) & 0xff) / static_cast<double>(a);
            const double g = ((row[x] >> 8) & 0xff) / static_cast<double>(a);
            const double b = (row[x] & 0xff) / static_cast<double>(a);
            // A spread above 0.03 marks a coloured detail, such as the bauble red (0.90, 0.16,
            // 0.30), which is kept.
            if (std::max({r, g, b}) - std::min({r, g, b}) > 0.03) {
                continue;
            }
            const Rgb c = rampColour(ramp, std::clamp((r + g + b) / 3, 0.0, 1.0));
            const auto channel = [a](double v) {
                // Multiplies by alpha again; the clamp keeps each channel at or below alpha, as
                // the format requires.
                return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a));
            };
            row[x] = (a << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    const Rgb light = mix(c, kSnow, 0.6);
    const Rgb dark = mix(c, kPlumInk, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, mix(c, kPlumInk, 0.6));
    cairo_set_line_width(cr, r * 0.18);
    cairo_stroke(cr);
    setColor(cr, kSnow, 0.9);
    // The stroke above emptied the path, so this highlight starts clean.
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.38, r * 0.25, 0, 2 * kPi);
    cairo_fill(cr);
}

void roomButton(cairo_t* cr, double w, double h, Rgb base,
                const std::function<void(cairo_t* cr, double cx, double cy, double r)>& icon) {
    cairo_save(cr);
    // Everything is laid out in a w by w square and stretched to height h, which is why w serves
    // for y as well. With w 200 and h 250 the centre at y 100 lands at 125.
    cairo_scale(cr, 1, h / w);
    const double r = w / 2 - 2;
    roundButton(cr, w / 2, w / 2, r, base);
    // The face inside the rim, a little lighter, so that the icon stands on a calm ground.
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, w / 2, r * 0.78, 0, 2 * kPi);
    setColor(cr, kSnow, 0.28);
    cairo_fill(cr);
    icon(cr, w / 2, w / 2, r * 0.78);
    cairo_restore(cr);
}

void itemButton(cairo_t* cr, double w, double h, Rgb base, Rgb tint, Kind kind, int n, double reach) {
    roomButton(cr, w, h, base, [&](cairo_t* c, double x, double y, double r) {
        // Half the side of the item's square box. Its corners lie 1.41 times as far out, so a
        // `reach` above about 0.7 puts them outside the face.
        const double a = r * reach;
        paintTinted(c, tint, [&] { drawItemIcon(c, kind, n, x - a, y - a, x + a, y + a); });
    });
}

void noSign(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Ring and slash are both laid down in white before any berry, so the slash's white edge
    // cannot cut the ring. The widths leave 0.07 r of white on each side.
    for (int pass = 0; pass < 2; ++pass) {
        setColor(cr, pass == 0 ? kSnow : kBerry);
        cairo_set_line_width(cr, pass == 0 ? r * 0.34 : r * 0.2);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
        cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
        cairo_stroke(cr);
    }
}

}  // namespace gk::assetgen::wardrobe
