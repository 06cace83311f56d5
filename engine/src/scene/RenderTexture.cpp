/*
 * Draws into an off-screen target and shows the result through a child sprite that uses the
 * target's texture. initWithSize builds both; begin pushes the target on the renderer and end pops
 * it, with m_drawing recording an outstanding push so that the two stay paired. The pixels can be
 * read back as an image or written out as a PNG.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Fail.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace gk {

RenderTexture* RenderTexture::create(int width, int height)
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) GK_ERROR_RETURN(nullptr, "%d x %d: the director has no renderer", width, height);
    return create(*renderer, width, height);
}

RenderTexture* RenderTexture::create(Renderer& renderer, int width, int height)
{
    auto texture = RefPtr<RenderTexture>::adopt(new RenderTexture());
    if (!texture->initWithSize(renderer, width, height)) return nullptr;
    return autoreleased(std::move(texture));
}

bool RenderTexture::initWithSize(Renderer& renderer, int width, int height)
{
    if (!Node::init()) return false;
    m_renderer = &renderer;
    m_target = renderer.createTarget(width, height);
    if (!m_target) return false;
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    // The target's texture already reads upright (v = 0 is the canvas top), so the sprite needs no flip.
    m_sprite = Sprite::createWithTexture(m_target->getTexture());
    if (!m_sprite) return false;
    m_sprite->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(m_sprite);
    return true;
}

RenderTexture::~RenderTexture()
{
    // A pass still open at destruction is closed here, while m_target still exists, since members
    // are destroyed after this body.
    if (m_drawing && m_renderer) m_renderer->popTarget();
}

void RenderTexture::begin()
{
    if (m_drawing) GK_MISUSE_RETURN(void(), "begin() while already drawing into it");
    m_renderer->pushTarget(m_target.get());
    m_drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    m_renderer->clear({r, g, b, a});
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // Inside a begin/end pair this clears at once and leaves the pair open; outside one it opens
    // and closes its own.
    if (m_drawing) {
        m_renderer->clear({r, g, b, a});
        return;
    }
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::end()
{
    if (!m_drawing) GK_MISUSE_RETURN(void(), "end() without begin()");
    m_renderer->popTarget();
    m_drawing = false;
}

RefPtr<Image> RenderTexture::newImage() const { return m_renderer->readTarget(m_target.get()); }

bool RenderTexture::saveToFile(const std::string& name) const
{
    // The name is appended as it stands, with no separator added.
    const std::string path = FileUtils::getInstance()->getWritablePath() + name;
    RefPtr<Image> image = newImage();
    if (!image) GK_ERROR_RETURN(false, "cannot read its pixels to save \"%s\"", path.c_str());
    return image->saveToPng(path);
}

}  // namespace gk
