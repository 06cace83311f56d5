// The spa's creation: the face built from stacked layers, the painting surfaces, the props, the panel
// frame and the navigation, in the order the scene needs them; and its ways out.

#include "spa/SpaView.h"

#include <cstdio>

#include "shell/ActivityFrame.h"
#include "shell/GameScreens.h"
#include "shell/GoogleAnalytics.h"
#include "shell/SceneChange.h"
#include "shell/ScreenFitting.h"
#include "spa/SpaViewConfig.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kButtonFactor = 0.65f;
constexpr int kButtonZ = 2500;
constexpr int kFaceZ = 3;
constexpr int kEyeOverlayZ = 5;
constexpr int kPropZ = 6;
constexpr int kCarriedZ = 9;
constexpr int kSprayZ = 20;
constexpr int kArrowZ = 12;
constexpr float kIrisFactor = 0.85f;
constexpr float kBackgroundStretch = 1.25f;
constexpr float kStampFactor = 0.75f;
constexpr float kProbeFactor = 0.1f;
// Canvas points where the brush stamp waits before the first stroke.
constexpr gk::Vec2 kStampParked{100000, 100000};
// Design units far off the canvas, where props and particles wait.
constexpr gk::Vec2 kParked{20000, 20000};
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
    SpaViewConfig::Initialize();
    currentPage = 1;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    if (!addFaceLayers() || !addDirtAndMasks() || !addPimplesAndHairs() || !addPaintingSurfaces()) {
        return false;
    }
    Clear_Texture();
    maskTexture->getSprite()->setBlendFunc({gk::BlendFactor::OneMinusSrcAlpha, gk::BlendFactor::One});
    brushStamp->setBlendFunc({gk::BlendFactor::Zero, gk::BlendFactor::OneMinusSrcAlpha});
    takeFaceSnapshot(bubbleMask);

    if (!addProps() || !addPanelFrame() || !CreatePanelView() || !Arrange_Hidden_Points()) {
        return false;
    }

    const NavigationLayout navigation{kButtonFactor * POSX, kButtonFactor * POSY, gk::Vec2{80 * POSX, 920 * POSY},
                                      gk::Vec2{680 * POSX, 920 * POSY}, kButtonZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, &nextMenu)) {
        return false;
    }

    squashLayer(this);
    GoogleAnalytics::sendScreen("Glimmerkin_Spaview");
    return true;
}

gk::Sprite* SpaView::addFaceSprite(const char* file, gk::Vec2 position, int z, float factor)
{
    gk::Sprite* sprite = gk::Sprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(position);
    sprite->setScaleX(factor * POSX);
    sprite->setScaleY(factor * POSY);
    addChild(sprite, z);
    return sprite;
}

void SpaView::park(gk::Node* node) const { node->setPosition(at(kParked.x, kParked.y)); }

// Skin, eyes, towel and the hidden face area, in drawing order.
bool SpaView::addFaceLayers()
{
    if (!(background = addFaceSprite("SV_Background1.png", at(384, 512), 0))) return false;
    if (!(eyeWhites = addFaceSprite("SV_eye-back.png", at(345.1f, 505.05f), kFaceZ))) return false;
    const gk::Vec2 body = SpaViewConfig::PositionOfObject("CharacterBody");
    if (!(characterBody = addFaceSprite("Character_Body.png", body, kFaceZ))) return false;
    if (!(leftIris = addFaceSprite("SV_eye-colour.png", at(256.32f, 501.49f), kFaceZ, kIrisFactor))) return false;
    if (!(rightIris = addFaceSprite("SV_eye-colour.png", at(437, 506.32f), kFaceZ, kIrisFactor))) return false;
    if (!(towel = addFaceSprite("SV_towel.png", at(368.06f, 432.33f), kFaceZ))) return false;
    if (!(faceArea = addFaceSprite("SV_DummyFace.png", at(383.08f, 429.78f), kFaceZ))) return false;
    if (!(eyeOverlay = addFaceSprite("Character_EyeAnimation1.png", at(340, 512), kEyeOverlayZ))) return false;
    eyesOpenPicture = gk::RefPtr(eyeOverlay->getTexture());
    eyesClosedPicture = gk::RefPtr(gk::TextureCache::getInstance()->addImage("Character_EyeAnimation.png"));
    if (!eyesClosedPicture) return false;
    background->setScaleY(kBackgroundStretch * POSY);
    rightIris->setFlipX(true);
    faceArea->setVisible(false);
    return true;
}

