#pragma once
// A slider made of three pictures: the track, the progress bar (the track's filled part, growing from
// the left) and the thumb. Everything is measured along the slider's own x axis, so a slider rotated
// by -90 degrees stands upright with its minimum at the bottom and still follows the finger.
//
//   event  | what the slider does
//   -------+--------------------------------------------------------------------------------------------
//   began  | claims the touch when it is enabled and visible (with its ancestors) and the touch lies in
//          | its content rectangle widened by half a thumb at each end; the value jumps to the finger
//   moved  | the value follows the finger (the point projected on the track, clamped to its ends)
//   ended  | the value stays where the finger left it
//
// The value is always clamped to [minimum, maximum]. The value-changed callback fires on every
// setValue (also when the value does not change, and when a new minimum or maximum re-clamps it) and
// therefore on every began and moved event of a drag. Registered as a swallowing targeted delegate at
// kControlTouchPriority while it is in the running scene.

#include <functional>
#include <memory>
#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace gk {

class Sprite;

/// Touch priority of controls: after menus and the priority-0 item panels.
inline constexpr int kControlTouchPriority = 1;

class ControlSlider : public Node, public TouchDelegate {
public:
    /// Called with the slider after each value set (valid during the call).
    using ValueChangedCallback = std::function<void(ControlSlider* slider)>;

    /// A slider from three image files (texture cache); null, with one error line naming the file,
    /// when one cannot be loaded. Range 0..1, value 0.
    static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    /// The same from sprites (retained as children); null when one is null.
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);

    /// Sets the lower end; a maximum at or below it moves to minimum + 1. Re-clamps the value (and fires).
    void setMinimumValue(float minimum);
    [[nodiscard]] float getMinimumValue() const { return m_minimum; }
    /// Sets the upper end; a minimum at or above it moves to maximum - 1. Re-clamps the value (and fires).
    void setMaximumValue(float maximum);
    [[nodiscard]] float getMaximumValue() const { return m_maximum; }
    /// Clamps `value` to the range (NaN counts as the minimum), moves the thumb and progress bar, then
    /// fires the callback.
    void setValue(float value);
    [[nodiscard]] float getValue() const { return m_value; }

    void setValueChangedCallback(ValueChangedCallback callback);

    /// A disabled slider takes no touches (values may still be set).
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    /// True while a touch drags the thumb.
    [[nodiscard]] bool isSelected() const { return m_trackedSlot >= 0; }

    [[nodiscard]] Sprite* getTrackSprite() const { return m_track; }
    [[nodiscard]] Sprite* getProgressSprite() const { return m_progress; }
    [[nodiscard]] Sprite* getThumbSprite() const { return m_thumb; }

    /// Whether a touch lands on the slider (see the table above).
    [[nodiscard]] bool isTouchInside(const Touch* touch) const;
    /// The value a canvas point stands for, projected on the slider's own axis.
    [[nodiscard]] float valueForLocation(Vec2 canvasPoint) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    [[nodiscard]] const char* getTypeName() const override { return "ControlSlider"; }

protected:
    ControlSlider() = default;
    bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

private:
    void layout();

    Sprite* m_track = nullptr;  // children, retained by this node
    Sprite* m_progress = nullptr;
    Sprite* m_thumb = nullptr;
    Rect m_progressRect;  // full texture rectangle of the progress picture
    float m_minimum = 0.f;
    float m_maximum = 1.f;
    float m_value = 0.f;
    bool m_enabled = true;
    bool m_registered = false;
    int m_trackedSlot = -1;
    // Shared, so that a drag keeps the callback alive while it runs without copying it (a copy of a
    // bound member function would allocate on every move).
    std::shared_ptr<const ValueChangedCallback> m_onValueChanged;
};

}  // namespace gk
