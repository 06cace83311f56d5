/*
 * Carries game requests to static Java methods and rescales the running scene. The Java calls
 * share one pattern: look the method up, return quietly if it is missing, call it, then release
 * the local references. Two helpers cover the signatures that return the activity or take a
 * string. The scene scaling stands apart: it works from the global ScalePixels and keeps its
 * result in the user defaults.
 */
#include "demoClass.h"

#include <cmath>
#include <cstdio>

#include "AppGlobals.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

/// The main activity's static methods that hand back the activity (a result nobody uses).
constexpr const char* kActivitySignature = "()Lcom/glimmerkin/winter/glimmerkin;";
constexpr const char* kStringArgSignature = "(Ljava/lang/String;)V";

// Calls a static method returning the activity instance, dropping the result and every local
// reference the call made.
void callActivityMethod(const char* method)
{
    const gk::JavaMethod m = gk::JavaBridge::getStaticMethod(kMainActivityClass, method, kActivitySignature);
    if (!m.found) {
        return;
    }
    gk::JavaObject result = gk::JavaBridge::callStaticObject(m);
    gk::JavaBridge::deleteLocalRef(result);
    gk::JavaBridge::deleteLocalRef(m.classRef);
}

// The class is a parameter because callers target both the main activity and the bridge class. The
// text is copied into a Java string that is released after the call.
void callStringMethod(const char* cls, const char* method, const char* text)
{
    const gk::JavaMethod m = gk::JavaBridge::getStaticMethod(cls, method, kStringArgSignature);
    if (!m.found) {
        return;
    }
    gk::JavaObject str = gk::JavaBridge::newString(text);
    gk::JavaBridge::callStaticVoid(m, str);
    gk::JavaBridge::deleteLocalRef(str);
    gk::JavaBridge::deleteLocalRef(m.classRef);
}

}  // namespace

void demoClass::VIDIduruvudu_ShowMoreButton() { callActivityMethod("showMore"); }

void demoClass::VIDIduruvudu_HideMoreButton() { callActivityMethod("hideMore"); }

void demoClass::VIDIduruvudu_ShowHomeScreenPopup(bool show)
{
    // The flag chooses between two Java methods, as this signature takes no arguments.
    callActivityMethod(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd()
{
    // This method returns void, so its signature does not fit callActivityMethod and the lookup is
    // written out here.
    const gk::JavaMethod m = gk::JavaBridge::getStaticMethod(kEngineActivityClass, "showInterstitialAd", "()V");
    if (!m.found) {
        return;
    }
    gk::JavaBridge::callStaticVoid(m);
    gk::JavaBridge::deleteLocalRef(m.classRef);
}

void demoClass::getInstance()
{
    gk::log("Open Web View......");
    callActivityMethod("getInstance");
    gk::log("Back Key Click");
}

void demoClass::My_LanguageCodeIs(int /*languageCode*/)
{
    // The Java side expects the code 13 whatever the device language is.
    char text[16];
    // Two digits and the terminator take 3 of the 16 bytes.
    std::snprintf(text, sizeof text, "%d", 13);
    callStringMethod(kMainActivityClass, "call_multilang", text);
}

void demoClass::Open_Share_Sheet() { callStringMethod(kBridgeClass, "SaveImageAndroidJNI", "Image_Save.png"); }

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
        // A ScalePixels of 90 gives 0.9 plus 0.01, a target of 0.91.
        target = static_cast<float>(static_cast<double>(ScalePixels / 100.0f) + 0.01);
    } else {
        gk::log("Scale :e %f", static_cast<double>(ScalePixels));
        if (running) {
            running->setAnchorPoint(gk::Vec2{0.5f, 0.0f});  // the bottom edge stays put
        }
        // The sum is built negative and fabs turns it round: 90 gives -0.91 and then 0.91, the
        // same size as in the other branch. Only the anchor differs.
        target = std::fabs(static_cast<float>(-static_cast<double>(ScalePixels / 100.0f) - 0.01));
    }
    gk::log("Scale : %f", static_cast<double>(target));

    // With no running scene, or one already at exactly this height, nothing is animated and the
    // stored ratio is left alone.
    if (!running || running->getScaleY() == target) {
        return;
    }
    // Width goes to 1 and only the height takes the target, over half a second.
    running->runAction(gk::ScaleTo::create(0.5f, 1.0f, target));
    // The target is stored, not the scene's present scale, because the action has only just been
    // started.
    store->setFloatForKey("Scale_Ratio", target);
    store->flush();
    gk::log("Scale : %f", static_cast<double>(store->getFloatForKey("Scale_Ratio")));
}
