#pragma once
// Actions that change one property of a node over time: position, rotation, scale, jumps, tint,
// opacity, visibility blinking, and the plain wait.
//
// "To" actions end at the given value; "By" actions end at the start value plus the change, measured
// from where the node stands when the action starts. The step that reaches the end sets the end value
// exactly. Each action sets its property outright every step, so two actions driving the same
// property at once leave the one that stepped last in charge.

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace gk {

/// Moves the node's position to `position` (parent space).
class MoveTo : public ActionInterval {
public:
    /// `seconds` long; autoreleased.
    static MoveTo* create(float seconds, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    Vec2 m_start;
    Vec2 m_end;
};

/// Moves the node's position by `delta`.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
};

/// Turns the node to `degrees` (clockwise) the short way round: from 350 to 10 it turns +20. The last
/// step sets the rotation to exactly `degrees`.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);
    /// Re-aims an action that is not running (one kept for reuse): its next start turns to `degrees`
    /// over `seconds`.
    void reset(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    float m_end = 0.f;
    float m_start = 0.f;  // the start angle reduced into (-360, 360)
    float m_turn = 0.f;  // the short way, in [-180, 180]
};

/// Turns the node by `degrees` (clockwise positive, may exceed a full turn).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    float m_delta = 0.f;
    float m_start = 0.f;
};

/// Scales the node to `scale` (both axes) or to (`scaleX`, `scaleY`).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    /// Re-aims an action that is not running (one kept for reuse): its next start scales to
    /// (`scaleX`, `scaleY`) over `seconds`.
    void reset(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    float m_endX = 1.f, m_endY = 1.f;
    float m_startX = 1.f, m_startY = 1.f;
};

/// Multiplies the node's scale by `factor` (both axes) or by (`factorX`, `factorY`).
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float seconds, float factor);
    static ScaleBy* create(float seconds, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    float m_factorX = 1.f, m_factorY = 1.f;
    float m_startX = 1.f, m_startY = 1.f;
};

/// Moves the node by `delta` in `jumps` parabolic hops of `height` units each.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float seconds, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
    float m_height = 0.f;
    int m_jumps = 1;
};

/// Jumps the node to `position` in `jumps` hops of `height` units.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    Vec2 m_end;
};

/// Tints the node to `color`; channels move linearly and end exactly on `color`.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float seconds, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    Color3B m_end;
    Color3B m_start;
};

/// Changes the node's tint by (`dRed`, `dGreen`, `dBlue`); each channel is held to 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float seconds, int16_t dRed, int16_t dGreen, int16_t dBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    int16_t m_dr = 0, m_dg = 0, m_db = 0;
    Color3B m_start;
};

/// Fades the node's opacity to `opacity` (0..255) from whatever it is when the action starts.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    uint8_t m_end = 255;
    uint8_t m_start = 255;
};

/// Fades the node to full opacity (255) from its current opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    [[nodiscard]] Action* clone() const override;
};

/// Fades the node to opacity 0 from its current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    [[nodiscard]] Action* clone() const override;
};

/// Does nothing for `seconds`; the spacer in sequences.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;
};

/// Blinks the node `times` times (hidden for the first half of each blink, shown for the second).
/// When it ends or is stopped, the node gets back the visibility it had when the blink started.
class Blink : public ActionInterval {
public:
    static Blink* create(float seconds, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] Action* clone() const override;

protected:
    int m_times = 1;
    bool m_startVisible = true;
};

}  // namespace gk
