#pragma once
// Shared helpers of the generator's tests: a fresh temporary directory, and the whole generated set.

#include "Catalog.h"
#include "core/Runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace assetgentest {

/// A new empty directory under the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "assetgen-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) {
            m_path = made;
        }
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// The game's registry.
inline const gk::assetgen::Registry& catalog()
{
    static const gk::assetgen::Registry registry = [] {
        gk::assetgen::Registry r;
        gk::assetgen::buildCatalog(r);
        return r;
    }();
    return registry;
}

/// The whole set, generated into the test build's own folder (GK_ASSETGEN_TEST_SET). Every test process
/// runs the generator there once; the stamps make all but the first run cheap, and parallel processes
/// only ever replace a file whole with identical bytes.
struct GeneratedSet {
    std::filesystem::path dir;
    gk::assetgen::RunReport firstRun;  ///< this process's run
};

inline const GeneratedSet& generatedSet()
{
    static const GeneratedSet set = [] {
        GeneratedSet s;
        s.dir = GK_ASSETGEN_TEST_SET;
        gk::assetgen::RunOptions options;
        options.outDir = s.dir;
        s.firstRun = gk::assetgen::runRecipes(catalog(), options);
        return s;
    }();
    return set;
}

}  // namespace assetgentest
