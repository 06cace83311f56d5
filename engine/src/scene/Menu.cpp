/*
 * Holds a group of menu items, lays them out in a column or row, and turns touches into item
 * activations. The touch dispatcher hands over a new touch, the menu looks for an enabled, visible
 * item under it, and a hit is claimed by remembering its slot. From then on only that slot moves
 * the highlight, until its end, its cancellation or the menu's exit frees the menu for another
 * touch.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Fail.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace gk {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    Menu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray({item}); }

Menu* Menu::createWithItems(MenuItem* first, va_list args)
{
    std::vector<MenuItem*> items;
    // The argument list must end with a null MenuItem pointer, as nothing else stops the loop; a
    // null first item gives an empty menu.
    for (MenuItem* item = first; item; item = va_arg(args, MenuItem*)) items.push_back(item);
    return createWithArray(items);
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    auto menu = RefPtr<Menu>::adopt(new Menu());
    if (!menu->initWithArray(items)) return nullptr;
    return autoreleased(std::move(menu));
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    // Puts the menu's origin in the middle of the window, (240, 160) for 480 by 320, so the align
    // methods can lay items out around (0, 0).
    setPosition(win.width * 0.5f, win.height * 0.5f);
    int z = 0;
    for (MenuItem* item : items) {
        // Null entries are skipped without using up a z, and rising z keeps the items in the order
        // given.
        if (item) addChild(item, z++);
    }
    m_trackedSlot = -1;
    m_enabled = true;
    return true;
}

void Menu::addChild(Node* child, int z, int tag)
{
    // Release builds refuse the stranger rather than mistake it for an item when hit-testing.
    if (!dynamic_cast<MenuItem*>(child)) GK_MISUSE_RETURN(void(), "a menu holds menu items only; child refused");
    Layer::addChild(child, z, tag);
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    const std::vector<RefPtr<Node>>& items = getChildren();
    if (items.empty()) return;
    // Starting at minus one padding cancels the one added after the last item. Two items 40 high
    // with padding 10 give 90, so y starts at 45 and the centres land at 25 and -25.
    float height = -padding;
    for (const RefPtr<Node>& item : items) height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height * 0.5f;
    for (const RefPtr<Node>& item : items) {
        const float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0.f, y - h * 0.5f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    const std::vector<RefPtr<Node>>& items = getChildren();
    if (items.empty()) return;
    float width = -padding;
    for (const RefPtr<Node>& item : items) width += item->getContentSize().width * item->getScaleX() + padding;
    // Works from the left edge rightwards: widths 100 and 60 with padding 10 total 170, x starts
    // at -85, and the centres land at -35 and 55.
    float x = -width * 0.5f;
    for (const RefPtr<Node>& item : items) {
        const float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w * 0.5f, 0.f);
        x += w + padding;
    }
}

void Menu::setOpacity(uint8_t opacity)
{
    Layer::setOpacity(opacity);
    for (const RefPtr<Node>& item : getChildren()) item->setOpacity(opacity);
}

void Menu::setColor(Color3B color)
{
    Layer::setColor(color);
    for (const RefPtr<Node>& item : getChildren()) item->setColor(color);
}

void Menu::registerWithTouchDispatcher()
{
    // Layer's touch mode, priority and swallowing are not consulted here, so setting them on a
    // menu does not change how it registers.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kMenuHandlerPriority, true);
}

MenuItem* Menu::itemForTouch(const Touch* touch) const
{
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    for (const RefPtr<Node>& child : getChildren()) {
        // The unchecked cast relies on addChild having refused whatever is not a MenuItem.
        auto* item = static_cast<MenuItem*>(child.get());
        if (item->isVisible() && item->isEnabled() && item->getRect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch)
{
    // A new touch in the slot being tracked means the tracked one is over, even if its end never
    // reached this menu (touches turned off and on again meanwhile, or dispatch dropped it).
    if (m_trackedSlot >= 0 && m_trackedSlot == touch->getSlot()) releaseTracking();
    // One touch at a time: while a slot is tracked, touches in other slots are declined.
    if (m_trackedSlot >= 0 || !m_enabled || !isVisible()) return false;
    // Hiding an ancestor leaves this menu's own flag untouched, so the whole chain has to be
    // looked at.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    // The action may remove this menu from its parent; the reference keeps it alive until the
    // method returns.
    RefPtr<Menu> keep(this);
    // Tracking is recorded before the action runs, so that if the action takes the menu out of the
    // scene, onExit finds the touch and clears it.
    m_trackedSlot = touch->getSlot();
    m_selectedItem = RefPtr(item);
    item->selected();
    // The menu rule: the action runs when the touch lands, once per touch.
    item->activate();
    return true;
}

void Menu::onTouchMoved(Touch* touch)
{
    if (touch->getSlot() != m_trackedSlot) return;
    MenuItem* item = itemForTouch(touch);
    // Moving only shifts the highlight and activates nothing. Sliding off an item leaves none
    // selected, and sliding back selects it again while the touch stays tracked.
    if (item == m_selectedItem.get()) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = RefPtr(item);
    if (item) item->selected();
}

void Menu::releaseTracking()
{
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem.reset();
    m_trackedSlot = -1;
}

void Menu::onTouchEnded(Touch* touch)
{
    if (touch->getSlot() == m_trackedSlot) releaseTracking();
}

void Menu::onTouchCancelled(Touch* touch)
{
    if (touch->getSlot() == m_trackedSlot) releaseTracking();
}

void Menu::onExit()
{
    // Leaving the scene ends any touch in progress: its end will not reach this menu.
    releaseTracking();
    Layer::onExit();
}

}  // namespace gk
