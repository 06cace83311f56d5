#pragma once
// Raster pictures: a cairo drawing surface and the PNG / JPEG codecs the generator writes and reads.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gk::assetgen {

/// An ARGB32 cairo surface of a fixed size in pixels with a drawing context; owns both.
class Canvas {
public:
    /// A transparent canvas of `width` x `height` pixels (both at least 1).
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// The drawing context (owned by the canvas); its origin is the top-left pixel, y down.
    [[nodiscard]] cairo_t* cr() const { return m_cr; }
    /// The surface (owned by the canvas).
    [[nodiscard]] cairo_surface_t* surface() const { return m_surface; }
    /// Size in pixels.
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

    /// Encodes the canvas as a PNG with alpha into `out`. False (with `error`) if cairo fails.
    bool encodePng(std::vector<std::uint8_t>& out, std::string& error) const;
    /// Encodes the canvas as an opaque baseline JPEG (alpha composited over black) into `out`; `quality`
    /// is libjpeg's 1..100.
    bool encodeJpeg(int quality, std::vector<std::uint8_t>& out, std::string& error) const;

private:
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    int m_width = 0;
    int m_height = 0;
};

/// A decoded picture: straight (not premultiplied) RGBA bytes, row 0 at the top.
struct DecodedImage {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;  ///< the file carried an alpha channel
    std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes
};

/// Decodes a PNG or JPEG file (chosen by its first bytes). False with `error` naming the file otherwise.
bool decodeImageFile(const std::filesystem::path& path, DecodedImage& out, std::string& error);

/// A cairo ARGB32 surface holding `image` (premultiplied for cairo); the caller destroys it.
cairo_surface_t* surfaceFromImage(const DecodedImage& image);

}  // namespace gk::assetgen
