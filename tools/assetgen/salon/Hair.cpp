// The salon's hair strands: straight, curl and soft curl, each a still picture and a second frame for
// the dryer's flutter. Strands are drawn near white with grey shading so the salon's tint (honey blonde at
// first, then any bottle colour) gives them their colour. Each is a lock rooted at 5 % of the picture's
// height from the bottom and reaching up toward the top edge (salon/SalonLayout.h), so 246 of them, turned
// about their roots, make a full head of hair.
//
// A lock is a soft, wide ribbon with rounded ends at both sides of its length: the end below the root
// covers the scalp between the roots, and the far end is blunt, so a strand that a cut has shortened
// (its picture squeezed along its length) still ends in a neat rounded bob instead of a spike. The tint
// multiplies every texel, so a dark dye swallows anything darker than the lock; what tells one lock from
// the next under black or indigo is lighter than it: a long sheen, a ring of shine a third of the way
// down (it lines up across the head like the gloss on real hair) and a few light hairs.

#include "Catalog.h"
#include "art/Draw.h"
#include "salon/SalonLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace gk::assetgen {

using namespace art;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kW = salon::kStrandWidth;
constexpr double kH = salon::kStrandHeight;
constexpr double kRootY = kH * 0.95;  // picture y (down) of the root
constexpr double kRootCap = 13.5;  // how far the rounded end below the root reaches
constexpr double kTipMargin = 3;  // clear space between the lock's far end and the picture's top edge

// Greys of a lock under the tint: its shaded edge, its middle, and the rim that outlines it at rest.
constexpr double kEdgeGrey = 0.76;
constexpr double kMiddleGrey = 0.95;
constexpr double kRimGrey = 0.55;

struct Sample {
    double x, y;  // centre line
    double nx, ny;  // unit normal (toward +x for a lock running up the picture)
    double half;  // half width
    double band;  // half width of the shading, which runs on unrounded into the ends
    double t;  // 0 at the root, 1 where the far end's rounding begins; outside 0..1 on the rounded ends
};

Rgb grey(double v) { return {v, v, v}; }

using Lock = std::vector<Sample>;

void fillNormals(Lock& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Sample& a = s[i == 0 ? 0 : i - 1];
        const Sample& b = s[std::min(s.size() - 1, i + 1)];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::max(1e-9, std::hypot(dx, dy));
        s[i].nx = -dy / len;
        s[i].ny = dx / len;
    }
}

// A rounded end of `length` beyond `end`, leaving in the direction (dx, dy): the half width follows a
// quarter ellipse down to nothing.
void addRoundEnd(Lock& out, const Sample& end, double dx, double dy, double length, double tStep, bool prepend) {
    constexpr int kSteps = 14;
    Lock cap;
    for (int i = 1; i <= kSteps; ++i) {
        const double a = 0.5 * kPi * i / kSteps;
        const double along = std::sin(a) * length;
        cap.push_back({end.x + dx * along, end.y + dy * along, end.nx, end.ny, end.half * std::cos(a), end.half,
                       end.t + tStep * std::sin(a)});
    }
    if (prepend) {
        out.insert(out.begin(), cap.rbegin(), cap.rend());
    } else {
        out.insert(out.end(), cap.begin(), cap.end());
    }
}

// A lock along a centre line x = kW/2 + offset(t) from the root (t = 0) up to its far end, with a half
// width, and both ends rounded. The far end's rounding reaches kTipMargin from the top edge.
template <typename Offset, typename Half>
Lock lockSamples(Offset offset, Half half, int steps = 160) {
    const double tipCap = std::min(22.0, half(1.0) * 0.8);
    const double endY = kTipMargin + tipCap;
    Lock body;
    body.reserve(steps + 40);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        body.push_back({kW / 2 + offset(t), kRootY - t * (kRootY - endY), 0, 0, half(t), half(t), t});
    }
    fillNormals(body);
    const Sample root = body.front(), end = body.back();
    const Sample& beforeEnd = body[body.size() - 2];
    const double ex = end.x - beforeEnd.x, ey = end.y - beforeEnd.y, el = std::hypot(ex, ey);
    addRoundEnd(body, end, ex / el, ey / el, tipCap, 0.05, false);
    addRoundEnd(body, root, 0, 1, kRootCap, -0.05, true);
    return body;
}

