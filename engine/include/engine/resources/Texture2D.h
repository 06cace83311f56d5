#pragma once
// A picture the renderer can draw. The CPU copy of the pixels stays with the texture, so its size is
// known without a GL context and the renderer can upload it later, and again after a lost context.

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/resources/Image.h"

namespace gk {

class Texture2D : public Ref {
public:
    /// Makes a texture from a decoded image (retains it). Null when `image` is null.
    static Texture2D* createWithImage(Image* image, std::string name = {});

    [[nodiscard]] int getPixelsWide() const { return m_width; }
    [[nodiscard]] int getPixelsHigh() const { return m_height; }
    /// Size in design units (one pixel is one unit).
    [[nodiscard]] Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    /// The asset name it was loaded as ("" for made-up textures).
    [[nodiscard]] const std::string& getName() const { return m_name; }
    /// The pixels to upload; may be null for a texture whose pixels live only on the GPU (render targets).
    [[nodiscard]] Image* getImage() const { return m_image.get(); }
    void setImage(Image* image);

    /// Renderer-owned GPU object name, 0 while not uploaded. `gpuGeneration` tells the renderer whether
    /// the name belongs to the current context (a re-created surface bumps the renderer's generation).
    uint32_t gpuName = 0;
    uint32_t gpuGeneration = 0;
    /// Bumped whenever the pixels change, so the renderer re-uploads.
    uint32_t contentVersion = 0;
    uint32_t uploadedVersion = 0;

protected:
    Texture2D() = default;
    ~Texture2D() override;

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_name;
    RefPtr<Image> m_image;
};

/// Set by the active renderer so a texture can give its GPU object back when it is destroyed.
using TextureReleaseHook = void (*)(Texture2D* texture);
void setTextureReleaseHook(TextureReleaseHook hook);

}  // namespace gk