// The five dirt layers, the three masks (bubble and snow dirt share the bubble mask's place) and the
// spray's mist.
bool SpaView::addDirtAndMasks()
{
    const gk::Vec2 bubbleAt = SpaViewConfig::PositionOfObject("Bubble_FaceMask");
    if (!(bubbleDirt = addFaceSprite("SV_Bubble_DirtyMask.png", bubbleAt, kFaceZ))) return false;
    if (!(snowDirt = addFaceSprite("SV_Snow_DirtyMask.png", bubbleAt, kFaceZ))) return false;
    const gk::Vec2 dotAt = SpaViewConfig::PositionOfObject("DirtyMask_DotDirt");
    if (!(dotDirt = addFaceSprite("SV_Mask_DotDirt.png", dotAt, kFaceZ))) return false;
    const gk::Vec2 noseAt = SpaViewConfig::PositionOfObject("DirtyMask_Nose");
    if (!(noseDirt = addFaceSprite("SV_Mask_Nose.png", noseAt, kFaceZ))) return false;
    const gk::Vec2 eyeAt = SpaViewConfig::PositionOfObject("DirtyMask_EyeDirt");
    if (!(eyeDirt = addFaceSprite("SV_Mask_EyeDirt.png", eyeAt, kFaceZ))) return false;
    if (!(bubbleMask = addFaceSprite("SV_Mask_Bubble.png", bubbleAt, kFaceZ))) return false;
    const gk::Vec2 snowAt = SpaViewConfig::PositionOfObject("Snow_FaceMask");
    if (!(snowMask = addFaceSprite("SV_Mask_CreamSnow.png", snowAt, kFaceZ))) return false;
    const gk::Vec2 sprayAt = SpaViewConfig::PositionOfObject("Spray_FaceMask");
    if (!(sprayMask = addFaceSprite("SV_Mask_Spray.png", sprayAt, kFaceZ))) return false;
    bubbleMask->setVisible(false);
    snowMask->setVisible(false);
    sprayMask->setVisible(false);

    if (!(sprayParticles = gk::ParticleSystemQuad::create("SV_SprayParticle.plist"))) return false;
    sprayParticles->setScaleX(POSX);
    sprayParticles->setScaleY(POSY);
    park(sprayParticles);
    addChild(sprayParticles, kSprayZ);
    return true;
}

// Each pimple is a base with an overlay on it; the first half of the hairs is the left brow, mirrored.
bool SpaView::addPimplesAndHairs()
{
    const int pimples = SpaViewConfig::totalPimple();
    for (int n = 1; n <= pimples; ++n) {
        const gk::Vec2 where = SpaViewConfig::PositionOfPimple(n);
        pimpleBase[n - 1] = addFaceSprite("SV_Pimple1.png", where, kFaceZ);
        pimpleOverlay[n - 1] = pimpleBase[n - 1] ? addFaceSprite("SV_Pimple2.png", where, kFaceZ) : nullptr;
        if (!pimpleOverlay[n - 1]) return false;
    }
    const int hairs = SpaViewConfig::totalEyebrowhair();
    for (int n = 1; n <= hairs; ++n) {
        char file[32];
        std::snprintf(file, sizeof file, "SV_eyebrow%d.png", n);
        eyebrowHairs[n - 1] = addFaceSprite(file, SpaViewConfig::PositionOfEyebrow(n), kFaceZ);
        if (!eyebrowHairs[n - 1]) return false;
        eyebrowHairs[n - 1]->setFlipX(n <= hairs / 2);
    }
    return true;
}

