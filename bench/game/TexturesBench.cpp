// Texture memory along the shipped tour (hosts/headless/tour.gks): at each of its dumps, the decoded
// bytes the texture cache holds, in MB (10^6 bytes), as a counter named after the dump
// ("02-home", ..., "12-home-again"); "max" is the largest. The time is that of the whole tour on the
// null renderer. Assets come from GK_ASSET_DIR (default build/assets).
//   build/bin/gk_game_bench --benchmark_filter=Textures_Tour

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/AppEntry.h"
#include "shell/JavaContract.h"
#include "engine/resources/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Script.h"

namespace {

gk::Script readTour()
{
    std::ifstream in(GK_TOUR_SCRIPT);
    std::stringstream text;
    text << in.rdbuf();
    return gk::parseScript(text.str(), kGlimmerkinJava);
}

void Textures_Tour(benchmark::State& state)
{
    const gk::Script tour = readTour();
    if (!tour.isOk()) {
        state.SkipWithError(("the tour does not read: " + tour.error).c_str());
        return;
    }
    for (auto _ : state) {
        gk::Harness h(glimmerkinEntryPoints(), {});
        double maxMB = 0;
        // One command at a time; where the tour writes a dump, the figure is taken instead.
        for (const gk::ScriptCommand& command : tour.commands) {
            if (command.kind == gk::ScriptCommand::Kind::Shot) continue;
            if (command.kind == gk::ScriptCommand::Kind::Dump) {
                const double mb = static_cast<double>(gk::TextureCache::getInstance()->getTextureBytes()) / 1e6;
                state.counters[std::filesystem::path(command.path).stem().string()] = mb;
                maxMB = std::max(maxMB, mb);
                continue;
            }
            if (!gk::runScript(h, gk::Script{{command}, {}})) {
                state.SkipWithError("the game did not start: are the assets generated?");
                return;
            }
        }
        state.counters["max"] = maxMB;
    }
}
BENCHMARK(Textures_Tour)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
