// Scene changes, the frame's order of steps, transitions, the view conversion and notifications.

#include <gtest/gtest.h>

#include <algorithm>

#include "SceneTestSupport.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Transition.h"

namespace gk::test {
namespace {

// A scene that reports its life to a shared list.
class LoggedScene : public Scene {
public:
    // The new scene's first reference is adopted and then handed to the autorelease pool, so a
    // scene that nobody retains dies at the next drain. The log must outlive the scene, because
    // the destructor writes to it too.
    static LoggedScene* create(std::string name, std::vector<std::string>* log)
    {
        auto s = RefPtr<LoggedScene>::adopt(new LoggedScene());
        s->init();
        s->m_name = std::move(name);
        s->m_log = log;
        return autoreleased(std::move(s));
    }
    void onEnter() override
    {
        // Logged before the base call, so a parent's line comes ahead of those of its children.
        m_log->push_back(m_name + " enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        m_log->push_back(m_name + " shown");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override
    {
        m_log->push_back(m_name + " exit");
        Scene::onExit();
    }

protected:
    // Protected, so a scene can go only through its reference count; this line is how the tests
    // see the moment it happens.
    ~LoggedScene() override { m_log->push_back(m_name + " destroyed"); }

private:
    std::string m_name;
    std::vector<std::string>* m_log = nullptr;
};

// The trail outlives each test body: scenes still running at the end exit in TearDown.
class Directing : public SceneTest {
protected:
    std::vector<std::string> trail;
};

TEST_F(Directing, AReplacedSceneChangesAtTheStartOfTheNextFrame)
{
    director()->runWithScene(LoggedScene::create("A", &trail));
    // The first scene waits for a frame as well; until then there is no running scene.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    frames(1);
    EXPECT_EQ(trail, (std::vector<std::string>{"A enter", "A shown"}));
    trail.clear();

    Scene* b = LoggedScene::create("B", &trail);
    director()->replaceScene(b);
    EXPECT_NE(director()->getRunningScene(), b);
    EXPECT_TRUE(trail.empty());
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), b);
    // The old scene is destroyed before the new one enters, so the two are not active together.
    EXPECT_EQ(trail, (std::vector<std::string>{"A exit", "A destroyed", "B enter", "B shown"}));
}

TEST_F(Directing, TheLastReplacementOfAFrameWinsAndTheOtherIsDropped)
{
    director()->runWithScene(LoggedScene::create("A", &trail));
    frames(1);
    trail.clear();
    director()->replaceScene(LoggedScene::create("B", &trail));
    // Replaces B as the pending scene. B keeps just its pool reference, which is why its line
    // comes last, after C is already shown.
    director()->replaceScene(LoggedScene::create("C", &trail));
    frames(1);
    // B was never shown; it goes when the frame's autorelease pool drains.
    EXPECT_EQ(trail, (std::vector<std::string>{"A exit", "A destroyed", "C enter", "C shown", "B destroyed"}));
}

// Two scene changes asked for between frames (two fingers on one button): the first scene never
// runs, and its nodes, which started their actions as it was built, must still go with it.
TEST_F(Directing, AnOvertakenSceneGoesWithItsNodesThoughTheyRunActions)
{
    const struct {
        const char* how;
        bool slideIn;
    } cases[] = {{"at once", false}, {"slid in", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        director()->runWithScene(LoggedScene::create("A", &trail));
        frames(1);
        Scene* b = LoggedScene::create("B", &trail);
        Scene* spinner = LoggedScene::create("spinner", &trail);  // any node with an action will do
        b->addChild(spinner);
        // An endless action can't let go of its target by finishing, so the node is freed only if
        // dropping the scene also ends the action.
        spinner->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
        // In the second case B is held by a transition that is itself overtaken, so its release
        // has to pass through one more owner.
        director()->replaceScene(c.slideIn ? TransitionSlideInR::create(1.f, b) : b);
        director()->replaceScene(LoggedScene::create("C", &trail));
        trail.clear();
        frames(1);
        EXPECT_NE(std::find(trail.begin(), trail.end(), "spinner destroyed"), trail.end());
        EXPECT_NE(std::find(trail.begin(), trail.end(), "B destroyed"), trail.end());
        // Run by hand to give the next case a fresh director. The trail is cleared afterwards,
        // because the teardown adds the last scene's exit to it.
        TearDown();
        SetUp();
        trail.clear();
    }
}

TEST_F(Directing, ReplacingWithNoSceneKeepsTheCurrentOneAndReportsOneError)
{
    RecordingLogSink sink;
    Scene* a = LoggedScene::create("A", &trail);
    director()->runWithScene(a);
    frames(1);
    director()->replaceScene(nullptr);
    // Several frames, to show that the refused request is not kept and reported again.
    frames(3);
    EXPECT_EQ(director()->getRunningScene(), a);
    ASSERT_EQ(sink.errors.size(), 1u);
    EXPECT_NE(sink.errors[0].find("replaceScene"), std::string::npos);
}

TEST_F(Directing, ASceneChangeAskedForInATouchHandlerNeverDestroysTheHandler)
{
    Scene* first = LoggedScene::create("first", &trail);
    RecordingLayer* layer = RecordingLayer::create();
    first->addChild(layer);
    director()->runWithScene(first);
    frames(1);
    bool handlerSawItsScene = false;
    layer->onEvent = [&](const std::string& what) {
        if (what != "began") return;
        // Called from inside the layer's own handler: an immediate change would destroy the layer
        // and the running callback with it.
        director()->replaceScene(LoggedScene::create("second", &trail));
        // Still fully alive and in the running scene for the rest of the handler.
        handlerSawItsScene =
            layer->getParent() == first && layer->isRunning() && director()->getRunningScene() == first;
    };
    touch("down", {100, 100});
    EXPECT_TRUE(handlerSawItsScene);
    touch("up", {100, 100});
    EXPECT_EQ(layer->events.back(), "ended:1") << "the old scene still gets the rest of the touch";
    // Only this frame carries out the change, after both touch calls have returned.
    frames(1);
    EXPECT_NE(std::find(trail.begin(), trail.end(), "first destroyed"), trail.end());
    EXPECT_EQ(trail.back(), "second shown");
}

TEST_F(Directing, AFrameRunsQueuedTasksThenTheSceneChangeThenTimersThenDrawsThenDrains)
{
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    Scene* scene = LoggedScene::create("S", &trail);
    Sprite* sprite = Sprite::createWithTexture(makeTexture("dot.png", 2, 2));
    scene->addChild(sprite);
    // An interval of 0 fires on every frame, so one frame gives exactly one "timer" line.
    scene->schedule([&](float) { trail.push_back("timer"); }, 0.f, "t");
    director()->runWithScene(scene);
    // Queued after the scene was requested and still runs first, so the order comes from the
    // frame's steps and not from the order of the requests.
    runOnMainThread([&] { trail.push_back("task"); });
    const RefPtr<Node> loose(Node::create());
    EXPECT_EQ(loose->getReferenceCount(), 2u) << "the pool's and the test's";
    frames(1);
    EXPECT_EQ(trail, (std::vector<std::string>{"task", "S enter", "S shown", "timer"}));
    EXPECT_EQ(renderer.frames, 1);
    EXPECT_EQ(renderer.lastCanvas, (Size{768, 1024}));
    // One draw call for the only sprite; the scene was already in place when this same frame was
    // drawn.
    EXPECT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(loose->getReferenceCount(), 1u) << "the autorelease pool was drained";
}

TEST_F(Directing, PausingStopsActionsAndTimersButKeepsDrawing)
{
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    Sprite* sprite = Sprite::createWithTexture(makeTexture("dot.png", 2, 2));
    runScene(sprite);
    sprite->runAction(MoveBy::create(1.f, {60, 0}));
    // 30 frames move the sprite 30 of 60 units in a one-second action, so a test frame lasts 1/60
    // s.
    frames(30);
    const Vec2 at = sprite->getPosition();
    EXPECT_NEAR(at.x, 30.f, 1e-3f);
    director()->pause();
    frames(30);
    EXPECT_EQ(sprite->getPosition(), at);
    // 30 frames before the pause and 30 during it, plus the one run while the scene was started.
    EXPECT_EQ(renderer.frames, 61);
    director()->resume();
    frames(30);
    // The action goes on from where it stopped; the paused time is not made up in a jump.
    EXPECT_NEAR(sprite->getPosition().x, 60.f, 1e-3f);
}

TEST_F(Directing, ATimerThatPausesTheDirectorStopsTheLaterTimersAndTheActionsOfThatFrame)
{
    Node* node = Node::create();
    runScene(node);
    node->runAction(MoveBy::create(1.f, {60, 0}));
    int ticks = 0;
    // Half a second is 30 frames, so it fires on the 30th, just after the 29 checked below.
    node->scheduleOnce([](float) { Director::getInstance()->pause(); }, 0.5f, "pause");
    node->schedule([&ticks](float) { ++ticks; }, 0.f, "tick");  // after the pausing one
    frames(29);
    EXPECT_NEAR(node->getPosition().x, 29.f, 1e-3f);
    EXPECT_EQ(ticks, 29);
    frames(1);  // the timer fires and pauses: nothing after it moves this frame
    EXPECT_NEAR(node->getPosition().x, 29.f, 1e-3f);
    EXPECT_EQ(ticks, 29);
    frames(10);
    EXPECT_NEAR(node->getPosition().x, 29.f, 1e-3f);
    EXPECT_EQ(ticks, 29);
    director()->resume();
    // 29 steps were done before the pause, and the 31 that remain bring both the move and the tick
    // count to 60.
    frames(31);
    EXPECT_FLOAT_EQ(node->getPosition().x, 60.f);
    EXPECT_EQ(ticks, 60);
}

TEST_F(Directing, ASlideInTransitionShowsBothScenesTurnsTouchesOffAndHandsOver)
{
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    Scene* from = LoggedScene::create("from", &trail);
    from->addChild(Sprite::createWithTexture(makeTexture("from.png", 768, 1024)));
    RecordingLayer* fromLayer = RecordingLayer::create();
    from->addChild(fromLayer);
    director()->runWithScene(from);
    frames(1);
    trail.clear();

    Scene* to = LoggedScene::create("to", &trail);
    to->addChild(Sprite::createWithTexture(makeTexture("to.png", 768, 1024)));
    RecordingLayer* toLayer = RecordingLayer::create();
    to->addChild(toLayer);
    TransitionSlideInR* slide = TransitionSlideInR::create(1.0f, to);
    ASSERT_NE(slide, nullptr);
    director()->replaceScene(slide);
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), slide);
    // "to shown" is missing as well: that call waits until the slide is over.
    EXPECT_EQ(trail, (std::vector<std::string>{"to enter"})) << "the old scene keeps running meanwhile";
    ASSERT_EQ(renderer.calls.size(), 2u) << "both scenes are drawn";
    EXPECT_EQ(renderer.calls[0].texture->getName(), "from.png");
    EXPECT_EQ(renderer.calls[1].texture->getName(), "to.png");
    // Part of the way through, the new scene is still right of its place while the old one has
    // started to leave on the left.
    EXPECT_GT(to->getPosition().x, 0.f);
    EXPECT_LT(to->getPosition().x, 768.f);
    EXPECT_LT(from->getPosition().x, 0.f);

