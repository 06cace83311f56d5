/*
 * Brings the asset directory up to date with the registry, using a small stamp file per asset to
 * tell what can be skipped. The selected recipes are sorted by cost and claimed one at a time by a
 * pool of threads, each of which either reuses the row in the stamp or makes the asset and writes
 * asset and stamp. Results go into slots indexed like the work list, and errors into a shared list
 * under a mutex. Once all threads have joined, the slots become the manifest. A registry with
 * errors or an output directory that cannot be created ends the run before that, leaving the
 * manifest untouched.
 */
#include "core/Runner.h"

#include "core/FileIo.h"
#include "core/Hash.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

#include <sched.h>

namespace gk::assetgen {

namespace fs = std::filesystem;

namespace {

// Used for both stamps and the manifest, and read back by parseRow, so the two must agree on the
// order of cells. Seconds are rounded to three decimals (1.23456 becomes "1.235"); a row read back
// prints the same again, so reused and fresh rows give identical manifest text.
std::string formatRow(const ManifestRow& r) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", r.seconds);
    return r.name + "\t" + r.kind + "\t" + std::to_string(r.width) + "\t" + std::to_string(r.height) + "\t" + seconds +
        "\t" + std::to_string(r.bytes);
}

bool parseRow(const std::string& line, ManifestRow& row) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) {
        cells.push_back(cell);
    }
    // getline yields no cell after a final tab, so a row whose last cell is empty has five cells
    // and is refused too.
    if (cells.size() != 6) {
        return false;
    }
    char* end = nullptr;
    row.name = cells[0];
    row.kind = cells[1];
    row.width = static_cast<int>(std::strtol(cells[2].c_str(), &end, 10));
    row.height = static_cast<int>(std::strtol(cells[3].c_str(), &end, 10));
    row.seconds = std::strtod(cells[4].c_str(), &end);
    row.bytes = std::strtoull(cells[5].c_str(), &end, 10);
    return !row.name.empty();
}

// The stamp of an asset: its inputs digest on the first line, its manifest row on the second.
fs::path stampPath(const fs::path& outDir, const std::string& name) {
    // Hashing the name gives a flat file name even when the asset's own name contains a slash.
    return outDir / ".assetgen" / (hex64(hash64(name)) + ".stamp");
}

struct Stamp {
    std::string digest;
    ManifestRow row;
};

// False when the file cannot be read, has no line break or holds a bad row; `stamp` may then be
// partly filled, so its contents count only after a true result.
bool readStamp(const fs::path& path, Stamp& stamp) {
    const auto text = readFileText(path);
    if (!text) {
        return false;
    }
    const std::size_t nl = text->find('\n');
    if (nl == std::string::npos) {
        return false;
    }
    stamp.digest = text->substr(0, nl);
    std::string rowLine = text->substr(nl + 1);
    while (!rowLine.empty() && rowLine.back() == '\n') {
        rowLine.pop_back();
    }
    return parseRow(rowLine, stamp.row);
}

// A stamp is current when its digest matches and the asset on disk is the one it describes.
bool stampIsCurrent(const fs::path& outDir, const Recipe& recipe, Stamp& stamp) {
    // `stamp` is an output as well: when the asset is current, the caller takes its manifest row
    // from it.
    if (!readStamp(stampPath(outDir, recipe.name), stamp) || stamp.digest != recipe.inputsDigest) {
        return false;
    }
    std::error_code ec;
    // Compares the size only, without reading the asset. A missing file sets `ec` and so counts as
    // out of date.
    const std::uintmax_t size = fs::file_size(outDir / recipe.name, ec);
    return !ec && size == stamp.row.bytes;
}

// Cores this process may run on (taskset and container limits included), at least one.
unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

// Takes the rows by value because it sorts them. Sorting makes the text independent of
// registration order and cost, so equal contents compare equal in runRecipes.
std::string formatManifest(std::vector<ManifestRow> rows) {
    std::sort(rows.begin(), rows.end(), [](const ManifestRow& a, const ManifestRow& b) { return a.name < b.name; });
    std::string text = "name\tkind\twidth\theight\tseconds\tbytes\n";
    for (const ManifestRow& r : rows) {
        text += formatRow(r) + "\n";
    }
    return text;
}

