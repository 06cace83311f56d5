/*
 * Provides a table of entry-point functions that drive a small engine app and record what reaches
 * it. A library load clears the shared g_state, and the first surface installs the view and starts
 * the first screen. After that, frames run the director's loop, and touches go through the view to
 * the layer, which appends them to g_state. Notifications do their work in closures queued for the
 * main thread, so the caller gets its answer before any result is known.
 */
#include "ProbeApp.h"

#include <cstring>

#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/MessageBox.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace probe {

namespace {

// Shared by the screen and the entry points. probeState() returns a reference to this one object,
// so a reference kept across a library load sees the cleared values.
ProbeState g_state;

// Builds a scene around one new T, or returns null when the layer's init() fails.
template <class T>
gk::Scene* sceneWith()
{
    gk::Scene* scene = gk::Scene::create();
    T* layer = new T();
    if (!layer->init()) {
        // The layer has not been given to the autorelease pool yet, so the reference from new must
        // be dropped by hand here.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

// Overrides no handler, so touches that arrive while it is shown add nothing to g_state.touches.
class SecondScreen : public gk::Layer {
};

// The first screen: a picture in a layer squashed like the game's screens, touches recorded.
class ProbeScreen : public gk::Layer {
public:
    bool init() override
    {
        if (!gk::Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        gk::Sprite* picture = gk::Sprite::create(kProbePicture);
        // The picture is optional: without it the screen still starts and still records touches.
        if (picture != nullptr) {
            picture->setPosition(100, 200);
            picture->setTag(7);
            picture->setFlipX(true);
            picture->runAction(gk::RotateBy::create(10.f, 90.f));
            addChild(picture, 3);
        }
        setScaleY(0.85f);
        return true;
    }
    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override { note('b', touches); }
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override { note('m', touches); }
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override { note('e', touches); }
    void keyBackClicked() override { gk::Director::getInstance()->replaceScene(sceneWith<SecondScreen>()); }

private:
    // Keeps only the first touch of a batch, which suits touch() below because it sends one point
    // per call. A press, two moves and a release are meant to read b, m, m, e.
    static void note(char phase, const std::vector<gk::Touch*>& touches)
    {
        if (!touches.empty()) g_state.touches.push_back({phase, touches.front()->getLocation()});
    }
};

int libraryLoaded(void*)
{
    g_state = ProbeState{};
    return 0x00010004;
}

void surfaceCreated(int width, int height)
{
    // Counted before the early return, so a surface that arrives while a view exists still adds
    // one but leaves the running scene alone.
    ++g_state.surfaces;
    gk::Director* director = gk::Director::getInstance();
    if (director->getOpenGLView() != nullptr) return;
    gk::GLView* view = gk::GLView::getInstance();
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director->setOpenGLView(view);
    view->setDesignResolutionSize(768, 1024, gk::ResolutionPolicy::ExactFit);
    director->runWithScene(sceneWith<ProbeScreen>());
}

void drawFrame(float seconds)
{
    ++g_state.frames;
    gk::Director::getInstance()->mainLoop(seconds);
}

// Actions 0, 1 and 2 mean began, moved and ended; any other value does nothing. Touches before the
// first surface are dropped because there is no view to take them.
void touch(int action, int id, float x, float y)
{
    gk::GLView* view = gk::Director::getInstance()->getOpenGLView();
    if (view == nullptr) return;
    const int ids[1] = {id};
    const float xs[1] = {x};
    const float ys[1] = {y};
    if (action == 0) view->handleTouchesBegin(1, ids, xs, ys);
    if (action == 1) view->handleTouchesMove(1, ids, xs, ys);
    if (action == 2) view->handleTouchesEnd(1, ids, xs, ys);
}

void backKey() { gk::Director::getInstance()->handleBackKey(); }
void pause() { ++g_state.pauses; }
void resume() { ++g_state.resumes; }

// Returns whether the name is known. True means only that the work was queued, not that it
// succeeded. The name must not be null, since strcmp reads it, while a null argument counts as
// empty text.
bool javaNotification(const char* name, const char* argument)
{
    // The closures capture this copy rather than the caller's pointer, which may no longer be
    // valid when they run.
    const std::string arg = argument != nullptr ? argument : "";
    if (std::strcmp(name, "sendScreen") == 0) {
        gk::runOnMainThread([arg] {
            gk::JavaMethod m = gk::JavaBridge::getStaticMethod("com/glimmerkin/winter/Analytics", "sendScreen",
                                                               "(Ljava/lang/String;)V");
            if (!m.found) return;
            gk::JavaObject text = gk::JavaBridge::newString(arg.c_str());
            gk::JavaBridge::callStaticVoid(m, text);
            // Both local references are dropped once the call is done, so repeated notifications
            // do not pile them up.
            gk::JavaBridge::deleteLocalRef(text);
            gk::JavaBridge::deleteLocalRef(m.classRef);
        });
        return true;
    }
    if (std::strcmp(name, "box") == 0) {
        gk::runOnMainThread([arg] { gk::messageBox(arg.c_str(), "Probe"); });
        return true;
    }
    if (std::strcmp(name, "store") == 0) {
        gk::runOnMainThread([] {
            gk::UserDefault::getInstance()->setIntegerForKey("probe", 42);
            gk::UserDefault::getInstance()->flush();
        });
        return true;
    }
    if (std::strcmp(name, "sound") == 0) {
        gk::runOnMainThread([arg] { gk::AudioEngine::getInstance()->playEffect(arg, true); });
        return true;
    }
    if (std::strcmp(name, "missing") == 0) {
        gk::runOnMainThread([] { gk::Sprite::create("no such picture.png"); });
        return true;
    }
    return false;
}

// Filled by position, so the order must match the struct's fields. backKey, pause and resume share
// one signature, so swapping them would still compile.
constexpr gk::AppEntryPoints kEntryPoints{
    libraryLoaded, surfaceCreated, drawFrame, touch, backKey, pause, resume, javaNotification,
};

}  // namespace

const gk::AppEntryPoints& probeEntryPoints() { return kEntryPoints; }
ProbeState& probeState() { return g_state; }

}  // namespace probe
