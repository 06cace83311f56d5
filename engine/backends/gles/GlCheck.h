#pragma once
// GL error checks at the call site in debug builds; compiled out in release builds.

#include <GLES2/gl2.h>

namespace gk::gl {

/// Logs one error line per pending GL error, naming where it was noticed. Returns false if any.
bool checkErrors(const char* where);

}  // namespace gk::gl

#ifdef NDEBUG
#define GK_GL_CHECK(where) ((void)0)
#else
#define GK_GL_CHECK(where) ((void)::gk::gl::checkErrors(where))
#endif
