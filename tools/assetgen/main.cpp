// glimmerkin-assetgen: draws, synthesizes and writes every asset of the game.
//
//   glimmerkin-assetgen --out DIR [--jobs N] [--force] [--only NAME]... [--list] [--help]
//
// Exit status: 0 when every asset is in place, 1 when any failed (each failure is one line naming the
// asset; its previous good file is kept) or the catalogue names one file twice, 2 on a bad command line.

#include "Catalog.h"
#include "core/Runner.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const char* const kUsage =
    "usage: glimmerkin-assetgen --out DIR [--jobs N] [--force] [--only NAME]... [--list] [--help]\n";
const char* const kHelp =
    "Draws, synthesizes and writes every picture, sound and particle description of the game; an asset\n"
    "whose drawing code did not change since it was made is left as it is.\n"
    "  --out DIR      where the assets go (the build writes build/assets)\n"
    "  --jobs N       worker threads (default: one per core this process may use)\n"
    "  --force        make every asset again, changed or not\n"
    "  --only NAME    make only the asset NAME (a file name such as startbtn.png; repeatable)\n"
    "  --list         print every asset's name and kind, and make nothing\n"
    "  --help         this text\n"
    "Exit status: 0 every asset in place, 1 an asset failed (its old file kept), 2 a bad command line.\n";

void usage() { std::fputs(kUsage, stderr); }

}  // namespace

int main(int argc, char** argv) {
    using namespace gk::assetgen;
    RunOptions options;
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
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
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
    return report.errors.empty() ? 0 : 1;
}
