/*
 * Builds the spa layer and leads back to the select screen or on to the hair salon. init stores
 * the canvas factors first, since the navigation layout is computed from them, and reports the
 * screen to analytics only once the buttons exist. A failed step returns false before that report
 * is sent.
 */
#include "SpaView.h"

#include "ActivityFrame.h"
#include "GoogleAnalytics.h"
#include "HairSalon.h"
#include "SceneChange.h"
#include "ScreenFitting.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "viewselect.h"

namespace {
constexpr float kButtonFactor = 0.65f;
constexpr int kButtonZ = 2500;
}  // namespace

gk::Scene* SpaView::scene() { return sceneWithLayer<SpaView>(); }

SpaView* SpaView::create() { return createLayer(new SpaView()); }

bool SpaView::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    hideHomePromotions();

    const ScaleFactors factors = canvasScaleFactors();
    POSX = factors.POSX;
    POSY = factors.POSY;
    currentPage = 1;
    // Back key and touches work from the start, with no delay timer.
    setKeypadEnabled(true);
    setTouchEnabled(true);

    // With POSY at 1.5 both buttons stand at y 1380, which is 920 times 1.5.
    const NavigationLayout navigation{kButtonFactor * POSX, kButtonFactor * POSY, gk::Vec2{80 * POSX, 920 * POSY},
                                      gk::Vec2{680 * POSX, 920 * POSY}, kButtonZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, &nextMenu)) {
        return false;
    }

    squashLayer(this);
    GoogleAnalytics::sendScreen("Glimmerkin_Spaview");
    return true;
}

void SpaView::method_golevelscreen() { replaceSceneWith(viewselect::scene()); }

void SpaView::gotonextscreen() { replaceSceneWith(HairSalon::scene()); }

void SpaView::keyBackClicked()
{
    gk::log("in keybackclicked");
    gk::AudioEngine::getInstance()->stopAllEffects();
    replaceSceneWith(viewselect::scene());
}
