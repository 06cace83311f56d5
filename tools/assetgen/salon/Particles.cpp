// The salon's particle effects and their pictures: the shower's water, the dryer's air, the hair grow
// stick's sparkle and the hint hand's tap sparkle.
//
// The salon places them itself: the water at 44 right of and 105 above the finger, aimed at where the
// shower's water lands (120 left of and 11 above the finger: 210 degrees); the air at the finger, turned
// by front strand 1's rotation, so it blows along its own +y (90 degrees) the way the strands point, away
// from the nozzle; the grow sparkle at the finger. The first three run as long as the salon does and are
// parked off screen between drags; the tap sparkle is a short burst, restarted at each of the hint's two places.

#include "Catalog.h"
#include "art/Draw.h"
#include "salon/SalonDraw.h"
#include "salon/SalonLayout.h"
#include "gamedata/Salon.h"

#include <tuple>

namespace gk::assetgen {

using namespace art;

namespace {

void drawWaterParticle(cairo_t* cr, double w, double h) {
    // Round on screen inside the squashed layer: drawn taller than wide.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 1 / kLayerSquash);
    softGlow(cr, 0, 0, w * 0.48, {0.75, 0.9, 1.0}, 0.9);
    salon::ellipsePath(cr, 0, 0, w * 0.2, w * 0.2);
    setColor(cr, kSnow, 0.95);
    cairo_fill(cr);
}

// A breath of warm air: a soft little cloud, white in the middle and pale blue toward its edge, with no
// line anywhere, so many of them drifting and growing read as light air and never as smoke or scribbles
// over the mirror or the hair.
void drawAirParticle(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 1 / kLayerSquash);
    for (auto [x, y, r] : {std::tuple{-0.14, 0.06, 0.3}, {0.12, 0.08, 0.28}, {0.0, -0.1, 0.32}}) {
        softGlow(cr, x * w, y * w, r * w * 1.3, {0.62, 0.83, 1.0}, 0.45);
    }
    for (auto [x, y, r] : {std::tuple{-0.12, 0.04, 0.2}, {0.1, 0.06, 0.18}, {0.0, -0.08, 0.22}}) {
        softGlow(cr, x * w, y * w, r * w * 1.4, kSnow, 0.9);
    }
}

void drawSparkleParticle(cairo_t* cr, double w, double h) { twinkle(cr, w / 2, h / 2, w * 0.95); }

ParticleDesc showerWater() {
    return ParticleBuilder("salon_water_particle.png", 110, -1, 170)
        .heading(210, 11)
        .speed(330, 40)
        .gravity(0, -260)
        .lifespan(0.55, 0.12)
        .size(14, 4, 24, 6)
        .startColor({0.8, 0.93, 1.0, 0.95})
        .finishColor({0.7, 0.88, 1.0, 0.25})
        .sourceSpread(10, 10)
        .desc();
}

ParticleDesc dryerAir() {
    return ParticleBuilder("salon_air_particle.png", 60, -1, 75)
        .heading(90, 12)
        .speed(320, 60)
        .lifespan(0.55, 0.12)
        .size(44, 12, 110, 24)
        .startColor({0.92, 0.97, 1.0, 0.9})
        .finishColor({1.0, 1.0, 1.0, 0.0})
        .rotation(0, 8, 0, 8)
        .sourceSpread(10, 4)
        .desc();
}

ParticleDesc growSparkle() {
    return ParticleBuilder("salon_sparkle_particle.png", 50, -1, 45)
        .heading(90, 180)
        .speed(70, 35)
        .gravity(0, -50)
        .lifespan(0.9, 0.3)
        .size(30, 10, 6, 3)
        .startColor({1.0, 0.9, 0.55, 1.0}, {0.0, 0.1, 0.3, 0.0})
        .finishColor({1.0, 0.6, 0.85, 0.0})
        .rotation(0, 45, 90, 45)
        .sourceSpread(16, 16)
        .desc();
}

// One short burst of sparkles: 0.25 s of emission, every particle gone within a second.
ParticleDesc tapSparkle() {
    return ParticleBuilder("salon_sparkle_particle.png", 24, 0.25, 88)
        .heading(90, 180)
        .speed(130, 40)
        .lifespan(0.6, 0.2)
        .size(30, 8, 6)
        .startColor({1.0, 0.95, 0.7, 1.0})
        .finishColor({1.0, 0.75, 0.9, 0.0})
        .rotation(0, 0, 120, 60)
        .sourceSpread(4, 4)
        .desc();
}

}  // namespace

void addSalonParticleAssets(Registry& registry) {
    registry.add(salon::salonImage("salon_water_particle.png", 24, 24, drawWaterParticle, __FILE__));
    registry.add(salon::salonImage("salon_air_particle.png", 64, 64, drawAirParticle, __FILE__));
    registry.add(salon::salonImage("salon_sparkle_particle.png", 48, 48, drawSparkleParticle, __FILE__));
    registry.add(particleRecipe(gamedata::salon::kShowerWater, showerWater(), __FILE__));
    registry.add(particleRecipe(gamedata::salon::kDryerAir, dryerAir(), __FILE__));
    registry.add(particleRecipe(gamedata::salon::kGrowSparkle, growSparkle(), __FILE__));
    registry.add(particleRecipe(gamedata::salon::kTapSparkle, tapSparkle(), __FILE__));
}

}  // namespace gk::assetgen
