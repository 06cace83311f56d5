// "background sound.mp3": the chorus of "Jingle Bells" (J. Pierpont, 1857; public domain) as a gentle
// music box over a soft bass, with sleigh-bell ticks, looping seamlessly.
//
// The loop is exactly 16 bars. The reverb tail that rings past the last bar is folded back onto the
// start, so the end flows into the beginning as it would if the tune simply went round again.

#include "Catalog.h"
#include "gamedata/Shared.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gk::assetgen {

namespace {

constexpr double kBeatsPerMinute = 126;
constexpr double kBeat = 60.0 / kBeatsPerMinute;  // seconds per quarter note
constexpr int kBars = 16;
constexpr int kBeatsPerBar = 4;

struct Note {
    int midi;  // 0 = rest
    double beats;
};

// The chorus in C major (C5 = 72), written out bar by bar.
const std::vector<Note>& melody() {
    static const std::vector<Note> notes = {
        {76, 1}, {76, 1}, {76, 2},  // Jin-gle bells
        {76, 1}, {76, 1}, {76, 2},  // jin-gle bells
        {76, 1}, {79, 1}, {72, 1.5}, {74, 0.5},  // jin-gle all the
        {76, 4},  // way
        {77, 1}, {77, 1}, {77, 1.5}, {77, 0.5},  // oh what fun it
        {77, 1}, {76, 1}, {76, 1},   {76, 0.5}, {76, 0.5},  // is to ride in a
        {76, 1}, {74, 1}, {74, 1},   {76, 1},  // one horse o-pen
        {74, 2}, {79, 2},  // sleigh, hey!
        {76, 1}, {76, 1}, {76, 2},  // Jin-gle bells
        {76, 1}, {76, 1}, {76, 2},  // jin-gle bells
        {76, 1}, {79, 1}, {72, 1.5}, {74, 0.5},  // jin-gle all the
        {76, 4},  // way
        {77, 1}, {77, 1}, {77, 1.5}, {77, 0.5},  // oh what fun it
        {77, 1}, {76, 1}, {76, 1},   {76, 0.5}, {76, 0.5},  // is to ride in a
        {79, 1}, {79, 1}, {77, 1},   {74, 1},  // one horse o-pen
        {72, 4},  // sleigh
    };
    return notes;
}

// One chord root per bar (MIDI, bass octave) and its fifth.
constexpr int kBassRoots[kBars] = {48, 48, 48, 48, 53, 48, 50, 43, 48, 48, 48, 48, 53, 48, 43, 48};

bool renderJingle(Pcm& out, std::string& error) {
    const double loopSeconds = kBars * kBeatsPerBar * kBeat;
    out.ensureLength(loopSeconds);
    double t = 0;
    for (const Note& n : melody()) {
        if (n.midi > 0) {
            addStruckTone(out, t, midiToHz(n.midi), 0.30, musicBoxPartials(), 0.004,
                          std::min(1.6, n.beats * kBeat + 0.6));
        }
        t += n.beats * kBeat;
    }
    if (std::fabs(t - loopSeconds) > 1e-6) {
        error = "the melody does not fill a whole number of bars";
        return false;
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * kBeatsPerBar * kBeat;
        const int root = kBassRoots[bar];
        addStruckTone(out, start, midiToHz(root), 0.22, softBassPartials(), 0.01, 2 * kBeat);
        addStruckTone(out, start + 2 * kBeat, midiToHz(root + 7), 0.16, softBassPartials(), 0.01, 2 * kBeat);
        // Soft chord tones on beats 2 and 4, an octave above the bass.
        for (int beat : {1, 3}) {
            addStruckTone(out, start + beat * kBeat, midiToHz(root + 12 + 4), 0.05, musicBoxPartials(), 0.006, kBeat);
            addStruckTone(out, start + beat * kBeat, midiToHz(root + 19), 0.05, musicBoxPartials(), 0.006, kBeat);
        }
    }
    // Sleigh-bell ticks on every off-beat: short high-passed noise.
    Noise noise(2024u);
    Pcm bells;
    bells.ensureLength(loopSeconds);
    for (int i = 0; i < kBars * kBeatsPerBar; ++i) {
        const double start = (i + 0.5) * kBeat;
        const auto first = static_cast<std::size_t>(start * kSampleRate);
        const auto length = static_cast<std::size_t>(0.07 * kSampleRate);
        for (std::size_t k = 0; k < length && first + k < bells.samples.size(); ++k) {
            const double tt = static_cast<double>(k) / kSampleRate;
            bells.samples[first + k] += static_cast<float>(noise.next() * std::exp(-tt / 0.018) * 0.5);
        }
    }
    highPass(bells, 5000);
    lowPass(bells, 11000);  // a jingle, not a hiss
    mixInto(out, bells, 0.0, 0.22);

    // Everything that rings past the loop's end (long notes and the room) comes round to its start.
    const auto loopSamples = static_cast<std::size_t>(std::llround(loopSeconds * kSampleRate));
    out.samples.resize(std::max(out.samples.size(), loopSamples), 0.0f);
    std::vector<float> overhang(out.samples.begin() + static_cast<std::ptrdiff_t>(loopSamples), out.samples.end());
    out.samples.resize(loopSamples);
    Pcm room = reverbTail(out, 0.3, 1.8);
    for (std::size_t i = 0; i < overhang.size(); ++i) {
        out.samples[i % loopSamples] += overhang[i];
    }
    for (std::size_t i = 0; i < room.samples.size(); ++i) {
        out.samples[i % loopSamples] += room.samples[i];
    }
    return true;
}

}  // namespace

void addMusic(Registry& registry) {
    SoundOptions loop;
    loop.kbps = 112;
    // The folded loop is continuous already; the fades only keep a player that adds a frame of silence at
    // the seam (as MP3 decoders may) from clicking, and at 10 ms they are too short to hear as a dip.
    loop.fadeInSeconds = 0.01;
    loop.fadeOutSeconds = 0.01;
    Recipe r = soundRecipe(gamedata::shared::kMusic, renderJingle, __FILE__, loop);
    r.cost = 20;
    registry.add(std::move(r));
}

}  // namespace gk::assetgen
