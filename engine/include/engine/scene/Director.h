#pragma once
// The director runs the game: it holds the running scene, the clock-driven systems (timers, actions),
// the input dispatchers and the view, and runs one frame per mainLoop call.
//
// One frame, mainLoop(dt), in order:
//   1. the tasks queued with runOnMainThread run;
//   2. a pending scene change takes effect: the old scene exits and is released, the new one enters;
//   3. unless paused: timers, then actions, advance by dt;
//   4. the running scene is drawn (when a renderer is set);
//   5. the autorelease pool is drained; after a scene change, the texture cache then drops every
//      texture that nothing holds any more.
// A scene change asked for during a frame or an input event therefore never destroys its caller: it
// waits for step 2 of the next frame. Replacing with a transition scene hands the old and new scenes
// to the transition; when it has finished, the new scene becomes the running one without entering again.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace gk {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    /// The one director (lives as long as the process).
    static Director* getInstance();

    /// Attaches the view (not owned; null detaches). The window size follows its design resolution.
    void setOpenGLView(GLView* view);
    [[nodiscard]] GLView* getOpenGLView() const { return m_view; }

    /// Runs the first scene (retained); it enters at the start of the next frame. Null reports an error.
    void runWithScene(Scene* scene);
    /// Replaces the running scene (retained) at the start of the next frame; a later call in the same
    /// frame wins, and the scene it overtakes is cleaned up (its nodes' actions and timers stop) so it
    /// goes with all its nodes. Null keeps the current scene and reports one error line.
    void replaceScene(Scene* scene);
    /// The scene being shown (a transition while one runs); null before the first frame. Not owned.
    [[nodiscard]] Scene* getRunningScene() const { return m_running.get(); }
    /// The scene that takes over at the next frame, or null. Not owned.
    [[nodiscard]] Scene* getNextScene() const { return m_next.get(); }

    /// Stops timers and actions (the scene is still drawn and input still delivered).
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return m_paused; }

    /// Seconds per frame the host should aim for (default 1/60).
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return m_animationInterval; }
    /// Whether the host should show frame statistics (the engine draws none itself).
    void setDisplayStats(bool display) { m_displayStats = display; }
    [[nodiscard]] bool isDisplayStats() const { return m_displayStats; }

    /// The canvas size in design units (the view's design resolution; 0 x 0 without a view).
    [[nodiscard]] Size getWinSize() const;
    /// View pixels (origin top-left, y down) to canvas units (origin bottom-left, y up), and back.
    [[nodiscard]] Vec2 convertToGL(Vec2 viewPoint) const;
    [[nodiscard]] Vec2 convertToUI(Vec2 canvasPoint) const;

    /// One frame of `dt` seconds (see the steps above).
    void mainLoop(float dt);
    /// Frames run so far.
    [[nodiscard]] uint64_t getTotalFrames() const { return m_frames; }

    /// The renderer frames are drawn with (not owned; null draws nothing).
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    [[nodiscard]] Renderer* getRenderer() const { return m_renderer; }

    [[nodiscard]] Scheduler* getScheduler() const { return m_scheduler.get(); }
    [[nodiscard]] ActionManager* getActionManager() const { return m_actionManager.get(); }
    [[nodiscard]] TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
    [[nodiscard]] KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher.get(); }

    /// Host entry point for the device's back key: goes to every layer that enabled it.
    void handleBackKey();
    /// Host entry point for the menu key.
    void handleMenuKey();

    /// Called after each scene becomes the running one (transitions included; see
    /// TransitionScene::getInScene). For hosts' traces.
    using SceneChangedCallback = std::function<void(Scene* scene)>;
    void setSceneChangedCallback(SceneChangedCallback callback) { m_onSceneChanged = std::move(callback); }

    /// Back to the state before the first scene: the running and pending scenes exit and are released;
    /// every timer, action and delegate goes; not paused; view and renderer detached; frame count 0.
    void reset();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    /// Hands the heap pages that freed memory leaves whole back to the system (after a scene change).
    static void returnFreedPagesToTheSystem();
    Director();
    ~Director();
    void setNextScene();
    void dropUnshown(Scene& scene);

    GLView* m_view = nullptr;  // not owned
    Renderer* m_renderer = nullptr;  // not owned
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_next;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<KeypadDispatcher> m_keypadDispatcher;
    SceneChangedCallback m_onSceneChanged;
    double m_animationInterval = 1.0 / 60.0;
    uint64_t m_frames = 0;
    bool m_paused = false;
    bool m_displayStats = false;
};

}  // namespace gk
