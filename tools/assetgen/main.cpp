// glimmerkin-assetgen: draws, synthesizes and writes every asset of the game.
//
//   glimmerkin-assetgen --out DIR [--jobs N] [--force] [--only NAME]... [--list] [--preview DIR]
//
// Exit status: 0 when every asset is in place, 1 when any failed (each failure is one line naming the
// asset; its previous good file is kept) or the catalogue names one file twice, 2 on a bad command line.

#include "Catalog.h"
#include "core/Runner.h"
#include "preview/Preview.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: glimmerkin-assetgen --out DIR [--jobs N] [--force] [--only NAME]... [--list]"
                 " [--preview DIR]\n");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gk::assetgen;
    RunOptions options;
    std::string previewDir;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            options.outDir = argv[++i];
        } else if (arg == "--jobs" && hasValue) {
            options.jobs = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--only" && hasValue) {
            options.only.emplace_back(argv[++i]);
        } else if (arg == "--list") {
            list = true;
        } else if (arg == "--preview" && hasValue) {
            previewDir = argv[++i];
        } else {
            usage();
            return 2;
        }
    }
    Registry registry;
    buildCatalog(registry);
    if (!registry.errors().empty()) {
        for (const std::string& e : registry.errors()) {
            std::fprintf(stderr, "assetgen: %s\n", e.c_str());
        }
        return 1;
    }
    if (list) {
        for (const Recipe& r : registry.recipes()) {
            std::printf("%s\t%s\n", r.name.c_str(), kindName(r.kind));
        }
        return 0;
    }
    if (options.outDir.empty()) {
        usage();
        return 2;
    }
    const RunReport report = runRecipes(registry, options);
    for (const std::string& e : report.errors) {
        std::fprintf(stderr, "assetgen: %s\n", e.c_str());
    }
    std::printf("assetgen: %zu of %zu regenerated in %.2f s (%s)\n", report.regenerated, report.total, report.seconds,
                options.outDir.string().c_str());
    int status = report.errors.empty() ? 0 : 1;
    if (!previewDir.empty()) {
        std::string error;
        if (!writePreviews(options.outDir, previewDir, error)) {
            std::fprintf(stderr, "assetgen: preview: %s\n", error.c_str());
            status = 1;
        } else {
            std::printf("assetgen: previews in %s\n", previewDir.c_str());
        }
    }
    return status;
}
