// glimmerkin-headless: plays a script against the game without a window, records what the game did as
// a JSON Lines trace and writes screenshots and node dumps on request.
//
//   glimmerkin-headless --script FILE [--trace FILE] [--assets DIR] [--writable DIR]
//                       [--frame W H] [--seed N] [--no-java]
//
// Without --assets the assets are the folder `assets` beside the program's folder (build/assets for
// build/bin/glimmerkin-headless), whatever the working folder.
//
// Exit status: 0 when the script ran, 2 when the command line or the script is malformed (the script
// is checked whole before anything runs; the message is "line N: reason"), 1 when the game could not
// start (no assets, or its first scene could not be created: the run stops there, the error lines
// say why) or the trace could not be written.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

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
                           "                           [--frame W H] [--seed N] [--no-java]\n";

int usageError(const std::string& message)
{
    std::fprintf(stderr, "glimmerkin-headless: %s\n%s", message.c_str(), kUsage);
    return kExitMalformed;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string scriptPath;
    std::string tracePath;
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
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            return usageError("unknown option '" + std::string(arg) + "'");
        }
    }
    if (scriptPath.empty()) return usageError("--script is required");
    // Folders are checked before anything runs: a run that could not keep its files would lose them.
    std::error_code ec;
    if (!options.assetDir.empty() && !std::filesystem::is_directory(options.assetDir, ec)) {
        std::fprintf(stderr, "glimmerkin-headless: assets %s: not a directory\n", options.assetDir.c_str());
        return kExitMalformed;
    }
    if (options.assetDir.empty()) {
        options.assetDir = gk::getAssetsBesideExecutable();
        if (!std::filesystem::is_directory(options.assetDir, ec)) {
            std::fprintf(stderr, "glimmerkin-headless: no assets in %s (build them, or give --assets DIR)\n",
                         options.assetDir.c_str());
            return kExitFailed;
        }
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

    std::ifstream in(scriptPath, std::ios::binary);
    if (!in || std::filesystem::is_directory(scriptPath, ec)) {
        std::fprintf(stderr, "glimmerkin-headless: cannot read script %s\n", scriptPath.c_str());
        return kExitMalformed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        std::fprintf(stderr, "glimmerkin-headless: cannot read script %s\n", scriptPath.c_str());
        return kExitMalformed;
    }
    const gk::Script script = gk::parseScript(text.str(), *glimmerkinEntryPoints().java);
    if (!script.isOk()) {
        // Exactly "line N: reason": callers parse this line.
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return kExitMalformed;
    }

    int status = 0;
    {
        gk::Harness harness(glimmerkinEntryPoints(), options);
        if (!gk::runScript(harness, script)) {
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
