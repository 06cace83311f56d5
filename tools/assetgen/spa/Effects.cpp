// The spa's brush stamp, its layout file, and its particle effects with their own small pictures:
// the spray's mist, the shower's water, the steamer's steam, the glow and shine brushes' dust, and the
// sparkle of a finished treatment.

#include "Catalog.h"
#include "art/Draw.h"
#include "art/Layout.h"
#include "spa/SpaLayout.h"
#include "gamedata/Spa.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <tuple>

namespace gk::assetgen {

using namespace art;
using namespace spa;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kStampSize = 128;

double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// "Strock_1.png": the brush stamp. The scene draws one stamp per point of a stroke, so a point near
// the stroke's middle is stamped some seventy times: the stamp is faint (0.3 at most) and fades to
// nothing at its rim, so the stroke comes out solid in the middle with an edge that softens over about
// fifteen units, and the closing grid of stamps 15 apart still covers the face fully.
void drawStamp(cairo_t* cr, double w, double h) {
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const double cx = w / 2, cy = h / 2, rim = w / 2 - 1;
    for (int y = 0; y < static_cast<int>(h); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < static_cast<int>(w); ++x) {
            const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double a = 0.3 * std::pow(1 - smoothstep(rim * 0.32, rim, r), 1.5);
            const auto v = static_cast<std::uint32_t>(std::lround(a * 255));
            row[x] = (v << 24) | (v << 16) | (v << 8) | v;  // white, premultiplied
        }
    }
    cairo_surface_mark_dirty(surface);
}

// ---- Particle pictures ----

void drawDrop(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 1 / kLayerSquash);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -h * 0.39);
    cairo_curve_to(cr, w * 0.32, -h * 0.05, w * 0.36, h * 0.32, 0, h * 0.34);
    cairo_curve_to(cr, -w * 0.36, h * 0.32, -w * 0.32, -h * 0.05, 0, -h * 0.39);
    cairo_pattern_t* water = cairo_pattern_create_radial(-w * 0.1, h * 0.05, 1, 0, h * 0.1, w * 0.4);
    cairo_pattern_add_color_stop_rgba(water, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(water, 1, kSkyBlue.r, kSkyBlue.g, kSkyBlue.b, 0.9);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
}

void drawMist(cairo_t* cr, double w, double h) {
    softGlow(cr, w / 2, h / 2, w / 2, kSnow, 0.9);
    cairo_arc(cr, w / 2, h / 2, w * 0.12, 0, 2 * kPi);
    setColor(cr, kSnow);
    cairo_fill(cr);
}

void drawSteam(cairo_t* cr, double w, double h) {
    // A big soft cloud of lumps, white on top and the palest blue underneath so it reads over her skin,
    // never a hard disc and never grey like smoke.
    for (auto [x, y, r] : {std::tuple{0.5, 0.56, 0.42}, {0.34, 0.6, 0.28}, {0.66, 0.62, 0.27}}) {
        softGlow(cr, w * x, h * y, w * r, {0.72, 0.84, 0.97}, 0.55);
    }
    for (auto [x, y, r] : {std::tuple{0.5, 0.48, 0.36}, {0.34, 0.46, 0.26}, {0.64, 0.5, 0.26}, {0.5, 0.34, 0.22}}) {
        softGlow(cr, w * x, h * y, w * r, kSnow, 0.85);
    }
}

void drawGlowDust(cairo_t* cr, double w, double h) {
    softGlow(cr, w / 2, h / 2, w / 2, kSnow, 1.0);
    cairo_arc(cr, w / 2, h / 2, w * 0.14, 0, 2 * kPi);
    setColor(cr, kSnow);
    cairo_fill(cr);
}

void drawStar(cairo_t* cr, double w, double h) { twinkle(cr, w / 2, h / 2, w * 0.96, kSnow, 1.0); }

// ---- Particle descriptions (room units, seconds; y up) ----

// Fine glittering mist from the spray's nozzle, fanning down and to the left onto the face: small, light
// and quick to fade, so it sparkles over her face without hiding it.
ParticleDesc sprayMist() {
    return ParticleBuilder("SV_mist.png", 90, -1, 130)
        .heading(245, 18)
        .speed(160, 40)
        .gravity(0, -60)
        .lifespan(0.5, 0.12)
        .size(9, 4, 24, 8)
        // Tinted a little blue so the fine mist reads over the pale tiles and skin.
        .startColor({0.78, 0.9, 1.0, 0.75}, {0.08, 0.06, 0.0, 0.1})
        .finishColor({0.95, 0.88, 1.0, 0.0})
        .sourceSpread(4, 4)
        .desc();
}

