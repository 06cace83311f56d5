/*
 * Draws a tree of sprites with as few draw calls as their order allows. visit walks the children,
 * collect appends one quad per textured sprite to m_quads, and flushQuads sends the gathered run
 * to the draw list. m_runTexture and m_runBlend describe the run being gathered, so a run must be
 * flushed before its texture changes.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Fail.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace gk {

SpriteBatchNode::~SpriteBatchNode() = default;

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, size_t capacity)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, size_t capacity)
{
    if (!texture) return nullptr;
    auto batch = RefPtr<SpriteBatchNode>::adopt(new SpriteBatchNode());
    if (!batch->initWithTexture(texture, capacity)) return nullptr;
    return autoreleased(std::move(batch));
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, size_t capacity)
{
    if (!Node::init()) return false;
    m_texture = RefPtr(texture);
    // Capacity only sizes the initial reservations, with zero meaning the default; m_quads can
    // still grow past it.
    m_capacity = capacity > 0 ? capacity : kDefaultCapacity;
    m_quads.reserve(m_capacity);
    reserveChildren(m_capacity);
    return true;
}

void SpriteBatchNode::addChild(Node* child, int z, int tag)
{
    // A release build takes the child as it always did: a stranger is not drawn, a stray picture only
    // costs a draw call of its own.
    const auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        GK_MISUSE("a sprite batch holds sprites only; this child is never drawn");
    } else if (sprite->getTexture() != m_texture.get()) {
        GK_MISUSE("a sprite in a batch should show the batch's picture \"%s\"", getTextureName().c_str());
    }
    Node::addChild(child, z, tag);
}

std::string SpriteBatchNode::getTextureName() const { return m_texture ? m_texture->getName() : std::string(); }

void SpriteBatchNode::flushQuads(DrawList& list)
{
    if (!m_quads.empty()) list.addQuads(m_runTexture, m_runBlend, m_quads.data(), m_quads.size());
    // Emptying the vector keeps its storage for the next run.
    m_quads.clear();
}

// Gathers a sprite and its descendants back to front: children with negative z, the sprite itself,
// then the remaining children. The split relies on the children being sorted by z, because the
// first loop stops at the first child that is not negative.
void SpriteBatchNode::collect(DrawList& list, Sprite* sprite, const AffineTransform& parentToTarget)
{
    // Returning here hides the whole subtree as well.
    if (!sprite->isVisible()) return;
    const AffineTransform nodeToTarget = parentToTarget.concat(sprite->getNodeToParentTransform());
    const std::vector<RefPtr<Node>>& children = sprite->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        // A child that is not a sprite is skipped together with everything below it.
        if (auto* child = dynamic_cast<Sprite*>(children[i].get())) collect(list, child, nodeToTarget);
    }
    // A sprite without a texture adds no quad, yet its children are still gathered.
    if (Texture2D* texture = sprite->getTexture()) {
        // Every quad is drawn with the batch's blend; only a stray texture starts another draw call.
        if (!m_quads.empty() && texture != m_runTexture) flushQuads(list);
        // Sprites showing A, A, B, A in drawing order make three runs, because quads are never
        // reordered to join equal textures.
        m_runTexture = texture;
        m_quads.push_back(sprite->makeQuad(nodeToTarget));
    }
    for (; i < children.size(); ++i) {
        if (auto* child = dynamic_cast<Sprite*>(children[i].get())) collect(list, child, nodeToTarget);
    }
}

void SpriteBatchNode::visit(DrawList& list, const AffineTransform& parentToTarget)
{
    if (!isVisible()) return;
    const AffineTransform nodeToTarget = parentToTarget.concat(getNodeToParentTransform());
    // Each visit starts from an empty run with the batch's own texture and current blend.
    m_quads.clear();
    m_runTexture = m_texture.get();
    m_runBlend = m_blend;
    for (const RefPtr<Node>& child : getChildren()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child.get())) collect(list, sprite, nodeToTarget);
    }
    // The last run has no texture change after it to trigger a flush, so it is sent here.
    flushQuads(list);
}

}  // namespace gk
