/*
 * Builds a menu from a list of items and registers it for touches. The variadic create passes its
 * arguments to createWithItems, which collects them into a vector for createWithArray, where the
 * panel is really made.
 */
#include "shell/MenuPanel.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

MenuPanel* MenuPanel::createWithArray(const std::vector<gk::MenuItem*>& items)
{
    // The RefPtr owns the new panel from the start, so a failed init destroys it on return.
    auto panel = gk::RefPtr<MenuPanel>::adopt(new MenuPanel());
    if (!panel->initWithArray(items)) return nullptr;
    return gk::autoreleased(std::move(panel));
}

MenuPanel* MenuPanel::create(gk::MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    MenuPanel* panel = createWithItems(item, args);
    va_end(args);
    return panel;
}

MenuPanel* MenuPanel::createWithItems(gk::MenuItem* first, va_list args)
{
    std::vector<gk::MenuItem*> items;
    // The null pointer ends the list; a null first item gives an empty panel and args is never
    // read.
    for (gk::MenuItem* item = first; item; item = va_arg(args, gk::MenuItem*)) {
        items.push_back(item);
    }
    return createWithArray(items);
}

void MenuPanel::registerWithTouchDispatcher()
{
    gk::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}