// The shower's water: drops falling in a narrow cone from the head onto the face below it.
ParticleDesc waterJet() {
    return ParticleBuilder("SV_drop.png", 80, -1, 170)
        .heading(270, 9)
        .speed(300, 40)
        .gravity(0, -420)
        .lifespan(0.42, 0.06)
        .size(16, 4, 12)
        .startColor({0.85, 0.95, 1.0, 0.95})
        .finishColor({0.75, 0.90, 1.0, 0.35})
        .sourceSpread(16, 3)
        .desc();
}

// Warm steam billowing up from the steamer's cup: big soft clouds that swell as they drift up over her
// face and fade away.
ParticleDesc steam() {
    return ParticleBuilder("SV_steam.png", 90, -1, 44)
        .heading(90, 24)
        .speed(70, 22)
        .gravity(0, 14)
        .lifespan(2.0, 0.4)
        .size(110, 24, 250, 50)
        .startColor({0.9, 0.95, 1.0, 0.8}, {0, 0, 0, 0.1})
        .finishColor({1.0, 1.0, 1.0, 0.0})
        .rotation(0, 180, 0, 180)
        .sourceSpread(14, 4)
        .desc();
}

// Golden-pink glow dust twinkling round the glow brush.
ParticleDesc glowDust() {
    return ParticleBuilder("SV_glow_dust.png", 50, -1, 50)
        .heading(90, 180)
        .speed(35, 15)
        .gravity(0, -20)
        .lifespan(0.9, 0.3)
        .size(16, 6, 4)
        .startColor({1.0, 0.82, 0.55, 0.95}, {0, 0.1, 0.2, 0.05})
        .finishColor({1.0, 0.6, 0.75, 0.0})
        .sourceSpread(22, 22)
        .blend(GlBlend::SrcAlpha, GlBlend::One)
        .desc();
}

// Cool white twinkles drifting down from the shiner brush.
ParticleDesc shineDust() {
    return ParticleBuilder("SV_star.png", 40, -1, 36)
        .heading(270, 55)
        .speed(45, 15)
        .gravity(0, -35)
        .lifespan(1.0, 0.3)
        .size(22, 8, 6)
        .startColor({0.92, 0.97, 1.0, 1.0}, {0.08, 0.03, 0, 0})
        .finishColor({0.8, 0.9, 1.0, 0.0})
        .rotation(0, 45, 180, 90)
        .sourceSpread(14, 14)
        .blend(GlBlend::SrcAlpha, GlBlend::One)
        .desc();
}

// The sparkle of a finished treatment: one short burst of golden and pink stars over her whole face, that
// float out and twinkle away within two seconds so the scene can take it away.
ParticleDesc completionSparkle() {
    return ParticleBuilder("SV_star.png", 120, 0.35, 340)
        .heading(90, 180)
        .speed(200, 90)
        .gravity(0, -90)
        .lifespan(1.4, 0.35)
        .size(58, 18, 10, 4)
        .startColor({1.0, 0.93, 0.72, 1.0}, {0, 0.07, 0.28, 0})
        .finishColor({1.0, 0.7, 0.86, 0.0})
        .rotation(0, 90, 270, 90)
        .sourceSpread(130, 150)
        .blend(GlBlend::SrcAlpha, GlBlend::One)
        .desc();
}

}  // namespace

void addSpaEffects(Registry& registry) {
    registry.add(imageRecipe(gamedata::spa::kBrushStamp, kStampSize, kStampSize, drawStamp, __FILE__));
    registry.add(dataRecipe(gamedata::spa::kLayoutFile, spaConfigPlist(), __FILE__));
    registry.add(imageRecipe("SV_drop.png", 16, 24, drawDrop, __FILE__));
    registry.add(imageRecipe("SV_mist.png", 32, 32, drawMist, __FILE__));
    registry.add(imageRecipe("SV_steam.png", 96, 96, drawSteam, __FILE__));
    registry.add(imageRecipe("SV_glow_dust.png", 32, 32, drawGlowDust, __FILE__));
    registry.add(imageRecipe("SV_star.png", 48, 48, drawStar, __FILE__));
    registry.add(particleRecipe(gamedata::spa::kSprayMist, sprayMist(), __FILE__));
    registry.add(particleRecipe(gamedata::spa::kWaterJet, waterJet(), __FILE__));
    registry.add(particleRecipe(gamedata::spa::kSteam, steam(), __FILE__));
    registry.add(particleRecipe(gamedata::spa::kGlowDust, glowDust(), __FILE__));
    registry.add(particleRecipe(gamedata::spa::kShineDust, shineDust(), __FILE__));
    registry.add(particleRecipe(gamedata::spa::kCompletionSparkle, completionSparkle(), __FILE__));
}

}  // namespace gk::assetgen
