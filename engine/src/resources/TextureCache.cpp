#include "engine/resources/TextureCache.h"

#include "engine/resources/FileUtils.h"

namespace gk {

TextureCache* TextureCache::getInstance()
{
    // Never destroyed: textures must not reach a renderer's release hook during process exit.
    static TextureCache* instance = new TextureCache;
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& name)
{
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second.get();

    const std::string path = FileUtils::getInstance()->resolvePath(name);
    if (path.empty()) return nullptr;  // refused, reported
    Image* image = Image::createFromFile(path);
    if (!image) return nullptr;  // reported with the file's name
    Texture2D* texture = Texture2D::createWithImage(image, name);
    m_textures.emplace(name, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const
{
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture)
{
    if (!texture) {
        m_textures.erase(key);
        return;
    }
    m_textures[key] = texture;
}

void TextureCache::removeTextureForKey(const std::string& key) { m_textures.erase(key); }

void TextureCache::removeAllTextures() { m_textures.clear(); }

}  // namespace gk
