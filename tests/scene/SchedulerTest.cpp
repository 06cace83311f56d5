// Timers: exact timing on 1/60 s frames, pausing with the director and outside the running scene,
// keys, cancelling and the member-function forms.

#include <gtest/gtest.h>

#include <functional>

#include "SceneTestSupport.h"
#include "engine/scene/Scheduler.h"

namespace gk::test {
namespace {

using Timers = SceneTest;

// Counts the calls made through member-function timers. The two callbacks differ in form on
// purpose of the test below: one takes no argument, the other takes the time passed.
class Screen : public Layer {
public:
    static Screen* create()
    {
        // adopt takes over the reference that new created, so the object is owned while init runs;
        // autoreleased then hands that reference on and returns a plain pointer.
        auto s = RefPtr<Screen>::adopt(new Screen());
        s->init();
        return autoreleased(std::move(s));
    }
    void TouchEnable() { ++touchEnabled; }
    void tick(float dt) { lastDt = dt, ++ticks; }
    int touchEnabled = 0;
    int ticks = 0;
    float lastDt = 0.f;
};

TEST_F(Timers, RepeatingAndOneShotTimersFireOnTheExactFrame)
{
    Node* node = Node::create();
    runScene(node);
    std::vector<uint64_t> repeatFrames;
    std::vector<uint64_t> onceFrames;
    const uint64_t start = director()->getTotalFrames();
    // Inside a callback the current frame is not yet in getTotalFrames, hence the + 1: in the
    // 180th frame the difference is 179 and 180 is logged.
    node->schedule([&](float) { repeatFrames.push_back(director()->getTotalFrames() - start + 1); }, 3.0f, "hint");
    node->scheduleOnce([&](float) { onceFrames.push_back(director()->getTotalFrames() - start + 1); }, 2.0f, "once");
    // 360 frames are just enough for the second 3 s firing, which falls on the last of them.
    frames(6 * 60);
    // 180 frames of 1/60 s make exactly 3 s, despite float rounding.
    EXPECT_EQ(repeatFrames, (std::vector<uint64_t>{180, 360}));
    EXPECT_EQ(onceFrames, (std::vector<uint64_t>{120}));
    // A one-shot gives up its key once it has fired, while a repeating timer keeps its key until
    // it is cancelled.
    EXPECT_FALSE(node->isScheduled("once"));
    EXPECT_TRUE(node->isScheduled("hint"));
}

TEST_F(Timers, AnEveryFrameTimerGetsTheFrameTime)
{
    Node* node = Node::create();
    runScene(node);
    std::vector<float> dts;
    // An interval of 0 means every frame. The two loops below use different steps, so a fixed 1/60
    // s or a running sum would show up in dts.
    node->schedule([&](float dt) { dts.push_back(dt); }, 0.f, "update");
    director()->mainLoop(0.02f);
    director()->mainLoop(0.05f);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_FLOAT_EQ(dts[0], 0.02f);
    EXPECT_FLOAT_EQ(dts[1], 0.05f);
}

TEST_F(Timers, TimersStopWhileTheDirectorIsPausedAndTheirClockWaits)
{
    Node* node = Node::create();
    runScene(node);
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 1.0f, "once");
    // Half of the 1 s wait. The 120 paused frames would be more than enough to finish it if they
    // counted; 30 + 29 = 59 frames after resuming are still one short.
    frames(30);
    director()->pause();
    frames(120);
    EXPECT_EQ(fired, 0);
    director()->resume();
    frames(29);
    EXPECT_EQ(fired, 0) << "the paused frames did not count";
    frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, TimersWaitUntilTheirNodeIsInTheRunningScene)
{
    Node* root = Node::create();
    runScene(root);
    const RefPtr<Node> node(Node::create());  // held until it joins the scene
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.5f, "once");
    // 60 frames are twice the 0.5 s interval, so a clock running outside the scene would have
    // fired by now.
    frames(60);
    EXPECT_EQ(fired, 0) << "not in the scene yet";
    root->addChild(node.get());
    // The clock starts from zero on joining: 29 frames are too few and the 30th completes the 0.5
    // s.
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, SchedulingAKeyAgainOnlyChangesTheInterval)
{
    Node* node = Node::create();
    runScene(node);
    int first = 0, second = 0;
    node->schedule([&](float) { ++first; }, 1.0f, "k");
    frames(30);
    // The key is already in use, so the running timer keeps its callback and its elapsed 30 frames
    // and takes over just the new interval. The callback passed here is dropped.
    node->schedule([&](float) { ++second; }, 0.5f, "k");
    // Elapsed time is now 31/60 s, about 0.517 s, which is past 0.5 s, so the first callback fires
    // at once.
    frames(1);
    EXPECT_EQ(first, 1) << "the clock (31 frames) already passed the new interval";
    EXPECT_EQ(second, 0);
    EXPECT_EQ(director()->getScheduler()->getTimerCount(node), 1u);
}

