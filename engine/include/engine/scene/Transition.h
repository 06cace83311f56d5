#pragma once
// Scene transitions. A transition is a scene that shows the outgoing and the incoming scene together
// for a while; the director switches to the incoming scene when it is over. Touches are off while it
// runs. The incoming scene enters (onEnter) when the transition starts, so its timers and actions
// already run; the outgoing scene exits when the transition ends.

#include "engine/scene/Scene.h"

namespace gk {

class TransitionScene : public Scene {
public:
    /// The scene that takes over (not owned by the caller).
    [[nodiscard]] Scene* getInScene() const { return m_inScene.get(); }
    /// The scene being left (null for a transition into the first scene).
    [[nodiscard]] Scene* getOutScene() const { return m_outScene.get(); }
    /// Length in seconds.
    [[nodiscard]] float getDuration() const { return m_duration; }
    /// True once the transition has handed over to its incoming scene.
    [[nodiscard]] bool isFinished() const { return m_finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(DrawList& list, const AffineTransform& parentToTarget) override;

    [[nodiscard]] const char* getTypeName() const override { return "TransitionScene"; }

protected:
    TransitionScene() = default;
    ~TransitionScene() override;
    /// `seconds` long (negative counts as 0) into `scene`; false when `scene` is null.
    bool initWithDuration(float seconds, Scene* scene);
    /// Places the two scenes for progress `t` in 0..1.
    virtual void updateTransition(float t) = 0;
    /// Whether the incoming scene is drawn over the outgoing one.
    [[nodiscard]] virtual bool isInSceneOnTop() const { return true; }

private:
    friend class Director;
    void tick(float dt);
    /// Called by the director when it switches away from this transition.
    void handOver(bool toInScene);

    RefPtr<Scene> m_inScene;
    RefPtr<Scene> m_outScene;
    float m_duration = 0.f;  // seconds
    float m_elapsed = 0.f;  // seconds
    bool m_finished = false;
    bool m_outExited = false;
};

/// The incoming scene slides in from the right edge while the outgoing one slides out to the left
/// (ease-out, rate kSlideEaseRate).
class TransitionSlideInR : public TransitionScene {
public:
    /// Ease-out exponent of the slide.
    static constexpr float kSlideEaseRate = 2.f;

    /// A slide of `seconds` into `scene`; null, with one error line, when `scene` is null.
    static TransitionSlideInR* create(float seconds, Scene* scene);

    [[nodiscard]] const char* getTypeName() const override { return "TransitionSlideInR"; }

protected:
    TransitionSlideInR() = default;
    void updateTransition(float t) override;
};

}  // namespace gk
