/*
 * Checks that PNG and JPEG pictures decode into RGBA bytes with the top row first, that saving
 * keeps the pixels, and that bad input is refused with a logged error. Fixtures are written with
 * libpng and libjpeg themselves, so the engine's decoder is measured against files it had no part
 * in making. Each test puts its files in the fixture's temporary directory, loads them through
 * Image and compares single pixels or the whole buffer. Broken files are made by writing a good
 * one, reading its bytes back and cutting or altering them. The failure tests open a LogCapture
 * before the call under test, since the number of error lines is part of what they check.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "../base/TestSupport.h"
#include "engine/base/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"

namespace {

using gk::Image;
using gk::test::LogCapture;
using gk::test::TempDir;

// ------------------------------------------------------------------ fixtures written with the libraries

/// Writes a PNG straight through libpng: rows top-down as given, in the file's own pixel format.
void writePng(const std::string& path, int width, int height, int colorType, int bitDepth,
              const std::vector<std::vector<uint8_t>>& rows, const std::vector<png_color>& palette = {},
              const std::vector<uint8_t>& paletteAlpha = {}, bool interlaced = false)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal assertion returns from this helper only; the calling test carries on and then fails
    // at its own null check.
    ASSERT_NE(file, nullptr);
    // The null handlers leave libpng its default error handling, and no jump buffer is set, so a
    // libpng error aborts the whole test program. Callers must therefore pass a valid pairing of
    // colour type and bit depth, and rows long enough for it.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which is the call that writes
    // their chunks. paletteAlpha may be shorter than the palette; PNG treats the entries left over
    // as opaque.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!paletteAlpha.empty())
        png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
    png_write_info(png, info);
    // For Adam7 this returns 7, and libpng then expects the full set of full-width rows once per
    // pass, picking out the pixels that belong to the pass itself. That is why the row loop sits
    // inside the pass loop.
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (const auto& row : rows) png_write_row(png, const_cast<png_bytep>(row.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

/// Writes a baseline JPEG with libjpeg: `components` 3 (RGB) or 1 (gray), rows top-down.
void writeJpeg(const std::string& path, int width, int height, int components, const std::vector<uint8_t>& pixels)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error manager must be in place before jpeg_create_compress, which may already report
    // through it. The standard one exits the process on a fatal error.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // The defaults depend on in_color_space, so that is set first. They also install quantisation
    // tables, so the quality call has to follow or it would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which both ends the loop and picks the row.
        // With 16 RGB pixels a row, row 2 starts at byte 2 * 16 * 3 = 96. The cast is needed
        // because libjpeg's row type is not const.
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * width * components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the bytes are on disk when a test goes on to load them.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c)
{
    // Without the casts the uint8_t channels would print as characters and make failure messages
    // unreadable.
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// Relies on tightly packed rows of four bytes a pixel: in a picture 5 wide, pixel (2, 1) starts at
// (1 * 5 + 2) * 4 = 28. There is no bounds check, so x and y must lie inside the picture.
Rgba pixelAt(const Image& image, int x, int y)
{
    const uint8_t* p = image.getPixels().data() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

class ImageTest : public testing::Test {
protected:
    // The tests never release the images they create, so the pool is drained after each one to
    // keep objects from piling up across tests.
    void TearDown() override { gk::AutoreleasePool::getCurrent().drain(); }
    TempDir dir;
};

// ------------------------------------------------------------------ PNG

TEST_F(ImageTest, EveryPngPixelFormatDecodesToStraightRgbaWithTheTopRowFirst)
{
    // Each picture is 2 x 2; the top row differs from the bottom row so a flipped decode shows.
    struct Case {
        const char* name;
        int colorType;
        int bitDepth;
        std::vector<std::vector<uint8_t>> rows;
        std::vector<Rgba> expected;  // top-left, top-right, bottom-left, bottom-right
    };
    // The rows hold the file's raw bytes. In gray1 the leftmost pixel is the highest bit, so 0x80
    // is white then black and 0x40 the reverse. In rgb16 the samples are big-endian and the high
    // byte is kept: 0xAB01 must give 0xAB, where rounding 43777 / 257 would give 170, or 0xAA. In
    // rgba8 the blue pixel with alpha 0 must keep its 255, which premultiplied colour would lose.
    const std::vector<Case> cases = {
        {"rgba8",
         PNG_COLOR_TYPE_RGB_ALPHA,
         8,
         {{255, 0, 0, 255, 0, 255, 0, 128}, {0, 0, 255, 0, 10, 20, 30, 40}},
         {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}}},
        {"rgb8",
         PNG_COLOR_TYPE_RGB,
         8,
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
         {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}}},
        {"gray8",
         PNG_COLOR_TYPE_GRAY,
         8,
         {{0, 100}, {200, 255}},
         {{0, 0, 0, 255}, {100, 100, 100, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}},
        {"grayalpha8",
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         {{50, 0, 60, 255}, {70, 128, 80, 1}},
         {{50, 50, 50, 0}, {60, 60, 60, 255}, {70, 70, 70, 128}, {80, 80, 80, 1}}},
        {"gray1",
         PNG_COLOR_TYPE_GRAY,
         1,
         {{0x80}, {0x40}},
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"rgb16",
         PNG_COLOR_TYPE_RGB,
         16,
         {{0xAB, 0x01, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0x12, 0x34}, {0, 0, 0, 0, 0, 0, 0x80, 0, 0x80, 0, 0x80, 0}},
         {{0xAB, 0, 0xFF, 255}, {0, 0, 0x12, 255}, {0, 0, 0, 255}, {0x80, 0x80, 0x80, 255}}},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(std::string(c.name) + ".png");
        writePng(path, 2, 2, c.colorType, c.bitDepth, c.rows);
        Image* image = Image::createFromFile(path);
        ASSERT_NE(image, nullptr) << c.name;
        ASSERT_EQ(image->getWidth(), 2);
        ASSERT_EQ(image->getHeight(), 2);
        // 2 * 2 pixels of 4 bytes. This is asserted before pixelAt indexes the buffer unchecked.
        ASSERT_EQ(image->getPixels().size(), 16u);
        EXPECT_EQ(pixelAt(*image, 0, 0), c.expected[0]) << c.name;
        EXPECT_EQ(pixelAt(*image, 1, 0), c.expected[1]) << c.name;
        EXPECT_EQ(pixelAt(*image, 0, 1), c.expected[2]) << c.name;
        EXPECT_EQ(pixelAt(*image, 1, 1), c.expected[3]) << c.name;
    }
}

TEST_F(ImageTest, APalettePngWithTransparencyGetsItsAlpha)
{
    // Alpha is matched to the palette by index: entry 0 is red and fully transparent, entry 1 is
    // blue with alpha 200. Red must survive although it is invisible.
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 0, 255}};
    const std::vector<uint8_t> alpha = {0, 200};
    // 8-bit indices: top row red, blue; bottom row blue, blue.
    writePng(dir.file("pal.png"), 2, 2, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}, {1, 1}}, palette, alpha);
    Image* image = Image::createFromFile(dir.file("pal.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{255, 0, 0, 0}));
    EXPECT_EQ(pixelAt(*image, 1, 0), (Rgba{0, 0, 255, 200}));
    EXPECT_EQ(pixelAt(*image, 0, 1), (Rgba{0, 0, 255, 200}));
}

TEST_F(ImageTest, AnInterlacedPngDecodesLikeAPlainOne)
{
    // 5 x 3 so every Adam7 pass holds some pixels; each pixel distinct.
    std::vector<std::vector<uint8_t>> rows(3);
    // The largest values are 200, 200, 6 and 204, so no channel wraps and the same formulas serve
    // for the comparison below.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            rows[y].insert(rows[y].end(), {uint8_t(x * 50), uint8_t(y * 100), uint8_t(x + y), uint8_t(200 + x)});
    writePng(dir.file("interlaced.png"), 5, 3, PNG_COLOR_TYPE_RGB_ALPHA, 8, rows, {}, {}, true);
    Image* image = Image::createFromFile(dir.file("interlaced.png"));
    ASSERT_NE(image, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixelAt(*image, x, y),
                      (Rgba{uint8_t(x * 50), uint8_t(y * 100), uint8_t(x + y), uint8_t(200 + x)}))
                << x << "," << y;
}

TEST_F(ImageTest, SavingAsPngKeepsAlphaAndOrientationAsAnotherDecoderSeesIt)
{
    // 3 x 2, every pixel different, alpha varying: any flip, mirror or dropped channel shows.
    std::vector<uint8_t> rgba;
    // At i = 5 the pixel is 200, 55, 35, 5, so every channel stays within a byte. Alpha falls from
    // 255 to 5 in steps of 50.
    for (int i = 0; i < 6; ++i) {
        rgba.insert(rgba.end(), {uint8_t(40 * i), uint8_t(255 - 40 * i), uint8_t(7 * i), uint8_t(255 - 50 * i)});
    }
    Image* original = Image::createWithPixels(3, 2, rgba);
    ASSERT_NE(original, nullptr);
    const std::string path = dir.file("Image_Save.png");
    ASSERT_TRUE(original->saveToPng(path));

    // Read back with libpng's own simplified reader, independent of the engine's decoder.
    png_image check{};
    // The simplified reader needs a zeroed structure with the version filled in before the first
    // call.
    check.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&check, path.c_str()));
    EXPECT_EQ(check.width, 3u);
    EXPECT_EQ(check.height, 2u);
    // Has to be tested before the next assignment: until then format describes the file,
    // afterwards it tells libpng which layout to convert to.
    EXPECT_TRUE(check.format & PNG_FORMAT_FLAG_ALPHA) << "saved without an alpha channel";
    check.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> decoded(PNG_IMAGE_SIZE(check));
    // A row stride of 0 means packed rows from the top down, the same layout as rgba, so the 3 * 2
    // * 4 = 24 bytes can be compared directly.
    ASSERT_TRUE(png_image_finish_read(&check, nullptr, decoded.data(), 0, nullptr));
    EXPECT_EQ(decoded, rgba);

    // And the engine's own decoder gives the same pixels back.
    Image* again = Image::createFromFile(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixels(), rgba);
}

// ------------------------------------------------------------------ JPEG

TEST_F(ImageTest, AJpegDecodesToOpaqueRgbaWithTheTopRowFirst)
{
    // 16 x 16: top half white, bottom half black; left half of the bottom red instead.
    constexpr int kSide = 16;
    std::vector<uint8_t> rgb;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (y < kSide / 2)
                rgb.insert(rgb.end(), {255, 255, 255});
            else if (x < kSide / 2)
                rgb.insert(rgb.end(), {255, 0, 0});
            else
                rgb.insert(rgb.end(), {0, 0, 0});
        }
    }
    writeJpeg(dir.file("mainbg.jpg"), kSide, kSide, 3, rgb);
    Image* image = Image::createFromFile(dir.file("mainbg.jpg"));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), kSide);
    ASSERT_EQ(image->getHeight(), kSide);
    // JPEG is lossy, so colours get a tolerance of 24 while alpha must match exactly. The channels
    // are promoted to int, so a difference can go negative before abs. The sampled points lie away
    // from the colour borders, where compression smears most, and between them they expose a flip
    // (white against red) and a mirror (red against black).
    auto near = [](Rgba got, Rgba want) {
        return std::abs(got.r - want.r) <= 24 && std::abs(got.g - want.g) <= 24 && std::abs(got.b - want.b) <= 24 &&
            got.a == want.a;
    };
    EXPECT_TRUE(near(pixelAt(*image, 3, 3), {255, 255, 255, 255})) << pixelAt(*image, 3, 3);
    EXPECT_TRUE(near(pixelAt(*image, 3, 12), {255, 0, 0, 255})) << pixelAt(*image, 3, 12);
    EXPECT_TRUE(near(pixelAt(*image, 12, 12), {0, 0, 0, 255})) << pixelAt(*image, 12, 12);

    // A grayscale JPEG is spread to three equal channels.
    std::vector<uint8_t> gray(8 * 8, 90);
    writeJpeg(dir.file("gray.jpg"), 8, 8, 1, gray);
    Image* grayImage = Image::createFromFile(dir.file("gray.jpg"));
    ASSERT_NE(grayImage, nullptr);
    const Rgba g = pixelAt(*grayImage, 4, 4);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_NEAR(g.r, 90, 3);
    EXPECT_EQ(g.a, 255);
}

TEST_F(ImageTest, TheFormatIsDecidedByContentNotByName)
{
    // Each file carries the other format's extension, so a decoder chosen by name would be handed
    // bytes it cannot read.
    std::vector<uint8_t> rgb(4 * 4 * 3, 200);
    writeJpeg(dir.file("actually_jpeg.png"), 4, 4, 3, rgb);
    writePng(dir.file("actually_png.jpg"), 1, 1, PNG_COLOR_TYPE_GRAY, 8, {{9}});
    Image* a = Image::createFromFile(dir.file("actually_jpeg.png"));
    Image* b = Image::createFromFile(dir.file("actually_png.jpg"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getWidth(), 4);
    EXPECT_EQ(pixelAt(*b, 0, 0), (Rgba{9, 9, 9, 255}));
}

// ------------------------------------------------------------------ bad input

TEST_F(ImageTest, EveryBrokenPictureGivesNullAndOneErrorLineNamingTheFile)
{
    writePng(dir.file("good.png"), 8, 8, PNG_COLOR_TYPE_RGB, 8,
             std::vector<std::vector<uint8_t>>(8, std::vector<uint8_t>(24, 1)));
    writeJpeg(dir.file("good.jpg"), 16, 16, 3, std::vector<uint8_t>(16 * 16 * 3, 50));
    const std::vector<uint8_t> png = fileBytes(dir.file("good.png"));
    const std::vector<uint8_t> jpeg = fileBytes(dir.file("good.jpg"));

    writeBytes(dir.file("empty.png"), {});
    writeBytes(dir.file("text.png"), {'h', 'e', 'l', 'l', 'o'});
    writeBytes(dir.file("truncated.png"), std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2));
    // Eight bytes are exactly the PNG signature, so the type is recognised but no chunk follows.
    writeBytes(dir.file("signature_only.png"), std::vector<uint8_t>(png.begin(), png.begin() + 8));
    // Twenty bytes cover the start marker (2) and the JFIF segment (18), so the file is plainly a
    // JPEG but ends before any picture size.
    writeBytes(dir.file("truncated.jpg"), std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20));
    // Cut in the middle of its picture data: libjpeg would fill the lower part grey.
    std::vector<uint8_t> noise(64 * 64 * 3);
    // Successive samples jump by 138 modulo 251 (0, 138, 25, ...), which compresses poorly. The
    // picture data thus far outweighs the headers, and a cut at half the file lands inside it.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 7919u) % 251u);
    writeJpeg(dir.file("noisy.jpg"), 64, 64, 3, noise);
    const std::vector<uint8_t> noisy = fileBytes(dir.file("noisy.jpg"));
    writeBytes(dir.file("half.jpg"), std::vector<uint8_t>(noisy.begin(), noisy.begin() + noisy.size() / 2));
    // Drops only the two-byte end marker. All picture data is still there, and libjpeg merely
    // warns about a premature end, yet the file must be refused.
    writeBytes(dir.file("no_end_marker.jpg"), std::vector<uint8_t>(noisy.begin(), noisy.end() - 2));
    std::vector<uint8_t> badCrc = png;
    // The header's fields start at byte 16 after signature, length and type; width takes 16 to 19,
    // so byte 20 is the top byte of the height. Flipping it also breaks the chunk's checksum.
    badCrc[20] ^= 0xFF;  // inside the header chunk
    writeBytes(dir.file("bad_header.png"), badCrc);

    for (const char* name : {"missing.png", "empty.png", "text.png", "truncated.png", "signature_only.png",
                             "truncated.jpg", "half.jpg", "no_end_marker.jpg", "bad_header.png"}) {
        // A new capture for each file, so that one file's error cannot be counted for the next.
        LogCapture log;
        EXPECT_EQ(Image::createFromFile(dir.file(name)), nullptr) << name;
        gk::test::expectOneErrorNaming(log, name);
    }

    LogCapture log;
    // Twelve bytes reach only past the signature and the first chunk's length. The name passed in
    // must appear in the error although no such file exists.
    EXPECT_EQ(Image::createFromMemory(png.data(), 12, "in-memory.png"), nullptr);
    gk::test::expectOneErrorNaming(log, "in-memory.png");
}

TEST_F(ImageTest, PixelsThatDoNotMatchTheSizeAreRefused)
{
    LogCapture log;
    // 2 * 2 pixels need 16 bytes, so 15 is one short. In the next call an empty buffer does match
    // 0 * 2 * 4, so the zero width has to be refused on its own account.
    EXPECT_EQ(Image::createWithPixels(2, 2, std::vector<uint8_t>(15)), nullptr);
    EXPECT_EQ(Image::createWithPixels(0, 2, {}), nullptr);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(ImageTest, ASaveThatCannotBeWrittenFailsWithOneErrorLineAndKeepsTheOldPicture)
{
    Image* small = Image::createWithPixels(1, 1, {1, 2, 3, 4});
    ASSERT_NE(small, nullptr);
    const std::string path = dir.file("Image_Save.png");
    ASSERT_TRUE(small->saveToPng(path));
    const std::vector<uint8_t> before = fileBytes(path);

    // A noisy picture compresses badly, so its PNG is far larger than the write limit below.
    std::vector<uint8_t> noise(64 * 64 * 4);
    uint32_t x = 12345;
    // Unsigned arithmetic wraps modulo 2^32 by definition, so the noise is the same on every run.
    // The top byte is used because the low bits of such a generator repeat after short cycles.
    for (auto& byte : noise) byte = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    Image* large = Image::createWithPixels(64, 64, noise);
    ASSERT_NE(large, nullptr);
    {
        // The limit sits just above the old file's size, while 16384 bytes of noise need a far
        // larger PNG. The block keeps the limit away from the file written further down.
        gk::test::FileSizeLimit limit(before.size() + 256);
        LogCapture log;
        EXPECT_FALSE(large->saveToPng(path));
        gk::test::expectOneErrorNaming(log, path);
    }
    // The failed save used the same path, so writing straight over the old file would show here as
    // truncated or changed bytes.
    EXPECT_EQ(fileBytes(path), before);

    std::ofstream(dir.file("plain")) << "a regular file";
    LogCapture log;
    // Uses a regular file as if it were a directory, which fails whatever permissions the test
    // runs with.
    const std::string impossible = dir.file("plain/Image_Save.png");
    EXPECT_FALSE(small->saveToPng(impossible));
    gk::test::expectOneErrorNaming(log, impossible);
}

}  // namespace
