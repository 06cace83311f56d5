/*
 * Provides a cairo drawing canvas and converts pictures between cairo's pixels and PNG or JPEG.
 * The encoders flush the canvas, unpack its premultiplied pixels into a plain byte buffer and pass
 * that to libpng or libjpeg. In the other direction a file's leading bytes choose the decoder,
 * both decoders fill a DecodedImage with straight RGBA, and surfaceFromImage premultiplies it for
 * drawing. Encoding and decoding failures come back as false with a message; libjpeg reports its
 * errors through a callback, so setjmp and longjmp bring them into the same form.
 */
#include "core/Raster.h"

#include "core/FileIo.h"

#include <fontconfig/fontconfig.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace gk::assetgen {

namespace {

// cairo and fontconfig keep font caches for the life of the process; handing them back at exit keeps the
// leak checker's report about our own memory.
void releaseFontCaches() {
    // cairo goes first because its font caches can hold fontconfig objects, which FcFini expects
    // to have been released.
    cairo_debug_reset_static_data();
    FcFini();
}

// Registers the exit handler once, however many canvases are made and on whichever threads.
std::once_flag g_releaseAtExit;

}  // namespace

// Sizes below 1 become 1, so the surface has at least one pixel. A new ARGB32 surface starts fully
// transparent.
Canvas::Canvas(int width, int height) : m_width(width < 1 ? 1 : width), m_height(height < 1 ? 1 : height) {
    std::call_once(g_releaseAtExit, [] { std::atexit(releaseFontCaches); });
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
    m_cr = cairo_create(m_surface);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
}

// The context holds its own reference to the surface, so the pixels are freed once both are
// released.
Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

bool Canvas::encodePng(std::vector<std::uint8_t>& out, std::string& error) const {
    // Written with libpng rather than cairo's own writer, which drops the alpha channel of a picture that
    // happens to be opaque: every PNG of the game carries alpha.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(m_width) * m_height * 4);
    for (int y = 0; y < m_height; ++y) {
        // Rows are found through the stride, which may exceed width * 4. Each pixel is a native
        // 32-bit word with alpha in the top byte, so the shifts below work in either byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < m_width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            std::uint8_t* dst = &rgba[(static_cast<std::size_t>(y) * m_width + x) * 4];
            // Undoes the premultiplication with rounding: a component of 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 has no colour left to recover and would divide by
            // zero. The cap holds a component larger than its alpha at 255 instead of letting it
            // wrap.
            const auto straight = [a](std::uint32_t c) {
                return a == 0 ? std::uint8_t{0}
                              : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            dst[0] = straight((p >> 16) & 0xff);
            dst[1] = straight((p >> 8) & 0xff);
            dst[2] = straight(p & 0xff);
            dst[3] = static_cast<std::uint8_t>(a);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call does the writing. A
    // row stride of 0 means tightly packed rows.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) == 0) {
        error = std::string("PNG encoding failed: ") + image.message;
        return false;
    }
    out.assign(size, 0);
    if (png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr) == 0) {
        error = std::string("PNG encoding failed: ") + image.message;
        return false;
    }
    // Trims the buffer to the byte count the second call reported.
    out.resize(size);
    return true;
}

