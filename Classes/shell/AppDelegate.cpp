/*
 * Takes the game from launch to its first scene and ties the music volume to pausing. Launch hands
 * the view to the director, fixes the canvas, runs the splash scene, then sets up the tracker and
 * the banner. The background and foreground events form a pair around the director's pause and the
 * music volume.
 */
#include "shell/AppDelegate.h"

#include "shell/AppGlobals.h"
#include "shell/GameScreens.h"
#include "shell/GoogleAnalytics.h"
#include "shell/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

#ifndef GK_TRACKING_ID
#error "GK_TRACKING_ID must be set by the build"
#endif

const char* trackingId() { return GK_TRACKING_ID; }

bool AppDelegate::applicationDidFinishLaunching()
{
    gk::Director* director = gk::Director::getInstance();
    gk::GLView* view = gk::GLView::getInstance();
    director->setOpenGLView(view);

    gk::UserDefault* store = gk::UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 1.0f);
    store->flush();
    store->setBoolForKey("Ad_Gravity_Bottom", true);
    store->flush();

    My_ScreenSize = gk::Size{768.f, 1024.f};
    view->setDesignResolutionSize(My_ScreenSize.width, My_ScreenSize.height, gk::ResolutionPolicy::ExactFit);

    demoClass::My_LanguageCodeIs(0);

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    // The canvas is set before this call, so the splash scene is created with My_ScreenSize at 768
    // by 1024, not (0, 0).
    director->runWithScene(createScreen(ScreenId::SplashActivity));

    GoogleAnalytics::setTrackerWithTrackingId(trackingId());

    demoClass::Initialize_AdmobBanner();
    demoClass::LoadVIDIduruvudu();
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    gk::Director::getInstance()->pause();
    gk::AudioEngine::getInstance()->setBackgroundMusicVolume(0);
}

void AppDelegate::applicationWillEnterForeground()
{
    gk::Director::getInstance()->resume();
    // For any other value of `music` neither branch runs, and the volume stays at the 0 set on
    // entering the background.
    if (music == 1) {
        gk::AudioEngine::getInstance()->setBackgroundMusicVolume(0.5f);
    } else if (music == 0) {
        gk::AudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);
    }
}
