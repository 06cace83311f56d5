/*
 * Builds the splash layer and turns a touch that ends on the play button into looping music and a
 * move to the home screen. init works out the window scale once, and the two sprites are placed
 * and sized with it. The touch handlers share layerPoint and touchLocation, and only
 * onTouchesEnded acts on the result. It uses playButton without a null check, so it relies on init
 * having succeeded.
 */
#include "front/SplashActivity.h"

#include "shell/GameScreens.h"
#include "shell/SceneChange.h"
#include "shell/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "gamedata/Front.h"
#include "gamedata/Shared.h"

gk::Scene* SplashActivity::scene() { return sceneWithLayer<SplashActivity>(); }

SplashActivity* SplashActivity::create() { return createLayer(new SplashActivity()); }

bool SplashActivity::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    setKeypadEnabled(true);
    setTouchEnabled(true);

    winSize = gk::Director::getInstance()->getWinSize();
    demoClass::VIDIduruvudu_HideMoreButton();

    // Only a portrait window changes the factors; otherwise both stay at 1. A 640 x 960 window
    // gives 640 / 768 = 0.833 and 960 / 1024 = 0.9375, which puts the splash at (320, 480), its
    // centre.
    if (winSize.width < winSize.height) {
        POSX = winSize.width / 768;
        POSY = winSize.height / 1024;
    }

    splash = gk::Sprite::create(gamedata::front::kSplash);
    if (!splash) {
        return false;
    }
    splash->setPosition(384 * POSX, 512 * POSY);
    splash->setScaleX(POSX);
    splash->setScaleY(POSY);
    addChild(splash, 0);

    playButton = gk::Sprite::create(gamedata::front::kPlayButton);
    if (!playButton) {
        return false;
    }
    // 236 scaled by width / 1024: 177 on the 768 x 1024 canvas.
    playButton->setPosition(398 * POSX, 236 * (winSize.width / 1024));
    playButton->setScaleX(POSX);
    playButton->setScaleY(POSY);
    addChild(playButton, 0);
    return true;
}

// The list must not be empty, because front() has no defined result then; each handler checks
// first. Only the first touch is used.
gk::Vec2 SplashActivity::layerPoint(const std::vector<gk::Touch*>& touches) const
{
    const gk::Vec2 canvas = gk::Director::getInstance()->convertToGL(touches.front()->getLocationInView());
    return convertToNodeSpace(canvas);
}

void SplashActivity::onTouchesBegan(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = layerPoint(touches);
}

void SplashActivity::onTouchesMoved(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = layerPoint(touches);
}

void SplashActivity::onTouchesEnded(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = layerPoint(touches);
    if (playButton->getBoundingBox().containsPoint(touchLocation)) {
        gk::AudioEngine::getInstance()->playBackgroundMusic(gamedata::shared::kMusic, true);
        gk::AudioEngine::getInstance()->setBackgroundMusicVolume(0.5f);
        openScreen(ScreenId::HelloWorld, ScreenTransition::cut);
    }
}

void SplashActivity::keyBackClicked() { demoClass::getInstance(); }
