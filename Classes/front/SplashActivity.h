#pragma once
// The first screen: the splash picture and a play button that starts the music and opens the home
// screen. Only the point where the finger lifts counts.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class SplashActivity : public gk::Layer {
public:
    /// A scene holding one splash layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static SplashActivity* create();

    bool init() override;

    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override;
    /// Hands over to the Java side; the game stays where it is.
    void keyBackClicked() override;

    gk::Size winSize;
    float POSX = 1.f;
    float POSY = 1.f;
    gk::Vec2 touchLocation;  ///< last touch, in the layer's own coordinates
    gk::Sprite* splash = nullptr;  ///< child of the layer
    gk::Sprite* playButton = nullptr;  ///< child of the layer

protected:
    SplashActivity() = default;

private:
    gk::Vec2 layerPoint(const std::vector<gk::Touch*>& touches) const;
};
