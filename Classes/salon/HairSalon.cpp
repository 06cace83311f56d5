// The salon's creation, in the order the scene is put together, and its navigation.

#include "salon/HairSalon.h"

#include "shell/ActivityFrame.h"
#include "shell/GameScreens.h"
#include "shell/GoogleAnalytics.h"
#include "shell/SceneChange.h"
#include "shell/ScreenFitting.h"
#include "shell/RoomKit.h"
#include "shell/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "gamedata/Shared.h"

namespace {

// Multiplied by POSX and POSY in init, so the navigation buttons grow with the canvas: a POSX of
// 1.5 gives a horizontal scale of 0.975.
constexpr float kButtonFactor = 0.65f;
constexpr int kButtonZ = 5000;
constexpr float kStartingVocalDelay = 1.0f;  // seconds after creation
constexpr float kRandomAnimationInterval = 3.0f;
constexpr float kHintInterval = 6.0f;

namespace data = gamedata::salon;

// In the order of the face pictures' enum.
const char* const kFacePictureFiles[kFacePictureCount] = {
    data::kLidFramesLeft[0],  data::kLidFramesLeft[1],  data::kLidFramesLeft[2],  data::kLidFramesLeft[3],
    data::kLidFramesRight[0], data::kLidFramesRight[1], data::kLidFramesRight[2], data::kLidFramesRight[3],
    data::kBrowMoods.normal,  data::kBrowMoods.happy,   data::kBrowMoods.angry,   data::kBrowMoods.sad,
    data::kBrowMoods.blowIn,  data::kBrowMoods.blowOut, data::kLipsMoods.normal,  data::kLipsMoods.happy,
    data::kLipsMoods.angry,   data::kLipsMoods.sad,     data::kLipsMoods.blowIn,
};

// A looping animation of two frames, `seconds` each.
gk::RepeatForever* loopOf(gk::SpriteFrame* first, gk::SpriteFrame* second, float seconds)
{
    // Both pictures last `seconds`, so a call with 0.05 repeats every 0.1 s. The dryer face slots
    // keep the result in a RefPtr, because the loop is built long before it is run.
    return gk::RepeatForever::create(
        gk::Animate::create(gk::Animation::createWithSpriteFrames({first, second}, seconds)));
}

}  // namespace

gk::Scene* HairSalon::scene() { return sceneWithLayer<HairSalon>(); }

// The constructor is protected, so the object has to be allocated inside a member before
// createLayer takes over.
HairSalon* HairSalon::create() { return createLayer(new HairSalon()); }

// Builds the salon in three stages: scale factors and start values, then every sprite and pool,
// then the calls that use them. Any piece that cannot be made ends the build with false, which
// create reports as null.
bool HairSalon::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    hideHomePromotions();
    // Input stays off while the scene is built. The back key and touches return separately,
    // through setKeyPadTouch and TouchEnable.
    setKeypadEnabled(false);
    setTouchEnabled(false);
    const ScaleFactors factors = canvasScaleFactors();
    // Set before anything is placed, since the create steps below multiply positions and scales by
    // these two and would otherwise use the default of 1.
    POSX = factors.POSX;
    POSY = factors.POSY;

    scheduleOnce(&HairSalon::startingVocal, kStartingVocalDelay);
    // Raised a second before startingVocal runs, so the voice already counts as busy while the
    // opening line is still pending.
    voiceBusy = true;
    shelfPage = 1;
    bubbleTagNext = 5000;
    soundGate = true;
    dropTagNext = 2000;

    GoogleAnalytics::sendScreen("Glimmerkin_HairSalon");
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(false);
    scheduleOnce(&HairSalon::setKeyPadTouch, kBackKeyDelay);
    hintEnabled = true;

    const gk::Size win = gk::Director::getInstance()->getWinSize();
    backgroundSprite = addRoomSprite(this, data::kBackground, {win.width / 2, win.height / 2},
                                     {POSX, factor(data::kBackgroundStretch) * POSY}, 0);
    // Only the lowered part of the height follows POSY; kShelfBoardY goes in without it. Depth
    // 6009 is one below the tools and bottles at 6010, which keeps them in front of the board.
    shelfBoard = addRoomSprite(this, gamedata::shared::kShelfBoard,
                               {win.width / 2, factor(data::kShelfBoardY) - factor(data::kShelfBoardLowered) * POSY},
                               {POSX, factor(data::kShelfBoardStretch) * POSY}, 6009);
    // The chain stops at the first failure, and the calls after it rely on it having passed: they
    // work on the tools, strands and hint hand without another null check here.
    if (!backgroundSprite || !shelfBoard || !loadPictures() || !createCharacter() || !createShelf() ||
        !createFingerImages() || !createStrands() || !createEffectPools() || !createHint()) {
        return false;
    }

    schedule(&HairSalon::Random_Animation, kRandomAnimationInterval);
    // The reset leaves no tool active, so it has to come before preselectTool; the other way round
    // it would drop the tool just chosen.
    ResetAllFlag();
    // The dryer's depth for a nozzle above the head: the front strands start drawn over the face.
    giveFrontHairDryerDepth({283 * POSX, 1003 * POSY});
    preselectTool(1);
    schedule(&HairSalon::ShowHint, kHintInterval);
    // Gives the first demonstration straight away, while the timer above brings the repeats.
    // hintEnabled must already be true at this point.
    ShowHint();
    SetDefaultHait();

    // Positions are design coordinates times the canvas factors: with POSX 1.5 the left button
    // stands at x 120 and the right one at 1020. Depth 5000 keeps both below the shelf.
    const NavigationLayout navigation{kButtonFactor * POSX, kButtonFactor * POSY, gk::Vec2{80 * POSX, 1000 * POSY},
                                      gk::Vec2{680 * POSX, 1000 * POSY}, kButtonZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, &nextMenu)) {
        return false;
    }
    squashLayer(this);
    return true;
}

