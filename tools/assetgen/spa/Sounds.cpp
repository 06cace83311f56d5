// The spa's sounds: the shower, spray and steamer loops while those tools are held, the strokes of the
// two mask brushes and of the glow and shiner brushes, the little pops, plucks and pats of the spot
// treatments, the panel's tap and the completion sparkle. Soft and watery, nothing harsh; loops are
// cross-faded into their own start so they run on without a seam.

#include "Catalog.h"
#include "gamedata/Spa.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace gk::assetgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kLoopOverlap = 0.25;

std::size_t sampleAt(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

double seconds(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// Folds what runs past `length` over the start with an equal-power cross-fade and cuts it there.
void foldIntoLoop(Pcm& pcm, double length) {
    const std::size_t n = sampleAt(length);
    pcm.samples.resize(std::max(pcm.samples.size(), n + sampleAt(kLoopOverlap)), 0.0f);
    const std::size_t tail = std::min(sampleAt(kLoopOverlap), pcm.samples.size() - n);
    for (std::size_t i = 0; i < tail; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(tail) * std::numbers::pi / 2;
        pcm.samples[i] = static_cast<float>(pcm.samples[i] * std::sin(t) + pcm.samples[n + i] * std::cos(t));
    }
    pcm.samples.resize(n);
}

// Noise of `length` seconds filtered into a band (`low`/`high` 0: that side open).
Pcm bandedNoise(double length, std::uint32_t seed, double low, double high) {
    Pcm p;
    p.ensureLength(length);
    Noise noise(seed);
    for (float& s : p.samples) {
        s = noise.next();
    }
    for (int pass = 0; pass < 2; ++pass) {
        if (low > 0) highPass(p, low);
        if (high > 0) lowPass(p, high);
    }
    return p;
}

template <typename Envelope>
void applyEnvelope(Pcm& p, Envelope envelope) {
    for (std::size_t i = 0; i < p.samples.size(); ++i) {
        p.samples[i] *= static_cast<float>(envelope(seconds(i)));
    }
}

double nextUnit(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
}

// A round drop of a tone sliding from `fromHz` to `toHz`: a bubble's blip, a pop, a plop.
void addBlip(Pcm& p, double start, double fromHz, double toHz, double gain, double decay) {
    const std::size_t first = sampleAt(start);
    const std::size_t count = sampleAt(decay * 5);
    p.samples.resize(std::max(p.samples.size(), first + count), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = seconds(i);
        phase += kTwoPi * (toHz + (fromHz - toHz) * std::exp(-t / (decay * 0.5))) / kSampleRate;
        const double attack = std::min(1.0, t / 0.002);
        p.samples[first + i] += static_cast<float>(gain * attack * std::exp(-t / decay) * std::sin(phase));
    }
}

// Adds `pcm`'s own soft room to it.
void addRoom(Pcm& pcm, double wet, double room) {
    Pcm tail = reverbTail(pcm, wet, room);
    mixInto(pcm, tail, pcm.seconds());
}

// --- loops ------------------------------------------------------------------------------------------

// "SV_shower.mp3": warm water falling on a face, a steady rush with drops pattering.
bool showerRush(Pcm& out, std::string&) {
    constexpr double kLength = 3.0;
    out = bandedNoise(kLength + kLoopOverlap, 301u, 350, 5200);
    applyEnvelope(out, [](double t) { return 0.8 + 0.2 * std::sin(kTwoPi * 3.0 * t) * std::sin(kTwoPi * 0.5 * t); });
    std::uint32_t seed = 17u;
    for (int i = 0; i < 60; ++i) {
        const double hz = 1400 + 2200 * nextUnit(seed);
        addBlip(out, nextUnit(seed) * kLength, hz * 1.4, hz, 0.06, 0.012);
    }
    foldIntoLoop(out, kLength);
    return true;
}

// "SV_spray.mp3": a fine mist from a pump bottle, airy and high, breathing a little.
bool mistHiss(Pcm& out, std::string&) {
    constexpr double kLength = 2.0;
    out = bandedNoise(kLength + kLoopOverlap, 307u, 2500, 9000);
    applyEnvelope(out, [](double t) { return 0.55 + 0.15 * std::sin(kTwoPi * 1.0 * t); });
    foldIntoLoop(out, kLength);
    return true;
}

// "SV_steam_machine.mp3": a facial steamer: a soft hiss over water bubbling in its bowl.
bool steamerBubbling(Pcm& out, std::string&) {
    constexpr double kLength = 3.0;
    out = bandedNoise(kLength + kLoopOverlap, 311u, 1200, 6000);
    applyEnvelope(out, [](double t) { return 0.45 + 0.1 * std::sin(kTwoPi * 0.67 * t); });
    std::uint32_t seed = 23u;
    for (int i = 0; i < 40; ++i) {
        const double hz = 250 + 350 * nextUnit(seed);
        addBlip(out, nextUnit(seed) * kLength, hz * 0.7, hz * 1.6, 0.22, 0.02);
    }
    lowPass(out, 7000);
    foldIntoLoop(out, kLength);
    return true;
}

// --- strokes ----------------------------------------------------------------------------------------

// "SV_bluemask.mp3": a foamy brush stroke, a squishy swish with bubbles popping (plays once per 0.96 s).
bool foamStroke(Pcm& out, std::string&) {
    constexpr double kLength = 0.9;
    out = bandedNoise(kLength, 313u, 300, 3000);
    applyEnvelope(out, [](double t) { return std::pow(std::sin(std::numbers::pi * t / kLength), 2) * 0.6; });
    std::uint32_t seed = 29u;
    for (int i = 0; i < 12; ++i) {
        const double hz = 700 + 1300 * nextUnit(seed);
        addBlip(out, 0.05 + nextUnit(seed) * (kLength - 0.15), hz * 0.8, hz * 1.5, 0.18, 0.018);
    }
    return true;
}

// "SV_green_mask.mp3": thick cream spread with a brush, a smooth low swish (once per 0.7 s).
bool creamStroke(Pcm& out, std::string&) {
    constexpr double kLength = 0.65;
    out = bandedNoise(kLength, 317u, 180, 1500);
    applyEnvelope(out, [](double t) { return std::pow(std::sin(std::numbers::pi * t / kLength), 1.5) * 0.7; });
    return true;
}

// "SV_towel_drag.mp3": a soft powder brush whisked over the cheek (once per 0.42 s).
bool powderWhisk(Pcm& out, std::string&) {
    constexpr double kLength = 0.38;
    out = bandedNoise(kLength, 331u, 1500, 7000);
    applyEnvelope(out, [](double t) { return std::sin(std::numbers::pi * t / kLength) * 0.5; });
    addStruckTone(out, 0.08, midiToHz(96), 0.04, bellPartials(), 0.003, 0.25);
    return true;
}

// --- short effects ------------------------------------------------------------------------------------

// "SV_tap_button.mp3": a light wooden-bead tap for the panel.
bool panelTap(Pcm& out, std::string&) {
    out.ensureLength(0.15);
    addBlip(out, 0.0, 1500, 900, 0.8, 0.03);
    Noise noise(337u);
    for (std::size_t i = 0; i < sampleAt(0.01); ++i) {
        out.samples[i] += static_cast<float>(noise.next() * 0.2 * std::exp(-seconds(i) / 0.002));
    }
    lowPass(out, 7000);
    return true;
}

// "SV_cucumber_pick_out.mp3": a cool slice lifted off the plate, a short juicy smack.
bool sliceLift(Pcm& out, std::string&) {
    out = bandedNoise(0.18, 347u, 600, 4000);
    applyEnvelope(out, [](double t) { return std::exp(-t / 0.03) * 0.7; });
    addBlip(out, 0.01, 500, 900, 0.5, 0.03);
    return true;
}

// "SV_cucumber_put.mp3": the slice laid on the eye, a soft wet pat.
bool slicePat(Pcm& out, std::string&) {
    out = bandedNoise(0.2, 349u, 150, 1800);
    applyEnvelope(out, [](double t) { return std::exp(-t / 0.035) * 0.8; });
    addBlip(out, 0.0, 420, 240, 0.6, 0.04);
    return true;
}

// "SV_pimple_remove.mp3": a tiny cartoon pop.
bool spotPop(Pcm& out, std::string&) {
    out.ensureLength(0.2);
    addBlip(out, 0.0, 600, 1500, 0.9, 0.03);
    addStruckTone(out, 0.02, midiToHz(91), 0.15, bellPartials(), 0.002, 0.12);
    return true;
}

// "SV_plucker.mp3": tweezers closing and a hair coming out, a bright little "tik" and a lift.
bool tweezerPluck(Pcm& out, std::string&) {
    out.ensureLength(0.25);
    Noise noise(353u);
    for (std::size_t i = 0; i < sampleAt(0.006); ++i) {
        out.samples[i] = static_cast<float>(noise.next() * 0.6 * std::exp(-seconds(i) / 0.0015));
    }
    highPass(out, 2500);
    addBlip(out, 0.03, 1200, 2400, 0.35, 0.025);
    return true;
}

// "SV_dark_circle_remove.mp3": a strip peeled off, a short soft rip that rises and lets go.
bool stripPeel(Pcm& out, std::string&) {
    constexpr double kLength = 0.45;
    out = bandedNoise(kLength, 359u, 900, 5000);
    std::uint32_t seed = 31u;
    std::vector<double> crackle(out.samples.size());
    for (double& c : crackle) {
        c = nextUnit(seed) < 0.02 ? 1.0 : 0.35;
    }
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = seconds(i);
        const double rise = std::min(1.0, t / 0.3) * std::exp(-std::max(0.0, t - 0.3) / 0.04);
        out.samples[i] *= static_cast<float>(rise * crackle[i] * 0.8);
    }
    addBlip(out, 0.33, 700, 1300, 0.25, 0.03);
    return true;
}

// "particle 2.mp3": a treatment is finished: a sparkling rising run into a bright shimmer.
bool sparkleChime(Pcm& out, std::string&) {
    out.ensureLength(1.2);
    const double run[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
    for (int i = 0; i < 5; ++i) {
        addStruckTone(out, 0.06 * i, midiToHz(run[i]), 0.28, musicBoxPartials(), 0.002, 0.7);
    }
    std::uint32_t seed = 37u;
    for (int i = 0; i < 10; ++i) {
        addStruckTone(out, 0.3 + 0.5 * nextUnit(seed), midiToHz(100 + 8 * nextUnit(seed)), 0.06, bellPartials(), 0.002,
                      0.3);
    }
    addRoom(out, 0.25, 0.9);
    return true;
}

struct SpaSound {
    const char* name;
    SoundFn render;
};

}  // namespace

void addSpaSounds(Registry& registry) {
    // Loops sit a little below the short effects, as the salon's tool sounds do.
    SoundOptions loop;
    loop.fadeInSeconds = 0.006;
    loop.fadeOutSeconds = 0.006;
    loop.loudness.rmsDb = -23;
    for (const SpaSound& s :
         {SpaSound{gamedata::spa::kShowerSound, showerRush}, SpaSound{gamedata::spa::kSpraySound, mistHiss},
          SpaSound{gamedata::spa::kSteamerSound, steamerBubbling}}) {
        registry.add(soundRecipe(s.name, s.render, __FILE__, loop));
    }
    SoundOptions stroke;
    stroke.fadeOutSeconds = 0.03;
    stroke.loudness.rmsDb = -23;
    for (const SpaSound& s :
         {SpaSound{gamedata::spa::kBubbleStroke, foamStroke}, SpaSound{gamedata::spa::kSnowStroke, creamStroke},
          SpaSound{gamedata::spa::kPowderStroke, powderWhisk}}) {
        registry.add(soundRecipe(s.name, s.render, __FILE__, stroke));
    }
    SoundOptions shortFx;
    shortFx.fadeOutSeconds = 0.03;
    for (const SpaSound& s :
         {SpaSound{gamedata::spa::kTapSound, panelTap}, SpaSound{gamedata::spa::kCucumberPickSound, sliceLift},
          SpaSound{gamedata::spa::kCucumberPutSound, slicePat}, SpaSound{gamedata::spa::kPimpleSound, spotPop},
          SpaSound{gamedata::spa::kPluckSound, tweezerPluck}, SpaSound{gamedata::spa::kEyeMarkSound, stripPeel},
          SpaSound{gamedata::spa::kCompletionSound, sparkleChime}}) {
        registry.add(soundRecipe(s.name, s.render, __FILE__, shortFx));
    }
}

}  // namespace gk::assetgen
