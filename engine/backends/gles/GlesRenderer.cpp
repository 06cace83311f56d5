#include "gles/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/base/Fail.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "gles/EglContext.h"
#include "gles/GlCheck.h"
#include "gles/GlesDrawer.h"
#include "gles/TextureStore.h"

namespace gk {
namespace {

// Generations are unique across every renderer and context of the process, so a render target's
// framebuffer is deleted only by the context set-up that made it.
uint32_t nextGeneration()
{
    static std::atomic<uint32_t> counter{0};
    return ++counter;
}

/// True for Mesa's and Google's software rasterisers, which pay for every pixel and triangle a depth
/// test throws away (the visibility pass, and a limit on the opaque pass's interiors, pay only there).
bool isSoftwareRasterizer()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view view = name ? name : "";
    return view.find("llvmpipe") != std::string_view::npos || view.find("softpipe") != std::string_view::npos ||
        view.find("SwiftShader") != std::string_view::npos;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// A render target's GL side: a framebuffer object with the target's texture as its colour buffer.

class GlesRenderTarget final : public RenderTarget {
public:
    GlesRenderTarget(Renderer* renderer, GlesRenderer::Impl* owner, int width, int height, Texture2D* texture)
        : RenderTarget(renderer, width, height, texture), m_owner(owner)
    {}
    ~GlesRenderTarget() override;

    void detach()
    {
        m_owner = nullptr;
        m_renderer = nullptr;
    }
    TargetHistory& history() { return m_history; }

    GLuint fbo = 0;
    GLuint colour = 0;  // the texture the framebuffer draws into
    GLuint restingCopy = 0;  // on a software rasteriser, the picture as it stood at rest (see copyAtRest)
    bool showsCopy = false;  // its picture is drawn from restingCopy
    bool drawnThisFrame = false;
    uint32_t generation = 0;

private:
    GlesRenderer::Impl* m_owner;  // not owning
};

struct GlesRenderer::Impl {
    GlesOptions options;
    DrawList* list = nullptr;  // the renderer's (not owned)
    std::unique_ptr<EglContext> egl;  // headless only
    bool offscreenFrame = false;
    int surfaceWidth = 0, surfaceHeight = 0;
    Size frameCanvas;

    uint32_t generation = 0;
    TextureStore textures;
    FramePlanner planner;
    GlesDrawer drawer;
    GLuint frameFbo = 0, frameTexture = 0, frameDepth = 0;  // the headless frame
    bool frameHasDepth = false;
    bool restingCopies = false;  // GlesOptions::copyTargetsAtRest on a software rasteriser

    ColorMask mask;
    bool replaying = false;  // drawing a target's history again: not recorded twice
    std::vector<GlesRenderTarget*> targets;  // every live target (not owning)
    std::vector<GlesRenderTarget*> stack;  // pushed targets, innermost last (not owning)
    RenderStats stats;

    ~Impl();
    bool setUp();
    void tearDown();
    bool makeFrameBuffer();
    bool makeTargetObjects(GlesRenderTarget& target, const void* pixels);

