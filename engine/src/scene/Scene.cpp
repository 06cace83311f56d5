/*
 * Creates a node as large as the director's window, its anchor centred but ignored for
 * positioning; create returns null when init fails.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace gk {

Scene* Scene::create()
{
    auto scene = RefPtr<Scene>::adopt(new Scene());
    if (!scene->init()) return nullptr;
    return autoreleased(std::move(scene));
}

bool Scene::init()
{
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace gk
