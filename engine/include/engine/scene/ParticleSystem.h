#pragma once
// Particle effects loaded from a particle description (an XML property list): snow, sparkles, steam,
// water jets.
//
// Simulation: every frame while the node is in the running scene (a per-frame timer), the emitter
// adds particles at its emission rate until it holds its maximum, ages them and moves them, in gravity
// mode (speed along an angle, gravity, radial and tangential acceleration) or radius mode (circling
// the emitter while the radius goes from maximum to minimum). Colour, size and spin move linearly from
// their start to their end values over each particle's life. Random numbers come from the engine's one
// generator, so a run is reproducible from its seed.
//
// Space: particle positions are kept in the emitter's own node space, relative to the point where the
// emitter stood when each was born. In the default `Free` mode, moving the emitter leaves live
// particles where they are (a parked emitter's old particles keep falling where they were); in
// `Relative` mode they move with the emitter. Scaling or turning the emitter scales and turns all of
// its particles.
//
// Drawing: one quad per live particle, all in one run of the draw list, from a buffer allocated
// when the maximum is set, never per frame.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Value.h"
#include "engine/scene/Node.h"

namespace gk {

class Texture2D;

/// How particles move: 0 gravity, 1 radius (the values of the description's "emitterType").
enum class ParticleEmitterMode : int { Gravity = 0, Radius = 1 };

/// Whether live particles stay where they were born (`Free`) or follow the emitter (`Relative`).
enum class ParticlePositionType { Free, Relative };

/// `setDuration(kParticleDurationInfinity)`: emit until stopped.
inline constexpr float kParticleDurationInfinity = -1.f;
/// `setEndSize(kParticleStartSizeEqualToEndSize)`: particles keep their start size.
inline constexpr float kParticleStartSizeEqualToEndSize = -1.f;

/// One live particle (read-only views for tests and dumps).
struct Particle {
    Vec2 pos;  // node space, relative to `origin`
    Vec2 origin;  // where the emitter's origin stood in its parent's space at birth
    Color4F color;  // 0..1 each
    Color4F deltaColor;  // per second
    float size = 0.f;  // units
    float deltaSize = 0.f;  // units per second
    float rotation = 0.f;  // degrees, clockwise
    float deltaRotation = 0.f;  // degrees per second
    float timeToLive = 0.f;  // seconds
    // gravity mode
    Vec2 velocity;  // units per second
    float radialAccel = 0.f;
    float tangentialAccel = 0.f;
    // radius mode
    float angle = 0.f;  // radians
    float degreesPerSecond = 0.f;  // radians per second (named as in the description)
    float radius = 0.f;
    float deltaRadius = 0.f;  // units per second
};

class ParticleSystemQuad : public Node {
public:
    /// Loads the particle description `plistFile` (an asset name, or a path the engine resolved). Null,
    /// with one error line naming the file, when it is missing, malformed or describes no particles.
    /// A "maxParticles" above 10,000 is held to 10,000; a number that is NaN, infinite or (for the
    /// lifespan, the emission rate and the start size) negative reads as absent; a texture name that
    /// is absolute or has ".." is refused (the emitter then draws nothing): each with one error line
    /// naming the file. Autoreleased.
    static ParticleSystemQuad* create(const std::string& plistFile);
    /// An emitter set up in code with room for `maxParticles` and nothing else (no texture). Autoreleased.
    static ParticleSystemQuad* createWithTotalParticles(unsigned maxParticles);

    /// Reads every setting from a parsed description; `textureDir` is where "textureFileName" is looked
    /// for first (the description's folder). False, with one error line naming `nameForErrors`, when the
    /// description has no "maxParticles".
    bool initWithDictionary(const ValueMap& dictionary, const std::string& textureDir,
                            const std::string& nameForErrors);
    bool initWithTotalParticles(unsigned maxParticles);

    void onEnter() override;

    /// Advances the emitter by `dt` seconds: emits, ages, moves, and removes itself from its parent
    /// when auto-removal is on and it has stopped and emptied. Called by the per-frame timer.
    void update(float dt);

