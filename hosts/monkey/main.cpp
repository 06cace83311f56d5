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
#include "AssetsFolder.h"
#include "ParseWhole.h"
#include "shell/GameScreens.h"
#include "engine/platform/ProgramPaths.h"
#include "engine/testing/Monkey.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitMalformed = 2;

const char* const kUsage = "usage: glimmerkin-monkey [--frames N] [--seed N] [--screen-frames N] [--budget SECONDS]\n"
                           "                         [--memory-limit MIB] [--assets DIR] [--null-renderer]\n";

const char* const kHelp =
    "Plays random touches, keys, app events and Java-side notifications on every screen of the game\n"
    "in rounds, and fails on a screen never shown, memory that grows or a frame that never ends.\n"
    "  --frames N          frames to run in all (default 3000)\n"
    "  --seed N            the seed that decides everything (default: a random one, printed first)\n"
    "  --screen-frames N   frames on each screen before the next is opened (default 200)\n"
    "  --budget SECONDS    a frame that has not ended after this long is a hang (default 60)\n"
    "  --memory-limit MIB  how much more memory later rounds may hold than earlier ones (default 10)\n"
    "  --assets DIR        the generated assets (default: the folder assets beside this program's bin/)\n"
    "  --null-renderer     draw nothing, so the figures are the game's and the engine's own memory\n"
    "  --help              this text\n"
    "Exit status: 0 passed, 1 failed (the FAILED: lines say why) or no assets, 2 a bad command line.\n";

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
            std::fputs(kHelp, stdout);
            return 0;
        } else {
            return usageError("unknown option '" + std::string(arg) + "'");
        }
        if (!ok) return usageError(std::string(arg) + " needs a value (a positive number)");
    }
    if (!haveSeed) options.seed = std::random_device{}();
    if (options.harness.assetDir.empty()) options.harness.assetDir = gk::getAssetsBesideExecutable();
    if (const std::string notBuilt = hosts::assetsNotBuilt(options.harness.assetDir, "glimmerkin-monkey");
        !notBuilt.empty()) {
        std::fputs(notBuilt.c_str(), stderr);
        return hosts::kExitNoAssets;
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
