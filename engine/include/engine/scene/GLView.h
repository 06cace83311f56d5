#pragma once
// The view: the device surface the canvas is shown on. It maps the design resolution onto the frame
// (device pixels) and turns the host's raw touches (view pixels, origin top-left, y down) into Touch
// objects for the director's touch dispatcher.

#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace gk {

/// How the design canvas is fitted to the frame.
enum class ResolutionPolicy {
    ExactFit,  ///< x and y stretched independently: the whole canvas fills the whole frame
};

class GLView {
public:
    /// The process-wide view the hosts feed (not owned by the director).
    static GLView* getInstance();

    GLView();

    /// The surface size in pixels. Also the design size until one is declared.
    void setFrameSize(float width, float height);
    [[nodiscard]] Size getFrameSize() const { return m_frameSize; }
    /// Declares the canvas size in design units; with ExactFit the window size the game sees is
    /// exactly this size on every device.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getDesignResolutionSize() const;
    [[nodiscard]] ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    /// Pixels per design unit along x and y (1 until both sizes are known).
    [[nodiscard]] float getScaleX() const;
    [[nodiscard]] float getScaleY() const;

    /// View pixels (origin top-left, y down) to canvas units (origin bottom-left, y up), and back.
    [[nodiscard]] Vec2 viewToCanvas(Vec2 viewPoint) const;
    [[nodiscard]] Vec2 canvasToView(Vec2 canvasPoint) const;

    /// Host entry points: `count` touches with their ids and positions in view pixels. A began for an
    /// id already down restarts it; moved/ended for an unknown id is ignored; touches past kMaxTouches
    /// are ignored. Events go to the director's touch dispatcher.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);

    /// Touches currently down.
    [[nodiscard]] int getActiveTouchCount() const;
    /// Forgets every touch that is down (a re-created surface or a reset).
    void resetTouches();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void handle(Phase phase, int count, const int ids[], const float xs[], const float ys[]);

    Size m_frameSize;
    Size m_designSize;
    bool m_hasDesignSize = false;
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
    std::array<Touch, kMaxTouches> m_touches;
    std::array<bool, kMaxTouches> m_down{};
    std::vector<Touch*> m_event;  // reused per event
};

}  // namespace gk
