/*
 * Builds the GL program that quads are drawn with and leaves it ready for use. build() compiles
 * the two sources below through compile(), fixes the attribute slots, links, then looks up the
 * projection uniform and points the sampler at texture unit 0. A stage that fails logs the
 * driver's message and makes build() return false. build() and destroy() issue GL calls, so both
 * need the context current.
 */
#include "gles/QuadProgram.h"

#include "engine/base/Fail.h"
#include "gles/GlCheck.h"

namespace gk {
namespace {

// Texture coordinates address atlas pages of up to 2048 texels: medium precision (16-bit floats on many
// phones) steps by a whole texel over the right half of such a page, so they are high precision wherever
// the fragment shader has it. Where it has not, the pages are kept small enough (atlasPageSide).
constexpr const char* kVertexSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define TEXCOORD_PRECISION highp
#else
#define TEXCOORD_PRECISION mediump
#endif
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying lowp vec4 v_color;
varying TEXCOORD_PRECISION vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position.xy * u_projection.xy + u_projection.zw, a_position.z, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// The precision block is repeated because each source is compiled on its own and sees no macros of
// the other.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define TEXCOORD_PRECISION highp
#else
#define TEXCOORD_PRECISION mediump
#endif
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying TEXCOORD_PRECISION vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Returns 0 after logging when the shader cannot be made or compiled; otherwise the caller owns
// the shader.
GLuint compile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    if (shader == 0) GK_ERROR_RETURN(0u, "glCreateShader failed (no current GL context?)");
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        GK_ERROR("%s shader does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool QuadProgram::build()
{
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexSource);
    // The fragment shader is not tried once the vertex shader has failed, so below only vs can be
    // left to delete.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentSource) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    // A location bound here takes effect only at the next link, so these calls must precede
    // glLinkProgram.
    glBindAttribLocation(m_program, kPosition, "a_position");
    glBindAttribLocation(m_program, kColor, "a_color");
    glBindAttribLocation(m_program, kTexCoord, "a_texCoord");
    glLinkProgram(m_program);
    // GL keeps a shader marked for deletion while it is attached, so both now go away together
    // with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char info[1024] = {};
        glGetProgramInfoLog(m_program, sizeof info, nullptr, info);
        GK_ERROR("the quad program does not link: %s", info);
        glDeleteProgram(m_program);
        m_program = 0;
        return false;
    }
    m_projection = glGetUniformLocation(m_program, "u_projection");
    // glUniform1i writes to the program in use, so it must be made current first.
    glUseProgram(m_program);
    glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);
    GK_GL_CHECK("QuadProgram::build");
    return true;
}

void QuadProgram::destroy()
{
    if (m_program) glDeleteProgram(m_program);
    m_program = 0;
}

}  // namespace gk
