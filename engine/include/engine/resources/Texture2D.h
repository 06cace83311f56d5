#pragma once
// A picture the renderer can draw. The CPU copy of the pixels stays with the texture, so its size is
// known without a GL context and the renderer can upload it later, and again after a lost context.

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/resources/Image.h"

namespace gk {

/// A renderer backend's table of GPU textures. A texture the backend has taken in is registered with
/// it and tells it when the texture goes or another backend takes it over, so the GPU object is given
/// back: each texture knows its owner, and nothing reaches a backend through a process-wide hook.
class TextureGpuOwner {
public:
    /// The texture registered under `handle` is being destroyed or moved to another owner: give its
    /// GPU object back. Called from the texture, which must not be touched here.
    virtual void releaseTextureGpu(uint32_t handle) = 0;

protected:
    ~TextureGpuOwner() = default;
};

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
    /// Replaces the pixels (retains `image`; null keeps the size, for pixels that live only on the GPU).
    void setImage(Image* image);
    /// Says that the image's pixels were changed in place, so renderers upload them again.
    void markPixelsChanged() { ++m_contentVersion; }
    /// Moves on whenever the pixels change.
    [[nodiscard]] uint32_t getContentVersion() const { return m_contentVersion; }

    /// Where a renderer backend holds this texture on the GPU.
    struct GpuRegistration {
        TextureGpuOwner* owner = nullptr;  // not owning; null while no backend holds it
        uint32_t handle = 0;  // the owner's name for it
        uint32_t version = 0;  // the contentVersion the GPU copy was made from
    };
    [[nodiscard]] const GpuRegistration& getGpu() const { return m_gpu; }
    /// Registers the texture with `owner` under `handle`, holding the current pixels. An owner that held
    /// it under another handle is first told to let go.
    void registerGpu(TextureGpuOwner& owner, uint32_t handle);
    /// Forgets the registration with `owner`, who gave the GPU object up itself (no call back). Nothing
    /// happens when another owner holds it.
    void unregisterGpu(const TextureGpuOwner& owner);

protected:
    Texture2D() = default;
    ~Texture2D() override;

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_name;
    RefPtr<Image> m_image;
    uint32_t m_contentVersion = 0;
    GpuRegistration m_gpu;
};

}  // namespace gk
