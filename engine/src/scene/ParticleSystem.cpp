// Loading a particle description and running the simulation. Drawing is in ParticleSystemQuad.cpp.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/base/Fail.h"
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
// Far above what an effect needs (a screenful of snow holds a few hundred); at this bound particles and quads take
// about 2 MB, where a description asking for 2^31 would have the arrays take hundreds of GB.
constexpr unsigned kMaxParticles = 10000;

/// Uniform in [-1, 1) from the engine generator.
float randomMinus1To1() { return random01() * 2.f - 1.f; }

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

/// Reads a description's numbers. A value that is no finite float (NaN, infinite, beyond a float's
/// range), or negative where only a positive value means something, reads as if the key were absent,
/// with one error line naming the file and the key.
class DescriptionNumbers {
public:
    DescriptionNumbers(const ValueMap& d, const std::string& file) : m_d(d), m_file(file) {}

    enum class Sign { Any, NotNegative };

    /// The number under `key`, false when it is absent or unusable (reported).
    bool read(const char* key, Sign sign, float& out) const
    {
        const Value& v = valueForKey(m_d, key);
        if (v.isNull()) return false;
        const double value = v.asDouble();
        const bool finite = std::isfinite(value) && std::fabs(value) <= FLT_MAX;
        if (finite && (sign == Sign::Any || value >= 0.0)) {
            out = static_cast<float>(value);
            return true;
        }
        GK_ERROR("particle description \"%s\": \"%s\" is %s; read as absent", m_file.c_str(), key,
                 finite ? "negative" : "not a finite number");
        return false;
    }
    /// The number under `key`, or 0.
    [[nodiscard]] float number(const char* key, Sign sign = Sign::Any) const
    {
        float value = 0.f;
        return read(key, sign, value) ? value : 0.f;
    }
    /// The first of two spellings that is present (descriptions in the wild use both).
    [[nodiscard]] float either(const char* key, const char* otherKey) const
    {
        return valueForKey(m_d, key).isNull() ? number(otherKey) : number(key);
    }
    [[nodiscard]] Color4F color(const std::string& prefix) const
    {
        return Color4F{number((prefix + "Red").c_str()), number((prefix + "Green").c_str()),
                       number((prefix + "Blue").c_str()), number((prefix + "Alpha").c_str())};
    }

private:
    const ValueMap& m_d;
    const std::string& m_file;
};

/// A GL blend factor number from a description, or `fallback` when it is not one OpenGL ES knows.
BlendFactor blendFactorFrom(const Value& v, BlendFactor fallback)
{
    if (v.isNull()) return fallback;
    switch (v.asInt()) {
    case 0:
        return BlendFactor::Zero;
    case 1:
        return BlendFactor::One;
    case 0x0300:
        return BlendFactor::SrcColor;
    case 0x0301:
        return BlendFactor::OneMinusSrcColor;
    case 0x0302:
        return BlendFactor::SrcAlpha;
    case 0x0303:
        return BlendFactor::OneMinusSrcAlpha;
    case 0x0304:
        return BlendFactor::DstAlpha;
    case 0x0305:
        return BlendFactor::OneMinusDstAlpha;
    case 0x0306:
        return BlendFactor::DstColor;
    case 0x0307:
        return BlendFactor::OneMinusDstColor;
    default:
        return fallback;
    }
}

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/", and a bare name gives an empty string.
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
    const std::string path = files->resolvePath(plistFile);
    if (path.empty()) return nullptr;  // a refused name, reported
    if (!files->isFileExist(path))
        GK_ERROR_RETURN(nullptr, "particle description \"%s\": file not found", plistFile.c_str());
    const std::vector<uint8_t> data = files->getFileData(path);
    if (data.empty()) {
        // An unreadable file has been reported by the read itself; an empty one has not.
        if (files->isFileExist(path)) GK_ERROR("particle description \"%s\": empty file", plistFile.c_str());
        return nullptr;
    }
    Value root;
    if (!PropertyList::parse(data.data(), data.size(), plistFile, root)) return nullptr;  // reported
    if (root.getType() != Value::Type::Map)
        GK_ERROR_RETURN(nullptr, "particle description \"%s\": the root is not a dictionary", plistFile.c_str());
    auto system = RefPtr<ParticleSystemQuad>::adopt(new ParticleSystemQuad);
    if (!system->initWithDictionary(root.asValueMap(), directoryOf(plistFile), plistFile)) return nullptr;
    return autoreleased(std::move(system));
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned maxParticles)
{
    auto system = RefPtr<ParticleSystemQuad>::adopt(new ParticleSystemQuad);
    if (!system->initWithTotalParticles(maxParticles)) return nullptr;
    return autoreleased(std::move(system));
}

