#pragma once
// An offscreen colour buffer made by a renderer backend (Renderer::createTarget). Render textures draw
// into one; its texture is drawn like any other, upright (v = 0 is the top row of the picture). A
// backend that can lose its context keeps the target's history (TargetHistory.h) to make its pixels
// again on a new one.

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/TargetHistory.h"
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
    /// True while its pixels are kept on the CPU side as of a read-back (the base of its history).
    [[nodiscard]] bool hasSavedPixels() const { return !m_history.base().empty(); }
    /// What it holds, as its backend keeps it (empty for a backend that never loses a context).
    [[nodiscard]] const TargetHistory& getHistory() const { return m_history; }

protected:
    RenderTarget(Renderer* renderer, int width, int height, Texture2D* texture);
    ~RenderTarget() override;

    Renderer* m_renderer;  // not owning; cleared by the backend when it is destroyed first
    int m_width;
    int m_height;
    RefPtr<Texture2D> m_texture;
    /// The base is in the backend's texel order, premultiplied.
    TargetHistory m_history;

    friend class GlesRenderer;
    friend class NullRenderer;
};

}  // namespace gk
