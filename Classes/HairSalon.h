#pragma once
// The hair salon: a head of hair strands washed, dried, cut, grown, styled and coloured. Its navigation
// leads to the select screen and on to the makeup table; the back key works from 2 s after it opens.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace gk {
class Menu;
}

class HairSalon : public gk::Layer {
public:
    /// A scene holding one salon layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static HairSalon* create();

    bool init() override;

    /// Back to the activity select screen.
    void method_golevelscreen();
    /// On to the makeup table.
    void gotonextscreen();
    /// Turns the back key on (a one-shot timer after creation).
    void setKeyPadTouch();
    /// Silences the salon, stops its timers and touches and returns to the activity select screen.
    void keyBackClicked() override;

    /// Seconds after creation before the back key works.
    static constexpr float kBackKeyDelay = 2.0f;

    float POSX = 1.f;  ///< canvas-size form
    float POSY = 1.f;
    gk::Menu* levelsMenu = nullptr;  ///< child of the layer
    gk::Menu* nextMenu = nullptr;    ///< child of the layer

protected:
    HairSalon() = default;
};
