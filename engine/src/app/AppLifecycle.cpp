/*
 * Connects the platform's surface, frame, touch, key and pause events to the engine's singletons.
 * surfaceCreated must come first: it sets the frame size and runs the application, while later
 * calls rebuild GL state for a new surface. Each other entry point looks up its singleton on every
 * call and holds no state of its own.
 */
#include "engine/app/AppLifecycle.h"

#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/NotificationCenter.h"

namespace gk::lifecycle {

// The GL view tells the two cases apart: without one this is a first start, with one the surface
// was replaced under a living game.
void surfaceCreated(int width, int height, Application* (*makeApplication)())
{
    Director* director = Director::getInstance();
    if (Renderer* renderer = director->getRenderer()) {
        renderer->setSurfaceSize(width, height);
    }
    if (!director->getOpenGLView()) {
        GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // An application that already exists is run again, not made twice.
        if (!Application::getInstance()) {
            makeApplication();  // registers itself as the one application; lives for the process
        }
        Application::getInstance()->run();
        return;
    }
    // Every GL object went with the old surface; the scenes did not.
    if (Renderer* renderer = director->getRenderer()) {
        renderer->recreateContext();
    }
    NotificationCenter::getInstance()->postNotification(kEventComeToForeground);
}

void drawFrame(float seconds) { Director::getInstance()->mainLoop(seconds); }

void touch(int action, int id, float x, float y)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        return;
    }
    // Each call carries one finger, so the view's array interface gets arrays of length one.
    const int ids[1] = {id};
    const float xs[1] = {x};
    const float ys[1] = {y};
    switch (action) {
    case 0:
        view->handleTouchesBegin(1, ids, xs, ys);
        break;
    case 1:
        view->handleTouchesMove(1, ids, xs, ys);
        break;
    case 2:
        view->handleTouchesEnd(1, ids, xs, ys);
        break;
    default:
        break;
    }
}

void backKey() { Director::getInstance()->handleBackKey(); }

void pause()
{
    if (Renderer* renderer = Director::getInstance()->getRenderer()) {
        renderer->saveTargetsForBackground();
    }
    if (Application* app = Application::getInstance()) {
        app->applicationDidEnterBackground();
    }
}

void resume()
{
    if (Application* app = Application::getInstance()) {
        app->applicationWillEnterForeground();
    }
}

// A scene that is queued but not yet running counts too.
bool hasScene()
{
    const Director* director = Director::getInstance();
    return director->getRunningScene() != nullptr || director->getNextScene() != nullptr;
}

}  // namespace gk::lifecycle
