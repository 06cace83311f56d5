#include "shell/SceneChange.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

void replaceSceneWith(gk::Scene* scene)
{
    if (!scene) {
        return;
    }
    gk::Director::getInstance()->replaceScene(scene);
}

void slideInSceneWith(gk::Scene* scene, float seconds)
{
    if (!scene) {
        return;
    }
    gk::Scene* transition = gk::TransitionSlideInR::create(seconds, scene);
    if (!transition) {
        return;
    }
    gk::Director::getInstance()->replaceScene(transition);
}
