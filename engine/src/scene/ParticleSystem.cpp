// Loading a particle description and running the simulation. Drawing is in ParticleSystemQuad.cpp.

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace gk {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
const char* const kUpdateTimerKey = "ParticleSystemQuad::update";

/// Uniform in [-1, 1) from the engine generator.
float randomMinus1To1() { return random01() * 2.f - 1.f; }

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

float number(const ValueMap& d, const char* key) { return valueForKey(d, key).asFloat(); }

/// The first of two spellings that is present (descriptions in the wild use both).
float numberEither(const ValueMap& d, const char* key, const char* otherKey)
{
    const Value& v = valueForKey(d, key);
    return v.isNull() ? number(d, otherKey) : v.asFloat();
}

Color4F colorFrom(const ValueMap& d, const std::string& prefix)
{
    return Color4F{number(d, (prefix + "Red").c_str()), number(d, (prefix + "Green").c_str()),
                   number(d, (prefix + "Blue").c_str()), number(d, (prefix + "Alpha").c_str())};
}

/// A GL blend factor number from a description, or `fallback` when it is not one OpenGL ES knows.
BlendFactor blendFactorFrom(const Value& v, BlendFactor fallback)
{
    if (v.isNull()) return fallback;
    switch (v.asInt()) {
    case 0: return BlendFactor::Zero;
    case 1: return BlendFactor::One;
    case 0x0300: return BlendFactor::SrcColor;
    case 0x0301: return BlendFactor::OneMinusSrcColor;
    case 0x0302: return BlendFactor::SrcAlpha;
    case 0x0303: return BlendFactor::OneMinusSrcAlpha;
    case 0x0304: return BlendFactor::DstAlpha;
    case 0x0305: return BlendFactor::OneMinusDstAlpha;
    case 0x0306: return BlendFactor::DstColor;
    case 0x0307: return BlendFactor::OneMinusDstColor;
    default: return fallback;
    }
}

std::string directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

}  // namespace

// --- creation ------------------------------------------------------------------------------------

