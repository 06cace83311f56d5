#pragma once
// A tiny app made of engine parts only, for testing the Harness without the game: one screen layer
// that records the touches it gets, a second screen the back key switches to, and Java-side
// notifications that make the app call Java, show a message box, write the store, play a sound or
// ask for a missing picture.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/AppEntryPoints.h"
#include "engine/platform/JavaContract.h"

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

/// The probe's Java side: one class with two methods taking a text and one returning an object.
inline constexpr const char* kProbeJavaClass = "org/example/probe/Reports";
inline constexpr gk::JavaMethodSpec kProbeReport{kProbeJavaClass, "sendScreen", "(Ljava/lang/String;)V"};
inline constexpr gk::JavaMethodSpec kProbeSetUp{kProbeJavaClass, "setUp", "(Ljava/lang/String;)V"};
inline constexpr gk::JavaMethodSpec kProbeInstance{kProbeJavaClass, "instance", "()Lorg/example/probe/Reports;"};

/// Name of the picture the probe screen shows; write it into the asset folder before launching.
inline constexpr const char* kProbePicture = "probe.png";

}  // namespace probe
