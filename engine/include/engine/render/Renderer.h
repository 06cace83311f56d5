#pragma once
// The drawing interface the scene graph talks to. Nodes emit textured quads with their final canvas
// positions; a backend (GLES 2.0 or null) batches and draws them. The scene graph never includes GL.

#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace gk {

class Texture2D;

/// One corner of a quad: canvas position, colour (premultiplied by opacity), texture coordinate.
struct QuadVertex {
    Vec2 pos;
    Color4B color;
    float u = 0.f, v = 0.f;  // v = 0 is the top row of the image
};

/// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

/// Which colour channels a draw may write (glColorMask).
struct ColorMask {
    bool r = true, g = true, b = true, a = true;
    constexpr bool operator==(const ColorMask&) const = default;
};

class RenderTarget;  // an offscreen colour buffer owned by the backend (see RenderTarget.h)

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts a frame into the default framebuffer, whose canvas is `canvas` units mapped onto the
    /// whole surface (exact fit).
    virtual void beginFrame(Size canvas) = 0;
    /// Queues quads drawn with one texture and blend function; consecutive calls sharing both are
    /// batched into one draw call.
    virtual void drawQuads(Texture2D* texture, BlendFunc blend, const Quad* quads, size_t count) = 0;
    /// Draws everything queued so far.
    virtual void flush() = 0;
    virtual void endFrame() = 0;

    /// Limits the channels later draws write; flushes first.
    virtual void setColorMask(ColorMask mask) = 0;

    /// Redirects drawing into a target (render textures); nests. The target's canvas is its size in pixels.
    virtual void pushTarget(RenderTarget* target) = 0;
    virtual void popTarget() = 0;
    /// Clears the current target (or framebuffer) to a colour, honouring the colour mask.
    virtual void clear(Color4F color) = 0;

    /// Draw calls issued since the last beginFrame (for benchmarks and tests).
    [[nodiscard]] virtual uint32_t drawCallCount() const = 0;
};

}  // namespace gk
