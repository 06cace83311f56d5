/*
 * Creates an OpenGL ES 2.0 context that needs no window and manages its lifetime. The factory
 * takes the display shared by the whole process, picks a config, stores both in a new object and
 * lets makeContext create the context and bind it to the calling thread. Recreating drops the old
 * context and goes through makeContext again with the same display and config. A step that fails
 * logs the reason, and the failure travels up as null or false. Each object destroys only its own
 * context and leaves the shared display initialised.
 */
#include "gles/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

#include "engine/base/Fail.h"

namespace gk {
namespace {

// The surfaceless display is initialised once per process and never terminated: EGL does not count
// initialisations, so terminating it under one context would pull it from under every other.
EGLDisplay surfacelessDisplay()
{
    // The lambda runs on the first call only, and its result is kept whether it succeeded or not.
    // After a failure, later calls get EGL_NO_DISPLAY without another attempt.
    static EGLDisplay display = [] {
        // Asking with EGL_NO_DISPLAY returns the client extensions, which can be read before a
        // display exists. An EGL without that feature returns null, so the pointer is tested
        // before strstr reads it.
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!clientExtensions || !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless")) {
            GK_ERROR("EGL has no surfaceless platform (EGL_MESA_platform_surfaceless missing)");
            return EGL_NO_DISPLAY;
        }
        // This is an extension entry point, so its address is fetched at run time instead of
        // relying on the library to export it.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            GK_ERROR("eglGetPlatformDisplayEXT is not available");
            return EGL_NO_DISPLAY;
        }
        // The surfaceless platform takes the default (null) native display; EGL_DEFAULT_DISPLAY is an int
        // in emscripten's headers, which the web build compiles this file with.
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (d == EGL_NO_DISPLAY) {
            GK_ERROR("no surfaceless EGL display (eglGetPlatformDisplayEXT failed, 0x%x)",
                     static_cast<unsigned>(eglGetError()));
            return EGL_NO_DISPLAY;
        }
        EGLint major = 0, minor = 0;
        if (!eglInitialize(d, &major, &minor)) {
            GK_ERROR("eglInitialize failed on the surfaceless display (0x%x)", static_cast<unsigned>(eglGetError()));
            return EGL_NO_DISPLAY;
        }
        return d;
    }();
    return display;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::create()
{
    EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY) return nullptr;
    // eglCreateContext makes a context for the API bound on the calling thread, so this has to
    // come before makeContext.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        GK_ERROR("eglBindAPI(EGL_OPENGL_ES_API) failed (0x%x)", static_cast<unsigned>(eglGetError()));
        return nullptr;
    }
    // The surfaceless platform offers pbuffer configs only (there are no windows).
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES2_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed and still match nothing, which is why count is checked as well.
    // The colour sizes in the list are minimums, not exact values.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
        GK_ERROR("no EGL config for OpenGL ES 2.0 with 8-bit RGBA");
        return nullptr;
    }
    // Ownership starts before makeContext, so if the context is created but cannot be made
    // current, returning null runs the destructor, which destroys it.
    std::unique_ptr<EglContext> context(new EglContext());
    context->m_display = display;
    context->m_config = config;
    if (!context->makeContext()) return nullptr;
    return context;
}

bool EglContext::makeContext()
{
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(m_display, static_cast<EGLConfig>(m_config), EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        GK_ERROR("eglCreateContext for OpenGL ES 2.0 failed (0x%x)", static_cast<unsigned>(eglGetError()));
        return false;
    }
    // Stored before makeCurrent is tried, so that the destructor or recreate can still release the
    // context if binding fails.
    m_context = context;
    return makeCurrent();
}

EglContext::~EglContext()
{
    if (m_context) {
        // EGL postpones destroying a context while it is current, so it is unbound first. The
        // comparison leaves another context alone if that one is current on this thread.
        if (eglGetCurrentContext() == static_cast<EGLContext>(m_context))
            eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, static_cast<EGLContext>(m_context));
    }
}

bool EglContext::makeCurrent()
{
    // Surfaceless: no draw or read surface; everything is drawn into framebuffer objects.
    if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(m_context))) {
        GK_ERROR("eglMakeCurrent without a surface failed (0x%x)", static_cast<unsigned>(eglGetError()));
        return false;
    }
    return true;
}

bool EglContext::recreate()
{
    if (m_context) {
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, static_cast<EGLContext>(m_context));
        // Cleared so that, if makeContext fails, the destructor does not destroy the old handle a
        // second time.
        m_context = nullptr;
    }
    return makeContext();
}

std::string EglContext::getRendererName() const
{
    // glGetString returns null when no context is current, and the result is then an empty string.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace gk
