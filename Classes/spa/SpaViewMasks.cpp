// Masks painted on and rinsed off with the finger (bubble and snow pages, the spray), and the cucumber
// slices the page-2 shower washes off.
//
// `maskTexture` holds the face wearing the page's mask. While a painting tool is held it is shown with
// (ONE_MINUS_SRC_ALPHA, SRC_ALPHA): alpha 1 lets the live face through, alpha 0 shows the snapshot.
// Stamps change only alpha: a mask tool's (ZERO, ONE_MINUS_SRC_ALPHA) lowers it (the mask appears), a
// shower's (ONE, ONE_MINUS_SRC_ALPHA) raises it (the live face, already rid of its dirt, comes back).

#include "spa/SpaView.h"

#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/platform/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Spa.h"

namespace {

constexpr gk::BlendFunc kShowSnapshotWhereErased{gk::BlendFactor::OneMinusSrcAlpha, gk::BlendFactor::SrcAlpha};
constexpr gk::BlendFunc kStampErases{gk::BlendFactor::Zero, gk::BlendFactor::OneMinusSrcAlpha};
constexpr gk::BlendFunc kStampRestores{gk::BlendFactor::One, gk::BlendFactor::OneMinusSrcAlpha};
constexpr float kReturnSeconds = 0.3f;
constexpr float kWashSeconds = 0.4f;
constexpr float kWashDrop = 200;
constexpr float kBubbleSoundDelay = 0.96f;
constexpr float kSnowSoundDelay = 0.7f;
constexpr float kBrushLift = 60;
constexpr int kSparkleZ = 50;
constexpr int kOnEyeZ = 7;
constexpr int kCarriedZ = 9;
// The closing fill: a 30 x 30 grid of stamps over the face, in canvas points.
constexpr float kFillFirstX = 191;
constexpr float kFillFirstY = 301;
constexpr float kFillStep = 15;
constexpr int kFillStamps = 30;
// Where the bubble dirt goes when the bubble mask is done.
constexpr float kBubbleDirtGoneX = 65464;

}  // namespace

gk::Vec2 SpaView::canvasCentre() const
{
    const gk::Size canvas = gk::Director::getInstance()->getWinSize();
    return {canvas.width / 2, canvas.height / 2};
}

void SpaView::showEyesClosed(bool closed)
{
    gk::Texture2D* picture = closed ? eyesClosedPicture.get() : eyesOpenPicture.get();
    if (eyeOverlay->getTexture() != picture) {
        eyeOverlay->setTexture(picture);
    }
}

void SpaView::ParticleOnScreen(gk::Vec2 point)
{
    gk::AudioEngine::getInstance()->playEffect(gamedata::spa::kCompletionSound);
    gk::ParticleSystemQuad* sparkle = gk::ParticleSystemQuad::create(gamedata::spa::kCompletionSparkle);
    if (!sparkle) {
        return;
    }
    sparkle->setPosition(point);
    sparkle->setScaleX(POSX);
    sparkle->setScaleY(POSY);
    sparkle->setAutoRemoveOnFinish(true);
    addChild(sparkle, kSparkleZ);
}

void SpaView::RanderTextureSoundTagSet() { strokeSoundBusy = false; }

// --- picking up and putting back --------------------------------------------------------------------

void SpaView::pickUpPainting(int tool)
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    maskTexture->getSprite()->setBlendFunc(kShowSnapshotWhereErased);
    switch (tool) {
    case BubbleBrushTool:
    case SnowBrushTool:
        Reset_Hidden_Points(tool);
        brushStamp->setBlendFunc(kStampErases);
        return;
    case BubbleShowerTool:
    case SnowShowerTool:
        (tool == BubbleShowerTool ? bubbleShower : snowShower)->setTexture(gamedata::spa::kShowerInUse);
        Reset_Hidden_Points(tool);
        brushStamp->setBlendFunc(kStampRestores);
        audio->stopEffect(loopSoundId);
        loopSoundId = audio->playEffect(gamedata::spa::kShowerSound, true);
        waterJet->setPosition(toolHome.x - 60 * POSX, toolHome.y + 140 * POSY);
        return;
    case SprayTool:
        brushStamp->setBlendFunc(kStampErases);
        audio->stopEffect(loopSoundId);
        loopSoundId = audio->playEffect(gamedata::spa::kSpraySound, true);
        sprayParticles->setPosition(toolHome.x - 20 * POSX, toolHome.y + 80 * POSY);
        return;
    default:
        return;
    }
}

