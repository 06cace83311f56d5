#pragma once
// Shared helpers of the generator's tests: a fresh temporary directory, and the whole generated set,
// made once per test process.

#include "Catalog.h"
#include "core/Runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace assetgentest {

/// A new empty directory under the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "assetgen-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) {
            m_path = made;
        }
    }
    ~TempDir() {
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
inline const gk::assetgen::Registry& catalog() {
    static const gk::assetgen::Registry registry = [] {
        gk::assetgen::Registry r;
        gk::assetgen::buildCatalog(r);
        return r;
    }();
    return registry;
}

/// The whole set, generated into a temporary directory the first time it is asked for.
struct GeneratedSet {
    TempDir dir;
    gk::assetgen::RunReport firstRun;
};

inline const GeneratedSet& generatedSet() {
    static const std::unique_ptr<GeneratedSet> set = [] {
        auto s = std::make_unique<GeneratedSet>();
        gk::assetgen::RunOptions options;
        options.outDir = s->dir.path();
        s->firstRun = gk::assetgen::runRecipes(catalog(), options);
        return s;
    }();
    return *set;
}

}  // namespace assetgentest
