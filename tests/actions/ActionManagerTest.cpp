// The action manager inside the running game: counts, tags, pausing with the director and with the
// scene, and callbacks that stop actions, remove nodes or change scenes while actions are stepping.

#include <vector>

#include "ActionTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace gk::testing {
namespace {

// Drives node actions frame by frame and checks positions, action counts and node destruction
// afterwards. The scene tests share one fixture that resets the director, enters an empty scene
// and then steps the director's main loop, so pausing and scene changes take part. The last three
// tests step a private manager directly, with no director or scene, to show what the manager
// itself keeps alive. Distances and durations are chosen so that a 60-unit move over one second
// advances one unit per frame, which lets an expected position be read as a number of steps.
constexpr float kFrame = 1.f / 60.f;  // seconds

class RunningScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        director()->reset();
        scene = Scene::create();
        director()->runWithScene(scene);
        // A step of zero seconds lets the scene enter without using up any action time, so a
        // test's first frame is a full one.
        director()->mainLoop(0.f);  // the scene enters
        ASSERT_EQ(director()->getRunningScene(), scene);
    }
    void TearDown() override
    {
        // The director lets go of the scene first; the drain then releases what the test body left
        // in the autorelease pool, so nothing carries over into the next test.
        director()->reset();
        AutoreleasePool::getCurrent().drain();
    }

    static Director* director() { return Director::getInstance(); }
    void frames(int count, float dt = kFrame)
    {
        for (int i = 0; i < count; ++i) director()->mainLoop(dt);
    }
    /// A plain node added to the running scene.
    Node* addNode()
    {
        // The scene's reference keeps the node alive once the pool drains, so the returned pointer
        // is borrowed and good only while the node stays a child or is otherwise retained.
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }

    Scene* scene = nullptr;  // retained by the director
};

TEST_F(RunningScene, ANodeCountsTheActionsItIsRunning)
{
    Node* node = addNode();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->runAction(MoveBy::create(0.5f, {10.f, 0.f}));
    Action* tagged = node->runAction(RotateBy::create(1.f, 90.f));
    tagged->setTag(7);
    node->runAction(RepeatForever::create(FadeTo::create(0.2f, 0)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    EXPECT_EQ(node->getActionByTag(8), nullptr);

    // Half a second is 30 frames; the 31st leaves room for rounding in the summed float steps. The
    // one-second rotation and the endless fade are still running, hence two.
    frames(31);  // the move is over
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RunningScene, ActionsStandStillWhileTheDirectorIsPaused)
{
    Node* node = addNode();
    node->runAction(MoveTo::create(1.f, {60.f, 0.f}));
    frames(30);
    const float halfway = node->getPosition().x;
    EXPECT_NEAR(halfway, 30.f, 1e-3f);
    director()->pause();
    frames(100);
    // Compared exactly, since no step may have written the position during the pause.
    EXPECT_EQ(node->getPosition().x, halfway);
    director()->resume();
    frames(30);
    EXPECT_EQ(node->getPosition().x, 60.f);
}

TEST_F(RunningScene, ACallbackThatPausesTheDirectorStopsEveryActionStillToStepThatFrame)
{
    Node* first = addNode();
    Node* second = addNode();
    // Started before both moves, so it steps ahead of them. The delay ends on frame 30, and the
    // pause lands before either move takes its 30th step: 29 steps, 29 units.
    first->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([] { Director::getInstance()->pause(); }), nullptr));
    first->runAction(MoveBy::create(1.f, {60.f, 0.f}));  // same node, started later
    second->runAction(MoveBy::create(1.f, {60.f, 0.f}));  // a later node
    frames(30);
    EXPECT_NEAR(first->getPosition().x, 29.f, 1e-3f);
    EXPECT_NEAR(second->getPosition().x, 29.f, 1e-3f);
    frames(5);
    EXPECT_NEAR(second->getPosition().x, 29.f, 1e-3f);
    director()->resume();
    // The 31 steps still owed: 29 + 31 = 60.
    frames(31);
    EXPECT_EQ(first->getPosition().x, 60.f);
    EXPECT_EQ(second->getPosition().x, 60.f);
}

