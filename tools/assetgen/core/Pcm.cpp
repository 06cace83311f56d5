/*
 * Renders and shapes mono sound in memory: struck tones summed from decaying sines, repeatable
 * noise, one-pole filters, a small reverb and mixing. Most functions change a Pcm in place, and
 * tones and mixes add to what is already there, growing the buffer when they reach past its end.
 * Filters and reverb start from zero state on each call, so a sound has to be processed in one
 * piece. Sums are not clamped and may leave -1..1, so levels are the caller's concern.
 */
#include "core/Pcm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gk::assetgen {

// Rounds up, so even a fraction of a sample gets a slot, and never shortens the buffer. `seconds`
// must not be negative.
void Pcm::ensureLength(double seconds) {
    const auto n = static_cast<std::size_t>(std::ceil(seconds * kSampleRate));
    if (samples.size() < n) {
        samples.resize(n, 0.0f);
    }
}

float Noise::next() {
    // Unsigned overflow supplies the modulus of 2^32. Changing either constant changes the noise
    // in every sound rendered with it.
    m_state = m_state * 1664525u + 1013904223u;
    // Drops the low 8 bits, which repeat soonest in such a generator. The remaining 24 bits map 0
    // to -1, 8388608 to 0 and the largest value to just under 1.
    return static_cast<float>(static_cast<double>(m_state >> 8) / 8388608.0 - 1.0);
}

// Adds one decaying sine per partial. With `length` at 0 the tone lasts as long as its slowest
// partial's decay. `start` must not be negative, since it becomes an unsigned index.
void addStruckTone(Pcm& pcm, double start, double frequency, double gain, const std::vector<Partial>& partials,
                   double attack, double length) {
    double longest = 0;
    for (const Partial& p : partials) {
        longest = std::max(longest, p.decay);
    }
    const double duration = length > 0 ? length : longest;
    pcm.ensureLength(start + duration);
    const auto first = static_cast<std::size_t>(std::llround(start * kSampleRate));
    const auto count = static_cast<std::size_t>(duration * kSampleRate);
    // A short release at the end keeps a cut-off tone from clicking.
    const double release = std::min(0.02, duration * 0.25);
    const double twoPi = 2.0 * std::numbers::pi;
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        // Overtones above 12 kHz add only a thin whistle on a phone speaker (and near half the sample rate
        // they would alias), so they are left out.
        if (f >= 12000.0) {
            continue;
        }
        // Multiplying by this once per sample leaves a thousandth of the level after `decay`
        // seconds; for one second the factor is about 0.99984.
        const double perSample = std::pow(10.0, -3.0 / (p.decay * kSampleRate));  // -60 dB over decay
        double level = p.amplitude * gain;
        const double step = twoPi * f / kSampleRate;
        for (std::size_t i = 0; i < count && first + i < pcm.samples.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            double env = level;
            // An attack of 0 never enters this branch, so nothing is divided by zero.
            if (t < attack) {
                env *= t / attack;
            }
            // A 0.4 s tone is released over its last 0.02 s, a 0.04 s tone over its last 0.01 s.
            if (t > duration - release) {
                env *= std::max(0.0, (duration - t) / release);
            }
            pcm.samples[first + i] += static_cast<float>(env * std::sin(step * static_cast<double>(i)));
            level *= perSample;
        }
    }
}

// Each row is ratio, amplitude and decay: the second sounds an octave up at 35 percent and is 60
// dB down after 0.7 s. Built on first use, and the reference stays valid until the program exits.
const std::vector<Partial>& musicBoxPartials() {
    static const std::vector<Partial> partials = {
        {1.0, 1.0, 1.6}, {2.0, 0.35, 0.7}, {3.0, 0.12, 0.35}, {4.07, 0.10, 0.18}, {5.9, 0.05, 0.1}};
    return partials;
}

const std::vector<Partial>& bellPartials() {
    static const std::vector<Partial> partials = {
        {1.0, 1.0, 1.2}, {2.76, 0.4, 0.6}, {5.4, 0.2, 0.3}, {8.93, 0.08, 0.15}};
    return partials;
}

const std::vector<Partial>& softBassPartials() {
    static const std::vector<Partial> partials = {{1.0, 1.0, 1.1}, {2.0, 0.25, 0.4}, {3.0, 0.06, 0.2}};
    return partials;
}

// Twelve steps double the frequency, so note 81 is 880 Hz; fractional notes fall in between.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// `y` moves a fixed fraction of the way towards each sample, about 0.133 for a cutoff of 1000 Hz.
void lowPass(Pcm& pcm, double cutoff) {
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate);
    double y = 0;
    for (float& s : pcm.samples) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

