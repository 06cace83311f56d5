#pragma once
// Even loudness for every sound the player hears: measuring, normalising, limiting and edge fades.

#include "core/Pcm.h"

namespace gk::assetgen {

/// Measured level of a sound, in dBFS (0 dBFS = full scale sine peak 1.0).
struct Levels {
    double rmsDb = -120;  ///< RMS over the sounding part (10 ms blocks within 30 dB of the loudest block)
    double peakDb = -120;  ///< largest absolute sample
};

/// The shared target: every effect, voice and the music sit at the same RMS, and no sample comes near
/// clipping.
struct LoudnessTarget {
    double rmsDb = -20.0;
    double peakCeilingDb = -1.5;
    double maxLimitingDb = 6.0;  ///< at most this much peak reduction; beyond it the sound is left quieter
};

/// Levels of `pcm` (silence reads -120 dB).
Levels measureLevels(const Pcm& pcm);

/// Scales `pcm` to the target RMS, then brings any peak above the ceiling down with a smooth offline
/// limiter (gain reduction eased in over a few milliseconds, never a step).
void normaliseLoudness(Pcm& pcm, const LoudnessTarget& target = {});

/// Linear fades over the first `inSeconds` and the last `outSeconds`, so a sound starts and ends at zero.
void fadeEdges(Pcm& pcm, double inSeconds, double outSeconds);

}  // namespace gk::assetgen
