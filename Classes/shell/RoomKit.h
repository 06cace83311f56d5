#pragma once
// What the rooms share to build themselves from the game's data (gamedata/): its points, colours and
// factors in the engine's types, one way to add a sprite and a table of them, and the look's rule for a
// chosen colour.
//
// A missing picture: the engine's factory writes the one error line naming the file (GK_ERROR, at the
// lowest layer) and returns null; the kit hands the null (or false) on, and the room's init returns
// false at once, so the screen is never shown and the player stays where they were (docs/architecture.md,
// "Failed screens").

#include <cstddef>
#include <string>

#include "shell/AppGlobals.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "gamedata/Basics.h"

namespace gk {
class Node;
class Sprite;
}  // namespace gk

/// A design point of the data as the engine's vector (design units still; the room scales it).
constexpr gk::Vec2 designPoint(gamedata::Point at) { return {static_cast<float>(at.x), static_cast<float>(at.y)}; }
/// A factor of the data (a scale, a stretch) as the engine's float.
constexpr float factor(double value) { return static_cast<float>(value); }
/// A colour of the data as the engine's colour.
constexpr gk::Color3B colourOf(gamedata::Rgb colour) { return {colour.r, colour.g, colour.b}; }

/// A colour triple of the look counts as chosen only when all three channels are above 0.
inline bool isChosen(int r, int g, int b) { return r > 0 && g > 0 && b > 0; }
/// The triple as a colour (each channel 0..255 once chosen).
inline gk::Color3B tripleColour(int r, int g, int b)
{
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}
/// The triple's colour when chosen, else `fallback`.
inline gk::Color3B chosenOr(int r, int g, int b, gk::Color3B fallback)
{
    return isChosen(r, g, b) ? tripleColour(r, g, b) : fallback;
}

/// The same rules for a colour of the look (`look::lipstick`, ...).
inline bool isChosen(LookColour c) { return isChosen(*c.r, *c.g, *c.b); }
inline gk::Color3B tripleColour(LookColour c) { return tripleColour(*c.r, *c.g, *c.b); }
inline gk::Color3B chosenOr(LookColour c, gk::Color3B fallback) { return chosenOr(*c.r, *c.g, *c.b, fallback); }
/// Stores `colour` in the look's colour `c`, channel by channel.
inline void storeColour(LookColour c, gk::Color3B colour)
{
    *c.r = colour.r;
    *c.g = colour.g;
    *c.b = colour.b;
}

/// A sprite of `picture` at `position` (points in `parent`'s space), scaled `scale`, added to `parent`
/// at `z`. Null when the picture is missing.
gk::Sprite* addRoomSprite(gk::Node* parent, const std::string& picture, gk::Vec2 position, gk::Vec2 scale, int z = 0);

/// The data's picture at its place: the design point times `positionScale`, scaled `spriteScale` times
/// the data's own factor. Null when the picture is missing.
gk::Sprite* addPlacedSprite(gk::Node* parent, const gamedata::Placed& placed, gk::Vec2 positionScale,
                            gk::Vec2 spriteScale, int z = 0);

/// One sprite of a room's table: the data's picture and place, the field that keeps it, its scale before
/// the data's own factor, and its depth.
template <class Room>
struct SpriteRow {
    const gamedata::Placed& placed;
    gk::Sprite* Room::*field;
    gk::Vec2 scale;
    int z = 0;
};

/// Adds the rows' sprites to `room` in order (the drawing order among equal depths), each at its design
/// point times `positionScale`, and keeps each in its field. False at the first missing picture.
template <class Room, std::size_t N>
bool addSprites(Room* room, gk::Vec2 positionScale, const SpriteRow<Room> (&rows)[N])
{
    for (const SpriteRow<Room>& row : rows) {
        gk::Sprite* sprite = addPlacedSprite(room, row.placed, positionScale, row.scale, row.z);
        if (!sprite) {
            return false;
        }
        room->*row.field = sprite;
    }
    return true;
}
