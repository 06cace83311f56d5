#pragma once
// The hosts' one check of the assets folder before the game starts: a folder that is missing, is not
// a folder or is empty means the assets were never generated. Every host says so in the same words,
// with the command that builds them, and exits 1.

#include <filesystem>
#include <string>

#include "engine/platform/ProgramPaths.h"

namespace hosts {

constexpr int kExitNoAssets = 1;

/// "" when `dir` holds files; else the lines to print (each after "PROGRAM: "), naming the folder
/// and how to make it: the build tree's `assets` target for the folder beside the program, the
/// generator for a folder given on the command line.
inline std::string assetsNotBuilt(const std::string& dir, const std::string& program)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string why;
    if (!fs::exists(dir, ec)) {
        why = "does not exist";
    } else if (!fs::is_directory(dir, ec)) {
        why = "is not a folder";
    } else if (fs::directory_iterator(dir, ec) == fs::directory_iterator()) {
        why = "is empty";
    } else {
        return {};
    }
    const fs::path bin = fs::path(gk::getExecutablePath()).parent_path();
    const fs::path beside = fs::path(gk::getAssetsBesideExecutable());
    const bool isBeside = !beside.empty() && fs::absolute(dir, ec).lexically_normal() == beside.lexically_normal();
    const std::string how = isBeside ? "cmake --build " + bin.parent_path().string() + " --target assets"
                                     : (bin / "glimmerkin-assetgen").string() + " --out " + dir;
    return program + ": the game's assets are not built: " + dir + " " + why + "\n" + program +
        ": build them with: " + how + "\n";
}

}  // namespace hosts
