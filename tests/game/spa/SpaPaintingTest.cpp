// Masks painted on with the finger and rinsed off under the shower, the spray, the cucumber slices,
// and what a page change resets.

#include <gtest/gtest.h>

#include "SpaTestSupport.h"
#include "engine/actions/Action.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/resources/Image.h"
#include "engine/scene/Layer.h"

using spatest::onCanvas;

namespace {
// Drives the spa with a scripted finger and checks what painting, rinsing and spraying leave
// behind. The painting tests pick up a tool, sweep its stamp over the hidden face points, then
// read the coverage columns, the done flags and the recorded sounds. The cucumber tests carry
// slices from the plate to the eye slots and watch them snap, wash off or go back. A tool must be
// picked up before it is moved, and one put back needs a wait before it can be picked up again.
const gk::Vec2 kBubbleStamp{0, -60};
// Offsets run from the finger to the stamp in canvas points, and sweepFace subtracts them. To wet
// (200, 560) with this one the finger goes to (260, 560).
const gk::Vec2 kShowerStamp{-60, 0};
const gk::Vec2 kSprayStamp{-30, 0};
}  // namespace

class SpaPainting : public spatest::SpaTest {
protected:
    // The reference cast throws std::bad_cast under any other renderer, so quad counts can only be
    // read in tests that run on the null renderer.
    gk::NullRenderer& nullRenderer() { return dynamic_cast<gk::NullRenderer&>(h->getRenderer()); }
    // Picks up a tool, sweeps the whole face with it and lifts the finger.
    void paintWholeFace(gk::Sprite* tool, gk::Vec2 stampOffset)
    {
        downOn(tool);
        // The sweep stops by itself once currentTool becomes NoTool, so a mask that completes
        // midway ends the stroke early.
        sweepFace(stampOffset);
        lift();
        h->wait(0.4);  // the tool is home again
    }
};

TEST_F(SpaPainting, AStrokeDrawsOneStampPerPointOfDistanceAndAShortOneNone)
{
    downOn(spa->bubbleBrush);
    moveTo({300, 500});
    // Read after the first move, so the stroke from the panel to (300, 500) stays out of the
    // differences below.
    const uint32_t before = nullRenderer().getCounts().quads;
    moveTo({300 + 180, 500 + 240});  // 300 points away
    EXPECT_EQ(nullRenderer().getCounts().quads - before, 300u);
    // The step is 0.6 both ways, about 0.85 points long, which is too short for a stamp.
    moveTo({480.6f, 740.6f});  // less than a point
    EXPECT_EQ(nullRenderer().getCounts().quads - before, 300u);
    moveTo({480.6f, 743.6f});  // 3 points
    EXPECT_EQ(nullRenderer().getCounts().quads - before, 303u);
}

TEST_F(SpaPainting, TheBubbleMaskCompletesOnceTakingTheBubbleDirtAndReturningTheBrush)
{
    paintWholeFace(spa->bubbleBrush, kBubbleStamp);
    EXPECT_TRUE(spa->toolDone[BubbleBrushTool]);
    EXPECT_EQ(covered(BubbleBrushTool), SpaView::kHiddenPointCount);
    // The dirt is taken away by parking it far outside the 768-point-wide canvas.
    EXPECT_EQ(spa->bubbleDirt->getPosition().x, 65464);
    EXPECT_EQ(played("particle 2.mp3"), 1);
    EXPECT_EQ(sparkles(), 1);
    EXPECT_EQ(spa->currentTool, NoTool);
    EXPECT_EQ(spa->eyeOverlay->getTextureName(), "Character_EyeAnimation1.png");
    h->wait(0.4);
    EXPECT_EQ(spa->bubbleBrush->getPosition(), spa->toolHome);
    EXPECT_EQ(spa->bubbleBrush->getZOrder(), 5);

    paintWholeFace(spa->bubbleBrush, kBubbleStamp);
    EXPECT_EQ(played("particle 2.mp3"), 1) << "a mask completes once per visit";
}

TEST_F(SpaPainting, RinsingBeforeTheMaskIsDoneWipesTheMaskCoverAndCompletesNothing)
{
    downOn(spa->bubbleBrush);
    // Seventeen moves at finger height 560 paint a single row at 500, since the brush stamps 60
    // points lower.
    for (float x = 200; x <= 360; x += 10) moveTo({x, 560});
    lift();
    const int painted = covered(BubbleBrushTool);
    // Both bounds matter: with nothing painted the wash check below would pass for free, and with
    // everything painted the mask would be complete.
    ASSERT_GT(painted, 5);
    ASSERT_LT(painted, SpaView::kHiddenPointCount);

    paintWholeFace(spa->bubbleShower, kShowerStamp);
    EXPECT_EQ(covered(BubbleBrushTool), 0) << "the shower washed the mask's cover away";
    // Water gains no coverage of its own while the mask is unfinished, so the rinse cannot
    // complete first.
    EXPECT_EQ(covered(BubbleShowerTool), 0);
    EXPECT_FALSE(spa->toolDone[BubbleShowerTool]);
    EXPECT_EQ(played("particle 2.mp3"), 0);
}

