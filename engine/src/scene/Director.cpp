#include "engine/scene/Director.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/actions/ActionManager.h"
#include "engine/base/Fail.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace gk {

Director* Director::getInstance()
{
    // Never destroyed: nodes released during static destruction still reach the scheduler and the
    // action manager through it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()), m_actionManager(std::make_unique<ActionManager>()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()), m_keypadDispatcher(std::make_unique<KeypadDispatcher>())
{}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) { m_view = view; }

Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : Size{}; }

Vec2 Director::convertToGL(Vec2 viewPoint) const
{
    if (!m_view) return {viewPoint.x, -viewPoint.y};
    return m_view->viewToCanvas(viewPoint);
}

Vec2 Director::convertToUI(Vec2 canvasPoint) const
{
    if (!m_view) return {canvasPoint.x, -canvasPoint.y};
    return m_view->canvasToView(canvasPoint);
}

void Director::runWithScene(Scene* scene)
{
    // No scene: the first screen could not be built, and said why.
    if (!scene) GK_ERROR_RETURN(void(), "no scene to run");
    if (m_running) GK_MISUSE("a scene is running already; replacing it");
    m_next = RefPtr(scene);
}

void Director::replaceScene(Scene* scene)
{
    // A screen whose creation failed must not take the game down: the current scene stays.
    if (!scene) GK_ERROR_RETURN(void(), "no scene; keeping the current one");
    if (m_next && m_next.get() != scene) dropUnshown(*m_next);
    m_next = RefPtr(scene);
}

void Director::dropUnshown(Scene& scene)
{
    // A scene asked for and overtaken before it ran never exits, so nothing would stop its nodes'
    // actions, and the action manager keeps every node with actions (and its pictures) for ever.
    // A running scene (a transition's incoming one, handed over) is the transition's to end.
    if (scene.isRunning()) return;
    scene.cleanup();
    auto* transition = dynamic_cast<TransitionScene*>(&scene);
    Scene* incoming = transition != nullptr ? transition->getInScene() : nullptr;
    if (incoming != nullptr && !incoming->isRunning()) incoming->cleanup();
}

void Director::pause() { m_paused = true; }

void Director::resume() { m_paused = false; }

void Director::setNextScene()
{
    RefPtr<Scene> next = std::move(m_next);
    m_next.reset();
    RefPtr<Scene> old = m_running;

    auto* oldTransition = dynamic_cast<TransitionScene*>(old.get());
    auto* newTransition = dynamic_cast<TransitionScene*>(next.get());

    if (oldTransition) {
        // Leaving a transition: it exits and hands its scenes over. When the next scene is its own
        // incoming scene, that one is already running and must not enter twice.
        const bool toInScene = oldTransition->getInScene() == next.get();
        oldTransition->onExitTransitionDidStart();
        oldTransition->onExit();
        oldTransition->handOver(toInScene);
        oldTransition->cleanup();
        m_running = next;
        old.reset();
        if (!toInScene && !newTransition) {
            m_running->onEnter();
            m_running->onEnterTransitionDidFinish();
        } else if (newTransition) {
            m_running->onEnter();
        }
    } else if (newTransition) {
        // The transition takes over the old scene, which keeps running until it ends.
        newTransition->m_outScene = old;
        m_running = next;
        m_running->onEnter();
    } else {
        if (old) {
            old->onExitTransitionDidStart();
            old->onExit();
            old->cleanup();
        }
        m_running = next;
        old.reset();  // released before the new scene enters
        m_running->onEnter();
        m_running->onEnterTransitionDidFinish();
    }
    old.reset();
    if (m_onSceneChanged && m_running) m_onSceneChanged(m_running.get());
}

void Director::mainLoop(float dt)
{
    drainMainThreadQueue();
    const bool sceneChanged = static_cast<bool>(m_next);
    if (sceneChanged) setNextScene();
    // Checked again before the actions: a timer that pauses the director stops them this frame too.
    if (!m_paused) m_scheduler->update(dt);
    if (!m_paused) m_actionManager->update(dt);
    if (m_renderer && m_running) {
        m_renderer->beginFrame(getWinSize());
        m_running->visit(m_renderer->getDrawList(), AffineTransform::identity());
        m_renderer->endFrame();
    }
    ++m_frames;
    AutoreleasePool::getCurrent().drain();
    // The scene that left is gone, and what was made and dropped since the last frame with it: a
    // texture only the cache holds now is one nothing uses. Scenes on screen (both of a running
    // transition) keep theirs, and so does anything else that holds a texture.
    if (sceneChanged) {
        TextureCache::getInstance()->removeUnusedTextures();
        returnFreedPagesToTheSystem();
    }
}

// A scene's pictures are megabytes of heap; once they are gone, the pages they leave free between
// what stays are handed back, or every scene change would leave the process a little bigger.
void Director::returnFreedPagesToTheSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Director::handleBackKey() { m_keypadDispatcher->dispatchBackClicked(); }

void Director::handleMenuKey() { m_keypadDispatcher->dispatchMenuClicked(); }

void Director::reset()
{
    m_next.reset();
    if (RefPtr<Scene> old = std::move(m_running)) {
        m_running.reset();
        old->onExitTransitionDidStart();
        old->onExit();
        if (auto* transition = dynamic_cast<TransitionScene*>(old.get())) transition->handOver(false);
        old->cleanup();
    }
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_touchDispatcher->removeAllDelegates();
    m_touchDispatcher->setDispatchEvents(true);
    m_keypadDispatcher->removeAllDelegates();
    if (m_view) m_view->resetTouches();
    m_view = nullptr;
    m_renderer = nullptr;
    m_onSceneChanged = nullptr;
    m_paused = false;
    m_animationInterval = 1.0 / 60.0;
    m_displayStats = false;
    m_frames = 0;
    AutoreleasePool::getCurrent().drain();
}

}  // namespace gk
