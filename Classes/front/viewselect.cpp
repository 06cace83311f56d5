/*
 * Runs the select screen as a four-page book in which each picture stays a child of the layer and
 * is moved into view or far away. init builds the sprites and buttons for page 1. After that
 * gonext and goprev change page, let char_display place the pictures and then move the arrows to
 * match. A touch is tested against the pictures' current boxes as soon as it begins, so their
 * positions decide which activity opens.
 */
#include "front/viewselect.h"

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
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Front.h"
#include "gamedata/Shared.h"

namespace {

// Positions here are in units of the 768 x 1024 canvas and are multiplied by POSX and POSY where
// they are used.
constexpr gk::Vec2 kPicturePosition{384, 390};
// Far enough out to stay outside the window after scaling: at a factor of 0.5 it is still 10000
// units away. Moving a node here takes it out of sight and out of reach of touches.
constexpr gk::Vec2 kParked{20000, 20000};
constexpr gk::Vec2 kNextPosition{700, 401};
constexpr gk::Vec2 kPrevPosition{65, 401};
constexpr gk::Vec2 kSparklePositions[5] = {{398, 646}, {535, 837}, {651, 404}, {665, 667}, {462, 417}};

}  // namespace

gk::Scene* viewselect::scene() { return sceneWithLayer<viewselect>(); }

viewselect* viewselect::create() { return createLayer(new viewselect()); }

// The position follows each axis separately, but the size uses the mean of both factors, so the
// button keeps its proportions in a window of another shape. Returns the menu and hands the item
// back through the last parameter.
gk::Menu* viewselect::addButton(const char* image, void (viewselect::*action)(), gk::Vec2 position,
                                gk::MenuItemImage*& item)
{
    const float mean = meanScale(POSX, POSY);
    return addSingleButton(this, image, gk::menuCallback(this, action), mean, mean,
                           gk::Vec2{position.x * POSX, position.y * POSY}, 0, &item);
}

bool viewselect::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(false);
    demoClass::VIDIduruvudu_ShowMoreButton();
    demoClass::ShowFullScreenAd();

    setKeypadEnabled(true);
    ResetCharacterLook();

    winSize = gk::Director::getInstance()->getWinSize();
    const ScaleFactors factors = windowScaleFactors();
    POSX = factors.POSX;
    POSY = factors.POSY;
    setTouchEnabled(true);
    // Must agree with what is built below: the first picture in view, the next button in place and
    // the previous button parked.
    page = 1;

    background = gk::Sprite::create(gamedata::front::kSelectBackground);
    if (!background) {
        return false;
    }
    background->setPosition(384 * POSX, 512 * POSY);
    background->setScaleX(POSX);
    // The 1.3 is added to the factor, not multiplied: a POSY of 1 gives 2.3 and a POSY of 0.5
    // gives 1.8.
    background->setScaleY(static_cast<float>(POSY + 1.3));
    addChild(background, 0);

    const float pictureScale = meanScale(POSX, POSY) * 0.95f;
    // Addresses of the fields, so the loop can fill them. The order is the page order and has to
    // match the files in kActivityCards, since entry 0 becomes page 1.
    gk::Sprite** pictures[4] = {&makeover, &hairsalon, &makeupPicture, &dressupPicture};
    const char* const* files = gamedata::front::kActivityCards;
    for (int i = 0; i < 4; ++i) {
        gk::Sprite* picture = gk::Sprite::create(files[i]);
        if (!picture) {
            return false;
        }
        picture->setScale(pictureScale);
        const gk::Vec2 at = i == 0 ? kPicturePosition : kParked;
        picture->setPosition(at.x * POSX, at.y * POSY);
        addChild(picture, 0);
        *pictures[i] = picture;
    }

    for (int i = 0; i < 5; ++i) {
        gk::Sprite* spark = gk::Sprite::create(gamedata::shared::kSparkle);
        if (!spark) {
            return false;
        }
        spark->setPosition(kSparklePositions[i].x * POSX, kSparklePositions[i].y * POSY);
        spark->setScaleX(POSX);
        spark->setScaleY(POSY);
        addChild(spark, 0);
        // The first turn goes from 0 to 90 degrees; after that each one-second turn covers the 180
        // degrees between 90 and -90, and a full swing takes two seconds.
        spark->runAction(gk::RepeatForever::create(
            gk::Sequence::create(gk::RotateTo::create(1.0f, 90), gk::RotateTo::create(1.0f, -90))));
        sparkles[i] = spark;
    }

    // Each later button is created only if the one before it succeeded, so the single test of
    // prevMenu covers all four. The sound item is used only after that test.
    soundMenu = addButton(gamedata::shared::kSoundOn, &viewselect::play_sound, gk::Vec2{700, 50}, soundItem);
    backMenu =
        soundMenu ? addButton(gamedata::shared::kBackButton, &viewselect::goback, gk::Vec2{55, 50}, backItem) : nullptr;
    nextMenu =
        backMenu ? addButton(gamedata::shared::kNextButton, &viewselect::gonext, kNextPosition, nextItem) : nullptr;
    prevMenu = nextMenu ? addButton(gamedata::shared::kPrevButton, &viewselect::goprev, kParked, prevItem) : nullptr;
    if (!prevMenu) {
        return false;
    }

    applySoundSwitch(soundItem);

    snow = gk::ParticleSystemQuad::create(gamedata::shared::kSnow);
    if (!snow) {
        return false;
    }
    // 1050 lies just beyond the 1024 edge of the canvas, so the emitter itself is out of view.
    snow->setPosition(384 * POSX, 1050 * POSY);
    addChild(snow, 0);

    show();
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(false);

    squashLayer(this);
    GoogleAnalytics::sendScreen("Glimmerkin_LevelScreen");
    return true;
}

