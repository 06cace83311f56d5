// Washing and drying: shampoo lathers bubbles onto the front hair, the shower makes strands hang down
// and drips water on them, the towel wipes bubbles and drops away and drags strands along, and the
// dryer blows strands away from its nozzle, drawing the nearest on top.

#include <cmath>

#include "salon/HairSalon.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/platform/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kHangingDown = 180.f;
constexpr float kDryerReach = 1800.f;  // points, times POSY: depth of a strand at the nozzle

// A pulse or drip time: 0.3 to 0.6 s.
float dripSeconds() { return 0.3f + gk::random01() * 0.3f; }

// Removes every child of `batch` whose box meets `box`, through `remove`.
template <class Remove>
void removeTouching(gk::SpriteBatchNode* batch, const gk::Rect& box, Remove remove)
{
    const auto& children = batch->getChildren();
    // From the back: a removal only moves the children already looked at.
    for (size_t i = children.size(); i-- > 0;) {
        gk::Node* child = &*children[i];
        if (child->getBoundingBox().intersectsRect(box)) {
            remove(child);
        }
    }
}

}  // namespace

void HairSalon::Shampoo_Method(gk::Vec2 point)
{
    shampooHand->setPosition(point);
    if (point.x >= 700 * POSX || point.y >= 1050 * POSY) {
        return;
    }
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        if (isOnStrand(FrontHair[i], point)) {
            addBubble(point);
            return;
        }
    }
}

void HairSalon::addBubble(gk::Vec2 point)
{
    // The hair holds as much foam as the batch has room for; more would only slow every frame and
    // every wipe, so the oldest bubble makes way.
    if (bubbleBatch->getChildrenCount() >= kMaxBubbles) {
        RemoveChildBubble(&*bubbleBatch->getChildren().front());
    }
    Effect& effect = takeEffect(bubblePool, &HairSalon::makeBubble);
    gk::Sprite* bubble = effect.sprite.get();
    bubble->setPosition({point.x, point.y - 60});
    bubbleBatch->addChild(bubble, 0, bubbleTagNext);
    bubble->setScale(0);
    const float d1 = dripSeconds();
    const float d2 = dripSeconds();
    effect.swell->reset(d1, 0.9f * AVG(), 0.9f * AVG());
    effect.settle->reset(d2, 0.7f * AVG(), 0.7f * AVG());
    effect.pulse->retime();
    bubble->runAction(effect.action.get());
    ++bubbleTagNext;
}

void HairSalon::RemoveChildBubble(gk::Node* bubble)
{
    // With cleanup: a bubble's pulse never ends, and an action still running would keep the bubble
    // alive after it left the hair. A pooled bubble is parked for the next lather.
    if (bubble && !parkEffectOf(bubblePool, bubble)) {
        bubbleBatch->removeChild(bubble, true);
    }
}

void HairSalon::RemoveChildDrop(gk::Node* drop)
{
    if (drop && !parkEffectOf(dropPool, drop)) {
        dropBatch->removeChild(drop, true);
    }
}

void HairSalon::removeAllBubblesAndDrops()
{
    // Every child of the two batches is a bubble or a drop with a tag from 5000 (2000) up to the next
    // tag: taking the children themselves costs nothing per tag ever handed out. Pooled ones are parked.
    parkPool(bubblePool);
    parkPool(dropPool);
    bubbleBatch->removeAllChildren(true);
    dropBatch->removeAllChildren(true);
}

void HairSalon::Shower_Method(gk::Vec2 point)
{
    if (point.y > 1100 * POSY) {
        return;
    }
    movingShower->setPosition({point.x + 110 * POSX, point.y + 1 * POSY});
    probe->setPosition({point.x - 120 * POSX, point.y + 11 * POSY});
    probe->setScale(4 * AVG());
    showerParticle->setPosition({point.x + 44 * POSX, point.y + 105 * POSY});
    if (movingShower->getZOrder() != 10000) {
        movingShower->setZOrder(10000);
    }
    removeTouching(bubbleBatch, probe->getBoundingBox(), [this](gk::Node* bubble) { RemoveChildBubble(bubble); });
    showerStrand(FrontHair, PositionsFrontHair);
    showerStrand(BackHair, PositionsBackHair);
    SetPreviousRotation();
}

bool HairSalon::showerStrand(gk::Sprite* const* strands, const std::vector<gk::Vec2>& roots)
{
    for (size_t i = 0; i < roots.size(); ++i) {
        gk::Sprite* strand = strands[i];
        if (!isStrandUnderProbe(strand) || !strand->isVisible() || !hasHair(strand) ||
            strand->getRotation() == kHangingDown) {
            continue;
        }
        strand->setRotation(kHangingDown);
        if (gk::random32() % 3 == 1) {
            addDrop(strand, roots[i]);
        }
        return true;
    }
    return false;
}

