#include "engine/resources/Texture2D.h"

#include <atomic>

namespace gk {

namespace {
std::atomic<TextureReleaseHook> g_releaseHook{nullptr};
}  // namespace

void setTextureReleaseHook(TextureReleaseHook hook) { g_releaseHook.store(hook); }

Texture2D* Texture2D::createWithImage(Image* image, std::string name)
{
    if (!image) return nullptr;
    auto* texture = new Texture2D;
    texture->m_name = std::move(name);
    texture->setImage(image);
    texture->autorelease();
    return texture;
}

void Texture2D::setImage(Image* image)
{
    m_image = image;
    // A texture whose pixels now live only on the GPU keeps the size it had.
    if (image) {
        m_width = image->getWidth();
        m_height = image->getHeight();
    }
    ++contentVersion;
}

Texture2D::~Texture2D()
{
    if (TextureReleaseHook hook = g_releaseHook.load()) hook(this);
}

}  // namespace gk
