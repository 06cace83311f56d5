// The spa's tool panel: six pages of tools leafed through with two arrows, and the touch protocol
// every tool shares.
//
// | Touch   | What happens                                                                          |
// |---------|---------------------------------------------------------------------------------------|
// | began   | the first item of the page (in the page's order) under the finger and not animating   |
// |         | wins: a stand or bottle only hints at its tool, a tool is picked up                   |
// | moved   | the held tool's own behaviour (SpaViewMasks.cpp, SpaViewSpotTreatments.cpp)                   |
// | ended   | navigation shown again, the held tool put back, then a page arrow under the finger    |
// |         | turns the page (not while that arrow's 0.4 s turn runs)                               |
//
// All three phases work in the layer's own coordinates (the squash undone).

#include "spa/SpaView.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Spa.h"
#include "shell/RoomKit.h"

namespace {
constexpr int kPageZ = 8;
constexpr int kItemZ = 5;
constexpr int kHeldZ = 8;
// The jet hangs on the spa layer itself, not on a page, so 5 here compares with kPageZ and keeps
// the water behind the panel pages at 8.
constexpr int kWaterJetZ = 5;
constexpr float kPageSlideSeconds = 0.4f;
constexpr float kHintSeconds = 0.3f;
constexpr float kHintJumpHeight = 25;
constexpr gk::Color3B kHintTint{150, 150, 150};
// Canvas points where the stamp waits between touches.
constexpr gk::Vec2 kStampParkedAfterTouch{64654, 456564};
// The finger holds the shower at this point of its picture, because the moves set the sprite's
// position straight to the touch point. The panel coordinates of both showers name the same point.
constexpr gk::Vec2 kShowerAnchor{0.8f, 0.1f};

// These tools share maskTexture and brushStamp. Pick-up and put-back both branch on this test, so
// a tool listed here must be handled by pickUpPainting and returnPaintingTool, and by a case of
// its own in moveTool.
bool isPaintingTool(int tool)
{
    return tool == BubbleBrushTool || tool == BubbleShowerTool || tool == SnowBrushTool || tool == SnowShowerTool ||
        tool == SprayTool;
}

bool isCucumber(int tool) { return tool == LeftCucumberTool || tool == RightCucumberTool; }

// Tools that leave the panel with the finger and come back to it.
bool travels(int tool)
{
    // Cucumbers are left out because the finger drags a separate sprite while the one on the plate
    // is merely hidden. The nose strip remover and the eye mark removers are not raised or given
    // the travelling treatment either.
    return isPaintingTool(tool) || tool == PimpleRemoverTool || tool == PimpleSmootherTool ||
        tool == EyebrowPluckerTool || tool == SteamerTool || tool == GlowBrushTool || tool == ShinerBrushTool;
}

// The action test matters as much as the box: a tool caught while still flying home would have its
// halfway position saved as toolHome and would return there from then on. Visibility is not
// tested, so callers check it for items that can be hidden.
bool idleUnder(const gk::Sprite* item, gk::Vec2 point)
{
    return item->getBoundingBox().containsPoint(point) && item->getNumberOfRunningActions() == 0;
}

}  // namespace

// Pages count from 1 here but from 0 in panelPages. The lift is subtracted after scaling, in
// canvas points: the steamer's 143 with a lift of 50 gives 236 when POSY is 2, not 186.
gk::Sprite* SpaView::addPanelItem(int page, const char* file, float x, float y, float lift)
{
    return addRoomSprite(panelPages[page - 1], file, {x * POSX, y * POSY - lift}, {POSX, POSY}, kItemZ);
}

// Pages must exist before addPanelItems puts sprites on them, and the items before their anchors
// and rotations are set. The first failure returns false at once and leaves the rest of the panel
// unbuilt.
bool SpaView::CreatePanelView()
{
    for (int page = 0; page < kPageCount; ++page) {
        if (!(panelPages[page] = gk::Layer::create())) return false;
        panelPages[page]->setVisible(page == 0);
        addChild(panelPages[page], kPageZ);
    }
    if (!addPanelItems()) return false;
    bubbleShower->setAnchorPoint(kShowerAnchor);
    snowShower->setAnchorPoint(kShowerAnchor);
    pimpleRemover->setRotation(20);
    shinerBrush->setRotation(-24);

    // One jet serves the showers of both pages, which is why it belongs to neither. It stays
    // parked until pickUpPainting places it beside the shower's home.
    if (!(waterJet = gk::ParticleSystemQuad::create(gamedata::spa::kWaterJet))) return false;
    waterJet->setScaleX(POSX);
    waterJet->setScaleY(POSY);
    park(waterJet);
    addChild(waterJet, kWaterJetZ);
    return true;
}

