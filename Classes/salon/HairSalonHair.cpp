// The salon's strands: how they are made, the default hairdo, the remembered rotations and the hit
// tests every tool uses.

#include "salon/HairSalon.h"
#include "salon/HairSalonHairdo.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Salon.h"

namespace {

constexpr gk::Color3B kHairTint{236, 188, 147};
// Both anchors sit close to the picture's lower end, at the root. Rotation swings a strand about
// its root, and a smaller vertical scale shortens it from the tip while the root stays put.
constexpr gk::Vec2 kFrontAnchor{0.5f, 0.05f};
constexpr gk::Vec2 kBackAnchor{0.5f, 0.04f};
constexpr int kFrontZ = 2;
constexpr int kBackZ = 0;
// A front strand the trimmer has shaved is left at 0.04 of AVG, just under this limit.
constexpr float kWidthTest = 0.05f;  // of AVG: a thinner strand has no hair left

}  // namespace

// Root positions go in first because their counts bound the sprite loops here and in the tools.
// Rows are appended, so the lists must start empty. The first picture that fails to load ends the
// work with false.
bool HairSalon::createStrands()
{
    for (const HairdoRow& row : kDefaultFrontHair) {
        PositionsFrontHair.push_back({row.root.x * POSX, row.root.y * POSY});
    }
    for (const HairdoRow& row : kDefaultBackHair) {
        PositionsBackHair.push_back({row.root.x * POSX, row.root.y * POSY});
    }
    const auto make = [this](gk::Vec2 root, gk::Vec2 anchor, int z) -> gk::Sprite* {
        gk::Sprite* strand = gk::Sprite::create(gamedata::salon::kStrandFrames[0][0]);
        if (!strand) {
            return nullptr;
        }
        strand->setPosition(root);
        strand->setScaleX(POSX);
        strand->setScaleY(POSY);
        strand->setAnchorPoint(anchor);
        strand->setColor(kHairTint);
        addChild(strand, z);
        return strand;
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        FrontHair[i] = make(PositionsFrontHair.at(i), kFrontAnchor, kFrontZ);
        if (!FrontHair[i]) {
            return false;
        }
        isFrontHairStraight[i] = kStraightHair;
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        BackHair[i] = make(PositionsBackHair.at(i), kBackAnchor, kBackZ);
        if (!BackHair[i]) {
            return false;
        }
        isBackHairStraight[i] = kStraightHair;
    }
    return true;
}

// Needs the strands and the style pictures to exist already. Restores angle, length and style;
// width, tint and visibility stay as they are.
void HairSalon::SetDefaultHait()
{
    for (int i = 0; i < kFrontStrandCount; ++i) {
        FrontHair[i]->setRotation(kDefaultFrontHair[i].rotation);
        FrontHair[i]->setScaleY(POSY);
        isFrontHairStraight[i] = kDefaultFrontHair[i].style;
    }
    for (int i = 0; i < kBackStrandCount; ++i) {
        BackHair[i]->setRotation(kDefaultBackHair[i].rotation);
        BackHair[i]->setScaleY(POSY);
        isBackHairStraight[i] = kDefaultBackHair[i].style;
    }
    const auto showStyle = [this](gk::Sprite* strand, int style) {
        // The code indexes the picture table, so one outside the range keeps the texture the
        // strand has.
        if (style >= kStraightHair && style <= kSoftCurlHair) {
            strand->setTexture(strandFrames[style][0]->getTexture());
        }
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        showStyle(FrontHair[i], isFrontHairStraight[i]);
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        showStyle(BackHair[i], isBackHairStraight[i]);
    }
    // Comes last, so that the remembered angles are those just set.
    SetPreviousRotation();
}

void HairSalon::SetPreviousRotation()
{
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        FrontHairPreviousRotation[i] = FrontHair[i]->getRotation();
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        BackHairPreviousRotation[i] = BackHair[i]->getRotation();
    }
}

// The sum is not wrapped: 100 gives 370. Both points are ignored.
float HairSalon::changingAngleAccordingToCoordinateSystem(gk::Vec2, gk::Vec2, float angle) { return angle + 270; }

bool HairSalon::isOnStrand(const gk::Sprite* strand, gk::Vec2 point) const
{
    // The point is in the layer's space, the strand's parent's: one inverse takes it into the strand's.
    // A strand cut down to nothing (scale 0) has no space and holds no point.
    const gk::AffineTransform& toParent = strand->getNodeToParentTransform();
    // The determinant is the product of the two scales, whatever the rotation. A strand shaved to
    // 0.04 each way still gives 0.0016 and can be hit.
    if (toParent.a * toParent.d - toParent.b * toParent.c == 0.f) {
        return false;
    }
    const gk::Vec2 local = toParent.inverse().apply(point);
    const gk::Size size = strand->getContentSize();
    // The inverse has undone scale, rotation and anchor, so the unscaled size is right: a strand
    // cut to half is hit only over the half still showing.
    return gk::Rect{0, 0, size.width, size.height}.containsPoint(local);
}

// Tests the root alone, so length and visibility do not matter and hair can regrow where it was
// taken away. The caller must place the probe first.
bool HairSalon::isRootUnderProbe(const gk::Sprite* strand) const
{
    return probe->getBoundingBox().containsPoint(strand->getPosition());
}

// Compares upright bounding boxes, so a slanted strand can match slightly beside its hair.
bool HairSalon::isStrandUnderProbe(const gk::Sprite* strand) const
{
    return strand->getBoundingBox().intersectsRect(probe->getBoundingBox());
}

bool HairSalon::hasHair(const gk::Sprite* strand) const { return strand->getScaleX() > AVG() * kWidthTest; }

bool HairSalon::isRootInsidePicture(const gk::Sprite* strand) const
{
    const gk::Size size = strand->getContentSize();
    return gk::Rect{0, 0, size.width, size.height}.containsPoint(strand->getPosition());
}
