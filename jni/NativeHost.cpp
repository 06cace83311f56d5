#include "NativeHost.h"

#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "gles/GlesRenderer.h"
#include "jni/JniJavaBackend.h"

namespace gk::jni {

namespace {

// The environment variable that picks the renderer (read once, at the first surface).
constexpr const char* kRendererVariable = "GLIMMERKIN_RENDERER";

}  // namespace

NativeHost& NativeHost::instance()
{
    // Never destroyed: the engine may still log or draw while the process exits, after static
    // destructors have run.
    static NativeHost* host = new NativeHost();
    return *host;
}

void NativeHost::onLibraryLoaded(JavaVM* vm)
{
    setLogSink(&m_log);
    setMessageBoxSink(&m_messageBox);
    AudioEngine::getInstance()->setBackend(&m_audio);
    useJavaVM(vm);
}

void NativeHost::setPaths(const char* assetDirectory, const char* writableDirectory)
{
    FileUtils* files = FileUtils::getInstance();
    if (assetDirectory && *assetDirectory) {
        files->setAssetRoot(assetDirectory);
    }
    if (writableDirectory && *writableDirectory) {
        files->setWritablePath(writableDirectory);
        // The store belongs to the writable directory: read it afresh from the new one.
        UserDefault::purge();
    }
}

void NativeHost::prepareSurface(int width, int height)
{
    if (m_renderer) {
        // A later surface may differ in size (a resized window, another display): touches arrive
        // in its pixels, so the view must map from them. The first surface's size the game sets.
        GLView* view = Director::getInstance()->getOpenGLView();
        const Size frame{static_cast<float>(width), static_cast<float>(height)};
        if (view && (view->getFrameSize().width != frame.width || view->getFrameSize().height != frame.height)) {
            view->setFrameSize(frame.width, frame.height);
        }
        return;
    }
    const char* choice = std::getenv(kRendererVariable);
    const bool wantNull = choice && std::strcmp(choice, "null") == 0;
    if (choice && !wantNull && std::strcmp(choice, "gles") != 0) {
        logError("%s=%s is not a renderer (null or gles); using gles", kRendererVariable, choice);
    }
    if (!wantNull) {
        m_renderer = GlesRenderer::createForCurrentContext(width, height);
        if (!m_renderer) {
            // The renderer has said why in its one error line; the game carries on undrawn.
            log("renderer: falling back to the null renderer, nothing will be drawn");
        }
    }
    if (!m_renderer) {
        m_renderer = std::make_unique<NullRenderer>();
    }
    Director::getInstance()->setRenderer(m_renderer.get());
}

}  // namespace gk::jni