// Each page's items in drawing order.
bool SpaView::addPanelItems()
{
    if (!(bubbleStand = addPanelItem(1, gamedata::spa::kBubbleStand, 186, 132))) return false;
    if (!(bubbleBrush = addPanelItem(1, gamedata::spa::kBubbleBrush, 305, 86))) return false;
    if (!(bubbleShower = addPanelItem(1, gamedata::spa::kShower, 640, 70))) return false;

    if (!(snowStand = addPanelItem(2, gamedata::spa::kSnowStand, 123, 131))) return false;
    if (!(snowBrush = addPanelItem(2, gamedata::spa::kSnowBrush, 241, 75))) return false;
    if (!(cucumberPlate = addPanelItem(2, gamedata::spa::kPlate, 439, 82))) return false;
    if (!(plateCucumbers[0] = addPanelItem(2, gamedata::spa::kCucumber, 400, 86))) return false;
    if (!(plateCucumbers[1] = addPanelItem(2, gamedata::spa::kCucumber, 482, 86))) return false;
    if (!(snowShower = addPanelItem(2, gamedata::spa::kShower, 670, 70))) return false;

    if (!(pimpleRemover = addPanelItem(3, gamedata::spa::kPimpleRemover, 170, 85))) return false;
    if (!(smootherBottle = addPanelItem(3, gamedata::spa::kSmootherBottle, 611, 148))) return false;
    if (!(pimpleSmoother = addPanelItem(3, gamedata::spa::kPimpleSmoother, 561, 46))) return false;

    if (!(padPlate = addPanelItem(4, gamedata::spa::kPlate, 182, 97))) return false;
    if (!(eyeMarkRemovers[0] = addPanelItem(4, gamedata::spa::kEyeMarkRemovers[0], 150, 110))) return false;
    if (!(eyeMarkRemovers[1] = addPanelItem(4, gamedata::spa::kEyeMarkRemovers[1], 205, 89))) return false;
    if (!(eyebrowPlucker = addPanelItem(4, gamedata::spa::kPlucker, 592, 81))) return false;

    if (!(noseStripRemover = addPanelItem(5, gamedata::spa::kNoseStripBox, 144, 88))) return false;
    if (!(steamer = addPanelItem(5, gamedata::spa::kSteamer, 410, 143, 50))) return false;
    if (!(spray = addPanelItem(5, gamedata::spa::kSpray, 645, 127, 50))) return false;

    if (!(glowBottle = addPanelItem(6, gamedata::spa::kGlowBottle, 229, 152))) return false;
    if (!(glowBrush = addPanelItem(6, gamedata::spa::kGlowBrush, 120, 75))) return false;
    if (!(shinerBottle = addPanelItem(6, gamedata::spa::kShinerBottle, 528, 108))) return false;
    if (!(shinerBrush = addPanelItem(6, gamedata::spa::kShinerBrush, 596, 122))) return false;
    // Loaded up front and held by reference, so the swap to the in-use picture needs no loading
    // during a touch. A missing picture fails the whole panel, like a missing sprite.
    steamerInUsePicture = gk::RefPtr(gk::TextureCache::getInstance()->addImage(gamedata::spa::kSteamerInUse));
    return steamerInUsePicture != nullptr;
}

// The view position becomes canvas points first, then the layer's own. Item boxes are measured in
// their page's space, which matches the layer's because a page rests at (0, 0). SpaView::stroke
// stops at the canvas points instead, since it draws into the texture.
gk::Vec2 SpaView::layerPoint(const gk::Touch* touch) const
{
    return convertToNodeSpace(gk::Director::getInstance()->convertToGL(touch->getLocationInView()));
}

void SpaView::setMenusVisible(bool visible)
{
    levelsMenu->setVisible(visible);
    nextMenu->setVisible(visible);
}

void SpaView::onTouchesBegan(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    // touchPoint is shared state: the hit tests and the tools' own steps read it rather than the
    // touch, so it has to be updated before either runs.
    touchPoint = layerPoint(touches.front());
    pickUpFromPage();
}

