#pragma once
// A decoded picture in memory: 8-bit RGBA, rows top-down, straight (not premultiplied) alpha.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace gk {

class Image : public Ref {
public:
    /// Decodes a PNG or JPEG file (by content, not by extension). Null with one error line naming the
    /// file when it is missing or unreadable.
    static Image* createFromFile(const std::string& fullPath);
    /// Decodes a PNG or JPEG held in memory; `nameForErrors` names it in the error line.
    static Image* createFromMemory(const uint8_t* data, size_t size, const std::string& nameForErrors);
    /// Wraps pixels the caller provides (RGBA, rows top-down, width*height*4 bytes).
    static Image* createWithPixels(int width, int height, std::vector<uint8_t> rgba);

    [[nodiscard]] int getWidth() const { return m_width; }
    [[nodiscard]] int getHeight() const { return m_height; }
    /// width * height * 4 bytes, rows top-down.
    [[nodiscard]] const std::vector<uint8_t>& getPixels() const { return m_pixels; }
    std::vector<uint8_t>& getPixels() { return m_pixels; }

    /// Encodes as PNG with alpha and writes it atomically (temporary file, sync, rename). False, with
    /// one error line naming the file, when it cannot be written; an existing file is then left as it was.
    bool saveToPng(const std::string& fullPath) const;

private:
    Image() = default;
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace gk
