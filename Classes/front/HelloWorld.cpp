/*
 * Builds the home screen and runs it: init lays out the pictures, menus and looping animations,
 * and the touch handlers and menu callbacks take over from there. Positions are given on a 768 by
 * 1024 canvas and multiplied by POSX and POSY, so these must be set before anything is placed. A
 * touch on the start button leaves for the select screen. Sharing hides the buttons, draws the
 * scene into a picture, saves it and opens the share sheet, while two one-shot timers bring back
 * the controls it switched off.
 */
#include "front/HelloWorld.h"

#include "shell/AppGlobals.h"
#include "shell/GameScreens.h"
#include "shell/GoogleAnalytics.h"
#include "shell/SceneChange.h"
#include "shell/ScreenFitting.h"
#include "shell/SharedFurniture.h"
#include "shell/demoClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Front.h"
#include "gamedata/Shared.h"

namespace {

// Position is in canvas units, before POSX and POSY are applied.
struct SparkleSpec {
    gk::Vec2 position;
    float seconds;  // each half of the swing
};

// One entry for each element of HelloWorld::sparkles; the loop in init runs over both with the
// same index. The differing times keep the stars from swinging in step.
constexpr SparkleSpec kSparkles[5] = {
    {{398, 646}, 0.8f}, {{535, 837}, 1.0f}, {{651, 404}, 1.5f}, {{665, 667}, 0.5f}, {{462, 417}, 1.0f},
};

}  // namespace

gk::Scene* HelloWorld::scene() { return sceneWithLayer<HelloWorld>(); }

HelloWorld* HelloWorld::create() { return createLayer(new HelloWorld()); }

// Gives up with false at the first piece that cannot be created, so code that runs after a
// successful init may use the child pointers without checking them.
bool HelloWorld::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen("Glimmerkin_MainScreen");
    setKeypadEnabled(true);

    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->playBackgroundMusic(gamedata::shared::kMusic, true);

    winSize = gk::Director::getInstance()->getWinSize();
    const ScaleFactors factors = windowScaleFactors();
    POSX = factors.POSX;
    POSY = factors.POSY;
    // One factor for both axes: buttons scaled by it keep their proportions, whereas POSX and POSY
    // stretch a picture to the window.
    const float mean = meanScale(POSX, POSY);

    setTouchEnabled(true);
    ResetCharacterLook();

    background = gk::Sprite::create(gamedata::front::kHomeBackground);
    if (!background) {
        return false;
    }
    // 384, 512 is the middle of the 768 by 1024 canvas.
    background->setPosition(384 * POSX, 512 * POSY);
    background->setScaleX(POSX);
    background->setScaleY(POSY);
    addChild(background, 0);

    startButton = gk::Sprite::create(gamedata::front::kStartButton);
    if (!startButton) {
        return false;
    }
    startButton->setPosition(554 * POSX, 545 * POSY);
    startButton->setScaleX(POSX);
    startButton->setScaleY(POSY);
    addChild(startButton, 0);
    // A 2 s cycle between mean and 1.1 times mean. The first scaling also evens out the separate X
    // and Y scales set above.
    startButton->runAction(gk::RepeatForever::create(gk::Sequence::create(
        gk::ScaleTo::create(1.0f, mean), gk::ScaleTo::create(1.0f, static_cast<float>(1.1 * mean)))));

    for (int i = 0; i < 5; ++i) {
        gk::Sprite* spark = gk::Sprite::create(gamedata::shared::kSparkle);
        if (!spark) {
            return false;
        }
        spark->setPosition(kSparkles[i].position.x * POSX, kSparkles[i].position.y * POSY);
        spark->setScaleX(POSX);
        spark->setScaleY(POSY);
        addChild(spark, 0);
        // Swings between 0 and 90 degrees. With 0.8 s a full cycle takes 1.6 s; the very first
        // half shows no movement, since the star already stands at 0.
        spark->runAction(gk::RepeatForever::create(gk::Sequence::create(
            gk::RotateTo::create(kSparkles[i].seconds, 0), gk::RotateTo::create(kSparkles[i].seconds, 90))));
        sparkles[i] = spark;
    }

    soundItem = gk::MenuItemImage::create(gamedata::shared::kSoundOn, gamedata::shared::kSoundOn,
                                          gk::menuCallback(this, &HelloWorld::play_sound));
    if (!soundItem) {
        return false;
    }
    soundItem->setScaleX(mean);
    soundItem->setScaleY(mean);
    soundMenu = gk::Menu::create(soundItem, nullptr);
    if (!soundMenu) {
        return false;
    }
    soundMenu->setPosition(540 * POSX, 88 * POSY);
    addChild(soundMenu, 0);

    snow = gk::ParticleSystemQuad::create(gamedata::shared::kSnow);
    if (!snow) {
        return false;
    }
    // 26 units above the canvas's top edge of 1024, so the flakes drift in from outside the
    // picture.
    snow->setPosition(384 * POSX, 1050 * POSY);
    addChild(snow, 0);

    applySoundSwitch(soundItem);

    shareItem = gk::MenuItemImage::create(gamedata::shared::kShareButton, gamedata::shared::kShareButton,
                                          gk::menuCallback(this, &HelloWorld::gosharescreen));
    if (!shareItem) {
        return false;
    }
    shareItem->setScaleX(mean);
    shareItem->setScaleY(mean);
    shareMenu = gk::Menu::create(shareItem, nullptr);
    if (!shareMenu) {
        return false;
    }
    shareMenu->setPosition(540 * POSX, 210 * POSY);
    shareMenu->setEnabled(true);
    shareMenu->setVisible(true);
    addChild(shareMenu, 200);

    // Reached only when everything above was built; a failed init leaves the Java side's popup and
    // button alone.
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(true);
    demoClass::VIDIduruvudu_ShowMoreButton();
    return true;
}

