#pragma once
// A container of sprites that share one texture, drawn as one run of the draw list per frame. Its children
// (and theirs) must be sprites showing its texture; a child showing another texture is a programming
// error (asserted) and is drawn in a call of its own in release builds.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace gk {

class Sprite;
class Texture2D;

class SpriteBatchNode : public Node {
public:
    /// Default room, in sprites, when no capacity is given.
    static constexpr size_t kDefaultCapacity = 29;

    /// A batch for the image `file` from the texture cache with room reserved for `capacity` sprites
    /// (its quads and its children; a hint: it grows past it). Null, with one error line naming the file, when it
    /// cannot be loaded.
    static SpriteBatchNode* create(const std::string& file, size_t capacity = kDefaultCapacity);
    /// The same for a texture (retained); null when `texture` is null.
    static SpriteBatchNode* createWithTexture(Texture2D* texture, size_t capacity = kDefaultCapacity);

    /// Adds `child`, which must be a Sprite showing this batch's texture.
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;

    [[nodiscard]] Texture2D* getTexture() const { return m_texture.get(); }
    [[nodiscard]] size_t getCapacity() const { return m_capacity; }
    /// Blend factors for every sprite of the batch (their own blend functions are not used).
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return m_blend; }

    void visit(DrawList& list, const AffineTransform& parentToTarget) override;
    [[nodiscard]] const char* getTypeName() const override { return "SpriteBatchNode"; }
    [[nodiscard]] std::string getTextureName() const override;

protected:
    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;
    bool initWithTexture(Texture2D* texture, size_t capacity);

private:
    void collect(DrawList& list, Sprite* sprite, const AffineTransform& parentToTarget);
    void flushQuads(DrawList& list);

    RefPtr<Texture2D> m_texture;
    BlendFunc m_blend = BlendFunc::alphaPremultiplied();
    size_t m_capacity = kDefaultCapacity;
    std::vector<Quad> m_quads;  // reused every frame
    Texture2D* m_runTexture = nullptr;  // texture of the quads gathered so far
    BlendFunc m_runBlend;
};

}  // namespace gk
