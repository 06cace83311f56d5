// Costs of the services the game calls while it runs: log lines, the start-of-frame queue drain,
// property-list reads (particle descriptions at scene creation), layout look-ups and picture decoding.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Random.h"
#include "engine/resources/Image.h"
#include "engine/resources/PropertyList.h"

namespace {

// Takes the finished text of a log line and drops it, so the benchmark pays for formatting and
// dispatch but not for output. DoNotOptimize counts as a use of the text, which keeps the compiler
// from discarding the work behind it.
struct NullSink final : gk::LogSink {
    void onLog(gk::LogLevel, const char*, const char* text) override { benchmark::DoNotOptimize(text); }
};

void BM_LogLine(benchmark::State& state)
{
    NullSink sink;
    // The sink is a local object handed over by address, so it must be unset again before this
    // function returns.
    gk::setLogSink(&sink);
    float x = 0;
    for (auto _ : state) {
        gk::log("--->  X : %2.0f  Y : %2.0f", x, 512.0f);
        // A changing value gives the formatter new digits to produce in each pass. A float stops
        // growing at 16777216, where adding 1 rounds back to the same number, so very long runs
        // end up formatting a constant.
        x += 1.0f;
    }
    gk::setLogSink(nullptr);
}
BENCHMARK(BM_LogLine);

void BM_DrainEmptyMainThreadQueue(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(gk::drainMainThreadQueue());
}
BENCHMARK(BM_DrainEmptyMainThreadQueue);

void BM_Random32(benchmark::State& state)
{
    // A fixed seed makes each run draw the same sequence, and seeding before the loop keeps its
    // cost out of the timing.
    gk::Random::seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(gk::random32());
}
BENCHMARK(BM_Random32);

std::string particleDescription()
{
    // The keys of a particle description, as the actions module reads them.
    const char* keys[] = {"maxParticles",
                          "duration",
                          "emitterType",
                          "angle",
                          "angleVariance",
                          "speed",
                          "speedVariance",
                          "gravityx",
                          "gravityy",
                          "particleLifespan",
                          "particleLifespanVariance",
                          "startParticleSize",
                          "startParticleSizeVariance",
                          "finishParticleSize",
                          "finishParticleSizeVariance",
                          "startColorRed",
                          "startColorGreen",
                          "startColorBlue",
                          "startColorAlpha",
                          "finishColorRed",
                          "finishColorGreen",
                          "finishColorBlue",
                          "finishColorAlpha",
                          "rotationStart",
                          "rotationEnd",
                          "sourcePositionVariancex",
                          "sourcePositionVariancey",
                          "blendFuncSource",
                          "blendFuncDestination"};
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    int i = 0;
    // Each key gets its index times 1.5, written with six decimals: maxParticles is 0.000000 and
    // speed, the sixth key, is 7.500000.
    for (const char* key : keys)
        text += std::string("\t<key>") + key + "</key>\n\t<real>" + std::to_string(i++ * 1.5) + "</real>\n";
    text += "\t<key>textureFileName</key>\n\t<string>snow flake.png</string>\n</dict>\n</plist>\n";
    return text;
}

void BM_ParseParticleDescription(benchmark::State& state)
{
    const std::string text = particleDescription();
    for (auto _ : state) {
        // The tree is declared inside the loop, so building and destroying it are both part of the
        // measured time.
        gk::Value root;
        gk::PropertyList::parse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "bench.plist", root);
        benchmark::DoNotOptimize(root["speed"].asFloat());
    }
}
BENCHMARK(BM_ParseParticleDescription);

void BM_LayoutLookup(benchmark::State& state)
{
    gk::ValueMap posX;
    gk::ValueMap posY;
    for (int n = 1; n <= 29; ++n) {
        // Numbers are stored as text, as for n = 2 with PosX "21.000000" and PosY "6.500000", so
        // asFloat in the timed loop starts from a string.
        posX[std::to_string(n)] = gk::Value(std::to_string(n * 10.5));
        posY[std::to_string(n)] = gk::Value(std::to_string(n * 3.25));
    }
    const gk::Value root(
        gk::ValueMap{{"EyebrowHair", gk::Value(gk::ValueMap{{"PosX", gk::Value(posX)}, {"PosY", gk::Value(posY)}})}});
    int n = 1;
    // The key strings are made beforehand, so that the loop measures look-ups and not to_string.
    const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 1; i <= 29; ++i) k.push_back(std::to_string(i));
        return k;
    }();
    for (auto _ : state) {
        const std::string& key = keys[static_cast<size_t>(n - 1)];
        benchmark::DoNotOptimize(root["EyebrowHair"]["PosX"][key].asFloat() +
                                 root["EyebrowHair"]["PosY"][key].asFloat());
        // Steps n through 1 to 29 and back to 1, which keeps the index n - 1 within 0 to 28.
        n = n == 29 ? 1 : n + 1;
    }
}
BENCHMARK(BM_LayoutLookup);

void BM_PngRoundTrip256(benchmark::State& state)
{
    std::vector<uint8_t> rgba(256 * 256 * 4);
    // Fills the picture with varying bytes, alpha included, because a flat colour would compress
    // to almost nothing and make decoding unrealistically cheap. At i = 512, for example, 3584 ^ 1
    // cut to eight bits gives 1.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 7) ^ (i >> 9));
    gk::Image* image = gk::Image::createWithPixels(256, 256, rgba);
    const std::string path = "/tmp/gk-bench-roundtrip.png";
    // Encoding happens once, before the loop, so the reported time covers only reading and
    // decoding the file.
    image->saveToPng(path);
    for (auto _ : state) {
        gk::Image* decoded = gk::Image::createFromFile(path);
        benchmark::DoNotOptimize(decoded);
        // Draining in each pass keeps autoreleased objects from piling up across iterations. Its
        // cost is included in the time.
        gk::AutoreleasePool::getCurrent().drain();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_PngRoundTrip256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
