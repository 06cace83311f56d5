#pragma once
// The GLES backend's table of uploaded textures, and the planner's source of what it needs to know of
// them. A texture it takes in is registered with it under a handle (a slot index plus one, not a raw
// GL name): a slot says which GL texture to bind and how to map the quad's texture coordinates into
// it, because small textures share atlas pages so that sprites of different pictures still go out in
// one draw call. Every upload is premultiplied here, and each picture's coverage is measured as it
// goes up. A texture that dies gives its slot back at once; its GL texture is deleted at the next
// deleteReleased(), when this store's context is surely the current one. Each picture's outline is
// fitted as it goes up too.

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "engine/render/FramePlanner.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCoverage.h"
#include "engine/render/TextureOutline.h"

namespace gk {

class Texture2D;

/// The side of the atlas pages: as large as the context's textures allow, at most 2048, and never so
/// large that texture coordinates of `texCoordBits` mantissa bits (the fragment shader's: 23 for 32-bit
/// floats, 10 for the 16-bit floats of many phones' medium precision) step by more than half a texel.
[[nodiscard]] int atlasPageSide(int maxTextureSize, int texCoordBits);

/// Where a texture lives on the GPU and how its (u, v) in 0..1 map into the bound GL texture.
struct TextureSlot {
    GLuint name = 0;  // GL texture: the texture's own or its atlas page's
    float u0 = 0.f, v0 = 0.f, su = 1.f, sv = 1.f;  // u' = u0 + u * su, v' = v0 + v * sv
    int page = -1;  // atlas page, or -1 for a texture of its own
    bool target = false;  // a render target's colour buffer: drawn into, never uploaded from pixels
    bool live = false;
    TextureCoverage coverage;  // a render target's: all of it, never opaque
    TextureOutline outline;  // none for a render target
    Texture2D* texture = nullptr;  // registered under this slot (not owning; it unregisters by dying)
};

class TextureStore final : public PlanTextureSource, public TextureGpuOwner {
public:
    struct Settings {
        bool atlas = true;
        int atlasMaxSide = 512;
    };

    TextureStore() = default;
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Starts on the current context (makes the 1x1 white texture); `stats` counts uploads.
    void begin(Settings settings, RenderStats* stats);
    /// The context is gone: forgets every GL name without deleting it; every texture is unregistered
    /// and uploads again when next drawn.
    void abandon();
    /// Deletes every GL object on the current context, then forgets them as abandon() does.
    void destroy();

    /// The slot to draw `texture` with (null: white), uploading it first when it has no slot in this
    /// context or its pixels changed. A texture without pixels draws white.
    const TextureSlot& resolve(Texture2D* texture);
    /// The slot of `texture` as the planner sees it (its key is the GL texture to bind).
    PlanTexture planTexture(Texture2D* texture) override;
    /// Records `glName` (owned by the store from now on) as a render target's texture and gives it
    /// to `texture`.
    void adoptTarget(Texture2D* texture, GLuint glName);
    /// Draws `texture` (a target's, recorded by adoptTarget) from GL texture `glName` from now on: the
    /// target's own, or a copy of it the store does not own.
    void showTarget(Texture2D* texture, GLuint glName);
    /// A registered texture died or moved to another owner: its slot is free again.
    void releaseTextureGpu(uint32_t handle) override;
    /// Deletes the GL textures of the slots given back since the last call (on the current context).
    void deleteReleased();

    /// Binds `name` to unit 0 unless it already is (the store and the renderer share this cache).
    void bind(GLuint name);
    /// Forgets which texture is bound (after someone else bound one).
    void invalidateBinding() { m_bound = ~0u; }

private:
    struct Page {
        GLuint name = 0;
        int cursorX = 0, shelfY = 0, shelfHeight = 0;
        int live = 0;
    };

    uint32_t newSlot();
    void freeSlot(uint32_t index);
    bool placeInAtlas(int width, int height, int& page, int& x, int& y);
    /// Makes a clamped, linearly filtered RGBA texture and leaves it bound.
    GLuint makeTexture(int width, int height, const void* pixels);

    std::vector<TextureSlot> m_slots;  // slot 0 is plain white
    std::vector<uint32_t> m_freeSlots;
    std::vector<GLuint> m_released;  // GL textures of freed slots, deleted by deleteReleased()
    std::vector<Page> m_pages;
    std::vector<uint8_t> m_scratch;  // premultiplied (and padded) pixels on their way up; kept for reuse
    TextureCoverageMeter m_coverage;
    TextureOutlineFitter m_outlines;
    Settings m_settings;
    RenderStats* m_stats = nullptr;
    int m_pageSize = 2048;
    GLuint m_bound = ~0u;
};

}  // namespace gk
