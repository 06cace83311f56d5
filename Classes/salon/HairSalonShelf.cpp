// The salon's shelf: the slot of every item, the shelf reset, picking a tool or a colour, the six pages
// and the hint hand that shows where to drag.

#include "salon/HairSalon.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Salon.h"
#include "gamedata/Shared.h"

namespace {

// Slot of each shelf item: x in design units, c in points (100 POSY comes off it).
struct Slot {
    float x;
    float c;
};
const Slot kToolSlots[13] = {
    {0, 0},     {113, 156}, {360, 90},  {683, 135}, {113, 120}, {370, 115}, {625, 100},
    {150, 100}, {390, 130}, {175, 125}, {417, 125}, {627, 125}, {617, 120},
};
const float kBottleSlotX[6] = {93, 208, 323, 438, 553, 668};
constexpr float kBottleSlotC = 120;

constexpr float kWobbleDegrees = 10.f;
constexpr float kWobbleSeconds = 1.0f;  // each way
constexpr float kLiftSeconds = 0.3f;
constexpr float kShowerLift = 35.f;  // points, times POSY
constexpr gk::Vec2 kPickedAnchor{0.5f, 0.3f};
constexpr float kArrowPulseSeconds = 0.15f;

// Which tools each page shows, by number.
const int kPageTools[5][3] = {{}, {1, 2, 3}, {4, 5, 6}, {7, 8, 12}, {9, 10, 11}};

const int kToolFlagOfNumber[13] = {
    -1,           kToolShampoo, kToolTowel,        kToolShower, kToolHairGrow,   kToolComb,  kToolDryer,
    kToolScissor, kToolTrimmer, kToolStraightener, kToolCurler, kToolSoftCurler, kToolRazor,
};

}  // namespace

gk::Vec2 HairSalon::slotOf(int item, bool bottle) const
{
    if (bottle) {
        return {kBottleSlotX[(item - 1) % 6] * POSX, kBottleSlotC - 100 * POSY};
    }
    return {kToolSlots[item].x * POSX, kToolSlots[item].c - 100 * POSY};
}

void HairSalon::ResetAllFlag()
{
    gk::AudioEngine::getInstance()->stopAllEffects();
    hideHintHand();
    hintEnabled = true;
    parkFingerImages();
    for (int number = 1; number <= 12; ++number) {
        tools[number]->stopAllActions();
        tools[number]->setRotation(0);
        colourBottles[number]->stopAllActions();
        bottleCaps[number]->stopAllActions();
    }
    for (int number = 1; number <= 12; ++number) {
        tools[number]->setPosition(slotOf(number, false));
        colourBottles[number]->setPosition(slotOf(number, true));
        bottleCaps[number]->setPosition(slotOf(number, true));
    }
    for (int number = 1; number <= 12; ++number) {
        if (number != 3) {
            tools[number]->setRotation(0);
            tools[number]->setAnchorPoint({0.5f, 0.5f});
        }
        for (gk::Sprite* item : {colourBottles[number], bottleCaps[number]}) {
            item->setAnchorPoint({0.5f, 0.5f});
            item->setRotation(0);
        }
    }
    for (bool& flag : toolFlags) {
        flag = false;
    }
}

void HairSalon::hideHintHand()
{
    hintHand->stopAllActions();
    hintHand->setPosition(kParked);
    hintHand->setVisible(false);
}

void HairSalon::parkFingerImages()
{
    for (gk::Node* node : std::initializer_list<gk::Node*>{shampooHand, movingTowel, movingShower, showerParticle,
                                                           dryerParticle, hairOilParticle}) {
        node->setPosition(kParked);
    }
}

void HairSalon::wobble(gk::Sprite* item)
{
    item->runAction(gk::RepeatForever::create(gk::Sequence::create(
        gk::RotateTo::create(kWobbleSeconds, -kWobbleDegrees), gk::RotateTo::create(kWobbleSeconds, kWobbleDegrees))));
}

void HairSalon::liftItem(gk::Sprite* item, float byPoints)
{
    item->runAction(gk::MoveBy::create(kLiftSeconds, {0, byPoints}));
}

void HairSalon::preselectTool(int number)
{
    toolFlags[kToolFlagOfNumber[number]] = true;
    gk::Sprite* icon = tools[number];
    wobble(icon);
    if (number == 3) {
        // The shower hangs from its handle: it rises further and keeps its anchor.
        liftItem(icon, kShowerLift * POSY);
        return;
    }
    liftItem(icon, 1 * POSY);
    icon->setRotation(0);
    icon->setAnchorPoint(kPickedAnchor);
}

void HairSalon::preselectColour(int number)
{
    toolFlags[kToolColour] = true;
    for (gk::Sprite* item : {colourBottles[number], bottleCaps[number]}) {
        wobble(item);
        liftItem(item, 1 * POSY);
        item->setRotation(0);
        item->setAnchorPoint(kPickedAnchor);
    }
    const gk::Color3B tint = colourBottles[number]->getColor();
    chosenColour[0] = tint.r;
    chosenColour[1] = tint.g;
    chosenColour[2] = tint.b;
}

