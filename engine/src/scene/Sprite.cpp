/*
 * Shows a rectangle of a texture as a single quad. The factories load or take a texture and end in
 * initWithTexture, which sets the anchor, the texture and the rectangle; the content size follows
 * that rectangle. At draw time makeQuad turns the rectangle, flips, tint and opacity into four
 * transformed vertices, and draw adds them to the list. A sprite batch calls makeQuad directly
 * instead.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace gk {

namespace {
// Without a texture the result is an empty rectangle, which setTexture later recognises as "none
// chosen yet".
Rect wholeTexture(const Texture2D* texture)
{
    if (!texture) return {};
    const Size size = texture->getContentSize();
    return {0.f, 0.f, size.width, size.height};
}
}  // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create()
{
    auto sprite = RefPtr<Sprite>::adopt(new Sprite());
    if (!sprite->init()) return nullptr;
    return autoreleased(std::move(sprite));
}

Sprite* Sprite::create(const std::string& file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return texture ? createWithTexture(texture, wholeTexture(texture)) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!texture) return nullptr;
    auto sprite = RefPtr<Sprite>::adopt(new Sprite());
    if (!sprite->initWithTexture(texture, rect)) return nullptr;
    return autoreleased(std::move(sprite));
}

// A sprite made without a picture has zero size and draws nothing until it gets a texture.
bool Sprite::init() { return initWithTexture(nullptr, Rect{}); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    m_texture = RefPtr(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    m_texture = RefPtr(texture);
    // Pictures of one family share a size, so the rectangle stays; a sprite that had none takes the
    // whole new picture.
    if (m_rect.size.width <= 0.f && m_rect.size.height <= 0.f) setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(const std::string& file)
{
    // If the image cannot be loaded, the sprite keeps the picture it had.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(file)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_rect = rect;
    // The quad's corners and the node's size both come from the rectangle, so they must change
    // together.
    setContentSize(rect.size);
}

std::string Sprite::getTextureName() const { return m_texture ? m_texture->getName() : std::string(); }

Quad Sprite::makeQuad(const AffineTransform& nodeToTarget) const
{
    const float w = m_rect.size.width;
    const float h = m_rect.size.height;
    float u0 = 0.f, u1 = 1.f, v0 = 0.f, v1 = 1.f;
    // The rectangle is divided by the texture's pixel size; the check avoids dividing by zero.
    // With a texture 256 wide, x = 64 and width 32 give u0 = 0.25 and u1 = 0.375.
    if (m_texture && m_texture->getPixelsWide() > 0 && m_texture->getPixelsHigh() > 0) {
        const float tw = static_cast<float>(m_texture->getPixelsWide());
        const float th = static_cast<float>(m_texture->getPixelsHigh());
        u0 = m_rect.origin.x / tw;
        u1 = (m_rect.origin.x + w) / tw;
        v0 = m_rect.origin.y / th;  // v = 0 is the image's top row: the quad's top edge
        v1 = (m_rect.origin.y + h) / th;
    }
    // Flipping swaps texture coordinates only, so the corners stay where they are.
    if (m_flipX) std::swap(u0, u1);
    if (m_flipY) std::swap(v0, v1);

    const uint8_t opacity = getOpacity();
    const Color3B tint = getColor();
    // Widened before multiplying, then divided with truncation: a channel of 200 at opacity 128
    // becomes 25600 / 255 = 100.
    auto premultiply = [opacity](uint8_t c) { return static_cast<uint8_t>(static_cast<unsigned>(c) * opacity / 255u); };
    const Color4B color{premultiply(tint.r), premultiply(tint.g), premultiply(tint.b), opacity};

    Quad quad;
    // Local y grows upwards from the bottom edge while v grows downwards, so the bottom corners
    // take v1.
    quad.bl = {nodeToTarget.apply({0.f, 0.f}), color, u0, v1};
    quad.br = {nodeToTarget.apply({w, 0.f}), color, u1, v1};
    quad.tl = {nodeToTarget.apply({0.f, h}), color, u0, v0};
    quad.tr = {nodeToTarget.apply({w, h}), color, u1, v0};
    return quad;
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToTarget)
{
    if (!m_texture) return;
    const Quad quad = makeQuad(nodeToTarget);
    list.addQuads(m_texture.get(), m_blend, &quad, 1);
}

}  // namespace gk
