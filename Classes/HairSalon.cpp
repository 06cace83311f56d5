/*
 * Builds the salon layer and swaps the running scene for the select screen or the makeup table.
 * init reads the scale factors before laying out the navigation buttons, because their sizes and
 * positions are products of POSX and POSY. Leaving by the back key also stops effects and timers,
 * which the two button routes do not do here.
 */
#include "HairSalon.h"

#include "ActivityFrame.h"
#include "GoogleAnalytics.h"
#include "SceneChange.h"
#include "ScreenFitting.h"
#include "demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "makeup.h"
#include "viewselect.h"

namespace {
constexpr float kButtonFactor = 0.65f;
constexpr int kButtonZ = 5000;
}  // namespace

gk::Scene* HairSalon::scene() { return sceneWithLayer<HairSalon>(); }

HairSalon* HairSalon::create() { return createLayer(new HairSalon()); }

bool HairSalon::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    hideHomePromotions();
    setKeypadEnabled(false);
    setTouchEnabled(false);

    const ScaleFactors factors = canvasScaleFactors();
    POSX = factors.POSX;
    POSY = factors.POSY;

    GoogleAnalytics::sendScreen("Glimmerkin_HairSalon");
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(false);
    // The keypad was switched off above, so back presses do nothing until this timer fires once.
    scheduleOnce(&HairSalon::setKeyPadTouch, kBackKeyDelay);

    // With POSX at 0.5 the two buttons stand at x 40 and x 340.
    const NavigationLayout navigation{kButtonFactor * POSX, kButtonFactor * POSY, gk::Vec2{80 * POSX, 1000 * POSY},
                                      gk::Vec2{680 * POSX, 1000 * POSY}, kButtonZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, &nextMenu)) {
        return false;
    }

    squashLayer(this);
    return true;
}

void HairSalon::method_golevelscreen() { replaceSceneWith(viewselect::scene()); }

void HairSalon::gotonextscreen() { replaceSceneWith(makeup::scene()); }

void HairSalon::setKeyPadTouch() { setKeypadEnabled(true); }

void HairSalon::keyBackClicked()
{
    gk::AudioEngine::getInstance()->stopAllEffects();
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    replaceSceneWith(viewselect::scene());
}
