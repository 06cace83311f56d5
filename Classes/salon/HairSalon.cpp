// The salon's creation, in the order the scene is put together, and its navigation.

#include "salon/HairSalon.h"

#include "shell/ActivityFrame.h"
#include "shell/GameScreens.h"
#include "shell/GoogleAnalytics.h"
#include "shell/SceneChange.h"
#include "shell/ScreenFitting.h"
#include "shell/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

constexpr float kButtonFactor = 0.65f;
constexpr int kButtonZ = 5000;
constexpr float kStartingVocalDelay = 1.0f;  // seconds after creation
constexpr float kRandomAnimationInterval = 3.0f;
constexpr float kHintInterval = 6.0f;

struct CharacterPart {
    const char* image;
    gk::Vec2 position;  // design units
    int z;
    gk::Sprite* HairSalon::*field;
};

// The girl, in the order she is put together.
const CharacterPart kCharacter[] = {
    {"hairsalon_eyewhite_L.png", {336.18f, 593.91f}, 7, &HairSalon::eyeWhiteLeftSprite},
    {"hairsalon_eyewhite_R.png", {4740000.93f, 507.03f}, 3, &HairSalon::eyeWhiteRightSprite},
    {"HV_eyeball_L.png", {253.3f, 592.89f}, 7, &HairSalon::eyeballLeftSprite},
    {"HV_eyeball_R.png", {426.95f, 593.89f}, 7, &HairSalon::eyeballRightSprite},
    {"Hairsalon_Body.png", {412.04f, 245.52f}, 5, &HairSalon::bodySprite},
    {"Hairsalon_face.png", {334.13f, 636.7f}, 5, &HairSalon::faceSprite},
    {"Hairsalon_Nose.png", {342.13f, 532.96f}, 5, &HairSalon::noseSprite},
    {"Hairalon_EyeBrow_normal.png", {332.18f, 651.83f}, 5, &HairSalon::eyebrowSprite},
    {"Hairsalon_Lips_Normal.png", {342.13f, 459.05f}, 5, &HairSalon::lipsSprite},
    {"hairsalon_eyeani_L1.png", {237.31f, 592.83f}, 7, &HairSalon::eyelidLeftSprite},
    {"hairsalon_eyeani_R1.png", {441.f, 594.78f}, 7, &HairSalon::eyelidRightSprite},
};

// The twelve shelf icons by tool number.
const char* const kToolImages[13] = {
    nullptr,
    "hairsalon_panel_shampoo.png",
    "hairsalon_panel_towel.png",
    "hairsalon_panel_shower.png",
    "hairsalon_panel_hairgrow.png",
    "hairsalon_panel_comb.png",
    "hairsalon_panelHairDryer.png",
    "hairsalon_panel_scissor.png",
    "hairsalon_panel_rimmer.png",
    "hairsalon_panel_hairtatner.png",
    "hairsalon_panel_haircurler.png",
    "hairsalon_panelhairollcurler.png",
    "hairsalon_panel_lezar.png",
};

// The bottles' colours by bottle number.
const gk::Color3B kBottleColours[13] = {
    {},           {26, 159, 202}, {6, 68, 185},  {65, 0, 112},   {76, 231, 41}, {255, 240, 205}, {255, 0, 0},
    {251, 81, 0}, {10, 10, 10},   {219, 0, 168}, {204, 253, 76}, {60, 14, 8},   {250, 222, 130},
};

const char* const kFacePictureFiles[kFacePictureCount] = {
    "hairsalon_eyeani_L1.png",    "hairsalon_eyeani_L2.png",    "hairsalon_eyeani_L3.png",
    "hairsalon_eyeani_L4.png",    "hairsalon_eyeani_R1.png",    "hairsalon_eyeani_R2.png",
    "hairsalon_eyeani_R3.png",    "hairsalon_eyeani_R4.png",    "Hairalon_EyeBrow_normal.png",
    "Hairalon_EyeBrow_happy.png", "Hairalon_EyeBrow_angry.png", "Hairalon_EyeBrow_sad.png",
    "Hairalon_EyeBrow_blow1.png", "Hairalon_EyeBrow_blow2.png", "Hairsalon_Lips_Normal.png",
    "Hairsalon_Lips_happy.png",   "Hairsalon_Lips_angry.png",   "Hairsalon_Lips_sad.png",
    "Hairsalon_Lips_blow1.png",
};

