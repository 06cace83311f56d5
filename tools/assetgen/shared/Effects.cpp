// Short effects the screens share: the tap of a choice, the share shutter and chime, and the sparkle
// "ta-da" when a cosmetic or garment is applied. All synthesized; the finishing (loudness, fades, MP3)
// is the same for every sound.

#include "Catalog.h"
#include "gamedata/Shared.h"

#include <cmath>
#include <numbers>

namespace gk::assetgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// "Tap Button.mp3": a soft round pop, a sine falling quickly in pitch with a breath of noise on the
// attack, over in about 0.15 s.
bool tapPop(Pcm& out, std::string&) {
    out.ensureLength(0.16);
    Noise noise(7u);
    double phase = 0;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = 380 + 700 * std::exp(-t / 0.018);
        phase += kTwoPi * f / kSampleRate;
        const double body = std::sin(phase) * std::exp(-t / 0.045);
        const double click = noise.next() * std::exp(-t / 0.004) * 0.25;
        out.samples[i] = static_cast<float>(body + click);
    }
    lowPass(out, 6000);
    return true;
}

// "other Button_2.mp3": the share button takes a picture: a two-part shutter (filtered noise clicks)
// followed by a bright two-note chime.
bool shutterChime(Pcm& out, std::string&) {
    out.ensureLength(0.9);
    Noise noise(99u);
    Pcm clicks;
    clicks.ensureLength(0.12);
    for (std::size_t i = 0; i < clicks.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double a = std::exp(-t / 0.006) + 0.7 * (t > 0.06 ? std::exp(-(t - 0.06) / 0.008) : 0.0);
        clicks.samples[i] = static_cast<float>(noise.next() * a);
    }
    highPass(clicks, 1500);
    lowPass(clicks, 7000);
    mixInto(out, clicks, 0.0, 0.8);
    addStruckTone(out, 0.14, midiToHz(84), 0.35, bellPartials(), 0.003, 0.75);  // C6
    addStruckTone(out, 0.26, midiToHz(91), 0.30, bellPartials(), 0.003, 0.62);  // G6
    Pcm tail = reverbTail(out, 0.25, 0.8);
    mixInto(out, tail, out.seconds());
    return true;
}

// "DV_vocal_50.mp3": a cheerful sparkle: a quick rising run of music-box notes into a bright chord,
// with a shimmer of high glints.
bool sparkleTaDa(Pcm& out, std::string&) {
    out.ensureLength(1.1);
    const double run[] = {79, 84, 88, 91};  // G5 C6 E6 G6
    for (int i = 0; i < 4; ++i) {
        addStruckTone(out, i * 0.06, midiToHz(run[i]), 0.28, musicBoxPartials(), 0.003, 0.5);
    }
    for (double note : {84.0, 88.0, 91.0, 96.0}) {  // C major with the octave on top
        addStruckTone(out, 0.26, midiToHz(note), 0.22, bellPartials(), 0.004, 0.85);
    }
    std::uint32_t seed = 3u;
    for (int i = 0; i < 10; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double note = 96 + static_cast<double>(seed >> 28);  // C7 and above
        addStruckTone(out, 0.3 + i * 0.045, midiToHz(note), 0.06, {{1.0, 1.0, 0.2}}, 0.002, 0.25);
    }
    Pcm tail = reverbTail(out, 0.3, 0.9);
    mixInto(out, tail, out.seconds());
    return true;
}

}  // namespace

void addEffectSounds(Registry& registry) {
    SoundOptions shortFx;
    shortFx.fadeOutSeconds = 0.03;
    registry.add(soundRecipe(gamedata::shared::kTapSound, tapPop, __FILE__, shortFx));
    registry.add(soundRecipe(gamedata::shared::kShareSound, shutterChime, __FILE__, shortFx));
    registry.add(soundRecipe(gamedata::shared::kItemSound, sparkleTaDa, __FILE__, shortFx));
}

}  // namespace gk::assetgen
