// The effect pools: cut pieces, colour splashes, bubbles and drops are made with the salon, each with
// its own actions, and parked between showings, so that cutting, colouring, lathering and showering
// allocate nothing once the salon has shown as many at once as the child's play asks for. A reused
// effect is set up as a new one would be: same picture, same start, same place among its siblings.

#include "salon/HairSalon.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

constexpr float kPieceSeconds = 0.5f;
constexpr float kPieceFall = 100.f;  // points, times POSY
constexpr float kSplashSeconds = 0.15f;

}  // namespace

bool HairSalon::createEffectPools()
{
    const struct {
        EffectPool& pool;
        void (HairSalon::*make)();
        size_t count;
    } kinds[] = {
        {piecePool, &HairSalon::makePiece, kPooledPieces},
        {splashPool, &HairSalon::makeSplash, kPooledSplashes},
        {bubblePool, &HairSalon::makeBubble, kPooledBubbles},
        {dropPool, &HairSalon::makeDrop, kPooledDrops},
    };
    for (const auto& kind : kinds) {
        kind.pool.effects.reserve(kind.count);
        kind.pool.parked.reserve(kind.count);
        for (size_t i = 0; i < kind.count; ++i) {
            (this->*kind.make)();
            if (!kind.pool.effects.back().sprite) {
                return false;
            }
            kind.pool.parked.push_back(i);
        }
    }
    return true;
}

void HairSalon::makePiece()
{
    // The picture is the cut strand's, given when the piece is shown.
    const size_t index = piecePool.effects.size();
    Effect& piece = piecePool.effects.emplace_back();
    piece.sprite = gk::RefPtr(gk::Sprite::createWithTexture(splashPicture.get()));
    piece.spin = gk::RotateTo::create(kPieceSeconds, 0);
    piece.action = gk::RefPtr<gk::Action>(
        gk::Sequence::create(gk::Spawn::create(gk::FadeOut::create(kPieceSeconds),
                                               gk::MoveBy::create(kPieceSeconds, {0, -kPieceFall * POSY}), piece.spin),
                             gk::CallFuncN::create([this, index](gk::Node*) { parkEffect(piecePool, index, false); })));
}

void HairSalon::makeSplash()
{
    const size_t index = splashPool.effects.size();
    Effect& splash = splashPool.effects.emplace_back();
    splash.sprite = gk::RefPtr(gk::Sprite::createWithTexture(splashPicture.get()));
    splash.action = gk::RefPtr<gk::Action>(gk::Sequence::create(
        gk::FadeOut::create(kSplashSeconds),
        gk::CallFuncN::create([this, index](gk::Node*) { parkEffect(splashPool, index, false); })));
}

HairSalon::Effect& HairSalon::makePulsing(EffectPool& pool, gk::Texture2D* picture)
{
    Effect& effect = pool.effects.emplace_back();
    effect.sprite = gk::RefPtr(gk::Sprite::createWithTexture(picture));
    // The pulse's times are drawn for each one as it appears.
    effect.swell = gk::ScaleTo::create(0, 0);
    effect.settle = gk::ScaleTo::create(0, 0);
    effect.pulse = gk::Sequence::create(effect.swell, effect.settle);
    return effect;
}

void HairSalon::makeBubble()
{
    Effect& bubble = makePulsing(bubblePool, bubbleBatch->getTexture());
    bubble.action = gk::RefPtr<gk::Action>(gk::RepeatForever::create(bubble.pulse));
}

void HairSalon::makeDrop()
{
    Effect& drop = makePulsing(dropPool, dropBatch->getTexture());
    drop.action = gk::RefPtr<gk::Action>(drop.pulse);
}

HairSalon::Effect& HairSalon::takeEffect(EffectPool& pool, void (HairSalon::*make)())
{
    if (pool.parked.empty()) {
        (this->*make)();
        pool.parked.push_back(pool.effects.size() - 1);
    }
    const size_t index = pool.parked.back();
    pool.parked.pop_back();
    Effect& effect = pool.effects[index];
    // As a new sprite starts: upright and opaque (the last showing faded and turned it).
    effect.sprite->setRotation(0);
    effect.sprite->setOpacity(255);
    return effect;
}

void HairSalon::parkEffect(EffectPool& pool, size_t index, bool stopActions)
{
    gk::Sprite* sprite = pool.effects[index].sprite.get();
    gk::Node* parent = sprite->getParent();
    if (!parent) {
        return;
    }
    // Without cleanup at an effect's own end: its last action is still finishing its step.
    parent->removeChild(sprite, stopActions);
    pool.parked.push_back(index);
}

bool HairSalon::parkEffectOf(EffectPool& pool, const gk::Node* node)
{
    for (size_t i = 0; i < pool.effects.size(); ++i) {
        if (pool.effects[i].sprite.get() == node) {
            parkEffect(pool, i, true);
            return true;
        }
    }
    return false;
}

void HairSalon::parkPool(EffectPool& pool)
{
    for (size_t i = 0; i < pool.effects.size(); ++i) {
        parkEffect(pool, i, true);
    }
}

void HairSalon::parkEffects()
{
    parkPool(piecePool);
    parkPool(splashPool);
    removeAllBubblesAndDrops();
}
