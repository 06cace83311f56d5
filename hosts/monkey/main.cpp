// glimmerkin-monkey: the game under random touches, keys, app events and Java-side notifications on
// every screen of its screen table, drawn on headless GL, until the frames are run. It says its seed
// first; the same seed repeats the run exactly (same trace digest).
//
//   glimmerkin-monkey [--frames N] [--seed N] [--screen-frames N] [--budget SECONDS]
//                     [--memory-limit MIB] [--assets DIR] [--null-renderer]
//
// Exit status: 0 when nothing hung, memory stayed within the limit and every screen was shown; 1 when
// the run failed (the lines after "FAILED:" say why); 2 on a malformed command line. A hang aborts
// the process after its message; a crash or a sanitizer report ends it too.

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "shell/AppEntry.h"
#include "ParseWhole.h"
#include "shell/GameScreens.h"
#include "engine/platform/ProgramPaths.h"
#include "engine/testing/Monkey.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitMalformed = 2;

const char* const kUsage = "usage: glimmerkin-monkey [--frames N] [--seed N] [--screen-frames N] [--budget SECONDS]\n"
                           "                         [--memory-limit MIB] [--assets DIR] [--null-renderer]\n";

int usageError(const std::string& message)
{
    std::fprintf(stderr, "glimmerkin-monkey: %s\n%s", message.c_str(), kUsage);
    return kExitMalformed;
}

// Reads one option's value into `out`; false when it is missing or not a number of the kind.
template <class T>
bool readValue(int argc, char** argv, int& i, T& out)
{
    if (i + 1 >= argc) return false;
    return hosts::parseWhole(argv[++i], out);
}

}  // namespace

int main(int argc, char** argv)
{
    gk::MonkeyOptions options;
    options.harness.renderer = gk::HarnessRenderer::HeadlessGl;
    bool haveSeed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        bool ok = true;
        if (arg == "--frames") {
            ok = readValue(argc, argv, i, options.frames) && options.frames > 0;
        } else if (arg == "--seed") {
            ok = readValue(argc, argv, i, options.seed);
            haveSeed = true;
        } else if (arg == "--screen-frames") {
            ok = readValue(argc, argv, i, options.framesPerScreen) && options.framesPerScreen > 0;
        } else if (arg == "--budget") {
            ok = readValue(argc, argv, i, options.frameBudgetSeconds) && options.frameBudgetSeconds > 0;
        } else if (arg == "--memory-limit") {
            ok = readValue(argc, argv, i, options.memoryLimitMiB) && options.memoryLimitMiB >= 0;
        } else if (arg == "--assets") {
            ok = i + 1 < argc && *argv[i + 1] != '\0';
            if (ok) options.harness.assetDir = argv[++i];
        } else if (arg == "--null-renderer") {
            options.harness.renderer = gk::HarnessRenderer::Null;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            return usageError("unknown option '" + std::string(arg) + "'");
        }
        if (!ok) return usageError(std::string(arg) + " needs a value (a positive number)");
    }
    if (!haveSeed) options.seed = std::random_device{}();
    if (options.harness.assetDir.empty()) options.harness.assetDir = gk::getAssetsBesideExecutable();
    std::error_code ec;
    if (!std::filesystem::is_directory(options.harness.assetDir, ec)) {
        std::fprintf(stderr, "glimmerkin-monkey: no assets in %s (build them, or give --assets DIR)\n",
                     options.harness.assetDir.c_str());
        return kExitFailed;
    }

    std::vector<gk::MonkeyScreen> screens;
    for (const GameScreen& screen : gameScreens()) screens.push_back({screen.layerName, screen.scene});
    std::printf("monkey: seed %llu (run it again with --seed %llu), %lld frames, %d a screen\n",
                static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.seed),
                static_cast<long long>(options.frames), options.framesPerScreen);
    std::fflush(stdout);
    const gk::MonkeyReport report = gk::runMonkey(glimmerkinEntryPoints(), screens, options);
    std::fputs(gk::describe(report).c_str(), stdout);
    return report.passed() ? 0 : kExitFailed;
}
