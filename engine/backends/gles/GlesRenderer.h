#pragma once
// The OpenGL ES 2.0 backend. At each flush it has the draw list planned (FramePlanner: batches,
// trimming, the opaque pass, the visibility pass) and draws the plan (GlesDrawer); it keeps the
// textures (TextureStore: atlas pages, so that sprites of different small pictures still batch), the
// frame and the render targets, and brings every GL object back after a lost context. The header
// stays free of GL types.

#include <memory>

#include "engine/render/Renderer.h"

namespace gk {

class EglContext;

/// Switches for hosts, benchmarks and tests; the defaults are what the game runs with on a device.
struct GlesOptions {
    /// Merge consecutive quads sharing state into one draw call (off: one call per quad).
    bool batching = true;
    /// Pack textures up to `atlasMaxSide` pixels on each side into shared atlas pages.
    bool atlas = true;
    int atlasMaxSide = 512;
    /// Shrink quads to the visible part of their picture where transparent texels would change nothing.
    bool trim = true;
    /// Where trimming applies, draw a large translucent picture as the few pieces of its alpha outline
    /// (see TextureOutline.h): the same pixels, fewer fragments.
    bool outlines = true;
    /// In the opaque pass, the fully opaque cores of pictures drawn as outlines; the second pass draws
    /// only what lies around them.
    bool cores = true;
    /// In the frame (when it has a depth buffer): draw the fully opaque interiors of sprites front to
    /// back first and everything else back to front behind a depth test, so hidden pixels are never
    /// shaded. The pixels are those of plain back-to-front drawing.
    bool occlusion = true;
    /// With the opaque pass, on a software rasteriser only: once a frame's quads come twice alike, work
    /// out pixel by pixel which of them nearer opaque interiors hide, and leave those parts out for as
    /// long as the quads stay the same (see VisibilityMap.h). The pixels stay those of plain drawing.
    /// Off where a host provides the context (a device's GPU gains nothing); the headless host asks.
    bool exactVisibility = false;
    /// On a software rasteriser only: a render target left unchanged for a whole frame is shown from a
    /// copy of its pixels until it is drawn into again, because llvmpipe can keep treating a target as
    /// still being drawn into and then waits for the frame at every use of its picture (see
    /// GlesRenderer.cpp). The pixels stay the same. Off where a host provides the context; the
    /// headless host and the test harness ask.
    bool copyTargetsAtRest = false;
};

class GlesRenderer final : public Renderer {
public:
    /// Headless: makes its own surfaceless EGL context and an offscreen frame of `width` x `height`
    /// that serves as the default framebuffer; each frame is flushed at its end, as a swap would.
    /// Null, with one error line, when there is no context.
    static std::unique_ptr<GlesRenderer> createHeadless(int width, int height, GlesOptions options = {});
    /// On the GLES 2.0 context current on this thread (the window host's, Android's); draws the frame
    /// into framebuffer 0 of `width` x `height` device pixels. Null, with an error line, when no
    /// context is current or the shaders do not build.
    static std::unique_ptr<GlesRenderer> createForCurrentContext(int width, int height, GlesOptions options = {});
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    void beginFrame(Size canvas) override;
    void flush() override;
    void endFrame() override;
    void setColorMask(ColorMask mask) override;
    [[nodiscard]] ColorMask getColorMask() const override;
    RefPtr<RenderTarget> createTarget(int width, int height) override;
    void pushTarget(RenderTarget* target) override;
    void popTarget() override;
    void clear(Color4F color) override;
    RefPtr<Image> readTarget(RenderTarget* target) override;
    RefPtr<Image> readFramebuffer() override;
    void setSurfaceSize(int width, int height) override;
    [[nodiscard]] int getSurfaceWidth() const override;
    [[nodiscard]] int getSurfaceHeight() const override;
    void saveTargetsForBackground() override;
    void recreateContext() override;
    [[nodiscard]] uint32_t getDrawCallCount() const override;
    [[nodiscard]] RenderStats getStats() const override;

    /// Waits until the GPU has finished everything submitted (glFinish; for benchmarks).
    void finish();
    /// Headless only: throws the EGL context away and makes a new one, as a locked device does; call
    /// recreateContext() next. False when this renderer does not own its context.
    bool loseContext();
    /// The headless context, or null when a host provides the context.
    [[nodiscard]] EglContext* getEglContext() const;

    struct Impl;

private:
    explicit GlesRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;

    friend class RenderTarget;
};

}  // namespace gk
