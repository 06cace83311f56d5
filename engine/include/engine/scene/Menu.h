#pragma once
// A layer holding menu items. The menu rule:
//
//   event   | what the menu does
//   --------+-------------------------------------------------------------------------------------------
//   began   | claims the touch only when the menu is enabled and visible, every ancestor is visible,
//           | no other touch is being tracked (a new touch in the tracked slot ends the old tracking,
//           | whose end never reached the menu), and the touch lands on an enabled, visible item (the
//           | item's bounding box in the menu's space, edges included; the first such child in z order).
//           | Then the item is selected and its action runs at once: once per touch.
//   moved   | the item under the finger is shown selected; no action runs
//   ended / | the item is unselected; no action runs
//   cancel  |
//
// It registers as a targeted delegate at kMenuHandlerPriority that swallows what it claims, so the
// layers behind never see a touch that landed on an item. Subclasses change that by overriding
// registerWithTouchDispatcher (the item panels register at priority 0 without swallowing).
//
// Like every layer it keeps its position at its content's origin; its content size is the window's,
// and the items' positions are relative to the menu's position (an item at (0, 0) is centred on it).

#include <cstdarg>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace gk {

class Menu : public Layer {
public:
    /// An empty menu at the window centre.
    static Menu* create();
    /// A menu holding the items given, terminated by a null pointer.
    static Menu* create(MenuItem* item, ...) __attribute__((sentinel));
    /// A menu holding `items` (null entries are skipped).
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    /// `first`, then the items of `args` up to a null pointer.
    static Menu* createWithItems(MenuItem* first, va_list args);

    bool init() override;
    /// Second construction step: a window-sized menu at the window centre holding `items`.
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    /// Menus hold menu items only (asserted; release builds refuse anything else with an error line).
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;

    /// Lays the items out top to bottom, `padding` units apart, the column centred on the menu's origin.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    /// Lays the items out left to right, `padding` units apart, the row centred on the menu's origin.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    /// A disabled menu claims no touches.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    /// Opacity and tint go to every item.
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    /// The enabled, visible item whose bounding box (in this menu's space) holds `touch`, or null.
    [[nodiscard]] MenuItem* itemForTouch(const Touch* touch) const;

    [[nodiscard]] const char* getTypeName() const override { return "Menu"; }

    /// Padding, in design units, of the no-argument align calls.
    static constexpr float kDefaultPadding = 5.f;

protected:
    Menu() = default;

private:
    void releaseTracking();

    bool m_enabled = true;
    int m_trackedSlot = -1;  // touch slot being tracked, -1 when waiting
    RefPtr<MenuItem> m_selectedItem;  // item shown selected during the tracked touch
};

}  // namespace gk
