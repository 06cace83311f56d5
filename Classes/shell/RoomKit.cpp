/*
 * Creates sprites, scales them and adds them to a parent; addPlacedSprite converts a data entry to
 * engine units and leaves the rest to addRoomSprite.
 */
#include "shell/RoomKit.h"

#include "engine/scene/Sprite.h"

gk::Sprite* addRoomSprite(gk::Node* parent, const std::string& picture, gk::Vec2 position, gk::Vec2 scale, int z)
{
    gk::Sprite* sprite = gk::Sprite::create(picture);
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(position);
    sprite->setScaleX(scale.x);
    sprite->setScaleY(scale.y);
    parent->addChild(sprite, z);
    return sprite;
}

gk::Sprite* addPlacedSprite(gk::Node* parent, const gamedata::Placed& placed, gk::Vec2 positionScale,
                            gk::Vec2 spriteScale, int z)
{
    const gk::Vec2 at = designPoint(placed.at);
    const float own = factor(placed.scale);
    // With both scales at 0.5, a point (400, 600) lands at (200, 300), and an own factor of 0.8
    // gives a sprite scale of 0.4.
    return addRoomSprite(parent, placed.picture, {at.x * positionScale.x, at.y * positionScale.y},
                         {spriteScale.x * own, spriteScale.y * own}, z);
}
