#pragma once
// A node that owns an offscreen picture. Nodes visited into getDrawList() between begin() and end() are
// drawn into it with their own transforms and their children's, but not their parents' (its pixels
// are canvas units, origin bottom-left); it shows the picture through a child sprite centred on the
// node, upright, whose blend function the game may set. Its pixels read back as an image and save as
// a PNG.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace gk {

class Image;
class RenderTarget;
class Sprite;

class RenderTexture : public Node {
public:
    /// A `width` x `height` pixel render texture, cleared to transparent black, drawing with the
    /// director's renderer. Autoreleased; null, with one error line, when it cannot be made.
    static RenderTexture* create(int width, int height);
    /// The same with an explicit renderer (not owned; must outlive the render texture).
    static RenderTexture* create(Renderer& renderer, int width, int height);

    /// Redirects drawing into this texture until end(); visit nodes in between.
    void begin();
    /// begin() followed by a clear to (r, g, b, a), each 0..1.
    void beginWithClear(float r, float g, float b, float a);
    /// Clears to (r, g, b, a) honouring the renderer's colour mask; outside begin/end it begins and ends.
    void clear(float r, float g, float b, float a);
    /// Draws what was queued and returns to the previous target.
    void end();
    /// True between begin() and end().
    [[nodiscard]] bool isDrawing() const { return m_drawing; }
    /// The list to visit nodes into between begin() and end() (the renderer's: what is in it when
    /// end() comes lands in this texture).
    [[nodiscard]] DrawList& getDrawList() const { return m_renderer->getDrawList(); }

    /// The sprite showing the picture (a child of this node; not owned by the caller).
    [[nodiscard]] Sprite* getSprite() const { return m_sprite; }
    /// The pixels as a new image, rows top-down, straight alpha (owned by the returned pointer).
    [[nodiscard]] RefPtr<Image> newImage() const;
    /// Saves the pixels as a PNG with alpha named `name` in the app's writable directory, atomically
    /// (an existing file is replaced only by a complete one). False, with one error line naming the
    /// file, when it cannot be written.
    bool saveToFile(const std::string& name) const;

    /// The offscreen target (owned by this node).
    [[nodiscard]] RenderTarget* getTarget() const { return m_target.get(); }
    /// The renderer this texture draws with (not owned).
    [[nodiscard]] Renderer* getRenderer() const { return m_renderer; }

    [[nodiscard]] const char* getTypeName() const override { return "RenderTexture"; }

protected:
    RenderTexture() = default;
    ~RenderTexture() override;
    bool initWithSize(Renderer& renderer, int width, int height);

private:
    Renderer* m_renderer = nullptr;  // not owned
    RefPtr<RenderTarget> m_target;
    Sprite* m_sprite = nullptr;  // a child, retained by this node
    bool m_drawing = false;
};

}  // namespace gk