bool HairSalon::loadPictures()
{
    // Style codes start at 1 but the file table starts at 0, so soft curl, code 3, reads row 2.
    // Row 0 of strandFrames stays null and must not be used as a style.
    for (int style = kStraightHair; style <= kSoftCurlHair; ++style) {
        for (int frame = 0; frame < 2; ++frame) {
            strandFrames[style][frame] =
                gk::RefPtr(gk::SpriteFrame::create(data::kStrandFrames[style - kStraightHair][frame]));
            if (!strandFrames[style][frame]) {
                return false;
            }
        }
    }
    for (int i = 0; i < kFacePictureCount; ++i) {
        facePictures[i] = gk::RefPtr(gk::SpriteFrame::create(kFacePictureFiles[i]));
        if (!facePictures[i]) {
            return false;
        }
    }
    splashPicture = gk::RefPtr(gk::TextureCache::getInstance()->addImage(data::kSplash));
    if (!splashPicture) {
        return false;
    }
    constexpr float kBlowFrame = 0.05f;  // seconds per picture of the blowing face
    dryerFaceActions[0] = gk::RefPtr(loopOf(facePictures[kEyelidL3].get(), facePictures[kEyelidL4].get(), kBlowFrame));
    dryerFaceActions[1] = gk::RefPtr(loopOf(facePictures[kEyelidR3].get(), facePictures[kEyelidR4].get(), kBlowFrame));
    // There is one blowing picture for the lips, so it fills both frames. The lips thus get the
    // same kind of looping action as the lids and brows.
    dryerFaceActions[2] =
        gk::RefPtr(loopOf(facePictures[kLipsBlow1].get(), facePictures[kLipsBlow1].get(), kBlowFrame));
    dryerFaceActions[3] =
        gk::RefPtr(loopOf(facePictures[kBrowBlow1].get(), facePictures[kBrowBlow2].get(), kBlowFrame));
    makeFaceActions();
    return true;
}

// Each table row names the field that receives its sprite. Row order matters too: the lids share
// depth 7 with the eyeballs and are added after them, so that they can cover them.
bool HairSalon::createCharacter()
{
    const gk::Vec2 scale{POSX, POSY};
    // The girl, in the order she is put together.
    const SpriteRow<HairSalon> character[] = {
        {data::kEyeWhiteLeft, &HairSalon::eyeWhiteLeftSprite, scale, 7},
        {data::kEyeWhiteRight, &HairSalon::eyeWhiteRightSprite, scale, 3},
        {data::kEyeballLeft, &HairSalon::eyeballLeftSprite, scale, 7},
        {data::kEyeballRight, &HairSalon::eyeballRightSprite, scale, 7},
        {data::kBody, &HairSalon::bodySprite, scale, 5},
        {data::kFace, &HairSalon::faceSprite, scale, 5},
        {data::kNose, &HairSalon::noseSprite, scale, 5},
        {data::kBrows, &HairSalon::eyebrowSprite, scale, 5},
        {data::kLips, &HairSalon::lipsSprite, scale, 5},
        {data::kLidsLeft, &HairSalon::eyelidLeftSprite, scale, 7},
        {data::kLidsRight, &HairSalon::eyelidRightSprite, scale, 7},
    };
    if (!addSprites(this, scale, character)) {
        return false;
    }
    // Mirrors the left eyeball's picture. The field is set only once addSprites has succeeded,
    // hence the check first.
    eyeballLeftSprite->setFlipX(true);
    return true;
}

