#include "engine/render/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/EglContext.h"
#include "engine/render/VisibilityMap.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "render/GlCheck.h"
#include "render/QuadProgram.h"
#include "render/TextureStore.h"

namespace gk {
namespace {

/// What goes up to GL per corner: canvas position, depth (order in the opaque pass), colour, uv.
struct GlVertex {
    float x, y, z;
    Color4B color;
    float u, v;
};
static_assert(sizeof(GlVertex) == 24, "GlVertex is uploaded as it is");

/// A quad held back until the frame is resolved: the (trimmed) quad in its texture's coordinates,
/// where it lies in the bound GL texture, and, when `hasInner`, the part of it (s0, t0, s1, t1 along
/// bl->br and bl->tl) that is fully opaque and goes into the opaque pass.
struct DeferredQuad {
    Quad quad;
    float remap[4];  // u0, v0, su, sv of the texture slot
    float inner[4];
    GLuint texture;
    BlendFunc blend;
    bool hasInner;
    uint32_t shape;  // with an interior: its index among the frame's visibility shapes
};

// The opaque pass takes the interiors of at most this many quads, nearest first (quads opaque through
// and through always go in: they are drawn once either way). Far interiors lie mostly under nearer
// ones, so past this they cost their triangles (llvmpipe bins each one on the calling thread) and
// their rasterising for little they still hide; fewer when the hidden parts are left out anyway.
// Measured on a busy full-screen frame (bench/render).
constexpr size_t kMaxOpaquePassInteriors = 100;
constexpr size_t kMaxOpaquePassInteriorsWhenVisibleKnown = 75;

// Frames with more quads than this are resolved in parts (each part clears the depth buffer).
constexpr size_t kMaxDeferredQuads = 4096;

/// True when a fully transparent source texel leaves the destination as it was, so the transparent
/// margin of a picture may be left out of its quad.
bool transparentChangesNothing(BlendFunc blend)
{
    return blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::One ||
           blend.dst == BlendFactor::OneMinusSrcColor;
}

/// True when a source of alpha 1 simply replaces the destination.
bool opaqueReplaces(BlendFunc blend)
{
    return blend == BlendFunc::alphaPremultiplied() || blend == BlendFunc::alphaNonPremultiplied() ||
           blend == BlendFunc::disable();
}

/// A quad whose u runs along bl->br, v along bl->tl, drawn as a parallelogram in one colour: the shape
/// every sprite and particle emits, which can be cut into sub-rectangles of its picture.
bool isRegular(const Quad& q)
{
    auto close = [](float a, float b) { return a - b < 0.01f && b - a < 0.01f; };
    return q.bl.u == q.tl.u && q.br.u == q.tr.u && q.bl.v == q.br.v && q.tl.v == q.tr.v && q.bl.u != q.br.u &&
           q.bl.v != q.tl.v && close(q.tr.pos.x, q.br.pos.x + q.tl.pos.x - q.bl.pos.x) &&
           close(q.tr.pos.y, q.br.pos.y + q.tl.pos.y - q.bl.pos.y) && q.bl.color == q.br.color &&
           q.bl.color == q.tl.color && q.bl.color == q.tr.color;
}

/// The part of regular quad `q` between fractions s0..s1 along bl->br and t0..t1 along bl->tl. Shared
/// corners of neighbouring parts come out bit for bit the same, so the parts tile without cracks.
Quad subQuad(const Quad& q, float s0, float t0, float s1, float t1)
{
    const Vec2 e = q.br.pos - q.bl.pos, f = q.tl.pos - q.bl.pos;
    const float du = q.br.u - q.bl.u, dv = q.tl.v - q.bl.v;
    auto corner = [&](float s, float t) {
        return QuadVertex{q.bl.pos + e * s + f * t, q.bl.color, q.bl.u + du * s, q.bl.v + dv * t};
    };
    return {corner(s0, t0), corner(s1, t0), corner(s0, t1), corner(s1, t1)};
}

/// The fractions (s0, t0, s1, t1) of regular quad `q` that show texture rectangle `box` (u0, v0, u1, v1);
/// false when none of it does.
bool boxFractions(const Quad& q, const float box[4], float out[4])
{
    const float du = q.br.u - q.bl.u, dv = q.tl.v - q.bl.v;
    float s0 = (box[0] - q.bl.u) / du, s1 = (box[2] - q.bl.u) / du;
    float t0 = (box[1] - q.bl.v) / dv, t1 = (box[3] - q.bl.v) / dv;
    if (s0 > s1) std::swap(s0, s1);
    if (t0 > t1) std::swap(t0, t1);
    out[0] = std::max(s0, 0.f);
    out[1] = std::max(t0, 0.f);
    out[2] = std::min(s1, 1.f);
    out[3] = std::min(t1, 1.f);
    return out[0] < out[2] && out[1] < out[3];
}

bool isWhole(const float f[4]) { return f[0] == 0.f && f[1] == 0.f && f[2] == 1.f && f[3] == 1.f; }

// One persistent vertex buffer holds this many quads per draw call; a longer run is split.
constexpr size_t kMaxQuadsPerCall = 8192;  // 32768 vertices: indices still fit in 16 bits
// The vertex buffer holds several calls' worth before it is orphaned and refilled from the start.
constexpr size_t kVertexBufferBytes = kMaxQuadsPerCall * 4 * sizeof(GlVertex) * 4;

// Generations are unique across every renderer and context of the process, so a texture uploaded by
// a renderer that has since gone never passes for one of the current context.
uint32_t nextGeneration()
{
    static std::atomic<uint32_t> counter{0};
    return ++counter;
}

GlesRenderer::Impl* s_active = nullptr;  // the renderer textures give their slots back to

}  // namespace

// ---------------------------------------------------------------------------------------------------
// A render target's GL side: a framebuffer object with the target's texture as its colour buffer.

class GlesRenderTarget final : public RenderTarget {
public:
    GlesRenderTarget(Renderer* renderer, GlesRenderer::Impl* owner, int width, int height, Texture2D* texture)
        : RenderTarget(renderer, width, height, texture), m_owner(owner)
    {
    }
    ~GlesRenderTarget() override;

