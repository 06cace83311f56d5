#pragma once
// The spa: the girl's dirty face cleaned with sixteen tools. Its navigation leads to the select screen
// and on to the hair salon.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace gk {
class Menu;
}

class SpaView : public gk::Layer {
public:
    /// A scene holding one spa layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static SpaView* create();

    bool init() override;

    /// Back to the activity select screen.
    void method_golevelscreen();
    /// On to the hair salon.
    void gotonextscreen();
    /// Silences the spa and returns to the activity select screen.
    void keyBackClicked() override;

    float POSX = 1.f;  ///< canvas-size form
    float POSY = 1.f;
    int currentPage = 1;  ///< tool panel page, 1..6
    gk::Menu* levelsMenu = nullptr;  ///< child of the layer
    gk::Menu* nextMenu = nullptr;    ///< child of the layer

protected:
    SpaView() = default;
};
