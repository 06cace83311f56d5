// Styling and colouring: the straightener, curler and soft curler give the strands under the finger
// another picture, the comb lays them along the stroke, and the colour tool dyes them with the picked
// bottle's colour and sprays a little splash.

#include <cmath>

#include "salon/HairSalon.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kCombThickness = 0.05f;  // the comb's first pass: thicker than this both ways

}  // namespace

void HairSalon::styleStrands(gk::Vec2 point, int style)
{
    probe->setPosition(point);
    gk::Texture2D* picture = strandFrames[style][0]->getTexture();
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        gk::Sprite* strand = FrontHair[i];
        if (isOnStrand(strand, point) && strand->isVisible() && hasHair(strand)) {
            strand->setTexture(picture);
            isFrontHairStraight[i] = style;
        }
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        gk::Sprite* strand = BackHair[i];
        if (isOnStrand(strand, point) && strand->isVisible() && hasHair(strand)) {
            strand->setTexture(picture);
            isBackHairStraight[i] = style;
        }
    }
}

void HairSalon::StraightMethod(gk::Vec2 point) { styleStrands(point, kStraightHair); }

void HairSalon::CurlMethod(gk::Vec2 point) { styleStrands(point, kCurlHair); }

void HairSalon::SoftCurlMethod(gk::Vec2 point) { styleStrands(point, kSoftCurlHair); }

void HairSalon::CombMethod(gk::Vec2 point)
{
    probe->setPosition(point);
    // 0 for a stroke straight up from where the touch began, 90 to the right, 180 down: a strand's own
    // convention, so a combed strand points along the stroke.
    const float stroke = static_cast<float>(
        kDegreesPerRadian *
        std::atan2(static_cast<double>(point.x - touchBeganPoint.x), static_cast<double>(point.y - touchBeganPoint.y)));
    combPass(point, false, stroke);
    probe->setPosition(point);
    combPass(point, true, stroke);
}

void HairSalon::combPass(gk::Vec2 point, bool byAverage, float strokeAngle)
{
    const auto thickEnough = [&](const gk::Sprite* strand) {
        if (byAverage) {
            return hasHair(strand);
        }
        return strand->getScaleX() > kCombThickness * POSX && strand->getScaleY() > kCombThickness * POSY;
    };
    const auto comb = [&](gk::Sprite* strand, float remembered) {
        if (isOnStrand(strand, point) && strand->isVisible() && thickEnough(strand)) {
            strand->setRotation(strand->getRotation() + (strokeAngle - remembered));
            SetPreviousRotation();
        }
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        comb(FrontHair[i], FrontHairPreviousRotation[i]);
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        comb(BackHair[i], BackHairPreviousRotation[i]);
    }
}

void HairSalon::ColorMethod(gk::Vec2 point)
{
    const gk::Color3B dye{static_cast<uint8_t>(chosenColour[0] & 0xff), static_cast<uint8_t>(chosenColour[1] & 0xff),
                          static_cast<uint8_t>(chosenColour[2] & 0xff)};
    const auto colour = [&](gk::Sprite* strand) {
        if (!isOnStrand(strand, point) || !strand->isVisible() || !hasHair(strand)) {
            return;
        }
        strand->setColor(dye);
        Effect& effect = takeEffect(splashPool, &HairSalon::makeSplash);
        gk::Sprite* splash = effect.sprite.get();
        splash->setPosition(point);
        splash->setScale(AVG());
        splash->setColor(strand->getColor());
        addChild(splash, strand->getZOrder() + 1);
        splash->runAction(effect.action.get());
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        colour(FrontHair[i]);
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        colour(BackHair[i]);
    }
}
