#include "gles/GlCheck.h"

#include "engine/base/Fail.h"

namespace gk::gl {

bool checkErrors(const char* where)
{
    bool clean = true;
    // A lost context can report errors forever; a bounded loop keeps a broken driver from hanging us.
    for (int i = 0; i < 8; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        GK_ERROR("GL error 0x%04x in %s", static_cast<unsigned>(error), where);
        clean = false;
    }
    return clean;
}

}  // namespace gk::gl
