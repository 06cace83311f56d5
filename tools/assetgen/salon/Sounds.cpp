// The salon's sounds: the tools' looping sounds while a tool is dragged (soft rub, water, blower, snip,
// buzz, sizzle, whirr, spray, shimmer) and the page-turn sound of the shelf arrows.
//
// A loop is rendered a little longer than its length and the overhang is cross-faded over its start, so
// the end runs into the beginning; the few milliseconds of fade at each end only keep a player that
// leaves a frame of silence at the seam from clicking. Tool sounds sit a little below the voices.

#include "Catalog.h"
#include "gamedata/Salon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace gk::assetgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kCrossfade = 0.25;

std::size_t at(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

// Folds everything past `seconds` over the start with an equal-power cross-fade and cuts it there.
void closeLoop(Pcm& pcm, double seconds) {
    const std::size_t n = at(seconds);
    pcm.samples.resize(std::max(pcm.samples.size(), n + at(kCrossfade)), 0.0f);
    const std::size_t tail = std::min(at(kCrossfade), pcm.samples.size() - n);
    for (std::size_t i = 0; i < tail; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(tail);
        pcm.samples[i] = static_cast<float>(pcm.samples[i] * std::sin(t * kTwoPi / 4) +
                                            pcm.samples[n + i] * std::cos(t * kTwoPi / 4));
    }
    pcm.samples.resize(n);
}

// White noise of `seconds` (plus the cross-fade) shaped into a band.
Pcm bandNoise(double seconds, std::uint32_t seed, double low, double high, int poles = 2) {
    Pcm p;
    p.ensureLength(seconds + kCrossfade);
    Noise noise(seed);
    for (float& s : p.samples) {
        s = noise.next();
    }
    for (int i = 0; i < poles; ++i) {
        if (low > 0) {
            highPass(p, low);
        }
        if (high > 0) {
            lowPass(p, high);
        }
    }
    return p;
}

// Multiplies every sample by `envelope(t)`.
template <typename Env>
void shape(Pcm& p, Env envelope) {
    for (std::size_t i = 0; i < p.samples.size(); ++i) {
        p.samples[i] *= static_cast<float>(envelope(static_cast<double>(i) / kSampleRate));
    }
}

// A little tone that dies at once: a plink, a pop, a tick.
void plink(Pcm& p, double start, double hz, double gain, double decay) {
    addStruckTone(p, start, hz, gain, {{1.0, 1.0, decay}, {2.01, 0.3, decay * 0.6}}, 0.001, decay * 1.2);
}

double random01(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
}

// Shampoo: lather rubbed in two strokes a second, with bubbles popping.
bool shampooRub(Pcm& out, std::string&) {
    constexpr double kLoop = 3.0;
    out = bandNoise(kLoop, 11u, 250, 2200);
    shape(out, [](double t) { return 0.25 + 0.75 * std::pow(std::sin(std::numbers::pi * 2 * t), 2); });
    std::uint32_t seed = 5u;
    for (int i = 0; i < 14; ++i) {
        plink(out, random01(seed) * kLoop, 900 + 1400 * random01(seed), 0.12, 0.05);
    }
    closeLoop(out, kLoop);
    return true;
}

// Towel: a soft fabric rub, back and forth.
bool towelRub(Pcm& out, std::string&) {
    constexpr double kLoop = 3.0;
    out = bandNoise(kLoop, 23u, 150, 1100);
    shape(out, [](double t) { return 0.3 + 0.7 * std::fabs(std::sin(std::numbers::pi * 5 / kLoop * t)); });
    closeLoop(out, kLoop);
    return true;
}

// Shower: a steady spray with a light flutter and drops pattering.
bool showerWater(Pcm& out, std::string&) {
    constexpr double kLoop = 3.0;
    out = bandNoise(kLoop, 37u, 500, 6500);
    shape(out, [](double t) { return 0.85 + 0.15 * std::sin(kTwoPi * 4.0 * t) * std::sin(kTwoPi * 0.67 * t); });
    std::uint32_t seed = 9u;
    for (int i = 0; i < 45; ++i) {
        plink(out, random01(seed) * kLoop, 2000 + 3000 * random01(seed), 0.05, 0.025);
    }
    closeLoop(out, kLoop);
    return true;
}

// Comb: two strokes through the hair, the teeth ticking faster then slower.
bool combStrokes(Pcm& out, std::string&) {
    constexpr double kLoop = 2.0;
    Pcm ticks = bandNoise(kLoop, 41u, 2500, 0, 1);
    Pcm keep;
    keep.ensureLength(kLoop + kCrossfade);
    for (double stroke : {0.15, 1.15}) {
        for (int k = 0; k < 22; ++k) {
            const double u = k / 22.0;
            const double t = stroke + 0.6 * (u + 0.15 * std::sin(u * std::numbers::pi));
            const double loud = std::sin(u * std::numbers::pi);
            for (std::size_t i = at(t), e = std::min(keep.samples.size(), at(t + 0.004)); i < e; ++i) {
                keep.samples[i] = static_cast<float>(ticks.samples[i] * loud);
            }
            plink(keep, t, 4200, 0.08 * loud, 0.012);
        }
    }
    out = std::move(keep);
    lowPass(out, 9000);
    closeLoop(out, kLoop);
    return true;
}

// Dryer: a fan's hum and the rush of air.
bool blower(Pcm& out, std::string&) {
    constexpr double kLoop = 3.0;
    out = bandNoise(kLoop, 53u, 180, 2600);
    std::vector<float> hum(out.samples.size());
    double phase = 0;
    for (std::size_t i = 0; i < hum.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        phase += kTwoPi * 140 * (1 + 0.003 * std::sin(kTwoPi * 3 * t)) / kSampleRate;
        double v = 0;
        for (int k = 1; k <= 8; ++k) {
            v += std::sin(k * phase) / k;
        }
        hum[i] = static_cast<float>(v * 0.18);
    }
    for (std::size_t i = 0; i < hum.size(); ++i) {
        out.samples[i] += hum[i];
    }
    lowPass(out, 3000);
    closeLoop(out, kLoop);
    return true;
}

// Scissors: snip, snip: a bright click of the blades and a short metallic ring, twice a second.
bool scissorSnips(Pcm& out, std::string&) {
    constexpr double kLoop = 2.0;
    Pcm click = bandNoise(kLoop, 61u, 2500, 9000, 1);
    out.ensureLength(kLoop + kCrossfade);
    for (double t : {0.1, 0.6, 1.1, 1.6}) {
        for (double dt : {0.0, 0.045}) {
            const double gain = dt == 0 ? 1.0 : 0.55;
            for (std::size_t i = at(t + dt), e = at(t + dt + 0.015); i < e && i < out.samples.size(); ++i) {
                const double u = static_cast<double>(i - at(t + dt)) / kSampleRate;
                out.samples[i] += static_cast<float>(click.samples[i] * gain * std::exp(-u / 0.004));
            }
            addStruckTone(out, t + dt, 3100, 0.12 * gain, {{1.0, 1.0, 0.08}, {1.52, 0.6, 0.06}, {2.03, 0.4, 0.05}},
                          0.0008, 0.12);
        }
    }
    lowPass(out, 10000);
    closeLoop(out, kLoop);
    return true;
}

// Trimmer: a soft electric buzz.
bool trimmerBuzz(Pcm& out, std::string&) {
    constexpr double kLoop = 2.0;
    out = bandNoise(kLoop, 71u, 3000, 8000, 1);
    shape(out, [](double) { return 0.12; });
    double phase = 0;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        phase += kTwoPi * 110 / kSampleRate;
        double v = 0;
        for (int k = 1; k <= 9; k += 2) {
            v += std::sin(k * phase) / k;
        }
        out.samples[i] += static_cast<float>(v * 0.5 * (0.9 + 0.1 * std::sin(kTwoPi * 2 * t)));
    }
    lowPass(out, 1800);
    lowPass(out, 4000);
    closeLoop(out, kLoop);
    return true;
}

