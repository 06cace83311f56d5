/*
 * Turns the command line into a ParsedOptions by way of a table that gives each option's name, how
 * many values it takes and the function that reads them into Options. parseOptions walks argv once
 * from left to right, checks that enough arguments remain, and hands the matching function only
 * its own values. That function returns an empty string, or the text of a mistake, which ends the
 * walk at once. Nothing is printed here: the caller shows the error and the usage and help texts.
 */
#include "Options.h"

#include "ParseWhole.h"

#include <span>
#include <string_view>

namespace desktop {

const char* const kUsage =
    "usage: glimmerkin [--assets DIR] [--writable DIR] [--size W H] [--seed N] [--verbose]\n"
    "                  [--screenshot-at FRAME FILE]... [--click-at FRAME X Y]... [--quit-after FRAMES]\n";
const char* const kHelp =
    "The game in a window: the left mouse button is the finger, Escape or Backspace the back key, F5 to\n"
    "F8 the Java side's notifications (video ad available, video shown, a banner squeeze of 89, share\n"
    "done); minimising the window sends the game to the background.\n"
    "  --assets DIR                the generated assets (default: the folder assets beside this\n"
    "                              program's bin/)\n"
    "  --writable DIR              the game's own folder for its settings and saved pictures\n"
    "                              (default: $XDG_DATA_HOME/glimmerkin, ~/.local/share/glimmerkin)\n"
    "  --size W H                  the window's size in points, 64 to 8192 each (default: 768 x 1024,\n"
    "                              made smaller to fit the display)\n"
    "  --seed N                    the seed of the game's random numbers (default: from the clock)\n"
    "  --verbose                   also print the game's debug lines, every Java call, background and\n"
    "                              foreground, and what the video and sound drivers said\n"
    "  --screenshot-at FRAME FILE  write what the window shows after frame FRAME to FILE (a PNG)\n"
    "  --click-at FRAME X Y        click at canvas point X Y (768 x 1024, y up) after frame FRAME\n"
    "  --quit-after FRAMES         close the window after so many frames\n"
    "  --help                      this text\n"
    "Exit status: 0 closed, 1 no display, no assets or the game could not start, 2 a bad command line.\n";

namespace {

constexpr int kExitUsage = 2;
// Also keeps 0 out of the command line, since a width of 0 tells the window host to pick the size
// itself.
constexpr int kMinWindowSide = 64;  // window points
constexpr int kMaxWindowSide = 8192;  // window points

// Appended piece by piece: GCC 12 at -O3 takes the chain of operator+ for overlapping copies
// (-Wrestrict, a known false alarm).
std::string quotedPair(std::string_view a, std::string_view b)
{
    std::string out;
    // The 3 is the two quotes and the space: "640" and "x" give '640 x', 3 + 1 + 3 = 7 characters.
    out.reserve(a.size() + b.size() + 3);
    out.append("'").append(a).append(" ").append(b).append("'");
    return out;
}

// Each option: its name, how many values follow it, and what it does with them ("" or the mistake).
using Values = std::span<char* const>;
struct OptionSpec {
    std::string_view name;
    int values;
    // May index `values` only below the entry's own count, which is all parseOptions has checked.
    std::string (*apply)(Values values, Options& options);
};

std::string assets(Values v, Options& o)
{
    o.assetDir = v[0];
    return {};
}

std::string writable(Values v, Options& o)
{
    o.writableDir = v[0];
    return {};
}

std::string seed(Values v, Options& o)
{
    // The seed is unsigned, so std::from_chars takes no minus sign and "-1" is a mistake.
    if (!hosts::parseWhole(std::string_view(v[0]), o.seed)) return "bad seed '" + std::string(v[0]) + "'";
    // Tells a given seed of 0 from no seed at all, where the host seeds from the clock.
    o.haveSeed = true;
    return {};
}

std::string quitAfter(Values v, Options& o)
{
    // Negative counts are refused because -1 in Options means running until the window is closed.
    if (!hosts::parseWhole(std::string_view(v[0]), o.quitAfter) || o.quitAfter < 0) {
        return "bad frame count '" + std::string(v[0]) + "'";
    }
    return {};
}

std::string size(Values v, Options& o)
{
    // A bad pair may already have overwritten width or height here; that does no harm, as
    // mistake() returns fresh options.
    const bool good = hosts::parseWhole(std::string_view(v[0]), o.width) &&
        hosts::parseWhole(std::string_view(v[1]), o.height) && o.width >= kMinWindowSide &&
        o.height >= kMinWindowSide && o.width <= kMaxWindowSide && o.height <= kMaxWindowSide;
    return good ? std::string() : "bad window size " + quotedPair(v[0], v[1]);
}

std::string screenshotAt(Values v, Options& o)
{
    Shot shot;
    // The host raises its frame count before it looks for shots, so the first frame is 1 and a
    // shot at 0 would never be taken.
    if (!hosts::parseWhole(std::string_view(v[0]), shot.frame) || shot.frame < 1)
        return "bad frame '" + std::string(v[0]) + "'";
    shot.path = v[1];
    o.shots.push_back(std::move(shot));
    return {};
}

std::string clickAt(Values v, Options& o)
{
    Click click;
    // From 1, as for screenshots: at 0 the press would never be sent, only the release that
    // follows a frame later.
    if (!hosts::parseWhole(std::string_view(v[0]), click.frame) || click.frame < 1) {
        return "bad frame '" + std::string(v[0]) + "'";
    }
    if (!hosts::parseWhole(std::string_view(v[1]), click.x) || !hosts::parseWhole(std::string_view(v[2]), click.y)) {
        return "bad point " + quotedPair(v[1], v[2]);
    }
    // Shots and clicks add up when their option is repeated; for the other options the last value
    // given wins.
    o.clicks.push_back(click);
    return {};
}

std::string verbose(Values, Options& o)
{
    o.verbose = true;
    return {};
}

// The number must match what the function reads from its values, and a new option also needs its
// lines in kUsage and kHelp.
constexpr OptionSpec kOptions[] = {
    {"--assets", 1, assets},        {"--writable", 1, writable}, {"--seed", 1, seed},
    {"--quit-after", 1, quitAfter}, {"--size", 2, size},         {"--screenshot-at", 2, screenshotAt},
    {"--click-at", 3, clickAt},     {"--verbose", 0, verbose},
};

ParsedOptions mistake(std::string error)
{
    // Starts from defaults, so options read before the mistake don't reach the caller.
    ParsedOptions parsed;
    parsed.run = false;
    parsed.exitStatus = kExitUsage;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

ParsedOptions parseOptions(int argc, char** argv)
{
    ParsedOptions parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Exit status 0 and an empty error are what tell the caller this is a request for help. A
        // mistake earlier on the line is reported instead, since the walk stops there.
        if (arg == "--help" || arg == "-h") {
            parsed.run = false;
            return parsed;
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : kOptions) {
            if (arg == s.name) spec = &s;
        }
        // With "--size 640" alone, argc is 3 and i is 1, so 1 + 2 >= 3 and the option is
        // incomplete. The null test must come first, as the second half reads `spec`.
        if (spec == nullptr || i + spec->values >= argc) {
            return mistake("unknown or incomplete option '" + std::string(arg) + "'");
        }
        const std::string problem =
            spec->apply(Values(argv + i + 1, static_cast<size_t>(spec->values)), parsed.options);
        if (!problem.empty()) return mistake(problem);
        // Steps over the values so they aren't read as options: after "--size 640 480" at 1, i
        // becomes 3 and the loop goes on at 4.
        i += spec->values;
    }
    return parsed;
}

}  // namespace desktop
