/*
 * Ties an image's pixels to at most one GPU copy: each setImage raises a content version, and
 * registration records the owner, its handle and the version current at that moment.
 */
#include "engine/resources/Texture2D.h"

namespace gk {

Texture2D* Texture2D::createWithImage(Image* image, std::string name)
{
    if (!image) return nullptr;
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D);
    texture->m_name = std::move(name);
    texture->setImage(image);
    return autoreleased(std::move(texture));
}

void Texture2D::setImage(Image* image)
{
    m_image = RefPtr(image);
    // A texture whose pixels now live only on the GPU keeps the size it had.
    if (image) {
        m_width = image->getWidth();
        m_height = image->getHeight();
    }
    ++m_contentVersion;
}

void Texture2D::registerGpu(TextureGpuOwner& owner, uint32_t handle)
{
    // Registering the same owner and handle again only refreshes the recorded version; releasing
    // here in that case would free a handle still in use.
    if (m_gpu.owner && (m_gpu.owner != &owner || m_gpu.handle != handle)) m_gpu.owner->releaseTextureGpu(m_gpu.handle);
    m_gpu = {&owner, handle, m_contentVersion};
}

void Texture2D::unregisterGpu(const TextureGpuOwner& owner)
{
    if (m_gpu.owner == &owner) m_gpu = {};
}

Texture2D::~Texture2D()
{
    if (m_gpu.owner) m_gpu.owner->releaseTextureGpu(m_gpu.handle);
}

}  // namespace gk
