// glimmerkin-shotdiff: compares every PNG screenshot of one folder with the one of the same name in
// another, pixel by pixel, and says for each how many pixels differ by more than the tolerance in any
// colour channel, and by how much at most. Used to check that a renderer change leaves the tour's
// screenshots as they were (scripts/compare-tour.sh).
//
//   glimmerkin-shotdiff BEFORE_DIR AFTER_DIR [--tolerance UNITS] [--max-share FRACTION]
//
// Defaults: a tolerance of 1 unit and a share of 0.002 (0.2 %) of a screenshot's pixels. Exit status:
// 0 when every screenshot is within them, 1 when one is not, is missing, has another size or cannot
// be read, 2 on a malformed command line.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Image.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitDiffers = 1;
constexpr int kExitMalformed = 2;

const char* const kUsage =
    "usage: glimmerkin-shotdiff BEFORE_DIR AFTER_DIR [--tolerance UNITS] [--max-share FRACTION]\n";

int usageError(const std::string& message)
{
    std::fprintf(stderr, "glimmerkin-shotdiff: %s\n%s", message.c_str(), kUsage);
    return kExitMalformed;
}

bool parseNumber(std::string_view text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

struct Difference {
    long differing = 0;  // pixels with a channel beyond the tolerance
    int largest = 0;  // the largest difference of a channel, in units
};

Difference compare(const gk::Image& a, const gk::Image& b, int tolerance)
{
    Difference d;
    const auto& pa = a.getPixels();
    const auto& pb = b.getPixels();
    for (size_t i = 0; i + 3 < pa.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{pa[i + c]} - int{pb[i + c]}));
        d.largest = std::max(d.largest, worst);
        d.differing += worst > tolerance ? 1 : 0;
    }
    return d;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> dirs;
    double tolerance = 1, maxShare = 0.002;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--tolerance" || arg == "--max-share") {
            if (i + 1 >= argc) return usageError(std::string(arg) + " needs a value");
            double& target = arg == "--tolerance" ? tolerance : maxShare;
            if (!parseNumber(argv[++i], target)) return usageError("bad value '" + std::string(argv[i]) + "'");
        } else if (arg.starts_with("--")) {
            return usageError("unknown option " + std::string(arg));
        } else {
            dirs.emplace_back(arg);
        }
    }
    if (dirs.size() != 2) return usageError("two folders are needed");
    for (const std::string& dir : dirs)
        if (!fs::is_directory(dir)) return usageError("'" + dir + "' is not a folder");

    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(dirs[0]))
        if (entry.is_regular_file() && entry.path().extension() == ".png") shots.push_back(entry.path().filename());
    std::sort(shots.begin(), shots.end());
    if (shots.empty()) return usageError("'" + dirs[0] + "' holds no PNG screenshot");

    int failed = 0;
    for (const fs::path& name : shots) {
        const std::string before = fs::absolute(fs::path(dirs[0]) / name).string();
        const std::string after = fs::absolute(fs::path(dirs[1]) / name).string();
        if (!fs::exists(after)) {
            std::printf("%s: missing from %s\n", name.c_str(), dirs[1].c_str());
            ++failed;
            continue;
        }
        gk::RefPtr<gk::Image> a(gk::Image::createFromFile(before));
        gk::RefPtr<gk::Image> b(gk::Image::createFromFile(after));
        if (!a || !b) {
            std::printf("%s: cannot be read\n", name.c_str());
            ++failed;
            continue;
        }
        if (a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight()) {
            std::printf("%s: %d x %d against %d x %d\n", name.c_str(), a->getWidth(), a->getHeight(), b->getWidth(),
                        b->getHeight());
            ++failed;
            continue;
        }
        const Difference d = compare(*a, *b, static_cast<int>(tolerance));
        const double share = static_cast<double>(d.differing) / (static_cast<double>(a->getWidth()) * a->getHeight());
        const bool ok = share <= maxShare;
        failed += ok ? 0 : 1;
        std::printf("%s: %ld pixels (%.4f %%) beyond %g, largest difference %d%s\n", name.c_str(), d.differing,
                    share * 100., tolerance, d.largest, ok ? "" : "  TOO MANY");
    }
    std::printf("%zu screenshots, %d beyond %g units on more than %.2f %% of their pixels\n", shots.size(), failed,
                tolerance, maxShare * 100.);
    return failed ? kExitDiffers : 0;
}
