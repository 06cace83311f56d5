// Drawing a particle system: one quad per live particle, one run of the draw list.

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/ParticleSystem.h"

namespace gk {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

/// The particle colour with red, green and blue premultiplied by alpha, as the renderer expects.
Color4B premultiplied(const Color4F& c)
{
    const float a = std::clamp(c.a, 0.f, 1.f);
    return Color4B{toByte(c.r * a), toByte(c.g * a), toByte(c.b * a), toByte(a)};
}

}  // namespace

const Quad* ParticleSystemQuad::buildQuads(const AffineTransform& nodeToTarget)
{
    // Particles are stored relative to where the emitter's origin stood at their birth (parent space).
    // The offset from where it stands now is mapped onto the target with the parent's own mapping,
    // parentToTarget = nodeToTarget * inverse(nodeToParent).
    const AffineTransform& nodeToParent = getNodeToParentTransform();
    const Vec2 originNow = nodeToParent.apply(Vec2{0.f, 0.f});
    const float det = nodeToParent.a * nodeToParent.d - nodeToParent.b * nodeToParent.c;
    const AffineTransform parentToTarget =
        det != 0.f ? nodeToTarget.concat(nodeToParent.inverse()) : AffineTransform::identity();

    for (size_t i = 0; i < m_count; ++i) {
        const Particle& p = m_particles[i];
        const Vec2 drift = p.origin - originNow;
        const Vec2 shift{parentToTarget.a * drift.x + parentToTarget.c * drift.y,
                         parentToTarget.b * drift.x + parentToTarget.d * drift.y};
        const float half = p.size * 0.5f;
        // Corner offsets in node space, turned clockwise by the particle's spin.
        const float r = p.rotation * kDegToRad;
        const float cr = std::cos(r), sr = std::sin(r);
        const auto corner = [&](float x, float y) {
            const Vec2 local{p.pos.x + x * cr + y * sr, p.pos.y - x * sr + y * cr};
            return nodeToTarget.apply(local) + shift;
        };
        const Color4B color = premultiplied(p.color);
        Quad& q = m_quads[i];
        q.bl = QuadVertex{corner(-half, -half), color, 0.f, 1.f};
        q.br = QuadVertex{corner(half, -half), color, 1.f, 1.f};
        q.tl = QuadVertex{corner(-half, half), color, 0.f, 0.f};
        q.tr = QuadVertex{corner(half, half), color, 1.f, 0.f};
    }
    return m_quads.data();
}

void ParticleSystemQuad::draw(DrawList& list, const AffineTransform& nodeToTarget)
{
    if (!m_texture || m_count == 0) return;
    list.addQuads(m_texture.get(), m_blend, buildQuads(nodeToTarget), m_count);
}

}  // namespace gk