ParticleSystemQuad::ParticleSystemQuad() = default;
ParticleSystemQuad::~ParticleSystemQuad() = default;

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    FileUtils* files = FileUtils::getInstance();
    const bool absolute = !plistFile.empty() && plistFile.front() == '/';
    if (!absolute && !FileUtils::isSafeRelativeName(plistFile)) {
        logError("particle description \"%s\": not a usable file name", plistFile.c_str());
        return nullptr;
    }
    if (!files->isFileExist(plistFile)) {
        logError("particle description \"%s\": file not found", plistFile.c_str());
        return nullptr;
    }
    const std::vector<uint8_t> data = files->getFileData(plistFile);
    if (data.empty()) {
        // An unreadable file has been reported by the read itself; an empty one has not.
        if (files->isFileExist(plistFile)) logError("particle description \"%s\": empty file", plistFile.c_str());
        return nullptr;
    }
    Value root;
    if (!PropertyList::parse(data.data(), data.size(), plistFile, root)) return nullptr;  // reported
    if (root.getType() != Value::Type::Map) {
        logError("particle description \"%s\": the root is not a dictionary", plistFile.c_str());
        return nullptr;
    }
    auto* system = new ParticleSystemQuad;
    if (!system->initWithDictionary(root.asValueMap(), directoryOf(plistFile), plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned maxParticles)
{
    auto* system = new ParticleSystemQuad;
    if (!system->initWithTotalParticles(maxParticles)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystemQuad::initWithTotalParticles(unsigned maxParticles)
{
    if (!Node::init()) return false;
    setTotalParticles(maxParticles);
    m_active = true;
    m_elapsed = 0.0;
    m_emitCounter = 0.0;
    return true;
}

bool ParticleSystemQuad::initWithDictionary(const ValueMap& d, const std::string& textureDir,
                                            const std::string& nameForErrors)
{
    const Value& max = valueForKey(d, "maxParticles");
    if (max.isNull() || max.asInt() <= 0) {
        logError("particle description \"%s\": no \"maxParticles\"", nameForErrors.c_str());
        return false;
    }
    if (!initWithTotalParticles(static_cast<unsigned>(max.asInt()))) return false;

    m_angle = number(d, "angle");
    m_angleVar = number(d, "angleVariance");
    m_duration = number(d, "duration");
    m_blend.src = blendFactorFrom(valueForKey(d, "blendFuncSource"), BlendFactor::One);
    m_blend.dst = blendFactorFrom(valueForKey(d, "blendFuncDestination"), BlendFactor::OneMinusSrcAlpha);
    // Every texture the engine loads has premultiplied alpha and the quads' colours are premultiplied
    // too, so ordinary alpha blending becomes (ONE, ONE_MINUS_SRC_ALPHA); additive blends stay as given.
    if (m_blend.src == BlendFactor::SrcAlpha && m_blend.dst == BlendFactor::OneMinusSrcAlpha) {
        m_blend = BlendFunc::alphaPremultiplied();
    }

    m_startColor = colorFrom(d, "startColor");
    m_startColorVar = colorFrom(d, "startColorVariance");
    m_endColor = colorFrom(d, "finishColor");
    m_endColorVar = colorFrom(d, "finishColorVariance");

    m_startSize = number(d, "startParticleSize");
    m_startSizeVar = number(d, "startParticleSizeVariance");
    m_endSize = number(d, "finishParticleSize");
    m_endSizeVar = numberEither(d, "finishParticleSizeVariance", "FinishParticleSizeVariance");

    // The description's source position is where the emitter stands; particles are born around it.
    setPosition(Vec2{number(d, "sourcePositionx"), number(d, "sourcePositiony")});
    m_posVar = Vec2{number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey")};

    m_startSpin = number(d, "rotationStart");
    m_startSpinVar = number(d, "rotationStartVariance");
    m_endSpin = number(d, "rotationEnd");
    m_endSpinVar = number(d, "rotationEndVariance");

    m_mode = valueForKey(d, "emitterType").asInt() == 1 ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
    m_gravity = Vec2{number(d, "gravityx"), number(d, "gravityy")};
    m_speed = number(d, "speed");
    m_speedVar = number(d, "speedVariance");
    m_radialAccel = number(d, "radialAcceleration");
    m_radialAccelVar = numberEither(d, "radialAccelVariance", "radialAccelerationVariance");
    m_tangentialAccel = number(d, "tangentialAcceleration");
    m_tangentialAccelVar = numberEither(d, "tangentialAccelVariance", "tangentialAccelerationVariance");

    m_startRadius = number(d, "maxRadius");
    m_startRadiusVar = number(d, "maxRadiusVariance");
    m_endRadius = number(d, "minRadius");
    m_endRadiusVar = number(d, "minRadiusVariance");
    m_rotatePerSecond = number(d, "rotatePerSecond");
    m_rotatePerSecondVar = number(d, "rotatePerSecondVariance");

    m_life = number(d, "particleLifespan");
    m_lifeVar = number(d, "particleLifespanVariance");
    const Value& rate = valueForKey(d, "emissionRate");
    if (!rate.isNull()) {
        m_emissionRate = rate.asFloat();
    } else {
        m_emissionRate = m_life > 0.f ? static_cast<float>(m_total) / m_life : 0.f;
    }

    const std::string textureFile = valueForKey(d, "textureFileName").asString();
    if (!textureFile.empty()) {
        // Next to the description first, then as an asset name of its own. A missing picture is
        // reported by the texture cache; the emitter still runs, drawing nothing.
        FileUtils* files = FileUtils::getInstance();
        std::string source = textureFile;
        if (!textureDir.empty() && FileUtils::isSafeRelativeName(textureFile)) {
            const std::string beside = textureDir + textureFile;
            const bool usable = beside.front() == '/' || FileUtils::isSafeRelativeName(beside);
            if (usable && files->isFileExist(beside)) source = beside;
        }
        setTexture(TextureCache::getInstance()->addImage(source));
    }
    return true;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) { m_texture = texture; }

std::string ParticleSystemQuad::textureName() const { return m_texture ? m_texture->name() : std::string{}; }

void ParticleSystemQuad::setTotalParticles(unsigned maxParticles)
{
    m_total = maxParticles;
    m_particles.resize(maxParticles);
    m_quads.resize(maxParticles);
    m_count = std::min<size_t>(m_count, maxParticles);
}

void ParticleSystemQuad::onEnter()
{
    Node::onEnter();
    // Scheduling again under the same key only keeps the timer, so re-entering is harmless.
    schedule([this](float dt) { update(dt); }, 0.f, kUpdateTimerKey);
}

// --- simulation ----------------------------------------------------------------------------------

void ParticleSystemQuad::stopSystem()
{
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0.0;
}

void ParticleSystemQuad::resetSystem()
{
    m_active = true;
    m_elapsed = 0.0;
    m_emitCounter = 0.0;
    m_count = 0;
}

void ParticleSystemQuad::addParticle(Vec2 origin)
{
    if (m_count >= m_total) return;
    initParticle(m_particles[m_count], origin);
    ++m_count;
}

void ParticleSystemQuad::initParticle(Particle& p, Vec2 origin)
{
    // The draw order of the random numbers is fixed, so one seed always gives the same particles.
    p.timeToLive = std::max(0.f, m_life + m_lifeVar * randomMinus1To1());
    const float life = std::max(p.timeToLive, 1e-6f);

    p.pos = Vec2{m_sourcePosition.x + m_posVar.x * randomMinus1To1(),
                 m_sourcePosition.y + m_posVar.y * randomMinus1To1()};
    p.origin = origin;

    const Color4F start{clamp01(m_startColor.r + m_startColorVar.r * randomMinus1To1()),
                        clamp01(m_startColor.g + m_startColorVar.g * randomMinus1To1()),
                        clamp01(m_startColor.b + m_startColorVar.b * randomMinus1To1()),
                        clamp01(m_startColor.a + m_startColorVar.a * randomMinus1To1())};
    const Color4F end{clamp01(m_endColor.r + m_endColorVar.r * randomMinus1To1()),
                      clamp01(m_endColor.g + m_endColorVar.g * randomMinus1To1()),
                      clamp01(m_endColor.b + m_endColorVar.b * randomMinus1To1()),
                      clamp01(m_endColor.a + m_endColorVar.a * randomMinus1To1())};
    p.color = start;
    p.deltaColor = Color4F{(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life};

    const float startSize = std::max(0.f, m_startSize + m_startSizeVar * randomMinus1To1());
    p.size = startSize;
    if (m_endSize == kParticleStartSizeEqualToEndSize) {
        p.deltaSize = 0.f;
    } else {
        const float endSize = std::max(0.f, m_endSize + m_endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - startSize) / life;
    }

    const float startSpin = m_startSpin + m_startSpinVar * randomMinus1To1();
    const float endSpin = m_endSpin + m_endSpinVar * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;

    const float angle = (m_angle + m_angleVar * randomMinus1To1()) * kDegToRad;
    if (m_mode == ParticleEmitterMode::Gravity) {
        const float speed = m_speed + m_speedVar * randomMinus1To1();
        p.velocity = Vec2{std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = m_radialAccel + m_radialAccelVar * randomMinus1To1();
        p.tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * randomMinus1To1();
    } else {
        const float startRadius = m_startRadius + m_startRadiusVar * randomMinus1To1();
        const float endRadius = m_endRadius + m_endRadiusVar * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        p.degreesPerSecond = (m_rotatePerSecond + m_rotatePerSecondVar * randomMinus1To1()) * kDegToRad;
        p.pos = m_sourcePosition + Vec2{-std::cos(angle) * startRadius, -std::sin(angle) * startRadius};
    }
}

void ParticleSystemQuad::update(float dt)
{
    if (dt < 0.f) dt = 0.f;
    // Where the emitter's origin stands now, in its parent's space: the birth point of new particles.
    const Vec2 origin = nodeToParentTransform().apply(Vec2{0.f, 0.f});

    if (m_active && m_emissionRate > 0.f) {
        const double interval = 1.0 / m_emissionRate;  // seconds between births
        if (m_count < m_total) m_emitCounter += dt;
        while (m_count < m_total && m_emitCounter > interval) {
            addParticle(origin);
            m_emitCounter -= interval;
        }
        m_elapsed += dt;
        if (m_duration != kParticleDurationInfinity && m_duration < m_elapsed) stopSystem();
    } else if (m_active) {
        m_elapsed += dt;
        if (m_duration != kParticleDurationInfinity && m_duration < m_elapsed) stopSystem();
    }

    for (size_t i = 0; i < m_count;) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // Keep the live ones packed at the front; order does not matter.
            p = m_particles[m_count - 1];
            --m_count;
            continue;
        }
        if (m_mode == ParticleEmitterMode::Gravity) {
            Vec2 radial;
            const Vec2 fromSource = p.pos - m_sourcePosition;
            const float distance = fromSource.length();
            if (distance > 0.f) radial = fromSource * (1.f / distance);
            const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
            radial = radial * p.radialAccel;
            p.velocity += (radial + tangential + m_gravity) * dt;
            p.pos += p.velocity * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = m_sourcePosition + Vec2{-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        if (m_positionType == ParticlePositionType::Relative) p.origin = origin;
        ++i;
    }

    if (m_autoRemove && !m_active && m_count == 0 && getParent()) {
        // The scheduler keeps this node alive while its timer runs, so leaving now is safe.
        removeFromParent(true);
    }
}

}  // namespace gk
