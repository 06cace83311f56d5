#pragma once
// The home screen: sparkles and snow over the holiday background, a pulsing start button that opens
// the activity select screen, the sound switch, and a share button that saves a picture of the screen
// (without its buttons) and hands it to the share sheet. Opening it starts a fresh look.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace gk {
class Menu;
class MenuItemImage;
class ParticleSystemQuad;
class Sprite;
}  // namespace gk

class HelloWorld : public gk::Layer {
public:
    /// A scene holding one home layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static HelloWorld* create();

    bool init() override;

    /// The sound switch.
    void play_sound();
    /// Saves the share picture (`kSharePictureName`, "Image_Save.png") and opens the share sheet; touches and the share
    /// button rest for 2 s.
    void gosharescreen();
    /// Touches and the share button work again (2 s after a share).
    void TouchEnable();
    /// The Java side's "more" button comes back (0.5 s after a share).
    void more_delay();

    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override;
    /// Hands over to the Java side; the game stays where it is.
    void keyBackClicked() override;

    /// Seconds after a share before touches work again.
    static constexpr float kShareTouchPause = 2.0f;
    /// Seconds after a share before the "more" button returns.
    static constexpr float kShareMoreDelay = 0.5f;

    gk::Size winSize;
    float POSX = 1.f;
    float POSY = 1.f;
    gk::Vec2 touchLocation;  ///< last touch, canvas coordinates
    // Children of the layer (not owned here).
    gk::Sprite* background = nullptr;
    gk::Sprite* startButton = nullptr;
    gk::Sprite* sparkles[5] = {};
    gk::ParticleSystemQuad* snow = nullptr;
    gk::MenuItemImage* soundItem = nullptr;
    gk::Menu* soundMenu = nullptr;
    gk::MenuItemImage* shareItem = nullptr;
    gk::Menu* shareMenu = nullptr;

protected:
    HelloWorld() = default;

private:
    gk::Vec2 canvasPoint(const std::vector<gk::Touch*>& touches) const;
};