// Hair grow: a magic shimmer: a music-box run up and down over a soft chord, glints on top.
bool growShimmer(Pcm& out, std::string&) {
    constexpr double kLoop = 4.0;
    out.ensureLength(kLoop + kCrossfade);
    const double run[] = {72, 76, 79, 84, 88, 84, 79, 76};  // C E G C E G C E as a rising and falling run
    for (int i = 0; i < 16; ++i) {
        addStruckTone(out, i * 0.25, midiToHz(run[i % 8] + (i >= 8 ? 2 : 0)), 0.22, musicBoxPartials(), 0.003, 1.2);
    }
    for (double note : {60.0, 64.0, 67.0}) {
        Pcm pad;
        pad.ensureLength(kLoop + kCrossfade);
        for (std::size_t i = 0; i < pad.samples.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            pad.samples[i] = static_cast<float>(std::sin(kTwoPi * midiToHz(note) * t) * 0.05 *
                                                (0.8 + 0.2 * std::sin(kTwoPi * 0.5 * t)));
        }
        mixInto(out, pad, 0.0);
    }
    std::uint32_t seed = 3u;
    for (int i = 0; i < 12; ++i) {
        plink(out, random01(seed) * kLoop, midiToHz(96 + 12 * random01(seed)), 0.05, 0.15);
    }
    Pcm room = reverbTail(out, 0.3, 1.2);
    for (std::size_t i = 0; i < room.samples.size(); ++i) {
        out.samples[i % out.samples.size()] += room.samples[i];
    }
    closeLoop(out, kLoop);
    return true;
}

