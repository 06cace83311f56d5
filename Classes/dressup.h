#pragma once
// The dress-up room: dress, hair, jewellery, hat, scarf, handbag, goggles and shoes chosen from item
// lists and tinted with sliders, on the face made up at the makeup table. Its one navigation button
// leads back to the select screen.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace gk {
class Menu;
}

class dressup : public gk::Layer {
public:
    /// A scene holding one dress-up layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static dressup* create();

    bool init() override;

    /// Back to the activity select screen.
    void method_golevelscreen();
    /// Click of a category button; makes effects and music audible again whatever the switch says.
    void btn_press_sound();
    /// Click of an item button; makes effects and music audible again whatever the switch says.
    void apply_makeup_sound();

    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override;
    /// Back to the activity select screen.
    void keyBackClicked() override;

    gk::Size win_size;
    float scale_x = 1.f;     ///< window width / 768
    float scale_y = 1.f;     ///< window height / 1024
    float mean_scale = 1.f;  ///< (scale_x + scale_y) / 2
    gk::Vec2 touchLocation;  ///< last touch, canvas coordinates
    gk::Menu* levelsMenu = nullptr;  ///< child of the layer

protected:
    dressup() = default;

private:
    void storeTouch(const std::vector<gk::Touch*>& touches);
};
