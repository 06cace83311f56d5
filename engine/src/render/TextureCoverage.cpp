#include "engine/render/TextureCoverage.h"

#include <algorithm>
#include <cstddef>

namespace gk {

TextureCoverage TextureCoverageMeter::measure(const uint8_t* rgba, int width, int height)
{
    TextureCoverage coverage;
    // Visible bounds: every texel with some alpha, grown by one texel because linear filtering reaches
    // that far. Quads are trimmed to it where transparent texels would change nothing.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4u;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    if (maxX < 0) {
        // Fully transparent: nothing of it can ever show where it changes nothing.
        coverage.visible[0] = coverage.visible[1] = coverage.visible[2] = coverage.visible[3] = 0.f;
        coverage.hasMargin = true;
    } else {
        minX = std::max(0, minX - 1);
        minY = std::max(0, minY - 1);
        maxX = std::min(width - 1, maxX + 1);
        maxY = std::min(height - 1, maxY + 1);
        coverage.visible[0] = static_cast<float>(minX) / fw;
        coverage.visible[1] = static_cast<float>(minY) / fh;
        coverage.visible[2] = static_cast<float>(maxX + 1) / fw;
        coverage.visible[3] = static_cast<float>(maxY + 1) / fh;
        coverage.hasMargin = minX > 0 || minY > 0 || maxX < width - 1 || maxY < height - 1;
    }

    // Largest rectangle of fully opaque texels (histogram of opaque run heights per row, with a stack).
    m_heights.assign(static_cast<size_t>(width) + 1, 0);
    int bestArea = 0, bestX0 = 0, bestY0 = 0, bestX1 = 0, bestY1 = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4u;
        for (int x = 0; x < width; ++x)
            m_heights[static_cast<size_t>(x)] = row[x * 4 + 3] == 255 ? m_heights[static_cast<size_t>(x)] + 1 : 0;
        m_stack.clear();
        for (int x = 0; x <= width; ++x) {
            const int h = m_heights[static_cast<size_t>(x)];  // the sentinel at x == width is 0
            while (!m_stack.empty() && m_heights[static_cast<size_t>(m_stack.back())] >= h) {
                const int top = m_stack.back();
                m_stack.pop_back();
                const int left = m_stack.empty() ? 0 : m_stack.back() + 1;
                const int th = m_heights[static_cast<size_t>(top)];
                const int area = th * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    bestX0 = left;
                    bestX1 = x;
                    bestY1 = y + 1;
                    bestY0 = y + 1 - th;
                }
            }
            m_stack.push_back(x);
        }
    }
    // Shrink by one texel on every side that is not the picture's edge, so that linear filtering
    // inside the rectangle never reaches a texel that is not opaque (beyond an edge it reads the edge).
    if (bestX0 > 0) ++bestX0;
    if (bestY0 > 0) ++bestY0;
    if (bestX1 < width) --bestX1;
    if (bestY1 < height) --bestY1;
    // Worth a pass of its own only when it hides a good part of what lies behind.
    const long area = static_cast<long>(bestX1 - bestX0) * static_cast<long>(bestY1 - bestY0);
    coverage.hasOpaque = bestX1 > bestX0 && bestY1 > bestY0 && area * 8 >= static_cast<long>(width) * height;
    if (coverage.hasOpaque) {
        coverage.opaque[0] = static_cast<float>(bestX0) / fw;
        coverage.opaque[1] = static_cast<float>(bestY0) / fh;
        coverage.opaque[2] = static_cast<float>(bestX1) / fw;
        coverage.opaque[3] = static_cast<float>(bestY1) / fh;
    }
    return coverage;
}

}  // namespace gk