    void detach()
    {
        m_owner = nullptr;
        m_renderer = nullptr;
    }
    std::vector<uint8_t>& saved() { return m_savedPixels; }

    GLuint fbo = 0;
    uint32_t generation = 0;

private:
    GlesRenderer::Impl* m_owner;  // not owning
};

struct GlesRenderer::Impl {
    GlesOptions options;
    std::unique_ptr<EglContext> egl;  // headless only
    bool offscreenFrame = false;
    int surfaceWidth = 0, surfaceHeight = 0;
    Size frameCanvas;

    uint32_t generation = 0;
    QuadProgram program;
    TextureStore textures;
    GLuint vbo = 0, ibo = 0;
    size_t vboCursor = 0;
    GLuint frameFbo = 0, frameTexture = 0, frameDepth = 0;  // the headless frame
    bool frameHasDepth = false;

    // The open batch: quads waiting in `staging` for one draw call.
    std::vector<GlVertex> staging;
    // Quads of the frame held back for the opaque pass (reserved once, reused every frame).
    std::vector<DeferredQuad> deferred;
    // What of the held-back quads with opaque interiors can be seen: this frame's shapes, the last
    // frame's (a second frame alike is worth the work), and those the ranges were worked out for.
    bool softwareRasterizer = false;
    VisibilityMap visibility;
    std::vector<VisibilityShape> shapes, lastShapes, rangeShapes;
    std::vector<VisibleRange> ranges;
    bool rangesValid = false;  // for rangeShapes on the current surface
    size_t pendingQuads = 0;
    GLuint pendingTexture = 0;
    BlendFunc pendingBlend;

