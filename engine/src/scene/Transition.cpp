/*
 * Shows two scenes at once while one replaces the other. onEnter() blocks touches, starts the
 * incoming scene and schedules tick(), which turns elapsed time into a progress from 0 to 1 for
 * updateTransition(). At 1 it asks the Director to run the incoming scene, unless another change
 * is pending. handOver() settles the lifecycle calls of both scenes, and TransitionSlideInR
 * supplies the movement.
 */
#include "engine/scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fail.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace gk {

namespace {
const std::string kTickKey = "@transition";
}

TransitionScene::~TransitionScene() = default;

bool TransitionScene::initWithDuration(float seconds, Scene* scene)
{
    if (!scene || !Scene::init()) return false;
    m_duration = std::max(seconds, 0.f);
    m_inScene = RefPtr(scene);
    return true;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    // No touches while two scenes share the screen.
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
    updateTransition(0.f);
    schedule([this](float dt) { tick(dt); }, 0.f, kTickKey);
}

void TransitionScene::tick(float dt)
{
    if (m_finished) return;
    m_elapsed += dt;
    // Sixty frames of 1/60 s end a one-second slide on the sixtieth frame.
    const bool over = m_elapsed + kTimerTolerance >= m_duration;
    // A zero duration is over on its first tick, so the division never sees 0. With a duration of
    // 2 s and 0.5 s elapsed, t is 0.25.
    const float t = over ? 1.f : m_elapsed / m_duration;
    updateTransition(t);
    if (t < 1.f) return;
    m_finished = true;
    unschedule(kTickKey);
    // A scene change the game asked for meanwhile wins over the hand-over.
    Director* director = Director::getInstance();
    if (!director->getNextScene()) director->replaceScene(m_inScene.get());
}

void TransitionScene::onExit()
{
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
}

// The outgoing scene is exited once and released either way. With toInScene the incoming one is
// put at its final position and told the transition ended; otherwise it is released too, with exit
// calls only if it is running.
void TransitionScene::handOver(bool toInScene)
{
    if (m_outScene && !m_outExited) {
        m_outExited = true;
        m_outScene->onExit();
        m_outScene->cleanup();
    }
    m_outScene.reset();
    if (toInScene) {
        updateTransition(1.f);
        m_inScene->onEnterTransitionDidFinish();
    } else {
        if (m_inScene->isRunning()) {
            m_inScene->onExitTransitionDidStart();
            m_inScene->onExit();
            m_inScene->cleanup();
        }
        m_inScene.reset();
    }
}

void TransitionScene::cleanup()
{
    // Only the transition's own timers: the scenes it shows are not its children.
    Scene::cleanup();
}

void TransitionScene::visit(DrawList& list, const AffineTransform& parentToTarget)
{
    if (!isVisible()) return;
    const AffineTransform toTarget = parentToTarget.concat(getNodeToParentTransform());
    // The scene drawn first is covered by the other one.
    Scene* below = isInSceneOnTop() ? m_outScene.get() : m_inScene.get();
    Scene* above = isInSceneOnTop() ? m_inScene.get() : m_outScene.get();
    if (below) below->visit(list, toTarget);
    if (above) above->visit(list, toTarget);
}

TransitionSlideInR* TransitionSlideInR::create(float seconds, Scene* scene)
{
    if (!scene) GK_ERROR_RETURN(nullptr, "no scene to slide in");
    auto transition = RefPtr<TransitionSlideInR>::adopt(new TransitionSlideInR());
    if (!transition->initWithDuration(seconds, scene)) return nullptr;
    return autoreleased(std::move(transition));
}

void TransitionSlideInR::updateTransition(float t)
{
    const float width = Director::getInstance()->getWinSize().width;
    // If the rate were 2, t = 0.25 would give 0.5: on a width of 800 the incoming scene is at 400
    // and the outgoing one at -400, one width apart as at every t.
    const float eased = std::pow(std::clamp(t, 0.f, 1.f), 1.f / kSlideEaseRate);
    if (Scene* in = getInScene()) in->setPosition(width * (1.f - eased), 0.f);
    if (Scene* out = getOutScene()) out->setPosition(-width * eased, 0.f);
}

}  // namespace gk
