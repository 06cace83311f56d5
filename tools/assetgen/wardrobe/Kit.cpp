#include "wardrobe/Kit.h"

#include "art/Buttons.h"
#include "art/Layout.h"

namespace gk::assetgen::wardrobe {

using namespace art;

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

void seam(cairo_t* cr, double width, double grey, double alpha) {
    cairo_set_source_rgba(cr, grey, grey, grey, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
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
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.38, r * 0.25, 0, 2 * kPi);
    cairo_fill(cr);
}

void roomButton(cairo_t* cr, double w, double h, Rgb base,
                const std::function<void(cairo_t* cr, double cx, double cy, double r)>& icon) {
    cairo_save(cr);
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
        const double a = r * reach;
        paintTinted(c, tint, [&] { drawItemIcon(c, kind, n, x - a, y - a, x + a, y + a); });
    });
}

void noSign(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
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
