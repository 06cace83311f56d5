/*
 * Turns engine textures into GL textures on demand and remembers where each one lives. resolve()
 * is the centre: it finds a texture's slot through the handle registered on the texture, or
 * premultiplies the pixels, uploads them to an atlas page or a texture of their own, and registers
 * the new slot. Freed slots go on a reuse list, while their GL names wait in m_released until
 * deleteReleased() runs. begin() must come first, because slot 0, the white fallback, is made
 * there. bind() and makeTexture() share m_bound, which mirrors GL's current binding.
 */
#include "gles/TextureStore.h"

#include <algorithm>
#include <cstring>

#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "gles/GlCheck.h"

namespace gk {
namespace {

// Pages beyond this many would cost more memory than the draw calls they save.
constexpr size_t kMaxAtlasPages = 3;
// Each atlased picture gets a one-texel border copied from its own edge, so linear filtering at its
// edge reads what clamping would have given and never a neighbour.
constexpr int kPad = 1;

// The mantissa bits of the fragment shader's texture coordinates: high precision where it has it (the
// quad program asks for it then), else medium, which has at least 10 bits.
int fragmentTexCoordBits()
{
    GLint range[2] = {0, 0};
    GLint bits = 0;
    // A shader without high precision reports zero bits here, which is what selects the medium
    // precision query below.
    glGetShaderPrecisionFormat(GL_FRAGMENT_SHADER, GL_HIGH_FLOAT, range, &bits);
    if (bits == 0) glGetShaderPrecisionFormat(GL_FRAGMENT_SHADER, GL_MEDIUM_FLOAT, range, &bits);
    return std::max(10, static_cast<int>(bits));
}

// Adding 127 rounds to nearest instead of down: c = 200, a = 129 gives 25927 / 255 = 101. With c =
// 255 the result is exactly a, so a colour never exceeds its alpha.
inline uint8_t premultiply(uint8_t c, uint8_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }

}  // namespace

int atlasPageSide(int maxTextureSize, int texCoordBits)
{
    // Coordinates in [0.5, 1) step by 2^-(bits + 1): half a texel of a page of 2^bits texels.
    const int addressable = texCoordBits >= 11 ? 2048 : 1 << std::max(6, texCoordBits);
    // With 10 bits the page is at most 1 << 10 = 1024 texels, where a step of 2^-11 is half a
    // texel. From 11 bits on, 2048 and the context's own limit decide. The floor of 64 is applied
    // last.
    return std::max(64, std::min({2048, maxTextureSize, addressable}));
}

TextureStore::~TextureStore() { abandon(); }

void TextureStore::begin(Settings settings, RenderStats* stats)
{
    m_settings = settings;
    m_stats = stats;
    m_slots.clear();
    m_freeSlots.clear();
    m_pages.clear();
    m_bound = ~0u;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    m_pageSize = atlasPageSide(static_cast<int>(maxSize), fragmentTexCoordBits());
    // This has to be the first slot pushed: resolve() returns index 0 for a null or pixelless
    // texture, and freeSlot() refuses to free it.
    const uint8_t white[4] = {255, 255, 255, 255};
    TextureSlot slot;
    slot.name = makeTexture(1, 1, white);
    slot.live = true;
    slot.coverage = TextureCoverage::opaqueWhole();
    m_slots.push_back(slot);
}

void TextureStore::abandon()
{
    // Handles are indices into m_slots, so each texture must drop its registration before the
    // table is emptied.
    for (const TextureSlot& slot : m_slots)
        if (slot.texture) slot.texture->unregisterGpu(*this);
    m_slots.clear();
    m_freeSlots.clear();
    m_released.clear();
    m_pages.clear();
    m_bound = ~0u;
}

void TextureStore::destroy()
{
    // The GL deletions come first because abandon() forgets the names they need.
    deleteReleased();
    // Slots on a page carry the page's name, so they are skipped here and each page is deleted
    // once below.
    for (const TextureSlot& slot : m_slots)
        if (slot.live && slot.page < 0 && slot.name) glDeleteTextures(1, &slot.name);
    for (const Page& page : m_pages) glDeleteTextures(1, &page.name);
    abandon();
}

void TextureStore::deleteReleased()
{
    if (m_released.empty()) return;
    glDeleteTextures(static_cast<GLsizei>(m_released.size()), m_released.data());
    m_released.clear();
}

void TextureStore::bind(GLuint name)
{
    // The early return is right only while m_bound matches GL; whoever binds a texture by other
    // means must call invalidateBinding(). The value ~0u stands for an unknown binding and forces
    // the next call through.
    if (m_bound == name) return;
    glBindTexture(GL_TEXTURE_2D, name);
    m_bound = name;
}

GLuint TextureStore::makeTexture(int width, int height, const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2.0 samples a texture whose sides are not powers of two only with clamped wrapping
    // and a filter without mipmaps, and pictures come in any size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    GK_GL_CHECK("TextureStore::makeTexture");
    m_bound = name;
    return name;
}

// The slot handed out holds default values and is not live yet; the caller fills it in and marks
// it live.
uint32_t TextureStore::newSlot()
{
    if (!m_freeSlots.empty()) {
        const uint32_t index = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_slots[index] = TextureSlot{};
        return index;
    }
    m_slots.emplace_back();
    return static_cast<uint32_t>(m_slots.size() - 1);
}

bool TextureStore::placeInAtlas(int width, int height, int& pageIndex, int& x, int& y)
{
    // Pages are tried in order and a new one is made only when all existing ones refuse. The loop
    // ends with a place found or, once kMaxAtlasPages pages exist and none fits, with false.
    for (size_t i = 0;; ++i) {
        if (i == m_pages.size()) {
            if (m_pages.size() >= kMaxAtlasPages) return false;
            Page page;
            page.name = makeTexture(m_pageSize, m_pageSize, nullptr);
            m_pages.push_back(page);
        }
        Page& page = m_pages[i];
        if (page.live == 0) page.cursorX = page.shelfY = page.shelfHeight = 0;  // empty: start over
        // Shelf packing: fill the open shelf left to right, open a new one below when the row is full.
        if (page.cursorX + width > m_pageSize) {
            // On a 1024 page with cursorX at 1000, a picture 34 wide would end at 1034, so it
            // starts a new shelf at x = 0 below the tallest picture of the old one. The rest of
            // the old shelf stays unused until the page is empty.
            page.shelfY += page.shelfHeight;
            page.cursorX = 0;
            page.shelfHeight = 0;
        }
        if (page.cursorX + width <= m_pageSize && page.shelfY + height <= m_pageSize) {
            x = page.cursorX;
            y = page.shelfY;
            page.cursorX += width;
            page.shelfHeight = std::max(page.shelfHeight, height);
            ++page.live;
            pageIndex = static_cast<int>(i);
            return true;
        }
    }
}

PlanTexture TextureStore::planTexture(Texture2D* texture)
{
    // This may upload, so it needs the current context just as resolve() does.
    const TextureSlot& slot = resolve(texture);
    return {slot.name, slot.u0, slot.v0, slot.su, slot.sv, slot.coverage, slot.outline.bands ? &slot.outline : nullptr};
}

// A registered texture whose version still matches returns at once. Otherwise any old slot is
// given up and the pixels go through the full upload path.
const TextureSlot& TextureStore::resolve(Texture2D* texture)
{
    if (!texture) return m_slots[0];
    const Texture2D::GpuRegistration& gpu = texture->getGpu();
    if (gpu.owner == this) {
        const uint32_t index = gpu.handle - 1;  // registered here: its slot is live
        const TextureSlot& slot = m_slots[index];
        // A target's content is drawn by the GPU, so a changed content version must not cause an
        // upload over it.
        if (slot.target || gpu.version == texture->getContentVersion()) return slot;
        // The pixels changed: upload them again below.
        texture->unregisterGpu(*this);
        freeSlot(index);
    }
    // A missing image, an empty one or one with fewer than width * height * 4 bytes falls back to
    // white without being registered, so the next draw looks at it again.
    const Image* image = texture->getImage();
    const int width = image ? image->getWidth() : 0;
    const int height = image ? image->getHeight() : 0;
    if (width <= 0 || height <= 0 ||
        image->getPixels().size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4u)
        return m_slots[0];

    const bool atlas = m_settings.atlas && width <= m_settings.atlasMaxSide && height <= m_settings.atlasMaxSide;
    const int pad = atlas ? kPad : 0;
    const int paddedWidth = width + 2 * pad;
    const int paddedHeight = height + 2 * pad;
    m_scratch.resize(static_cast<size_t>(paddedWidth) * static_cast<size_t>(paddedHeight) * 4u);
    const uint8_t* src = image->getPixels().data();
    for (int py = 0; py < paddedHeight; ++py) {
        const int sy = std::clamp(py - pad, 0, height - 1);
        uint8_t* out = m_scratch.data() + static_cast<size_t>(py) * static_cast<size_t>(paddedWidth) * 4u;
        for (int px = 0; px < paddedWidth; ++px) {
            // Clamping makes the border: for width 4 and pad 1, px 0 to 5 reads source columns 0,
            // 0, 1, 2, 3, 3. Without padding it changes nothing.
            const int sx = std::clamp(px - pad, 0, width - 1);
            const uint8_t* in =
                src + (static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)) * 4u;
            out[0] = premultiply(in[0], in[3]);
            out[1] = premultiply(in[1], in[3]);
            out[2] = premultiply(in[2], in[3]);
            out[3] = in[3];
            out += 4;
        }
    }

