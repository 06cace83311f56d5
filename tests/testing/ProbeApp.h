#pragma once
// A tiny app made of engine parts only, for testing the Harness without the game: one screen layer
// that records the touches it gets, a second screen the back key switches to, and Java-side
// notifications that make the app call Java, show a message box, write the store or play a sound.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/AppEntryPoints.h"

namespace probe {

/// One touch phase as the probe layer received it, on the canvas.
struct TouchRecord {
    char phase;  // 'b' began, 'm' moved, 'e' ended
    gk::Vec2 point;
};

/// What the probe app saw since its last library load.
struct ProbeState {
    std::vector<TouchRecord> touches;
    int frames = 0;
    int pauses = 0;
    int resumes = 0;
    int surfaces = 0;
};

/// The app's entry points.
const gk::AppEntryPoints& probeEntryPoints();
/// What it saw (reset by every library load).
ProbeState& probeState();

/// Name of the picture the probe screen shows; write it into the asset folder before launching.
inline constexpr const char* kProbePicture = "probe.png";

}  // namespace probe
