#pragma once
// A textured rectangle. Its content size is the size of its texture rectangle (the whole image unless
// set), its anchor is the centre. Drawing emits one quad with the tint premultiplied by the opacity.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace gk {

class Texture2D;
struct Quad;

class Sprite : public Node {
public:
    /// An empty sprite with no texture (draws nothing).
    static Sprite* create();
    /// A sprite showing the image `file` from the texture cache; null, with one error line naming the
    /// file, when it cannot be loaded.
    static Sprite* create(const std::string& file);
    /// The part `rect` (image pixels, origin top-left) of `file`.
    static Sprite* create(const std::string& file, const Rect& rect);
    /// A sprite showing the whole of `texture` (retained); null when `texture` is null.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    /// Second construction step: texture (may be null) and rectangle in image pixels.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

    /// Shows another texture and keeps the texture rectangle and content size (pictures of one family
    /// share a size). A sprite that had no rectangle yet takes the whole new image.
    virtual void setTexture(Texture2D* texture);
    /// The texture-cache form; a missing file logs one error line and keeps the current texture.
    void setTexture(const std::string& file);
    [[nodiscard]] Texture2D* getTexture() const { return m_texture.get(); }
    /// Which part of the image to show, in image pixels with the origin at the top-left; also the
    /// content size.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] const Rect& getTextureRect() const { return m_rect; }

    /// Mirrors the picture left-right (geometry and hit tests unchanged).
    void setFlipX(bool flip) { m_flipX = flip; }
    [[nodiscard]] bool isFlipX() const { return m_flipX; }
    /// Mirrors the picture top-bottom.
    void setFlipY(bool flip) { m_flipY = flip; }
    [[nodiscard]] bool isFlipY() const { return m_flipY; }

    /// Blend factors used when drawing; default premultiplied alpha (ONE, ONE_MINUS_SRC_ALPHA).
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return m_blend; }

    /// The quad this sprite draws when its node space maps onto the target by `nodeToTarget`: corners
    /// in target units, colour = tint * opacity / 255 (truncated) with alpha = opacity, v = 0 at the image's top row.
    [[nodiscard]] Quad makeQuad(const AffineTransform& nodeToTarget) const;

    void draw(DrawList& list, const AffineTransform& nodeToTarget) override;
    [[nodiscard]] const char* getTypeName() const override { return "Sprite"; }
    /// The asset name of the texture ("" when none or made in memory).
    [[nodiscard]] std::string getTextureName() const override;

protected:
    Sprite();
    ~Sprite() override;

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    BlendFunc m_blend = BlendFunc::alphaPremultiplied();
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace gk
