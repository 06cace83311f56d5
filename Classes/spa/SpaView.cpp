// The spa's creation: the face built from stacked layers, the painting surfaces, the props, the panel
// frame and the navigation, in the order the scene needs them; and its ways out.

#include "spa/SpaView.h"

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
#include "shell/RoomKit.h"
#include "gamedata/Basics.h"

namespace {
constexpr float kButtonFactor = 0.65f;
constexpr int kButtonZ = 2500;
// The face sprites and maskTexture share this z, so the order they are added in settles which
// covers which. takeFaceSnapshot also compares noseDirt's z with it.
constexpr int kFaceZ = 3;
constexpr int kEyeOverlayZ = 5;
constexpr int kPropZ = 6;
constexpr int kCarriedZ = 9;
constexpr int kSprayZ = 20;
constexpr int kArrowZ = 12;
constexpr float kStampFactor = 0.75f;
constexpr float kProbeFactor = 0.1f;
// Canvas points where the brush stamp waits before the first stroke.
constexpr gk::Vec2 kStampParked{100000, 100000};
// Design units far off the canvas, where props and particles wait.
constexpr gk::Vec2 kParked{20000, 20000};
namespace data = gamedata::spa;
}  // namespace

gk::Scene* SpaView::scene() { return sceneWithLayer<SpaView>(); }

SpaView* SpaView::create() { return createLayer(new SpaView()); }

// Builds the layer in dependent steps and returns false at the first one that fails. Scale factors
// and layout come first because every placement reads them; the snapshot needs all the face
// sprites and maskTexture.
bool SpaView::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    hideHomePromotions();

    const ScaleFactors factors = canvasScaleFactors();
    POSX = factors.POSX;
    POSY = factors.POSY;
    // Loads the layout that PositionOfObject, PositionOfPimple, PositionOfEyebrow and the two
    // totals read, so it has to run before the add steps that query them.
    SpaViewConfig::Initialize();
    currentPage = 1;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    if (!addFaceLayers() || !addDirtAndMasks() || !addPimplesAndHairs() || !addPaintingSurfaces()) {
        return false;
    }
    Clear_Texture();
    maskTexture->getSprite()->setBlendFunc({gk::BlendFactor::OneMinusSrcAlpha, gk::BlendFactor::One});
    // The stamp adds no colour of its own and multiplies what is already there by one minus its
    // alpha. A stamp pixel of alpha 0.25 takes a mask alpha of 1 to 0.75, and a second pass takes
    // it to 0.5625.
    brushStamp->setBlendFunc({gk::BlendFactor::Zero, gk::BlendFactor::OneMinusSrcAlpha});
    // Page 1 is the starting page, so the first snapshot wears the bubble mask.
    takeFaceSnapshot(bubbleMask);

    if (!addProps() || !addPanelFrame() || !CreatePanelView() || !Arrange_Hidden_Points()) {
        return false;
    }

    // The button factor is multiplied into both axis scales, while the positions are design units
    // scaled here: with POSX 1.5 the two buttons stand at x 120 and 1020.
    const NavigationLayout navigation{kButtonFactor * POSX, kButtonFactor * POSY, gk::Vec2{80 * POSX, 920 * POSY},
                                      gk::Vec2{680 * POSX, 920 * POSY}, kButtonZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, &nextMenu)) {
        return false;
    }

    squashLayer(this);
    // Reached only when every creation step has succeeded, so a failed build reports no screen.
    GoogleAnalytics::sendScreen("Glimmerkin_Spaview");
    return true;
}

// `position` must already be in canvas points, whereas `factor` is a design scale multiplied by
// POSX and POSY here: 0.1 with POSX 1.5 gives a horizontal scale of 0.15. Callers treat a null
// result as a failed creation.
gk::Sprite* SpaView::addFaceSprite(const char* file, gk::Vec2 position, int z, float factor)
{
    return addRoomSprite(this, file, position, {factor * POSX, factor * POSY}, z);
}

// Moves the node out of sight but leaves its parent, z and visibility alone, so bringing it back
// takes only a new position.
void SpaView::park(gk::Node* node) const { node->setPosition(at(kParked.x, kParked.y)); }