TEST_F(SpaPainting, TheRinseCompletesOnlyAfterTheMaskWithOneSparkle)
{
    paintWholeFace(spa->bubbleBrush, kBubbleStamp);
    paintWholeFace(spa->bubbleShower, kShowerStamp);
    EXPECT_TRUE(spa->toolDone[BubbleShowerTool]);
    // One sound for the finished mask and one for the finished rinse.
    EXPECT_EQ(played("particle 2.mp3"), 2);
    EXPECT_EQ(spa->bubbleShower->getTextureName(), "SV_Panel_Shower.png");
    EXPECT_EQ(spa->waterJet->getPosition().x, 20000);
    EXPECT_FALSE(audioOps("stopEffect").empty());
}

TEST_F(SpaPainting, PaintingTheMaskAgainWipesTheRinseUnderTheBrush)
{
    paintWholeFace(spa->bubbleBrush, kBubbleStamp);
    downOn(spa->bubbleShower);
    // Subtracting the offset puts the water itself on the row at 560, with the finger 60 points to
    // the right.
    for (float x = 200; x <= 520; x += 10) moveTo(gk::Vec2{x, 560} - kShowerStamp);
    lift();
    const int rinsed = covered(BubbleShowerTool);
    ASSERT_GT(rinsed, 5);
    downOn(spa->bubbleBrush);
    // The finger runs at 620 here, so the foam lands on the same row at 560 that was just rinsed.
    for (float x = 200; x <= 520; x += 10) moveTo(gk::Vec2{x, 560} - kBubbleStamp);
    lift();
    // Asks only for a drop, not for zero, so the two stamps need not have the same footprint.
    EXPECT_LT(covered(BubbleShowerTool), rinsed);
}

TEST_F(SpaPainting, TheSnowPageHasItsOwnColumnsAndTheSnowMaskTakesNoDirt)
{
    turnPages(1);
    // The zero offset means that this brush stamps right under the finger.
    paintWholeFace(spa->snowBrush, {0, 0});
    EXPECT_TRUE(spa->toolDone[SnowBrushTool]);
    EXPECT_EQ(covered(BubbleBrushTool), 0);
    // The snow dirt outlasts the mask; the spray on page 5 is what takes it.
    EXPECT_TRUE(spa->snowDirt->isVisible());
    paintWholeFace(spa->snowShower, kShowerStamp);
    EXPECT_TRUE(spa->toolDone[SnowShowerTool]);
    EXPECT_EQ(played("particle 2.mp3"), 2);
}

TEST_F(SpaPainting, TheSprayMustCoverEveryPointInItsVisitAndTakesTheSnowDirt)
{
    // Four turns from page 1 lead to page 5.
    turnPages(4);
    ASSERT_EQ(spa->currentPage, 5);
    EXPECT_EQ(hiddenMarkers(), 0) << "entering page 5 shows every marker";
    EXPECT_EQ(spa->noseDirt->getZOrder(), 4);
    paintWholeFace(spa->spray, kSprayStamp);
    EXPECT_TRUE(spa->toolDone[SprayTool]);
    EXPECT_FALSE(spa->snowDirt->isVisible());
    EXPECT_EQ(spa->sprayParticles->getPosition().x, 20000);
    EXPECT_EQ(played("particle 2.mp3"), 1);
}

// --- cucumbers --------------------------------------------------------------------------------------

class SpaCucumbers : public spatest::SpaTest {
protected:
    void SetUp() override
    {
        SpaTest::SetUp();
        // The plate with the slices is used from page 2, one turn after the opening page.
        turnPages(1);
    }
    // Carries plate slice `side` to `canvas`.
    void carry(int side, gk::Vec2 canvas)
    {
        downOn(spa->plateCucumbers[side]);
        // The finger stays down afterwards, so the caller can look at the held slice before
        // calling lift.
        moveTo(canvas);
    }
    // Slots are placed in layer units and the finger moves in canvas points: a slot at layer y 612
    // is reached at 512 + 100 * 0.85 = 597.
    gk::Vec2 slot(int side) const { return onCanvas(spa->cucumberSlots[side]->getPosition()); }
};

