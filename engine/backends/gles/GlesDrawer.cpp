/*
 * Draws a planned frame of textured quads through OpenGL ES 2.0. Setup builds the program, one
 * streaming vertex buffer and one fixed index buffer, then puts the GL state into known values
 * that members mirror. For each planned draw, the depth and blend state is brought up to date, the
 * quads are appended to the vertex buffer and one indexed call is issued. State calls are skipped
 * when the mirrored value already matches, so other code that changes the same state behind this
 * class would make the mirrors wrong. After a lost context, the old names are abandoned, not
 * deleted, before setup runs again.
 */
#include "gles/GlesDrawer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/FramePlanner.h"
#include "gles/GlCheck.h"
#include "gles/TextureStore.h"

namespace gk {
namespace {

// The vertex buffer holds several calls' worth before it is orphaned and refilled from the start.
constexpr size_t kVertexBufferBytes = FramePlanner::kMaxQuadsPerDraw * 4 * sizeof(PlanVertex) * 4;
// The highest index is four times the quad limit minus one, so 16384 quads would just fit, ending
// at 65535.
static_assert(FramePlanner::kMaxQuadsPerDraw * 4 <= 65536, "indices of one draw fit in 16 bits");

}  // namespace

bool GlesDrawer::setUp()
{
    if (!m_program.build()) return false;
    glGenBuffers(1, &m_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kVertexBufferBytes), nullptr, GL_STREAM_DRAW);
    m_vboCursor = 0;
    // The index pattern is the same for any run of quads, so it is written once for the largest
    // draw and shared. Quad 1 has base 4 and gets 4, 5, 6, 6, 5, 7.
    std::vector<uint16_t> indices(FramePlanner::kMaxQuadsPerDraw * 6);
    for (size_t q = 0; q < FramePlanner::kMaxQuadsPerDraw; ++q) {
        // bl, br, tl, tr -> two triangles (bl, br, tl) and (tl, br, tr).
        const auto base = static_cast<uint16_t>(q * 4);
        uint16_t* out = indices.data() + q * 6;
        out[0] = base;
        out[1] = static_cast<uint16_t>(base + 1);
        out[2] = static_cast<uint16_t>(base + 2);
        out[3] = static_cast<uint16_t>(base + 2);
        out[4] = static_cast<uint16_t>(base + 1);
        out[5] = static_cast<uint16_t>(base + 3);
    }
    glGenBuffers(1, &m_ibo);
    // This binding must stay in place: draw binds the vertex buffer again but not the index
    // buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(QuadProgram::kPosition);
    glEnableVertexAttribArray(QuadProgram::kColor);
    glEnableVertexAttribArray(QuadProgram::kTexCoord);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glDisable(GL_BLEND);
    m_blendEnabled = false;
    m_blend = {BlendFactor::One, BlendFactor::Zero};
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_DEPTH_TEST);
    m_depthTest = false;
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    m_depthWrite = true;
    // Uniform values belong to the program, and this one is new, so the next setProjection must
    // send even if the numbers equal the remembered ones.
    m_projectionSent = false;
    GK_GL_CHECK("GlesDrawer::setUp");
    return true;
}

// For a context that no longer exists. Deleting the old names could hit unrelated objects that
// carry the same numbers in a new context, so they are only forgotten.
void GlesDrawer::abandon()
{
    m_program.abandon();
    m_vbo = m_ibo = 0;
}

// Needs the owning context to be current. Zeroing the names makes a second call skip the buffer
// deletes.
void GlesDrawer::destroy()
{
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_ibo) glDeleteBuffers(1, &m_ibo);
    m_vbo = m_ibo = 0;
    m_program.destroy();
}

void GlesDrawer::setProjection(float sx, float sy, float tx, float ty)
{
    if (m_projectionSent && m_projection[0] == sx && m_projection[1] == sy && m_projection[2] == tx &&
        m_projection[3] == ty)
        return;
    m_projection[0] = sx;
    m_projection[1] = sy;
    m_projection[2] = tx;
    m_projection[3] = ty;
    // glUniform4f writes to the program in use, so the quad program must be current here.
    glUniform4f(m_program.getProjectionLocation(), sx, sy, tx, ty);
    m_projectionSent = true;
}

void GlesDrawer::applyBlend(BlendFunc blend)
{
    // (ONE, ZERO) is a plain copy: the same result with blending off, and far cheaper in software.
    const bool wantBlend = !(blend == BlendFunc::disable());
    if (wantBlend != m_blendEnabled) {
        if (wantBlend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        m_blendEnabled = wantBlend;
    }
    // While blending is off the function is left alone, and m_blend still names the last one sent.
    // A blended draw, a copy and the same blend again therefore cost only a disable and an enable.
    // The factors are cast straight to GLenum, so their enum values must equal GL's.
    if (wantBlend && !(blend == m_blend)) {
        glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
        m_blend = blend;
    }
}

void GlesDrawer::applyDepth(DepthUse depth)
{
    // None turns the test off and keeps writes on, WriteOpaque turns both on, and TestBehind tests
    // without writing.
    const bool test = depth != DepthUse::None;
    const bool write = depth != DepthUse::TestBehind;  // at rest, writes stay on for the next clear
    if (test != m_depthTest) {
        if (test)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        m_depthTest = test;
    }
    if (write != m_depthWrite) {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        m_depthWrite = write;
    }
}

void GlesDrawer::draw(const FramePlan& plan, TextureStore& textures, RenderStats& stats)
{
    if (plan.draws.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    for (const PlanDraw& draw : plan.draws) {
        if (draw.clearDepthFirst) {
            // glClear obeys the depth mask. After a TestBehind draw the mask is off and the clear
            // would do nothing, so writes are switched on first.
            applyDepth(DepthUse::WriteOpaque);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        applyDepth(draw.depth);
        textures.bind(static_cast<GLuint>(draw.texture));
        applyBlend(draw.blend);
        const size_t bytes = static_cast<size_t>(draw.quadCount) * 4 * sizeof(PlanVertex);
        // The buffer holds four draws of the largest size, so a fifth such draw starts over. A
        // single draw must not exceed kMaxQuadsPerDraw, or it would fit neither this buffer nor
        // the index buffer.
        if (m_vboCursor + bytes > kVertexBufferBytes) {
            // Orphan the store so the driver need not wait for draws still reading the old one.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kVertexBufferBytes), nullptr, GL_STREAM_DRAW);
            m_vboCursor = 0;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(m_vboCursor), static_cast<GLsizeiptr>(bytes),
                        plan.vertices.data() + static_cast<size_t>(draw.firstQuad) * 4);
        // Indices start at 0 in each draw, and ES 2.0 has no base vertex parameter, so the
        // attribute pointers are moved to where this draw's vertices begin.
        const auto base = static_cast<uintptr_t>(m_vboCursor);
        constexpr auto stride = static_cast<GLsizei>(sizeof(PlanVertex));
        glVertexAttribPointer(QuadProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(PlanVertex, x)));
        // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(QuadProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(base + offsetof(PlanVertex, color)));
        glVertexAttribPointer(QuadProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(PlanVertex, u)));
        // With an index buffer bound, the null pointer means byte offset 0 in it.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
        GK_GL_CHECK("GlesDrawer::draw");
        m_vboCursor += bytes;
        ++stats.drawCalls;
    }
    // Returns to the resting state even when the last draw was TestBehind, which leaves the depth
    // mask off.
    applyDepth(DepthUse::None);
}

}  // namespace gk