// Skin, eyes, towel and the hidden face area, in drawing order.
bool SpaView::addFaceLayers()
{
    // Takes picture, place and scale from one data entry; the place is in design units, hence the
    // at() around it.
    const auto place = [this](const gamedata::Placed& placed, int z) {
        return addFaceSprite(placed.picture, at(designPoint(placed.at)), z, factor(placed.scale));
    };
    if (!(background = addFaceSprite(data::kBackground, at(designPoint(gamedata::kCanvasCentre)), 0))) return false;
    if (!(eyeWhites = place(data::kEyeWhites, kFaceZ))) return false;
    // PositionOfObject has already multiplied by the canvas factors, so at() must not be applied
    // again: with POSX 1.5, a layout x of 100 arrives as 150 and would become 225.
    const gk::Vec2 body = SpaViewConfig::PositionOfObject(data::kBodyObject);
    if (!(characterBody = addFaceSprite(data::kBody, body, kFaceZ))) return false;
    if (!(leftIris = place(data::kLeftIris, kFaceZ))) return false;
    if (!(rightIris = place(data::kRightIris, kFaceZ))) return false;
    if (!(towel = place(data::kTowel, kFaceZ))) return false;
    if (!(faceArea = place(data::kDummyFace, kFaceZ))) return false;
    if (!(eyeOverlay = place(data::kEyesOpen, kEyeOverlayZ))) return false;
    // The open picture is the one the sprite has just loaded. The closed one is fetched now, so a
    // missing file fails the creation instead of turning up in the middle of a treatment.
    eyesOpenPicture = gk::RefPtr(eyeOverlay->getTexture());
    eyesClosedPicture = gk::RefPtr(gk::TextureCache::getInstance()->addImage(data::kEyesShut));
    if (!eyesClosedPicture) return false;
    // Replaces the vertical scale that addFaceSprite set; the horizontal one stays at POSX.
    background->setScaleY(factor(data::kBackgroundStretch) * POSY);
    rightIris->setFlipX(true);
    faceArea->setVisible(false);
    return true;
}

// The five dirt layers, the three masks (bubble and snow dirt share the bubble mask's place) and the
// spray's mist.
bool SpaView::addDirtAndMasks()
{
    const gk::Vec2 bubbleAt = SpaViewConfig::PositionOfObject(data::kBubbleMaskObject);
    if (!(bubbleDirt = addFaceSprite(data::kBubbleDirt, bubbleAt, kFaceZ))) return false;
    if (!(snowDirt = addFaceSprite(data::kSnowDirt, bubbleAt, kFaceZ))) return false;
    const gk::Vec2 dotAt = SpaViewConfig::PositionOfObject(data::kDotDirtObject);
    if (!(dotDirt = addFaceSprite(data::kDotDirt, dotAt, kFaceZ))) return false;
    const gk::Vec2 noseAt = SpaViewConfig::PositionOfObject(data::kNoseDirtObject);
    if (!(noseDirt = addFaceSprite(data::kNoseDirt, noseAt, kFaceZ))) return false;
    const gk::Vec2 eyeAt = SpaViewConfig::PositionOfObject(data::kEyeDirtObject);
    if (!(eyeDirt = addFaceSprite(data::kEyeDirt, eyeAt, kFaceZ))) return false;
    if (!(bubbleMask = addFaceSprite(data::kBubbleMask, bubbleAt, kFaceZ))) return false;
    const gk::Vec2 snowAt = SpaViewConfig::PositionOfObject(data::kSnowMaskObject);
    if (!(snowMask = addFaceSprite(data::kSnowMask, snowAt, kFaceZ))) return false;
    const gk::Vec2 sprayAt = SpaViewConfig::PositionOfObject(data::kSprayMaskObject);
    if (!(sprayMask = addFaceSprite(data::kSprayMask, sprayAt, kFaceZ))) return false;
    // Kept hidden so that the scene does not draw the masks directly; takeFaceSnapshot shows one
    // just long enough to draw it into maskTexture.
    bubbleMask->setVisible(false);
    snowMask->setVisible(false);
    sprayMask->setVisible(false);

    if (!(sprayParticles = gk::ParticleSystemQuad::create(data::kSprayMist))) return false;
    sprayParticles->setScaleX(POSX);
    sprayParticles->setScaleY(POSY);
    park(sprayParticles);
    addChild(sprayParticles, kSprayZ);
    return true;
}