    touch("down", {300, 300});
    touch("up", {300, 300});
    // Neither scene hears the touch, so a button can't start a second change in the middle of the
    // slide.
    EXPECT_TRUE(fromLayer->events.empty());
    EXPECT_TRUE(toLayer->events.empty());

    frames(60);  // the slide reaches its end and asks for the hand-over
    // The hand-over is itself a scene change, so it takes effect at the start of the following
    // frame.
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), to);
    EXPECT_EQ(to->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(trail, (std::vector<std::string>{"to enter", "from exit", "from destroyed", "to shown"}))
        << "the new scene entered once";
    touch("down", {300, 300});
    EXPECT_EQ(toLayer->events, (std::vector<std::string>{"began:1"}));
}

TEST_F(Directing, AChangeAskedForDuringATransitionWinsAndEveryoneExits)
{
    director()->runWithScene(LoggedScene::create("from", &trail));
    frames(1);
    director()->replaceScene(TransitionSlideInR::create(1.0f, LoggedScene::create("to", &trail)));
    // 10 of the slide's 60 frames, so both of its scenes are still entered when the change comes.
    frames(10);
    trail.clear();
    director()->replaceScene(LoggedScene::create("other", &trail));
    frames(1);
    // Both scenes exit before they are destroyed, and both are gone before the new one enters.
    EXPECT_EQ(trail,
              (std::vector<std::string>{"from exit", "from destroyed", "to exit", "to destroyed", "other enter",
                                        "other shown"}));
    // The slide had turned touches off; cut short, it must still turn them on again or the new
    // scene would be deaf.
    EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
}