    // What GL has now, so redundant state calls are skipped.
    bool blendEnabled = false;
    BlendFunc glBlend{BlendFactor::One, BlendFactor::Zero};
    float projection[4] = {0.f, 0.f, 0.f, 0.f};
    bool projectionSent = false;

    ColorMask mask;
    std::vector<GlesRenderTarget*> targets;  // every live target (not owning)
    std::vector<GlesRenderTarget*> stack;    // pushed targets, innermost last (not owning)
    RenderStats stats;

    ~Impl();
    bool setUp();
    void tearDown();
    bool makeFrameBuffer();
    bool makeTargetObjects(GlesRenderTarget& target, const void* pixels);

    void bindCurrent();
    void setProjection(float sx, float sy, float tx, float ty);
    void flush();
    void flushBatch();
    void resolveDeferred();
    const VisibleRange* visibleRanges();
    void append(GLuint texture, BlendFunc blend, const GlVertex* corners, float z);
    bool deferring() const { return options.occlusion && frameHasDepth && stack.empty() && mask == ColorMask::all(); }
    void applyBlend(BlendFunc blend);
    void forgetTarget(GlesRenderTarget* target);
    GLuint frameFramebuffer() const { return offscreenFrame ? frameFbo : 0; }
    void readPixels(GLuint fbo, int width, int height, uint8_t* out);
};

GlesRenderTarget::~GlesRenderTarget()
{
    if (m_owner) m_owner->forgetTarget(this);
}

// ---------------------------------------------------------------------------------------------------
// Set-up, lost contexts and tear-down

static void onTextureReleased(Texture2D* texture)
{
    if (s_active && texture->gpuGeneration == s_active->generation) s_active->textures.release(texture);
}

bool GlesRenderer::Impl::setUp()
{
    generation = nextGeneration();
    if (!program.build()) return false;
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = rendererName ? rendererName : "";
    softwareRasterizer = name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos ||
                         name.find("SwiftShader") != std::string_view::npos;
    rangesValid = false;
    textures.begin(generation, {options.atlas, options.atlasMaxSide}, &stats);

    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kVertexBufferBytes), nullptr, GL_STREAM_DRAW);
    vboCursor = 0;
    std::vector<uint16_t> indices(kMaxQuadsPerCall * 6);
    for (size_t q = 0; q < kMaxQuadsPerCall; ++q) {
        // bl, br, tl, tr -> two triangles (bl, br, tl) and (tl, br, tr).
        const auto base = static_cast<uint16_t>(q * 4);
        uint16_t* out = indices.data() + q * 6;
        out[0] = base;
        out[1] = static_cast<uint16_t>(base + 1);
        out[2] = static_cast<uint16_t>(base + 2);
        out[3] = static_cast<uint16_t>(base + 2);
        out[4] = static_cast<uint16_t>(base + 1);
        out[5] = static_cast<uint16_t>(base + 3);
    }
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(QuadProgram::kPosition);
    glEnableVertexAttribArray(QuadProgram::kColor);
    glEnableVertexAttribArray(QuadProgram::kTexCoord);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glDisable(GL_BLEND);
    blendEnabled = false;
    glBlend = {BlendFactor::One, BlendFactor::Zero};
    glBlendFunc(GL_ONE, GL_ZERO);
    glColorMask(mask.r, mask.g, mask.b, mask.a);
    projectionSent = false;
    pendingQuads = 0;

    if (offscreenFrame) {
        if (!makeFrameBuffer()) return false;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint depthBits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        frameHasDepth = depthBits > 0;
    }
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    for (GlesRenderTarget* target : targets) {
        std::vector<uint8_t>& saved = target->saved();
        const bool restore = saved.size() == static_cast<size_t>(target->width()) * static_cast<size_t>(target->height()) * 4u;
        if (!makeTargetObjects(*target, restore ? saved.data() : nullptr)) return false;
        std::vector<uint8_t>().swap(saved);  // the GPU has it again; give the memory back
    }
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
        logError("renderer: the offscreen frame of %d x %d is not a complete framebuffer", surfaceWidth, surfaceHeight);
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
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
    textures.adoptTarget(target.texture(), name);
    if (!complete) {
        logError("renderer: a render target of %d x %d is not a complete framebuffer", target.width(), target.height());
        return false;
    }
    return true;
}

