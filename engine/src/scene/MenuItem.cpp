/*
 * Provides the items a menu can activate, from a bare callback holder to ones showing up to three
 * pictures. The base keeps the selected and enabled flags and the callback; the sprite variant
 * adds the pictures as child nodes and picks the visible one again after each change of flag or
 * picture. The image variant loads the pictures from files and then goes through the same
 * node-based setup.
 */
#include "engine/scene/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace gk {

// --- MenuItem ------------------------------------------------------------------------------------

MenuItem* MenuItem::create(MenuCallback callback)
{
    auto item = RefPtr<MenuItem>::adopt(new MenuItem());
    if (!item->initWithCallback(std::move(callback))) return nullptr;
    return autoreleased(std::move(item));
}

bool MenuItem::initWithCallback(MenuCallback callback)
{
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCallback(std::move(callback));
    return true;
}

void MenuItem::activate()
{
    // Disabled items and items without a callback ignore activation quietly.
    if (!m_enabled || !m_callback) return;
    RefPtr<MenuItem> keep(this);
    // Held: the action may replace this item's callback or the item itself.
    const std::shared_ptr<const MenuCallback> callback = m_callback;
    (*callback)(this);
}

void MenuItem::setCallback(MenuCallback callback)
{
    // An empty function is stored as null, which is what activate tests. The shared pointer lets
    // activate hold on to the running callback while a new one is set here.
    m_callback = callback ? std::make_shared<const MenuCallback>(std::move(callback)) : nullptr;
}

void MenuItem::selected() { m_selected = true; }

void MenuItem::unselected() { m_selected = false; }

void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

// --- MenuItemSprite ------------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
{
    if (!normal) return nullptr;
    auto item = RefPtr<MenuItemSprite>::adopt(new MenuItemSprite());
    if (!item->initWithNodes(normal, selected, disabled, std::move(callback))) return nullptr;
    return autoreleased(std::move(item));
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
{
    // Checked here as well as in create, because MenuItemImage calls this method directly.
    if (!normal || !initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Swaps the child behind one of the three picture pointers. These are plain pointers; the child
// list holds the reference that keeps a picture alive. A new picture must have no parent yet,
// because Node::addChild refuses one that has.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z)
{
    // Without this stop, setting the same picture again would remove it first and might release
    // its last reference before it is added back.
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Anchoring the lower left corner at the item's origin lines the picture up with the
        // item's content rectangle.
        image->setAnchorPoint({0.f, 0.f});
        image->setPosition(0.f, 0.f);
        addChild(image, z);
    }
    // Needed on removal too: when the shown picture is taken away, the normal one has to become
    // visible.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    if (!image) return;  // an item always has a normal picture
    replaceImage(m_normal, image, 0);
    // Only the normal picture sets the item's size, so a larger selected or disabled one does not
    // change it.
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(m_selectedImage, image, 1); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(m_disabled, image, 2); }

void MenuItemSprite::updateImagesVisibility()
{
    // One picture at a time: disabled beats selected beats normal, each falling back to normal.
    Node* shown = m_normal;
    // A disabled item without a disabled picture shows the normal one, even if it is also
    // selected.
    if (!isEnabled()) {
        if (m_disabled) shown = m_disabled;
    } else if (isSelected() && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (Node* image : {m_normal, m_selectedImage, m_disabled}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    // Hidden pictures get the value too, so a later switch shows no jump. A picture set afterwards
    // keeps its own opacity until the next call.
    for (Node* image : {m_normal, m_selectedImage, m_disabled}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(Color3B color)
{
    MenuItem::setColor(color);
    for (Node* image : {m_normal, m_selectedImage, m_disabled}) {
        if (image) image->setColor(color);
    }
}

std::string MenuItemSprite::getTextureName() const { return m_normal ? m_normal->getTextureName() : std::string(); }

// --- MenuItemImage -------------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     MenuCallback callback)
{
    return create(normalFile, selectedFile, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, MenuCallback callback)
{
    Sprite* normal = Sprite::create(normalFile);
    if (!normal) return nullptr;
    Sprite* selected = nullptr;
    // An empty name means the picture is left out, while a name that fails to load makes the whole
    // creation fail.
    if (!selectedFile.empty()) {
        selected = Sprite::create(selectedFile);
        if (!selected) return nullptr;
    }
    Sprite* disabled = nullptr;
    if (!disabledFile.empty()) {
        disabled = Sprite::create(disabledFile);
        if (!disabled) return nullptr;
    }
    auto item = RefPtr<MenuItemImage>::adopt(new MenuItemImage());
    if (!item->initWithNodes(normal, selected, disabled, std::move(callback))) return nullptr;
    return autoreleased(std::move(item));
}

void MenuItemImage::setNormalImage(const std::string& file)
{
    // If the file yields no sprite, the current picture stays in place.
    if (Sprite* sprite = Sprite::create(file)) setNormalImage(sprite);
}

void MenuItemImage::setSelectedImage(const std::string& file)
{
    if (Sprite* sprite = Sprite::create(file)) setSelectedImage(sprite);
}

void MenuItemImage::setDisabledImage(const std::string& file)
{
    if (Sprite* sprite = Sprite::create(file)) setDisabledImage(sprite);
}

}  // namespace gk
