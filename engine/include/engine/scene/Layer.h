#pragma once
// A full-window node that receives touches and the back key. It keeps its position at the origin and
// scales and rotates about its centre (anchor (0.5, 0.5), content size = window size), so a layer
// squashed to 0.85 vertically occupies canvas y 76.8 .. 947.2.
//
// Touches: while touch handling is enabled and the layer is in the running scene it is registered
// with the director's touch dispatcher, by default as an all-at-once (standard) delegate at priority 0.
// The back key reaches it while the keypad is enabled and it is in the running scene.

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace gk {

/// How a layer registers for touches.
enum class TouchMode {
    AllAtOnce,  ///< standard delegate: onTouchesBegan/Moved/Ended/Cancelled
    OneByOne,  ///< targeted delegate: onTouchBegan (claim) / Moved / Ended / Cancelled
};

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;

    /// Turns touch handling on or off; takes effect at once while the layer runs.
    virtual void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    /// Registration form (default all at once); re-registers when changed while running.
    void setTouchMode(TouchMode mode);
    [[nodiscard]] TouchMode getTouchMode() const { return m_touchMode; }
    /// Priority used for registration (default 0; lower is asked first).
    void setTouchPriority(int priority);
    [[nodiscard]] int getTouchPriority() const { return m_touchPriority; }
    /// One-by-one mode only: whether claimed touches are hidden from later delegates (default true).
    void setSwallowsTouches(bool swallows);
    [[nodiscard]] bool isSwallowsTouches() const { return m_swallowsTouches; }
    /// Registers this layer with the director's touch dispatcher; called when it enters the running
    /// scene with touches enabled (or touches get enabled while it runs). Override to register
    /// differently (the item panels register targeted at priority 0 without swallowing).
    virtual void registerWithTouchDispatcher();

    /// Turns delivery of the back key on or off; takes effect at once while the layer runs.
    virtual void setKeypadEnabled(bool enabled);
    [[nodiscard]] bool isKeypadEnabled() const { return m_keypadEnabled; }

    void onEnter() override;
    void onExit() override;

    [[nodiscard]] const char* getTypeName() const override { return "Layer"; }

protected:
    Layer() = default;

private:
    void reregister();

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_swallowsTouches = true;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
};

}  // namespace gk