void GlesRenderer::Impl::tearDown()
{
    textures.destroy();
    for (GlesRenderTarget* target : targets) {
        if (target->generation == generation && target->fbo) glDeleteFramebuffers(1, &target->fbo);
        target->fbo = 0;
    }
    if (frameFbo) glDeleteFramebuffers(1, &frameFbo);
    if (frameTexture) glDeleteTextures(1, &frameTexture);
    if (frameDepth) glDeleteRenderbuffers(1, &frameDepth);
    frameFbo = frameTexture = frameDepth = 0;
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
    vbo = ibo = 0;
    program.destroy();
}

GlesRenderer::Impl::~Impl()
{
    if (s_active == this) {
        s_active = nullptr;
        setTextureReleaseHook(nullptr);
    }
    for (GlesRenderTarget* target : targets) target->detach();
    targets.clear();
}

void GlesRenderer::Impl::forgetTarget(GlesRenderTarget* target)
{
    flush();
    targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
    const auto pushed = std::find(stack.begin(), stack.end(), target);
    if (pushed != stack.end()) {
        logError("renderer: a render target was destroyed while drawing into it");
        stack.erase(pushed, stack.end());
        bindCurrent();
    }
    if (target->generation == generation && target->fbo) glDeleteFramebuffers(1, &target->fbo);
    target->fbo = 0;
}

// ---------------------------------------------------------------------------------------------------
// Targets, projection and batching

void GlesRenderer::Impl::setProjection(float sx, float sy, float tx, float ty)
{
    if (projectionSent && projection[0] == sx && projection[1] == sy && projection[2] == tx && projection[3] == ty)
        return;
    projection[0] = sx;
    projection[1] = sy;
    projection[2] = tx;
    projection[3] = ty;
    glUniform4f(program.projectionLocation(), sx, sy, tx, ty);
    projectionSent = true;
}

void GlesRenderer::Impl::bindCurrent()
{
    if (stack.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameFramebuffer());
        glViewport(0, 0, surfaceWidth, surfaceHeight);
        const float w = frameCanvas.width > 0.f ? frameCanvas.width : static_cast<float>(surfaceWidth);
        const float h = frameCanvas.height > 0.f ? frameCanvas.height : static_cast<float>(surfaceHeight);
        setProjection(2.f / w, 2.f / h, -1.f, -1.f);
        return;
    }
    const GlesRenderTarget* target = stack.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    glViewport(0, 0, target->width(), target->height());
    // Drawn upside down: the canvas top lands in texel row 0, so the target's texture reads like an
    // uploaded image (v = 0 is the top row) and glReadPixels returns rows top-down.
    setProjection(2.f / static_cast<float>(target->width()), -2.f / static_cast<float>(target->height()), -1.f, 1.f);
}

void GlesRenderer::Impl::applyBlend(BlendFunc blend)
{
    // (ONE, ZERO) is a plain copy: the same result with blending off, and far cheaper in software.
    const bool wantBlend = !(blend == BlendFunc::disable());
    if (wantBlend != blendEnabled) {
        if (wantBlend)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        blendEnabled = wantBlend;
    }
    if (wantBlend && !(blend == glBlend)) {
        glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
        glBlend = blend;
    }
}

void GlesRenderer::Impl::flush()
{
    resolveDeferred();
    flushBatch();
}

