#pragma once
// Carries out frame plans on the current GLES 2.0 context: the one shader pair, one persistent index
// buffer for kMaxQuadsPerDraw quads, one streaming vertex buffer written at a cursor and orphaned when
// full, and the GL state it last set (blending, depth, projection), so redundant state calls are
// skipped. Nothing here decides what is drawn; the FramePlanner did.

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/FramePlan.h"
#include "engine/render/Renderer.h"
#include "gles/QuadProgram.h"

namespace gk {

class TextureStore;

class GlesDrawer {
public:
    /// Builds the program and buffers on the current context and puts GL in the drawer's resting
    /// state (no depth test, no blending, depth writes on). False when the shaders do not build.
    bool setUp();
    /// The context is gone: forgets every GL name without deleting it.
    void abandon();
    /// Deletes every GL object on the current context.
    void destroy();

    /// Maps canvas units onto clip space: ndc = canvas * (sx, sy) + (tx, ty).
    void setProjection(float sx, float sy, float tx, float ty);
    /// Issues every draw of `plan`, binding textures through `textures`; counts the draw calls in `stats`.
    /// Leaves GL in the resting state.
    void draw(const FramePlan& plan, TextureStore& textures, RenderStats& stats);

private:
    void applyBlend(BlendFunc blend);
    void applyDepth(DepthUse depth);

    QuadProgram m_program;
    GLuint m_vbo = 0, m_ibo = 0;
    size_t m_vboCursor = 0;
    bool m_blendEnabled = false;
    BlendFunc m_blend{BlendFactor::One, BlendFactor::Zero};
    bool m_depthTest = false;
    bool m_depthWrite = true;
    float m_projection[4] = {0.f, 0.f, 0.f, 0.f};
    bool m_projectionSent = false;
};

}  // namespace gk
