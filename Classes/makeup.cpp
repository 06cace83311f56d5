/*
 * Sets up a makeup layer with its two navigation buttons and switches from it to the select screen
 * or the dress-up room. init takes the window factors before laying out the buttons, because their
 * size and position depend on them.
 */
#include "makeup.h"

#include "ActivityFrame.h"
#include "GoogleAnalytics.h"
#include "SceneChange.h"
#include "ScreenFitting.h"
#include "SharedFurniture.h"
#include "dressup.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "viewselect.h"

namespace {
constexpr float kButtonFactor = 0.65f;
constexpr int kButtonZ = 200;
}  // namespace

gk::Scene* makeup::scene() { return sceneWithLayer<makeup>(); }

makeup* makeup::create() { return createLayer(new makeup()); }

bool makeup::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    hideHomePromotions();
    GoogleAnalytics::sendScreen("Glimmerkin_Makeup");

    setKeypadEnabled(true);
    // Silences effects still playing when this screen is created.
    gk::AudioEngine::getInstance()->stopAllEffects();

    win_size = gk::Director::getInstance()->getWinSize();
    const ScaleFactors factors = windowScaleFactors();
    scale_x = factors.POSX;
    scale_y = factors.POSY;
    setTouchEnabled(true);

    // On a 384 x 512 window both factors are 0.5, so the buttons are scaled to 0.325 and stand at
    // (40, 500) and (340, 500).
    const NavigationLayout navigation{kButtonFactor * scale_x, kButtonFactor * scale_y,
                                      gk::Vec2{80 * scale_x, 1000 * scale_y}, gk::Vec2{680 * scale_x, 1000 * scale_y},
                                      kButtonZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, &nextMenu)) {
        return false;
    }

    applyEntryAudioRule();
    hideHomePromotions();
    squashLayer(this);
    return true;
}

void makeup::method_golevelscreen() { replaceSceneWith(viewselect::scene()); }

void makeup::gotonextscreen() { replaceSceneWith(dressup::scene()); }

void makeup::btn_press_sound()
{
    // Stopping first keeps quick presses from piling up sounds.
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->playEffect("Tap Button.mp3");
}

void makeup::apply_makeup_sound()
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->playEffect("DV_vocal_50.mp3");
}

void makeup::keyBackClicked() { replaceSceneWith(viewselect::scene()); }