void GlesRenderer::Impl::flushBatch()
{
    if (pendingQuads == 0) return;
    textures.bind(pendingTexture);
    applyBlend(pendingBlend);
    const size_t bytes = pendingQuads * 4 * sizeof(GlVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    if (vboCursor + bytes > kVertexBufferBytes) {
        // Orphan the store so the driver need not wait for draws still reading the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kVertexBufferBytes), nullptr, GL_STREAM_DRAW);
        vboCursor = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vboCursor), static_cast<GLsizeiptr>(bytes), staging.data());
    const auto base = static_cast<uintptr_t>(vboCursor);
    constexpr auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    glVertexAttribPointer(QuadProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(GlVertex, x)));
    glVertexAttribPointer(QuadProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(base + offsetof(GlVertex, color)));
    glVertexAttribPointer(QuadProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(GlVertex, u)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pendingQuads * 6), GL_UNSIGNED_SHORT, nullptr);
    GK_GL_CHECK("GlesRenderer::flush");
    vboCursor += bytes;
    ++stats.drawCalls;
    pendingQuads = 0;
}

void GlesRenderer::Impl::append(GLuint texture, BlendFunc blend, const GlVertex* corners, float z)
{
    const size_t perCall = options.batching ? kMaxQuadsPerCall : 1;
    if (pendingQuads > 0 && (texture != pendingTexture || !(blend == pendingBlend) || pendingQuads == perCall))
        flushBatch();
    pendingTexture = texture;
    pendingBlend = blend;
    GlVertex* out = staging.data() + pendingQuads * 4;
    for (int k = 0; k < 4; ++k) {
        out[k] = corners[k];
        out[k].z = z;
    }
    ++pendingQuads;
}

// The visible range of every held-back quad with an opaque interior (in their order), or null. Worked
// out pixel by pixel only on a software rasteriser, which pays for every pixel and triangle the depth
// test would throw away, and only once the same quads come twice in a row; kept while they stay.
const VisibleRange* GlesRenderer::Impl::visibleRanges()
{
    if (!options.exactVisibility || !softwareRasterizer) return nullptr;
    if (shapes.capacity() == 0) {
        for (auto* list : {&shapes, &lastShapes, &rangeShapes}) list->reserve(kMaxDeferredQuads);
        ranges.reserve(kMaxDeferredQuads);
    }
    // Frame pixels, as the rasteriser will see the quads (the canvas is stretched onto the surface).
    const float kx = frameCanvas.width > 0.f ? static_cast<float>(surfaceWidth) / frameCanvas.width : 1.f;
    const float ky = frameCanvas.height > 0.f ? static_cast<float>(surfaceHeight) / frameCanvas.height : 1.f;
    auto toFrame = [kx, ky](Vec2 p) { return Vec2{p.x * kx, p.y * ky}; };
    shapes.clear();
    for (DeferredQuad& d : deferred) {
        if (!d.hasInner) continue;
        d.shape = static_cast<uint32_t>(shapes.size());
        VisibilityShape& shape = shapes.emplace_back();
        shape.bl = toFrame(d.quad.bl.pos);
        shape.br = toFrame(d.quad.br.pos);
        shape.tl = toFrame(d.quad.tl.pos);
        std::copy(d.inner, d.inner + 4, shape.inner);
    }
    auto same = [](const std::vector<VisibilityShape>& a, const std::vector<VisibilityShape>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(VisibilityShape)) == 0;
    };
    if (rangesValid && same(shapes, rangeShapes)) return ranges.data();
    if (shapes.empty() || !same(shapes, lastShapes)) {
        std::swap(shapes, lastShapes);  // moving: draw as always, and see whether the next frame is alike
        return nullptr;
    }
    ranges.resize(shapes.size());
    visibility.compute(shapes.data(), shapes.size(), surfaceWidth, surfaceHeight, ranges.data());
    std::swap(shapes, rangeShapes);
    rangesValid = true;
    return ranges.data();
}