    void bindCurrent();
    void flush();
    void applyMask(ColorMask wanted);
    void clearCurrent(Color4F color);
    void remember(GlesRenderTarget& target);
    bool samplesATarget() const;
    void snapshot(GlesRenderTarget& target);
    void replay(GlesRenderTarget& target);
    void forgetTarget(GlesRenderTarget* target);
    void copyAtRest(GlesRenderTarget& target);
    void showDrawnPicture(GlesRenderTarget& target);
    GLuint frameFramebuffer() const { return offscreenFrame ? frameFbo : 0; }
    void readPixels(GLuint fbo, int width, int height, uint8_t* out);
};

GlesRenderTarget::~GlesRenderTarget()
{
    if (m_owner) m_owner->forgetTarget(this);
}

// ---------------------------------------------------------------------------------------------------
// Set-up, lost contexts and tear-down

bool GlesRenderer::Impl::setUp()
{
    generation = nextGeneration();
    if (!drawer.setUp()) return false;
    const bool software = isSoftwareRasterizer();
    PlannerOptions plan;
    plan.batching = options.batching;
    plan.trim = options.trim;
    plan.outlines = options.outlines;
    plan.cores = options.cores;
    plan.occlusion = options.occlusion;
    plan.exactVisibility = options.exactVisibility && software;
    if (software) plan.opaquePassInteriors = FramePlanner::kSoftwareOpaquePassInteriors;
    planner.setOptions(plan);
    restingCopies = options.copyTargetsAtRest && software;
    textures.begin({options.atlas, options.atlasMaxSide}, &stats);
    glColorMask(mask.r, mask.g, mask.b, mask.a);

    if (offscreenFrame) {
        if (!makeFrameBuffer()) return false;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint depthBits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        frameHasDepth = depthBits > 0;
    }
    for (GlesRenderTarget* target : targets) {
        const std::vector<uint8_t>& base = target->history().base();
        const bool restore =
            base.size() == static_cast<size_t>(target->getWidth()) * static_cast<size_t>(target->getHeight()) * 4u;
        if (!makeTargetObjects(*target, restore ? base.data() : nullptr)) return false;
    }
    // Every target exists again before any is drawn into (a history never draws another target).
    for (GlesRenderTarget* target : targets) replay(*target);
    bindCurrent();
    GK_GL_CHECK("GlesRenderer set-up");
    return true;
}

bool GlesRenderer::Impl::makeFrameBuffer()
{
    glGenTextures(1, &frameTexture);
    glBindTexture(GL_TEXTURE_2D, frameTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surfaceWidth, surfaceHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    textures.invalidateBinding();
    glGenFramebuffers(1, &frameFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture, 0);
    glGenRenderbuffers(1, &frameDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, frameDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, surfaceWidth, surfaceHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frameDepth);
    frameHasDepth = true;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        GK_ERROR("the offscreen frame of %d x %d is not a complete framebuffer", surfaceWidth, surfaceHeight);
        return false;
    }
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

bool GlesRenderer::Impl::makeTargetObjects(GlesRenderTarget& target, const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target.getWidth(), target.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    textures.invalidateBinding();
    glGenFramebuffers(1, &target.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && !pixels) {
        // A new target starts transparent whatever the colour mask says.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0.f, 0.f, 0.f, 0.f);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(mask.r, mask.g, mask.b, mask.a);
    }
    target.generation = generation;
    target.colour = name;
    target.restingCopy = 0;
    target.showsCopy = false;
    textures.adoptTarget(target.getTexture(), name);
    if (!complete) {
        GK_ERROR_RETURN(false, "a render target of %d x %d is not a complete framebuffer", target.getWidth(),
                        target.getHeight());
    }
    return true;
}

void GlesRenderer::Impl::tearDown()
{
    for (GlesRenderTarget* target : targets) showDrawnPicture(*target);  // the store deletes what it owns
    textures.destroy();
    for (GlesRenderTarget* target : targets) {
        if (target->generation == generation && target->fbo) glDeleteFramebuffers(1, &target->fbo);
        if (target->generation == generation && target->restingCopy) glDeleteTextures(1, &target->restingCopy);
        target->fbo = target->restingCopy = 0;
    }
    if (frameFbo) glDeleteFramebuffers(1, &frameFbo);
    if (frameTexture) glDeleteTextures(1, &frameTexture);
    if (frameDepth) glDeleteRenderbuffers(1, &frameDepth);
    frameFbo = frameTexture = frameDepth = 0;
    drawer.destroy();
}

GlesRenderer::Impl::~Impl()
{
    for (GlesRenderTarget* target : targets) target->detach();
    targets.clear();
}

void GlesRenderer::Impl::forgetTarget(GlesRenderTarget* target)
{
    flush();
    targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
    const auto pushed = std::find(stack.begin(), stack.end(), target);
    if (pushed != stack.end()) {
        GK_MISUSE("a render target was destroyed while drawing into it");
        stack.erase(pushed, stack.end());
        bindCurrent();
    }
    showDrawnPicture(*target);  // the store lets go of the target's own texture, never of the copy
    if (target->generation == generation && target->fbo) glDeleteFramebuffers(1, &target->fbo);
    if (target->generation == generation && target->restingCopy) glDeleteTextures(1, &target->restingCopy);
    target->fbo = target->restingCopy = 0;
}

// Llvmpipe retires the scenes it has drawn lazily and, once its pool of scenes is full, only ever reuses
// the first: a scene left in another slot keeps its references for good. If it drew into a target, the
// driver takes the target's texture for one still being drawn into, and every time a frame binds it for
// sampling, it flushes what the frame has drawn so far and waits for it (1 to 7 ms a frame for the
// spa's mask picture at rest, with frames finished one by one). A texture filled by a copy is never
// drawn into by a scene, so a target that stayed unchanged for a whole frame is copied once and shown
// from the copy until it is drawn into again. Software rasterisers only: a GPU has no such wait.
void GlesRenderer::Impl::copyAtRest(GlesRenderTarget& target)
{
    if (!target.restingCopy) {
        glGenTextures(1, &target.restingCopy);
        glBindTexture(GL_TEXTURE_2D, target.restingCopy);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target.getWidth(), target.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glBindTexture(GL_TEXTURE_2D, target.restingCopy);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target.getWidth(), target.getHeight());
    textures.invalidateBinding();
    GK_GL_CHECK("GlesRenderer::copyAtRest");
    textures.showTarget(target.getTexture(), target.restingCopy);
    target.showsCopy = true;
    bindCurrent();
}

// The target is drawn into: its picture is its own texture again.
void GlesRenderer::Impl::showDrawnPicture(GlesRenderTarget& target)
{
    target.drawnThisFrame = true;
    if (!target.showsCopy) return;
    textures.showTarget(target.getTexture(), target.colour);
    target.showsCopy = false;
}

// ---------------------------------------------------------------------------------------------------
// Targets and the draw list

void GlesRenderer::Impl::bindCurrent()
{
    if (stack.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer());
        glViewport(0, 0, surfaceWidth, surfaceHeight);
        const float w = frameCanvas.width > 0.f ? frameCanvas.width : static_cast<float>(surfaceWidth);
        const float h = frameCanvas.height > 0.f ? frameCanvas.height : static_cast<float>(surfaceHeight);
        drawer.setProjection(2.f / w, 2.f / h, -1.f, -1.f);
        return;
    }
    const GlesRenderTarget* target = stack.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glViewport(0, 0, target->getWidth(), target->getHeight());
    // Drawn upside down: the canvas top lands in texel row 0, so the target's texture reads like an
    // uploaded image (v = 0 is the top row) and glReadPixels returns rows top-down.
    drawer.setProjection(2.f / static_cast<float>(target->getWidth()), -2.f / static_cast<float>(target->getHeight()),
                         -1.f, 1.f);
}

// Plans what the nodes drew for the current target and draws the plan. The opaque pass needs the
// frame's depth buffer and every channel: render targets and masked drawing are only batched.
void GlesRenderer::Impl::flush()
{
    textures.deleteReleased();
    if (list->empty()) return;
    PlanTarget where;
    if (stack.empty()) {
        where.canvas = frameCanvas;
        where.pixelsWide = surfaceWidth;
        where.pixelsHigh = surfaceHeight;
    } else {
        const GlesRenderTarget* target = stack.back();
        where.canvas = {static_cast<float>(target->getWidth()), static_cast<float>(target->getHeight())};
        where.pixelsWide = target->getWidth();
        where.pixelsHigh = target->getHeight();
    }
    where.depthPasses = frameHasDepth && stack.empty() && mask == ColorMask::all();
    for (const DrawRun& run : list->runs()) stats.quads += run.count;
    const FramePlan& plan = planner.plan(*list, where, textures);
    stats.hiddenQuads += plan.hiddenQuads;
    stats.fragments += static_cast<uint64_t>(plan.fragments + 0.5);
    drawer.draw(plan, textures, stats);
    if (!stack.empty()) remember(*stack.back());
    list->clear();
}

void GlesRenderer::Impl::applyMask(ColorMask wanted)
{
    if (wanted == mask) return;
    flush();
    mask = wanted;
    glColorMask(mask.r, mask.g, mask.b, mask.a);
}

void GlesRenderer::Impl::clearCurrent(Color4F color)
{
    // Targets hold premultiplied pixels, like every texture; the current mask applies.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!stack.empty() && !replaying) {
        GlesRenderTarget& target = *stack.back();
        target.history().recordClear(color, mask);
        if (target.history().isOverLimit()) snapshot(target);
    }
}

// ---------------------------------------------------------------------------------------------------
// What targets hold, kept for a lost context (TargetHistory.h)

// The list just drawn into `target` joins its history, unless it drew a target's picture (whose
// pixels may change before a replay) or the history has grown too long: then the pixels are read back.
void GlesRenderer::Impl::remember(GlesRenderTarget& target)
{
    if (replaying) return;
    if (samplesATarget()) {
        snapshot(target);
        return;
    }
    target.history().recordDraw(*list, mask);
    if (target.history().isOverLimit()) snapshot(target);
}

bool GlesRenderer::Impl::samplesATarget() const
{
    for (const DrawRun& run : list->runs()) {
        for (const GlesRenderTarget* target : targets) {
            if (run.texture.get() == target->getTexture()) return true;
        }
    }
    return false;
}

void GlesRenderer::Impl::snapshot(GlesRenderTarget& target)
{
    std::vector<uint8_t> pixels = target.history().takeBase();
    pixels.resize(static_cast<size_t>(target.getWidth()) * static_cast<size_t>(target.getHeight()) * 4u);
    // Raw texels, premultiplied and in GL row order, exactly as they go back up.
    readPixels(target.fbo, target.getWidth(), target.getHeight(), pixels.data());
    target.history().rebase(std::move(pixels));
}

// On a new context, after the target was made again from its base: its steps drawn again in order.
void GlesRenderer::Impl::replay(GlesRenderTarget& target)
{
    const TargetHistory& history = target.history();
    if (history.steps().empty()) return;
    replaying = true;
    const ColorMask kept = mask;
    stack.push_back(&target);
    bindCurrent();
    for (const TargetHistory::Step& step : history.steps()) {
        applyMask(step.mask);
        if (step.isClear) {
            clearCurrent(step.color);
        } else {
            history.appendRuns(step, *list);
            flush();
        }
    }
    applyMask(kept);
    stack.pop_back();
    bindCurrent();
    replaying = false;
}

void GlesRenderer::Impl::readPixels(GLuint fbo, int width, int height, uint8_t* out)
{
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
    GK_GL_CHECK("GlesRenderer::readPixels");
    bindCurrent();
}

// ---------------------------------------------------------------------------------------------------
// The public face

GlesRenderer::GlesRenderer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) { m_impl->list = &getDrawList(); }

