// The whole front-screen set must generate in under 30 s on two cores (run this under taskset -c 0,1),
// and a build with nothing changed must cost next to nothing.

#include "Catalog.h"
#include "core/Runner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace gk::assetgen;

// mkdtemp overwrites the trailing XXXXXX in place, so the template must sit in a writable string
// that is still alive when the path is copied out of it.
std::filesystem::path scratchDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "assetgen-bench-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

// The registry is built on the first call and kept until the program ends, so later calls from
// either benchmark reuse it.
const Registry& catalog()
{
    static const Registry registry = [] {
        Registry r;
        buildCatalog(r);
        return r;
    }();
    return registry;
}

void BM_WholeSetFromScratchOnTwoWorkers(benchmark::State& state)
{
    const auto dir = scratchDir();
    RunOptions options;
    options.outDir = dir;
    options.jobs = 2;
    // The iterations share one directory, and an unforced run over finished output is expected to
    // regenerate nothing, so without this only the first would measure generation.
    options.force = true;
    for (auto _ : state) {
        const RunReport report = runRecipes(catalog(), options);
        if (!report.errors.empty()) {
            state.SkipWithError(report.errors.front().c_str());
        }
        state.counters["assets"] = static_cast<double>(report.regenerated);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeSetFromScratchOnTwoWorkers)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RunWithNothingChanged(benchmark::State& state)
{
    const auto dir = scratchDir();
    RunOptions options;
    options.outDir = dir;
    options.jobs = 2;
    // This run fills the empty directory before timing starts, so the loop's first pass already
    // finds finished output.
    runRecipes(catalog(), options);
    for (auto _ : state) {
        const RunReport report = runRecipes(catalog(), options);
        // One regenerated asset is enough to fail the benchmark, since its time would then include
        // generation.
        if (report.regenerated != 0) {
            state.SkipWithError("a run with nothing changed regenerated something");
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RunWithNothingChanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
