/*
 * Tracks one finger's current, previous and starting positions in view and canvas coordinates;
 * begin sets all three alike, and moveTo shifts current into previous.
 */
#include "engine/input/Touch.h"

namespace gk {

void Touch::begin(int id, Vec2 viewPoint, Vec2 canvasPoint)
{
    m_id = id;
    m_viewPoint = m_prevViewPoint = m_startViewPoint = viewPoint;
    m_point = m_prevPoint = m_startPoint = canvasPoint;
}

void Touch::moveTo(Vec2 viewPoint, Vec2 canvasPoint)
{
    m_prevViewPoint = m_viewPoint;
    m_prevPoint = m_point;
    m_viewPoint = viewPoint;
    m_point = canvasPoint;
}

}  // namespace gk