// The tool goes home, its sound and its particles stop.
void SpaView::returnPaintingTool(int tool)
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    switch (tool) {
    case BubbleBrushTool:
    case SnowBrushTool:
        sendHome(tool == BubbleBrushTool ? bubbleBrush : snowBrush, kReturnSeconds);
        audio->stopEffect(strokeSoundId);
        strokeSoundBusy = false;
        return;
    case BubbleShowerTool:
    case SnowShowerTool: {
        gk::Sprite* shower = tool == BubbleShowerTool ? bubbleShower : snowShower;
        shower->setTexture(gamedata::spa::kShower);
        sendHome(shower, kReturnSeconds);
        park(waterJet);
        audio->stopEffect(loopSoundId);
        return;
    }
    case SprayTool:
        sendHome(spray, kReturnSeconds);
        audio->stopEffect(loopSoundId);
        park(sprayParticles);
        return;
    default:
        return;
    }
}

void SpaView::putBackPainting(int tool)
{
    showEyesClosed(false);
    returnPaintingTool(tool);
}

// --- moves ------------------------------------------------------------------------------------------

void SpaView::markCoverage(int tool)
{
    switch (tool) {
    case BubbleBrushTool:
    case SnowBrushTool:
        InterSect_Hidden_Points(brushStamp);
        InterSect_Hidden_Points2(brushStamp, tool + 1);  // painting wipes the rinse under the brush
        return;
    case BubbleShowerTool:
    case SnowShowerTool:
        // Rinsing counts only once the page's mask is done; before that it wipes the mask's cover.
        if (toolDone[tool - 1]) {
            InterSect_Hidden_Points(brushStamp);
        } else {
            InterSect_Hidden_Points2(brushStamp, tool - 1);
        }
        return;
    case SprayTool:
        InterSect_Hidden_Points(brushStamp);
        return;
    default:
        return;
    }
}

// The coverage check of every move; true only the first time `tool`'s treatment is complete.
bool SpaView::completesNow(int tool)
{
    if (!Check_Hidden_Points() || toolDone[tool]) {
        return false;
    }
    toolDone[tool] = 1;
    return true;
}

void SpaView::moveBubbleBrush(const gk::Touch* touch)
{
    showEyesClosed(true);
    bubbleBrush->setPosition(touchPoint.x, touchPoint.y + kBrushLift * POSY);
    playStrokeSound(bubbleBrush, gamedata::spa::kBubbleStroke, kBubbleSoundDelay);
    markCoverage(BubbleBrushTool);
    if (completesNow(BubbleBrushTool)) {
        ParticleOnScreen(canvasCentre());
        bubbleDirt->setPositionX(kBubbleDirtGoneX);
        Mask_Done();
        return;
    }
    stroke(touch, gk::Vec2{0, -60});
}

void SpaView::moveSnowBrush(const gk::Touch* touch)
{
    showEyesClosed(true);
    markCoverage(SnowBrushTool);
    if (completesNow(SnowBrushTool)) {
        ParticleOnScreen(canvasCentre());
        Mask_Done();
        return;
    }
    snowBrush->setPosition(touchPoint.x, touchPoint.y + kBrushLift * POSY);
    playStrokeSound(snowBrush, gamedata::spa::kSnowStroke, kSnowSoundDelay);
    stroke(touch, gk::Vec2{0, 0});
}

