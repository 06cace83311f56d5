#pragma once
// Mono sound in memory, and the small synthesis kit the effect and music recipes are built from.

#include <cstdint>
#include <vector>

namespace gk::assetgen {

/// The generator's sample rate for every sound, in Hz.
inline constexpr int kSampleRate = 44100;

/// Mono floating-point samples at kSampleRate, nominally within -1..1.
struct Pcm {
    std::vector<float> samples;

    /// Length in seconds.
    [[nodiscard]] double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
    /// Makes the buffer at least `seconds` long, padding with silence.
    void ensureLength(double seconds);
};

/// Repeatable white noise in -1..1 (a fixed linear congruential sequence, so a recipe renders the same
/// bytes every time).
class Noise {
public:
    explicit Noise(std::uint32_t seed = 12345u) : m_state(seed) {}
    /// The next sample.
    float next();

private:
    std::uint32_t m_state;
};

/// One partial of a struck, decaying tone: frequency ratio to the fundamental, amplitude, decay time
/// (seconds for the level to fall by 60 dB).
struct Partial {
    double ratio;
    double amplitude;
    double decay;
};

/// Adds a struck tone at `start` seconds into `pcm` (growing it as needed): the partials over
/// `frequency` Hz, `attack` seconds of linear rise, and scaled to `gain`. Used for bells, music boxes,
/// plucks.
void addStruckTone(Pcm& pcm, double start, double frequency, double gain, const std::vector<Partial>& partials,
                   double attack = 0.004, double length = 0);

/// A music-box voice: bright, short-lived upper partials over a ringing fundamental.
const std::vector<Partial>& musicBoxPartials();
/// A small glassy bell with slightly inharmonic overtones.
const std::vector<Partial>& bellPartials();
/// A soft round pluck with a quick fall, used for the bass.
const std::vector<Partial>& softBassPartials();

/// Equal-tempered frequency of MIDI note `note` (69 = A4 = 440 Hz).
double midiToHz(double note);

/// One-pole low-pass filter over the whole buffer; `cutoff` in Hz.
void lowPass(Pcm& pcm, double cutoff);
/// One-pole high-pass filter over the whole buffer; `cutoff` in Hz.
void highPass(Pcm& pcm, double cutoff);

/// A small room: Schroeder reverberation mixed in at `wet` (0..1). The tail past the end of the buffer is
/// returned separately so a loop can fold it back onto its start; a one-shot sound appends it.
Pcm reverbTail(Pcm& pcm, double wet, double roomSeconds = 1.6);

/// Mixes `src` into `dst` starting at `start` seconds, scaled by `gain` (growing `dst` as needed).
void mixInto(Pcm& dst, const Pcm& src, double start, double gain = 1.0);

}  // namespace gk::assetgen