// The offscreen picture the masks are painted in, and the stamp that paints it.
bool SpaView::addPaintingSurfaces()
{
    const gk::Size canvas = gk::Director::getInstance()->getWinSize();
    maskTexture = gk::RenderTexture::create(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    if (!maskTexture) return false;
    maskTexture->setPosition(canvas.width / 2, canvas.height / 2);
    addChild(maskTexture, kFaceZ);

    brushStamp = gk::Sprite::create("Strock_1.png");
    if (!brushStamp) return false;
    brushStamp->setScale(meanScale(POSX, POSY) * kStampFactor);
    brushStamp->setOpacity(255);
    brushStamp->setPosition(kStampParked);
    addChild(brushStamp, -1);
    return true;
}

void SpaView::drawIntoMask(gk::Node* node) { node->visit(maskTexture->getDrawList(), gk::AffineTransform::identity()); }

// The face as it is now wearing `mask`, drawn into a cleared `maskTexture`: opaque everywhere, since the
// background is. Layers taken off the face (hidden or parked) leave no trace.
void SpaView::takeFaceSnapshot(gk::Sprite* mask)
{
    mask->setVisible(true);
    maskTexture->beginWithClear(0, 0, 0, 0);
    gk::Sprite* const underDirt[] = {background, characterBody, towel,    eyeWhites, leftIris,
                                     rightIris,  bubbleDirt,    snowDirt, dotDirt};
    for (gk::Sprite* layer : underDirt) {
        drawIntoMask(layer);
    }
    if (noseDirt->getZOrder() == kFaceZ) {
        drawIntoMask(noseDirt);
    }
    drawIntoMask(eyeDirt);
    for (int n = 0; n < SpaViewConfig::totalPimple(); ++n) {
        drawIntoMask(pimpleBase[n]);
        drawIntoMask(pimpleOverlay[n]);
    }
    for (int n = 0; n < SpaViewConfig::totalEyebrowhair(); ++n) {
        drawIntoMask(eyebrowHairs[n]);
    }
    drawIntoMask(mask);
    maskTexture->end();
    mask->setVisible(false);
}

// Cucumber slices and eye pads (slots on the eyes and the copies the finger carries), the probe, the
// nose strip with its outline, and the steam and dust.
bool SpaView::addProps()
{
    const gk::Vec2 parked = at(kParked.x, kParked.y);
    const char* cucumber = "SV_Panel_SnowMaskCucumberUse.png";
    const char* padImages[2] = {"SV_Panel_EyeMarkRemover_L_Use.png", "SV_Panel_EyeMarkRemover_R_Use.png"};
    const gk::Vec2 cucumberAt[2] = {at(254.27f, 500.11f), at(441, 500.11f)};
    const gk::Vec2 padAt[2] = {at(256.32f, 469.7f), at(433.98f, 473.26f)};
    for (int side = 0; side < 2; ++side) {
        if (!(cucumberSlots[side] = addFaceSprite(cucumber, cucumberAt[side], kPropZ))) return false;
        if (!(draggedCucumbers[side] = addFaceSprite(cucumber, parked, kCarriedZ))) return false;
        cucumberSlots[side]->setVisible(false);
    }
    for (int side = 0; side < 2; ++side) {
        if (!(padSlots[side] = addFaceSprite(padImages[side], padAt[side], kPropZ))) return false;
        if (!(draggedPads[side] = addFaceSprite(padImages[side], parked, kCarriedZ))) return false;
        padSlots[side]->setVisible(false);
    }
    if (!(hitProbe = addFaceSprite("Strock_1.png", parked, kPropZ, kProbeFactor))) return false;
    if (!(noseStripOutline = addFaceSprite("SV_StaticNoseMask.png", at(340.18f, 438.17f), kPropZ))) return false;
    if (!(draggedNoseStrip = addFaceSprite("SV_Panel_NoseMaskRemover_Use.png", parked, kCarriedZ))) return false;
    hitProbe->setVisible(false);
    noseStripOutline->setOpacity(0);

    gk::ParticleSystemQuad** systems[3] = {&steam, &glowDust, &shineDust};
    const char* files[3] = {"zhenglianqi_android.plist", "fenshua_android.plist", "fendi_android.plist"};
    for (int i = 0; i < 3; ++i) {
        if (!(*systems[i] = gk::ParticleSystemQuad::create(files[i]))) return false;
        park(*systems[i]);
        addChild(*systems[i], kPropZ);
    }
    return true;
}

// The panel's backdrop and its two page arrows (the previous one hidden on page 1).
bool SpaView::addPanelFrame()
{
    if (!(panelBackdrop = addFaceSprite("SV_BottomPanel.png", gk::Vec2{384 * POSX, 91 * POSY - 80}, kPropZ)))
        return false;
    if (!(nextArrow = addFaceSprite("Button_Next.png", gk::Vec2{721 * POSX, 249 * POSY - 80}, kArrowZ))) return false;
    if (!(prevArrow = addFaceSprite("Button_Prev.png", gk::Vec2{48 * POSX, 249 * POSY - 80}, kArrowZ))) return false;
    panelBackdrop->setScaleY(1.55f * POSY);
    prevArrow->setVisible(false);
    return true;
}

void SpaView::method_golevelscreen() { openScreen(ScreenId::viewselect, ScreenTransition::cut); }

void SpaView::gotonextscreen() { openScreen(ScreenId::HairSalon, ScreenTransition::cut); }

void SpaView::keyBackClicked()
{
    gk::log("in keybackclicked");
    gk::AudioEngine::getInstance()->stopAllEffects();
    openScreen(ScreenId::viewselect, ScreenTransition::cut);
}
