/*
 * Lets a finger drag a thumb along a track to choose a number between a minimum and a maximum.
 * Touches become canvas points, then a position on the track, then a value; setValue is the one
 * path that limits the value, places the thumb, trims the progress picture and calls the callback.
 * One touch slot is followed at a time, with -1 meaning none. Touches arrive only between onEnter
 * and onExit, where the slider registers with the dispatcher and leaves it.
 */
#include "engine/scene/ControlSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace gk {

ControlSlider* ControlSlider::create(const std::string& trackFile, const std::string& progressFile,
                                     const std::string& thumbFile)
{
    Sprite* track = Sprite::create(trackFile);
    if (!track) return nullptr;
    Sprite* progress = Sprite::create(progressFile);
    if (!progress) return nullptr;
    Sprite* thumb = Sprite::create(thumbFile);
    if (!thumb) return nullptr;
    return create(track, progress, thumb);
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb)
{
    if (!track || !progress || !thumb) return nullptr;
    auto slider = RefPtr<ControlSlider>::adopt(new ControlSlider());
    if (!slider->initWithSprites(track, progress, thumb)) return nullptr;
    return autoreleased(std::move(slider));
}

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb)
{
    if (!Node::init()) return false;
    m_track = track;
    m_progress = progress;
    m_thumb = thumb;
    // The uncut rectangle is kept because layout overwrites the sprite's own; cutting from the
    // current one could only ever shrink it.
    m_progressRect = progress->getTextureRect();

    // The content is the track, tall enough for the thumb; the thumb's centre runs along the middle.
    const Size trackSize = track->getContentSize();
    const float height = std::max(trackSize.height, thumb->getContentSize().height);
    setContentSize({trackSize.width, height});
    setAnchorPoint({0.5f, 0.5f});

    track->setAnchorPoint({0.5f, 0.5f});
    track->setPosition(trackSize.width * 0.5f, height * 0.5f);
    // Anchored at its left edge, so cutting the width moves only the right end.
    progress->setAnchorPoint({0.f, 0.5f});
    progress->setPosition(0.f, height * 0.5f);
    thumb->setAnchorPoint({0.5f, 0.5f});
    addChild(track, 0);
    addChild(progress, 1);
    addChild(thumb, 2);

    m_minimum = 0.f;
    m_maximum = 1.f;
    m_value = 0.f;
    layout();
    return true;
}

void ControlSlider::setMinimumValue(float minimum)
{
    m_minimum = minimum;
    // Keeps the maximum above the minimum, as std::clamp and the division in layout need: a
    // minimum of 5 over a maximum of 1 moves the maximum to 6.
    if (m_maximum <= m_minimum) m_maximum = m_minimum + 1.f;
    // Brings the old value into the new range; the callback runs even if the value stays the same.
    setValue(m_value);
}

void ControlSlider::setMaximumValue(float maximum)
{
    m_maximum = maximum;
    if (m_minimum >= m_maximum) m_minimum = m_maximum - 1.f;
    setValue(m_value);
}

void ControlSlider::setValue(float value)
{
    // Not a number has no place on the track: it reads as the minimum.
    m_value = std::isnan(value) ? m_minimum : std::clamp(value, m_minimum, m_maximum);
    layout();
    if (m_onValueChanged) {
        // The callback may drop the last outside reference to the slider, so one is held until it
        // returns.
        RefPtr<ControlSlider> keep(this);
        const std::shared_ptr<const ValueChangedCallback> callback = m_onValueChanged;  // it may replace itself
        (*callback)(this);
    }
}

void ControlSlider::setValueChangedCallback(ValueChangedCallback callback)
{
    m_onValueChanged = callback ? std::make_shared<const ValueChangedCallback>(std::move(callback)) : nullptr;
}

void ControlSlider::layout()
{
    const float width = m_track->getContentSize().width;
    const float fraction = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0.f;
    // With a track 200 wide and a range of 0 to 10, the value 2.5 gives the fraction 0.25 and puts
    // the thumb at 50.
    const float x = width * std::clamp(fraction, 0.f, 1.f);
    m_thumb->setPosition(x, getContentSize().height * 0.5f);
    // The progress picture is cut to the filled part, never wider than the picture itself.
    Rect rect = m_progressRect;
    rect.size.width = std::min(x, m_progressRect.size.width);
    m_progress->setTextureRect(rect);
}

void ControlSlider::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Ends a drag in progress: its later moves match no slot and are ignored.
    if (!enabled) m_trackedSlot = -1;
}

bool ControlSlider::isTouchInside(const Touch* touch) const
{
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const float halfThumb = m_thumb->getContentSize().width * 0.5f;
    const Size size = getContentSize();
    // Widened by half a thumb at both ends, because the thumb's centre reaches the track's edges.
    // A track of 200 with a thumb of 40 accepts x from -20 to 220.
    const Rect area{-halfThumb, 0.f, size.width + 2.f * halfThumb, size.height};
    return area.containsPoint(local);
}

float ControlSlider::valueForLocation(Vec2 canvasPoint) const
{
    const float width = m_track->getContentSize().width;
    if (width <= 0.f) return m_minimum;
    // Touches on the overhanging half of the thumb count as the nearest end of the track.
    const float x = std::clamp(convertToNodeSpace(canvasPoint).x, 0.f, width);
    return m_minimum + (x / width) * (m_maximum - m_minimum);
}

bool ControlSlider::onTouchBegan(Touch* touch)
{
    // A new touch in the tracked slot means the tracked one is over, whether or not its end arrived.
    if (m_trackedSlot >= 0 && m_trackedSlot == touch->getSlot()) m_trackedSlot = -1;
    if (m_trackedSlot >= 0 || !m_enabled || !isVisible()) return false;
    // A hidden ancestor hides the slider too, though its own visible flag stays set.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    if (!isTouchInside(touch)) return false;
    // Set before setValue, so a callback that disables the slider also ends this drag; the other
    // order would start tracking again after it.
    m_trackedSlot = touch->getSlot();
    setValue(valueForLocation(touch->getLocation()));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch)
{
    if (touch->getSlot() != m_trackedSlot) return;
    setValue(valueForLocation(touch->getLocation()));
}

void ControlSlider::onTouchEnded(Touch* touch)
{
    if (touch->getSlot() == m_trackedSlot) m_trackedSlot = -1;
}

void ControlSlider::onTouchCancelled(Touch* touch)
{
    if (touch->getSlot() == m_trackedSlot) m_trackedSlot = -1;
}

void ControlSlider::onEnter()
{
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kControlTouchPriority, true);
    m_registered = true;
    Node::onEnter();
}

void ControlSlider::onExit()
{
    if (m_registered) Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    m_registered = false;
    // Forgets the finger, so a slider that enters again does not resume an old drag.
    m_trackedSlot = -1;
    Node::onExit();
}

}  // namespace gk
