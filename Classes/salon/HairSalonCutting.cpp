// Cutting and growing: the scissor cuts a strand where the finger crosses it, the trimmer cuts and
// shaves, the razor cuts and takes strands away, the hair grow stick lengthens them again and brings
// back those taken away. Cut-off pieces fall from the hair.

#include <cmath>

#include "salon/HairSalon.h"
#include "engine/actions/IntervalActions.h"
#include "engine/platform/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/resources/Texture2D.h"

namespace {

constexpr double kShortestCut = 0.2;  // a strand of this length or less is too short to cut
constexpr float kShavedScale = 0.04f;  // what the trimmer leaves of a strand too short to cut
constexpr float kPieceSeconds = 0.5f;  // as the pooled piece's fall (HairSalonEffects.cpp)
constexpr float kGrowStep = 0.1f;  // of AVG, per processed move
constexpr float kThinProbe = 3.f;  // the razor's probe over thin strands, times AVG

bool coinFlip() { return (gk::random32() & 1u) != 0; }

}  // namespace

float HairSalon::cutLength(const gk::Sprite* strand, gk::Vec2 point) const
{
    const float wholePoints = std::trunc(strand->getPosition().distance(point));
    return wholePoints / strand->getContentSize().height;
}

void HairSalon::ParticleGenerator(gk::Sprite* strand, gk::Vec2 point, float length)
{
    Effect& effect = takeEffect(piecePool, &HairSalon::makePiece);
    gk::Sprite* piece = effect.sprite.get();
    gk::Texture2D* picture = strand->getTexture();
    piece->setTexture(picture);
    piece->setTextureRect({0, 0, picture->getContentSize().width, picture->getContentSize().height});
    piece->setPosition(point);
    piece->setScaleX(strand->getScaleX());
    piece->setScaleY(strand->getScaleY() - length * AVG());
    piece->setColor(strand->getColor());
    addChild(piece, strand->getZOrder());
    const float turnTo = static_cast<float>(gk::random32() % 360u);
    effect.spin->reset(kPieceSeconds, turnTo);
    piece->runAction(effect.action.get());
}

bool HairSalon::cutStrand(gk::Sprite* strand, gk::Vec2 point, float length)
{
    const float scaleY = strand->getScaleY();
    if (static_cast<double>(scaleY) <= kShortestCut * static_cast<double>(POSY) || scaleY <= length * POSY) {
        return false;
    }
    if (coinFlip()) {
        ParticleGenerator(strand, point, length);
    }
    strand->setScaleY(length * POSY);
    return true;
}

void HairSalon::cutOrShave(gk::Sprite* strand, gk::Vec2 point, bool front, bool razor)
{
    const float length = cutLength(strand, point);
    if (cutStrand(strand, point, length)) {
        return;
    }
    if (razor) {
        strand->setVisible(false);
    } else {
        strand->setScale(kShavedScale * (front ? AVG() : POSY));
    }
    ParticleGenerator(strand, point, length);
}

void HairSalon::SccisorMethod(gk::Vec2 point)
{
    probe->setPosition(point);
    const auto cut = [&](gk::Sprite* strand) {
        if (isOnStrand(strand, point) && strand->isVisible()) {
            cutStrand(strand, point, cutLength(strand, point));
        }
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        cut(FrontHair[i]);
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        cut(BackHair[i]);
    }
}

void HairSalon::TrimmerMethod(gk::Vec2 point)
{
    probe->setPosition(point);
    const auto trim = [&](gk::Sprite* strand, bool front) {
        if (strand->isVisible() && (isOnStrand(strand, point) || isRootInsidePicture(strand))) {
            cutOrShave(strand, point, front, false);
        }
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        trim(FrontHair[i], true);
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        trim(BackHair[i], false);
    }
}

void HairSalon::RazorMethod(gk::Vec2 point)
{
    probe->setPosition(point);
    const auto shave = [&](gk::Sprite* strand, bool front) {
        bool hit = false;
        if (strand->getScaleX() < AVG()) {
            // A thin (shaved) strand is hard to find with a finger: the razor reaches a little wider.
            probe->setScale(kThinProbe * AVG());
            probe->setPosition(point);
            hit = isStrandUnderProbe(strand) && strand->isVisible();
            probe->setScale(AVG());
        } else if (front) {
            hit = isOnStrand(strand, point) && strand->isVisible();
        } else {
            hit = (isOnStrand(strand, point) || isRootInsidePicture(strand)) && strand->isVisible();
        }
        if (hit) {
            cutOrShave(strand, point, front, true);
        }
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        shave(FrontHair[i], true);
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        shave(BackHair[i], false);
    }
}

void HairSalon::HairOilMethod(gk::Vec2 point)
{
    hairOilParticle->setPosition(point);
    probe->setPosition(point);
    const auto grow = [&](gk::Sprite* strand) {
        if ((isOnStrand(strand, point) || isRootUnderProbe(strand)) && strand->getScaleY() < AVG()) {
            strand->setScaleX(POSX);
            strand->setScaleY(strand->getScaleY() + kGrowStep * AVG());
            strand->setVisible(true);
        }
    };
    for (size_t i = 0; i < PositionsFrontHair.size(); ++i) {
        grow(FrontHair[i]);
    }
    for (size_t i = 0; i < PositionsBackHair.size(); ++i) {
        grow(BackHair[i]);
    }
}
