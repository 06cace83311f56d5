/*
 * Decodes PNG and JPEG data into tightly packed 8-bit RGBA, and encodes such pixels back to PNG.
 * The format is picked from the leading bytes, and both decoders fill one Decoded struct whose
 * pixels are then moved into a new Image. libpng and libjpeg report errors through callbacks that
 * store a message and longjmp back into the decoding or encoding function, which frees the library
 * state and returns false. File access goes through FileUtils, so saving is atomic.
 */
#include "engine/resources/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "engine/base/Fail.h"
#include "engine/resources/FileUtils.h"

namespace gk {

namespace {

// Larger pictures than this are refused rather than risk a giant allocation from a corrupt header.
constexpr uint32_t kMaxSide = 16384;  // pixels
// At four bytes per pixel this caps a picture at 256 MiB. It is stricter than the side limit
// alone: 16384 x 4096 just fits, while 16384 x 16384 has acceptable sides but four times too many
// pixels.
constexpr uint64_t kMaxPixels = 64ull * 1024 * 1024;  // pixels

bool sizeAcceptable(uint32_t width, uint32_t height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
        static_cast<uint64_t>(width) * height <= kMaxPixels;
}

// Everything a decoder changes lives here, outside the function that calls setjmp, so nothing it
// touches is left indeterminate by a longjmp.
struct Decoded {
    // Borrowed from the caller, not copied, so the input must stay alive until decoding ends.
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
    // Pointers to the start of each row inside pixels. They are valid only while pixels is not
    // resized, so they are filled after its final resize.
    std::vector<uint8_t*> rows;
    // libjpeg's format_message takes no buffer size and expects room for JMSG_LENGTH_MAX
    // characters, so the array must never be smaller than that.
    char message[JMSG_LENGTH_MAX > 200 ? JMSG_LENGTH_MAX : 200] = {};
};

// ---------------------------------------------------------------- PNG

void pngRead(png_structp png, png_bytep out, png_size_t count)
{
    auto* in = static_cast<Decoded*>(png_get_io_ptr(png));
    // Compared by subtraction because offset + count could wrap around. The offset never passes
    // size, so the difference cannot go below zero.
    if (count > in->size - in->offset) png_error(png, "file is truncated");
    std::memcpy(out, in->data + in->offset, count);
    in->offset += count;
}

// libpng requires that an error handler does not return. The text is copied first, since the jump
// leaves the libpng call that supplied it, and control resumes at the setjmp in decodePng.
void pngError(png_structp png, png_const_charp message)
{
    auto* out = static_cast<Decoded*>(png_get_error_ptr(png));
    std::snprintf(out->message, sizeof out->message, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}  // benign chunk complaints are not the player's problem

bool decodePng(Decoded& out)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &out, pngError, pngWarning);
    if (!png) {
        std::snprintf(out.message, sizeof out.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(out.message, sizeof out.message, "out of memory");
        return false;
    }
    // Must be set before the first call that can fail on file content. Every later png_error,
    // including the ones raised in this function and in pngRead, lands here with the message
    // already stored.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &out, pngRead);
    png_read_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    // Done straight after the header is read, before the pixel buffer is sized from these numbers.
    if (!sizeAcceptable(out.width, out.height)) png_error(png, "picture size out of range");

    // Whatever the file holds, deliver 8-bit RGBA without colour conversion.
    const int colorType = png_get_color_type(png, info);
    png_set_expand(png);  // palette -> RGB, gray < 8 bits -> 8 bits, tRNS -> alpha
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte only when the file has no alpha of its own. With an alpha channel
    // or a tRNS chunk there are already four channels after the expansion.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the transformations requested above, so the row size checked next describes the
    // converted output and not the layout in the file.
    png_read_update_info(png, info);
    // The row pointers are width * 4 bytes apart and libpng writes a full row at each, so any
    // other row size would spill into the next row or past the buffer.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(out.width) * 4) png_error(png, "unexpected row layout");

    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    out.rows.resize(out.height);
    for (uint32_t y = 0; y < out.height; ++y) out.rows[y] = out.pixels.data() + static_cast<size_t>(y) * out.width * 4;
    png_read_image(png, out.rows.data());
    // Reads on to the end chunk, so a file cut off after its picture data still fails as
    // truncated.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---------------------------------------------------------------- JPEG

struct JpegError {
    // Has to stay the first member: libjpeg knows only this part, and jpegErrorExit casts the
    // pointer to it back to the whole JpegError.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    Decoded* out;
};

// Takes the place of libjpeg's default handler, which ends the process. It must not return, so it
// formats the message into Decoded and jumps to the setjmp in decodeJpeg.
void jpegErrorExit(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, error->out->message);
    std::longjmp(error->jump, 1);
}

void jpegOutputMessage(j_common_ptr) {}  // warnings (corrupt-but-decodable data) stay quiet

// libjpeg only warns when the data ends early (a cut-off file, or a marker inside the picture data)
// and fills the rest grey; such a picture is damaged, as a truncated PNG is.
void jpegEmitMessage(j_common_ptr info, int level)
{
    // Negative levels are warnings, the others trace output. Apart from the two codes tested here,
    // warnings are dropped and decoding goes on.
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) jpegErrorExit(info);
}

bool decodeJpeg(Decoded& out)
{
    // Zeroed and given its error manager before anything else, because jpeg_create_decompress can
    // itself fail, and the cleanup after setjmp then runs on a struct that was never fully set up.
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegErrorExit;
    error.base.output_message = jpegOutputMessage;
    error.base.emit_message = jpegEmitMessage;
    error.out = &out;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, out.data, static_cast<unsigned long>(out.size));
    jpeg_read_header(&info, TRUE);
    // Has to stand between these two calls: reading the header resets the output settings to
    // defaults, and starting the decompression fixes them. JCS_EXT_RGBA is an extension of
    // libjpeg-turbo.
    info.out_color_space = JCS_EXT_RGBA;  // alpha filled with 255 by the decoder
    jpeg_start_decompress(&info);
    out.width = info.output_width;
    out.height = info.output_height;
    // The output dimensions are final only after jpeg_start_decompress. The four-component check
    // guards the row arithmetic below, which assumes four bytes per pixel.
    if (!sizeAcceptable(out.width, out.height) || info.output_components != 4) {
        std::snprintf(out.message, sizeof out.message, "unsupported picture size or colour layout");
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    while (info.output_scanline < info.output_height) {
        // libjpeg advances output_scanline by the lines it delivered, so the target row is worked
        // out from it each time instead of from a separate counter.
        JSAMPROW row = out.pixels.data() + static_cast<size_t>(info.output_scanline) * out.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// ---------------------------------------------------------------- PNG encoding

struct Encoded {
    std::vector<uint8_t> bytes;
    char message[200] = {};
};

void pngWrite(png_structp png, png_bytep data, png_size_t count)
{
    auto* out = static_cast<Encoded*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + count);
}

void pngFlush(png_structp) {}

// Same duty as pngError, but the error pointer of a write struct refers to an Encoded, so the two
// handlers cannot be swapped.
void pngEncodeError(png_structp png, png_const_charp message)
{
    auto* out = static_cast<Encoded*>(png_get_error_ptr(png));
    std::snprintf(out->message, sizeof out->message, "%s", message);
    png_longjmp(png, 1);
}

// Reads width * height * 4 bytes from rgba without checking, so the caller must have matched the
// buffer to the size, as saveToPng does. The encoded file collects in out.bytes and is complete
// only when true is returned.
bool encodePng(const uint8_t* rgba, uint32_t width, uint32_t height, Encoded& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, pngEncodeError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, pngWrite, pngFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + static_cast<size_t>(y) * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Returns null on any failure, with an error line already written. The argument may also be an
// asset name, since both FileUtils calls resolve relative names against the asset root.
Image* Image::createFromFile(const std::string& fullPath)
{
    const std::vector<uint8_t> data = FileUtils::getInstance()->getFileData(fullPath);
    if (data.empty()) {
        // A missing or unreadable file was reported by the read; an empty one is reported here.
        if (FileUtils::getInstance()->isFileExist(fullPath)) GK_ERROR("image \"%s\": file is empty", fullPath.c_str());
        return nullptr;
    }
    return createFromMemory(data.data(), data.size(), fullPath);
}

// The content decides the format, so a JPEG named ".png" still loads. nameForErrors appears only
// in messages. The input is needed only during the call, because the image receives its own
// decoded pixels.
Image* Image::createFromMemory(const uint8_t* data, size_t size, const std::string& nameForErrors)
{
    static constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Decoded decoded;
    decoded.data = data;
    decoded.size = size;
    bool ok = false;
    if (data && size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
        ok = decodePng(decoded);
    } else if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        ok = decodeJpeg(decoded);
    } else {
        std::snprintf(decoded.message, sizeof decoded.message, "neither a PNG nor a JPEG picture");
    }
    if (!ok) {
        GK_ERROR_RETURN(nullptr, "image \"%s\": cannot decode: %s", nameForErrors.c_str(), decoded.message);
    }
    auto image = RefPtr<Image>::adopt(new Image);
    image->m_width = static_cast<int>(decoded.width);
    image->m_height = static_cast<int>(decoded.height);
    image->m_pixels = std::move(decoded.pixels);
    return autoreleased(std::move(image));
}

Image* Image::createWithPixels(int width, int height, std::vector<uint8_t> rgba)
{
    // The signs are tested before the casts to unsigned. The buffer must match exactly: a 2 x 3
    // picture needs 2 * 3 * 4 = 24 bytes, and 23 or 25 are refused.
    if (width <= 0 || height <= 0 || !sizeAcceptable(static_cast<uint32_t>(width), static_cast<uint32_t>(height)) ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        GK_ERROR_RETURN(nullptr, "image: %d x %d pixels do not match %zu bytes of RGBA", width, height, rgba.size());
    }
    auto image = RefPtr<Image>::adopt(new Image);
    image->m_width = width;
    image->m_height = height;
    image->m_pixels = std::move(rgba);
    return autoreleased(std::move(image));
}

bool Image::saveToPng(const std::string& fullPath) const
{
    // encodePng trusts the dimensions it is given, so a mismatch has to be stopped here or it
    // would read outside the pixel buffer.
    if (m_width <= 0 || m_height <= 0 ||
        m_pixels.size() != static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4) {
        GK_ERROR_RETURN(false, "image \"%s\": cannot save: the pixels do not match %d x %d", fullPath.c_str(), m_width,
                        m_height);
    }
    Encoded encoded;
    // A starting guess that spares repeated growth: 100 x 100 pixels are 40000 raw bytes and
    // reserve 21024. The vector still grows if the PNG turns out larger.
    encoded.bytes.reserve(m_pixels.size() / 2 + 1024);
    if (!encodePng(m_pixels.data(), static_cast<uint32_t>(m_width), static_cast<uint32_t>(m_height), encoded)) {
        GK_ERROR_RETURN(false, "image \"%s\": cannot encode PNG: %s", fullPath.c_str(), encoded.message);
    }
    return FileUtils::getInstance()->writeFileAtomically(fullPath, encoded.bytes);
}

}  // namespace gk
