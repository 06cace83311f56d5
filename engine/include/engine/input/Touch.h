#pragma once
// One finger on the screen, as the view reports it: where it is now, where it was at the previous
// event and where it started, both in view pixels (origin top-left, y down) and on the canvas (design
// units, origin bottom-left, y up).

#include "engine/base/Geometry.h"

namespace gk {

class Touch {
public:
    /// A touch living in slot `slot` (0 .. kMaxTouches - 1) of the view's touch table.
    explicit Touch(int slot = 0) : m_slot(slot) {}

    /// The platform's pointer id.
    [[nodiscard]] int getID() const { return m_id; }
    /// Current position in view pixels, origin top-left, y down.
    [[nodiscard]] Vec2 getLocationInView() const { return m_viewPoint; }
    [[nodiscard]] Vec2 getPreviousLocationInView() const { return m_prevViewPoint; }
    [[nodiscard]] Vec2 getStartLocationInView() const { return m_startViewPoint; }
    /// Current position on the canvas in design units, y up.
    [[nodiscard]] Vec2 getLocation() const { return m_point; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return m_prevPoint; }
    [[nodiscard]] Vec2 getStartLocation() const { return m_startPoint; }
    /// Canvas movement since the previous event.
    [[nodiscard]] Vec2 getDelta() const { return m_point - m_prevPoint; }

    /// Index in the view's touch table; the dispatcher keys its claims on it.
    [[nodiscard]] int getSlot() const { return m_slot; }

    /// Starts the touch at a point (previous and start become the same point).
    void begin(int id, Vec2 viewPoint, Vec2 canvasPoint);
    /// Moves the touch; the old point becomes the previous one.
    void moveTo(Vec2 viewPoint, Vec2 canvasPoint);

private:
    int m_slot = 0;
    int m_id = 0;
    Vec2 m_viewPoint, m_prevViewPoint, m_startViewPoint;
    Vec2 m_point, m_prevPoint, m_startPoint;
};

/// Fingers tracked at once; further simultaneous touches are ignored until one lifts.
inline constexpr int kMaxTouches = 10;

}  // namespace gk
