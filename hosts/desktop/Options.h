#pragma once
// The window host's command line.

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

/// Writes what the window shows after frame `frame` to `path`.
struct Shot {
    long frame = 0;
    std::string path;
};

/// A left click at a canvas point (design units, y up), pressed after frame `frame` and released after
/// the next one, delivered through SDL's event queue like a real click.
struct Click {
    long frame = 0;
    float x = 0, y = 0;
};

struct Options {
    std::string assetDir;  ///< "" for the folder beside the program's bin/
    std::string writableDir;  ///< "" for $XDG_DATA_HOME/glimmerkin
    int width = 0;  ///< window points; 0 x 0 fits the window to the display
    int height = 0;
    bool haveSeed = false;
    uint64_t seed = 0;
    bool verbose = false;
    std::vector<Shot> shots;
    std::vector<Click> clicks;
    long quitAfter = -1;  ///< frames; -1 runs until the window is closed
};

/// What the command line asked for: the options to run with, or an exit (after --help, or a mistake,
/// whose one line `error` holds).
struct ParsedOptions {
    Options options;
    bool run = true;
    int exitStatus = 0;
    std::string error;
};

/// Reads argv[1..argc).
ParsedOptions parseOptions(int argc, char** argv);

/// The usage lines, for --help and after a mistake.
extern const char* const kUsage;
/// What the program is and one line for each option, after the usage lines for --help.
extern const char* const kHelp;

}  // namespace desktop