// The point at fraction `f` of the half width (-1 left edge .. 1 right edge) of sample `p`.
std::pair<double, double> across(const Sample& p, double f, bool shading = true) {
    const double h = shading ? p.band : p.half;
    return {p.x + p.nx * h * f, p.y + p.ny * h * f};
}

// The lock's outline.
void outlinePath(cairo_t* cr, const Lock& s) {
    cairo_new_path(cr);
    for (const Sample& p : s) {
        const auto [x, y] = across(p, -1, false);
        &p == &s.front() ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        const auto [x, y] = across(*it, 1, false);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The band of the shading between fractions f0 < f1 of the lock's width, for samples with t in
// [from, to]; drawn inside the outline's clip.
void bandPath(cairo_t* cr, const Lock& s, double f0, double f1, double from = -1, double to = 2) {
    cairo_new_path(cr);
    bool started = false;
    for (const Sample& p : s) {
        if (p.t < from || p.t > to) {
            continue;
        }
        const auto [x, y] = across(p, f0);
        started ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
        started = true;
    }
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        if (it->t < from || it->t > to) {
            continue;
        }
        const auto [x, y] = across(*it, f1);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A line along the lock at fraction `f` of its width, for t in [from, to].
void hairLine(cairo_t* cr, const Lock& s, double f, double from, double to) {
    cairo_new_path(cr);
    bool started = false;
    for (const Sample& p : s) {
        if (p.t < from || p.t > to) {
            continue;
        }
        const auto [x, y] = across(p, f);
        started ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
        started = true;
    }
}

// The sample nearest to `t` on the lock's body.
const Sample& sampleAt(const Lock& s, double t) {
    return *std::min_element(s.begin(), s.end(),
                             [t](const Sample& a, const Sample& b) { return std::abs(a.t - t) < std::abs(b.t - t); });
}

// Along-the-lock shading: a vertical gradient over the picture whose alpha follows `d(t)`, t taken from
// the picture's y between the root and the far end.
template <typename Darkness>
void shadeAlong(cairo_t* cr, double rootY, double endY, double grey, double alpha, Darkness d) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, rootY, 0, endY);
    constexpr int kStops = 48;
    for (int i = 0; i <= kStops; ++i) {
        const double t = static_cast<double>(i) / kStops;
        cairo_pattern_add_color_stop_rgba(p, t, grey, grey, grey, alpha * std::clamp(d(t), 0.0, 1.0));
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Paints `s`: the body shaded across its width (lit from the left, darker toward its edges), a shadow near
// the root where the lock lies under others, a long sheen and fine light and dark hairs, all running the
// whole length into the rounded end. Locks lie end over end along the hairline, so what shows of most of
// them is their last few points: with the shading across and not along, the ends stacked one over the
// next line up into long glossy streaks instead of a pile of scales. `shade(t)` darkens the parts turned
// away (0 none .. 1 most).
template <typename Shade>
void paintLock(cairo_t* cr, const Lock& s, Shade shade) {
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, s);
    cairo_path_t* outline = cairo_copy_path(cr);
    setColor(cr, grey(kEdgeGrey));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    // Soft across the width: smooth steps from the shaded edges to a broad lit middle left of centre.
    constexpr double kLitMiddle = -0.28;
    constexpr int kBands = 16;
    for (int k = 1; k <= kBands; ++k) {
        const double u = static_cast<double>(k) / kBands;
        const double f0 = -1 + (kLitMiddle + 1) * u * 0.96, f1 = 1 - (1 - kLitMiddle) * u * 0.96;
        const double v = kEdgeGrey + (kMiddleGrey - kEdgeGrey) * std::sin(0.5 * kPi * u);
        bandPath(cr, s, f0, f1);
        setColor(cr, grey(v));
        cairo_fill(cr);
    }
    const double rootY = sampleAt(s, 0).y, endY = sampleAt(s, 1).y, len = rootY - endY;
    shadeAlong(cr, rootY, endY, 0.45, 0.32, shade);
    shadeAlong(cr, rootY + kRootCap, rootY - 0.3 * len, 0.4, 0.12, [](double t) { return 1 - t; });
    // The sheen: a soft bright streak left of the middle.
    for (auto [f0, f1, alpha] : {std::tuple{-0.7, -0.05, 0.25}, {-0.6, -0.15, 0.3}, {-0.5, -0.25, 0.35}}) {
        bandPath(cr, s, f0, f1);
        setColor(cr, kSnow, alpha);
        cairo_fill(cr);
    }
    // Fine hairs: light ones survive a dark dye, the darker ones give the blonde its texture.
    cairo_set_line_width(cr, 1.2);
    setColor(cr, grey(0.55), 0.16);
    for (double f : {-0.86, 0.12, 0.7}) {
        hairLine(cr, s, f, -0.03, 1.02);
        cairo_stroke(cr);
    }
    setColor(cr, kSnow, 0.5);
    for (double f : {-0.05, 0.6}) {
        hairLine(cr, s, f, 0.1, 1.02);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    setColor(cr, grey(kRimGrey), 0.3);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_path_destroy(outline);
    cairo_pop_group_to_source(cr);
    // Both ends soften over their last points: an end lying over the lock beneath melts into it, and a
    // strand squeezed short by a cut (the engine shrinks it without mipmaps) still ends in a soft round
    // edge instead of a hard step.
    const Sample& tip = s.back();
    const Sample& end = sampleAt(s, 1);
    const double dx = tip.x - end.x, dy = tip.y - end.y, reach = std::hypot(dx, dy);
    const double ux = dx / reach, uy = dy / reach;
    constexpr double kSoftenTip = 34, kSoftenRoot = 12;
    const double rootEnd = s.front().y;
    cairo_push_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(tip.x - ux * kSoftenTip, tip.y - uy * kSoftenTip, tip.x, tip.y);
    for (int i = 0; i <= 8; ++i) {
        const double u = i / 8.0;
        cairo_pattern_add_color_stop_rgba(fade, u, 0, 0, 0, 1 - u * u * (3 - 2 * u));
    }
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    cairo_pattern_t* rootFade = cairo_pattern_create_linear(0, rootEnd - kSoftenRoot, 0, rootEnd);
    cairo_pattern_add_color_stop_rgba(rootFade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(rootFade, 1, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cr, rootFade);
    cairo_paint(cr);
    cairo_pattern_destroy(rootFade);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

// Straight: a wide, even lock, a little fuller below the root; the wind frame bends its end aside.
void drawStraight(cairo_t* cr, double sway) {
    const auto s = lockSamples([sway](double t) { return sway * t * t; },
                               [](double t) { return 28 + 3 * std::sin(kPi * std::min(1.0, t * 1.4)) - 5 * t; });
    paintLock(cr, s, [](double) { return 0.0; });
}

// Soft curl: gentle waves growing from the root; the wind frame moves the waves along.
void drawSoftCurl(cairo_t* cr, double phase) {
    constexpr double kWaves = 2.2;
    const auto wave = [phase](double t) { return 2 * kPi * kWaves * t + phase; };
    const auto grow = [](double t) { return std::min(1.0, t / 0.2); };
    const auto s = lockSamples([wave, grow](double t) { return 8 * grow(t) * std::sin(wave(t)); },
                               [](double t) { return 26 - 3 * t; });
    paintLock(cr, s, [wave, grow](double t) { return grow(t) * 0.5 * (1 + std::cos(wave(t))); });
}

// One coil of a ringlet: a plump oval tilted along the spiral, lit from the upper left, with a soft shadow
// on the coil beneath, a sheen along its lower edge (the part that shows) and a spot of shine.
void coil(cairo_t* cr, double cx, double cy, double rx, double ry, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    ellipsePath(cr, 0, 0, rx, ry);
    cairo_path_t* oval = cairo_copy_path(cr);
    setColor(cr, grey(0.4), 0.12);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* lit = cairo_pattern_create_radial(-0.3 * rx, -0.2 * ry, 2, 0, 0, std::max(rx, ry) * 1.05);
    cairo_pattern_add_color_stop_rgb(lit, 0, 0.99, 0.99, 0.99);
    cairo_pattern_add_color_stop_rgb(lit, 0.55, kMiddleGrey, kMiddleGrey, kMiddleGrey);
    cairo_pattern_add_color_stop_rgb(lit, 1, kEdgeGrey - 0.08, kEdgeGrey - 0.08, kEdgeGrey - 0.08);
    cairo_set_source(cr, lit);
    cairo_fill(cr);
    cairo_pattern_destroy(lit);
    // Hairs wound round the coil.
    setColor(cr, grey(0.62), 0.3);
    cairo_set_line_width(cr, 1.2);
    for (double k : {0.35, 0.62, 0.85}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_scale(cr, rx * k, ry * k);
        cairo_arc(cr, 0, 0, 1, 0.15 * kPi, 0.95 * kPi);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, rx * 0.74, ry * 0.7);
    cairo_arc(cr, 0, 0, 1, 0.42 * kPi, 0.98 * kPi);
    cairo_restore(cr);
    setColor(cr, kSnow, 0.8);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    ellipsePath(cr, -0.42 * rx, -0.12 * ry, rx * 0.16, ry * 0.11);
    setColor(cr, kSnow, 0.9);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, oval);
    setColor(cr, grey(kRimGrey), 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(oval);
    cairo_restore(cr);
}

// Curl: a short lock from the root, then a ringlet of plump coils, each lying over the next one down,
// ending in a rounded coil. The lock runs on behind the coils so nothing hollow shows between them; the
// wind frame swings the coils a little.
void drawCurl(cairo_t* cr, double phase) {
    constexpr double kStart = 0.14;  // straight part near the root
    const auto core = lockSamples([](double) { return 0.0; }, [](double t) { return 24 - 6 * t; });
    paintLock(cr, core, [](double t) { return t < kStart ? 0.0 : 0.8; });
    constexpr int kCoils = 5;
    const double top = kRootY - kStart * (kRootY - kTipMargin);
    const double step = (top - kTipMargin - 5) / (kCoils + 0.1);
    for (int i = kCoils - 1; i >= 0; --i) {
        const double u = (i + 0.5) / kCoils;
        const double side = i % 2 == 0 ? 1 : -1;
        const double rx = 28 - 4 * u, ry = step * 0.58;
        coil(cr, kW / 2 + side * 2.5 + 2 * std::sin(phase), top - step * (i + 0.55), rx, ry,
             side * 0.4 + 0.12 * std::sin(phase));
    }
}

void addStrand(Registry& registry, const char* name, void (*draw)(cairo_t*, double), double param) {
    registry.add(salon::salonImage(
        name, salon::kStrandWidth, salon::kStrandHeight,
        [draw, param](cairo_t* cr, double, double) { draw(cr, param); }, __FILE__));
}

}  // namespace

void addSalonHairAssets(Registry& registry) {
    const auto& frames = salon::data::kStrandFrames;
    addStrand(registry, frames[0][0], drawStraight, 0.0);
    addStrand(registry, frames[0][1], drawStraight, 6.0);
    addStrand(registry, frames[1][0], drawCurl, 0.0);
    addStrand(registry, frames[1][1], drawCurl, 1.1);
    addStrand(registry, frames[2][0], drawSoftCurl, 0.0);
    addStrand(registry, frames[2][1], drawSoftCurl, 1.3);
}

}  // namespace gk::assetgen
