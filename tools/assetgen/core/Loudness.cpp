#include "core/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace gk::assetgen {

namespace {

double toDb(double linear) { return linear <= 1e-6 ? -120.0 : 20.0 * std::log10(linear); }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// Running minimum of `values` over a centred window of 2 * radius + 1 samples.
std::vector<float> runningMinimum(const std::vector<float>& values, std::size_t radius) {
    std::vector<float> out(values.size());
    std::deque<std::size_t> window;  // indexes of increasing values
    const std::size_t n = values.size();
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t hi = std::min(n - 1, i + radius);
        while (next <= hi) {
            while (!window.empty() && values[window.back()] >= values[next]) {
                window.pop_back();
            }
            window.push_back(next++);
        }
        while (window.front() + radius < i) {
            window.pop_front();
        }
        out[i] = values[window.front()];
    }
    return out;
}

}  // namespace

Levels measureLevels(const Pcm& pcm) {
    Levels levels;
    double peak = 0;
    for (float s : pcm.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    levels.peakDb = toDb(peak);
    constexpr std::size_t kBlock = kSampleRate / 100;
    std::vector<double> blocks;
    for (std::size_t start = 0; start < pcm.samples.size(); start += kBlock) {
        const std::size_t end = std::min(pcm.samples.size(), start + kBlock);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) {
            sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
        }
        blocks.push_back(sum / static_cast<double>(end - start));
    }
    if (blocks.empty()) {
        return levels;
    }
    const double loudest = *std::max_element(blocks.begin(), blocks.end());
    const double gate = loudest * 1e-3;  // 30 dB below the loudest block, in power
    double sum = 0;
    std::size_t count = 0;
    for (double b : blocks) {
        if (b >= gate && b > 0) {
            sum += b;
            ++count;
        }
    }
    levels.rmsDb = count == 0 ? -120.0 : 10.0 * std::log10(sum / static_cast<double>(count));
    return levels;
}

void normaliseLoudness(Pcm& pcm, const LoudnessTarget& target) {
    const Levels before = measureLevels(pcm);
    if (before.peakDb <= -119.0) {
        return;  // silence stays silence
    }
    const double ceiling = fromDb(target.peakCeilingDb);
    // Never ask the limiter for more than maxLimitingDb: a very spiky sound ends a little quieter instead.
    const double gainDb =
        std::min(target.rmsDb - before.rmsDb, target.peakCeilingDb + target.maxLimitingDb - before.peakDb);
    const double gain = fromDb(gainDb);
    for (float& s : pcm.samples) {
        s = static_cast<float>(s * gain);
    }
    // Offline limiter: the gain each sample needs, widened by a running minimum and then smoothed by a
    // shorter moving average, stays at or below what every sample needs, and changes without steps.
    std::vector<float> need(pcm.samples.size());
    bool any = false;
    for (std::size_t i = 0; i < need.size(); ++i) {
        const double a = std::fabs(pcm.samples[i]);
        need[i] = a > ceiling ? static_cast<float>(ceiling / a) : 1.0f;
        any = any || a > ceiling;
    }
    if (!any) {
        return;
    }
    constexpr std::size_t kRadius = kSampleRate * 4 / 1000;  // 4 ms
    constexpr std::size_t kSmooth = kSampleRate * 3 / 1000;  // 3 ms, less than the radius
    const std::vector<float> widened = runningMinimum(need, kRadius);
    double sum = 0;
    std::vector<float> smooth(widened.size());
    for (std::size_t i = 0; i < widened.size(); ++i) {
        sum += widened[i];
        if (i >= kSmooth) {
            sum -= widened[i - kSmooth];
        }
        const std::size_t span = std::min(i + 1, kSmooth);
        smooth[i] = static_cast<float>(sum / static_cast<double>(span));
    }
    // The moving average lags by half its span; read it ahead to centre it on the peaks. A centred
    // 3 ms average of a 4 ms running minimum never exceeds the gain any sample in it needs.
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const std::size_t j = std::min(smooth.size() - 1, i + kSmooth / 2);
        pcm.samples[i] *= smooth[j];
    }
}

void fadeEdges(Pcm& pcm, double inSeconds, double outSeconds) {
    const std::size_t n = pcm.samples.size();
    const auto in = std::min(n, static_cast<std::size_t>(inSeconds * kSampleRate));
    const auto out = std::min(n, static_cast<std::size_t>(outSeconds * kSampleRate));
    for (std::size_t i = 0; i < in; ++i) {
        pcm.samples[i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        pcm.samples[n - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(out));
    }
}

}  // namespace gk::assetgen
