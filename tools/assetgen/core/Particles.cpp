/*
 * Writes a particle description as an XML property list and reads single values back out of such
 * text. A ParticleBuilder fills one ParticleDesc group by group, each step overwriting its fields
 * and returning the builder so that calls chain. particlePlist then hands the fields to a
 * DictWriter, which appends key and value pairs to a growing text that is wrapped at the end. The
 * two readers search for a key as plain text instead of parsing XML, so they depend on the layout
 * written here.
 */
#include "core/Particles.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace gk::assetgen {

namespace {

// Looks at each input character once, so the ampersand of an inserted entity is not escaped again.
// Quotes can stay as they are because the result is placed in element text, not in an attribute.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Collects the dictionary's entries in call order. Keys are copied without escaping, so they must
// be plain names free of XML's special characters.
class DictWriter {
public:
    void real(const char* key, double value) {
        char buf[64];
        // Keeps six significant digits: 0.1234567 is written as 0.123457, and 1234567 as
        // 1.23457e+06.
        std::snprintf(buf, sizeof buf, "%.6g", value);
        entry(key, "real", buf);
    }
    void integer(const char* key, int value) { entry(key, "integer", std::to_string(value)); }
    void string(const char* key, const std::string& value) { entry(key, "string", escapeXml(value)); }
    // Splits a colour into four numbers under keys made from the prefix: "startColor" gives
    // startColorRed, startColorGreen, startColorBlue and startColorAlpha.
    void color(const char* prefix, const ColorF& c) {
        const std::string p = prefix;
        real((p + "Red").c_str(), c.r);
        real((p + "Green").c_str(), c.g);
        real((p + "Blue").c_str(), c.b);
        real((p + "Alpha").c_str(), c.a);
    }
    // The same split with "Variance" placed before the component, so "startColor" gives
    // startColorVarianceRed and so on.
    void colorVariance(const char* prefix, const ColorF& c) {
        const std::string p = prefix;
        real((p + "VarianceRed").c_str(), c.r);
        real((p + "VarianceGreen").c_str(), c.g);
        real((p + "VarianceBlue").c_str(), c.b);
        real((p + "VarianceAlpha").c_str(), c.a);
    }
    [[nodiscard]] const std::string& body() const { return m_body; }

private:
    // Expects `value` to be escaped already; string() does so, and formatted numbers contain
    // nothing to escape. `type` names both the opening and the closing element.
    void entry(const char* key, const char* type, const std::string& value) {
        m_body += "\t<key>";
        m_body += key;
        m_body += "</key>\n\t<";
        m_body += type;
        m_body += ">";
        m_body += value;
        m_body += "</";
        m_body += type;
        m_body += ">\n";
    }
    std::string m_body;
};

}  // namespace

// Copies the fields as they are, without range checks; the order of the calls below is the order
// of the keys in the text.
std::string particlePlist(const ParticleDesc& d) {
    DictWriter w;
    w.integer("maxParticles", d.maxParticles);
    w.real("duration", d.duration);
    w.integer("emitterType", d.emitterType);
    w.real("angle", d.angle);
    w.real("angleVariance", d.angleVariance);
    w.real("speed", d.speed);
    w.real("speedVariance", d.speedVariance);
    w.real("gravityx", d.gravityx);
    w.real("gravityy", d.gravityy);
    w.real("radialAcceleration", d.radialAcceleration);
    // Readers differ in how they spell the two acceleration variances; both spellings are written.
    w.real("radialAccelVariance", d.radialAccelVariance);
    w.real("radialAccelerationVariance", d.radialAccelVariance);
    w.real("tangentialAcceleration", d.tangentialAcceleration);
    w.real("tangentialAccelVariance", d.tangentialAccelVariance);
    w.real("tangentialAccelerationVariance", d.tangentialAccelVariance);
    w.real("particleLifespan", d.particleLifespan);
    w.real("particleLifespanVariance", d.particleLifespanVariance);
    w.real("startParticleSize", d.startParticleSize);
    w.real("startParticleSizeVariance", d.startParticleSizeVariance);
    w.real("finishParticleSize", d.finishParticleSize);
    w.real("finishParticleSizeVariance", d.finishParticleSizeVariance);
    w.color("startColor", d.startColor);
    w.colorVariance("startColor", d.startColorVariance);
    w.color("finishColor", d.finishColor);
    w.colorVariance("finishColor", d.finishColorVariance);
    w.real("rotationStart", d.rotationStart);
    w.real("rotationStartVariance", d.rotationStartVariance);
    w.real("rotationEnd", d.rotationEnd);
    w.real("rotationEndVariance", d.rotationEndVariance);
    w.real("sourcePositionx", d.sourcePositionx);
    w.real("sourcePositiony", d.sourcePositiony);
    w.real("sourcePositionVariancex", d.sourcePositionVariancex);
    w.real("sourcePositionVariancey", d.sourcePositionVariancey);
    // The enumerators carry the GL numbers themselves, so the cast is the whole conversion:
    // SrcAlpha is written as 770.
    w.integer("blendFuncSource", static_cast<int>(d.blendFuncSource));
    w.integer("blendFuncDestination", static_cast<int>(d.blendFuncDestination));
    w.string("textureFileName", d.textureFileName);
    w.real("emissionRate", d.emissionRate);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\">\n<dict>\n" +
        w.body() + "</dict>\n</plist>\n";
}