// The current page's items in their test order; items marked "if shown" are skipped while hidden.
void SpaView::pickUpFromPage()
{
    // The first hit ends the search, so one touch starts at most one tool. Where boxes overlap the
    // order decides: a finger on both the bubble stand and the brush gets the hint, not the brush.
    switch (currentPage) {
    case 1:
        if (showHint(bubbleStand, bubbleBrush, false)) return;
        if (pickUpFrom(bubbleBrush, BubbleBrushTool)) return;
        pickUpFrom(bubbleShower, BubbleShowerTool);
        return;
    case 2:
        if (showHint(snowStand, snowBrush, true)) return;
        if (pickUpFrom(snowBrush, SnowBrushTool)) return;
        if (pickUpFrom(snowShower, SnowShowerTool)) return;
        // A plate slice is hidden while its dragged twin is in use or lies on an eye, and a hidden
        // sprite still has a bounding box, so visibility is checked first.
        if (plateCucumbers[0]->isVisible() && pickUpFrom(plateCucumbers[0], LeftCucumberTool)) return;
        if (plateCucumbers[1]->isVisible()) pickUpFrom(plateCucumbers[1], RightCucumberTool);
        return;
    case 3:
        if (showHint(smootherBottle, pimpleSmoother, true)) return;
        if (pickUpFrom(pimpleRemover, PimpleRemoverTool)) return;
        pickUpFrom(pimpleSmoother, PimpleSmootherTool);
        return;
    case 4:
        if (eyeMarkRemovers[0]->isVisible() && pickUpFrom(eyeMarkRemovers[0], LeftEyeMarkRemoverTool)) return;
        if (eyeMarkRemovers[1]->isVisible() && pickUpFrom(eyeMarkRemovers[1], RightEyeMarkRemoverTool)) return;
        if (eyebrowPlucker->isVisible()) pickUpFrom(eyebrowPlucker, EyebrowPluckerTool);
        return;
    case 5:
        // The remover stays on the panel; while the strip it gave is still on its way, it waits.
        if (noseStripRemover->isVisible() && draggedNoseStrip->getNumberOfRunningActions() == 0 &&
            pickUpFrom(noseStripRemover, NoseStripRemoverTool)) {
            return;
        }
        if (steamer->isVisible() && pickUpFrom(steamer, SteamerTool)) return;
        pickUpFrom(spray, SprayTool);
        return;
    case 6:
        if (showHint(glowBottle, glowBrush, false)) return;
        if (showHint(shinerBottle, shinerBrush, true)) return;
        if (pickUpFrom(glowBrush, GlowBrushTool)) return;
        pickUpFrom(shinerBrush, ShinerBrushTool);
        return;
    default:
        return;
    }
}

// A stand or bottle greys for a moment and its tool hops: a hint, nothing is picked up.
bool SpaView::showHint(gk::Sprite* stand, gk::Sprite* brush, bool hidesMenus)
{
    // Returning true uses up the touch while currentTool stays NoTool, so the following moves do
    // nothing and the release has no tool to put back.
    if (!idleUnder(stand, touchPoint)) {
        return false;
    }
    // The tint runs 0.3 s down and 0.3 s back to untinted white, so the stand is busy for 0.6 s.
    // The brush hops for only 0.3 s, so in the second half a touch on both passes over the stand
    // and picks up the brush.
    stand->runAction(gk::Sequence::create(gk::TintTo::create(kHintSeconds, kHintTint.r, kHintTint.g, kHintTint.b),
                                          gk::TintTo::create(kHintSeconds, 255, 255, 255), nullptr));
    // A jump with no displacement lands where it began, which keeps the brush's resting place
    // intact for a later toolHome.
    brush->runAction(gk::JumpBy::create(kHintSeconds, gk::Vec2{0, 0}, kHintJumpHeight * POSY, 1));
    if (hidesMenus) {
        setMenusVisible(false);
    }
    return true;
}

bool SpaView::pickUpFrom(gk::Sprite* item, int tool)
{
    if (!idleUnder(item, touchPoint)) {
        return false;
    }
    startTool(tool, item);
    return true;
}

// What every pick-up does before the tool's own steps.
void SpaView::startTool(int tool, gk::Sprite* item)
{
    setMenusVisible(false);
    currentTool = tool;
    gk::AudioEngine::getInstance()->playEffect(isCucumber(tool) ? gamedata::spa::kCucumberPickSound
                                                                : gamedata::spa::kTapSound);
    if (travels(tool)) {
        // Saved before the tool's own steps, because pickUpPainting places the water jet and the
        // spray particles relative to toolHome. There is a single home for all tools, which is
        // enough while one tool is held at a time.
        toolHome = item->getPosition();
        item->getParent()->reorderChild(item, kHeldZ);
    } else if (tool == NoseStripRemoverTool) {
        toolHome = item->getPosition();
    }
    if (isPaintingTool(tool)) {
        pickUpPainting(tool);
    } else if (isCucumber(tool)) {
        pickUpCucumber(tool);
    } else {
        pickUpSpotTool(tool);
    }
}

