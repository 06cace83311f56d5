#include "art/Figure.h"

#include "art/Draw.h"
#include "art/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace gk::assetgen::art {

namespace {

using namespace figure;

constexpr double kPi = std::numbers::pi;
const Rgb kSkinInk = mix(kSkin, kPlumInk, 0.5);

void fillInk(cairo_t* cr, Rgb fill, double inkWidth = 3.0) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, mix(fill, kPlumInk, 0.55));
    cairo_set_line_width(cr, inkWidth);
    cairo_stroke(cr);
}

// ---- the portrait in head units ----

// Runs `draw` in portrait units.
void inPortrait(cairo_t* cr, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_translate(cr, 0, kPortraitOriginY);
    cairo_scale(cr, kPortraitScale, kPortraitScale);
    draw();
    cairo_restore(cr);
}

// Luminance of a premultiplied pixel's colour, 0..1.
double luminance(std::uint32_t p) {
    const double a = (p >> 24) / 255.0;
    if (a <= 0) {
        return 0;
    }
    const double r = ((p >> 16) & 0xff) / 255.0 / a;
    const double g = ((p >> 8) & 0xff) / 255.0 / a;
    const double b = (p & 0xff) / 255.0 / a;
    return std::min(1.0, 0.3 * r + 0.59 * g + 0.11 * b);
}

// Runs `draw` and paints it back in tint-ready greys: its most common brightness becomes white, darker
// lines and shades keep their darkness against it, and its alpha stays. So a coloured portrait layer (her
// brows, her lips) comes out light, and a room's tint shows its colour true on it, with the same shapes.
void paintLightened(cairo_t* cr, const std::function<void(cairo_t*)>& draw) {
    // Painted within the drawing's own box, so that the picture's extents stay those of the drawing.
    const Box box = inkExtents([&draw](cairo_t* c) { draw(c); });
    cairo_push_group(cr);
    draw(cr);
    cairo_surface_t* s = cairo_get_group_target(cr);
    if (cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const int w = cairo_image_surface_get_width(s);
        const int h = cairo_image_surface_get_height(s);
        // The brightness that most of the layer's ink has (weighted by alpha), as 64 bins.
        std::vector<double> bins(64, 0.0);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                const double a = (row[x] >> 24) / 255.0;
                if (a > 0.5) {
                    bins[static_cast<std::size_t>(std::min(63.0, luminance(row[x]) * 63.0))] += a;
                }
            }
        }
        const auto most = std::max_element(bins.begin(), bins.end()) - bins.begin();
        const double reference = std::max(0.05, (static_cast<double>(most) + 0.5) / 63.0);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t a = row[x] >> 24;
                if (a == 0) {
                    continue;
                }
                const double v = 0.18 + 0.82 * std::min(1.0, luminance(row[x]) / reference);
                const auto c = static_cast<std::uint32_t>(std::lround(v * a));
                row[x] = (a << 24) | (c << 16) | (c << 8) | c;
            }
        }
        cairo_surface_mark_dirty(s);
    }
    cairo_pop_group_to_source(cr);
    cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    cairo_fill(cr);
}

// Paints `draw` only where the portrait's eye whites are: irises and pupils stay inside the eye.
void insideEyes(cairo_t* cr, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_push_group(cr);
    drawPortraitPart(cr, PortraitPart::EyeWhites);
    cairo_pattern_t* eyes = cairo_pop_group(cr);
    const Box box = inkExtents([](cairo_t* c) { drawPortraitPart(c, PortraitPart::EyeWhites); });
    cairo_save(cr);
    cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    cairo_clip(cr);
    cairo_set_source(cr, content);
    cairo_mask(cr, eyes);
    cairo_restore(cr);
    cairo_pattern_destroy(eyes);
    cairo_pattern_destroy(content);
}

// ---- tint-ready strokes and glows (portrait units) ----

