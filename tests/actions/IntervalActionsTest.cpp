// Property actions: where they start, where they pass, and that they end exactly on their target.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

namespace gk::testing {
namespace {

// Checks the actions that change a node's properties, its visibility or nothing but call a
// function. A table of cases feeds one shared test: prepare sets the start, make builds the
// action, read gives one number to follow, and expectEnd checks the full result. The separate
// tests after it pin down paths and special cases, such as the short way round, hops, early stops
// and zero length. End values are mostly compared exactly, because an action must land on its
// target without leftover rounding error.
struct PropertyCase {
    const char* name;
    std::function<void(Node*)> prepare;
    // A factory and not a ready action, so the object is created only when its case runs.
    std::function<Action*()> make;  // every action lasts 0.35 s
    // Has to be a value that changes during the action, since the test compares it at the start,
    // midway and at the end.
    std::function<float(Node*)> read;
    // Called twice, at the end and again five frames later, so it must only look at the node and
    // not change it.
    std::function<void(Node*)> expectEnd;
    bool passesBetween = true;  // false where the read value does not lie between start and end midway
};

// Targets such as 110.3 and 0.85 have no exact float form, so an end computed as start plus change
// could miss them by a rounding step. Rotating by an amount keeps whole turns, 30 + 725 = 755,
// while rotating to an angle ends on the angle given.
std::vector<PropertyCase> propertyCases()
{
    return {
        {"move to", [](Node* n) { n->setPosition(10.f, 20.f); },
         [] {
             return MoveTo::create(0.35f, {110.3f, -40.7f});
         },
         [](Node* n) { return n->getPosition().x; },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{110.3f, -40.7f}));
         }},
        {"move by", [](Node* n) { n->setPosition(10.f, 20.f); },
         [] {
             return MoveBy::create(0.35f, {0.1f, 0.2f});
         },
         [](Node* n) { return n->getPosition().x; },
         [](Node* n) {
             // Written as the same float sum of start and delta, because a typed-in 10.1 could
             // differ in the last bit.
             EXPECT_EQ(n->getPosition(), (Vec2{10.f, 20.f} + Vec2{0.1f, 0.2f}));
         }},
        {"rotate by more than a turn", [](Node* n) { n->setRotation(30.f); },
         [] { return RotateBy::create(0.35f, 725.f); }, [](Node* n) { return n->getRotation(); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 755.f); }},
        {"rotate to the short way", [](Node* n) { n->setRotation(350.f); },
         [] { return RotateTo::create(0.35f, 10.f); }, [](Node* n) { return n->getRotation(); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 10.f); }, false},  // passes 360 on its way to 10
        {"scale to x and y",
         [](Node* n) {
             n->setScaleX(2.f);
             n->setScaleY(3.f);
         },
         [] { return ScaleTo::create(0.35f, 1.f, 0.85f); }, [](Node* n) { return n->getScaleY(); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.f);
             EXPECT_EQ(n->getScaleY(), 0.85f);
         }},
        {"scale to uniform", [](Node* n) { n->setScale(0.5f); }, [] { return ScaleTo::create(0.35f, 1.1f); },
         [](Node* n) { return n->getScaleX(); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.1f);
             EXPECT_EQ(n->getScaleY(), 1.1f);
         }},
        {"scale by",
         [](Node* n) {
             n->setScaleX(2.f);
             n->setScaleY(0.5f);
         },
         [] { return ScaleBy::create(0.35f, 1.1f); }, [](Node* n) { return n->getScaleX(); },
         [](Node* n) {
             // Start times factor, computed in float as a product for the same reason; both axes
             // scale from their own start, 2 and 0.5.
             EXPECT_EQ(n->getScaleX(), 2.f * 1.1f);
             EXPECT_EQ(n->getScaleY(), 0.5f * 1.1f);
         }},
        {"jump to", [](Node* n) { n->setPosition(5.f, 5.f); },
         [] {
             return JumpTo::create(0.35f, {50.f, 60.f}, 40.f, 2);
         },
         [](Node* n) { return n->getPosition().x; },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{50.f, 60.f}));
         }},
        {"tint to",
         [](Node* n) {
             n->setColor({255, 255, 255});
         },
         [] { return TintTo::create(0.35f, 2, 160, 33); }, [](Node* n) { return float(n->getColor().r); },
         [](Node* n) {
             EXPECT_EQ(n->getColor(), (Color3B{2, 160, 33}));
         }},
        {"tint by holds channels to 0..255",
         [](Node* n) {
             n->setColor({100, 200, 50});
         },
         [] { return TintBy::create(0.35f, -50, 100, 300); }, [](Node* n) { return float(n->getColor().r); },
         [](Node* n) {
             // Red gives 100 - 50 = 50. Green would reach 300 and blue 350, and both stop at 255.
             EXPECT_EQ(n->getColor(), (Color3B{50, 255, 255}));
         }},
        {"fade to", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(0.35f, 77); },
         [](Node* n) { return float(n->getOpacity()); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.35f); },
         [](Node* n) { return float(n->getOpacity()); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(0.35f); },
         [](Node* n) { return float(n->getOpacity()); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
    };
}

