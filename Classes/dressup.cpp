/*
 * Sets up the dress-up layer with a single navigation button, plays its two click sounds and
 * remembers the latest touch. init takes the scale factors from the window and averages them
 * before building the button, whose size depends on that mean. The touch handlers share
 * storeTouch, and both the button's method and the back key replace the scene with the select
 * screen.
 */
#include "dressup.h"

#include "ActivityFrame.h"
#include "GoogleAnalytics.h"
#include "SceneChange.h"
#include "ScreenFitting.h"
#include "SharedFurniture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "viewselect.h"

namespace {
constexpr float kButtonFactor = 0.6f;
constexpr int kButtonZ = 200;
}  // namespace

gk::Scene* dressup::scene() { return sceneWithLayer<dressup>(); }

dressup* dressup::create() { return createLayer(new dressup()); }

bool dressup::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    hideHomePromotions();
    GoogleAnalytics::sendScreen("Glimmerkin_Dressup");
    setKeypadEnabled(true);
    win_size = gk::Director::getInstance()->getWinSize();
    const ScaleFactors factors = windowScaleFactors();
    scale_x = factors.POSX;
    scale_y = factors.POSY;
    // A window of 1536 by 1024 gives factors 2 and 1, so the mean is 1.5.
    mean_scale = meanScale(scale_x, scale_y);
    gk::AudioEngine::getInstance()->stopAllEffects();
    setTouchEnabled(true);

    // The size uses the mean on both axes so the picture keeps its proportions, while the position
    // follows each axis. With factors 2 and 1 the scale is 0.9 and the place is (1454, 1000).
    const NavigationLayout navigation{kButtonFactor * mean_scale, kButtonFactor * mean_scale,
                                      gk::Vec2{727 * scale_x, 1000 * scale_y}, {}, kButtonZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, nullptr)) {
        return false;
    }

    applyEntryAudioRule();
    hideHomePromotions();
    squashLayer(this);
    return true;
}

void dressup::method_golevelscreen() { replaceSceneWith(viewselect::scene()); }

void dressup::btn_press_sound()
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    // Stopping comes before playing, or the new click would be silenced as well.
    audio->stopAllEffects();
    audio->playEffect("Tap Button.mp3");
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(0.5f);
}

void dressup::apply_makeup_sound()
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->playEffect("DV_vocal_50.mp3");
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(0.5f);
}

void dressup::storeTouch(const std::vector<gk::Touch*>& touches)
{
    // The list must not be empty, since front() on an empty vector is undefined; the three
    // handlers check this first. With several touches only the first is kept.
    touchLocation = gk::Director::getInstance()->convertToGL(touches.front()->getLocationInView());
}

void dressup::onTouchesBegan(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    storeTouch(touches);
}

void dressup::onTouchesMoved(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    storeTouch(touches);
}

void dressup::onTouchesEnded(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    storeTouch(touches);
    gk::log("--->  X : %2.0f  Y : %2.0f", static_cast<double>(touchLocation.x), static_cast<double>(touchLocation.y));
}

void dressup::keyBackClicked() { replaceSceneWith(viewselect::scene()); }
