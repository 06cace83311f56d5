// Sequences, spawns, repeats and easing: timing across frame boundaries and what each child sees.

#include <cstddef>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

namespace gk::testing {
namespace {

// Checks how combined actions share out time, by stepping an action manager by hand and reading
// the node they act on. Sequences and repeats must hand unused time of a frame to the next child
// or round, so results follow the elapsed time and not the frame length. Spawns run children side
// by side, and easing bends the progress passed to the action inside. Most tests also ask the
// manager whether the action was dropped once it ended.
class Composites : public ManualClock {};

TEST_F(Composites, ASequenceCarriesLeftoverTimeIntoTheNextActionInTheSameFrame)
{
    RefPtr<Node> node(Node::create());
    std::vector<std::string> log;
    int frame = 0;
    run(Sequence::create(MoveBy::create(0.25f, {100.f, 0.f}),
                         CallFunc::create([&] { log.push_back("called in frame " + std::to_string(frame)); }),
                         MoveBy::create(0.25f, {0.f, 100.f}), nullptr),
        node.get());
    // The callback captures frame by reference, so the loop must use that same variable for the
    // log to tell which update ran it. It leaves the loop as 4, where the later loop goes on.
    for (frame = 1; frame <= 3; ++frame) manager.update(0.1f);
    // 0.3 s: the first move ended at 0.25 s, the callback ran when reached, and the second move has
    // had the remaining 0.05 s of that frame.
    EXPECT_EQ(node->getPosition().x, 100.f);
    // 0.05 s of a 0.25 s move is a fifth, and a fifth of 100 is 20.
    EXPECT_NEAR(node->getPosition().y, 20.f, 1e-3f);
    EXPECT_EQ(log, std::vector<std::string>{"called in frame 3"});
    for (; frame <= 5; ++frame) manager.update(0.1f);
    EXPECT_EQ(node->getPosition(), (Vec2{100.f, 100.f}));
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(Composites, InstantsInASequenceRunWhenReachedAndInOrder)
{
    RefPtr<Node> node(Node::create());
    std::string log;
    run(Sequence::create(CallFunc::create([&] { log += "a"; }), DelayTime::create(0.1f),
                         CallFunc::create([&] { log += "b"; }), CallFunc::create([&] { log += "c"; }), nullptr),
        node.get());
    frames(1, 0.05f);
    EXPECT_EQ(log, "a");
    // The delay ends exactly at 0.1 s, and both callbacks behind it take no time, so they run in
    // this one update.
    frames(1, 0.05f);
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(Composites, ASecondOfDelayEndsOnTheSixtiethFrame)
{
    RefPtr<Node> node(Node::create());
    int calledOnFrame = 0;
    int frame = 0;
    run(Sequence::createWithTwoActions(DelayTime::create(1.f), CallFunc::create([&] { calledOnFrame = frame; })),
        node.get());
    // Adding 1/60 sixty times in float need not give exactly 1. The ten extra updates let a late
    // callback record its frame, so a failure shows 61 and not 0.
    for (frame = 1; frame <= 70; ++frame) manager.update(1.f / 60.f);
    EXPECT_EQ(calledOnFrame, 60);
}

TEST_F(Composites, ACallbackAfterDelaysRunsOnTheFrameTheirSumIsReached)
{
    // Frames of 1/60 s; float sums of awkward lengths must neither lose nor gain a frame.
    struct Case {
        std::vector<float> delays;
        // The first update at which the summed delays have passed. For 0.001 + 0.8 s that is 0.801
        // * 60 = 48.06, so frame 49; two zero delays still need the first update.
        int frame;
    };
    const Case cases[] = {
        {{0.5f, 0.25f}, 45},
        {{0.1f}, 6},
        {{0.3f}, 18},
        {{0.001f, 0.8f}, 49},
        {{1.f / 60.f, 1.f / 60.f, 1.f / 60.f}, 3},
        {{0.f, 0.f}, 1},
        {{2.5f}, 150},
        {{0.15f, 0.15f, 0.7f}, 60},
    };
    for (const Case& c : cases) {
        RefPtr<Node> node(Node::create());
        int calledOnFrame = 0;
        int frame = 0;
        std::vector<FiniteTimeAction*> list;
        for (float d : c.delays) list.push_back(DelayTime::create(d));
        list.push_back(CallFunc::create([&] { calledOnFrame = frame; }));
        run(Sequence::create(list), node.get());
        // Stops once the callback has run. The limit of 200 lies above the longest case, 150
        // frames, and ends the loop if the callback never comes.
        for (frame = 1; frame <= 200 && calledOnFrame == 0; ++frame) manager.update(1.f / 60.f);
        EXPECT_EQ(calledOnFrame, c.frame) << c.delays.size() << " delays, the first " << c.delays[0];
        EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
    }
}

TEST_F(Composites, EachChildStartsFromWhereTheLastLeftTheNode)
{
    RefPtr<Node> node(Node::create());
    // The relative actions must read the node when they begin, not when the sequence is built: 50
    // + 10 gives x = 60, and a scale of 2 doubled gives 4.
    run(Sequence::create(MoveTo::create(0.1f, {50.f, 0.f}), MoveBy::create(0.1f, {10.f, 10.f}),
                         ScaleTo::create(0.1f, 2.f), ScaleBy::create(0.1f, 2.f), nullptr),
        node.get());
    frames(4, 0.1f);
    EXPECT_EQ(node->getPosition(), (Vec2{60.f, 10.f}));
    EXPECT_EQ(node->getScaleX(), 4.f);
}

TEST_F(Composites, SequenceListsEndAtTheFirstNull)
{
    // In the argument-list form null is the terminator, so the delay after it is ignored. The
    // vector form below knows its own length and skips a null entry, giving 1 + 2 = 3 s.
    EXPECT_EQ(Sequence::create(DelayTime::create(1.f), nullptr, DelayTime::create(2.f))->size(), 1u);
    EXPECT_EQ(Sequence::create(DelayTime::create(1.f), Show::create(), NULL)->size(), 2u);
    EXPECT_EQ(Spawn::create(DelayTime::create(1.f), Show::create(), nullptr)->getDuration(), 1.f);
    EXPECT_FLOAT_EQ(
        Sequence::create(std::vector<FiniteTimeAction*>{DelayTime::create(1.f), nullptr, DelayTime::create(2.f)})
            ->getDuration(),
        3.f);
}

TEST_F(Composites, ASpawnRunsItsActionsTogetherEachEndingOnTime)
{
    RefPtr<Node> node(Node::create());
    auto* spawn = run(Spawn::create(MoveTo::create(0.2f, {100.f, 0.f}), FadeTo::create(0.4f, 0), nullptr), node.get());
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.4f);
    frames(1, 0.1f);
    EXPECT_NEAR(node->getPosition().x, 50.f, 1e-3f);
    // A quarter of the fade from 255 to 0 leaves 191.25, and three quarters leave 63.75; the
    // tolerance of 1 allows either rounding.
    EXPECT_NEAR(node->getOpacity(), 191, 1);
    frames(2, 0.1f);
    // The move ended at 0.2 s and must hold exactly 100 while the longer fade keeps the spawn
    // running.
    EXPECT_EQ(node->getPosition().x, 100.f);
    EXPECT_NEAR(node->getOpacity(), 63, 1);
    frames(1, 0.1f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(Composites, RepeatRunsEachRoundFromWhereTheLastEnded)
{
    RefPtr<Node> node(Node::create());
    run(Repeat::create(MoveBy::create(0.1f, {10.f, 0.f}), 3), node.get());
    frames(3, 0.04f);  // 0.12 s: one round and a fifth
    EXPECT_NEAR(node->getPosition().x, 12.f, 1e-3f);
    // The total of 0.32 s passes the end at 0.3 s, and the extra 0.02 s must not start a fourth
    // round.
    frames(5, 0.04f);
    EXPECT_EQ(node->getPosition().x, 30.f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(Composites, RepeatRunsEveryRoundItPassesInALongFrame)
{
    RefPtr<Node> node(Node::create());
    int calls = 0;
    run(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 3),
        node.get());
    // One update spans the round ends at 0.1 s and 0.2 s, so the callback has to run twice within
    // it. The next reaches 0.5 s, but only one round is left.
    frames(1, 0.25f);
    EXPECT_EQ(calls, 2);
    frames(1, 0.25f);
    EXPECT_EQ(calls, 3);
}

TEST_F(Composites, RepeatForeverIsNeverDoneAndCarriesLeftoverTime)
{
    RefPtr<Node> node(Node::create());
    auto* forever = run(RepeatForever::create(MoveBy::create(0.5f, {10.f, 0.f})), node.get());
    frames(4, 0.3f);  // 1.2 s: two rounds and 0.2 s of the third
    // Two full rounds give 20, and 0.2 s of a 0.5 s round adds 0.4 * 10 = 4.
    EXPECT_NEAR(node->getPosition().x, 24.f, 1e-3f);
    frames(1000, 0.3f);
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 1u);
}

TEST_F(Composites, AForeverWobbleLandsExactlyOnEachEnd)
{
    RefPtr<Node> node(Node::create());
    run(RepeatForever::create(Sequence::create(RotateTo::create(1.f, -10.f), RotateTo::create(1.f, 10.f), nullptr)),
        node.get());
    frames(2, 0.5f);
    // Exact equality on the boundary: the first turn must have set its target value, and the
    // second must not yet have moved the node off it.
    EXPECT_EQ(node->getRotation(), -10.f);
    frames(2, 0.5f);
    EXPECT_EQ(node->getRotation(), 10.f);
    frames(1, 0.5f);
    EXPECT_NEAR(node->getRotation(), 0.f, 1e-4f);  // halfway back to -10
}

TEST_F(Composites, RepeatForeverOfAnInstantRunsItOncePerFrame)
{
    RefPtr<Node> node(Node::create());
    int calls = 0;
    // A round of no length uses up no time, so carrying leftover time into new rounds would never
    // finish. One round per update is the rule here.
    run(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), nullptr)), node.get());
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Composites, BackOutOvershootsByAboutATenthAndSettlesExactly)
{
    EXPECT_EQ(EaseBackOut::curve(0.f), 0.f);
    EXPECT_EQ(EaseBackOut::curve(1.f), 1.f);
    float peak = 0.f, peakAt = 0.f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.f;
        // Samples the curve at 1001 points, 0.001 apart, to find its highest value and where it
        // lies.
        if (EaseBackOut::curve(t) > peak) {
            peak = EaseBackOut::curve(t);
            peakAt = t;
        }
    }
    EXPECT_NEAR(peak, 1.1f, 2e-3f);
    EXPECT_NEAR(peakAt, 0.58f, 0.02f);

