/*
 * Keeps lists of frames, each a texture and a rectangle of it, and plays such a list on a sprite
 * as a timed action. Progress from 0 to 1 is turned into a round and a frame index, and the sprite
 * is only touched when either changes. Starting records the sprite's own texture and rectangle,
 * and stopping puts them back if the animation asks for it. A target that is not a sprite is
 * accepted, but nothing is shown on it.
 */
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace gk {

// --- frames --------------------------------------------------------------------------------------

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    if (!texture) return nullptr;
    auto f = RefPtr<SpriteFrame>::adopt(new SpriteFrame);
    f->m_texture = RefPtr(texture);
    f->m_rect = rect;
    return autoreleased(std::move(f));
}

SpriteFrame* SpriteFrame::create(const std::string& file)
{
    // The texture cache reports a missing or broken image itself, naming the file.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    return create(texture, Rect{0.f, 0.f, size.width, size.height});
}

// --- animation -----------------------------------------------------------------------------------

Animation* Animation::create() { return autoreleased(RefPtr<Animation>::adopt(new Animation)); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops)
{
    Animation* a = create();
    // Null frames are dropped by addSpriteFrame, so the list may come out shorter than the one
    // passed in.
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerFrame);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame) m_frames.emplace_back(frame);
}

bool Animation::addSpriteFrameWithFile(const std::string& file)
{
    SpriteFrame* frame = SpriteFrame::create(file);
    if (!frame) return false;
    addSpriteFrame(frame);
    return true;
}

// --- animate -------------------------------------------------------------------------------------

Animate* Animate::create(Animation* animation)
{
    if (!animation) return nullptr;
    auto a = RefPtr<Animate>::adopt(new Animate);
    a->m_animation = RefPtr(animation);
    // The length is taken once: an animation of 0.5 s with 3 loops gives 1.5 s, whatever is done
    // to it later.
    a->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    return autoreleased(std::move(a));
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first show() sets the sprite even for frame 0.
    m_shown = -1;
    m_round = 0;
    m_originalTexture.reset();
    m_originalRect = Rect{};
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        m_originalTexture = RefPtr(sprite->getTexture());
        m_originalRect = sprite->getTextureRect();
    }
}

void Animate::show(size_t frame)
{
    if (static_cast<long>(frame) == m_shown) return;
    m_shown = static_cast<long>(frame);
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (!sprite) return;
    const SpriteFrame* f = m_animation->getFrames()[frame].get();
    sprite->setTexture(f->getTexture());
    sprite->setTextureRect(f->getRect());
}

void Animate::update(float t)
{
    if (!m_target) return;
    const size_t count = m_animation->getFrames().size();
    if (count == 0) return;
    if (t >= 1.f) {
        // Handled apart, as the sum below would come out as frame 0 of a round past the last.
        show(count - 1);
        return;
    }
    // Which round we are in, and how far into it; a new round starts again from the first frame. A
    // step landing on a frame boundary (up to rounding) already shows the frame that begins there.
    constexpr double kBoundarySlack = 1e-5;  // in frames
    // The slack is in frames, hence the division by count. With 4 frames, 2 loops and t = 0.625
    // this is just over 1.25: round 1, a quarter in, so index 1.
    const double rounds =
        std::max(0.0, static_cast<double>(t) * m_animation->getLoops() + kBoundarySlack / static_cast<double>(count));
    const auto round = static_cast<unsigned>(rounds);
    if (round != m_round) {
        m_round = round;
        m_shown = -1;
    }
    const double within = rounds - static_cast<double>(round);
    const auto frame = std::min(count - 1, static_cast<size_t>(within * static_cast<double>(count)));
    show(frame);
}

void Animate::stop()
{
    // Must come before the base stop(), after which m_target is cleared.
    if (m_target && m_animation->getRestoreOriginalFrame()) {
        if (auto* sprite = dynamic_cast<Sprite*>(m_target)) {
            sprite->setTexture(m_originalTexture.get());
            sprite->setTextureRect(m_originalRect);
        }
    }
    m_originalTexture.reset();
    ActionInterval::stop();
}

// The copy plays the same Animation object; its frames are not duplicated.
Action* Animate::clone() const { return Animate::create(m_animation.get()); }

}  // namespace gk
