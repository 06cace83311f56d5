/*
 * Ties a target's size, texture and history together; 100 x 50 hands the history 20000, four bytes
 * a pixel.
 */
#include "engine/render/RenderTarget.h"

namespace gk {

RenderTarget::RenderTarget(Renderer* renderer, int width, int height, Texture2D* texture)
    : m_renderer(renderer), m_width(width), m_height(height), m_texture(texture),
      m_history(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u)
{}

RenderTarget::~RenderTarget() = default;

}  // namespace gk
