/*
 * Turns raw touch arrays into Touch objects and converts points between the view, where y grows
 * downward, and the canvas, where it grows upward. Each finger holds one slot from its begin until
 * its end or cancel has been dispatched. One call gathers the touches it accepted and sends them
 * to the dispatcher as a single batch. The batch holds pointers into the slot array, and those
 * objects are reused by later touches.
 */
#include "engine/scene/GLView.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace gk {

GLView* GLView::getInstance()
{
    static GLView view;
    return &view;
}

GLView::GLView()
{
    // Each touch carries its own array index as its slot, which is how handle finds the entry to
    // free at the end.
    for (int i = 0; i < kMaxTouches; ++i) m_touches[static_cast<size_t>(i)] = Touch(i);
    m_event.reserve(kMaxTouches);
}

void GLView::setFrameSize(float width, float height) { m_frameSize = {width, height}; }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // An unusable size is ignored and the earlier one stays; until one is accepted, the frame size
    // serves as the design size.
    if (width <= 0.f || height <= 0.f) return;
    m_designSize = {width, height};
    m_hasDesignSize = true;
    m_policy = policy;
}

Size GLView::getDesignResolutionSize() const { return m_hasDesignSize ? m_designSize : m_frameSize; }

float GLView::getScaleX() const
{
    const Size design = getDesignResolutionSize();
    // Falls back to 1 while either size is unset, so the conversions do not divide by zero.
    return (design.width > 0.f && m_frameSize.width > 0.f) ? m_frameSize.width / design.width : 1.f;
}

float GLView::getScaleY() const
{
    const Size design = getDesignResolutionSize();
    return (design.height > 0.f && m_frameSize.height > 0.f) ? m_frameSize.height / design.height : 1.f;
}

Vec2 GLView::viewToCanvas(Vec2 viewPoint) const
{
    const Size design = getDesignResolutionSize();
    // With a frame of 1920 by 1080 and a design of 960 by 540, both scales are 2, so the view
    // point (200, 100) becomes (100, 490).
    return {viewPoint.x / getScaleX(), design.height - viewPoint.y / getScaleY()};
}

Vec2 GLView::canvasToView(Vec2 canvasPoint) const
{
    const Size design = getDesignResolutionSize();
    return {canvasPoint.x * getScaleX(), (design.height - canvasPoint.y) * getScaleY()};
}

int GLView::getActiveTouchCount() const
{
    int n = 0;
    for (bool down : m_down) n += down ? 1 : 0;
    return n;
}

// Frees the slots without telling the dispatcher; later moves and ends of those fingers find no
// slot and are skipped.
void GLView::resetTouches() { m_down.fill(false); }

void GLView::handle(Phase phase, int count, const int ids[], const float xs[], const float ys[])
{
    m_event.clear();
    for (int k = 0; k < count; ++k) {
        const Vec2 view{xs[k], ys[k]};
        const Vec2 canvas = viewToCanvas(view);
        int slot = -1;
        for (int i = 0; i < kMaxTouches; ++i) {
            // The down flag is checked too, because a freed slot keeps the id of its last finger.
            if (m_down[static_cast<size_t>(i)] && m_touches[static_cast<size_t>(i)].getID() == ids[k]) {
                slot = i;
                break;
            }
        }
        if (phase == Phase::Began) {
            // A repeated begin for an id already down reuses its slot, so one finger does not take
            // up two.
            if (slot < 0) {
                for (int i = 0; i < kMaxTouches; ++i) {
                    if (!m_down[static_cast<size_t>(i)]) {
                        slot = i;
                        break;
                    }
                }
            }
            if (slot < 0) continue;  // more fingers than tracked
            m_down[static_cast<size_t>(slot)] = true;
            m_touches[static_cast<size_t>(slot)].begin(ids[k], view, canvas);
        } else {
            if (slot < 0) continue;  // never began (or began past the limit)
            m_touches[static_cast<size_t>(slot)].moveTo(view, canvas);
        }
        m_event.push_back(&m_touches[static_cast<size_t>(slot)]);
    }
    // Nothing is dispatched when every touch was skipped.
    if (m_event.empty()) return;

    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    switch (phase) {
    case Phase::Began:
        dispatcher->touchesBegan(m_event);
        break;
    case Phase::Moved:
        dispatcher->touchesMoved(m_event);
        break;
    case Phase::Ended:
        dispatcher->touchesEnded(m_event);
        break;
    case Phase::Cancelled:
        dispatcher->touchesCancelled(m_event);
        break;
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        // Freed after dispatch, so handlers of an ending touch still see it in
        // getActiveTouchCount.
        for (Touch* touch : m_event) m_down[static_cast<size_t>(touch->getSlot())] = false;
    }
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[])
{
    handle(Phase::Began, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[])
{
    handle(Phase::Moved, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[])
{
    handle(Phase::Ended, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[])
{
    handle(Phase::Cancelled, count, ids, xs, ys);
}

}  // namespace gk