void SpaView::moveShower(const gk::Touch* touch, int tool)
{
    showEyesClosed(true);
    gk::Sprite* shower = tool == BubbleShowerTool ? bubbleShower : snowShower;
    if (tool == BubbleShowerTool) {
        shower->setPosition(touchPoint);
        waterJet->setPosition(touchPoint.x - 60 * POSX, touchPoint.y + 140 * POSY);
    }
    markCoverage(tool);
    if (completesNow(tool)) {
        if (tool == BubbleShowerTool) {
            Mask_Done();
            ParticleOnScreen(canvasCentre());
        } else {
            ParticleOnScreen(canvasCentre());
            Mask_Done();
        }
        // The rinse is finished: this move paints nothing more.
        return;
    }
    if (tool == SnowShowerTool) {
        shower->setPosition(touchPoint);
        waterJet->setPosition(touchPoint.x - 60 * POSX, touchPoint.y + 140 * POSY);
        washOffCucumbers();
    }
    stroke(touch, gk::Vec2{-60, 0});
}

void SpaView::moveSpray(const gk::Touch* touch)
{
    showEyesClosed(true);
    spray->setPosition(touchPoint);
    sprayParticles->setPosition(touchPoint.x - 20 * POSX, touchPoint.y + 80 * POSY);
    markCoverage(SprayTool);
    if (completesNow(SprayTool)) {
        ParticleOnScreen(canvasCentre());
        snowDirt->setVisible(false);
        Mask_Done();
        return;
    }
    stroke(touch, gk::Vec2{-30, 0});
}

// The brush's stroke sound, at most once per `delay` seconds while the brush is over the face.
void SpaView::playStrokeSound(gk::Sprite* brush, const char* sound, float delay)
{
    if (strokeSoundBusy || !faceArea->getBoundingBox().containsPoint(brush->getPosition())) {
        return;
    }
    strokeSoundBusy = true;
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    audio->stopEffect(strokeSoundId);
    strokeSoundId = audio->playEffect(sound);
    faceArea->runAction(gk::Sequence::create(gk::DelayTime::create(delay),
                                             gk::CallFunc::create([this] { RanderTextureSoundTagSet(); }), nullptr));
}

// One stamp per point of distance between the touch's previous and current canvas points, so a fast
// drag leaves no gaps. Canvas points, not the layer's: the stamps land in the texture's own space.
void SpaView::stroke(const gk::Touch* touch, gk::Vec2 offset)
{
    gk::Director* director = gk::Director::getInstance();
    const gk::Vec2 current = director->convertToGL(touch->getLocationInView());
    const gk::Vec2 previous = director->convertToGL(touch->getPreviousLocationInView());
    const float distance = current.distance(previous);
    if (distance <= 1) {
        return;
    }
    const gk::Vec2 shift{offset.x * POSX, offset.y * POSY};
    gk::Renderer& renderer = *maskTexture->getRenderer();
    maskTexture->begin();
    // Alpha-only writes for the whole stroke rather than per stamp: the same pixels, one draw call.
    const gk::ColorMask before = renderer.getColorMask();
    renderer.setColorMask(gk::ColorMask::alphaOnly());
    const int stamps = static_cast<int>(std::floor(distance));
    for (int i = 0; i < stamps; ++i) {
        const gk::Vec2 p = current + (previous - current) * (static_cast<float>(i) / distance);
        brushStamp->setPosition(p + shift);
        brushStamp->setRotation(static_cast<float>(gk::random32() % 360));
        drawIntoMask(brushStamp);
    }
    renderer.setColorMask(before);
    maskTexture->end();
}

// --- finishing a mask or a rinse --------------------------------------------------------------------

// The stamp, with its current blend, over the whole face.
void SpaView::fillMask()
{
    gk::Renderer& renderer = *maskTexture->getRenderer();
    maskTexture->begin();
    const gk::ColorMask before = renderer.getColorMask();
    renderer.setColorMask(gk::ColorMask::alphaOnly());
    for (int column = 0; column < kFillStamps; ++column) {
        for (int row = 0; row < kFillStamps; ++row) {
            brushStamp->setPosition(kFillFirstX + kFillStep * column, kFillFirstY + kFillStep * row);
            drawIntoMask(brushStamp);
        }
    }
    renderer.setColorMask(before);
    maskTexture->end();
}