class PropertyActions : public ManualClock {};

TEST_F(PropertyActions, PassBetweenTheirEndsAndStopExactlyOnTheTarget)
{
    for (const PropertyCase& c : propertyCases()) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node(Node::create());
        c.prepare(node.get());
        const float start = c.read(node.get());
        Action* action = run(c.make(), node.get());
        // The manager drops a finished action, and isDone is still asked after that, so the test
        // holds its own reference.
        RefPtr<Action> keep(action);

        frames(10);  // 10/21 of the way
        const float middle = c.read(node.get());
        // Also covers the case left out of the in-between check: from 350 towards 10 the angle
        // stands near 359.5 here, which is outside both ends but not the start.
        EXPECT_NE(middle, start);
        EXPECT_FALSE(action->isDone());

        frames(11);  // 21 frames of 1/60 s make 0.35 s
        // Twenty-one float steps of 1/60 s must count as 0.35 s even if their sum rounds slightly
        // short.
        EXPECT_TRUE(action->isDone());
        EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
        c.expectEnd(node.get());
        const float end = c.read(node.get());
        if (c.passesBetween) {
            EXPECT_TRUE(middle > std::min(start, end) && middle < std::max(start, end))
                << "start " << start << " middle " << middle << " end " << end;
        }

        frames(5);  // nothing moves once done
        c.expectEnd(node.get());
    }
}

TEST_F(PropertyActions, MoveToPassesThroughTheLinearMidpoint)
{
    RefPtr<Node> node(Node::create());
    node->setPosition(0.f, 100.f);
    run(MoveTo::create(1.f, {200.f, 0.f}), node.get());
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100.f);
    EXPECT_FLOAT_EQ(node->getPosition().y, 50.f);
}

TEST_F(PropertyActions, RotateToTurnsTheShortWayRound)
{
    struct Turn {
        // expectedTurn is the signed change in degrees, at most half a turn: from 350 to 10 it is
        // +20, not -340.
        float from, to, expectedTurn;
    };
    // Includes starts and targets beyond one turn. 720 counts as 0, so -90 is a turn of -90; 450
    // is the same direction as 90, so nothing turns, yet the node must end reading 450.
    const Turn turns[] = {
        {350.f, 10.f, 20.f},   {10.f, 350.f, -20.f}, {-170.f, 170.f, -20.f}, {0.f, 90.f, 90.f},
        {720.f, -90.f, -90.f}, {90.f, 450.f, 0.f},   {0.f, -10.f, -10.f},    {-350.f, 0.f, -10.f},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(::testing::Message() << t.from << " -> " << t.to);
        RefPtr<Node> node(Node::create());
        node->setRotation(t.from);
        run(RotateTo::create(1.f, t.to), node.get());
        frames(1, 0.5f);
        // fmod keeps the sign of its first argument, so a start of -350 stays -350 and is halfway
        // at -355. From 350 the halfway value is 360, not 0.
        EXPECT_NEAR(node->getRotation(), std::fmod(t.from, 360.f) + t.expectedTurn / 2.f, 1e-4f);
        frames(1, 0.5f);
        // The end must read as the requested number and not as an equal angle: the turn from 350
        // runs up to 370 but finishes as 10.
        EXPECT_EQ(node->getRotation(), t.to);
    }
}

TEST_F(PropertyActions, JumpByHopsAboveTheLineAndLandsOnTheDelta)
{
    RefPtr<Node> node(Node::create());
    // Two hops in 1 s take 0.5 s each, so the tops lie at 0.25 s and 0.75 s and the node touches
    // the line at 0.5 s.
    run(JumpBy::create(1.f, {100.f, 0.f}, 50.f, 2), node.get());
    frames(1, 0.25f);  // top of the first hop
    EXPECT_FLOAT_EQ(node->getPosition().x, 25.f);
    EXPECT_FLOAT_EQ(node->getPosition().y, 50.f);
    frames(1, 0.25f);  // between hops: back on the line
    EXPECT_NEAR(node->getPosition().y, 0.f, 1e-4f);
    frames(2, 0.25f);
    EXPECT_EQ(node->getPosition(), (Vec2{100.f, 0.f}));
}

