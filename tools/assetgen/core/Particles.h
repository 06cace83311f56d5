#pragma once
// Particle descriptions: the property-list file the engine's particle system loads.

#include <string>

namespace gk::assetgen {

/// GL blend factor numbers as they are written into a particle description.
enum class GlBlend : int { One = 1, SrcAlpha = 770, OneMinusSrcAlpha = 771 };

/// An RGBA colour with components in 0..1 (the particle description's unit).
struct ColorF {
    double r = 1, g = 1, b = 1, a = 1;
};

/// Everything a particle description says. Units: design units, seconds, degrees, design units per second
/// (and per second squared for the accelerations). Defaults describe a quiet gravity emitter.
struct ParticleDesc {
    std::string textureFileName;  ///< the particle's own picture, an asset name
    int maxParticles = 100;
    double duration = -1;  ///< seconds; -1 emits forever
    int emitterType = 0;  ///< 0 gravity, 1 radius
    double angle = 270, angleVariance = 0;
    double speed = 0, speedVariance = 0;
    double gravityx = 0, gravityy = 0;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    double particleLifespan = 1, particleLifespanVariance = 0;
    double startParticleSize = 16, startParticleSizeVariance = 0;
    double finishParticleSize = -1, finishParticleSizeVariance = 0;  ///< -1: same as start
    ColorF startColor, startColorVariance{0, 0, 0, 0};
    ColorF finishColor, finishColorVariance{0, 0, 0, 0};
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    double sourcePositionx = 0, sourcePositiony = 0;
    double sourcePositionVariancex = 0, sourcePositionVariancey = 0;
    GlBlend blendFuncSource = GlBlend::SrcAlpha;
    GlBlend blendFuncDestination = GlBlend::OneMinusSrcAlpha;
    double emissionRate = 10;  ///< particles per second
};

/// Builds a description one group of related fields at a time, so an effect reads as a few lines.
/// Fields no step names keep ParticleDesc's defaults.
class ParticleBuilder {
public:
    /// `duration` in seconds (-1 emits forever), `emissionRate` in particles per second.
    ParticleBuilder(std::string texture, int maxParticles, double duration, double emissionRate);
    ParticleBuilder& heading(double angle, double variance);
    ParticleBuilder& speed(double speed, double variance);
    ParticleBuilder& gravity(double x, double y);
    ParticleBuilder& lifespan(double seconds, double variance);
    ParticleBuilder& size(double start, double startVariance, double finish, double finishVariance = 0);
    ParticleBuilder& startColor(ColorF color, ColorF variance = {0, 0, 0, 0});
    ParticleBuilder& finishColor(ColorF color, ColorF variance = {0, 0, 0, 0});
    ParticleBuilder& rotation(double start, double startVariance, double end, double endVariance);
    ParticleBuilder& sourceSpread(double x, double y);
    ParticleBuilder& blend(GlBlend source, GlBlend destination);
    [[nodiscard]] const ParticleDesc& desc() const { return desc_; }

private:
    ParticleDesc desc_;
};

/// The description as an XML property list (a single dictionary, keys in a fixed order).
std::string particlePlist(const ParticleDesc& desc);

/// The number after <key>KEY</key> in a description's text; 0 when the key is absent.
double plistNumber(const std::string& plist, const std::string& key);
/// The string after <key>KEY</key> in a description's text, as written; empty when the key is absent.
std::string plistString(const std::string& plist, const std::string& key);

}  // namespace gk::assetgen
