// Sparkles and snow of the home and select screens: the twinkling "spark.png" and the snowfall
// "snow_particle.plist" with its own flake texture.

#include "Catalog.h"
#include "art/Draw.h"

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
    ParticleDesc d;
    d.textureFileName = "snow_flake.png";
    d.maxParticles = 180;
    d.duration = -1;
    d.emitterType = 0;
    d.angle = 270;
    d.angleVariance = 12;
    d.speed = 95;
    d.speedVariance = 25;
    d.gravityx = 3;
    d.gravityy = -8;
    d.particleLifespan = 13;
    d.particleLifespanVariance = 2;
    d.startParticleSize = 22;
    d.startParticleSizeVariance = 12;
    d.finishParticleSize = 16;
    d.finishParticleSizeVariance = 8;
    d.startColor = {1, 1, 1, 0.95};
    d.startColorVariance = {0, 0, 0, 0.05};
    d.finishColor = {1, 1, 1, 0.7};
    d.finishColorVariance = {0, 0, 0, 0.1};
    d.rotationStart = 0;
    d.rotationStartVariance = 180;
    d.rotationEnd = 0;
    d.rotationEndVariance = 180;
    d.sourcePositionx = 0;
    d.sourcePositiony = 0;
    d.sourcePositionVariancex = 400;
    d.sourcePositionVariancey = 10;
    d.blendFuncSource = GlBlend::SrcAlpha;
    d.blendFuncDestination = GlBlend::OneMinusSrcAlpha;
    d.emissionRate = 13.5;   // just under maxParticles / lifespan, so the snow never runs out
    return d;
}

}  // namespace

void addSparkleAssets(Registry& registry) {
    registry.add(imageRecipe("spark.png", 72, 72, drawSpark, __FILE__));
    registry.add(imageRecipe("snow_flake.png", 32, 32, drawSnowFlake, __FILE__));
    registry.add(particleRecipe("snow_particle.plist", snowfall(), __FILE__));
}

}  // namespace gk::assetgen
