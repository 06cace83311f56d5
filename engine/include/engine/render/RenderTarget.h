#pragma once
// An offscreen colour buffer made by a renderer backend (Renderer::createTarget). Render textures draw
// into one; its texture is drawn like any other, upright (v = 0 is the top row of the picture).

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Texture2D.h"

namespace gk {

class Renderer;

class RenderTarget : public Ref {
public:
    /// Size in pixels, which is also the target's canvas in design units (origin bottom-left).
    [[nodiscard]] int getWidth() const { return m_width; }
    [[nodiscard]] int getHeight() const { return m_height; }
    /// The colour texture (owned by the target; retain it to keep it after the target goes).
    [[nodiscard]] Texture2D* getTexture() const { return m_texture.get(); }
    /// The backend that made it; null once that backend is gone.
    [[nodiscard]] Renderer* getRenderer() const { return m_renderer; }
    /// True while a CPU copy kept for the background is waiting to be restored.
    [[nodiscard]] bool hasSavedPixels() const { return !m_savedPixels.empty(); }

protected:
    RenderTarget(Renderer* renderer, int width, int height, Texture2D* texture);
    ~RenderTarget() override;

    Renderer* m_renderer;  // not owning; cleared by the backend when it is destroyed first
    int m_width;
    int m_height;
    RefPtr<Texture2D> m_texture;
    /// GL texel order (bottom row first), premultiplied; empty unless saved for the background.
    std::vector<uint8_t> m_savedPixels;

    friend class GlesRenderer;
    friend class NullRenderer;
};

}  // namespace gk
