#pragma once
// Easing: an action that plays another one with its progress reshaped.

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace gk {

/// Plays `action` with a back-out curve: it overshoots its end by about 10 % and settles back on it.
/// f(t) = (t-1)^2 * (2.70158 (t-1) + 1.70158) + 1, so f(0) = 0 and f(1) = 1 exactly.
class EaseBackOut : public ActionInterval {
public:
    /// Null when `action` is null; the same duration as `action`. Autoreleased.
    static EaseBackOut* create(ActionInterval* action);
    /// The curve itself, for progress `t` in 0..1.
    [[nodiscard]] static float curve(float t);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] Action* clone() const override;
    [[nodiscard]] ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace gk
