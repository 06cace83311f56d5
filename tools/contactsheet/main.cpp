// glimmerkin-contact-sheet: many screenshots as one labelled picture.
//
//   glimmerkin-contact-sheet --out FILE [--columns N] [--width PIXELS] PICTURE_OR_FOLDER...
//
// Exit status: 0 when the sheet holds every picture, 1 when a picture could not be read (one line
// each; the sheet holds the rest) or no sheet could be written, 2 on a bad command line.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ContactSheet.h"
#include "ParseWhole.h"

namespace {

// Kept apart from the help text so that a bad command line prints just this line.
const char* const kUsage =
    "usage: glimmerkin-contact-sheet --out FILE [--columns N] [--width PIXELS] PICTURE_OR_FOLDER...\n";
const char* const kHelp =
    "Puts pictures on one sheet as labelled thumbnails, in the order given, a folder's in name order\n"
    "(glimmerkin-contact-sheet --out out/tour/contact.png out/tour; scripts/tour.sh takes the tour's\n"
    "screenshots in the order they were taken).\n"
    "  --out FILE       the sheet to write, a PNG (left out when it lies in a folder given)\n"
    "  --columns N      thumbnails a row, 1 to 64 (default 8)\n"
    "  --width PIXELS   each thumbnail's width, 16 to 1024 (default 192, a quarter of a screenshot)\n"
    "  --help           this text\n"
    "  PICTURE_OR_FOLDER  a PNG, or a folder whose PNGs all go on the sheet\n"
    "Exit status: 0 every picture on the sheet, 1 a picture could not be read or the sheet not written,\n"
    "2 a bad command line.\n";

// Returns the exit status, so main can report and leave in one statement.
int usageError(const std::string& message)
{
    std::fprintf(stderr, "glimmerkin-contact-sheet: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

// Options and pictures may be mixed in any order, and a repeated option's last value wins. The
// whole command line is checked before any picture is looked at.
int main(int argc, char** argv)
{
    std::string out;
    gk::contactsheet::Layout layout;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An empty argument counts as missing, so --out "" is refused here.
        const bool hasValue = i + 1 < argc && *argv[i + 1] != '\0';
        // Takes effect when the loop reaches it, so a mistake earlier on the line is reported
        // first.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (arg == "--out" || arg == "--columns" || arg == "--width") {
            if (!hasValue) return usageError(std::string(arg) + " needs a value");
            // Steps over the value so that the next turn does not take it for a picture. Numbers
            // are parsed straight into `layout`; one out of range may be left there, but main
            // returns at once and it is not used.
            const std::string_view value = argv[++i];
            if (arg == "--out") {
                out = value;
            } else if (arg == "--columns" &&
                       !(hosts::parseWhole(value, layout.columns) && layout.columns >= 1 && layout.columns <= 64)) {
                return usageError("bad column count '" + std::string(value) + "' (1 to 64)");
            } else if (arg == "--width" &&
                       !(hosts::parseWhole(value, layout.thumbWidth) && layout.thumbWidth >= 16 &&
                         layout.thumbWidth <= 1024)) {
                return usageError("bad thumbnail width '" + std::string(value) + "' (16 to 1024 pixels)");
            }
        } else if (arg.starts_with("--")) {
            // Only a double dash marks an option. Something like "-x" goes on as a picture name,
            // and collectPictures reports it if nothing by that name exists.
            return usageError("unknown option '" + std::string(arg) + "'");
        } else {
            inputs.emplace_back(arg);
        }
    }
    // Checked after the loop, since --out may come last.
    if (out.empty()) return usageError("--out is required");
    if (inputs.empty()) return usageError("no pictures given");

    // Shared by both steps, so the messages come out in the order the problems were met.
    std::vector<std::string> errors;
    const auto pictures = gk::contactsheet::collectPictures(inputs, out, errors);
    // With nothing collected writeSheet is skipped, and the line added below gives the reason in
    // place of its own.
    const int placed = pictures.empty() ? 0 : gk::contactsheet::writeSheet(pictures, out, layout, errors);
    if (pictures.empty()) errors.emplace_back("no pictures in what was given");
    for (const std::string& error : errors) std::fprintf(stderr, "glimmerkin-contact-sheet: %s\n", error.c_str());
    if (placed > 0) std::printf("contact sheet: %s (%d pictures, labelled)\n", out.c_str(), placed);
    // Success needs both a sheet and an empty error list. If one of 10 pictures cannot be decoded,
    // the sheet is still written with the other 9 and announced, but the status is 1.
    return placed > 0 && errors.empty() ? 0 : 1;
}