// Each pimple is a base with an overlay on it; the first half of the hairs is the left brow, mirrored.
bool SpaView::addPimplesAndHairs()
{
    // The total is capped at kMaxPimples, which keeps n - 1 inside both arrays. Layout entries
    // count from 1, array slots from 0, and a total of 0 skips the loop.
    const int pimples = SpaViewConfig::totalPimple();
    for (int n = 1; n <= pimples; ++n) {
        const gk::Vec2 where = SpaViewConfig::PositionOfPimple(n);
        pimpleBase[n - 1] = addFaceSprite(data::kPimpleBase, where, kFaceZ);
        // The overlay is left null when its base failed, so the single check below covers both
        // sprites.
        pimpleOverlay[n - 1] = pimpleBase[n - 1] ? addFaceSprite(data::kPimpleHead, where, kFaceZ) : nullptr;
        if (!pimpleOverlay[n - 1]) return false;
    }
    const int hairs = SpaViewConfig::totalEyebrowhair();
    for (int n = 1; n <= hairs; ++n) {
        eyebrowHairs[n - 1] = addFaceSprite(gamedata::numbered(data::kEyebrowHairs, n).c_str(),
                                            SpaViewConfig::PositionOfEyebrow(n), kFaceZ);
        if (!eyebrowHairs[n - 1]) return false;
        // Integer division puts an odd hair in the second half: of 21 hairs, 1 to 10 are flipped
        // and 11 to 21 are not.
        eyebrowHairs[n - 1]->setFlipX(n <= hairs / 2);
    }
    return true;
}

// The offscreen picture the masks are painted in, and the stamp that paints it.
bool SpaView::addPaintingSurfaces()
{
    // The texture is as large as the canvas and centred on it, so a point in the layer and its
    // place in the snapshot coincide. The casts drop any fraction of a point.
    const gk::Size canvas = gk::Director::getInstance()->getWinSize();
    maskTexture = gk::RenderTexture::create(static_cast<int>(canvas.width), static_cast<int>(canvas.height));
    if (!maskTexture) return false;
    maskTexture->setPosition(canvas.width / 2, canvas.height / 2);
    addChild(maskTexture, kFaceZ);

    brushStamp = gk::Sprite::create(data::kBrushStamp);
    if (!brushStamp) return false;
    // One averaged factor for both axes keeps the stamp's proportions on canvases where POSX and
    // POSY differ.
    brushStamp->setScale(meanScale(POSX, POSY) * kStampFactor);
    brushStamp->setOpacity(255);
    brushStamp->setPosition(kStampParked);
    addChild(brushStamp, -1);
    return true;
}

// The identity takes the place of a parent transform, so a node lands in the texture by its own
// position and scale, without the layer's transform. Call it only between maskTexture's begin and
// end.
void SpaView::drawIntoMask(gk::Node* node) { node->visit(maskTexture->getDrawList(), gk::AffineTransform::identity()); }

// The face as it is now wearing `mask`, drawn into a cleared `maskTexture`: opaque everywhere, since the
// background is. Layers taken off the face (hidden or parked) leave no trace.
void SpaView::takeFaceSnapshot(gk::Sprite* mask)
{
    // The mask is normally hidden and has to be visible for its visit to draw anything; it is
    // hidden again once the snapshot is finished.
    mask->setVisible(true);
    maskTexture->beginWithClear(0, 0, 0, 0);
    // The array order is the painting order, background first. eyeOverlay is left out: its z of 5
    // puts it above maskTexture's 3, so the live one shows over the snapshot.
    gk::Sprite* const underDirt[] = {background, characterBody, towel,    eyeWhites, leftIris,
                                     rightIris,  bubbleDirt,    snowDirt, dotDirt};
    for (gk::Sprite* layer : underDirt) {
        drawIntoMask(layer);
    }
    // The z decides here, not visibility: once noseDirt has any z other than kFaceZ, later
    // snapshots omit it.
    if (noseDirt->getZOrder() == kFaceZ) {
        drawIntoMask(noseDirt);
    }
    drawIntoMask(eyeDirt);
    // Each head is drawn straight after its base so that it lies on top. The total is read from
    // the layout again and must not exceed the number of sprites created, or the loop would reach
    // null entries.
    for (int n = 0; n < SpaViewConfig::totalPimple(); ++n) {
        drawIntoMask(pimpleBase[n]);
        drawIntoMask(pimpleOverlay[n]);
    }
    for (int n = 0; n < SpaViewConfig::totalEyebrowhair(); ++n) {
        drawIntoMask(eyebrowHairs[n]);
    }
    // Drawn last so that the mask covers the dirt, pimples and hairs beneath it.
    drawIntoMask(mask);
    maskTexture->end();
    mask->setVisible(false);
}

