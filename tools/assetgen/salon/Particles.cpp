// The salon's particle effects and their pictures: the shower's water, the dryer's air, the hair grow
// stick's sparkle and the hint hand's tap sparkle.
//
// The salon places them itself: the water at 44 right of and 105 above the finger, aimed at where the
// shower's water lands (120 left of and 11 above the finger: 210 degrees); the air at the finger, turned
// by front strand 1's rotation, so it blows along its own +y (90 degrees) the way the strands point, away
// from the nozzle; the grow sparkle at the finger. The first three run as long as the salon does and are
// parked off screen between drags; the tap sparkle is a short burst that is removed once it has died out.

#include "Catalog.h"
#include "art/Draw.h"
#include "salon/SalonDraw.h"
#include "salon/SalonLayout.h"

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

void drawAirParticle(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, 1 / kLayerSquash);
    softGlow(cr, 0, 0, w * 0.48, kSnow, 0.6);
    // A curl of wind inside the puff, drawn grey so that the sky-blue tint shows it darker than the puff:
    // white air alone was lost against the pale mirror and the light hair.
    setColor(cr, {0.55, 0.55, 0.55}, 0.95);
    cairo_set_line_width(cr, w * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, w * 0.22, 0.3, 4.4);
    cairo_stroke(cr);
}

void drawSparkleParticle(cairo_t* cr, double w, double h) { twinkle(cr, w / 2, h / 2, w * 0.95); }

ParticleDesc showerWater() {
    ParticleDesc d;
    d.textureFileName = "salon_water_particle.png";
    d.maxParticles = 110;
    d.duration = -1;
    d.angle = 210;
    d.angleVariance = 11;
    d.speed = 330;
    d.speedVariance = 40;
    d.gravityy = -260;
    d.particleLifespan = 0.55;
    d.particleLifespanVariance = 0.12;
    d.startParticleSize = 14;
    d.startParticleSizeVariance = 4;
    d.finishParticleSize = 24;
    d.finishParticleSizeVariance = 6;
    d.startColor = {0.8, 0.93, 1.0, 0.95};
    d.finishColor = {0.7, 0.88, 1.0, 0.25};
    d.sourcePositionVariancex = 10;
    d.sourcePositionVariancey = 10;
    d.emissionRate = 170;
    return d;
}

ParticleDesc dryerAir() {
    ParticleDesc d;
    d.textureFileName = "salon_air_particle.png";
    d.maxParticles = 60;
    d.duration = -1;
    d.angle = 90;
    d.angleVariance = 14;
    d.speed = 300;
    d.speedVariance = 60;
    d.particleLifespan = 0.6;
    d.particleLifespanVariance = 0.15;
    d.startParticleSize = 26;
    d.startParticleSizeVariance = 8;
    d.finishParticleSize = 80;
    d.finishParticleSizeVariance = 16;
    d.startColor = {0.62, 0.82, 1.0, 0.95};
    d.finishColor = {0.85, 0.93, 1.0, 0.0};
    d.rotationStartVariance = 180;
    d.rotationEndVariance = 180;
    d.sourcePositionVariancex = 8;
    d.sourcePositionVariancey = 4;
    d.emissionRate = 80;
    return d;
}

ParticleDesc growSparkle() {
    ParticleDesc d;
    d.textureFileName = "salon_sparkle_particle.png";
    d.maxParticles = 50;
    d.duration = -1;
    d.angle = 90;
    d.angleVariance = 180;
    d.speed = 70;
    d.speedVariance = 35;
    d.gravityy = -50;
    d.particleLifespan = 0.9;
    d.particleLifespanVariance = 0.3;
    d.startParticleSize = 30;
    d.startParticleSizeVariance = 10;
    d.finishParticleSize = 6;
    d.finishParticleSizeVariance = 3;
    d.startColor = {1.0, 0.9, 0.55, 1.0};
    d.startColorVariance = {0.0, 0.1, 0.3, 0.0};
    d.finishColor = {1.0, 0.6, 0.85, 0.0};
    d.rotationStartVariance = 45;
    d.rotationEnd = 90;
    d.rotationEndVariance = 45;
    d.sourcePositionVariancex = 16;
    d.sourcePositionVariancey = 16;
    d.emissionRate = 45;
    return d;
}

// One short burst of sparkles: 0.25 s of emission, every particle gone within a second.
ParticleDesc tapSparkle() {
    ParticleDesc d;
    d.textureFileName = "salon_sparkle_particle.png";
    d.maxParticles = 24;
    d.duration = 0.25;
    d.angle = 90;
    d.angleVariance = 180;
    d.speed = 130;
    d.speedVariance = 40;
    d.particleLifespan = 0.6;
    d.particleLifespanVariance = 0.2;
    d.startParticleSize = 30;
    d.startParticleSizeVariance = 8;
    d.finishParticleSize = 6;
    d.startColor = {1.0, 0.95, 0.7, 1.0};
    d.finishColor = {1.0, 0.75, 0.9, 0.0};
    d.rotationEnd = 120;
    d.rotationEndVariance = 60;
    d.sourcePositionVariancex = 4;
    d.sourcePositionVariancey = 4;
    d.emissionRate = 88;
    return d;
}

}  // namespace

void addSalonParticleAssets(Registry& registry) {
    registry.add(salon::salonImage("salon_water_particle.png", 24, 24, drawWaterParticle, __FILE__));
    registry.add(salon::salonImage("salon_air_particle.png", 48, 48, drawAirParticle, __FILE__));
    registry.add(salon::salonImage("salon_sparkle_particle.png", 48, 48, drawSparkleParticle, __FILE__));
    registry.add(particleRecipe("shower_view1_particle.plist", showerWater(), __FILE__));
    registry.add(particleRecipe("DrierNew.plist", dryerAir(), __FILE__));
    registry.add(particleRecipe("HairOilParticalNew.plist", growSparkle(), __FILE__));
    registry.add(particleRecipe("TapParticalNew.plist", tapSparkle(), __FILE__));
}

}  // namespace gk::assetgen