GlesRenderer::~GlesRenderer()
{
    if (!m_impl) return;
    m_impl->flush();
    m_impl->tearDown();
}

static std::unique_ptr<GlesRenderer::Impl> makeImpl(int width, int height, GlesOptions options)
{
    auto impl = std::make_unique<GlesRenderer::Impl>();
    impl->options = options;
    impl->surfaceWidth = std::max(1, width);
    impl->surfaceHeight = std::max(1, height);
    impl->frameCanvas = {static_cast<float>(impl->surfaceWidth), static_cast<float>(impl->surfaceHeight)};
    impl->targets.reserve(8);
    impl->stack.reserve(8);
    return impl;
}

std::unique_ptr<GlesRenderer> GlesRenderer::createHeadless(int width, int height, GlesOptions options)
{
    auto context = EglContext::create();
    if (!context) return nullptr;
    auto impl = makeImpl(width, height, options);
    impl->egl = std::move(context);
    impl->offscreenFrame = true;
    Impl* raw = impl.get();
    std::unique_ptr<GlesRenderer> renderer(new GlesRenderer(std::move(impl)));
    if (!raw->setUp()) return nullptr;
    return renderer;
}

std::unique_ptr<GlesRenderer> GlesRenderer::createForCurrentContext(int width, int height, GlesOptions options)
{
    if (!glGetString(GL_VERSION)) GK_ERROR_RETURN(nullptr, "no OpenGL ES context is current on this thread");
    auto impl = makeImpl(width, height, options);
    Impl* raw = impl.get();
    std::unique_ptr<GlesRenderer> renderer(new GlesRenderer(std::move(impl)));
    if (!raw->setUp()) return nullptr;
    return renderer;
}