TEST_F(Directing, ASlideWithNoSceneIsRefusedWithAnError)
{
    RecordingLogSink sink;
    EXPECT_EQ(TransitionSlideInR::create(1.0f, nullptr), nullptr);
    EXPECT_EQ(sink.errors.size(), 1u);
}

TEST_F(Directing, ViewPixelsConvertToCanvasUnitsWithExactFit)
{
    GLView* view = GLView::getInstance();
    view->setFrameSize(1080.f, 1920.f);
    // This policy scales the axes separately, here by 768 / 1080 and 1024 / 1920, so the whole
    // canvas fills the view without borders.
    view->setDesignResolutionSize(768.f, 1024.f, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director()->getWinSize(), (Size{768, 1024}));
    // View y grows downwards and canvas y upwards. For {108, 192}: x = 108 * 768 / 1080 = 76.8 and
    // y = 1024 - 192 * 1024 / 1920 = 921.6.
    const std::pair<Vec2, Vec2> cases[] = {
        {{0, 0}, {0, 1024}},
        {{1080, 1920}, {768, 0}},
        {{540, 960}, {384, 512}},
        {{108, 192}, {76.8f, 921.6f}},
    };
    for (auto [viewPoint, canvas] : cases) {
        const Vec2 got = director()->convertToGL(viewPoint);
        EXPECT_NEAR(got.x, canvas.x, 1e-3f);
        EXPECT_NEAR(got.y, canvas.y, 1e-3f);
        const Vec2 back = director()->convertToUI(got);
        EXPECT_NEAR(back.x, viewPoint.x, 1e-2f);
        EXPECT_NEAR(back.y, viewPoint.y, 1e-2f);
    }
}

TEST_F(Directing, NotificationsReachTheirObserversAndRemovalInsideACallbackIsSafe)
{
    NotificationCenter* centre = NotificationCenter::getInstance();
    int a = 0, b = 0;
    // Only the addresses of these two matter; they identify the owner of an observer.
    int ownerA = 0, ownerB = 0;
    centre->addObserver(&ownerA, kEventComeToForeground, [&](Ref*) {
        ++a;
        // The first observer removes the second while the post is still going through them, so the
        // post must skip removed entries and leave them out of its count.
        centre->removeAllObservers(&ownerB);
    });
    centre->addObserver(&ownerB, kEventComeToForeground, [&](Ref*) { ++b; });
    // Spelled out rather than taken from the constant, which pins the text that the constant
    // stands for.
    EXPECT_EQ(centre->postNotification("event_come_to_foreground"), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(centre->postNotification("something else"), 0);
    // Returns how many were removed. Just the first owner's observer is left, since the second
    // went during the callback.
    EXPECT_EQ(centre->removeAllObservers(&ownerA), 1);
    EXPECT_EQ(centre->getObserverCount(kEventComeToForeground), 0u);
}

}  // namespace
}  // namespace gk::test
