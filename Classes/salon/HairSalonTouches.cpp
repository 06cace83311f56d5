// The salon's touch dispatcher.
//
//   touch began  : remember the point; dryer: every strand flutters and the girl blows; comb: probe there
//   touch moved  : less than 10 points from the last processed point: nothing. Otherwise, for each
//                  active tool in the table's order: navigation hidden, voice feedback, the dryer's air
//                  follows, the tool acts, its looping sound starts if the gate is open; the hint stops
//   touch ended  : navigation back, the flutter stops, the dryer face ends; then the first of: right
//                  arrow, left arrow, a tool icon, a colour bottle (each visible, still, under the finger,
//                  and only when no tool acted in this touch), else the tool is released (finger images
//                  parked, sound stopped, gate open again). The active tool stays active.
//   touch cancelled: like ended, but nothing on the shelf is picked.

#include "salon/HairSalon.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Salon.h"

namespace {

struct DispatchRow {
    SalonTool flag;
    void (HairSalon::*effect)(gk::Vec2);
    int voiced;  // index of its first-use line in toolVoicePlayed, -1 for a silent tool
    int silent;  // index in silentToolUsed, -1 for a voiced tool
    gamedata::salon::ToolSounds sounds;  // its first line (null for a silent tool) and its loop
};

// The dispatcher's order.
const DispatchRow kDispatch[] = {
    {kToolShampoo, &HairSalon::Shampoo_Method, 0, -1, gamedata::salon::kShampooSounds},
    {kToolTowel, &HairSalon::Towel_Method, 1, -1, gamedata::salon::kTowelSounds},
    {kToolShower, &HairSalon::Shower_Method, 2, -1, gamedata::salon::kShowerSounds},
    {kToolComb, &HairSalon::CombMethod, 3, -1, gamedata::salon::kCombSounds},
    {kToolDryer, &HairSalon::BlowerMethod, -1, 0, gamedata::salon::kDryerSounds},
    {kToolScissor, &HairSalon::SccisorMethod, 4, -1, gamedata::salon::kScissorSounds},
    {kToolTrimmer, &HairSalon::TrimmerMethod, 5, -1, gamedata::salon::kTrimmerSounds},
    {kToolHairGrow, &HairSalon::HairOilMethod, -1, 1, gamedata::salon::kHairGrowSounds},
    {kToolStraightener, &HairSalon::StraightMethod, 6, -1, gamedata::salon::kStraightenerSounds},
    {kToolCurler, &HairSalon::CurlMethod, 7, -1, gamedata::salon::kCurlerSounds},
    {kToolSoftCurler, &HairSalon::SoftCurlMethod, -1, 2, gamedata::salon::kSoftCurlerSounds},
    {kToolColour, &HairSalon::ColorMethod, 8, -1, gamedata::salon::kColourSounds},
    {kToolRazor, &HairSalon::RazorMethod, -1, 3, gamedata::salon::kRazorSounds},
};

// An item reacts to the end of a touch only while it shows, stands still and holds the point.
bool isTappable(const gk::Node* item, gk::Vec2 point)
{
    return item->isVisible() && item->getNumberOfRunningActions() == 0 && item->getBoundingBox().containsPoint(point);
}

}  // namespace

gk::Vec2 HairSalon::layerPoint(const std::vector<gk::Touch*>& touches) const
{
    const gk::Vec2 canvas = gk::Director::getInstance()->convertToGL(touches.front()->getLocationInView());
    return convertToNodeSpace(canvas);
}

void HairSalon::onTouchesBegan(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    const gk::Vec2 point = layerPoint(touches);
    touchBeganPoint = point;
    lastMovePoint = point;
    if (toolFlags[kToolDryer]) {
        startHairFlutter();
        startDryerFace();
    }
    if (toolFlags[kToolComb]) {
        probe->setPosition(point);
    }
}

void HairSalon::onTouchesMoved(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    const gk::Vec2 point = layerPoint(touches);
    if (point.distance(lastMovePoint) < kMoveStep) {
        return;
    }
    lastMovePoint = point;
    for (const DispatchRow& row : kDispatch) {
        if (!toolFlags[row.flag]) {
            continue;
        }
        levelsMenu->setVisible(false);
        nextMenu->setVisible(false);
        voiceFeedback(row.voiced, row.silent, row.sounds.firstLine);
        if (row.flag == kToolDryer) {
            dryerParticle->setPosition(point);
            dryerParticle->setRotation(FrontHair[1]->getRotation());
        }
        (this->*row.effect)(point);
        toolMoved = true;
        if (soundGate) {
            effectId = gk::AudioEngine::getInstance()->playEffect(row.sounds.loop, true);
            soundGate = false;
        }
    }
    if (toolMoved) {
        hintEnabled = false;
        hideHintHand();
    }
}

void HairSalon::onTouchesEnded(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    endTouch(layerPoint(touches), true);
}

void HairSalon::onTouchesCancelled(const std::vector<gk::Touch*>& touches)
{
    // A touch taken away (by the system, say) must not leave a tool sound looping, the hair fluttering
    // or the navigation hidden; it picks nothing.
    if (touches.empty()) return;
    endTouch(layerPoint(touches), false);
}

void HairSalon::endTouch(gk::Vec2 point, bool allowPicks)
{
    levelsMenu->setVisible(true);
    nextMenu->setVisible(true);
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        BackHair[i]->stopAllActions();
    }
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        FrontHair[i]->stopAllActions();
    }
    if (toolFlags[kToolDryer]) {
        endDryerFace();
    }
    if (allowPicks && !toolMoved && tryShelfItem(point)) {
        return;
    }
    releaseTool();
}

bool HairSalon::tryShelfItem(gk::Vec2 point)
{
    if (shelfPage <= 5 && isTappable(rightArrow, point)) {
        turnShelfPage(true);
        return true;
    }
    if (shelfPage >= 2 && isTappable(leftArrow, point)) {
        turnShelfPage(false);
        return true;
    }
    for (int number = 1; number <= 12; ++number) {
        if (isTappable(tools[number], point)) {
            pickTool(number);
            return true;
        }
    }
    for (int number = 1; number <= 12; ++number) {
        if (isTappable(colourBottles[number], point)) {
            pickColour(number);
            return true;
        }
    }
    return false;
}

void HairSalon::releaseTool()
{
    parkFingerImages();
    toolMoved = false;
    soundGate = true;
    gk::AudioEngine::getInstance()->stopEffect(effectId);
    probe->setScale(AVG());
    probe->setPosition(kParked);
}