const char* const kStrandFiles[4][2] = {
    {nullptr, nullptr},
    {"Straight_Hair_1.png", "Straight_Hair_2.png"},
    {"Curl_Hair_1.png", "Curl_Hair_2.png"},
    {"Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"},
};

// A sprite of `file` scaled (sx, sy) at `position`, added to `layer` at `z`; null when the picture is
// missing.
gk::Sprite* addSprite(gk::Node* layer, const char* file, gk::Vec2 position, float sx, float sy, int z)
{
    gk::Sprite* sprite = gk::Sprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(position);
    sprite->setScaleX(sx);
    sprite->setScaleY(sy);
    layer->addChild(sprite, z);
    return sprite;
}

// A looping animation of two frames, `seconds` each.
gk::RepeatForever* loopOf(gk::SpriteFrame* first, gk::SpriteFrame* second, float seconds)
{
    return gk::RepeatForever::create(
        gk::Animate::create(gk::Animation::createWithSpriteFrames({first, second}, seconds)));
}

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

    scheduleOnce(&HairSalon::startingVocal, kStartingVocalDelay);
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
    backgroundSprite = addSprite(this, "Hairsalon_bg.png", {win.width / 2, win.height / 2}, POSX, 1.25f * POSY, 0);
    shelfBoard = addSprite(this, "makeupshelf.png", {win.width / 2, 90 - 200 * POSY}, POSX, 1.45f * POSY, 6009);
    if (!backgroundSprite || !shelfBoard || !loadPictures() || !createCharacter() || !createShelf() ||
        !createFingerImages() || !createStrands()) {
        return false;
    }

    schedule(&HairSalon::Random_Animation, kRandomAnimationInterval);
    ResetAllFlag();
    // The dryer's depth for a nozzle above the head: the front strands start drawn over the face.
    giveFrontHairDryerDepth({283 * POSX, 1003 * POSY});
    preselectTool(1);
    schedule(&HairSalon::ShowHint, kHintInterval);
    ShowHint();
    SetDefaultHait();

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
    for (int style = kStraightHair; style <= kSoftCurlHair; ++style) {
        for (int frame = 0; frame < 2; ++frame) {
            strandFrames[style][frame] = gk::RefPtr(gk::SpriteFrame::create(kStrandFiles[style][frame]));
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
    splashPicture = gk::RefPtr(gk::TextureCache::getInstance()->addImage("HairParticleImage.png"));
    if (!splashPicture) {
        return false;
    }
    constexpr float kBlowFrame = 0.05f;  // seconds per picture of the blowing face
    dryerFaceActions[0] = gk::RefPtr(loopOf(facePictures[kEyelidL3].get(), facePictures[kEyelidL4].get(), kBlowFrame));
    dryerFaceActions[1] = gk::RefPtr(loopOf(facePictures[kEyelidR3].get(), facePictures[kEyelidR4].get(), kBlowFrame));
    dryerFaceActions[2] =
        gk::RefPtr(loopOf(facePictures[kLipsBlow1].get(), facePictures[kLipsBlow1].get(), kBlowFrame));
    dryerFaceActions[3] =
        gk::RefPtr(loopOf(facePictures[kBrowBlow1].get(), facePictures[kBrowBlow2].get(), kBlowFrame));
    return true;
}

bool HairSalon::createCharacter()
{
    for (const CharacterPart& part : kCharacter) {
        gk::Sprite* sprite =
            addSprite(this, part.image, {part.position.x * POSX, part.position.y * POSY}, POSX, POSY, part.z);
        if (!sprite) {
            return false;
        }
        this->*part.field = sprite;
    }
    eyeballLeftSprite->setFlipX(true);
    return true;
}

bool HairSalon::createShelf()
{
    dropBatch = gk::SpriteBatchNode::create("sprywater.png", kMaxBubbles);
    bubbleBatch = gk::SpriteBatchNode::create("ShampooBubble.png", kMaxBubbles);
    if (!dropBatch || !bubbleBatch) {
        return false;
    }
    addChild(dropBatch, 6008);
    addChild(bubbleBatch, 6008);

    rightArrow = addSprite(this, "hairsalon_Right_Arrow.png", {736 * POSX, 100 * POSY}, POSX, POSY, 6012);
    leftArrow = addSprite(this, "hairsalon_Left_Arrow.png", {30 * POSX, 100 * POSY}, POSX, POSY, 6012);
    if (!rightArrow || !leftArrow) {
        return false;
    }

    for (int number = 1; number <= 12; ++number) {
        tools[number] = addSprite(this, kToolImages[number], {}, POSX, POSY, 6010);
        if (!tools[number]) {
            return false;
        }
        tools[number]->setVisible(number <= 3);
    }
    tools[3]->setAnchorPoint({0.7f, 0.85f});
    growStick = addSprite(tools[4], "hairsalon_hair_grow_stick.png", {100, 200}, 1, 1, 2);
    if (!growStick) {
        return false;
    }

    hintHand = addSprite(this, "HairSalonHand.png", {380 * POSX, 387 * POSY}, 0.7f * POSX, 0.7f * POSY, 6011);
    if (!hintHand) {
        return false;
    }
    hintHand->setRotation(20);
    hintHand->setVisible(false);

    for (int number = 1; number <= 12; ++number) {
        colourBottles[number] = addSprite(this, "hairsalon_colourbottle.png", {}, 0.75f * POSX, 0.75f * POSY, 6010);
        bottleCaps[number] = addSprite(this, "hairsalon_colourbottlecap.png", {}, 0.75f * POSX, 0.75f * POSY, 6010);
        if (!colourBottles[number] || !bottleCaps[number] ||
            !addSprite(colourBottles[number], "hairsalon_chistmasball.png", {59, 122}, 1, 1, 2)) {
            return false;
        }
        colourBottles[number]->setVisible(false);
        bottleCaps[number]->setVisible(false);
        colourBottles[number]->setColor(kBottleColours[number]);
    }

    probe = addSprite(this, "Black_Dot.png", {650 * POSX, 100 * POSY}, POSX, POSY, -1000);
    return probe != nullptr;
}

bool HairSalon::createFingerImages()
{
    shampooHand = addSprite(this, "ShampooHand.png", kParked, POSX, POSY, 6010);
    movingTowel = addSprite(this, "hairsalon_moving_towel.png", kParked, POSX, POSY, 6010);
    movingShower = addSprite(this, "hairsalon_moving_shower.png", kParked, POSX, POSY, 6009);
    if (!shampooHand || !movingTowel || !movingShower) {
        return false;
    }
    movingShower->setAnchorPoint({0.7f, 0.85f});

    showerParticle = gk::ParticleSystemQuad::create("shower_view1_particle.plist");
    dryerParticle = gk::ParticleSystemQuad::create("DrierNew.plist");
    hairOilParticle = gk::ParticleSystemQuad::create("HairOilParticalNew.plist");
    if (!showerParticle || !dryerParticle || !hairOilParticle) {
        return false;
    }
    showerParticle->setStartSize(showerParticle->getStartSize() * POSY);
    showerParticle->setStartSizeVar(showerParticle->getStartSizeVar() * POSY);
    showerParticle->setEndSize(showerParticle->getEndSize() * POSY);
    showerParticle->setEndSizeVar(showerParticle->getEndSizeVar() * POSY);
    dryerParticle->setScaleX(POSX);
    dryerParticle->setScaleY(POSY);
    hairOilParticle->setScaleX(POSX);
    hairOilParticle->setScaleY(POSY);
    for (gk::ParticleSystemQuad* particles : {showerParticle, dryerParticle, hairOilParticle}) {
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
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    openScreen(ScreenId::viewselect, ScreenTransition::cut);
}

void HairSalon::RemoveChildSeq(gk::Node* node) { removeChild(node, false); }