TEST_F(RunningScene, ActionsOfANodeOutsideTheRunningScenePauseAndResumeWithIt)
{
    // Held here because the node has no parent at first and again after the removal below; the
    // pool's reference alone would not last.
    RefPtr<Node> loose(Node::create());
    loose->runAction(MoveBy::create(1.f, {60.f, 0.f}));
    frames(30);
    EXPECT_EQ(loose->getPosition().x, 0.f);
    EXPECT_EQ(loose->getNumberOfRunningActions(), 1u);

    scene->addChild(loose.get());
    frames(30);
    EXPECT_NEAR(loose->getPosition().x, 30.f, 1e-3f);

    loose->removeFromParent(false);  // no cleanup: the action waits
    frames(30);
    EXPECT_NEAR(loose->getPosition().x, 30.f, 1e-3f);
    EXPECT_EQ(loose->getNumberOfRunningActions(), 1u);

    scene->addChild(loose.get());
    frames(30);
    EXPECT_EQ(loose->getPosition().x, 60.f);
}

TEST_F(RunningScene, RemovingANodeWithCleanupStopsItsActions)
{
    // The extra reference keeps the node valid for the count after its removal.
    RefPtr<Node> node(addNode());
    node->runAction(MoveBy::create(1.f, {60.f, 0.f}));
    frames(10);
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RunningScene, ACallbackMayRemoveItsOwnNodeMidSequence)
{
    bool destroyed = false;
    Node* node = ProbeNode::create(&destroyed);
    scene->addChild(node);
    int after = 0;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                     CallFunc::create([&] { ++after; }), MoveBy::create(1.f, {10.f, 0.f}), nullptr));
    node->runAction(RotateBy::create(1.f, 90.f));
    // The delay ends around frame 6, so frames are left in which the rest of the sequence or the
    // rotation would show up if either had survived the removal.
    frames(10);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(after, 0);  // the removal stopped the rest of the sequence
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(RunningScene, ACallbackMayStopEveryActionOfItsNode)
{
    Node* node = addNode();
    // An instant action fires on its first step, before the two actions started after it have
    // stepped at all, so the position must stay exactly zero.
    node->runAction(CallFuncN::create([](Node* n) { n->stopAllActions(); }));
    node->runAction(MoveBy::create(1.f, {60.f, 0.f}));  // after the callback in the same frame
    node->runAction(
        Sequence::create(DelayTime::create(0.f), CallFunc::create([] { FAIL() << "ran after the stop"; }), nullptr));
    frames(5);
    EXPECT_EQ(node->getPosition().x, 0.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RunningScene, ACallbackMayRemoveAnotherNodeWhoseActionsHaveYetToStep)
{
    bool otherDestroyed = false;
    Node* first = addNode();
    Node* other = ProbeNode::create(&otherDestroyed);
    scene->addChild(other);
    // The first node's actions step before the other's, so the target disappears while the manager
    // is still walking through that frame's targets. The raw pointer is good because the callback
    // runs once, before the removal.
    first->runAction(CallFunc::create([other] { other->removeFromParent(); }));
    other->runAction(MoveBy::create(1.f, {60.f, 0.f}));
    frames(3);
    EXPECT_TRUE(otherDestroyed);
}

TEST_F(RunningScene, ACallbackMayChangeTheScene)
{
    bool oldNodeDestroyed = false;
    Node* node = ProbeNode::create(&oldNodeDestroyed);
    scene->addChild(node);
    Scene* next = Scene::create();
    // The callback captures a raw pointer, so this reference keeps the new scene alive until the
    // director takes it over and through the final comparison.
    RefPtr<Scene> keepNext(next);
    node->runAction(Sequence::create(CallFunc::create([next] { Director::getInstance()->replaceScene(next); }),
                                     MoveBy::create(1.f, {10.f, 0.f}), nullptr));
    frames(1);
    EXPECT_FALSE(oldNodeDestroyed);  // the change waits for the next frame
    frames(2);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_TRUE(oldNodeDestroyed);
}

TEST_F(RunningScene, AnActionStartedDuringTheStepsTakesItsFirstStepNextFrame)
{
    Node* starter = addNode();
    Node* mover = addNode();
    starter->runAction(CallFunc::create([mover] { mover->runAction(MoveBy::create(1.f, {60.f, 0.f})); }));
    // The mover gets its action in the middle of the frame's steps and must not be stepped in that
    // same frame; one frame later it has moved 60 / 60 = 1 unit.
    frames(1);
    EXPECT_EQ(mover->getPosition().x, 0.f);
    EXPECT_EQ(mover->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_NEAR(mover->getPosition().x, 1.f, 1e-4f);
}

TEST_F(RunningScene, ActionsOfOneNodeStepInTheOrderTheyWereStarted)
{
    Node* node = addNode();
    node->runAction(MoveTo::create(0.5f, {100.f, 0.f}));
    // Both moves write the whole position each frame, so the last writer wins; the reverse order
    // would end at (100, 0).
    node->runAction(MoveTo::create(0.5f, {0.f, 100.f}));
    frames(40);
    EXPECT_EQ(node->getPosition(), (Vec2{0.f, 100.f}));  // the later one stepped last
}

TEST_F(RunningScene, AnActionRunsOnOneNodeAtATime)
{
    Node* a = addNode();
    Node* b = addNode();
    Action* move = a->runAction(MoveBy::create(1.f, {60.f, 0.f}));
    // The action already belongs to the first node, so this second start is refused and leaves the
    // first run untouched.
    b->runAction(move);
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST(ActionManagerKeeping, ARunningNodeStaysAliveWithNoOtherOwnerUntilItsActionsEnd)
{
    ActionManager manager;
    bool destroyed = false;
    Node* node = ProbeNode::create(&destroyed);
    manager.addAction(MoveBy::create(0.1f, {1.f, 0.f}), node, false);
    // Without this drain the pool would still hold the node, and the later check could not tell
    // when the manager released it.
    AutoreleasePool::getCurrent().drain();  // the creator's reference is gone
    EXPECT_FALSE(destroyed);
    for (int i = 0; i < 5; ++i) manager.update(kFrame);
    EXPECT_FALSE(destroyed);
    // The move lasts 6 frames: after 5 the node is still held, and by 10 the action has ended and
    // the manager has dropped the last reference, with no drain needed.
    for (int i = 0; i < 5; ++i) manager.update(kFrame);
    EXPECT_TRUE(destroyed);
}

TEST(ActionManagerKeeping, RemovingEveryActionLetsGoOfEveryTarget)
{
    ActionManager manager;
    bool destroyed[4] = {};
    for (bool& flag : destroyed) {
        Node* node = ProbeNode::create(&flag);
        // Neither action can finish in the single update below, so only the removal can account
        // for the nodes being destroyed.
        manager.addAction(RepeatForever::create(RotateBy::create(1.f, 90.f)), node, false);
        manager.addAction(MoveBy::create(5.f, {1.f, 0.f}), node, false);
    }
    AutoreleasePool::getCurrent().drain();
    manager.update(kFrame);
    manager.removeAllActions();
    for (bool flag : destroyed) EXPECT_TRUE(flag);
}

TEST(ActionManagerKeeping, PausedTargetsKeepTheirActionsUntilResumed)
{
    ActionManager manager;
    RefPtr<Node> node(Node::create());
    // The last argument starts the target paused: the action is registered, but the first 30
    // updates do not count towards its time.
    manager.addAction(MoveBy::create(1.f, {60.f, 0.f}), node.get(), true);
    for (int i = 0; i < 30; ++i) manager.update(kFrame);
    EXPECT_EQ(node->getPosition().x, 0.f);
    EXPECT_TRUE(manager.isTargetPaused(node.get()));
    manager.resumeTarget(node.get());
    for (int i = 0; i < 30; ++i) manager.update(kFrame);
    EXPECT_NEAR(node->getPosition().x, 30.f, 1e-3f);
    manager.pauseTarget(node.get());
    for (int i = 0; i < 30; ++i) manager.update(kFrame);
    EXPECT_NEAR(node->getPosition().x, 30.f, 1e-3f);
    // There is no fixture to clean up here, so the test empties the manager and the pool itself.
    manager.removeAllActions();
    AutoreleasePool::getCurrent().drain();
}

}  // namespace
}  // namespace gk::testing
