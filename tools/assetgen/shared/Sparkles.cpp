// Sparkles and snow of the home and select screens: the twinkling "spark.png" and the snowfall
// "snow_particle.plist" with its own flake texture.

#include "Catalog.h"
#include "art/Draw.h"
#include "gamedata/Shared.h"

namespace gk::assetgen {

using namespace art;

namespace {

void drawSpark(cairo_t* cr, double w, double h) { twinkle(cr, w / 2, h / 2, w * 0.96); }

void drawSnowFlake(cairo_t* cr, double w, double h) {
    softGlow(cr, w / 2, h / 2, w / 2, kSnow, 0.9);
    snowflake(cr, w / 2, h / 2, w * 0.36, w * 0.07, kSnow, 1.0);
}

// Falling snow over the whole width. The game puts the emitter at (384, 1050), just above the canvas,
// so the flakes start across x = 384 +- 400 and fall the full 1074 units; the slowest flake (70 units/s
// plus gravity 8) still covers 1254 units in its shortest life of 11 s, and the first flakes reach the
// middle of the screen within about five seconds of the screen opening.
ParticleDesc snowfall() {
    return ParticleBuilder("snow_flake.png", 180, -1,
                           13.5)  // rate just under maxParticles / lifespan, so the snow never runs out
        .heading(270, 12)
        .speed(95, 25)
        .gravity(3, -8)
        .lifespan(13, 2)
        .size(22, 12, 16, 8)
        .startColor({1, 1, 1, 0.95}, {0, 0, 0, 0.05})
        .finishColor({1, 1, 1, 0.7}, {0, 0, 0, 0.1})
        .rotation(0, 180, 0, 180)
        .sourceSpread(400, 10)
        .desc();
}

}  // namespace

void addSparkleAssets(Registry& registry) {
    registry.add(imageRecipe(gamedata::shared::kSparkle, 72, 72, drawSpark, __FILE__));
    registry.add(imageRecipe("snow_flake.png", 32, 32, drawSnowFlake, __FILE__));
    registry.add(particleRecipe(gamedata::shared::kSnow, snowfall(), __FILE__));
}

}  // namespace gk::assetgen