// Cucumber slices and eye pads (slots on the eyes and the copies the finger carries), the probe, the
// nose strip with its outline, and the steam and dust.
bool SpaView::addProps()
{
    const gk::Vec2 parked = at(kParked.x, kParked.y);
    const char* cucumber = data::kCucumberOnEye;
    const char* padImages[2] = {data::kPadsOnEyes[0], data::kPadsOnEyes[1]};
    const gk::Vec2 cucumberAt[2] = {at(designPoint(data::kCucumberSlots[0])), at(designPoint(data::kCucumberSlots[1]))};
    const gk::Vec2 padAt[2] = {at(designPoint(data::kPadSlots[0])), at(designPoint(data::kPadSlots[1]))};
    // Each side gets a hidden slot fixed on the eye and a visible copy parked off the canvas, with
    // a higher z so that it passes over the other props when carried.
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
    // Uses the stamp's picture at a tenth of its design size, which gives the spot tools a small
    // box to test with.
    if (!(hitProbe = addFaceSprite(data::kBrushStamp, parked, kPropZ, kProbeFactor))) return false;
    if (!(noseStripOutline =
              addFaceSprite(data::kNoseStripOutline.picture, at(designPoint(data::kNoseStripOutline.at)), kPropZ)))
        return false;
    if (!(draggedNoseStrip = addFaceSprite(data::kNoseStripOnNose, parked, kCarriedZ))) return false;
    hitProbe->setVisible(false);
    // Transparent rather than invisible, so changing its opacity is enough to make the outline
    // appear.
    noseStripOutline->setOpacity(0);

    // Pointers to the members let one loop create and store all three systems. Entry i here
    // belongs to entry i of `files`, so both arrays must keep the same order.
    gk::ParticleSystemQuad** systems[3] = {&steam, &glowDust, &shineDust};
    const char* files[3] = {data::kSteam, data::kGlowDust, data::kShineDust};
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
    // The drop is subtracted after scaling and is not multiplied by POSY: a design y of 200 with
    // POSY 1.5 and a drop of 10 gives 290, not 285.
    const auto lowered = [this](gamedata::Point design) {
        const gk::Vec2 p = designPoint(design);
        return gk::Vec2{p.x * POSX, p.y * POSY - factor(data::kPanelLowered)};
    };
    if (!(panelBackdrop = addFaceSprite(data::kPanelBackdrop.picture, lowered(data::kPanelBackdrop.at), kPropZ)))
        return false;
    if (!(nextArrow = addFaceSprite(data::kNextArrow.picture, lowered(data::kNextArrow.at), kArrowZ))) return false;
    if (!(prevArrow = addFaceSprite(data::kPrevArrow.picture, lowered(data::kPrevArrow.at), kArrowZ))) return false;
    // Overrides only the vertical scale from addFaceSprite, so the backdrop is stretched in height
    // while its width follows POSX.
    panelBackdrop->setScaleY(factor(data::kPanelBackdropStretch) * POSY);
    prevArrow->setVisible(false);
    return true;
}

void SpaView::method_golevelscreen() { openScreen(ScreenId::viewselect, ScreenTransition::cut); }

void SpaView::gotonextscreen() { openScreen(ScreenId::HairSalon, ScreenTransition::cut); }

// Opens the same screen as method_golevelscreen, but stops all effects first, so a tool sound
// still playing ends with the spa.
void SpaView::keyBackClicked()
{
    gk::log("in keybackclicked");
    gk::AudioEngine::getInstance()->stopAllEffects();
    openScreen(ScreenId::viewselect, ScreenTransition::cut);
}