    const uint32_t index = newSlot();
    TextureSlot& slot = m_slots[index];
    // Coverage and outline are taken from the source pixels, not the scratch copy, so the border
    // does not count.
    slot.coverage = m_coverage.measure(src, width, height);
    slot.outline = m_outlines.fit(src, width, height);
    int pageIndex = -1, x = 0, y = 0;
    if (atlas && placeInAtlas(paddedWidth, paddedHeight, pageIndex, x, y)) {
        const Page& page = m_pages[static_cast<size_t>(pageIndex)];
        bind(page.name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Image row 0 (the top) goes to t = 0, so v = 0 keeps meaning the top row inside the page too.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, paddedWidth, paddedHeight, GL_RGBA, GL_UNSIGNED_BYTE, m_scratch.data());
        GK_GL_CHECK("TextureStore::resolve atlas");
        // The mapping skips the border: at x = 100 on a 1024 page, a picture 32 wide gets u0 = 101
        // / 1024 and su = 32 / 1024, so u = 1 lands at 133 / 1024, its own right edge.
        const float inv = 1.f / static_cast<float>(m_pageSize);
        slot.name = page.name;
        slot.page = pageIndex;
        slot.u0 = static_cast<float>(x + pad) * inv;
        slot.v0 = static_cast<float>(y + pad) * inv;
        slot.su = static_cast<float>(width) * inv;
        slot.sv = static_cast<float>(height) * inv;
    } else {
        if (atlas) {
            // Atlas full: this picture gets a texture of its own, without the padding.
            m_scratch.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
            for (int py = 0; py < height; ++py) {
                std::memmove(m_scratch.data() + static_cast<size_t>(py) * static_cast<size_t>(width) * 4u,
                             m_scratch.data() +
                                 ((static_cast<size_t>(py) + 1u) * static_cast<size_t>(paddedWidth) + 1u) * 4u,
                             static_cast<size_t>(width) * 4u);
            }
        }
        slot.name = makeTexture(width, height, m_scratch.data());
    }
    slot.live = true;
    slot.texture = texture;
    // The handle is the index plus one, which leaves 0 free to be refused by releaseTextureGpu().
    texture->registerGpu(*this, index + 1);
    if (m_stats) ++m_stats->textureUploads;
    return slot;
}

