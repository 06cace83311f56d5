// The contact sheet: pictures in the order given on a grid of thumbnails, each labelled, one PNG; a
// picture that cannot be read is named and left out, and the rest still make the sheet.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "core/FileIo.h"
#include "core/Raster.h"

namespace {

namespace fs = std::filesystem;
using gk::contactsheet::collectPictures;
using gk::contactsheet::Layout;
using gk::contactsheet::writeSheet;

// Signed channels from 0 to 255, so the differences in near() can go negative before abs.
struct Rgb {
    int r, g, b;
};

// Gives each test an empty scratch directory with a "shots" folder, and a way to put real PNG
// files in it.
class ContactSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart. Tests in one process
        // share the name, so anything left there is removed first.
        m_dir = fs::temp_directory_path() / ("gk-contact-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "shots");
    }
    void TearDown() override
    {
        // The error_code overload reports failure without throwing, so cleanup trouble cannot fail
        // a test.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // A 60 x 80 picture of one colour.
    fs::path picture(const std::string& name, Rgb colour)
    {
        gk::assetgen::Canvas canvas(60, 80);
        // Cairo takes channels from 0 to 1, hence the division by 255.
        cairo_set_source_rgb(canvas.cr(), colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
        cairo_paint(canvas.cr());
        std::vector<std::uint8_t> png;
        std::string error;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a path.
        EXPECT_TRUE(canvas.encodePng(png, error)) << error;
        const fs::path path = m_dir / "shots" / name;
        EXPECT_TRUE(gk::assetgen::writeFileAtomically(path, png, error)) << error;
        return path;
    }
    fs::path m_dir;
};

// Rows are stored one after another with four bytes per pixel. In a sheet 94 wide, pixel (27, 32)
// starts at (32 x 94 + 27) x 4 = 12140. Alpha is left out, and the caller must keep x and y inside
// the picture.
Rgb pixel(const gk::assetgen::DecodedImage& image, int x, int y)
{
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// Differences up to 7 per channel pass, which leaves room for small shifts from scaling.
bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8; }

TEST_F(ContactSheetTest, PicturesGoOnAGridInTheOrderGivenEachWithItsLabelAndAnUnreadableOneIsNamed)
{
    const Rgb red{220, 30, 30}, green{30, 200, 60}, blue{40, 60, 220};
    const fs::path a = picture("a.png", red), b = picture("b.png", green), c = picture("c.png", blue);
    // The file exists and has a picture's extension, so it is the decoding that fails and not the
    // lookup.
    std::ofstream(m_dir / "shots" / "broken.png") << "not a picture";
    // The "sheet" folder does not exist yet, so writeSheet has to create it.
    const fs::path out = m_dir / "sheet" / "contact.png";
    std::vector<std::string> errors;
    // c before a: the order given, not the names'.
    const std::vector<fs::path> pictures = {c, m_dir / "shots" / "broken.png", a, b};
    // Returns how many pictures were placed, 3 of the 4. The broken one takes no cell: c and a
    // fill the first row and b starts the second.
    EXPECT_EQ(writeSheet(pictures, out, Layout{2, 30}, errors), 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.png"), std::string::npos) << errors[0];

    gk::assetgen::DecodedImage sheet;
    std::string error;
    ASSERT_TRUE(gk::assetgen::decodeImageFile(out, sheet, error)) << error;
    // Two columns of 30-pixel thumbnails (40 high, the pictures' shape), two rows, labels under each.
    const int cellHeight = 40, label = 22, gap = 10, margin = 12;
    // 24 + 60 + 10 = 94 wide, and below 24 + 2 x 62 + 10 = 158 high. The gap lies only between
    // cells, the margin on both outer sides.
    EXPECT_EQ(sheet.width, 2 * margin + 2 * 30 + gap);
    EXPECT_EQ(sheet.height, 2 * margin + 2 * (cellHeight + label) + gap);
    // 12 + 40 + 22 + 10 = 84, the top of the second row.
    const int rowTwo = margin + cellHeight + label + gap;
    // Samples lie at the middle of each thumbnail, 15 across and 20 down, away from edges that
    // scaling could blend.
    EXPECT_TRUE(near(pixel(sheet, margin + 15, margin + 20), blue));
    EXPECT_TRUE(near(pixel(sheet, margin + 30 + gap + 15, margin + 20), red));
    EXPECT_TRUE(near(pixel(sheet, margin + 15, rowTwo + 20), green));
    // Each label is drawn: dark text in the band under its thumbnail, none under the empty cell.
    auto inked = [&](int left, int top) {
        // The red channel alone separates dark text from a light background. The band is 30 x 22 =
        // 660 pixels, and more than 5 dark ones count as a label.
        int dark = 0;
        for (int y = top; y < top + label; ++y)
            for (int x = left; x < left + 30; ++x) dark += pixel(sheet, x, y).r < 128 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(inked(margin, margin + cellHeight), 5);
    EXPECT_GT(inked(margin + 30 + gap, margin + cellHeight), 5);
    EXPECT_GT(inked(margin, rowTwo + cellHeight), 5);
    // Three pictures leave the fourth cell empty, so this band also shows that the background
    // itself is not counted as ink.
    EXPECT_EQ(inked(margin + 30 + gap, rowTwo + cellHeight), 0);
}

TEST_F(ContactSheetTest, AFolderGivesItsPicturesInNameOrderWithoutTheSheetItself)
{
    // Raw file names would sort this one first, because '-' comes before '.' in ASCII. The
    // expected order puts the shorter "07-spa" ahead.
    picture("07-spa-1-bubble.png", {1, 2, 3});
    picture("07-spa.png", {1, 2, 3});
    // Has the same path as the output passed below, so a sheet from an earlier run is not put into
    // the new one.
    picture("contact.png", {1, 2, 3});
    std::ofstream(m_dir / "shots" / "07-spa.json") << "{}";
    std::vector<std::string> errors;
    // The missing folder adds one error and does not stop the other from being listed.
    const auto pictures = collectPictures({(m_dir / "shots").string(), (m_dir / "nowhere").string()},
                                          m_dir / "shots" / "contact.png", errors);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].filename(), "07-spa.png") << "a screen before its states";
    EXPECT_EQ(pictures[1].filename(), "07-spa-1-bubble.png");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nowhere"), std::string::npos);
}

TEST_F(ContactSheetTest, NoSheetIsWrittenWhenNoPictureCanBeReadOrItWouldBeTooLarge)
{
    std::ofstream(m_dir / "shots" / "broken.png") << "not a picture";
    const fs::path out = m_dir / "contact.png";
    std::vector<std::string> errors;
    EXPECT_EQ(writeSheet({m_dir / "shots" / "broken.png"}, out, Layout{}, errors), 0);
    EXPECT_FALSE(fs::exists(out));
    // Drops the first call's errors, so the checks below see only those of the second.
    errors.clear();
    // One path repeated 2000 times in a single column. A 60 x 80 picture scaled to 1024 wide is
    // about 1365 high, so the sheet would be over 2.7 million pixels tall.
    const std::vector<fs::path> many(2000, picture("a.png", {9, 9, 9}));
    EXPECT_EQ(writeSheet(many, out, Layout{1, 1024}, errors), 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("too large"), std::string::npos) << errors.back();
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
