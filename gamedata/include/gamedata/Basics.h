#pragma once
// The few shapes every table of the game's data is made of: a point of the design canvas, a colour, a
// picture at its place, and a numbered family of pictures.

#include <cstdint>
#include <cstdio>
#include <string>

namespace gamedata {

/// A point of the 768 x 1024 design canvas (design units, y up): where a room puts a sprite's centre.
struct Point {
    double x = 0, y = 0;
    constexpr bool operator==(const Point&) const = default;
};

/// The canvas centre, where a room puts its background and the pictures that cover the whole girl.
inline constexpr Point kCanvasCentre{384, 512};

/// A colour, red, green and blue 0..255.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};

/// A picture and where a room shows it: the sprite's position and its scale (a factor of the room's own
/// scale; 1 unless the design gives another).
struct Placed {
    const char* picture = nullptr;
    Point at;
    double scale = 1;
};

/// Picture `n` of a numbered family ("%d" in `family` stands for the item's number).
inline std::string numbered(const char* family, int n)
{
    char name[160];
    std::snprintf(name, sizeof name, family, n);
    return name;
}

}  // namespace gamedata