namespace {

// `base` must stay the first member: libjpeg knows only that part, and jpegErrorExit casts its
// address back to the whole struct.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which ends the process. libjpeg does not expect this
// function to return, so it stores the message and jumps to the setjmp of the running call.
void jpegErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// The whole JPEG goes through one function each way so that longjmp never skips a C++ destructor:
// every object with one lives in the caller.
bool compressJpeg(const std::uint8_t* rgb, int width, int height, int quality, unsigned char** buffer,
                  unsigned long* size, std::string& error) {
    jpeg_compress_struct info{};
    JpegErrorManager err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = jpegErrorExit;
    // Set before the first call that can fail. `info` starts zeroed, so destroying it works even
    // if its creation was what failed.
    if (setjmp(err.jump) != 0) {
        error = std::string("JPEG encoding failed: ") + err.message;
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With `*buffer` null, libjpeg allocates the output itself and stores its address and size
    // through these pointers; the caller frees it.
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library advances next_scanline with each row written, which is what ends the loop.
        // The cast is needed because its row type is not const, though the pixels are only read.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Fills `out` as it goes, so after a failure it may hold the size and only some of the rows. Its
// vector belongs to the caller, so a jump out of here skips no destructor.
bool decompressJpeg(const std::uint8_t* data, std::size_t size, DecodedImage& out, std::string& error) {
    jpeg_decompress_struct info{};
    JpegErrorManager err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = jpegErrorExit;
    if (setjmp(err.jump) != 0) {
        error = err.message;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Must sit between reading the header, which sets a default, and starting, which fixes the
    // output format. This libjpeg-turbo format writes four bytes per pixel, matching the PNG path.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.hasAlpha = false;
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 255);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

// JPEG has no alpha, so transparency ends up as if drawn over black: half-transparent white,
// stored as 128 at alpha 128, becomes mid grey.
bool Canvas::encodeJpeg(int quality, std::vector<std::uint8_t>& out, std::string& error) const {
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(m_width) * m_height * 3);
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < m_width; ++x) {
            const std::uint32_t p = row[x];
            std::uint8_t* dst = &rgb[(static_cast<std::size_t>(y) * m_width + x) * 3];
            // Premultiplied over black is the premultiplied colour itself.
            dst[0] = static_cast<std::uint8_t>(p >> 16);
            dst[1] = static_cast<std::uint8_t>(p >> 8);
            dst[2] = static_cast<std::uint8_t>(p);
        }
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = compressJpeg(rgb.data(), m_width, m_height, quality, &buffer, &size, error);
    if (ok) {
        out.assign(buffer, buffer + size);
    }
    // Runs on failure as well, when the buffer may be null or already allocated. It has to be
    // free, not delete, because libjpeg uses malloc.
    std::free(buffer);
    return ok;
}

namespace {

bool decodePng(const std::vector<std::uint8_t>& bytes, DecodedImage& out, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        error = image.message;
        return false;
    }
    // Has to be read before the next line, which replaces the file's own format with the one
    // requested for output.
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace

// Chooses the decoder by content, so a wrong file extension does not matter. An unreadable or
// unrecognised file leaves `out` untouched, while a failed decode may have changed it.
bool decodeImageFile(const std::filesystem::path& path, DecodedImage& out, std::string& error) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        error = path.string() + ": cannot read";
        return false;
    }
    static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::string reason;
    bool ok = false;
    // The size tests come first so that a very short file is not read past its end; it falls
    // through to the last branch.
    if (bytes->size() >= 8 && std::memcmp(bytes->data(), kPngSignature, 8) == 0) {
        ok = decodePng(*bytes, out, reason);
    } else if (bytes->size() >= 3 && (*bytes)[0] == 0xff && (*bytes)[1] == 0xd8 && (*bytes)[2] == 0xff) {
        ok = decompressJpeg(bytes->data(), bytes->size(), out, reason);
    } else {
        reason = "neither PNG nor JPEG";
    }
    if (!ok) {
        error = path.string() + ": " + reason;
    }
    return ok;
}

// The caller owns the returned surface and must destroy it. `image.rgba` has to hold width *
// height * 4 bytes.
cairo_surface_t* surfaceFromImage(const DecodedImage& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* s = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            const std::uint32_t a = s[3];
            // Rounds to nearest, and the result cannot exceed alpha, as cairo's format requires:
            // 255 at alpha 128 gives (32640 + 127) / 255 = 128.
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(s[0]) << 16) | (pre(s[1]) << 8) | pre(s[2]);
        }
    }
    // Tells cairo that the pixels were changed behind its back; it pairs with the flush before the
    // writing.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace gk::assetgen