    RefPtr<Node> node(Node::create());
    run(EaseBackOut::create(MoveTo::create(1.f, {100.f, 0.f})), node.get());
    float highest = 0.f;
    float previous = 0.f;
    bool rising = true, fellAfterPeak = false;
    for (int i = 0; i < 20; ++i) {
        frames(1, 0.05f);
        const float x = node->getPosition().x;
        highest = std::max(highest, x);
        // After the first fall, rising stays false, so a later step that is not lower fails. The
        // node may therefore climb once and then only sink back.
        if (x < previous) {
            rising = false;
            fellAfterPeak = true;
        } else {
            EXPECT_TRUE(rising) << "rose again after falling, at frame " << i;
        }
        previous = x;
    }
    // The 0.05 s steps land at 0.55 and 0.60, either side of the peak near 0.58, so the sampled
    // maximum comes close to 110.
    EXPECT_GT(highest, 109.f);
    EXPECT_LT(highest, 111.f);
    EXPECT_TRUE(fellAfterPeak);
    EXPECT_EQ(node->getPosition().x, 100.f);
}

TEST_F(Composites, BackOutPastFullOpacityHoldsAtFullInsteadOfWrappingAround)
{
    RefPtr<Node> node(Node::create());
    node->setOpacity(0);
    run(EaseBackOut::create(FadeIn::create(1.f)), node.get());
    uint8_t previous = 0;
    for (int i = 0; i < 20; ++i) {
        frames(1, 0.05f);
        // Opacity is stored in eight bits. An overshoot to 1.1 * 255 = 280 would wrap to 24 if
        // simply cut down, which would show here as a drop.
        EXPECT_GE(node->getOpacity(), previous) << "frame " << i;
        previous = node->getOpacity();
    }
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(Composites, ClonesRunLikeTheirOriginals)
{
    RefPtr<Node> a(Node::create());
    RefPtr<Node> b(Node::create());
    RefPtr<Action> original(
        Sequence::create(MoveBy::create(0.2f, {10.f, 0.f}),
                         Spawn::create(RotateTo::create(0.2f, 90.f), FadeOut::create(0.1f), nullptr), nullptr));
    // Cloned before either one runs, so the copy cannot pick up progress or a target from its
    // original.
    Action* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    run(original.get(), a.get());
    run(copy, b.get());
    // 0.5 s covers the full 0.4 s: the move, then the spawn, which lasts as long as its 0.2 s
    // rotation.
    frames(5, 0.1f);
    EXPECT_EQ(a->getPosition(), b->getPosition());
    EXPECT_EQ(a->getRotation(), 90.f);
    EXPECT_EQ(b->getRotation(), 90.f);
    EXPECT_EQ(b->getOpacity(), 0);
}

}  // namespace
}  // namespace gk::testing
