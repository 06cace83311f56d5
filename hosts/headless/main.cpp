// glimmerkin-headless: plays a script against the game without a window, records what the game did as
// a JSON Lines trace and writes screenshots and node dumps on request.
//
//   glimmerkin-headless --script FILE [--trace FILE] [--assets DIR] [--writable DIR]
//                       [--frame W H] [--seed N] [--no-java] [--progress]
//
// Without --assets the assets are the folder `assets` beside the program's folder (build/assets for
// build/bin/glimmerkin-headless), whatever the working folder.
//
// Exit status: 0 when the script ran, 2 when the command line or the script is malformed (the script
// is checked whole before anything runs; the message is "line N: reason"), 1 when the game could not
// start (its assets not built, or its first scene could not be created: the run stops there, the
// error lines say why) or the trace could not be written.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "AssetsFolder.h"
#include "shell/AppEntry.h"
#include "ParseWhole.h"
#include "engine/platform/ProgramPaths.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Script.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitMalformed = 2;
// Largest frame the host will make: a generous 8K portrait screen.
constexpr int kMaxFrameSide = 8192;

const char* const kUsage = "usage: glimmerkin-headless --script FILE [--trace FILE] [--assets DIR] [--writable DIR]\n"
                           "                           [--frame W H] [--seed N] [--no-java] [--progress]\n";
const char* const kHelp =
    "Plays a script against the game without a window: one command a line (docs/hosts.md), such as\n"
    "the tour that visits every screen, hosts/headless/tour.gks.\n"
    "  --script FILE   the script to play (required)\n"
    "  --trace FILE    write what the game did to FILE, one JSON object a line\n"
    "  --assets DIR    the generated assets (default: the folder assets beside this program's bin/)\n"
    "  --writable DIR  the game's own folder for its settings and saved pictures (default: a fresh\n"
    "                  temporary folder, removed at the end)\n"
    "  --frame W H     the screen's size in pixels, 1 to 8192 each (default 768 1024)\n"
    "  --seed N        the seed of the game's random numbers (default 0)\n"
    "  --no-java       an empty Java side: every lookup of a Java method fails\n"
    "  --progress      say each screenshot as it is taken: shot N of M, the screen, the file\n"
    "  --help          this text\n"
    "Exit status: 0 played, 1 the game could not start, 2 a bad command line or script.\n";

int usageError(const std::string& message)
{
    std::fprintf(stderr, "glimmerkin-headless: %s\n%s", message.c_str(), kUsage);
    return kExitMalformed;
}

// The script's text, or "" with the reason in `error`.
std::string readScript(const std::string& path, std::string& error)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "script " + path + " does not exist";
        return {};
    }
    if (std::filesystem::is_directory(path, ec)) {
        error = "script " + path + " is a folder, not a script";
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        error = "cannot read script " + path + " (" + std::strerror(errno) + ")";
        return {};
    }
    return text.str();
}

// One line per screenshot, as it is taken: how far the script has come.
void sayProgress(const gk::Harness& harness, const gk::ScriptCommand& command, int& shots, int total)
{
    if (command.kind != gk::ScriptCommand::Kind::Shot) return;
    std::printf("shot %d of %d (%s): %s\n", ++shots, total, harness.getRunningLayerName().c_str(),
                command.path.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string scriptPath;
    std::string tracePath;
    bool progress = false;
    gk::HarnessOptions options;
    options.renderer = gk::HarnessRenderer::HeadlessGl;
    options.exactVisibility = true;  // llvmpipe draws still screens faster when it skips what is hidden

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        if (arg == "--script" || arg == "--trace" || arg == "--assets" || arg == "--writable" || arg == "--seed") {
            const char* v = value(argv[i]);
            // An empty value would quietly mean the default (no trace, a temporary folder): refuse it.
            if (v == nullptr || *v == '\0') return usageError(std::string(arg) + " needs a value");
            if (arg == "--script") scriptPath = v;
            if (arg == "--trace") tracePath = v;
            if (arg == "--assets") options.assetDir = v;
            if (arg == "--writable") options.writableDir = v;
            if (arg == "--seed" && !hosts::parseWhole(v, options.seed)) {
                return usageError(std::string("bad seed '") + v + "' (a whole number from 0)");
            }
        } else if (arg == "--frame") {
            if (i + 2 >= argc) return usageError("--frame needs a width and a height");
            const std::string_view w = argv[++i];
            const std::string_view h = argv[++i];
            if (!hosts::parseWhole(w, options.frameWidth) || !hosts::parseWhole(h, options.frameHeight) ||
                options.frameWidth < 1 || options.frameHeight < 1 || options.frameWidth > kMaxFrameSide ||
                options.frameHeight > kMaxFrameSide) {
                return usageError("bad frame size '" + std::string(w) + " " + std::string(h) +
                                  "' (1 to 8192 pixels each)");
            }
        } else if (arg == "--no-java") {
            options.java = false;
        } else if (arg == "--progress") {
            progress = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        } else {
            return usageError("unknown option '" + std::string(arg) + "'");
        }
    }
    if (scriptPath.empty()) return usageError("--script is required");
    // Folders and the script are checked before anything runs: a run that could not keep its files
    // would lose them.
    std::error_code ec;
    std::string scriptError;
    const std::string scriptText = readScript(scriptPath, scriptError);
    if (!scriptError.empty()) {
        std::fprintf(stderr, "glimmerkin-headless: %s\n", scriptError.c_str());
        return kExitMalformed;
    }
    if (options.assetDir.empty()) options.assetDir = gk::getAssetsBesideExecutable();
    if (const std::string notBuilt = hosts::assetsNotBuilt(options.assetDir, "glimmerkin-headless");
        !notBuilt.empty()) {
        std::fputs(notBuilt.c_str(), stderr);
        return hosts::kExitNoAssets;
    }
    if (!options.writableDir.empty()) {
        std::error_code made;
        std::filesystem::create_directories(options.writableDir, made);
        if (!std::filesystem::is_directory(options.writableDir, ec)) {
            std::fprintf(stderr, "glimmerkin-headless: writable directory %s: %s\n", options.writableDir.c_str(),
                         made ? made.message().c_str() : "not a directory");
            return kExitMalformed;
        }
    }

    const gk::Script script = gk::parseScript(scriptText, *glimmerkinEntryPoints().java);
    if (!script.isOk()) {
        // Exactly "line N: reason": callers parse this line.
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return kExitMalformed;
    }

    int status = 0;
    {
        gk::Harness harness(glimmerkinEntryPoints(), options);
        int shots = 0;
        int totalShots = 0;
        for (const gk::ScriptCommand& command : script.commands)
            totalShots += command.kind == gk::ScriptCommand::Kind::Shot ? 1 : 0;
        gk::ScriptStep step;
        if (progress) {
            step = [&](const gk::ScriptCommand& command) { sayProgress(harness, command, shots, totalShots); };
        }
        if (!gk::runScript(harness, script, step)) {
            std::fprintf(stderr, "glimmerkin-headless: the game's first scene could not be created\n");
            status = kExitFailed;
        }
        if (!tracePath.empty() && !harness.writeTrace(tracePath)) {
            std::fprintf(stderr, "glimmerkin-headless: cannot write trace %s\n", tracePath.c_str());
            status = kExitFailed;
        }
    }
    return status;
}
