/*
 * Passes the game's requests to Java through callJava, callJavaForObject and callJavaWithText, the
 * last for calls that carry a string. The request methods keep no state and return nothing, so a
 * caller learns nothing of the outcome. ScaleMyView_Global works on the engine instead: it reads
 * ScalePixels and the stored gravity flag, picks the edge to hold still and animates the running
 * scene.
 */
#include "shell/demoClass.h"

#include <cmath>
#include <cstdio>

#include "shell/AppGlobals.h"
#include "shell/JavaContract.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

void demoClass::VIDIduruvudu_ShowMoreButton() { callJavaForObject(JavaCall::showMore); }

void demoClass::VIDIduruvudu_HideMoreButton() { callJavaForObject(JavaCall::hideMore); }

void demoClass::VIDIduruvudu_ShowHomeScreenPopup(bool show)
{
    callJavaForObject(show ? JavaCall::mainScreenTrue : JavaCall::mainScreenFalse);
}

void demoClass::ShowFullScreenAd() { callJava(JavaCall::showInterstitialAd); }

void demoClass::getInstance()
{
    gk::log("Open Web View......");
    callJavaForObject(JavaCall::getInstance);
    gk::log("Back Key Click");
}

void demoClass::My_LanguageCodeIs(int /*languageCode*/)
{
    // The Java side expects the code 13 whatever the device language is.
    char text[16];
    std::snprintf(text, sizeof text, "%d", 13);
    callJavaWithText(JavaCall::call_multilang, text);
}

void demoClass::Open_Share_Sheet() { callJavaWithText(JavaCall::SaveImageAndroidJNI, kSharePictureName); }

void demoClass::Initialize_AdmobBanner() {}

void demoClass::LoadVIDIduruvudu() {}

void demoClass::ScaleMyView_Global()
{
    gk::UserDefault* store = gk::UserDefault::getInstance();
    gk::Scene* running = gk::Director::getInstance()->getRunningScene();
    const bool gravityBottom = store->getBoolForKey("Ad_Gravity_Bottom");

    float target = 0.f;
    if (gravityBottom) {
        if (running) {
            running->setAnchorPoint(gk::Vec2{0.5f, 1.0f});  // the top edge stays put
        }
        // ScalePixels counts as a percentage, with 0.01 added: 90 gives 0.91. For values from 0 up
        // the other branch reaches the same number through fabs, so only the anchor differs.
        target = static_cast<float>(static_cast<double>(ScalePixels / 100.0f) + 0.01);
    } else {
        gk::log("Scale :e %f", static_cast<double>(ScalePixels));
        if (running) {
            running->setAnchorPoint(gk::Vec2{0.5f, 0.0f});  // the bottom edge stays put
        }
        target = std::fabs(static_cast<float>(-static_cast<double>(ScalePixels / 100.0f) - 0.01));
    }
    gk::log("Scale : %f", static_cast<double>(target));

    // The exact comparison drops a repeated request once the scene stands at the target; nothing
    // is animated or stored then, nor when no scene is running.
    if (!running || running->getScaleY() == target) {
        return;
    }
    running->runAction(gk::ScaleTo::create(0.5f, 1.0f, target));
    store->setFloatForKey("Scale_Ratio", target);
    store->flush();
    gk::log("Scale : %f", static_cast<double>(store->getFloatForKey("Scale_Ratio")));
}