void SpaView::Mask_Done()
{
    const bool painting = (currentPage == 1 && (currentTool == BubbleBrushTool || currentTool == BubbleShowerTool)) ||
        (currentPage == 2 && (currentTool == SnowBrushTool || currentTool == SnowShowerTool)) ||
        (currentPage == 5 && currentTool == SprayTool);
    if (painting) {
        fillMask();
        returnPaintingTool(currentTool);
        showEyesClosed(false);
    }
    currentTool = NoTool;
}

// --- cucumber slices ----------------------------------------------------------------------------------

void SpaView::pickUpCucumber(int tool)
{
    const int side = tool - LeftCucumberTool;
    plateCucumbers[side]->setVisible(false);
    draggedCucumbers[side]->setPosition(touchPoint);
}

// The slice follows the finger and drops onto a free eye it covers.
void SpaView::moveCucumber(int tool)
{
    gk::Sprite* slice = draggedCucumbers[tool - LeftCucumberTool];
    slice->setPosition(touchPoint);
    const gk::Rect box = slice->getBoundingBox();
    const bool onLeft = box.containsPoint(cucumberSlots[0]->getPosition()) && cucumberSlots[0]->getRotation() == 0;
    const bool onRight = box.containsPoint(cucumberSlots[1]->getPosition()) && cucumberSlots[1]->getRotation() == 0;
    if (!onLeft && !onRight) {
        return;
    }
    showEyesClosed(true);
    gk::AudioEngine::getInstance()->playEffect(gamedata::spa::kCucumberPutSound);
    gk::Sprite* slot = onLeft ? cucumberSlots[0] : cucumberSlots[1];
    slice->setPosition(slot->getPosition());
    slot->setRotation(1);
    reorderChild(slice, kOnEyeZ);
    currentTool = NoTool;  // it stays on the eye when the finger lifts
}

void SpaView::putBackCucumber(int tool)
{
    const int side = tool - LeftCucumberTool;
    gk::Sprite* slice = draggedCucumbers[side];
    slice->runAction(gk::Sequence::create(gk::MoveTo::create(kReturnSeconds, plateCucumbers[side]->getPosition()),
                                          gk::CallFunc::create([this, slice] { park(slice); }), nullptr));
    plateCucumbers[side]->runAction(
        gk::Sequence::create(gk::DelayTime::create(kReturnSeconds), gk::Show::create(), nullptr));
    reorderChild(slice, kCarriedZ);
    showEyesClosed(false);
}

// Any move of the page-2 shower washes off the slices lying on the eyes.
void SpaView::washOffCucumbers()
{
    int washed = 0;
    for (int side = 0; side < 2; ++side) {
        gk::Sprite* slice = draggedCucumbers[side];
        const float x = slice->getPosition().x;
        gk::Sprite* slot = x == cucumberSlots[0]->getPosition().x ? cucumberSlots[0]
            : x == cucumberSlots[1]->getPosition().x              ? cucumberSlots[1]
                                                                  : nullptr;
        if (!slot || slice->getNumberOfRunningActions() != 0) {
            continue;
        }
        slice->runAction(gk::Sequence::create(
            gk::Spawn::create(gk::FadeOut::create(kWashSeconds),
                              gk::MoveBy::create(kWashSeconds, gk::Vec2{0, -kWashDrop * POSY}), nullptr),
            gk::CallFunc::create([this, slice] {
                slice->setOpacity(255);
                park(slice);
            }),
            nullptr));
        plateCucumbers[side]->runAction(
            gk::Sequence::create(gk::DelayTime::create(kWashSeconds), gk::Show::create(), nullptr));
        slot->setRotation(0);
        reorderChild(slice, kCarriedZ);
        ++washed;
    }
    if (washed == 2) {
        ParticleOnScreen(canvasCentre());
    }
}