// The frame's held-back quads, in two passes. Quad i of n gets depth 1 - 2 (i + 1) / (n + 1), so a
// later quad is nearer. First the opaque interiors, nearest first, writing depth: each visible pixel
// of them is shaded once and whatever they hide is never shaded. Then every quad in its own order,
// blended as asked, testing depth without writing it: a pixel hidden by a nearer opaque interior is
// skipped, and so is the quad's own interior (equal depth). The result is that of drawing the quads
// back to front, because an opaque interior drawn with blending simply replaces what lies below.
// When the visible ranges are known, a quad with an interior is cut to its range in both passes and
// left out where it has none: what lies outside is under nearer opaque interiors.
void GlesRenderer::Impl::resolveDeferred()
{
    if (deferred.empty()) return;
    flushBatch();
    const size_t n = deferred.size();
    const float step = 2.f / static_cast<float>(n + 1);
    const VisibleRange* visible = visibleRanges();
    auto emit = [this](const DeferredQuad& d, BlendFunc blend, const float f[4], float z) {
        const Quad q = isWhole(f) ? d.quad : subQuad(d.quad, f[0], f[1], f[2], f[3]);
        GlVertex corners[4];
        const QuadVertex* in = &q.bl;
        for (int k = 0; k < 4; ++k)
            corners[k] = {in[k].pos.x, in[k].pos.y, z, in[k].color, d.remap[0] + in[k].u * d.remap[2],
                          d.remap[1] + in[k].v * d.remap[3]};
        append(d.texture, blend, corners, z);
    };
    // The part of quad d to draw (its visible range, or all of it); false when none.
    auto part = [visible](const DeferredQuad& d, float out[4]) {
        const VisibleRange* range = visible && d.hasInner ? &visible[d.shape] : nullptr;
        if (range && range->hidden) return false;
        const VisibleRange all{0.f, 0.f, 1.f, 1.f, false};
        const VisibleRange& r = range ? *range : all;
        out[0] = r.s0;
        out[1] = r.t0;
        out[2] = r.s1;
        out[3] = r.t1;
        return out[0] < out[2] && out[1] < out[3];
    };
    if (visible)
        for (const DeferredQuad& d : deferred)
            if (d.hasInner && visible[d.shape].hidden) ++stats.hiddenQuads;

    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    size_t interiors = 0;
    const size_t limit = visible ? kMaxOpaquePassInteriorsWhenVisibleKnown : kMaxOpaquePassInteriors;
    for (size_t i = n; i-- > 0;) {
        const DeferredQuad& d = deferred[i];
        if (!d.hasInner) continue;
        float cut[4];
        if (!part(d, cut)) continue;  // hidden: counts for nothing
        const float* f = d.inner;
        if (!isWhole(f) && ++interiors > limit) continue;  // blended whole in the second pass
        const float inner[4] = {std::max(f[0], cut[0]), std::max(f[1], cut[1]), std::min(f[2], cut[2]), std::min(f[3], cut[3])};
        if (inner[0] < inner[2] && inner[1] < inner[3]) emit(d, BlendFunc::disable(), inner, 1.f - step * static_cast<float>(i + 1));
    }
    flushBatch();
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < n; ++i) {
        const DeferredQuad& d = deferred[i];
        // A quad that is opaque through and through is finished; any other is drawn whole (or as far as
        // it can be seen): its own interior has exactly its depth and fails the test, which costs less
        // than cutting it into strips.
        if (d.hasInner && isWhole(d.inner)) continue;
        float cut[4];
        if (!part(d, cut)) continue;
        emit(d, d.blend, cut, 1.f - step * static_cast<float>(i + 1));
    }
    flushBatch();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    deferred.clear();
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

GlesRenderer::GlesRenderer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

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
    impl->staging.resize(kMaxQuadsPerCall * 4);
    impl->deferred.reserve(kMaxDeferredQuads);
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
    s_active = raw;
    setTextureReleaseHook(&onTextureReleased);
    return renderer;
}

