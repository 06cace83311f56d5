#include "AppEntry.h"

#include "AppDelegate.h"
#include "AppGlobals.h"
#include "JavaContract.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/NotificationCenter.h"

namespace {

// The JNI version format: major number in the upper 16 bits, minor in the lower, so 1.4 is
// 0x00010004.
constexpr int kJniVersion1_4 = 0x00010004;

int libraryLoaded(void* javaVM)
{
    // A library load is the start of a process: the game's globals begin from their initial values.
    ResetAppGlobals();
    if (javaVM) {
        gk::JavaBridge::setJavaVM(javaVM);
    }
    return kJniVersion1_4;
}

void surfaceCreated(int width, int height)
{
    gk::Director* director = gk::Director::getInstance();
    if (gk::Renderer* renderer = director->getRenderer()) {
        renderer->setSurfaceSize(width, height);
    }
    // No view means launch has not run yet, since applicationDidFinishLaunching is what gives the
    // director its view. The frame size is set before run() so that launch finds it in place.
    if (!director->getOpenGLView()) {
        gk::GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // The delegate lives for the rest of the process; an app started again in the same process
        // (the test harness) reuses it.
        if (!gk::Application::getInstance()) {
            new AppDelegate();
        }
        gk::Application::getInstance()->run();
        return;
    }
    // The surface was re-created (device unlocked): every GL object is gone, the game keeps its scene.
    if (gk::Renderer* renderer = director->getRenderer()) {
        renderer->recreateContext();
    }
    gk::NotificationCenter::getInstance()->postNotification(gk::kEventComeToForeground);
}

void drawFrame(float seconds) { gk::Director::getInstance()->mainLoop(seconds); }

void touch(int action, int id, float x, float y)
{
    gk::GLView* view = gk::Director::getInstance()->getOpenGLView();
    // Touches that arrive before launch has set a view are dropped.
    if (!view) {
        return;
    }
    const int ids[1] = {id};
    const float xs[1] = {x};
    const float ys[1] = {y};
    switch (action) {
    case 0: view->handleTouchesBegin(1, ids, xs, ys); break;
    case 1: view->handleTouchesMove(1, ids, xs, ys); break;
    case 2: view->handleTouchesEnd(1, ids, xs, ys); break;
    default: break;
    }
}

void backKey() { gk::Director::getInstance()->handleBackKey(); }

void pause()
{
    // Render targets are saved before the delegate pauses the game, because a re-created surface
    // loses every GL object.
    if (gk::Renderer* renderer = gk::Director::getInstance()->getRenderer()) {
        renderer->saveTargetsForBackground();
    }
    if (gk::Application* app = gk::Application::getInstance()) {
        app->applicationDidEnterBackground();
    }
}

void resume()
{
    if (gk::Application* app = gk::Application::getInstance()) {
        app->applicationWillEnterForeground();
    }
}

constexpr gk::AppEntryPoints kEntryPoints{
    libraryLoaded, surfaceCreated, drawFrame, touch, backKey, pause, resume, &kGlimmerkinJava,
};

}  // namespace

const gk::AppEntryPoints& glimmerkinEntryPoints() { return kEntryPoints; }