TEST_F(SpaCucumbers, ASliceDroppedAwayFromTheEyesSlidesBackToThePlate)
{
    carry(0, {600, 700});
    EXPECT_FALSE(spa->plateCucumbers[0]->isVisible());
    EXPECT_EQ(played("SV_cucumber_pick_out.mp3"), 1);
    lift();
    h->wait(0.35);
    EXPECT_TRUE(spa->plateCucumbers[0]->isVisible());
    // The slice that follows the finger is a separate sprite, parked off the canvas when not in
    // use.
    EXPECT_EQ(spa->draggedCucumbers[0]->getPosition().x, 20000);
}

TEST_F(SpaCucumbers, ASliceSnapsOntoAFreeEyeAndNeverOntoATakenOne)
{
    carry(0, slot(0));
    EXPECT_EQ(spa->draggedCucumbers[0]->getPosition(), spa->cucumberSlots[0]->getPosition());
    // A slot's rotation serves as its taken flag: 1 with a slice on it, 0 when free.
    EXPECT_EQ(spa->cucumberSlots[0]->getRotation(), 1);
    // The snap lets go of the slice while the finger is still down, so the lift below must not
    // send it back.
    EXPECT_EQ(spa->currentTool, NoTool);
    EXPECT_EQ(played("SV_cucumber_put.mp3"), 1);
    lift();
    h->wait(0.4);
    EXPECT_EQ(spa->draggedCucumbers[0]->getPosition(), spa->cucumberSlots[0]->getPosition()) << "it stays on";

    carry(1, slot(0));
    // Over a taken slot the slice simply stays in hand, and the same drag can go on to the other
    // eye.
    EXPECT_EQ(spa->currentTool, RightCucumberTool) << "the left eye is taken";
    moveTo(slot(1));
    EXPECT_EQ(spa->draggedCucumbers[1]->getPosition(), spa->cucumberSlots[1]->getPosition());
    lift();
}

TEST_F(SpaCucumbers, TheFirstMoveOfTheSnowShowerWashesBothSlicesOffWithOneSparkle)
{
    carry(0, slot(0));
    lift();
    carry(1, slot(1));
    lift();
    downOn(spa->snowShower);
    moveTo({600, 300});
    EXPECT_EQ(played("particle 2.mp3"), 1);
    // The slots are free at once, before the wait that lets the slices finish leaving.
    EXPECT_EQ(spa->cucumberSlots[0]->getRotation(), 0);
    EXPECT_EQ(spa->cucumberSlots[1]->getRotation(), 0);
    moveTo({610, 300});
    EXPECT_EQ(played("particle 2.mp3"), 1);
    h->wait(0.5);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(spa->draggedCucumbers[side]->getPosition().x, 20000);
        // The slices are used again, so they must be opaque once they are parked.
        EXPECT_EQ(spa->draggedCucumbers[side]->getOpacity(), 255);
        EXPECT_TRUE(spa->plateCucumbers[side]->isVisible());
    }
    lift();
}

TEST_F(SpaCucumbers, ASliceOnAnEyeGoesBackToThePlateWhenThePageTurns)
{
    carry(0, slot(0));
    lift();
    turnPages(1);
    EXPECT_EQ(spa->cucumberSlots[0]->getRotation(), 0);
    EXPECT_EQ(spa->draggedCucumbers[0]->getPosition().x, 20000);
    EXPECT_TRUE(spa->plateCucumbers[0]->isVisible());
}

// --- page changes ----------------------------------------------------------------------------------

TEST_F(SpaPainting, APageChangeKeepsTheCoverageSoTheMaskCompletesWhenTheRestIsCovered)
{
    downOn(spa->bubbleBrush);
    for (float x = 200; x <= 360; x += 10) moveTo({x, 560});
    lift();
    const int painted = covered(BubbleBrushTool);
    ASSERT_GT(painted, 5);
    turnPages(1);
    EXPECT_EQ(covered(BubbleBrushTool), painted);
    const gk::Vec2 prev = canvasOf(spa->prevArrow);
    // turnPages only goes forward, so the way back taps the other arrow and waits out the turn
    // itself.
    h->tap(prev.x, prev.y);
    h->wait(0.5);
    ASSERT_EQ(spa->currentPage, 1);
    downOn(spa->bubbleBrush);
    // A covered point has its marker hidden, so the number of hidden markers must match the column
    // of the tool in hand.
    EXPECT_EQ(hiddenMarkers(), painted) << "the markers show the bubble brush's coverage again";
    sweepFace(kBubbleStamp);
    EXPECT_TRUE(spa->toolDone[BubbleBrushTool]);
    lift();
}