// Leaves hairsalon where it is. Both callers go on to char_display, which places all four
// pictures, so the final positions come from there.
void viewselect::parkPictures()
{
    makeover->setPosition(2000 * POSX, 20000 * POSY);
    makeupPicture->setPosition(kParked.x * POSX, kParked.y * POSY);
    dressupPicture->setPosition(kParked.x * POSX, kParked.y * POSY);
}

// Page numbers start at 1 and array indexes at 0. For page 3, makeover and hairsalon take parking
// spots 0 and 1, makeupPicture comes into view and dressupPicture takes spot 2.
void viewselect::char_display(int shown)
{
    gk::Sprite* pictures[4] = {makeover, hairsalon, makeupPicture, dressupPicture};
    // Far off the canvas, each at its own spot.
    constexpr gk::Vec2 parking[3] = {{20000, 200000}, {200000, 20000}, {220000, 20000}};
    // Without this check no picture would match, all four would be parked and the fourth would
    // read past the three parking spots.
    if (shown < 1 || shown > 4) {
        return;
    }
    int parked = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == shown - 1) {
            pictures[i]->setPosition(kPicturePosition.x * POSX, kPicturePosition.y * POSY);
        } else {
            pictures[i]->setPosition(parking[parked].x * POSX, parking[parked].y * POSY);
            ++parked;
        }
    }
}

void viewselect::gonext()
{
    // On page 4 nothing is turned, so page never goes above 4 and char_display always gets a valid
    // number.
    if (page <= 3) {
        ++page;
        parkPictures();
        char_display(page);
        nextMenu->setPosition(kNextPosition.x * POSX, kNextPosition.y * POSY);
        prevMenu->setPosition(kPrevPosition.x * POSX, kPrevPosition.y * POSY);
    }
    // Tested after the step, so it sees the page just reached: going from 3 to 4 first puts both
    // arrows in place and then takes the next button away.
    if (page == 4) {
        nextMenu->setPosition(kParked.x * POSX, kParked.y * POSY);
    }
}

void viewselect::goprev()
{
    const float mean = meanScale(POSX, POSY);
    // Both targets are absolute sizes, so repeated presses do not add up: the button goes to the
    // mean scale and then to 1.1 times that. This runs whether or not a page is turned.
    prevItem->runAction(gk::Sequence::create(gk::ScaleTo::create(1.0f, mean),
                                             gk::ScaleTo::create(1.0f, static_cast<float>(1.1 * mean))));
    if (page >= 2) {
        --page;
        parkPictures();
        char_display(page);
        nextMenu->setPosition(kNextPosition.x * POSX, kNextPosition.y * POSY);
        prevMenu->setPosition(kPrevPosition.x * POSX, kPrevPosition.y * POSY);
    }
    // Arriving from page 2, this undoes the placing of the previous button just above, as there is
    // no page before the first.
    if (page == 1) {
        prevMenu->setPosition(kParked.x * POSX, kParked.y * POSY);
        nextMenu->setPosition(kNextPosition.x * POSX, kNextPosition.y * POSY);
    }
}

void viewselect::goback() { openScreen(ScreenId::HelloWorld, ScreenTransition::cut); }

void viewselect::play_sound() { toggleSoundSwitch(soundItem); }

void viewselect::show() { demoClass::VIDIduruvudu_ShowMoreButton(); }

// Needs at least one touch, which the handlers check. The pictures are direct children of the
// layer, so their boxes and this point are in the same space.
gk::Vec2 viewselect::layerPoint(const std::vector<gk::Touch*>& touches) const
{
    const gk::Vec2 canvas = gk::Director::getInstance()->convertToGL(touches.front()->getLocationInView());
    return convertToNodeSpace(canvas);
}

void viewselect::onTouchesBegan(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = layerPoint(touches);

    // Paired by index with the pictures in the next array; change both together. The order is the
    // reverse of the pages: index 0 is dress-up, page 4.
    constexpr ScreenId activities[4] = {ScreenId::dressup, ScreenId::makeup, ScreenId::HairSalon, ScreenId::SpaView};
    gk::Sprite* const tested[4] = {dressupPicture, makeupPicture, hairsalon, makeover};
    for (int i = 0; i < 4; ++i) {
        // The page number is not consulted: parked pictures lie far outside the window, so only
        // the one in view can contain the point.
        if (tested[i]->getBoundingBox().containsPoint(touchLocation)) {
            gk::AudioEngine::getInstance()->playEffect(gamedata::shared::kTapSound);
            openScreen(activities[i], ScreenTransition::slideInFromRight);
            // One touch opens at most one screen.
            return;
        }
    }
}

// Records the point only; a finger that slides onto the picture opens nothing.
void viewselect::onTouchesMoved(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = layerPoint(touches);
}

void viewselect::onTouchesEnded(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchLocation = layerPoint(touches);
}

void viewselect::keyBackClicked() { goback(); }