TEST_F(Timers, CancellingStopsOneOrAllOfANodesTimersEvenFromInsideACallback)
{
    Node* node = Node::create();
    Node* other = Node::create();
    Node* root = Node::create();
    root->addChild(node);
    root->addChild(other);
    runScene(root);
    int a = 0, b = 0, c = 0;
    // Scheduled before "b" and so run before it. It cancels its own timer while that timer is
    // being called, along with "b", which is still waiting for its turn in the same frame.
    node->schedule(
        [&](float) {
            ++a;
            node->unscheduleAllCallbacks();
        },
        0.f, "a");
    node->schedule([&](float) { ++b; }, 0.f, "b");
    other->schedule([&](float) { ++c; }, 0.f, "c");
    frames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "cancelled by the earlier timer in the same frame";
    // Cancelling by node leaves the timers of other nodes alone, so "c" ran in each of the 3
    // frames.
    EXPECT_EQ(c, 3);
    other->unschedule("c");
    frames(1);
    EXPECT_EQ(c, 3);
}

TEST_F(Timers, ATimerScheduledByACallbackStartsCountingNextFrame)
{
    Node* node = Node::create();
    runScene(node);
    std::vector<std::string> log;
    node->scheduleOnce(
        [&](float) {
            log.push_back("first");
            // With an interval of 0 this would run in the same frame if the scheduler also served
            // timers added during its pass; the log after one frame shows that it waits.
            node->scheduleOnce([&](float) { log.push_back("chained"); }, 0.f, "chained");
        },
        0.f, "first");
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "chained"}));
}

TEST_F(Timers, AOneShotThatSchedulesItsOwnKeyAgainStartsAFreshTimer)
{
    Node* node = Node::create();
    runScene(node);
    std::vector<uint64_t> firedOn;
    const uint64_t start = director()->getTotalFrames();
    // A std::function, because the lambda has to name itself to schedule itself again. It captures
    // locals by reference, so it must not outlive this test body.
    std::function<void(float)> again = [&](float) {
        firedOn.push_back(director()->getTotalFrames() - start + 1);
        // Its own key: the spent timer must not swallow the new one, nor lend it its clock.
        if (firedOn.size() < 3) node->scheduleOnce(again, 0.5f, "again");
    };
    node->scheduleOnce(again, 0.5f, "again");
    // Each round takes 0.5 s, or 30 frames, from a clock at zero, which gives 30, 60 and 90. The
    // other 110 frames show that no fourth round follows.
    frames(200);
    EXPECT_EQ(firedOn, (std::vector<uint64_t>{30, 60, 90}));
    EXPECT_FALSE(node->isScheduled("again"));
}

TEST_F(Timers, MemberFunctionTimersUseTheMemberAsTheirKey)
{
    Screen* screen = Screen::create();
    runScene(screen);
    // No string key is given: the member pointer identifies the timer, so these two stay apart on
    // the same node.
    screen->scheduleOnce(&Screen::TouchEnable, 2.0f);
    screen->schedule(&Screen::tick, 0.5f);
    EXPECT_TRUE(director()->getScheduler()->getTimerCount(screen) == 2u);
    // 120 frames are 2 s: the one-shot fires on the last of them, and the 0.5 s timer fires on
    // frames 30, 60, 90 and 120.
    frames(120);
    EXPECT_EQ(screen->touchEnabled, 1);
    EXPECT_EQ(screen->ticks, 4);
    // The callback gets the time since its last firing and not the frame time; the tolerance
    // covers the rounding from adding up 30 frames.
    EXPECT_NEAR(screen->lastDt, 0.5f, 1e-4f);
    screen->unschedule(&Screen::tick);
    // Another 1 s would have added two ticks if the member pointer had not found its timer.
    frames(60);
    EXPECT_EQ(screen->ticks, 4);
}

}  // namespace
}  // namespace gk::test