bool HairSalon::createShelf()
{
    // The batch capacity equals the cap on bubbles and drops kept on the hair, 500 each, so the
    // two should change together.
    dropBatch = gk::SpriteBatchNode::create(data::kDrop, kMaxBubbles);
    bubbleBatch = gk::SpriteBatchNode::create(data::kBubble, kMaxBubbles);
    if (!dropBatch || !bubbleBatch) {
        return false;
    }
    addChild(dropBatch, 6008);
    addChild(bubbleBatch, 6008);

    const gk::Vec2 room{POSX, POSY};
    rightArrow = addPlacedSprite(this, data::kRightArrow, room, room, 6012);
    leftArrow = addPlacedSprite(this, data::kLeftArrow, room, room, 6012);
    if (!rightArrow || !leftArrow) {
        return false;
    }

    for (int number = 1; number <= 12; ++number) {
        // Tools start at the origin; ResetAllFlag later moves them to their slots. Index 0 stays
        // null, so loops over tools begin at 1.
        tools[number] = addRoomSprite(this, data::kToolIcons[number], {}, room, 6010);
        if (!tools[number]) {
            return false;
        }
        // Matches shelfPage, which starts at 1: the first page shows tools 1 to 3.
        tools[number]->setVisible(number <= 3);
    }
    tools[3]->setAnchorPoint({0.7f, 0.85f});
    // As a child of tool 4 the stick moves and hides with it. Its factors are 1 because the parent
    // already carries POSX and POSY; applying 1.5 again would give 2.25.
    growStick = addPlacedSprite(tools[4], data::kGrowStick, {1, 1}, {1, 1}, 2);
    if (!growStick) {
        return false;
    }

    hintHand = addPlacedSprite(this, data::kHintHand, room, room, 6011);
    if (!hintHand) {
        return false;
    }
    hintHand->setRotation(20);
    hintHand->setVisible(false);

    for (int number = 1; number <= 12; ++number) {
        const float bottle = factor(data::kBottleScale);
        colourBottles[number] = addRoomSprite(this, data::kBottle, {}, {bottle * POSX, bottle * POSY}, 6010);
        // The cap is a sibling of the bottle, not a child, so it stays untinted and has to be
        // shown, hidden and moved along with it. The bauble is a child and follows by itself.
        bottleCaps[number] = addRoomSprite(this, data::kBottleCap, {}, {bottle * POSX, bottle * POSY}, 6010);
        if (!colourBottles[number] || !bottleCaps[number] ||
            !addPlacedSprite(colourBottles[number], data::kBauble, {1, 1}, {1, 1}, 2)) {
            return false;
        }
        colourBottles[number]->setVisible(false);
        bottleCaps[number]->setVisible(false);
        colourBottles[number]->setColor(colourOf(data::kBottleColours[number]));
    }

    // The probe serves the strand hit tests through its bounding box and is not meant to be seen:
    // depth -1000 puts it behind the background at 0.
    probe = addPlacedSprite(this, data::kProbe, room, room, -1000);
    return probe != nullptr;
}

bool HairSalon::createFingerImages()
{
    shampooHand = addRoomSprite(this, data::kShampooHand, kParked, {POSX, POSY}, 6010);
    movingTowel = addRoomSprite(this, data::kMovingTowel, kParked, {POSX, POSY}, 6010);
    movingShower = addRoomSprite(this, data::kMovingShower, kParked, {POSX, POSY}, 6009);
    if (!shampooHand || !movingTowel || !movingShower) {
        return false;
    }
    // Same anchor as tool 3, so both pictures hang from the same relative point when given the
    // same position.
    movingShower->setAnchorPoint({0.7f, 0.85f});

    showerParticle = gk::ParticleSystemQuad::create(data::kShowerWater);
    dryerParticle = gk::ParticleSystemQuad::create(data::kDryerAir);
    hairOilParticle = gk::ParticleSystemQuad::create(data::kGrowSparkle);
    if (!showerParticle || !dryerParticle || !hairOilParticle) {
        return false;
    }
    // The water is enlarged through its particle sizes, variances included, so the spread keeps
    // its proportion: 20 with a variance of 4 becomes 30 and 6 at POSY 1.5. The other two emitters
    // are scaled as whole nodes.
    showerParticle->setStartSize(showerParticle->getStartSize() * POSY);
    showerParticle->setStartSizeVar(showerParticle->getStartSizeVar() * POSY);
    showerParticle->setEndSize(showerParticle->getEndSize() * POSY);
    showerParticle->setEndSizeVar(showerParticle->getEndSizeVar() * POSY);
    dryerParticle->setScaleX(POSX);
    dryerParticle->setScaleY(POSY);
    hairOilParticle->setScaleX(POSX);
    hairOilParticle->setScaleY(POSY);
    for (gk::ParticleSystemQuad* particles : {showerParticle, dryerParticle, hairOilParticle}) {
        // Parked far off the canvas, so particles emitted before a tool is used do not show.
        particles->setPosition(kParked);
    }
    addChild(showerParticle, 6008);
    addChild(dryerParticle, 6010);
    addChild(hairOilParticle, 10000);
    return true;
}

void HairSalon::method_golevelscreen() { openScreen(ScreenId::viewselect, ScreenTransition::cut); }

void HairSalon::gotonextscreen() { openScreen(ScreenId::makeup, ScreenTransition::cut); }

void HairSalon::setKeyPadTouch() { setKeypadEnabled(true); }

void HairSalon::TouchEnable() { setTouchEnabled(true); }

void HairSalon::keyBackClicked()
{
    gk::AudioEngine::getInstance()->stopAllEffects();
    // Pending timers go first, so a waiting TouchEnable cannot turn touches back on after the next
    // line, nor a voice or hint timer fire while the screen changes.
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    openScreen(ScreenId::viewselect, ScreenTransition::cut);
}

void HairSalon::RemoveChildSeq(gk::Node* node) { removeChild(node, false); }
