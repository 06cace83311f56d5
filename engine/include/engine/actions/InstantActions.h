#pragma once
// Actions that take no time: they act once, on their first step or when a sequence reaches them.

#include <functional>

#include "engine/actions/Action.h"

namespace gk {

/// Makes the node visible.
class Show : public ActionInstant {
public:
    /// Autoreleased.
    static Show* create();
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;
};

/// Hides the node.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;
};

/// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;
};

/// Calls a function. The function may stop actions, remove nodes or change scenes: the manager keeps
/// the action and its node alive until the frame's steps are done.
class CallFunc : public ActionInstant {
public:
    /// Null when `fn` is empty.
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    std::function<void()> m_fn;
};

/// Calls a function with the node the action runs on (the "remove me when done" callback).
class CallFuncN : public ActionInstant {
public:
    /// Null when `fn` is empty.
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float t) override;
    [[nodiscard]] Action* clone() const override;

protected:
    std::function<void(Node*)> m_fn;
};

}  // namespace gk