    /// Stops emitting; live particles finish their lives.
    void stopSystem();
    /// Clears every particle and starts emitting again from time 0.
    void resetSystem();
    /// True while emitting (not stopped, duration not over).
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] bool isFull() const { return m_count >= m_total; }
    /// Live particles.
    [[nodiscard]] size_t getParticleCount() const { return m_count; }
    /// Live particle `i` (< getParticleCount()).
    [[nodiscard]] const Particle& getParticle(size_t i) const { return m_particles[i]; }

    /// Room for particles (at most 10,000); live ones beyond the new maximum are dropped. Allocates.
    void setTotalParticles(unsigned maxParticles);
    [[nodiscard]] unsigned getTotalParticles() const { return m_total; }
    /// Particles per second (the description's "emissionRate", else maxParticles / lifespan).
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    [[nodiscard]] float getEmissionRate() const { return m_emissionRate; }
    /// Seconds of emission; kParticleDurationInfinity for endless.
    void setDuration(float seconds) { m_duration = seconds; }
    [[nodiscard]] float getDuration() const { return m_duration; }
    /// When set, the emitter leaves its parent (with cleanup) once it has stopped and its last particle died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    void setEmitterMode(ParticleEmitterMode mode) { m_mode = mode; }
    [[nodiscard]] ParticleEmitterMode getEmitterMode() const { return m_mode; }
    void setPositionType(ParticlePositionType type) { m_positionType = type; }
    [[nodiscard]] ParticlePositionType getPositionType() const { return m_positionType; }

    /// Birth point relative to the emitter's origin (node space) and its random spread (+/- each way).
    void setSourcePosition(Vec2 p) { m_sourcePosition = p; }
    [[nodiscard]] Vec2 getSourcePosition() const { return m_sourcePosition; }
    void setPosVar(Vec2 spread) { m_posVar = spread; }
    [[nodiscard]] Vec2 getPosVar() const { return m_posVar; }

    /// Lifespan in seconds and its spread.
    void setLife(float seconds) { m_life = seconds; }
    [[nodiscard]] float getLife() const { return m_life; }
    void setLifeVar(float seconds) { m_lifeVar = seconds; }
    [[nodiscard]] float getLifeVar() const { return m_lifeVar; }
    /// Direction of emission in degrees (counter-clockwise from +x, as descriptions give it) and spread.
    void setAngle(float degrees) { m_angle = degrees; }
    [[nodiscard]] float getAngle() const { return m_angle; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }
    [[nodiscard]] float getAngleVar() const { return m_angleVar; }

    /// Start and end size in units, with spreads; end kParticleStartSizeEqualToEndSize keeps the start.
    void setStartSize(float size) { m_startSize = size; }
    [[nodiscard]] float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float size) { m_startSizeVar = size; }
    [[nodiscard]] float getStartSizeVar() const { return m_startSizeVar; }
    void setEndSize(float size) { m_endSize = size; }
    [[nodiscard]] float getEndSize() const { return m_endSize; }
    void setEndSizeVar(float size) { m_endSizeVar = size; }
    [[nodiscard]] float getEndSizeVar() const { return m_endSizeVar; }

    /// Colours 0..1 each, with spreads.
    void setStartColor(Color4F c) { m_startColor = c; }
    [[nodiscard]] Color4F getStartColor() const { return m_startColor; }
    void setStartColorVar(Color4F c) { m_startColorVar = c; }
    void setEndColor(Color4F c) { m_endColor = c; }
    [[nodiscard]] Color4F getEndColor() const { return m_endColor; }
    void setEndColorVar(Color4F c) { m_endColorVar = c; }

    /// Spin: start and end rotation of each particle in degrees, with spreads.
    void setStartSpin(float degrees) { m_startSpin = degrees; }
    void setStartSpinVar(float degrees) { m_startSpinVar = degrees; }
    void setEndSpin(float degrees) { m_endSpin = degrees; }
    void setEndSpinVar(float degrees) { m_endSpinVar = degrees; }

    /// Gravity mode: acceleration in units/s^2, speed in units/s, with spreads.
    void setGravity(Vec2 g) { m_gravity = g; }
    [[nodiscard]] Vec2 getGravity() const { return m_gravity; }
    void setSpeed(float speed) { m_speed = speed; }
    [[nodiscard]] float getSpeed() const { return m_speed; }
    void setSpeedVar(float speed) { m_speedVar = speed; }
    void setRadialAccel(float a) { m_radialAccel = a; }
    void setRadialAccelVar(float a) { m_radialAccelVar = a; }
    void setTangentialAccel(float a) { m_tangentialAccel = a; }
    void setTangentialAccelVar(float a) { m_tangentialAccelVar = a; }

    /// Radius mode: radii in units, turning in degrees per second, with spreads.
    void setStartRadius(float r) { m_startRadius = r; }
    void setStartRadiusVar(float r) { m_startRadiusVar = r; }
    void setEndRadius(float r) { m_endRadius = r; }
    void setEndRadiusVar(float r) { m_endRadiusVar = r; }
    void setRotatePerSecond(float degrees) { m_rotatePerSecond = degrees; }
    void setRotatePerSecondVar(float degrees) { m_rotatePerSecondVar = degrees; }

    /// The picture of every particle (retained); null draws nothing.
    void setTexture(Texture2D* texture);
    [[nodiscard]] Texture2D* getTexture() const { return m_texture.get(); }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return m_blend; }

    /// Adds one quad per live particle to `list`, all in one run.
    void draw(DrawList& list, const AffineTransform& nodeToTarget) override;
    /// The quads `draw` would emit now (filled into the internal buffer; valid until the next call).
    [[nodiscard]] const Quad* buildQuads(const AffineTransform& nodeToTarget);

    [[nodiscard]] const char* getTypeName() const override { return "ParticleSystemQuad"; }
    [[nodiscard]] std::string getTextureName() const override;

