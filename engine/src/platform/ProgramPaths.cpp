/*
 * Finds the running program through Linux's /proc and derives its assets directory, giving an
 * empty string when the link cannot be read.
 */
#include "engine/platform/ProgramPaths.h"

#include <filesystem>
#include <system_error>

namespace gk {

std::string getExecutablePath()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string getAssetsBesideExecutable()
{
    const std::filesystem::path exe = getExecutablePath();
    if (exe.empty()) return {};
    // /opt/game/bin/app gives /opt/game/assets.
    return (exe.parent_path().parent_path() / "assets").string();
}

}  // namespace gk
