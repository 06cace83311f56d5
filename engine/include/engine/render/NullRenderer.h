#pragma once
// A renderer that draws nothing, for logic tests and hosts without GL. It keeps the same state as the
// GL backend (targets, colour mask, target stack, surface size) and counts what it is asked to do;
// its draw list is planned like the GL backend's (every texture its own, no depth buffer), so its
// draw calls are those the GL backend would issue without atlas pages. Its render targets read back
// transparent, its frame opaque black.

#include "engine/render/FramePlanner.h"
#include "engine/render/Renderer.h"

namespace gk {

/// How often each call reached the null renderer (since construction; `frameDrawCalls` since beginFrame).
struct NullRendererCounts {
    uint32_t frames = 0;
    uint32_t drawQuadsCalls = 0;  // runs of quads nodes added to the draw list
    uint32_t quads = 0;
    uint32_t clears = 0;
    uint32_t targetsCreated = 0;
    uint32_t pushes = 0;
    uint32_t pops = 0;
    uint32_t contextRecreations = 0;
};

class NullRenderer final : public Renderer {
public:
    NullRenderer() = default;
    ~NullRenderer() override;

    void beginFrame(Size canvas) override;
    void flush() override;
    void endFrame() override;
    void setColorMask(ColorMask mask) override;
    [[nodiscard]] ColorMask getColorMask() const override { return m_mask; }
    RefPtr<RenderTarget> createTarget(int width, int height) override;
    void pushTarget(RenderTarget* target) override;
    void popTarget() override;
    void clear(Color4F color) override;
    RefPtr<Image> readTarget(RenderTarget* target) override;
    RefPtr<Image> readFramebuffer() override;
    void setSurfaceSize(int width, int height) override;
    [[nodiscard]] int getSurfaceWidth() const override { return m_surfaceWidth; }
    [[nodiscard]] int getSurfaceHeight() const override { return m_surfaceHeight; }
    void saveTargetsForBackground() override {}
    void recreateContext() override { ++m_counts.contextRecreations; }
    [[nodiscard]] uint32_t getDrawCallCount() const override { return m_stats.drawCalls; }
    [[nodiscard]] RenderStats getStats() const override { return m_stats; }

    [[nodiscard]] const NullRendererCounts& getCounts() const { return m_counts; }
    /// Depth of the target stack (0 while drawing into the frame).
    [[nodiscard]] size_t getTargetDepth() const { return m_depth; }
    /// The last canvas given to beginFrame.
    [[nodiscard]] Size getCanvas() const { return m_canvas; }

private:
    NullRendererCounts m_counts;
    RenderStats m_stats;
    ColorMask m_mask;
    Size m_canvas{768.f, 1024.f};
    size_t m_depth = 0;
    int m_surfaceWidth = 768;
    int m_surfaceHeight = 1024;
    /// Every texture is its own GPU texture, drawn whole.
    class Textures final : public PlanTextureSource {
    public:
        PlanTexture planTexture(Texture2D* texture) override;
    };
    Textures m_textures;
    FramePlanner m_planner{{.batching = true, .trim = false, .occlusion = false, .exactVisibility = false}};
};

}  // namespace gk
