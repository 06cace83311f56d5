#pragma once
// The drawing interface the scene graph talks to. Nodes fill the renderer's draw list with textured
// quads at their final canvas positions; at each flush a backend (GLES 2.0 or null) has the list
// planned (FramePlanner: batches, trimming, the opaque pass) and carries the plan out. Everything else
// here is state the list is drawn under: frames, targets, the colour mask, clears and read-backs. The
// scene graph never includes GL.
//
// Alpha convention (see docs/rendering.md): textures are uploaded with premultiplied alpha, vertex
// colours are premultiplied (rgb = tint * opacity, a = opacity), the default blend is (ONE,
// ONE_MINUS_SRC_ALPHA). A blend pair a node sets explicitly goes to glBlendFunc exactly as given.

#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace gk {

class Image;
class Texture2D;
class RenderTarget;  // an offscreen colour buffer owned by the backend (see RenderTarget.h)

/// Which colour channels a draw may write (glColorMask).
struct ColorMask {
    bool r = true, g = true, b = true, a = true;
    constexpr bool operator==(const ColorMask&) const = default;

    static constexpr ColorMask all() { return {}; }
    /// Only the alpha channel (to paint a mask in and out of a render texture).
    static constexpr ColorMask alphaOnly() { return {false, false, false, true}; }
};

/// Draw-call and upload counters since the last beginFrame (for benchmarks and tests).
struct RenderStats {
    uint32_t drawCalls = 0;
    uint32_t quads = 0;
    uint32_t textureUploads = 0;
    uint32_t hiddenQuads = 0;  // left out as wholly hidden behind nearer opaque sprites
    uint64_t fragments = 0;  // pixels the draws' triangles cover (what the GPU rasterises), all targets
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts a frame into the default framebuffer, whose canvas is `canvas` units mapped onto the
    /// whole surface (exact fit). Clears it to opaque black and resets the colour mask to all channels.
    virtual void beginFrame(Size canvas) = 0;
    /// The list nodes draw into: planned and drawn into the current target, under the current colour
    /// mask, at the next flush (which every call below that changes, clears or reads a target makes).
    [[nodiscard]] DrawList& getDrawList() { return m_drawList; }
    /// Adds quads to the draw list (see DrawList::addQuads); consecutive quads sharing texture and
    /// blend function go out in one draw call.
    void drawQuads(Texture2D* texture, BlendFunc blend, const Quad* quads, size_t count)
    {
        m_drawList.addQuads(texture, blend, quads, count);
    }
    /// Plans and draws the draw list, then empties it.
    virtual void flush() = 0;
    /// Draws what is queued and finishes the frame (the host then presents or reads it back).
    virtual void endFrame() = 0;

    /// Limits the channels later draws and clears write; flushes first. Stays until set again or the
    /// next beginFrame.
    virtual void setColorMask(ColorMask mask) = 0;
    [[nodiscard]] virtual ColorMask getColorMask() const = 0;

    /// Makes an offscreen target of `width` x `height` pixels, cleared to transparent black. Null, with
    /// one error line, when the size is not positive or the backend cannot make it.
    virtual RefPtr<RenderTarget> createTarget(int width, int height) = 0;
    /// Redirects drawing into a target (render textures); nests, and works between frames too. The
    /// target's canvas is its size in pixels, origin bottom-left. Flushes first.
    virtual void pushTarget(RenderTarget* target) = 0;
    /// Flushes and returns to the previous target (or the default framebuffer).
    virtual void popTarget() = 0;
    /// Clears the current target (or framebuffer) to a colour, honouring the colour mask.
    virtual void clear(Color4F color) = 0;

    /// The target's pixels as an image: rows top-down, straight alpha. The null renderer returns
    /// transparent pixels. Null only for a null target.
    virtual RefPtr<Image> readTarget(RenderTarget* target) = 0;
    /// What the default framebuffer shows now, surface-sized, rows top-down, opaque.
    virtual RefPtr<Image> readFramebuffer() = 0;

    /// The drawable surface in device pixels (the window host and Android tell the renderer on every
    /// surface change; the headless backend sizes its offscreen frame to it).
    virtual void setSurfaceSize(int width, int height) = 0;
    [[nodiscard]] virtual int getSurfaceWidth() const = 0;
    [[nodiscard]] virtual int getSurfaceHeight() const = 0;

    /// The app is going to the background: copies every render target's pixels to the CPU side (a
    /// backend that can lose its context keeps them restorable at any time; this is the moment to
    /// turn what it kept into plain pixels).
    virtual void saveTargetsForBackground() = 0;
    /// The surface was re-created and every GL object of the old context is gone: rebuilds shaders and
    /// buffers, re-creates every live render target with the pixels it held (from its history, with
    /// or without a trip to the background) and re-uploads textures from their CPU pixels when they
    /// are next drawn.
    virtual void recreateContext() = 0;

    /// Draw calls issued since the last beginFrame.
    [[nodiscard]] virtual uint32_t getDrawCallCount() const = 0;
    /// Draw calls, quads and texture uploads since the last beginFrame.
    [[nodiscard]] virtual RenderStats getStats() const = 0;

private:
    DrawList m_drawList;
};

}  // namespace gk