// initWithDictionary runs this before reading its settings, because the fallback emission rate is
// worked out from m_total.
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
    const DescriptionNumbers numbers(d, nameForErrors);
    using Sign = DescriptionNumbers::Sign;
    const Value& max = valueForKey(d, "maxParticles");
    const double wanted = max.isNull() ? 0.0 : max.asDouble();
    if (!(wanted >= 1.0))  // also NaN
        GK_ERROR_RETURN(false, "particle description \"%s\": no usable \"maxParticles\"", nameForErrors.c_str());
    unsigned total = kMaxParticles;
    if (wanted > kMaxParticles) {
        GK_ERROR("particle description \"%s\": \"maxParticles\" %g is more than %u; using %u", nameForErrors.c_str(),
                 wanted, kMaxParticles, kMaxParticles);
    } else {
        total = static_cast<unsigned>(wanted);
    }
    if (!initWithTotalParticles(total)) return false;

    m_angle = numbers.number("angle");
    m_angleVar = numbers.number("angleVariance");
    m_duration = numbers.number("duration");
    m_blend.src = blendFactorFrom(valueForKey(d, "blendFuncSource"), BlendFactor::One);
    m_blend.dst = blendFactorFrom(valueForKey(d, "blendFuncDestination"), BlendFactor::OneMinusSrcAlpha);
    // Every texture the engine loads has premultiplied alpha and the quads' colours are premultiplied
    // too, so ordinary alpha blending becomes (ONE, ONE_MINUS_SRC_ALPHA); additive blends stay as given.
    if (m_blend.src == BlendFactor::SrcAlpha && m_blend.dst == BlendFactor::OneMinusSrcAlpha) {
        m_blend = BlendFunc::alphaPremultiplied();
    }

    m_startColor = numbers.color("startColor");
    m_startColorVar = numbers.color("startColorVariance");
    m_endColor = numbers.color("finishColor");
    m_endColorVar = numbers.color("finishColorVariance");

    m_startSize = numbers.number("startParticleSize", Sign::NotNegative);
    m_startSizeVar = numbers.number("startParticleSizeVariance");
    m_endSize = numbers.number("finishParticleSize");
    m_endSizeVar = numbers.either("finishParticleSizeVariance", "FinishParticleSizeVariance");

    // The description's source position is where the emitter stands; particles are born around it.
    setPosition(Vec2{numbers.number("sourcePositionx"), numbers.number("sourcePositiony")});
    m_posVar = Vec2{numbers.number("sourcePositionVariancex"), numbers.number("sourcePositionVariancey")};

    m_startSpin = numbers.number("rotationStart");
    m_startSpinVar = numbers.number("rotationStartVariance");
    m_endSpin = numbers.number("rotationEnd");
    m_endSpinVar = numbers.number("rotationEndVariance");

    m_mode = valueForKey(d, "emitterType").asInt() == 1 ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
    m_gravity = Vec2{numbers.number("gravityx"), numbers.number("gravityy")};
    m_speed = numbers.number("speed");
    m_speedVar = numbers.number("speedVariance");
    m_radialAccel = numbers.number("radialAcceleration");
    m_radialAccelVar = numbers.either("radialAccelVariance", "radialAccelerationVariance");
    m_tangentialAccel = numbers.number("tangentialAcceleration");
    m_tangentialAccelVar = numbers.either("tangentialAccelVariance", "tangentialAccelerationVariance");

    m_startRadius = numbers.number("maxRadius");
    m_startRadiusVar = numbers.number("maxRadiusVariance");
    m_endRadius = numbers.number("minRadius");
    m_endRadiusVar = numbers.number("minRadiusVariance");
    m_rotatePerSecond = numbers.number("rotatePerSecond");
    m_rotatePerSecondVar = numbers.number("rotatePerSecondVariance");

    m_life = numbers.number("particleLifespan", Sign::NotNegative);
    m_lifeVar = numbers.number("particleLifespanVariance");
    if (!numbers.read("emissionRate", Sign::NotNegative, m_emissionRate)) {
        m_emissionRate = m_life > 0.f ? static_cast<float>(m_total) / m_life : 0.f;
    }

    const std::string textureFile = valueForKey(d, "textureFileName").asString();
    if (!textureFile.empty()) setTextureFromDescription(textureFile, textureDir, nameForErrors);
    return true;
}

void ParticleSystemQuad::setTextureFromDescription(const std::string& textureFile, const std::string& textureDir,
                                                   const std::string& nameForErrors)
{
    // A name from a data file is always an asset name: never absolute, never with "..".
    if (!FileUtils::isSafeRelativeName(textureFile)) {
        GK_ERROR("particle description \"%s\": texture \"%s\" refused (asset names must be relative and without "
                 "\"..\"); the emitter draws nothing",
                 nameForErrors.c_str(), textureFile.c_str());
        return;
    }
    // Next to the description first, then as an asset name of its own. A missing picture is reported by
    // the texture cache; the emitter still runs, drawing nothing.
    FileUtils* files = FileUtils::getInstance();
    std::string source = textureFile;
    if (!textureDir.empty() && files->isFileExist(textureDir + textureFile)) source = textureDir + textureFile;
    setTexture(TextureCache::getInstance()->addImage(source));
}

void ParticleSystemQuad::setTexture(Texture2D* texture) { m_texture = RefPtr(texture); }

std::string ParticleSystemQuad::getTextureName() const { return m_texture ? m_texture->getName() : std::string{}; }

void ParticleSystemQuad::setTotalParticles(unsigned maxParticles)
{
    if (maxParticles > kMaxParticles) {
        GK_MISUSE("room for %u particles asked for; the most an emitter holds is %u", maxParticles, kMaxParticles);
        maxParticles = kMaxParticles;
    }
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
    // Only births stop here. Particles already alive keep moving in update until their own time
    // runs out.
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0.0;
}

// Setting the count to 0 drops the live particles at once without clearing the array; later births
// overwrite the old slots.
void ParticleSystemQuad::resetSystem()
{
    m_active = true;
    m_elapsed = 0.0;
    m_emitCounter = 0.0;
    m_count = 0;
}

// Live particles fill slots 0 to m_count - 1, so the new one goes into slot m_count. When the pool
// is full the request is dropped without a message.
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

    p.pos =
        Vec2{m_sourcePosition.x + m_posVar.x * randomMinus1To1(), m_sourcePosition.y + m_posVar.y * randomMinus1To1()};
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
    p.deltaColor =
        Color4F{(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life};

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
    const Vec2 origin = getNodeToParentTransform().apply(Vec2{0.f, 0.f});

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