std::unique_ptr<GlesRenderer> GlesRenderer::createForCurrentContext(int width, int height, GlesOptions options)
{
    if (!glGetString(GL_VERSION)) {
        logError("renderer: no OpenGL ES context is current on this thread");
        return nullptr;
    }
    auto impl = makeImpl(width, height, options);
    Impl* raw = impl.get();
    std::unique_ptr<GlesRenderer> renderer(new GlesRenderer(std::move(impl)));
    if (!raw->setUp()) return nullptr;
    s_active = raw;
    setTextureReleaseHook(&onTextureReleased);
    return renderer;
}

void GlesRenderer::beginFrame(Size canvas)
{
    Impl& m = *m_impl;
    m.flush();
    if (!m.stack.empty()) {
        logError("renderer: a frame began while %zu render target(s) were still being drawn into", m.stack.size());
        m.stack.clear();
    }
    m.frameCanvas = canvas;
    m.bindCurrent();
    setColorMask(ColorMask::all());
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    m.stats = {};
}

void GlesRenderer::drawQuads(Texture2D* texture, BlendFunc blend, const Quad* quads, size_t count)
{
    Impl& m = *m_impl;
    if (count == 0 || !quads) return;
    // The slot is copied: nothing below uploads, but the table may grow on the next call.
    const TextureSlot slot = m.textures.resolve(texture);
    const bool trim = m.options.trim && slot.hasMargin && transparentChangesNothing(blend);
    const bool deferring = m.deferring();
    const bool opaquePass = deferring && slot.hasOpaque && opaqueReplaces(blend);
    if (!deferring) m.resolveDeferred();
    auto toGl = [&slot](const Quad& q, GlVertex* out) {
        const QuadVertex* in = &q.bl;
        for (int k = 0; k < 4; ++k)
            out[k] = {in[k].pos.x, in[k].pos.y, 0.f, in[k].color, slot.u0 + in[k].u * slot.su, slot.v0 + in[k].v * slot.sv};
    };
    m.stats.quads += static_cast<uint32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        const Quad* quad = &quads[i];
        Quad trimmed;
        const bool regular = (trim || opaquePass) && isRegular(*quad);
        if (trim && regular) {
            float f[4];
            if (!boxFractions(*quad, slot.visible, f)) continue;  // nothing of it would show
            if (!isWhole(f)) {
                trimmed = subQuad(*quad, f[0], f[1], f[2], f[3]);
                quad = &trimmed;
            }
        }
        if (!deferring) {
            GlVertex corners[4];
            toGl(*quad, corners);
            m.append(slot.name, blend, corners, 0.f);
            continue;
        }
        if (m.deferred.size() == kMaxDeferredQuads) m.resolveDeferred();
        DeferredQuad& d = m.deferred.emplace_back();
        d.quad = *quad;
        d.remap[0] = slot.u0;
        d.remap[1] = slot.v0;
        d.remap[2] = slot.su;
        d.remap[3] = slot.sv;
        d.texture = slot.name;
        d.blend = blend;
        d.hasInner = opaquePass && regular && quad->bl.color.a == 255 && boxFractions(*quad, slot.opaque, d.inner);
    }
    if (!m.options.batching) m.flush();
}

void GlesRenderer::flush() { m_impl->flush(); }

void GlesRenderer::endFrame()
{
    m_impl->flush();
    // Nothing presents the offscreen frame, so end it as a swap would: a software rasteriser otherwise
    // keeps every frame's queued drawing (the headless host grew by about 160 KB a frame).
    if (m_impl->offscreenFrame) glFlush();
}

void GlesRenderer::setColorMask(ColorMask mask)
{
    Impl& m = *m_impl;
    if (mask == m.mask) return;
    m.flush();
    m.mask = mask;
    glColorMask(mask.r, mask.g, mask.b, mask.a);
}