void TextureStore::adoptTarget(Texture2D* texture, GLuint glName)
{
    // A texture already known here gives up its old slot first, so it is never registered under
    // two.
    if (texture->getGpu().owner == this) {
        const uint32_t old = texture->getGpu().handle - 1;
        texture->unregisterGpu(*this);
        freeSlot(old);
    }
    const uint32_t index = newSlot();
    TextureSlot& slot = m_slots[index];
    slot.name = glName;
    slot.target = true;
    slot.live = true;
    slot.texture = texture;
    texture->registerGpu(*this, index + 1);
}

void TextureStore::showTarget(Texture2D* texture, GLuint glName)
{
    // Textures not registered with this store, and ordinary uploaded ones, are left as they are.
    if (texture->getGpu().owner != this) return;
    TextureSlot& slot = m_slots[texture->getGpu().handle - 1];
    if (slot.target) slot.name = glName;
}

// Makes no GL call, so a texture may die while another context is current. A handle outside the
// table, such as one kept after abandon() emptied it, is ignored.
void TextureStore::releaseTextureGpu(uint32_t handle)
{
    if (handle == 0 || handle > m_slots.size()) return;
    freeSlot(handle - 1);
}

void TextureStore::freeSlot(uint32_t index)
{
    TextureSlot& slot = m_slots[index];
    // The live test also stops a second release from putting the same index on the free list
    // twice.
    if (!slot.live || index == 0) return;
    if (slot.page >= 0) {
        Page& page = m_pages[static_cast<size_t>(slot.page)];
        --page.live;  // the space comes back when the whole page is empty
    } else {
        // GL may give a deleted name to a new texture; a stale m_bound would then make bind() skip
        // a binding that is needed.
        if (m_bound == slot.name) m_bound = ~0u;
        m_released.push_back(slot.name);
    }
    slot = TextureSlot{};
    m_freeSlots.push_back(index);
}

}  // namespace gk
