#pragma once
// Runs the registry's recipes in parallel into the asset directory, skipping those whose inputs are
// unchanged, and writes the manifest.

#include "core/Recipe.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gk::assetgen {

/// One manifest row: an asset and its size.
struct ManifestRow {
    std::string name;
    std::string kind;  ///< "image", "sound", "particles" or "data"
    int width = 0;  ///< pixels, images only
    int height = 0;  ///< pixels, images only
    double seconds = 0;  ///< duration, sounds only
    std::uintmax_t bytes = 0;
};

/// The manifest's file name inside the asset directory.
inline constexpr const char* kManifestName = "manifest.tsv";

/// The manifest's text: a header line, then one tab-separated row per asset, sorted by name.
std::string formatManifest(std::vector<ManifestRow> rows);
/// Rows of a manifest text; lines that do not parse are skipped.
std::vector<ManifestRow> parseManifest(const std::string& text);

/// What a run does.
struct RunOptions {
    std::filesystem::path outDir;
    unsigned jobs = 0;  ///< worker threads; 0 = one per core this process may use
    bool force = false;  ///< make every asset even when its stamp is current
    std::vector<std::string> only;  ///< when not empty, just these names
};

/// What a run did.
struct RunReport {
    std::size_t total = 0;  ///< recipes considered
    std::size_t regenerated = 0;  ///< assets written
    std::vector<std::string> errors;  ///< one line per failure, each naming the asset
    double seconds = 0;  ///< wall time
};

/// Makes every out-of-date asset of `registry` into `options.outDir` (created if needed). An asset that
/// fails keeps its previous good file and stamp. The manifest lists every asset that exists. A registry
/// with errors (a name registered twice) makes nothing and reports them.
RunReport runRecipes(const Registry& registry, const RunOptions& options);

}  // namespace gk::assetgen
