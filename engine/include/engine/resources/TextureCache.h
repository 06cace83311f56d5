#pragma once
// Name -> texture. Loading the same name again returns the texture already made, so every sprite of
// a picture shares one texture. The cache holds one reference per texture; whatever draws a texture
// (sprites, sprite batches, particle systems, sprite frames of animations, render targets) holds its
// own, so a texture that only the cache holds is one nothing shows: the director drops those loaded
// from files at every scene change (they load again by name when asked for).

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
    [[nodiscard]] Texture2D* getTextureForKey(const std::string& key) const;
    /// Caches a texture made in memory under `key` (retains it; replaces an earlier one).
    void addTexture(const std::string& key, Texture2D* texture);
    /// Drops the cache's reference to the texture under `key`.
    void removeTextureForKey(const std::string& key);
    /// Drops all the cache's references; textures still held elsewhere (by sprites) stay alive.
    void removeAllTextures();
    /// Drops every texture loaded from a file (`addImage`) that only the cache holds, so it is freed;
    /// the next `addImage` of its name loads it again. Textures made in memory (`addTexture`) stay
    /// until removed: nothing could make them again. Returns how many went.
    size_t removeUnusedTextures();
    /// Number of cached textures.
    [[nodiscard]] size_t getTextureCount() const { return m_textures.size(); }
    /// Decoded bytes of the cached textures: width x height x 4 (RGBA) each.
    [[nodiscard]] size_t getTextureBytes() const;

private:
    struct Entry {
        RefPtr<Texture2D> texture;
        bool fromFile = false;  // loaded by addImage, so it can be loaded again
    };

    TextureCache() = default;
    std::unordered_map<std::string, Entry> m_textures;
};

}  // namespace gk