void HairSalon::pickTool(int number)
{
    currentTool = number;
    ResetAllFlag();
    gk::AudioEngine::getInstance()->playEffect(gamedata::shared::kTapSound);
    preselectTool(number);
}

void HairSalon::pickColour(int number)
{
    ResetAllFlag();
    gk::AudioEngine::getInstance()->playEffect(gamedata::shared::kTapSound);
    // A bottle picked by tapping only wobbles; it is not lifted.
    for (gk::Sprite* item : {colourBottles[number], bottleCaps[number]}) {
        wobble(item);
    }
    toolFlags[kToolColour] = true;
    const gk::Color3B tint = colourBottles[number]->getColor();
    chosenColour[0] = tint.r;
    chosenColour[1] = tint.g;
    chosenColour[2] = tint.b;
    for (gk::Sprite* item : {colourBottles[number], bottleCaps[number]}) {
        item->setRotation(0);
        item->setAnchorPoint(kPickedAnchor);
    }
}

void HairSalon::turnShelfPage(bool forward)
{
    ResetAllFlag();
    gk::AudioEngine::getInstance()->playEffect(gamedata::salon::kPageTurn);
    removeAllBubblesAndDrops();
    gk::Sprite* pressed = forward ? rightArrow : leftArrow;
    pressed->runAction(gk::Sequence::create(gk::ScaleTo::create(kArrowPulseSeconds, 0.9f * AVG()),
                                            gk::ScaleTo::create(kArrowPulseSeconds, AVG())));
    (forward ? leftArrow : rightArrow)->setVisible(true);
    shelfPage += forward ? 1 : -1;
    showShelfPage(forward);
}

void HairSalon::showShelfPage(bool forward)
{
    const auto showTools = [this](int page, bool visible) {
        for (int number : kPageTools[page]) {
            tools[number]->setVisible(visible);
        }
    };
    const auto showBottles = [this](int first, bool visible) {
        for (int number = first; number < first + 6; ++number) {
            colourBottles[number]->setVisible(visible);
            bottleCaps[number]->setVisible(visible);
        }
    };
    // The page left behind: the one before when going forward, the one after when going back.
    const int left = forward ? shelfPage - 1 : shelfPage + 1;
    if (left <= 4) {
        showTools(left, false);
    } else {
        showBottles(left == 5 ? 1 : 7, false);
    }
    if (shelfPage <= 4) {
        showTools(shelfPage, true);
        preselectTool(kPageTools[shelfPage][0]);
    } else {
        const int first = shelfPage == 5 ? 1 : 7;
        showBottles(first, true);
        preselectColour(first);
    }
    if (shelfPage == 1) {
        leftArrow->setVisible(false);
    }
    if (shelfPage == 6) {
        rightArrow->setVisible(false);
    }
}

bool HairSalon::createHint()
{
    for (gk::RefPtr<gk::ParticleSystemQuad>& sparkle : hintSparkles) {
        sparkle = gk::RefPtr(gk::ParticleSystemQuad::create(gamedata::salon::kTapSparkle));
        if (!sparkle) {
            return false;
        }
        sparkle->setScaleX(POSX);
        sparkle->setScaleY(POSY);
        sparkle->stopSystem();  // idle until its first burst
    }
    hintDemo = gk::RefPtr<gk::Action>(gk::Sequence::create(
        gk::MoveTo::create(0.001f, {152 * POSX, 499 * POSY}), gk::Show::create(), gk::Blink::create(0.8f, 3),
        gk::CallFunc::create([this] { ParticleOnHint(); }), gk::MoveTo::create(1.0f, {639 * POSX, 672 * POSY}),
        gk::CallFunc::create([this] { ParticleOnHint(); }), gk::Hide::create(), nullptr));
    return true;
}

void HairSalon::ShowHint()
{
    if (!hintEnabled) {
        return;
    }
    // One demonstration at a time: one still under way starts over from the first place.
    hintHand->stopAction(hintDemo.get());
    nextHintSparkle = 0;
    hintHand->runAction(hintDemo.get());
}

void HairSalon::ParticleOnHint()
{
    gk::ParticleSystemQuad* sparkle = hintSparkles[nextHintSparkle].get();
    nextHintSparkle = (nextHintSparkle + 1) % kHintSparkles;
    const gk::Vec2 hand = hintHand->getPosition();
    sparkle->setPosition({hand.x, hand.y + 50 * POSY});
    sparkle->resetSystem();
    // Each joins the salon at its first burst and stays: its timer then ticks after the salon's other
    // emitters', as a burst made at that moment would, so the bursts draw the random numbers they
    // always did, and the first burst of a hint stays under the second.
    if (!sparkle->getParent()) {
        addChild(sparkle, 6011);
    }
}
