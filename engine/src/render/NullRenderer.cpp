/*
 * Takes the place of a drawing renderer: quads gathered in the draw list are planned and counted,
 * then dropped, and no pixel is produced. Frame boundaries, mask changes, target switches and
 * clears all go through flush() first, so each batch is counted under the state it was gathered
 * in. m_counts keeps adding up across frames, while m_stats restarts with each beginFrame(). Reads
 * return fixed pictures of the right size.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/base/Fail.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"

namespace gk {
namespace {

class NullRenderTarget final : public RenderTarget {
public:
    NullRenderTarget(Renderer* renderer, int width, int height, Texture2D* texture)
        : RenderTarget(renderer, width, height, texture)
    {}
};

RefPtr<Image> transparentImage(int width, int height)
{
    return RefPtr<Image>(Image::createWithPixels(
        width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0)));
}

}  // namespace

NullRenderer::~NullRenderer() = default;

PlanTexture NullRenderer::Textures::planTexture(Texture2D* texture)
{
    PlanTexture planned;
    // The address serves as identity: quads sharing a live texture get equal keys, and no pixels
    // are looked at.
    planned.key = reinterpret_cast<uintptr_t>(texture);
    return planned;
}

void NullRenderer::beginFrame(Size canvas)
{
    // Must come before the resets: leftover quads are planned against the old canvas and still
    // reach m_counts, but their share of m_stats is wiped below.
    flush();
    ++m_counts.frames;
    m_canvas = canvas;
    m_depth = 0;
    m_mask = ColorMask::all();
    m_stats = {};
}

void NullRenderer::flush()
{
    DrawList& list = getDrawList();
    if (list.empty()) return;
    // The plan must be read before list.clear(). drawQuadsCalls counts the runs as submitted,
    // whereas drawCalls counts the draws the planner made of them.
    const FramePlan& plan = m_planner.plan(list, {m_canvas, m_surfaceWidth, m_surfaceHeight, false}, m_textures);
    for (const DrawRun& run : list.runs()) {
        ++m_counts.drawQuadsCalls;
        m_counts.quads += run.count;
        m_stats.quads += run.count;
    }
    m_stats.drawCalls += static_cast<uint32_t>(plan.draws.size());
    // Adding 0.5 before truncation rounds to nearest, so 10.6 becomes 11.
    m_stats.fragments += static_cast<uint64_t>(plan.fragments + 0.5);
    list.clear();
}

void NullRenderer::endFrame() { flush(); }

void NullRenderer::setColorMask(ColorMask mask)
{
    if (mask == m_mask) return;
    flush();
    m_mask = mask;
}

RefPtr<RenderTarget> NullRenderer::createTarget(int width, int height)
{
    if (width <= 0 || height <= 0) GK_ERROR_RETURN(nullptr, "cannot make a render target of %d x %d", width, height);
    Texture2D* texture = Texture2D::createWithImage(transparentImage(width, height).get(), {});
    if (!texture) return nullptr;
    ++m_counts.targetsCreated;
    auto target = RefPtr<NullRenderTarget>::adopt(new NullRenderTarget(this, width, height, texture));
    return RefPtr<RenderTarget>(target.get());
}

void NullRenderer::pushTarget(RenderTarget* target)
{
    if (!target) GK_MISUSE_RETURN(void(), "no target to push");
    flush();
    ++m_counts.pushes;
    ++m_depth;
}

void NullRenderer::popTarget()
{
    // Checked before the decrement, so the depth never drops below zero; beginFrame() resets it,
    // so a push cannot be matched by a pop in a later frame.
    if (m_depth == 0) GK_MISUSE_RETURN(void(), "a pop without a matching push");
    flush();
    ++m_counts.pops;
    --m_depth;
}

void NullRenderer::clear(Color4F)
{
    flush();
    ++m_counts.clears;
}

RefPtr<Image> NullRenderer::readTarget(RenderTarget* target)
{
    if (!target) return nullptr;
    return transparentImage(target->getWidth(), target->getHeight());
}

RefPtr<Image> NullRenderer::readFramebuffer()
{
    // Nothing was drawn: the frame is the opaque black it was cleared to.
    std::vector<uint8_t> pixels(static_cast<size_t>(m_surfaceWidth) * static_cast<size_t>(m_surfaceHeight) * 4u, 0);
    // Byte 3 of each RGBA pixel is alpha: a 2 x 1 surface has 8 bytes, and 3 and 7 are set.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return RefPtr<Image>(Image::createWithPixels(m_surfaceWidth, m_surfaceHeight, std::move(pixels)));
}

void NullRenderer::setSurfaceSize(int width, int height)
{
    // Each side is at least 1, so 0 x -5 becomes 1 x 1.
    m_surfaceWidth = std::max(1, width);
    m_surfaceHeight = std::max(1, height);
}

}  // namespace gk