void GlesRenderer::beginFrame(Size canvas)
{
    Impl& m = *m_impl;
    m.flush();
    if (!m.stack.empty()) {
        GK_MISUSE("a frame began while %zu render target(s) were still being drawn into", m.stack.size());
        m.stack.clear();
    }
    if (m.restingCopies) {
        for (GlesRenderTarget* target : m.targets) {
            if (!target->drawnThisFrame && !target->showsCopy) m.copyAtRest(*target);
            target->drawnThisFrame = false;
        }
    }
    m.frameCanvas = canvas;
    m.bindCurrent();
    setColorMask(ColorMask::all());
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    m.stats = {};
}

void GlesRenderer::flush() { m_impl->flush(); }

void GlesRenderer::endFrame()
{
    m_impl->flush();
    // Nothing presents the offscreen frame, so end it as a swap would: a software rasteriser otherwise
    // keeps every frame's queued drawing (the headless host grew by about 160 KB a frame).
    if (m_impl->offscreenFrame) glFlush();
}

void GlesRenderer::setColorMask(ColorMask mask) { m_impl->applyMask(mask); }

ColorMask GlesRenderer::getColorMask() const { return m_impl->mask; }

RefPtr<RenderTarget> GlesRenderer::createTarget(int width, int height)
{
    Impl& m = *m_impl;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        GK_ERROR_RETURN(nullptr, "cannot make a render target of %d x %d (sides 1..%d)", width, height,
                        static_cast<int>(maxSize));
    }
    m.flush();
    Image* image = Image::createWithPixels(
        width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0));
    Texture2D* texture = Texture2D::createWithImage(image, {});
    if (!texture) GK_ERROR_RETURN(nullptr, "cannot make the texture of a %d x %d render target", width, height);
    auto target = RefPtr<GlesRenderTarget>::adopt(new GlesRenderTarget(this, &m, width, height, texture));
    m.targets.push_back(target.get());
    const bool ok = m.makeTargetObjects(*target, nullptr);
    m.bindCurrent();
    if (!ok) return nullptr;
    return RefPtr<RenderTarget>(target.get());
}