void SpaView::onTouchesMoved(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchPoint = layerPoint(touches.front());
    // A tool can let go in mid-drag: Mask_Done and a cucumber landing on an eye both set NoTool.
    // The rest of that drag then only updates touchPoint.
    if (currentTool != NoTool) {
        moveTool(touches.front());
    }
}

void SpaView::moveTool(const gk::Touch* touch)
{
    switch (currentTool) {
    case BubbleBrushTool:
        moveBubbleBrush(touch);
        break;
    case BubbleShowerTool:
    case SnowShowerTool:
        moveShower(touch, currentTool);
        break;
    case SnowBrushTool:
        moveSnowBrush(touch);
        break;
    case SprayTool:
        moveSpray(touch);
        break;
    case LeftCucumberTool:
    case RightCucumberTool:
        moveCucumber(currentTool);
        break;
    default:
        moveSpotTool(currentTool);
        break;
    }
}

void SpaView::onTouchesEnded(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    touchPoint = layerPoint(touches.front());
    // Done even when no tool is held, since a hint may have hidden the menus as well.
    setMenusVisible(true);
    // NoTool here can mean the treatment was completed during the drag; Mask_Done has then already
    // sent the tool home and stopped its sound.
    if (currentTool != NoTool) {
        putBackTool();
    }
    currentTool = NoTool;
    // The painting moves test coverage before stroke places the stamp, so the first move of a
    // touch uses the stamp's old box. Parked far off the canvas, it touches no marker; left in
    // place, it would count points where the previous touch or the closing fill ended.
    brushStamp->setPosition(kStampParkedAfterTouch);

    // Arrows react to the release, after the held tool has been put back, so a drag that ends on
    // an arrow turns the page too.
    if (nextArrow->isVisible() && idleUnder(nextArrow, touchPoint)) {
        turnPage(+1);
    } else if (prevArrow->isVisible() && idleUnder(prevArrow, touchPoint)) {
        turnPage(-1);
    }
}

void SpaView::putBackTool()
{
    if (isPaintingTool(currentTool)) {
        putBackPainting(currentTool);
    } else if (isCucumber(currentTool)) {
        putBackCucumber(currentTool);
    } else {
        putBackSpotTool(currentTool);
    }
}

// Valid only for the item whose pick-up last set toolHome. The item drops back among its
// neighbours as the flight starts, and the running move keeps idleUnder from accepting it until it
// lands.
void SpaView::sendHome(gk::Sprite* item, float seconds)
{
    item->runAction(gk::MoveTo::create(seconds, toolHome));
    item->getParent()->reorderChild(item, kItemZ);
}

// One page on (+1) or back (-1): the page left slides out one way, the new one in from the other.
void SpaView::turnPage(int step)
{
    gk::Sprite* pressed = step > 0 ? nextArrow : prevArrow;
    // This action also locks the pressed arrow for 0.4 s through idleUnder. The opposite arrow is
    // not locked, so a turn back can begin while the pages are still sliding.
    pressed->runAction(gk::RotateTo::create(kPageSlideSeconds, 0));
    (step > 0 ? prevArrow : nextArrow)->setVisible(true);
    gk::AudioEngine::getInstance()->playEffect(gamedata::spa::kTapSound);
    const int left = currentPage;
    // There is no range check: the page stays within 1 to kPageCount because the arrow leading
    // past either end is hidden below and a hidden arrow is not accepted in onTouchesEnded.
    currentPage += step;
    ResetAllTools();

    const float width = gk::Director::getInstance()->getWinSize().width;
    for (gk::Layer* page : panelPages) {
        // A slide still running from a quick turn before would fight the new one.
        page->stopAllActions();
        page->setPosition(0, 0);
        page->setVisible(false);
    }
    gk::Layer* leaving = panelPages[left - 1];
    leaving->setVisible(true);
    // With a width of 768, a step of +1 sends the old page to x = -768 while the new one comes
    // from 768 to 0; a step of -1 mirrors this. The ease overshoots slightly before settling. The
    // old page stays visible off the canvas until the next turn hides it.
    leaving->runAction(gk::EaseBackOut::create(gk::MoveTo::create(kPageSlideSeconds, gk::Vec2{-step * width, 0})));
    gk::Layer* entering = panelPages[currentPage - 1];
    entering->setVisible(true);
    // Set before the slide is started, since MoveTo travels from wherever the page stands, and the
    // loop above has just put it at 0.
    entering->setPosition(step * width, 0);
    entering->runAction(gk::EaseBackOut::create(gk::MoveTo::create(kPageSlideSeconds, gk::Vec2{0, 0})));
    if (currentPage == kPageCount) {
        nextArrow->setVisible(false);
    }
    if (currentPage == 1) {
        prevArrow->setVisible(false);
    }
}
