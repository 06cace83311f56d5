#pragma once
// The makeup table: lipstick, blush, eyeshadow, eyeliner, eyelashes, eyebrows and eye colour dragged
// onto the face, and accessories put on. Its navigation leads to the select screen and on to the
// dress-up room, which takes the look along.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace gk {
class Menu;
}

class makeup : public gk::Layer {
public:
    /// A scene holding one makeup layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static makeup* create();

    bool init() override;

    /// Back to the activity select screen.
    void method_golevelscreen();
    /// On to the dress-up room.
    void gotonextscreen();
    /// Click of a category button.
    void btn_press_sound();
    /// Click of an item button.
    void apply_makeup_sound();
    /// Back to the activity select screen.
    void keyBackClicked() override;

    gk::Size win_size;
    float scale_x = 1.f;  ///< window width / 768
    float scale_y = 1.f;  ///< window height / 1024
    gk::Menu* levelsMenu = nullptr;  ///< child of the layer
    gk::Menu* nextMenu = nullptr;    ///< child of the layer

protected:
    makeup() = default;
};