void GlesRenderer::pushTarget(RenderTarget* target)
{
    Impl& m = *m_impl;
    auto* gles = static_cast<GlesRenderTarget*>(target);
    if (!target || target->getRenderer() != this) GK_MISUSE_RETURN(void(), "a target of another renderer (or none)");
    m.flush();
    m.showDrawnPicture(*gles);
    m.stack.push_back(gles);
    m.bindCurrent();
}

void GlesRenderer::popTarget()
{
    Impl& m = *m_impl;
    if (m.stack.empty()) GK_MISUSE_RETURN(void(), "a pop without a matching push");
    m.flush();
    m.stack.pop_back();
    m.bindCurrent();
}

void GlesRenderer::clear(Color4F color)
{
    Impl& m = *m_impl;
    m.flush();
    m.clearCurrent(color);
}

RefPtr<Image> GlesRenderer::readTarget(RenderTarget* target)
{
    Impl& m = *m_impl;
    if (!target || target->getRenderer() != this) return nullptr;
    m.flush();
    const auto* gles = static_cast<GlesRenderTarget*>(target);
    const int w = target->getWidth(), h = target->getHeight();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    m.readPixels(gles->fbo, w, h, pixels.data());
    // Rows come top-down already (targets are drawn upside down); images hold straight alpha.
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (pixels[i + c] * 255u + a / 2) / a));
    }
    return RefPtr<Image>(Image::createWithPixels(w, h, std::move(pixels)));
}

RefPtr<Image> GlesRenderer::readFramebuffer()
{
    Impl& m = *m_impl;
    m.flush();
    const int w = m.surfaceWidth, h = m.surfaceHeight;
    const size_t row = static_cast<size_t>(w) * 4u;
    std::vector<uint8_t> raw(row * static_cast<size_t>(h));
    m.readPixels(m.frameFramebuffer(), w, h, raw.data());
    std::vector<uint8_t> pixels(raw.size());
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * row, raw.data() + static_cast<size_t>(h - 1 - y) * row,
                    row);
    // A screen shows no transparency.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return RefPtr<Image>(Image::createWithPixels(w, h, std::move(pixels)));
}

void GlesRenderer::setSurfaceSize(int width, int height)
{
    Impl& m = *m_impl;
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == m.surfaceWidth && height == m.surfaceHeight) return;
    m.flush();
    m.surfaceWidth = width;
    m.surfaceHeight = height;
    if (m.offscreenFrame) {
        if (m.frameFbo) glDeleteFramebuffers(1, &m.frameFbo);
        if (m.frameTexture) glDeleteTextures(1, &m.frameTexture);
        if (m.frameDepth) glDeleteRenderbuffers(1, &m.frameDepth);
        m.makeFrameBuffer();
    }
    m.bindCurrent();
}

int GlesRenderer::getSurfaceWidth() const { return m_impl->surfaceWidth; }
int GlesRenderer::getSurfaceHeight() const { return m_impl->surfaceHeight; }

// Every target can be made again at any time; going to the background turns each history into pixels,
// so the pictures it held can go and a new context needs no replay.
void GlesRenderer::saveTargetsForBackground()
{
    Impl& m = *m_impl;
    m.flush();
    for (GlesRenderTarget* target : m.targets) {
        if (!target->history().steps().empty()) m.snapshot(*target);
    }
}

void GlesRenderer::recreateContext()
{
    Impl& m = *m_impl;
    // Every name of the old context is gone with it: forget them, never delete them. What nodes drew
    // for the old context is dropped with it.
    getDrawList().clear();
    m.drawer.abandon();
    m.textures.abandon();
    m.frameFbo = m.frameTexture = m.frameDepth = 0;
    for (GlesRenderTarget* target : m.targets) target->fbo = target->restingCopy = 0;
    if (!m.setUp()) GK_ERROR("the re-created GL context could not be set up");
}

uint32_t GlesRenderer::getDrawCallCount() const { return m_impl->stats.drawCalls; }
RenderStats GlesRenderer::getStats() const { return m_impl->stats; }

void GlesRenderer::finish()
{
    m_impl->flush();
    glFinish();
}

bool GlesRenderer::loseContext()
{
    if (!m_impl->egl) return false;
    return m_impl->egl->recreate();
}

EglContext* GlesRenderer::getEglContext() const { return m_impl->egl.get(); }

}  // namespace gk