void HairSalon::addDrop(gk::Sprite* strand, gk::Vec2 root)
{
    if (dropBatch->getChildrenCount() >= kMaxBubbles) {
        RemoveChildDrop(&*dropBatch->getChildren().front());
    }
    const float along = gk::random01() * strand->getContentSize().height * POSY;
    Effect& effect = takeEffect(dropPool, &HairSalon::makeDrop);
    gk::Sprite* drop = effect.sprite.get();
    drop->setPosition({root.x, root.y - along});
    dropBatch->addChild(drop, 0, dropTagNext);
    drop->setScale(0);
    const float d1 = dripSeconds();
    const float d2 = dripSeconds();
    const float finalSize = gk::random01();
    effect.swell->reset(d1, 0.9f * AVG(), 0.9f * AVG());
    effect.settle->reset(d2, finalSize * AVG(), finalSize * AVG());
    effect.pulse->retime();
    drop->runAction(effect.action.get());
    ++dropTagNext;
}

void HairSalon::Towel_Method(gk::Vec2 point)
{
    movingTowel->setPosition(point);
    if (movingTowel->getZOrder() != 8000) {
        movingTowel->setZOrder(8000);
    }
    const float stroke = static_cast<float>(
        kDegreesPerRadian *
        std::atan2(static_cast<double>(point.x - touchBeganPoint.x), static_cast<double>(point.y - touchBeganPoint.y)));
    const auto drag = [&](gk::Sprite* strand, float remembered) {
        if (isOnStrand(strand, point) && strand->isVisible() && hasHair(strand)) {
            strand->setRotation(strand->getRotation() + (stroke - remembered));
            SetPreviousRotation();
        }
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        drag(FrontHair[i], FrontHairPreviousRotation[i]);
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        drag(BackHair[i], BackHairPreviousRotation[i]);
    }
    const gk::Rect towel = movingTowel->getBoundingBox();
    removeTouching(bubbleBatch, towel, [this](gk::Node* bubble) { RemoveChildBubble(bubble); });
    removeTouching(dropBatch, towel, [this](gk::Node* drop) { RemoveChildDrop(drop); });
}

void HairSalon::BlowerMethod(gk::Vec2 point)
{
    const auto blow = [&](gk::Sprite* strand, gk::Vec2 root) {
        if (strand->isVisible() && hasHair(strand)) {
            const gk::Vec2 d = point - root;
            const float away = std::atan2(d.y, d.x) * kDegreesPerRadian;
            strand->setRotation(changingAngleAccordingToCoordinateSystem(root, point, -away));
        }
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        blow(FrontHair[i], PositionsFrontHair[i]);
    }
    giveFrontHairDryerDepth(point);
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        blow(BackHair[i], PositionsBackHair[i]);
    }
}

void HairSalon::giveFrontHairDryerDepth(gk::Vec2 point)
{
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        const float z = kDryerReach * POSY - PositionsFrontHair[i].distance(point);
        if (z >= 1) {
            const int depth = static_cast<int>(z);
            // Re-ordering is a walk of the salon's children: only when the depth really changes.
            if (FrontHair[i]->getZOrder() != depth) {
                FrontHair[i]->setZOrder(depth);
            }
        }
    }
}

void HairSalon::startHairFlutter()
{
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        if (hasHair(FrontHair[i])) {
            flutter(frontFlutter[i], FrontHair[i], isFrontHairStraight[i]);
        }
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        if (hasHair(BackHair[i])) {
            flutter(backFlutter[i], BackHair[i], isBackHairStraight[i]);
        }
    }
}

void HairSalon::flutter(Flutter& slot, gk::Sprite* strand, int style)
{
    if (style < kStraightHair || style > kSoftCurlHair) {
        return;
    }
    // Each strand at its own pace, drawn afresh at every touch.
    const float perFrame = 0.05f + gk::random01() * 0.15f;
    if (!slot.loop || slot.style != style) {
        gk::Animation* animation = gk::Animation::createWithSpriteFrames(
            {strandFrames[style][0].get(), strandFrames[style][1].get()}, perFrame);
        slot.frames = gk::Animate::create(animation);
        slot.loop = gk::RefPtr(gk::RepeatForever::create(slot.frames));
        slot.style = style;
    }
    strand->stopAction(slot.loop.get());
    slot.frames->setDuration(2 * perFrame);
    strand->runAction(slot.loop.get());
}
