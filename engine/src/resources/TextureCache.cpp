/*
 * Shares textures by name, holding one reference to each. A name not yet present is resolved to a
 * path, decoded and stored, so later requests get the same object; a failed load stores nothing
 * and is tried again next time. Entries remember whether they came from a file, and the sweep for
 * unused textures drops only those.
 */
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
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second.texture.get();

    const std::string path = FileUtils::getInstance()->resolvePath(name);
    if (path.empty()) return nullptr;  // refused, reported
    Image* image = Image::createFromFile(path);
    if (!image) return nullptr;  // reported with the file's name
    Texture2D* texture = Texture2D::createWithImage(image, name);
    m_textures.emplace(name, Entry{RefPtr(texture), true});
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.texture.get();
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture)
{
    if (!texture) {
        // A null texture removes the key instead of being stored, so the sweep and the byte count
        // can dereference entries without a check.
        m_textures.erase(key);
        return;
    }
    m_textures[key] = Entry{RefPtr(texture), false};
}

void TextureCache::removeTextureForKey(const std::string& key) { m_textures.erase(key); }

void TextureCache::removeAllTextures() { m_textures.clear(); }

size_t TextureCache::removeUnusedTextures()
{
    // Textures hold no textures, so one pass frees them all.
    return std::erase_if(m_textures, [](const auto& named) {
        const Entry& entry = named.second;
        // A count of 1 means the map's own reference is the last one.
        return entry.fromFile && entry.texture->getReferenceCount() == 1;
    });
}

size_t TextureCache::getTextureBytes() const
{
    size_t bytes = 0;
    for (const auto& [name, entry] : m_textures) {
        const Texture2D& texture = *entry.texture;
        // Counts four bytes a pixel, widened before multiplying: 2048 by 2048 gives 16,777,216.
        bytes += static_cast<size_t>(texture.getPixelsWide()) * static_cast<size_t>(texture.getPixelsHigh()) * 4;
    }
    return bytes;
}

}  // namespace gk