TEST_F(PropertyActions, StoppingMidwayLeavesTheNodeWhereItIs)
{
    RefPtr<Node> node(Node::create());
    Action* move = run(MoveTo::create(1.f, {100.f, 0.f}), node.get());
    frames(1, 0.5f);
    manager.removeAction(move);
    // Five more seconds would be plenty to finish the move if the manager still ran it.
    frames(10, 0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 50.f);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(PropertyActions, AZeroLengthIntervalEndsOnItsFirstStep)
{
    RefPtr<Node> node(Node::create());
    // Progress is elapsed time over duration, which has no value for a duration of 0, so the
    // action has to jump straight to its end.
    run(MoveTo::create(0.f, {7.f, 8.f}), node.get());
    frames(1);
    EXPECT_EQ(node->getPosition(), (Vec2{7.f, 8.f}));
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
}

// --- blink ---------------------------------------------------------------------------------------

class BlinkAction : public ManualClock {};

TEST_F(BlinkAction, BlinksAndEndsWithTheVisibilityItFound)
{
    for (bool startVisible : {true, false}) {
        SCOPED_TRACE(startVisible ? "starts visible" : "starts hidden");
        RefPtr<Node> node(Node::create());
        node->setVisible(startVisible);
        run(Blink::create(0.8f, 3), node.get());
        int shown = 0, hidden = 0;
        // 47 frames are about 0.783 s, just inside the 0.8 s blink, so the counts hold no frame
        // from after its end.
        for (int i = 0; i < 47; ++i) {
            frames(1);
            (node->isVisible() ? shown : hidden) += 1;
        }
        // Both states must turn up often whichever one the node started in; a blink that only kept
        // the start state would leave one count at 0.
        EXPECT_GT(shown, 10);
        EXPECT_GT(hidden, 10);
        frames(2);  // 49 frames > 0.8 s
        EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
        EXPECT_EQ(node->isVisible(), startVisible);
    }
}

TEST_F(BlinkAction, StoppedEarlyGivesBackTheVisibilityItFound)
{
    for (bool startVisible : {true, false}) {
        SCOPED_TRACE(startVisible ? "starts visible" : "starts hidden");
        RefPtr<Node> node(Node::create());
        node->setVisible(startVisible);
        // Inside a sequence, so the stop has to reach the blink through its parent.
        run(Sequence::create(Blink::create(1.f, 1), Show::create(), nullptr), node.get());
        frames(1, 0.2f);  // first half of the blink: hidden
        EXPECT_FALSE(node->isVisible());
        // The sequence never got as far as Show, so a visible node here can only come from the
        // blink undoing its hiding, and a node found hidden must stay hidden.
        manager.removeAllActionsFromTarget(node.get());
        EXPECT_EQ(node->isVisible(), startVisible);
    }
}

// --- instants ------------------------------------------------------------------------------------

class InstantAction : public ManualClock {};

TEST_F(InstantAction, ShowHideAndToggleActOnTheirFirstStep)
{
    RefPtr<Node> node(Node::create());
    // Begins hidden so that Show, Hide and ToggleVisibility in turn have a change to make: shown,
    // hidden, shown.
    node->setVisible(false);
    run(Show::create(), node.get());
    frames(1);
    EXPECT_TRUE(node->isVisible());
    run(Hide::create(), node.get());
    frames(1);
    EXPECT_FALSE(node->isVisible());
    run(ToggleVisibility::create(), node.get());
    frames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(InstantAction, CallbacksRunOnceAndCallFuncNGetsItsNode)
{
    RefPtr<Node> node(Node::create());
    int calls = 0;
    Node* seen = nullptr;
    run(CallFunc::create([&] { ++calls; }), node.get());
    run(CallFuncN::create([&](Node* n) { seen = n; }), node.get());
    // Three updates, though the first is enough, so a callback that repeated would be counted more
    // than once.
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, node.get());
    // An empty callback is refused at creation, with null in place of an action.
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
    EXPECT_EQ(CallFuncN::create(nullptr), nullptr);
}

}  // namespace
}  // namespace gk::testing
