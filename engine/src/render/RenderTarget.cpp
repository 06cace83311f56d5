#include "engine/render/RenderTarget.h"

namespace gk {

RenderTarget::RenderTarget(Renderer* renderer, int width, int height, Texture2D* texture)
    : m_renderer(renderer), m_width(width), m_height(height), m_texture(texture)
{}

RenderTarget::~RenderTarget() = default;

}  // namespace gk
