#pragma once
// The Android library as a host of the engine: it picks the backends the game runs on before the
// game's entry points are called (see AppEntryPoints.h).
//
// Backends (engine/backends/jni): the log goes to the system log (PlatformLog), message boxes and
// audio go to the Java side (JavaMessageBox, JavaAudioBackend), the Java bridge uses the JNI backend
// over the VM that loaded the library. The renderer is chosen at the first surface:
//   GLIMMERKIN_RENDERER unset or "gles"  GLES 2.0 on the context current on the renderer thread (the
//                                        Java side's GLSurfaceView); the null renderer when no
//                                        context is current (the renderer logs one error line).
//   GLIMMERKIN_RENDERER=null             the null renderer (a JVM on a desktop, tests).

#include <jni.h>

#include <memory>

#include "shell/JavaContract.h"
#include "jni/JavaAudioBackend.h"
#include "jni/JavaMessageBox.h"
#include "jni/PlatformLog.h"

namespace gk {
class Renderer;
}

namespace gk::jni {

class NativeHost {
public:
    /// The one host of the process (lives as long as the process).
    static NativeHost& instance();

    /// At library load, before the game's entry: log, message boxes, audio and the Java bridge over `vm`.
    void onLibraryLoaded(JavaVM* vm);
    /// The asset root and the writable directory, from the Java side before the first surface.
    /// Either may be empty to keep the current one.
    void setPaths(const char* assetDirectory, const char* writableDirectory);
    /// Before the game's surface event: the first call picks the renderer for a surface of
    /// `width` x `height` pixels and hands it to the director; a later call with another size gives
    /// the view the new frame size, so that touches in the new surface's pixels land right.
    void prepareSurface(int width, int height);

    /// The sink that writes to the system log (for a sink that wants to pass lines on).
    [[nodiscard]] LogSink& getPlatformLog() { return m_log; }
    /// The renderer in use, or null before the first surface. Owned by the host.
    [[nodiscard]] Renderer* getRenderer() const { return m_renderer.get(); }

private:
    NativeHost() = default;

    PlatformLog m_log{"glimmerkin"};  // the system-log tag of the game's untagged lines
    JavaMessageBox m_messageBox{kEngineActivityClass};
    JavaAudioBackend m_audio{kEngineAudioClass};
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace gk::jni
