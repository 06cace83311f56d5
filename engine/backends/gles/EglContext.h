#pragma once
// A headless OpenGL ES 2.0 context: EGL on Mesa's surfaceless platform (no window, no display server).
// Used by the headless host and the render tests; drawing goes into framebuffer objects.

#include <memory>
#include <string>

namespace gk {

class EglContext {
public:
    /// Opens the surfaceless display, makes a GLES 2.0 context and makes it current on this thread.
    /// Null, with one error line saying which step failed, when the machine has no such context.
    static std::unique_ptr<EglContext> create();
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    /// Makes the context current on the calling thread; false when EGL refuses.
    bool makeCurrent();
    /// Destroys the context and makes a fresh one, as a locked device does: every GL object of the old
    /// context is gone. False (with an error line) when no new context can be made.
    bool recreate();
    /// The GL_RENDERER string of the current context ("llvmpipe ..." on Mesa's software rasteriser).
    [[nodiscard]] std::string getRendererName() const;

private:
    EglContext() = default;
    bool makeContext();

    void* m_display = nullptr;  // EGLDisplay
    void* m_config = nullptr;  // EGLConfig
    void* m_context = nullptr;  // EGLContext
};

}  // namespace gk
