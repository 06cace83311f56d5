#pragma once
// Name -> texture. Loading the same name again returns the texture already made, so every sprite of
// a picture shares one texture. The cache holds one reference per texture; sprites hold their own.

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/resources/Texture2D.h"

namespace gk {

class TextureCache {
public:
    /// The process-wide cache.
    static TextureCache* getInstance();

    /// The texture for asset `name` (an absolute path from the engine itself also works), loading and
    /// decoding it the first time. Null, with one error line naming the file, when it is missing or
    /// broken. Not owned by the caller: retain it to keep it.
    Texture2D* addImage(const std::string& name);
    /// The cached texture for `key`, or null.
    [[nodiscard]] Texture2D* textureForKey(const std::string& key) const;
    /// Caches a texture made in memory under `key` (retains it; replaces an earlier one).
    void addTexture(const std::string& key, Texture2D* texture);
    /// Drops the cache's reference to the texture under `key`.
    void removeTextureForKey(const std::string& key);
    /// Drops all the cache's references; textures still held elsewhere (by sprites) stay alive.
    void removeAllTextures();
    /// Number of cached textures.
    [[nodiscard]] size_t textureCount() const { return m_textures.size(); }

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
};

}  // namespace gk
