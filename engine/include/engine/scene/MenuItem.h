#pragma once
// Menu items: a touchable node with an action. A menu runs the action of the item a touch lands on,
// once, when the touch begins (see Menu.h). Items are anchored at their centre.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace gk {

class MenuItem;

/// The action of a menu item; receives the item that was touched (valid during the call).
using MenuCallback = std::function<void(MenuItem* item)>;

/// Binds a member function as a menu action. The member may take the item (`void f(MenuItem*)`),
/// any Ref (`void f(Ref*)`) or nothing (`void f()`). `target` is not owned.
template <class T>
MenuCallback menuCallback(T* target, void (T::*member)(MenuItem*))
{
    return [target, member](MenuItem* item) { (target->*member)(item); };
}
template <class T>
MenuCallback menuCallback(T* target, void (T::*member)(Ref*))
{
    return [target, member](MenuItem* item) { (target->*member)(item); };
}
template <class T>
MenuCallback menuCallback(T* target, void (T::*member)())
{
    return [target, member](MenuItem*) { (target->*member)(); };
}

class MenuItem : public Node {
public:
    /// An item without a picture (content size 0) running `callback`.
    static MenuItem* create(MenuCallback callback = {});

    /// Runs the action when the item is enabled; the item stays alive during the call even if the
    /// action removes it.
    virtual void activate();
    /// The touch is over the item / has left it (picture states).
    virtual void selected();
    virtual void unselected();
    [[nodiscard]] bool isSelected() const { return m_selected; }
    /// A disabled item takes no touches and runs no action.
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setCallback(MenuCallback callback);

    /// Hit area: the item's bounding box in its menu's space.
    [[nodiscard]] Rect getRect() const { return getBoundingBox(); }

    [[nodiscard]] const char* getTypeName() const override { return "MenuItem"; }

protected:
    MenuItem() = default;
    bool initWithCallback(MenuCallback callback);

private:
    // Shared, so that a touch keeps the action alive while it runs without copying it (a copy of a
    // bound member function would allocate on every touch).
    std::shared_ptr<const MenuCallback> m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

/// An item drawn with nodes: normal picture, selected picture (while touched), disabled picture.
/// The pictures are children placed at the item's origin; the item's content size is the normal one's.
class MenuItemSprite : public MenuItem {
public:
    /// `selected` and `disabled` may be null (the normal picture stands in). Null when `normal` is.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, MenuCallback callback = {});

    /// Replaces a picture (the old one is removed); the content size follows the normal picture.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    [[nodiscard]] Node* getNormalImage() const { return m_normal; }
    [[nodiscard]] Node* getSelectedImage() const { return m_selectedImage; }
    [[nodiscard]] Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    /// Opacity and tint go to every picture.
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;

    [[nodiscard]] const char* getTypeName() const override { return "MenuItemSprite"; }
    /// The texture of the normal picture.
    [[nodiscard]] std::string getTextureName() const override;

protected:
    MenuItemSprite() = default;
    bool initWithNodes(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

private:
    void replaceImage(Node*& slot, Node* image, int z);
    void updateImagesVisibility();

    Node* m_normal = nullptr;  // children, retained by this node
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

/// An item made from image files through the texture cache.
class MenuItemImage : public MenuItemSprite {
public:
    /// Null, with one error line naming the file, when an image cannot be loaded.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 MenuCallback callback = {});
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, MenuCallback callback);

    using MenuItemSprite::setDisabledImage;
    using MenuItemSprite::setNormalImage;
    using MenuItemSprite::setSelectedImage;
    /// File forms: a missing file logs one error line and keeps the current picture.
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);

    [[nodiscard]] const char* getTypeName() const override { return "MenuItemImage"; }

protected:
    MenuItemImage() = default;
};

}  // namespace gk
