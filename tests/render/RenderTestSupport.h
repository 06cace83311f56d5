#pragma once
// Small helpers for the render tests: a headless GLES renderer that fails the test (never skips) when
// the machine has no context, textures made from literal pixels, quads from rectangles, pixel reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "gles/GlesRenderer.h"

namespace gk::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

/// The pixel at column x, row y counted from the top of the image.
inline Rgba pixelAt(const Image& image, int x, int yFromTop)
{
    const size_t i =
        (static_cast<size_t>(yFromTop) * static_cast<size_t>(image.getWidth()) + static_cast<size_t>(x)) * 4u;
    const auto& p = image.getPixels();
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

/// The pixel at canvas point (x, y), origin bottom-left, of an image read back rows top-down.
inline Rgba canvasPixel(const Image& image, int x, int y) { return pixelAt(image, x, image.getHeight() - 1 - y); }

/// True when every channel is within `tolerance` of the expected value.
inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 2)
{
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << actual << " is not " << expected;
}

/// Fails, naming the first few places, where two same-sized frames differ by more than `tolerance`.
inline void expectSameFrame(const Image& actual, const Image& expected, int tolerance = 1)
{
    ASSERT_EQ(actual.getWidth(), expected.getWidth());
    ASSERT_EQ(actual.getHeight(), expected.getHeight());
    int differing = 0;
    for (int y = 0; y < actual.getHeight(); ++y)
        for (int x = 0; x < actual.getWidth(); ++x) {
            const auto same = near(pixelAt(actual, x, y), pixelAt(expected, x, y), tolerance);
            if (!same && ++differing <= 5) ADD_FAILURE() << "at " << x << ", " << y << ": " << same.message();
        }
    EXPECT_EQ(differing, 0);
}

/// A texture of `width` x `height` straight-alpha pixels given row by row from the top.
inline RefPtr<Texture2D> makeTexture(int width, int height, const std::vector<Rgba>& pixels)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const Rgba& p : pixels) {
        bytes.push_back(static_cast<uint8_t>(p.r));
        bytes.push_back(static_cast<uint8_t>(p.g));
        bytes.push_back(static_cast<uint8_t>(p.b));
        bytes.push_back(static_cast<uint8_t>(p.a));
    }
    return RefPtr<Texture2D>(Texture2D::createWithImage(Image::createWithPixels(width, height, std::move(bytes))));
}

/// A texture of one colour.
inline RefPtr<Texture2D> makeSolidTexture(int width, int height, Rgba colour)
{
    return makeTexture(width, height, std::vector<Rgba>(static_cast<size_t>(width * height), colour));
}

/// An axis-aligned quad over canvas rectangle (x, y, w, h) showing the whole texture, colour `c`
/// (already premultiplied, as nodes emit it).
inline Quad rectQuad(float x, float y, float w, float h, Color4B c = {255, 255, 255, 255})
{
    Quad q;
    q.bl = {{x, y}, c, 0.f, 1.f};
    q.br = {{x + w, y}, c, 1.f, 1.f};
    q.tl = {{x, y + h}, c, 0.f, 0.f};
    q.tr = {{x + w, y + h}, c, 1.f, 0.f};
    return q;
}

/// A headless renderer, or a failed test saying why there is none.
inline std::unique_ptr<GlesRenderer> makeHeadless(int width, int height, GlesOptions options = {})
{
    auto renderer = GlesRenderer::createHeadless(width, height, options);
    if (!renderer)
        ADD_FAILURE() << "no headless OpenGL ES 2.0 context: EGL's surfaceless platform (Mesa, llvmpipe) is "
                         "needed for render tests; see the error line above";
    return renderer;
}

}  // namespace gk::test