std::vector<ManifestRow> parseManifest(const std::string& text) {
    std::vector<ManifestRow> rows;
    std::istringstream in(text);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        // The first line is dropped whatever it says, so a text without the header would lose its
        // first asset.
        if (header) {
            header = false;
            continue;
        }
        ManifestRow row;
        if (parseRow(line, row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

RunReport runRecipes(const Registry& registry, const RunOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    RunReport report;
    if (!registry.errors().empty()) {
        // Which of two drawings of one file is wanted is not the runner's guess: nothing is made.
        report.errors = registry.errors();
        return report;
    }
    std::error_code ec;
    fs::create_directories(options.outDir / ".assetgen", ec);
    if (ec) {
        report.errors.push_back(options.outDir.string() + ": cannot create: " + ec.message());
        return report;
    }
    std::vector<const Recipe*> work;
    // `work` holds pointers into the registry's own vector, so the registry must not gain recipes
    // while the run lasts.
    for (const Recipe& r : registry.recipes()) {
        if (options.only.empty() || std::find(options.only.begin(), options.only.end(), r.name) != options.only.end()) {
            work.push_back(&r);
        }
    }
    // An unknown name is reported but does not stop the other requested assets from being made.
    for (const std::string& name : options.only) {
        if (registry.find(name) == nullptr) {
            report.errors.push_back(name + ": no such asset");
        }
    }
    // Slow recipes first, so the last worker to finish is not stuck with the music.
    std::stable_sort(work.begin(), work.end(), [](const Recipe* a, const Recipe* b) { return a->cost > b->cost; });
    report.total = work.size();

    // Sized before the threads start and never resized: each worker writes only the slots of
    // indexes it has claimed, so these need no lock.
    std::vector<ManifestRow> rows(work.size());
    std::vector<char> present(work.size(), 0);  // not vector<bool>: workers write neighbouring flags
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> regenerated{0};
    std::mutex errorsMutex;
    auto worker = [&]() {
        // fetch_add hands each index to exactly one worker; a worker stops at the first index past
        // the end.
        for (std::size_t i = next.fetch_add(1); i < work.size(); i = next.fetch_add(1)) {
            const Recipe& recipe = *work[i];
            Stamp stamp;
            const bool current = stampIsCurrent(options.outDir, recipe, stamp);
            if (current && !options.force) {
                rows[i] = stamp.row;
                present[i] = 1;
                continue;
            }
            Product product;
            std::string error;
            // `make` must report failure by returning false: an exception leaving a worker thread
            // would end the whole program.
            bool ok = recipe.make(product, error);
            ManifestRow row{recipe.name,    kindName(recipe.kind), product.width,
                            product.height, product.seconds,       product.bytes.size()};
            if (ok) {
                // The asset goes first and the stamp only if that succeeded, so a new stamp never
                // describes an asset that could not be written.
                ok = writeFileAtomically(options.outDir / recipe.name, product.bytes, error) &&
                    writeFileAtomically(stampPath(options.outDir, recipe.name),
                                        recipe.inputsDigest + "\n" + formatRow(row) + "\n", error);
            }
            if (ok) {
                rows[i] = row;
                present[i] = 1;
                regenerated.fetch_add(1);
            } else {
                {
                    const std::lock_guard<std::mutex> lock(errorsMutex);
                    report.errors.push_back(recipe.name + ": " + error);
                }
                // The previous good file, if any, stays and stays listed.
                if (readStamp(stampPath(options.outDir, recipe.name), stamp) &&
                    fs::exists(options.outDir / recipe.name)) {
                    rows[i] = stamp.row;
                    present[i] = 1;
                }
            }
        }
    };
    unsigned jobs = options.jobs != 0 ? options.jobs : usableCores();
    // No more workers than recipes, but at least one: 8 cores and 3 recipes give 3 jobs, which are
    // two threads plus the calling one.
    jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(1, work.size())));
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < jobs; ++t) {
        threads.emplace_back(worker);
    }
    worker();
    // The joins must come before `rows`, `present` and `report.errors` are read below without a
    // lock.
    for (std::thread& t : threads) {
        t.join();
    }
    report.regenerated = regenerated.load();

    // A partial run (--only) keeps the other rows of the existing manifest.
    std::vector<ManifestRow> manifest;
    if (!options.only.empty()) {
        if (const auto old = readFileText(options.outDir / kManifestName)) {
            for (const ManifestRow& r : parseManifest(*old)) {
                // Requested names are left out because their rows come from `rows` below and would
                // otherwise appear twice. Names no longer in the registry are dropped.
                if (std::find(options.only.begin(), options.only.end(), r.name) == options.only.end() &&
                    registry.find(r.name) != nullptr) {
                    manifest.push_back(r);
                }
            }
        }
    }
    for (std::size_t i = 0; i < work.size(); ++i) {
        // A slot stays unset when the asset failed and had no earlier file with a readable stamp,
        // so it is not listed.
        if (present[i]) {
            manifest.push_back(rows[i]);
        }
    }
    const std::string text = formatManifest(manifest);
    const auto old = readFileText(options.outDir / kManifestName);
    std::string error;
    // An unchanged manifest is not rewritten, which keeps its modification time.
    if ((!old || *old != text) && !writeFileAtomically(options.outDir / kManifestName, text, error)) {
        report.errors.push_back(error);
    }
    // Workers add errors in whatever order they finish; sorting makes the report repeatable.
    std::sort(report.errors.begin(), report.errors.end());
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}  // namespace gk::assetgen
