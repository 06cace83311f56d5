#pragma once
// The activity select screen: one activity picture at a time, like the pages of a small book (spa, hair
// salon, makeup, dress-up), turned with next and previous; touching the picture slides that activity
// in. Every visit starts on page 1, resets the look and asks for a full-screen advertisement.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace gk {
class Menu;
class MenuItemImage;
class ParticleSystemQuad;
class Sprite;
}  // namespace gk

class viewselect : public gk::Layer {
public:
    /// A scene holding one select layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static viewselect* create();

    bool init() override;

    /// Next page (the next button).
    void gonext();
    /// Previous page (the previous button); the button pulses once and keeps the larger size.
    void goprev();
    /// Puts the picture of `page` (1..4) in view and parks the others; other values change nothing.
    void char_display(int page);
    /// Back to the home screen.
    void goback();
    /// The sound switch.
    void play_sound();
    /// The Java side's "more" button.
    void show();

    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override;
    /// Back to the home screen, like the back button.
    void keyBackClicked() override;

    gk::Size winSize;
    float POSX = 1.f;
    float POSY = 1.f;
    int page = 1;  ///< 1 spa, 2 hair salon, 3 makeup, 4 dress-up
    gk::Vec2 touchLocation;  ///< last touch, in the layer's coordinates
    // Children of the layer (not owned here).
    gk::Sprite* background = nullptr;
    gk::Sprite* makeover = nullptr;  ///< page 1
    gk::Sprite* hairsalon = nullptr;  ///< page 2
    gk::Sprite* makeupPicture = nullptr;  ///< page 3
    gk::Sprite* dressupPicture = nullptr;  ///< page 4
    gk::Sprite* sparkles[5] = {};
    gk::ParticleSystemQuad* snow = nullptr;
    gk::MenuItemImage* soundItem = nullptr;
    gk::Menu* soundMenu = nullptr;
    gk::MenuItemImage* backItem = nullptr;
    gk::Menu* backMenu = nullptr;
    gk::MenuItemImage* nextItem = nullptr;
    gk::Menu* nextMenu = nullptr;
    gk::MenuItemImage* prevItem = nullptr;
    gk::Menu* prevMenu = nullptr;

protected:
    viewselect() = default;

private:
    gk::Vec2 layerPoint(const std::vector<gk::Touch*>& touches) const;
    void parkPictures();
    gk::Menu* addButton(const char* image, void (viewselect::*action)(), gk::Vec2 position, gk::MenuItemImage*& item);
};
