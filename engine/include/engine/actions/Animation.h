#pragma once
// Sprite-frame animation: a list of pictures shown one after another on a sprite.

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace gk {

class Texture2D;

/// One picture of an animation: a texture and the part of it to show (image pixels, origin top-left).
class SpriteFrame : public Ref {
public:
    /// `texture` is retained; null when `texture` is null. Autoreleased.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    /// The whole of image `file` from the texture cache; null, with one error line naming the file,
    /// when it cannot be loaded.
    static SpriteFrame* create(const std::string& file);

    [[nodiscard]] Texture2D* getTexture() const { return m_texture.get(); }
    [[nodiscard]] const Rect& getRect() const { return m_rect; }

protected:
    SpriteFrame() = default;
    ~SpriteFrame() override = default;

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
};

/// Frames with one delay each, played `loops` times.
class Animation : public Ref {
public:
    /// An empty animation. Autoreleased.
    static Animation* create();
    /// `frames` (null entries skipped, each retained), `delayPerFrame` seconds each, `loops` rounds.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops = 1);

    /// Appends a frame (retained); null is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    /// Appends the whole image `file`; false (one error line naming the file) when it cannot be loaded.
    bool addSpriteFrameWithFile(const std::string& file);

    /// Seconds each frame is shown.
    void setDelayPerUnit(float seconds) { m_delay = seconds; }
    [[nodiscard]] float getDelayPerUnit() const { return m_delay; }
    /// Rounds played by one Animate (at least 1); use RepeatForever for an endless animation.
    void setLoops(unsigned loops) { m_loops = loops < 1 ? 1 : loops; }
    [[nodiscard]] unsigned getLoops() const { return m_loops; }
    /// When set, the sprite gets its picture from before the animation back when the animation ends.
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return m_restore; }

    [[nodiscard]] const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }
    /// Seconds of one round: frames * delay.
    [[nodiscard]] float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

protected:
    Animation() = default;
    ~Animation() override = default;

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delay = 0.f;  // seconds per frame
    unsigned m_loops = 1;
    bool m_restore = false;
};

/// Plays an Animation on a sprite: frame i shows from i * delay seconds into each round, through the
/// sprite's texture and texture rectangle. On a node that is not a sprite it only keeps time.
class Animate : public ActionInterval {
public:
    /// Null when `animation` is null; the animation is retained. Autoreleased.
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] Action* clone() const override;
    [[nodiscard]] Animation* getAnimation() const { return m_animation.get(); }

protected:
    void show(size_t frame);

    RefPtr<Animation> m_animation;
    RefPtr<Texture2D> m_originalTexture;
    Rect m_originalRect;
    long m_shown = -1;  // index of the frame on the sprite now, -1 before the first
    unsigned m_round = 0;  // rounds begun
};

}  // namespace gk