// A soft white glow whose alpha falls to nothing at its edge, stretched to rx x ry.
void softTintable(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

PortraitPoint along(const PortraitPoint& a, const PortraitPoint& b, const PortraitPoint& c, const PortraitPoint& d,
                    double t) {
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// ---- the face parts (portrait units) ----

void iris(cairo_t* cr) {
    insideEyes(cr, [cr] {
        for (double s : {-1.0, 1.0}) {
            const double ex = s * kPortraitEyeX;
            ellipsePath(cr, ex, 2, 36, 37);
            cairo_pattern_t* p = cairo_pattern_create_radial(ex, 14, 4, ex, 2, 37);
            cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(p, 0.7, 0.93, 0.93, 0.93);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.7, 0.7);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            setColor(cr, kTintInk);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // The lid's shadow over the top of the iris.
            cairo_pattern_t* lid = cairo_pattern_create_linear(0, -36, 0, -10);
            cairo_pattern_add_color_stop_rgba(lid, 0, 0.4, 0.4, 0.4, 0.6);
            cairo_pattern_add_color_stop_rgba(lid, 1, 0.4, 0.4, 0.4, 0);
            cairo_set_source(cr, lid);
            ellipsePath(cr, ex, 2, 36, 37);
            cairo_fill(cr);
            cairo_pattern_destroy(lid);
        }
    });
}

void pupils(cairo_t* cr) {
    insideEyes(cr, [cr] {
        for (double s : {-1.0, 1.0}) {
            const double ex = s * kPortraitEyeX;
            ellipsePath(cr, ex, 5, 16, 18);
            setColor(cr, {0.14, 0.07, 0.16});
            cairo_fill(cr);
            // The portrait's highlights: a big one toward the nose above, a little one below.
            ellipsePath(cr, ex - s * 12, -11, 11, 13);
            setColor(cr, kSnow);
            cairo_fill(cr);
            ellipsePath(cr, ex + s * 13, 18, 5, 5);
            cairo_fill(cr);
            softGlow(cr, ex - s * 12, -11, 20, kSnow, 0.35);
        }
    });
}

void brow(cairo_t* cr, double side) {
    cairo_save(cr);
    cairo_rectangle(cr, side < 0 ? -400 : 0, -400, 400, 800);
    cairo_clip(cr);
    paintLightened(cr, [](cairo_t* c) { drawPortraitPart(c, PortraitPart::Brows); });
    cairo_restore(cr);
}

void lips(cairo_t* cr) {
    paintLightened(cr, [](cairo_t* c) { drawPortraitPart(c, PortraitPart::Lips); });
}

// The gloss on her lips: the portrait's shine, brighter, and a glint on the upper lip.
void gloss(cairo_t* cr) {
    ellipsePath(cr, -8, kPortraitMouthY + 9, 8, 3.2);
    setColor(cr, kSnow, 0.75);
    cairo_fill(cr);
    ellipsePath(cr, 14, kPortraitMouthY - 9, 4, 1.8);
    setColor(cr, kSnow, 0.6);
    cairo_fill(cr);
}

// A point along the upper lid (t 0 at the inner corner, 1 at the outer), the unit tangent toward the
// outer corner there, and the unit normal away from the eye (up).
struct LidFrame {
    PortraitPoint at, along, out;
};

LidFrame lidFrame(const PortraitEyeShape& e, double side, double t) {
    const PortraitPoint p = along(e.inner, e.upper1, e.upper2, e.outer, t);
    const PortraitPoint a = along(e.inner, e.upper1, e.upper2, e.outer, std::max(0.0, t - 0.01));
    const PortraitPoint b = along(e.inner, e.upper1, e.upper2, e.outer, std::min(1.0, t + 0.01));
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::max(1e-9, std::hypot(dx, dy));
    const PortraitPoint tangent{dx / len, dy / len};
    return {p, tangent, {side * tangent.y, -side * tangent.x}};
}

// Fills the current path tint-ready: white, with a fine light grey edge that keeps a pale tint's shape
// on her skin without darkening the thin strokes.
void tintableFill(cairo_t* cr, double edge) {
    setColor(cr, kTintWhite);
    cairo_fill_preserve(cr);
    setColor(cr, mix(kTintInk, kTintWhite, 0.4));
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
}

// How thick the liner is along the lid: a hair at the inner corner, fullest toward the outer one.
double linerWidth(double t) { return 1.5 + 7.5 * std::pow(t, 1.6); }

// The liner: a smooth band along the upper lash line that thickens outward and lifts into a soft,
// short wing past the outer corner.
void liner(cairo_t* cr, double side) {
    const PortraitEyeShape e = portraitEyeShape(side);
    constexpr int kSteps = 28;
    constexpr double kWingFrom = 0.8;  // where the wing's upper edge leaves the band
    constexpr double kSweepFrom = 0.93;  // where its lower edge leaves the lash line
    const PortraitPoint tip{e.outer.x + side * 22, e.outer.y - 20};
    cairo_new_path(cr);
    // The lower edge along the lash line, from the inner corner nearly to the outer one.
    for (int i = 0; i <= static_cast<int>(kSweepFrom * kSteps); ++i) {
        const PortraitPoint p = along(e.inner, e.upper1, e.upper2, e.outer, static_cast<double>(i) / kSteps);
        if (i == 0) {
            cairo_move_to(cr, p.x, p.y);
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    // Out and up to the wing's tip, then back along its upper edge onto the band.
    const LidFrame from = lidFrame(e, side, kWingFrom);
    const double w = linerWidth(kWingFrom);
    const PortraitPoint top{from.at.x + from.out.x * w, from.at.y + from.out.y * w};
    const LidFrame sweep = lidFrame(e, side, kSweepFrom);
    cairo_curve_to(cr, sweep.at.x + sweep.along.x * 5, sweep.at.y + sweep.along.y * 5, tip.x - side * 10, tip.y + 9,
                   tip.x, tip.y);
    cairo_curve_to(cr, tip.x - side * 9, tip.y + 2, top.x + from.along.x * 12, top.y + from.along.y * 12, top.x, top.y);
    // The upper edge back to the inner corner.
    for (int i = static_cast<int>(kWingFrom * kSteps); i >= 0; --i) {
        const double t = static_cast<double>(i) / kSteps;
        const LidFrame f = lidFrame(e, side, t);
        const double wt = linerWidth(t);
        cairo_line_to(cr, f.at.x + f.out.x * wt, f.at.y + f.out.y * wt);
    }
    cairo_close_path(cr);
    tintableFill(cr, 1.6);
}

// The lashes: six short tapered lashes growing from the lash line, fanning from upright over the middle
// of the eye to a flick up and out at the outer corner, each curling outward at its tip. `lidLine` draws
// the lash line itself under them (the dress-up room has no liner layer); without it a fine root line
// still joins them to the lid.
void lashes(cairo_t* cr, double side, bool lidLine) {
    const PortraitEyeShape e = portraitEyeShape(side);
    if (lidLine) {
        taperedCurve(cr, e.inner, e.upper1, e.upper2, e.outer, 2.5, 5.5, 7);
        tintableFill(cr, 1.4);
    } else {
        // The outer part of the lid from t = 0.3 (de Casteljau's split).
        constexpr double t = 0.3;
        const auto lerp = [](PortraitPoint p, PortraitPoint q, double u) {
            return PortraitPoint{p.x + (q.x - p.x) * u, p.y + (q.y - p.y) * u};
        };
        const PortraitPoint b = lerp(lerp(e.upper1, e.upper2, t), lerp(e.upper2, e.outer, t), t);
        taperedCurve(cr, along(e.inner, e.upper1, e.upper2, e.outer, t), b, lerp(e.upper2, e.outer, t), e.outer, 2, 3.5,
                     4.5);
        tintableFill(cr, 1.0);
    }
    constexpr int kCount = 6;
    for (int i = 0; i < kCount; ++i) {
        const double k = static_cast<double>(i) / (kCount - 1);
        const LidFrame f = lidFrame(e, side, 0.4 + 0.56 * k);
        // In a room without a liner layer (the dress-up room) they are a touch shorter, inside her glasses.
        const double length = (14 + 9 * k) * (lidLine ? 0.8 : 1.0);
        // Leaning from 5 degrees off upright to 62 degrees toward the outer corner.
        const double lean = (5 + 57 * k) * std::numbers::pi / 180;
        const PortraitPoint dir{side * std::sin(lean), -std::cos(lean)};
        const PortraitPoint outward{side * 1.0, 0.0};
        // The root sits a little inside the lash line, so each lash grows out of it.
        const PortraitPoint root{f.at.x - f.out.x * 2, f.at.y - f.out.y * 2};
        const PortraitPoint c1{root.x + dir.x * length * 0.45, root.y + dir.y * length * 0.45};
        const PortraitPoint c2{root.x + dir.x * length * 0.85, root.y + dir.y * length * 0.85};
        const PortraitPoint tip{root.x + dir.x * length + outward.x * length * 0.3,
                                root.y + dir.y * length + outward.y * length * 0.3};
        taperedCurve(cr, root, c1, c2, tip, 7, 3.6, 0.8);
        tintableFill(cr, 1.1);
    }
}

void shadow(cairo_t* cr, double side) {
    const PortraitEyeShape e = portraitEyeShape(side);
    const PortraitPoint mid = along(e.inner, e.upper1, e.upper2, e.outer, 0.55);
    softTintable(cr, mid.x + side * 4, mid.y - 6, 64, 34, 0.95);
}

void blush(cairo_t* cr, double side) { softTintable(cr, side * 112, 64, 50, 40, 0.95); }

// The crease over each lid, drawn into the skin.
void lidCreases(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        const PortraitEyeShape e = portraitEyeShape(side);
        cairo_new_path(cr);
        cairo_move_to(cr, e.inner.x + side * 6, e.inner.y - 22);
        cairo_curve_to(cr, e.upper1.x + side * 4, e.upper1.y - 12, e.upper2.x, e.upper2.y - 10, e.outer.x - side * 4,
                       e.outer.y - 20);
        setColor(cr, kSkinShade, 0.8);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// One side of the body from the neck down to the middle between the legs, for the side `s` (-1 or 1):
// the start point, then bezier segments as (control, control, end).
struct Seg {
    double c1x, c1y, c2x, c2y, x, y;
};
constexpr double kTorsoStartX = kNeckHalf, kTorsoStartY = kNeckBaseY - 8;
constexpr Seg kTorsoSide[] = {
    {58, kNeckBaseY, kShoulderX, kShoulderY - 20, kShoulderX + 4, kShoulderY},
    {kShoulderX + 8, kShoulderY + 30, kChestHalf, kChestY - 30, kChestHalf, kChestY},
    {kChestHalf, kChestY + 20, kWaistHalf - 4, kWaistY - 40, kWaistHalf, kWaistY},
    {kWaistHalf + 6, kWaistY + 40, kHipHalf + 2, kHipY - 30, kHipHalf, kHipY + 4},
    {60, kHipY + 28, 30, kHipY + 34, 0, kHipY + 36},
};

// Down the picture's left side and back up the right; left open across the neck so its outline never
// crosses it.
void torsoPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -kTorsoStartX, kTorsoStartY);
    for (const Seg& g : kTorsoSide) {
        cairo_curve_to(cr, -g.c1x, g.c1y, -g.c2x, g.c2y, -g.x, g.y);
    }
    constexpr int n = sizeof kTorsoSide / sizeof kTorsoSide[0];
    for (int i = n - 1; i >= 0; --i) {
        const Seg& g = kTorsoSide[i];
        const double px = i > 0 ? kTorsoSide[i - 1].x : kTorsoStartX;
        const double py = i > 0 ? kTorsoSide[i - 1].y : kTorsoStartY;
        cairo_curve_to(cr, g.c2x, g.c2y, g.c1x, g.c1y, px, py);
    }
}

void legPath(cairo_t* cr, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 4, kHipY);
    cairo_line_to(cr, s * (kHipHalf - 2), kHipY);
    cairo_curve_to(cr, s * (kHipHalf + 2), kHipY + 90, s * (kKneeX + 22), kKneeY - 80, s * (kKneeX + 20), kKneeY);
    cairo_curve_to(cr, s * (kKneeX + 22), kKneeY + 70, s * (kAnkleX + 14), kAnkleY - 60, s * (kAnkleX + 11), kAnkleY);
    cairo_curve_to(cr, s * (kFootX + 24), kFootY - 8, s * (kFootX + 22), kSoleY, s * kFootX, kSoleY);
    cairo_curve_to(cr, s * (kFootX - 22), kSoleY, s * (kAnkleX - 16), kFootY - 4, s * (kAnkleX - 11), kAnkleY);
    cairo_curve_to(cr, s * (kAnkleX - 14), kAnkleY - 60, s * (kKneeX - 22), kKneeY + 60, s * (kKneeX - 19), kKneeY);
    cairo_curve_to(cr, s * (kKneeX - 22), kKneeY - 80, s * 2, kHipY + 100, s * 4, kHipY);
    cairo_close_path(cr);
}

void drawArm(cairo_t* cr, double s) {
    armPath(cr, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 27);
    cairo_stroke_preserve(cr);
    setColor(cr, kSkin);
    cairo_set_line_width(cr, 21);
    cairo_stroke(cr);
    ellipsePath(cr, s * kHandX, kHandY, 14, 16);
    setColor(cr, kSkin);
    cairo_fill_preserve(cr);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The thumb, turned forward.
    cairo_new_path(cr);
    cairo_arc(cr, s * (kHandX - 9), kHandY - 4, 5.5, 0, 2 * kPi);
    setColor(cr, kSkin);
    cairo_fill_preserve(cr);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void drawLegs(cairo_t* cr) {
    const Rgb tights{1.0, 0.80, 0.87};
    for (double s : {-1.0, 1.0}) {
        legPath(cr, s);
        cairo_pattern_t* p = cairo_pattern_create_linear(s * (kKneeX - 22), 0, s * (kKneeX + 22), 0);
        const Rgb shade = mix(tights, kBerry, 0.18);
        cairo_pattern_add_color_stop_rgb(p, 0, tights.r, tights.g, tights.b);
        cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, mix(tights, kPlumInk, 0.55));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void drawTorso(cairo_t* cr) {
    torsoPath(cr);
    cairo_pattern_t* skin = verticalGradient(kNeckBaseY, kHipY, {{0, kSkin}, {1, kSkinShade}});
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A white slip with thin straps, in case a dress leaves any of it bare.
    cairo_save(cr);
    torsoPath(cr);
    cairo_clip(cr);
    const Rgb slip{1.0, 0.96, 0.97};
    cairo_new_path(cr);
    cairo_move_to(cr, -kChestHalf - 10, 208);
    cairo_curve_to(cr, -40, 196, -20, 214, 0, 206);
    cairo_curve_to(cr, 20, 214, 40, 196, kChestHalf + 10, 208);
    cairo_line_to(cr, kHipHalf + 20, kHipY + 60);
    cairo_line_to(cr, -kHipHalf - 20, kHipY + 60);
    cairo_close_path(cr);
    setColor(cr, slip);
    cairo_fill_preserve(cr);
    setColor(cr, mix(slip, kPlumInk, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 48, 204);
        cairo_line_to(cr, s * 56, kNeckBaseY + 6);
    }
    setColor(cr, slip);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    torsoPath(cr);
    setColor(cr, kSkinInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawNeck(cairo_t* cr) {
    cairo_new_path(cr);
    roundedRectPath(cr, -kNeckHalf, 70, 2 * kNeckHalf, kNeckBaseY - 50, 16);
    fillInk(cr, kSkinShade, 2.5);
}

void drawHead(cairo_t* cr) {
    inPortrait(cr, [cr] {
        drawPortraitPart(cr, PortraitPart::Head);
        drawPortraitPart(cr, PortraitPart::Nose);
        lidCreases(cr);
    });
}

}  // namespace

void armPath(cairo_t* cr, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * (kShoulderX - 8), kShoulderY - 4);
    cairo_curve_to(cr, s * (kShoulderX + 20), kShoulderY + 40, s * (kElbowX - 8), kElbowY - 40, s * kElbowX, kElbowY);
    cairo_curve_to(cr, s * (kElbowX + 14), kElbowY + 40, s * (kWristX - 8), kWristY - 30, s * kWristX, kWristY);
}

void drawFacePart(cairo_t* cr, FacePart part, bool lidLine) {
    inPortrait(cr, [cr, part, lidLine] {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        switch (part) {
        case FacePart::EyeBack:
            drawPortraitPart(cr, PortraitPart::EyeWhites);
            break;
        case FacePart::Iris:
            iris(cr);
            break;
        case FacePart::Pupils:
            pupils(cr);
            break;
        case FacePart::BrowLeft:
            brow(cr, -1);
            break;
        case FacePart::BrowRight:
            brow(cr, 1);
            break;
        case FacePart::Lips:
            lips(cr);
            break;
        case FacePart::Teeth:
            gloss(cr);
            break;
        case FacePart::BlushLeft:
            blush(cr, -1);
            break;
        case FacePart::BlushRight:
            blush(cr, 1);
            break;
        case FacePart::LinerLeft:
            liner(cr, -1);
            break;
        case FacePart::LinerRight:
            liner(cr, 1);
            break;
        case FacePart::LashesLeft:
            lashes(cr, -1, lidLine);
            break;
        case FacePart::LashesRight:
            lashes(cr, 1, lidLine);
            break;
        case FacePart::ShadowLeft:
            shadow(cr, -1);
            break;
        case FacePart::ShadowRight:
            shadow(cr, 1);
            break;
        }
    });
}

void drawFigure(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (double s : {-1.0, 1.0}) {
        drawArm(cr, s);
    }
    drawLegs(cr);
    drawNeck(cr);
    drawTorso(cr);
    drawHead(cr);
    cairo_restore(cr);
}

void drawPortrait(cairo_t* cr) {
    // The salon's portrait in its own colours (no groups, so its extents are those of its ink).
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawNeck(cr);
    inPortrait(cr, [cr] {
        for (PortraitPart p : {PortraitPart::Head, PortraitPart::Nose, PortraitPart::EyeWhites, PortraitPart::IrisLeft,
                               PortraitPart::IrisRight, PortraitPart::LidsLeft, PortraitPart::LidsRight,
                               PortraitPart::Brows, PortraitPart::Lips}) {
            drawPortraitPart(cr, p);
        }
    });
    cairo_restore(cr);
}

void clearFigure(cairo_t* cr, double headGrow, double grow) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The portrait's face outline and ears, grown.
    cairo_new_path(cr);
    bool first = true;
    for (const PortraitPoint& p : portraitFaceOutline()) {
        const double x = p.x * kPortraitScale, y = kPortraitOriginY + p.y * kPortraitScale;
        if (first) {
            cairo_move_to(cr, x, y);
            first = false;
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2 * headGrow);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        ellipsePath(cr, s * kEarX, kEarY, 11 + headGrow, 16 + headGrow);
        cairo_fill(cr);
        armPath(cr, s);
        cairo_set_line_width(cr, 27 + 2 * grow);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, -kNeckHalf - grow, 60, 2 * (kNeckHalf + grow), kNeckBaseY - 40, 16);
    cairo_fill(cr);
    torsoPath(cr);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2 * grow);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace gk::assetgen::art