// Subtracts the running low-pass from the signal, so a constant offset fades to zero.
void highPass(Pcm& pcm, double cutoff) {
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate);
    double low = 0;
    for (float& s : pcm.samples) {
        low += a * (s - low);
        s = static_cast<float>(s - low);
    }
}

namespace {

// A feedback delay line: what goes in returns `length` samples later and then repeats, weaker each
// time. The damping averages inside the loop, so high frequencies die away sooner. `length` must
// not be 0.
class Comb {
public:
    Comb(std::size_t length, double feedback, double damp)
        : m_buffer(length, 0.0), m_feedback(feedback), m_damp(damp) {}
    double process(double in) {
        const double out = m_buffer[m_index];
        m_store = out * (1.0 - m_damp) + m_store * m_damp;
        m_buffer[m_index] = in + m_store * m_feedback;
        m_index = (m_index + 1) % m_buffer.size();
        return out;
    }

private:
    std::vector<double> m_buffer;
    double m_feedback;
    double m_damp;
    double m_store = 0;
    std::size_t m_index = 0;
};

// Thickens the echoes: a single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, spaced
// `length` samples apart.
class AllPass {
public:
    explicit AllPass(std::size_t length) : m_buffer(length, 0.0) {}
    double process(double in) {
        const double delayed = m_buffer[m_index];
        const double out = delayed - in;
        m_buffer[m_index] = in + delayed * 0.5;
        m_index = (m_index + 1) % m_buffer.size();
        return out;
    }

private:
    std::vector<double> m_buffer;
    std::size_t m_index = 0;
};

}  // namespace

// Sums four parallel combs, passes them through two all-passes in series, and keeps running on
// silence after the input ends to collect the ringing. `pcm` keeps its length; `roomSeconds` must
// be above 0.
Pcm reverbTail(Pcm& pcm, double wet, double roomSeconds) {
    // Comb lengths (samples at 44.1 kHz) are mutually prime so their echoes do not pile up.
    static constexpr std::array<std::size_t, 4> kCombs = {1557, 1617, 1491, 1422};
    static constexpr std::array<std::size_t, 2> kAllPasses = {556, 441};
    // Loop gain for a 60 dB fall over the room time, taking 1500 samples as the typical comb
    // length; 1.6 s gives about 0.863.
    const double feedback = std::pow(10.0, -3.0 * 1500.0 / (roomSeconds * kSampleRate));
    std::vector<Comb> combs;
    for (std::size_t len : kCombs) {
        combs.emplace_back(len, feedback, 0.3);
    }
    std::vector<AllPass> allPasses;
    for (std::size_t len : kAllPasses) {
        allPasses.emplace_back(len);
    }
    const std::size_t dry = pcm.samples.size();
    const auto tailLength = static_cast<std::size_t>(roomSeconds * kSampleRate);
    Pcm tail;
    tail.samples.assign(tailLength, 0.0f);
    for (std::size_t i = 0; i < dry + tailLength; ++i) {
        const double in = i < dry ? pcm.samples[i] : 0.0;
        double sum = 0;
        for (Comb& c : combs) {
            sum += c.process(in);
        }
        for (AllPass& a : allPasses) {
            sum = a.process(sum);
        }
        // The 0.25 averages the four combs. The dry part gives way by half of `wet`: at 0.3 it is
        // scaled by 0.85.
        const double w = sum * 0.25 * wet;
        if (i < dry) {
            pcm.samples[i] = static_cast<float>(in * (1.0 - wet * 0.5) + w);
        } else {
            tail.samples[i - dry] = static_cast<float>(w);
        }
    }
    // The far end of the tail is faded so that appending it never ends on a step.
    const std::size_t fade = std::min<std::size_t>(tailLength, kSampleRate / 5);
    // Runs backwards from the last sample, which is multiplied by 0. The fade covers 8820 samples
    // (0.2 s), or the whole tail if that is shorter.
    for (std::size_t i = 0; i < fade; ++i) {
        tail.samples[tailLength - 1 - i] *= static_cast<float>(static_cast<double>(i) / fade);
    }
    return tail;
}

// `dst` and `src` must be different objects, because growing `dst` would also move the loop's end.
// `start` must not be negative.
void mixInto(Pcm& dst, const Pcm& src, double start, double gain) {
    const auto first = static_cast<std::size_t>(std::llround(start * kSampleRate));
    if (dst.samples.size() < first + src.samples.size()) {
        dst.samples.resize(first + src.samples.size(), 0.0f);
    }
    for (std::size_t i = 0; i < src.samples.size(); ++i) {
        dst.samples[first + i] += static_cast<float>(src.samples[i] * gain);
    }
}

}  // namespace gk::assetgen