// Sets the values that have no step of their own. The emitter type, the radial and tangential
// accelerations and the source position have neither a parameter here nor a step, so they keep
// their defaults in a built description.
ParticleBuilder::ParticleBuilder(std::string texture, int maxParticles, double duration, double emissionRate) {
    desc_.textureFileName = std::move(texture);
    desc_.maxParticles = maxParticles;
    desc_.duration = duration;
    desc_.emissionRate = emissionRate;
}

ParticleBuilder& ParticleBuilder::heading(double angle, double variance) {
    desc_.angle = angle;
    desc_.angleVariance = variance;
    return *this;
}

ParticleBuilder& ParticleBuilder::speed(double speed, double variance) {
    desc_.speed = speed;
    desc_.speedVariance = variance;
    return *this;
}

ParticleBuilder& ParticleBuilder::gravity(double x, double y) {
    desc_.gravityx = x;
    desc_.gravityy = y;
    return *this;
}

ParticleBuilder& ParticleBuilder::lifespan(double seconds, double variance) {
    desc_.particleLifespan = seconds;
    desc_.particleLifespanVariance = variance;
    return *this;
}

// `finish` has no default argument, so a caller who wants the finish size to equal the start size
// has to pass -1 explicitly.
ParticleBuilder& ParticleBuilder::size(double start, double startVariance, double finish, double finishVariance) {
    desc_.startParticleSize = start;
    desc_.startParticleSizeVariance = startVariance;
    desc_.finishParticleSize = finish;
    desc_.finishParticleSizeVariance = finishVariance;
    return *this;
}

// An omitted variance is all zeros. That differs from a default-made ColorF, whose components are
// 1 and would mean the widest spread.
ParticleBuilder& ParticleBuilder::startColor(ColorF color, ColorF variance) {
    desc_.startColor = color;
    desc_.startColorVariance = variance;
    return *this;
}

ParticleBuilder& ParticleBuilder::finishColor(ColorF color, ColorF variance) {
    desc_.finishColor = color;
    desc_.finishColorVariance = variance;
    return *this;
}

ParticleBuilder& ParticleBuilder::rotation(double start, double startVariance, double end, double endVariance) {
    desc_.rotationStart = start;
    desc_.rotationStartVariance = startVariance;
    desc_.rotationEnd = end;
    desc_.rotationEndVariance = endVariance;
    return *this;
}

// Sets only the variances around the source position; the position itself stays at 0, 0.
ParticleBuilder& ParticleBuilder::sourceSpread(double x, double y) {
    desc_.sourcePositionVariancex = x;
    desc_.sourcePositionVariancey = y;
    return *this;
}

// Replaces the default pair, ordinary alpha blending. SrcAlpha with One as destination makes
// overlapping particles add up and brighten instead.
ParticleBuilder& ParticleBuilder::blend(GlBlend source, GlBlend destination) {
    desc_.blendFuncSource = source;
    desc_.blendFuncDestination = destination;
    return *this;
}

// Matching the key together with its enclosing tags keeps "angle" from finding "angleVariance".
// The number is read from the end of the next opening tag, and strtod stops at the closing one. A
// result of 0 can therefore mean a stored zero, an absent key or text that is not a number.
double plistNumber(const std::string& plist, const std::string& key) {
    const std::string tag = "<key>" + key + "</key>";
    const std::size_t at = plist.find(tag);
    if (at == std::string::npos) {
        return 0;
    }
    // If no further tag exists, the inner find gives npos and the outer search from there gives
    // npos too, which the next line turns into 0.
    const std::size_t open = plist.find('>', plist.find('<', at + tag.size()));
    return open == std::string::npos ? 0 : std::strtod(plist.c_str() + open + 1, nullptr);
}

// The key must belong to a string entry, because the first string element after it is taken.
// Entities are not turned back into characters, so an escaped ampersand stays in its escaped form.
std::string plistString(const std::string& plist, const std::string& key) {
    const std::size_t at = plist.find("<key>" + key + "</key>");
    const std::size_t s0 = plist.find("<string>", at);
    const std::size_t s1 = plist.find("</string>", s0);
    // Checking after all three searches is enough: a find that starts at npos returns npos again.
    if (at == std::string::npos || s0 == std::string::npos || s1 == std::string::npos) {
        return {};
    }
    // 8 is the length of the opening string tag.
    return plist.substr(s0 + 8, s1 - s0 - 8);
}

}  // namespace gk::assetgen
