/*
 * Gives a window-sized node its touch and key input while it belongs to the running scene. The
 * switches and touch settings can be changed at any time, but the dispatchers hear of them only
 * while the node runs: onEnter registers what is switched on, onExit withdraws it, and a setter
 * called in between takes effect at once.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace gk {

Layer* Layer::create()
{
    auto layer = RefPtr<Layer>::adopt(new Layer());
    if (!layer->init()) return nullptr;
    return autoreleased(std::move(layer));
}

bool Layer::init()
{
    if (!Node::init()) return false;
    // With the anchor ignored, a layer at (0, 0) covers the window, yet scaling and rotation still
    // work about its centre.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_touchMode == TouchMode::AllAtOnce) {
        dispatcher->addStandardDelegate(this, m_touchPriority);
    } else {
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    }
}

void Layer::reregister()
{
    // A stopped or disabled layer has nothing to refresh; the stored setting is read at its next
    // registration.
    if (!isRunning() || !m_touchEnabled) return;
    // The settings go over as arguments of the registration, so a changed one needs a removal and
    // a fresh add.
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    }
}

void Layer::setTouchMode(TouchMode mode)
{
    if (mode == m_touchMode) return;
    m_touchMode = mode;
    reregister();
}

void Layer::setTouchPriority(int priority)
{
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    reregister();
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (swallows == m_swallowsTouches) return;
    m_swallowsTouches = swallows;
    reregister();
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (enabled == m_keypadEnabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled) {
        keypad->addDelegate(this);
    } else {
        keypad->removeDelegate(this);
    }
}

void Layer::onEnter()
{
    // Registered before the children enter, so a layer is asked before the menus it holds only when
    // priorities say so (menus use a lower priority number).
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit()
{
    Director* director = Director::getInstance();
    // Only the registrations go; the enabled flags stay set, so a later onEnter restores them.
    director->getTouchDispatcher()->removeDelegate(this);
    director->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

}  // namespace gk
