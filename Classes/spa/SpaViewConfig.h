#pragma once
// The spa's layout file "SpaConfig.plist": where the face's own layers, its pimples and its stray
// eyebrow hairs sit. Read once each time the spa opens; every answer is in canvas points (the file's
// design units times the canvas-size POSX / POSY, worked out at each query).
//
// Root keys: an object name ("CharacterBody", "Bubble_FaceMask", ...) -> {"PosX", "PosY"}; "Pimple"
// and "EyebrowHair" -> {"PosX" -> {"1" -> x, ...}, "PosY" -> {"1" -> y, ...}}. Values are decimal
// strings; anything missing reads as 0, and so does a value that is not a finite number on the canvas
// (0 to 768 across, 0 to 1024 up, in design units: "nan", "inf", "1e38", "abc", "12abc"), with one
// error line naming its key and the file.

#include <string>

#include "engine/base/Geometry.h"
#include "gamedata/Spa.h"

class SpaViewConfig {
public:
    /// The spa's fixed tables hold this many pimples and eyebrow hairs; a file listing more is cut.
    static constexpr int kMaxPimples = gamedata::spa::kMaxPimples;
    static constexpr int kMaxEyebrowHairs = gamedata::spa::kMaxEyebrowHairs;

    /// Loads "SpaConfig.plist" afresh. A missing or malformed file leaves an empty layout (no pimples,
    /// no hairs, every position 0) with one error line.
    static void Initialize();
    /// The same from another file (an asset name or an absolute path), for tests and tools.
    static void InitializeFromFile(const std::string& path);

    /// Where the face layer `name` sits.
    static gk::Vec2 PositionOfObject(const std::string& name);
    /// Where pimple `n` (from 1) sits.
    static gk::Vec2 PositionOfPimple(int n);
    /// Where eyebrow hair `n` (from 1) sits.
    static gk::Vec2 PositionOfEyebrow(int n);
    /// How many pimples the file lists (its "PosX" entries), at most kMaxPimples.
    static int totalPimple();
    /// How many eyebrow hairs the file lists, at most kMaxEyebrowHairs.
    static int totalEyebrowhair();
};
