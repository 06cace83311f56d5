#pragma once
// What the rooms share to build themselves from the game's data (gamedata/): its points, colours and
// factors in the engine's types, and the look's rule for a chosen colour.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "gamedata/Basics.h"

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
