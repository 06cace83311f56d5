/*
 * Runs a minimal app behind the engine's table of entry points and keeps a tally of what reaches
 * it. A library load clears the tally, the first surface sets up the view and starts the first
 * screen, and each frame then drives the director. Touches and the back key go through the
 * engine's own lifecycle functions; the first screen records the touches and answers the back key
 * by switching screens. Notifications from the Java side are looked up in a table and lead to
 * small functions that each exercise one engine service.
 */
#include "ProbeApp.h"

#include "engine/actions/IntervalActions.h"
#include "engine/app/AppLifecycle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MessageBox.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace probe {

namespace {

ProbeState g_state;

// Gives null when the layer's init fails, so a scene is never returned without its layer.
template <class T>
gk::Scene* sceneWith()
{
    gk::Scene* scene = gk::Scene::create();
    const auto layer = gk::RefPtr<T>::adopt(new T());
    if (!layer->init()) return nullptr;
    scene->addChild(layer.get());
    return scene;
}

class SecondScreen : public gk::Layer {};

// The first screen: a picture in a layer squashed like the game's screens, touches recorded.
class ProbeScreen : public gk::Layer {
public:
    bool init() override
    {
        if (!gk::Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        gk::Sprite* picture = gk::Sprite::create(kProbePicture);
        // A missing picture file is tolerated: the screen still opens and takes touches, only
        // without the sprite.
        if (picture != nullptr) {
            picture->setPosition(100, 200);
            picture->setTag(7);
            picture->setFlipX(true);
            // A quarter turn over ten seconds, 9 degrees a second, so successive frames differ
            // while it runs.
            picture->runAction(gk::RotateBy::create(10.f, 90.f));
            addChild(picture, 3);
        }
        setScaleY(0.85f);
        return true;
    }
    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override { note('b', touches); }
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override { note('m', touches); }
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override { note('e', touches); }
    // SecondScreen overrides nothing, so no touches are recorded once it has replaced this screen.
    void keyBackClicked() override { gk::Director::getInstance()->replaceScene(sceneWith<SecondScreen>()); }

private:
    static void note(char phase, const std::vector<gk::Touch*>& touches)
    {
        // Records one entry per event, for the first finger only. The check is needed because
        // front() on an empty vector is undefined.
        if (!touches.empty()) g_state.touches.push_back({phase, touches.front()->getLocation()});
    }
};

void libraryLoaded() { g_state = ProbeState{}; }

void surfaceCreated(int width, int height)
{
    // Counted before the early return, so a surface created again while the app runs still shows
    // in the tally.
    ++g_state.surfaces;
    gk::Director* director = gk::Director::getInstance();
    // A view that is already set means the app is running: the scene stays as it is and the new
    // size is not applied.
    if (director->getOpenGLView() != nullptr) return;
    gk::GLView* view = gk::GLView::getInstance();
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    director->setOpenGLView(view);
    // ExactFit stretches each axis on its own to fill the frame: 1536 x 1024 pixels give a scale
    // of 2 across and 1 down.
    view->setDesignResolutionSize(768, 1024, gk::ResolutionPolicy::ExactFit);
    director->runWithScene(sceneWith<ProbeScreen>());
}

void drawFrame(float seconds)
{
    ++g_state.frames;
    gk::Director::getInstance()->mainLoop(seconds);
}

void pause() { ++g_state.pauses; }
void resume() { ++g_state.resumes; }

void sendScreen(const char* text)
{
    gk::JavaMethod m = gk::JavaBridge::getStaticMethod(kProbeReport);
    if (!m.found) return;
    gk::JavaObject javaText = gk::JavaBridge::newString(text);
    gk::JavaBridge::callStaticVoid(m, javaText);
    // Local references otherwise last until control returns to Java, so both are released here to
    // keep repeated calls from piling them up.
    gk::JavaBridge::deleteLocalRef(javaText);
    gk::JavaBridge::deleteLocalRef(m.classRef);
}

void box(const char* text) { gk::messageBox(text, "Probe"); }

void store(const char*)
{
    gk::UserDefault::getInstance()->setIntegerForKey("probe", 42);
    gk::UserDefault::getInstance()->flush();
}

void sound(const char* file) { gk::AudioEngine::getInstance()->playEffect(file, true); }

void missing(const char*) { gk::Sprite::create("no such picture.png"); }

constexpr gk::JavaMethodSpec kCalls[] = {kProbeReport, kProbeSetUp, kProbeInstance};
// Each row holds the name, the number of arguments (0 or 1), the function and a sample argument,
// which is null for a function that takes none.
constexpr gk::JavaNotificationSpec kNotifications[] = {
    {"sendScreen", 1, sendScreen, "Probe_Screen"},
    {"box", 1, box, "Hello"},
    {"store", 0, store, nullptr},
    {"sound", 1, sound, "click.mp3"},
    {"missing", 0, missing, nullptr},
};
constexpr gk::JavaContract kJava{kCalls, "org/example/probe/Bridge", kNotifications};

// Pause and resume are the probe's own and only count.
constexpr gk::AppEntryPoints kEntryPoints{
    .libraryLoaded = libraryLoaded,
    .surfaceCreated = surfaceCreated,
    .drawFrame = drawFrame,
    .touch = gk::lifecycle::touch,
    .backKey = gk::lifecycle::backKey,
    .pause = pause,
    .resume = resume,
    .java = &kJava,
};

}  // namespace

const gk::AppEntryPoints& probeEntryPoints() { return kEntryPoints; }
// The reference stays valid across library loads, since a reset assigns into the same object.
ProbeState& probeState() { return g_state; }

}  // namespace probe