// Straightener: the soft sizzle of steam, swelling as the plates glide.
bool steamSizzle(Pcm& out, std::string&) {
    constexpr double kLoop = 3.0;
    out = bandNoise(kLoop, 83u, 2500, 9000);
    std::uint32_t seed = 13u;
    std::vector<double> crackle(out.samples.size(), 1.0);
    for (int i = 0; i < 120; ++i) {
        const std::size_t s = at(random01(seed) * kLoop);
        for (std::size_t k = s; k < std::min(crackle.size(), s + at(0.01)); ++k) {
            crackle[k] += 0.8;
        }
    }
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out.samples[i] *=
            static_cast<float>(crackle[i] * (0.55 + 0.45 * std::pow(std::sin(std::numbers::pi * t / 1.5), 2)));
    }
    closeLoop(out, kLoop);
    return true;
}

// Curlers: a little machine whirring, with a soft click as it turns.
bool curlerWhirr(Pcm& out, std::string&) {
    constexpr double kLoop = 3.0;
    out = bandNoise(kLoop, 97u, 100, 900);
    shape(out, [](double) { return 0.5; });
    double phase = 0;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        phase += kTwoPi * 190 * (1 + 0.02 * std::sin(kTwoPi * 6 * t)) / kSampleRate;
        out.samples[i] += static_cast<float>(0.35 * std::sin(phase) + 0.15 * std::sin(2 * phase + 0.4));
    }
    for (double t = 0.2; t < kLoop; t += 0.75) {
        plink(out, t, 1300, 0.12, 0.02);
    }
    lowPass(out, 2500);
    closeLoop(out, kLoop);
    return true;
}

// Colour spray: two soft "psst" puffs.
bool colourSpray(Pcm& out, std::string&) {
    constexpr double kLoop = 2.0;
    out = bandNoise(kLoop, 101u, 1500, 9000);
    shape(out, [](double t) {
        const double u = std::fmod(t, 1.0);
        if (u < 0.1 || u > 0.85) {
            return 0.05;
        }
        const double attack = std::min(1.0, (u - 0.1) / 0.04);
        const double release = std::min(1.0, (0.85 - u) / 0.2);
        return 0.05 + 0.95 * attack * release;
    });
    closeLoop(out, kLoop);
    return true;
}

// Razor: a gentle shimmering hum, like a toy laser.
bool razorHum(Pcm& out, std::string&) {
    constexpr double kLoop = 2.0;
    out.ensureLength(kLoop + kCrossfade);
    double phase = 0;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        phase += kTwoPi * 480 * (1 + 0.02 * std::sin(kTwoPi * 5 * t)) / kSampleRate;
        out.samples[i] =
            static_cast<float>(0.5 * std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.08 * std::sin(3.01 * phase));
    }
    Pcm air = bandNoise(kLoop, 111u, 2000, 6000, 1);
    mixInto(out, air, 0.0, 0.08);
    lowPass(out, 3500);
    closeLoop(out, kLoop);
    return true;
}

// "Other button.mp3": the shelf turns a page: a soft whoosh and two bright notes.
bool pageTurn(Pcm& out, std::string&) {
    out = bandNoise(0.35, 127u, 600, 4000);
    shape(out, [](double t) { return std::sin(std::min(1.0, t / 0.3) * std::numbers::pi) * 0.35; });
    out.samples.resize(at(0.35));
    addStruckTone(out, 0.08, midiToHz(88), 0.3, bellPartials(), 0.003, 0.5);
    addStruckTone(out, 0.16, midiToHz(93), 0.3, bellPartials(), 0.003, 0.6);
    Pcm tail = reverbTail(out, 0.2, 0.6);
    mixInto(out, tail, out.seconds());
    return true;
}

struct Loop {
    const char* name;
    SoundFn render;
};

}  // namespace

void addSalonSounds(Registry& registry) {
    const Loop loops[] = {
        {gamedata::salon::kShampooSounds.loop, shampooRub},
        {gamedata::salon::kTowelSounds.loop, towelRub},
        {gamedata::salon::kShowerSounds.loop, showerWater},
        {gamedata::salon::kCombSounds.loop, combStrokes},
        {gamedata::salon::kDryerSounds.loop, blower},
        {gamedata::salon::kScissorSounds.loop, scissorSnips},
        {gamedata::salon::kTrimmerSounds.loop, trimmerBuzz},
        {gamedata::salon::kHairGrowSounds.loop, growShimmer},
        {gamedata::salon::kStraightenerSounds.loop, steamSizzle},
        {gamedata::salon::kCurlerSounds.loop, curlerWhirr},
        {gamedata::salon::kColourSounds.loop, colourSpray},
        {gamedata::salon::kRazorSounds.loop, razorHum},
    };
    SoundOptions loop;
    loop.fadeInSeconds = 0.006;
    loop.fadeOutSeconds = 0.006;
    loop.loudness.rmsDb = -23;
    for (const Loop& l : loops) {
        registry.add(soundRecipe(l.name, l.render, __FILE__, loop));
    }
    SoundOptions shortFx;
    shortFx.fadeOutSeconds = 0.03;
    registry.add(soundRecipe(gamedata::salon::kPageTurn, pageTurn, __FILE__, shortFx));
}

}  // namespace gk::assetgen
