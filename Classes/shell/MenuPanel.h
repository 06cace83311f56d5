#pragma once
// The menu of the item panels (colours, cosmetics, clothes): it behaves like any menu, but every touch
// it handles also reaches the scene's layer, so one touch can pick a product and drag it on.

#include <cstdarg>
#include <vector>

#include "engine/scene/Menu.h"

class MenuPanel : public gk::Menu {
public:
    /// A panel holding `items` (autoreleased); null when the menu cannot be set up.
    static MenuPanel* createWithArray(const std::vector<gk::MenuItem*>& items);
    /// A panel holding the items given, terminated by a null pointer.
    static MenuPanel* create(gk::MenuItem* item, ...) __attribute__((sentinel));
    /// `first`, then the items of `args` up to a null pointer.
    static MenuPanel* createWithItems(gk::MenuItem* first, va_list args);

    /// One touch at a time, priority 0, without swallowing: after the ordinary menus, and the layer
    /// behind still sees the touch.
    void registerWithTouchDispatcher() override;

    [[nodiscard]] const char* getTypeName() const override { return "Menu"; }

protected:
    MenuPanel() = default;
};
