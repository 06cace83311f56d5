/*
 * Builds one PNG of labelled thumbnails in two steps. collectPictures turns arguments into an
 * ordered list of paths without opening a picture, and writeSheet decodes those paths, works out
 * the grid, draws each cell and saves the result. Both add a line to the caller's error list for
 * an input they cannot use and carry on with the rest. The grid's size depends on how many
 * pictures decode, so writeSheet reads them all once before it creates the canvas and again while
 * drawing, holding one decoded picture at a time.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "core/FileIo.h"
#include "core/Raster.h"

namespace gk::contactsheet {

namespace fs = std::filesystem;

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 10;
// Pixels under each thumbnail kept for its name; part of every row's height.
constexpr int kLabelHeight = 22;
constexpr double kLabelSize = 13;
// Type is not shrunk below this; a name still too wide is cut instead.
constexpr double kSmallestLabel = 8;
constexpr int kLargestSide = 32767;  // cairo's limit for one surface
// DejaVu is everywhere the game is built (fonts-dejavu-core, as for the generator's titles).
constexpr const char* kFace = "DejaVu Sans";

// Goes by the name alone, in these two spellings; whether the content decodes is found out in
// writeSheet.
bool isPng(const fs::path& path) { return path.extension() == ".png" || path.extension() == ".PNG"; }

// Compares the paths as text once absolute and normalised, so "tour/./a.png" equals "tour/a.png"
// and the sheet need not exist yet.
bool samePlace(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

// The file name without its extension, made to fit `width` pixels: smaller type first, then cut in the
// middle.
void drawLabel(cairo_t* cr, const std::string& name, double left, double top, double width)
{
    cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_text_extents_t ext;
    double size = kLabelSize;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, name.c_str(), &ext);
    // A name 240 pixels wide in a 192 pixel cell gets size 13 * 192 / 240 = 10.4; one 400 wide
    // would need 6.24 and stops at 8.
    if (ext.x_advance > width) {
        size = std::max(kSmallestLabel, size * width / ext.x_advance);
        cairo_set_font_size(cr, size);
    }
    std::string text = name;
    // Each turn measures the current text, then rebuilds it from the full name with one character
    // fewer. For "abcdefghij" the first cut has keep 10, so 4 characters of head and 5 of tail:
    // "abcd...fghij". Both ends survive because names often differ only in their last part.
    for (size_t keep = name.size(); keep > 2; --keep) {
        cairo_text_extents(cr, text.c_str(), &ext);
        if (ext.x_advance <= width) break;
        const size_t head = (keep - 1) / 2;
        text = name.substr(0, head) + "..." + name.substr(name.size() - (keep - 1 - head));
    }
    cairo_set_source_rgb(cr, 0.2, 0.22, 0.3);
    cairo_move_to(cr, left + (width - ext.x_advance) / 2, top + kLabelHeight - 7);
    cairo_show_text(cr, text.c_str());
}

// `image` scaled to fit the cell at (left, top), centred, over a white card.
void drawThumbnail(cairo_t* cr, const assetgen::DecodedImage& image, double left, double top, double width,
                   double height)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, left, top, width, height);
    cairo_fill(cr);
    cairo_surface_t* picture = assetgen::surfaceFromImage(image);
    // The smaller ratio keeps the whole picture inside the cell. A 1024 x 768 picture in a 192 x
    // 256 cell is scaled by 0.1875 to 192 x 144, with 56 pixels of white above and below.
    const double scale = std::min(width / image.width, height / image.height);
    cairo_save(cr);
    // Moved before scaling, so the offset counts in sheet pixels and not in the picture's.
    cairo_translate(cr, left + (width - image.width * scale) / 2, top + (height - image.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

}  // namespace

std::vector<fs::path> collectPictures(const std::vector<std::string>& arguments, const fs::path& out,
                                      std::vector<std::string>& errors)
{
    std::vector<fs::path> pictures;
    for (const std::string& argument : arguments) {
        std::error_code ec;
        if (fs::is_directory(argument, ec)) {
            std::vector<fs::path> inFolder;
            for (const fs::directory_entry& entry : fs::directory_iterator(argument, ec)) {
                if (entry.is_regular_file(ec) && isPng(entry.path()) && !samePlace(entry.path(), out))
                    inFolder.push_back(entry.path());
            }
            // By name without ".png", so "07-spa" comes before "07-spa-1-bubble-half".
            std::sort(inFolder.begin(), inFolder.end(),
                      [](const fs::path& a, const fs::path& b) { return a.stem().string() < b.stem().string(); });
            // Sorted within its own folder only, so the order of the arguments still holds between
            // folders.
            pictures.insert(pictures.end(), inFolder.begin(), inFolder.end());
        } else if (fs::is_regular_file(argument, ec)) {
            if (!samePlace(argument, out)) pictures.emplace_back(argument);
        } else {
            errors.push_back(argument + ": no such picture or folder");
        }
    }
    return pictures;
}

// A return of 0 always comes with a line in `errors` saying why.
int writeSheet(const std::vector<fs::path>& pictures, const fs::path& out, const Layout& layout,
               std::vector<std::string>& errors)
{
    // First the pictures that can be read, and the cell's shape from the first of them.
    std::vector<fs::path> readable;
    int cellHeight = 0;
    for (const fs::path& path : pictures) {
        assetgen::DecodedImage image;
        std::string error;
        // The size check also protects the division by image.width below.
        if (!assetgen::decodeImageFile(path, image, error) || image.width < 1 || image.height < 1) {
            errors.push_back(path.string() + ": " + (error.empty() ? "an empty picture" : error));
            continue;
        }
        // Zero means no readable picture so far. With 192 wide thumbnails a 768 x 1024 picture
        // sets 256, and later pictures of another shape are fitted into that cell.
        if (cellHeight == 0) {
            cellHeight =
                std::max(1, static_cast<int>(std::lround(1.0 * layout.thumbWidth * image.height / image.width)));
        }
        readable.push_back(path);
    }
    if (readable.empty()) {
        errors.push_back("no picture to put on the sheet");
        return 0;
    }
    const int count = static_cast<int>(readable.size());
    // Fewer pictures than columns narrow the sheet to one row without blank cells. The clamp needs
    // count to be at least 1, which the check above ensures.
    const int columns = std::clamp(layout.columns, 1, count);
    // Rounded up: 10 pictures in 8 columns take (10 + 7) / 8 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    // Summed in 64 bits so that the limit is tested on the true size before it is narrowed to int.
    const int64_t width = 2 * kMargin + int64_t{columns} * layout.thumbWidth + int64_t{columns - 1} * kGap;
    const int64_t height = 2 * kMargin + int64_t{rows} * (cellHeight + kLabelHeight) + int64_t{rows - 1} * kGap;
    if (width > kLargestSide || height > kLargestSide) {
        errors.push_back("a sheet of " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels is too large for one picture: fewer pictures, more columns or smaller thumbnails");
        return 0;
    }

    assetgen::Canvas sheet(static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.91, 0.93, 0.96);
    cairo_paint(cr);
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row. With 8 columns of 192 x 256, picture 9 is in column 1 of row 1,
        // at left 12 + 202 = 214 and top 12 + 288 = 300.
        const double left = kMargin + (i % columns) * (layout.thumbWidth + kGap);
        const double top = kMargin + (i / columns) * (cellHeight + kLabelHeight + kGap);
        assetgen::DecodedImage image;
        std::string error;
        // A failure here leaves the cell blank, and the other pictures keep their places.
        if (!assetgen::decodeImageFile(readable[static_cast<size_t>(i)], image, error)) {
            errors.push_back(readable[static_cast<size_t>(i)].string() + ": " + error);
            continue;
        }
        drawThumbnail(cr, image, left, top, layout.thumbWidth, cellHeight);
        drawLabel(cr, readable[static_cast<size_t>(i)].stem().string(), left, top + cellHeight, layout.thumbWidth);
    }

    std::vector<std::uint8_t> png;
    std::string error;
    std::error_code ec;
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    // Writing is tried only once encoding has succeeded, and both report through the same `error`.
    if (!sheet.encodePng(png, error) || !assetgen::writeFileAtomically(out, png, error)) {
        errors.push_back(out.string() + ": " + error);
        return 0;
    }
    return count;
}

}  // namespace gk::contactsheet
