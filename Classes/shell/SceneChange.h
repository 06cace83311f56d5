#pragma once
// How every screen is built and how the game moves between screens (through `openScreen`).
//
// A screen's creation ends early when an engine factory fails (a missing picture); such a screen is
// never shown: the game stays on the screen it was on.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// Finishes the two-step construction of a freshly `new`ed layer: autoreleased when `init` succeeds,
/// destroyed (with whatever it had built) and null when it fails.
template <class T>
T* createLayer(T* fresh)
{
    auto layer = gk::RefPtr<T>::adopt(fresh);
    if (layer->init()) return gk::autoreleased(std::move(layer));
    // Actions and timers started before the failure would otherwise keep the half-built nodes alive.
    layer->cleanup();
    return nullptr;
}

/// A new scene holding one `T` layer (autoreleased), or null when the layer could not be built.
template <class T>
gk::Scene* sceneWithLayer()
{
    gk::Scene* scene = gk::Scene::create();
    if (!scene) {
        return nullptr;
    }
    T* layer = T::create();
    if (!layer) {
        return nullptr;
    }
    scene->addChild(layer);
    return scene;
}

/// Replaces the running scene at once with `scene`; a null scene (its creation failed) changes nothing
/// and gives false. Screens open each other with `openScreen` (`GameScreens.h`), which comes here.
bool replaceSceneWith(gk::Scene* scene);
/// Slides `scene` in from the right over `seconds`; a null scene changes nothing and gives false.
bool slideInSceneWith(gk::Scene* scene, float seconds);
