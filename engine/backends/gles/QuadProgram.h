#pragma once
// The one shader pair every quad is drawn with: position mapped by a scale-and-offset projection (z
// passed through for the opaque pass's depth test), texture sample times the premultiplied vertex colour.

#include <GLES2/gl2.h>

namespace gk {

class QuadProgram {
public:
    /// Attribute slots bound before linking, so vertex setup never has to ask for them.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kColor = 1;
    static constexpr GLuint kTexCoord = 2;

    /// Compiles and links on the current context; false, with an error line holding the driver's log.
    bool build();
    /// Forgets the program without deleting it (its context is already gone).
    void abandon() { m_program = 0; }
    /// Deletes the program on the current context.
    void destroy();

    [[nodiscard]] GLuint getProgram() const { return m_program; }
    /// vec4(scale.x, scale.y, offset.x, offset.y): ndc = canvas * scale + offset.
    [[nodiscard]] GLint getProjectionLocation() const { return m_projection; }

private:
    GLuint m_program = 0;
    GLint m_projection = -1;
};

}  // namespace gk
