// The salon's hair strands: straight, curl and soft curl, each a still picture and a second frame for
// the dryer's flutter. Strands are drawn near white with grey shading so the salon's tint (honey blonde at
// first, then any bottle colour) gives them their colour. Each is a lock rooted at 5 % of the picture's
// height from the bottom and reaching the top edge (salon/SalonLayout.h), so 246 of them, turned about
// their roots, make a full head of hair.

#include "Catalog.h"
#include "art/Draw.h"
#include "salon/SalonLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace gk::assetgen {

using namespace art;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kW = salon::kStrandWidth;
constexpr double kH = salon::kStrandHeight;
constexpr double kRootY = kH * 0.95;  // picture y (down) of the root
constexpr double kTipY = 3;

struct Sample {
    double x, y;  // centre line
    double nx, ny;  // unit normal
    double half;  // half width
    double t;  // 0 at the root, 1 at the tip
};

Rgb grey(double v) { return {v, v, v}; }

// A lock along a centre line x = kW/2 + offset(t), y from the root up to the tip, with a half width.
template <typename Offset, typename Half>
std::vector<Sample> lockSamples(Offset offset, Half half, int steps = 160) {
    std::vector<Sample> s;
    s.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        s.push_back({kW / 2 + offset(t), kRootY - t * (kRootY - kTipY), 0, 0, half(t), t});
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Sample& a = s[i == 0 ? 0 : i - 1];
        const Sample& b = s[std::min(s.size() - 1, i + 1)];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::max(1e-9, std::hypot(dx, dy));
        s[i].nx = -dy / len;
        s[i].ny = dx / len;
    }
    return s;
}

// The outline of the lock, with a rounded end below the root (the bit under the anchor).
void lockPath(cairo_t* cr, const std::vector<Sample>& s, double widen = 0) {
    cairo_new_path(cr);
    const Sample& root = s.front();
    cairo_move_to(cr, root.x - (root.half + widen), root.y);
    for (const Sample& p : s) {
        cairo_line_to(cr, p.x - p.nx * (p.half + widen), p.y - p.ny * (p.half + widen));
    }
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        cairo_line_to(cr, it->x + it->nx * (it->half + widen), it->y + it->ny * (it->half + widen));
    }
    cairo_curve_to(cr, root.x + root.half + widen, kH - 4, root.x - root.half - widen, kH - 4,
                   root.x - root.half - widen, root.y);
    cairo_close_path(cr);
}