void HelloWorld::play_sound() { toggleSoundSwitch(soundItem); }

void HelloWorld::gosharescreen()
{
    demoClass::VIDIduruvudu_HideMoreButton();
    // Both timers are set before the picture is tried, so the "more" button, touches and the share
    // button come back even when the method returns early or the save fails.
    scheduleOnce(&HelloWorld::more_delay, kShareMoreDelay);

    // The layer's touches and the share menu are switched off separately, as the start button
    // listens through the layer and the share button through its menu. This keeps a second tap
    // from starting another share.
    setTouchEnabled(false);
    shareMenu->setEnabled(false);
    scheduleOnce(&HelloWorld::TouchEnable, kShareTouchPause);

    gk::AudioEngine::getInstance()->playEffect(gamedata::shared::kShareSound);
    gk::TextureCache::getInstance()->removeAllTextures();

    gk::RenderTexture* picture = gk::RenderTexture::create(768, 1024);
    if (!picture || !picture->getRenderer()) {
        return;
    }
    picture->setPosition(384 * POSX, 512 * POSY);

    // The buttons stay out of the picture; all of this happens between two frames, so the player
    // never sees them go.
    soundMenu->setVisible(false);
    shareMenu->setVisible(false);
    startButton->setVisible(false);

    picture->begin();
    // Draws from the parent, so the whole scene gets into the picture. The layer must already be
    // in a scene, which holds when its own button makes the call.
    getParent()->visit(picture->getDrawList(), gk::AffineTransform::identity());
    picture->end();
    // The save is atomic: the share sheet never finds a half-written picture.
    const bool saved = picture->saveToFile(kSharePictureName);
    if (saved) {
        gk::log("Image Captured Successfully");
    }

    // The buttons return whether or not the save worked; only the share sheet depends on it.
    soundMenu->setVisible(true);
    shareMenu->setVisible(true);
    startButton->setVisible(true);

    if (saved) {
        demoClass::Open_Share_Sheet();
    }
}

void HelloWorld::TouchEnable()
{
    setTouchEnabled(true);
    shareMenu->setEnabled(true);
}

void HelloWorld::more_delay() { demoClass::VIDIduruvudu_ShowMoreButton(); }

// Needs at least one touch, since front() on an empty vector is undefined; each handler checks
// that first. Further fingers are ignored.
gk::Vec2 HelloWorld::canvasPoint(const std::vector<gk::Touch*>& touches) const
{
    return gk::Director::getInstance()->convertToGL(touches.front()->getLocationInView());
}

void HelloWorld::onTouchesBegan(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = canvasPoint(touches);
    // Opens on touch-down, without waiting for the release. The box follows the button's current
    // scale, so the area that responds grows and shrinks with the pulse.
    if (startButton->getBoundingBox().containsPoint(touchLocation)) {
        openScreen(ScreenId::viewselect, ScreenTransition::cut);
    }
}

// Moving or lifting a finger only updates touchLocation; sliding onto the start button does not
// open anything.
void HelloWorld::onTouchesMoved(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = canvasPoint(touches);
}

void HelloWorld::onTouchesEnded(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = canvasPoint(touches);
}

void HelloWorld::keyBackClicked() { demoClass::getInstance(); }
