/*
 * Hands a finished scene to the director, either directly or wrapped in a sliding transition.
 */
#include "shell/SceneChange.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

bool replaceSceneWith(gk::Scene* scene)
{
    if (!scene) {
        return false;
    }
    gk::Director::getInstance()->replaceScene(scene);
    return true;
}

bool slideInSceneWith(gk::Scene* scene, float seconds)
{
    if (!scene) {
        return false;
    }
    gk::Scene* transition = gk::TransitionSlideInR::create(seconds, scene);
    if (!transition) {
        return false;
    }
    // The director gets the wrapper, not the scene itself; it is created first so that a failure
    // leaves the running scene in place.
    gk::Director::getInstance()->replaceScene(transition);
    return true;
}