// Fine hairs along the lock at fractions of its width.
void lockStrands(cairo_t* cr, const std::vector<Sample>& s, std::initializer_list<double> fractions, Rgb c,
                 double alpha, double width, double from = 0.02, double to = 0.97) {
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double f : fractions) {
        cairo_new_path(cr);
        bool started = false;
        for (const Sample& p : s) {
            if (p.t < from || p.t > to) {
                continue;
            }
            const double x = p.x + p.nx * p.half * f, y = p.y + p.ny * p.half * f;
            if (!started) {
                cairo_move_to(cr, x, y);
                started = true;
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_stroke(cr);
    }
}

// A lock: a soft halo for an edge without a hard line, the body shaded across its width, fine hairs,
// a highlight, and a tip that thins out. `shade(t)` darkens parts turned away (0 none .. 1 most).
template <typename Shade>
void paintLock(cairo_t* cr, const std::vector<Sample>& s, Shade shade) {
    lockPath(cr, s, 1.6);
    setColor(cr, grey(0.78), 0.35);
    cairo_fill(cr);
    cairo_push_group(cr);
    lockPath(cr, s);
    cairo_pattern_t* across = cairo_pattern_create_linear(kW / 2 - 30, 0, kW / 2 + 30, 0);
    for (auto [o, v] : {std::pair{0.0, 0.72}, {0.22, 0.88}, {0.42, 0.98}, {0.6, 0.96}, {0.82, 0.86}, {1.0, 0.74}}) {
        cairo_pattern_add_color_stop_rgb(across, o, v, v, v);
    }
    cairo_set_source(cr, across);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(across);
    cairo_save(cr);
    cairo_clip(cr);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const double d = shade(s[i].t);
        if (d <= 0.01) {
            continue;
        }
        setColor(cr, grey(0.55), 0.32 * d);
        cairo_rectangle(cr, 0, s[i + 1].y, kW, s[i].y - s[i + 1].y + 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    lockStrands(cr, s, {-0.7, -0.35, 0.1, 0.45, 0.75}, grey(0.72), 0.35, 1.2);
    lockStrands(cr, s, {-0.3}, kSnow, 0.85, 3.2, 0.06, 0.62);
    lockStrands(cr, s, {0.35}, kSnow, 0.5, 2.0, 0.12, 0.5);
    cairo_pop_group_to_source(cr);
    // The last fifth thins out toward the tip.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kTipY, 0, kTipY + (kRootY - kTipY) * 0.22);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

// Straight: a tapering lock; the wind frame bends its tip aside.
void drawStraight(cairo_t* cr, double sway) {
    const auto s = lockSamples([sway](double t) { return sway * t * t; },
                               [](double t) { return 26 * std::pow(1 - t, 0.85) + 0.8; });
    paintLock(cr, s, [](double) { return 0.0; });
}

// Soft curl: gentle waves growing from the root; the wind frame moves the waves along.
void drawSoftCurl(cairo_t* cr, double phase) {
    constexpr double kWaves = 2.3;
    const auto wave = [phase](double t) { return 2 * kPi * kWaves * t + phase; };
    const auto s = lockSamples([wave](double t) { return 12 * std::min(1.0, t / 0.18) * std::sin(wave(t)); },
                               [](double t) { return 21 * std::pow(1 - t, 0.5) + 2; });
    paintLock(cr, s, [wave](double t) { return std::min(1.0, t / 0.18) * 0.5 * (1 + std::cos(wave(t))); });
}

// Curl: a short lock from the root, then springy ringlets down to the tip. Each turn is a tube: the back
// half of every turn is drawn first, darker, then the front half over it with a rim and a shine; a soft
// core behind keeps the ringlets from looking hollow. The wind frame turns the spring a little.
void drawCurl(cairo_t* cr, double phase) {
    constexpr double kStart = 0.13;  // straight part near the root
    const auto core = lockSamples([](double) { return 0.0; },
                                  [](double t) { return t < kStart ? 20 * (1 - t) + 4 : 15 * (1 - t) + 4; });
    paintLock(cr, core, [](double t) { return t < kStart ? 0.0 : 0.8; });
    constexpr double kTurns = 5.0;
    constexpr int kSteps = 1000;
    const double y0 = kRootY - kStart * (kRootY - kTipY);
    const double y1 = kTipY + 12;
    struct P {
        double x, y, depth, t;
    };
    std::vector<P> pts;
    pts.reserve(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double a = 2 * kPi * kTurns * t + phase;
        const double r = (21 - 8 * t) * std::min(1.0, 0.3 + t * 10);
        pts.push_back({kW / 2 + r * std::sin(a), y0 + (y1 - y0) * t - 0.5 * r * std::cos(a), std::cos(a), t});
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto strokeRuns = [&](bool front, double widen, Rgb c, double alpha) {
        std::size_t i = 0;
        while (i + 1 < pts.size()) {
            if ((pts[i].depth < 0) != front) {
                ++i;
                continue;
            }
            const std::size_t first = i;
            while (i + 1 < pts.size() && (pts[i].depth < 0) == front) {
                ++i;
            }
            const double width = 22 * (1 - 0.5 * pts[first].t) + 4 + widen;
            cairo_new_path(cr);
            cairo_move_to(cr, pts[first].x, pts[first].y);
            for (std::size_t k = first + 1; k <= i; ++k) {
                cairo_line_to(cr, pts[k].x, pts[k].y);
            }
            setColor(cr, c, alpha);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
    };
    strokeRuns(false, 2.5, grey(0.6), 0.9);
    strokeRuns(false, 0, grey(0.76), 1);
    strokeRuns(true, 2.5, grey(0.66), 1);
    strokeRuns(true, 0, grey(0.93), 1);
    // A shine along the middle of each front half.
    setColor(cr, kSnow, 0.85);
    cairo_set_line_width(cr, 4);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        if (pts[i].depth < -0.5 && pts[i + 1].depth < -0.5) {
            cairo_move_to(cr, pts[i].x, pts[i].y - 3);
            cairo_line_to(cr, pts[i + 1].x, pts[i + 1].y - 3);
        }
    }
    cairo_stroke(cr);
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
    addStrand(registry, frames[0][1], drawStraight, 9.0);
    addStrand(registry, frames[1][0], drawCurl, 0.0);
    addStrand(registry, frames[1][1], drawCurl, 1.1);
    addStrand(registry, frames[2][0], drawSoftCurl, 0.0);
    addStrand(registry, frames[2][1], drawSoftCurl, 1.3);
}

}  // namespace gk::assetgen