ColorMask GlesRenderer::colorMask() const { return m_impl->mask; }

RefPtr<RenderTarget> GlesRenderer::createTarget(int width, int height)
{
    Impl& m = *m_impl;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        logError("renderer: cannot make a render target of %d x %d (sides 1..%d)", width, height, static_cast<int>(maxSize));
        return nullptr;
    }
    m.flush();
    Image* image = Image::createWithPixels(width, height,
                                           std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0));
    Texture2D* texture = Texture2D::createWithImage(image, {});
    if (!texture) {
        logError("renderer: cannot make the texture of a %d x %d render target", width, height);
        return nullptr;
    }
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
    if (!target || target->renderer() != this) {
        logError("renderer: pushTarget with a target of another renderer (or none)");
        return;
    }
    m.flush();
    std::vector<uint8_t>().swap(gles->saved());  // drawing makes a background copy stale
    m.stack.push_back(gles);
    m.bindCurrent();
}

void GlesRenderer::popTarget()
{
    Impl& m = *m_impl;
    if (m.stack.empty()) {
        logError("renderer: popTarget without a matching pushTarget");
        return;
    }
    m.flush();
    m.stack.pop_back();
    m.bindCurrent();
}

void GlesRenderer::clear(Color4F color)
{
    Impl& m = *m_impl;
    m.flush();
    // Targets hold premultiplied pixels, like every texture; the mask set by the caller applies.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

RefPtr<Image> GlesRenderer::readTarget(RenderTarget* target)
{
    Impl& m = *m_impl;
    if (!target || target->renderer() != this) return nullptr;
    m.flush();
    const auto* gles = static_cast<GlesRenderTarget*>(target);
    const int w = target->width(), h = target->height();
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
        std::memcpy(pixels.data() + static_cast<size_t>(y) * row, raw.data() + static_cast<size_t>(h - 1 - y) * row, row);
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
    // The same quads on a larger frame may reach pixels that were off the smaller one.
    m.rangesValid = false;
    if (m.offscreenFrame) {
        if (m.frameFbo) glDeleteFramebuffers(1, &m.frameFbo);
        if (m.frameTexture) glDeleteTextures(1, &m.frameTexture);
        if (m.frameDepth) glDeleteRenderbuffers(1, &m.frameDepth);
        m.makeFrameBuffer();
    }
    m.bindCurrent();
}

int GlesRenderer::surfaceWidth() const { return m_impl->surfaceWidth; }
int GlesRenderer::surfaceHeight() const { return m_impl->surfaceHeight; }

void GlesRenderer::saveTargetsForBackground()
{
    Impl& m = *m_impl;
    m.flush();
    for (GlesRenderTarget* target : m.targets) {
        std::vector<uint8_t>& saved = target->saved();
        saved.resize(static_cast<size_t>(target->width()) * static_cast<size_t>(target->height()) * 4u);
        // Raw texels, premultiplied and in GL row order, exactly as they go back up.
        m.readPixels(target->fbo, target->width(), target->height(), saved.data());
    }
}

void GlesRenderer::recreateContext()
{
    Impl& m = *m_impl;
    // Every name of the old context is gone with it: forget them, never delete them.
    m.pendingQuads = 0;
    m.program.abandon();
    m.textures.abandon();
    m.vbo = m.ibo = 0;
    m.frameFbo = m.frameTexture = m.frameDepth = 0;
    m.deferred.clear();
    for (GlesRenderTarget* target : m.targets) target->fbo = 0;
    if (!m.setUp()) logError("renderer: the re-created GL context could not be set up");
}

uint32_t GlesRenderer::drawCallCount() const { return m_impl->stats.drawCalls; }
RenderStats GlesRenderer::stats() const { return m_impl->stats; }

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

EglContext* GlesRenderer::eglContext() const { return m_impl->egl.get(); }

}  // namespace gk