protected:
    ParticleSystemQuad();
    ~ParticleSystemQuad() override;

private:
    void setTextureFromDescription(const std::string& textureFile, const std::string& textureDir,
                                   const std::string& nameForErrors);
    void addParticle(Vec2 origin);
    void initParticle(Particle& p, Vec2 origin);

    std::vector<Particle> m_particles;  // m_total slots, the first m_count live
    std::vector<Quad> m_quads;  // m_total slots, filled by buildQuads
    size_t m_count = 0;
    unsigned m_total = 0;

    bool m_active = true;
    bool m_autoRemove = false;
    double m_elapsed = 0.0;  // seconds since emission started
    double m_emitCounter = 0.0;  // seconds of emission owed
    float m_duration = kParticleDurationInfinity;
    float m_emissionRate = 0.f;  // particles per second

    ParticleEmitterMode m_mode = ParticleEmitterMode::Gravity;
    ParticlePositionType m_positionType = ParticlePositionType::Free;

    Vec2 m_sourcePosition;
    Vec2 m_posVar;
    float m_life = 0.f, m_lifeVar = 0.f;
    float m_angle = 0.f, m_angleVar = 0.f;
    float m_startSize = 0.f, m_startSizeVar = 0.f;
    float m_endSize = kParticleStartSizeEqualToEndSize, m_endSizeVar = 0.f;
    Color4F m_startColor{1.f, 1.f, 1.f, 1.f}, m_startColorVar;
    Color4F m_endColor{1.f, 1.f, 1.f, 1.f}, m_endColorVar;
    float m_startSpin = 0.f, m_startSpinVar = 0.f;
    float m_endSpin = 0.f, m_endSpinVar = 0.f;

    Vec2 m_gravity;
    float m_speed = 0.f, m_speedVar = 0.f;
    float m_radialAccel = 0.f, m_radialAccelVar = 0.f;
    float m_tangentialAccel = 0.f, m_tangentialAccelVar = 0.f;

    float m_startRadius = 0.f, m_startRadiusVar = 0.f;
    float m_endRadius = 0.f, m_endRadiusVar = 0.f;
    float m_rotatePerSecond = 0.f, m_rotatePerSecondVar = 0.f;

    RefPtr<Texture2D> m_texture;
    BlendFunc m_blend = BlendFunc::alphaPremultiplied();
};

/// The emitter type most code names; every particle system draws quads.
using ParticleSystem = ParticleSystemQuad;

}  // namespace gk
