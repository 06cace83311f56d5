// The spot treatments: pimples popped and smoothed with the cool-down, pads on the dark circles, brows
// plucked, the nose strip, the timed tools; the completion sparkles leaving; a spa without its layout.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "SpaTestSupport.h"
#include "engine/actions/Action.h"

using spatest::onCanvas;

namespace {
// Plays through the spot treatments and checks what each takes off the face, when its sparkle
// comes and how its tool returns to the panel. Most tests turn to a page, pick up a tool and use
// `reach` to bring the tool's working point, not the finger, onto a target. Results are read from
// sprite state and from the recorded sounds and log lines. Sprites that are out of use are parked
// at this x, far off the canvas, so the position doubles as a sign that something is gone. The
// last fixture opens the spa from an asset folder without its layout.
constexpr float kParkedX = 20000;
}

class SpaTreatments : public spatest::SpaTest {
protected:
    // Moves the finger so that a point `offset` away from it (layer units) lands on `target`.
    void reach(const gk::Node* target, gk::Vec2 offset) { moveTo(onCanvas(target->getPosition() - offset)); }
};

// --- pimples -----------------------------------------------------------------------------------------

namespace {
// Where each pimple tool's probe stands from the finger (layer units).
const gk::Vec2 kRemoverProbe{-110, 185};
// `reach` subtracts this from the target and then converts to canvas points. For a mark at layer
// (300, 500) the finger goes to layer (420, 405), which is canvas (420, 421.05).
const gk::Vec2 kSmootherProbe{-120, 95};
}  // namespace

TEST_F(SpaTreatments, TheRemoverPopsOnePimplePerCoolDownAndRestsMeanwhile)
{
    turnPages(2);
    const int pimples = SpaViewConfig::totalPimple();
    // The cool-down check below needs a second pimple to try while the remover rests.
    ASSERT_GE(pimples, 2);
    downOn(spa->pimpleRemover);
    EXPECT_EQ(spa->pimpleRemover->getTextureName(), "SV_Panel_PimpleRemover_Use.png");

    reach(spa->pimpleOverlay[0], kRemoverProbe);
    EXPECT_FALSE(spa->pimpleOverlay[0]->isVisible());
    EXPECT_EQ(spa->pimpleOverlay[0]->getPosition().x, kParkedX);
    EXPECT_EQ(played("SV_pimple_remove.mp3"), 1);
    // An opacity of 254 marks the remover as resting and 255 as ready again; the difference is too
    // small to see.
    EXPECT_EQ(spa->pimpleRemover->getOpacity(), 254);

    // Resting: the remover neither follows the finger nor treats the pimple under its probe.
    const gk::Vec2 resting = spa->pimpleRemover->getPosition();
    reach(spa->pimpleOverlay[1], kRemoverProbe);
    EXPECT_TRUE(spa->pimpleOverlay[1]->isVisible());
    // A remover that followed the finger to the second pimple could move further than this, while
    // the jolt of the pop stays within the limit.
    EXPECT_LE(spa->pimpleRemover->getPosition().distance(resting), 15.f) << "only the jolt moves it";

    // Outlasts the cool-down, after which the remover may treat again.
    h->wait(0.2);
    EXPECT_EQ(spa->pimpleRemover->getOpacity(), 255);
    for (int n = 1; n < pimples; ++n) {
        reach(spa->pimpleOverlay[n], kRemoverProbe);
        // The half-point nudge gives the tool one more move with its probe still on the same spot.
        moveTo(finger + gk::Vec2{0.5f, 0});  // a pimple taken silently by the move before pops nothing now
        h->wait(0.2);
    }
    for (int n = 0; n < pimples; ++n) EXPECT_FALSE(spa->pimpleOverlay[n]->isVisible()) << n;
    // Each pimple has two layers: the remover takes the overlay and leaves the base.
    EXPECT_TRUE(spa->pimpleBase[0]->isVisible()) << "the red mark stays for the smoother";
    // One sound for the whole set, played at the last pop and not at each one.
    EXPECT_EQ(played("particle 2.mp3"), 1);
    EXPECT_EQ(sparkles(), 1);
    lift();
    h->wait(0.4);
    EXPECT_EQ(spa->pimpleRemover->getTextureName(), "SV_Panel_PimpleRemover.png");
    EXPECT_EQ(spa->pimpleRemover->getRotation(), 20);
    // The probe used for hit tests is put away together with the tool.
    EXPECT_EQ(spa->hitProbe->getPosition().x, kParkedX);
}

TEST_F(SpaTreatments, TheSmootherTakesOnlyPimplesAlreadyPoppedAndSparklesAtTheLast)
{
    turnPages(2);
    const int pimples = SpaViewConfig::totalPimple();
    downOn(spa->pimpleSmoother);
    // The overlay is still there at this point, so the smoother must leave the base alone.
    reach(spa->pimpleBase[0], kSmootherProbe);
    EXPECT_TRUE(spa->pimpleBase[0]->isVisible()) << "its head is still on";
    EXPECT_EQ(played("SV_pimple_remove.mp3"), 0);
    lift();
    // The smoother has to be home before the next tool is taken, and before it is picked up again
    // itself.
    h->wait(0.4);

    downOn(spa->pimpleRemover);
    for (int n = 0; n < pimples; ++n) {
        reach(spa->pimpleOverlay[n], kRemoverProbe);
        // Without the pause the next reach would fall into the cool-down and pop nothing.
        h->wait(0.2);
    }
    lift();
    h->wait(0.4);
    downOn(spa->pimpleSmoother);
    EXPECT_EQ(spa->pimpleSmoother->getTextureName(), "SV_PimpleSmoother_Use.png");
    for (int n = 0; n < pimples; ++n) {
        reach(spa->pimpleBase[n], kSmootherProbe);
        moveTo(finger + gk::Vec2{0.5f, 0});
        h->wait(0.2);
    }
    for (int n = 0; n < pimples; ++n) EXPECT_FALSE(spa->pimpleBase[n]->isVisible()) << n;
    EXPECT_EQ(played("particle 2.mp3"), 2) << "one for the last pop, one for the last smoothing";
    lift();
}

// --- eye pads ----------------------------------------------------------------------------------------

class SpaEyePads : public SpaTreatments {
protected:
    void SetUp() override
    {
        SpaTreatments::SetUp();
        // Three turns lead to page 4, where the pads lie.
        turnPages(3);
    }
    // Carries pad `side` so that it covers slot `slot`.
    void padOn(int side, int slot)
    {
        // Pad and slot are given apart, so a test can try a pad on the other eye or on a taken
        // one. The finger stays down.
        downOn(spa->eyeMarkRemovers[side]);
        // The pad hangs 50 layer units above the finger. For a slot at layer y 512 the finger goes
        // to layer 462, which is canvas 469.5.
        reach(spa->padSlots[slot], gk::Vec2{0, 50});
    }
};

TEST_F(SpaEyePads, APadDroppedAwayFromTheEyesGoesBackToThePanel)
{
    downOn(spa->eyeMarkRemovers[0]);
    // The panel's pad hides while its dragged twin is out, and shows again when the twin is
    // parked.
    EXPECT_FALSE(spa->eyeMarkRemovers[0]->isVisible());
    moveTo({650, 700});
    lift();
    h->wait(0.35);
    EXPECT_EQ(spa->draggedPads[0]->getPosition().x, kParkedX);
    EXPECT_TRUE(spa->eyeMarkRemovers[0]->isVisible());
    EXPECT_EQ(spa->eyeOverlay->getTextureName(), "Character_EyeAnimation1.png");
}

TEST_F(SpaEyePads, BothPadsTakeTheDarkCirclesOnceAndComeBackToThePanel)
{
    padOn(0, 0);
    EXPECT_EQ(spa->currentTool, NoTool);
    // Rotation 1 marks the slot as taken; it is set as soon as the pad is over the eye, before the
    // finger lifts.
    EXPECT_EQ(spa->padSlots[0]->getRotation(), 1);
    lift();
    padOn(1, 0);
    EXPECT_EQ(spa->currentTool, RightEyeMarkRemoverTool) << "the left eye is taken";
    // The same drag goes on to the free eye, and this second pad is what clears the dark circles.
    reach(spa->padSlots[1], gk::Vec2{0, 50});
    EXPECT_FALSE(spa->eyeDirt->isVisible());
    EXPECT_EQ(spa->eyeDirt->getPosition().x, kParkedX);
    EXPECT_EQ(logCount("Visible....."), 1);
    EXPECT_EQ(played("particle 2.mp3"), 1);
    lift();
    // Time for both pads to leave the eyes and return to the panel.
    h->wait(0.5);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(spa->draggedPads[side]->getPosition().x, kParkedX) << side;
        // The pads are used again, so their opacity must be restored as well as their position.
        EXPECT_EQ(spa->draggedPads[side]->getOpacity(), 255) << side;
        EXPECT_TRUE(spa->eyeMarkRemovers[side]->isVisible()) << side;
        EXPECT_EQ(spa->padSlots[side]->getRotation(), 0) << side;
    }
    EXPECT_EQ(spa->draggedPads[1]->getTextureName(), "SV_Panel_EyeMarkRemover_R_Use.png");

    // A second round with the pads crossed over; no new sparkle may come, since there is no dirt
    // left to take.
    padOn(0, 1);
    lift();
    padOn(1, 0);
    lift();
    EXPECT_EQ(played("particle 2.mp3"), 1) << "the dark circles are gone already";
}

TEST_F(SpaEyePads, APadOnAnEyeGoesBackToThePanelWhenThePageTurns)
{
    padOn(0, 0);
    lift();
    turnPages(1);
    EXPECT_EQ(spa->padSlots[0]->getRotation(), 0);
    EXPECT_EQ(spa->draggedPads[0]->getPosition().x, kParkedX);
    EXPECT_TRUE(spa->eyeMarkRemovers[0]->isVisible());
    // The dirt needs both slots taken, so a turn with one pad on must not count as a treatment.
    EXPECT_TRUE(spa->eyeDirt->isVisible()) << "one pad alone clears nothing";
}

// --- eyebrows and the nose strip ------------------------------------------------------------------

TEST_F(SpaTreatments, EachHairFallsOnceAndTheSparkleComesWithTheLast)
{
    turnPages(3);
    const int hairs = SpaViewConfig::totalEyebrowhair();
    ASSERT_GE(hairs, 2);
    const gk::Vec2 probe{40, 155};
    downOn(spa->eyebrowPlucker);
    EXPECT_EQ(spa->eyebrowPlucker->getTextureName(), "SV_Panel_EyebrowRemover_Use.png");
    reach(spa->eyebrowHairs[0], probe);
    // The probe may touch several hairs on one pass, so the count is kept as a baseline and not
    // assumed to be 1.
    const int first = played("SV_plucker.mp3");
    EXPECT_GE(first, 1);
    // A plucked hair fades as it falls; opacity below 255 tells it apart from one still in place.
    EXPECT_LT(spa->eyebrowHairs[0]->getOpacity(), 255);
    moveTo({650, 300});
    moveTo(onCanvas(spa->eyebrowHairs[0]->getPosition() - probe));  // it is falling: no second pluck
    EXPECT_EQ(played("SV_plucker.mp3"), first);

    for (int n = 1; n < hairs; ++n) {
        // Skips hairs that already went along with a neighbour.
        if (spa->eyebrowHairs[n]->getOpacity() == 255) reach(spa->eyebrowHairs[n], probe);
    }
    // Exactly one pluck sound for each hair, however many fell in one pass.
    EXPECT_EQ(played("SV_plucker.mp3"), hairs);
    EXPECT_EQ(played("particle 2.mp3"), 1);
    // Lets the last hairs finish falling; they are parked only at the end of the fall.
    h->wait(0.5);
    for (int n = 0; n < hairs; ++n) EXPECT_EQ(spa->eyebrowHairs[n]->getPosition().x, kParkedX) << n;
    lift();
    h->wait(0.4);
    EXPECT_EQ(spa->eyebrowPlucker->getTextureName(), "SV_Panel_EyebrowRemover.png");
}

TEST_F(SpaTreatments, TheNoseStripBlinksItsOutlineAndTakesTheNoseDirtWhereItIsDropped)
{
    turnPages(4);
    const gk::Vec2 strip{0, 50};
    downOn(spa->noseStripRemover);
    moveTo({650, 300});
    EXPECT_GT(spa->noseStripOutline->getNumberOfRunningActions(), 0u) << "the outline blinks";
    lift();
    // The strip was let go away from the nose, so it goes back, and the outline must stop blinking
    // and turn invisible.
    h->wait(0.35);
    EXPECT_EQ(spa->draggedNoseStrip->getPosition().x, kParkedX);
    EXPECT_EQ(spa->noseStripOutline->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(spa->noseStripOutline->getOpacity(), 0);
    EXPECT_TRUE(spa->noseStripRemover->isVisible()) << "the remover never leaves the panel";

    // The second drop finds a clean nose: the removal sound plays again, so its count follows
    // `drop`, while the sparkle count stays at 1.
    for (int drop = 1; drop <= 2; ++drop) {
        downOn(spa->noseStripRemover);
        reach(spa->noseStripOutline, strip);
        // The strip leaves the hand as soon as it reaches the outline, before the finger lifts.
        EXPECT_EQ(spa->currentTool, NoTool);
        EXPECT_FALSE(spa->noseDirt->isVisible());
        EXPECT_EQ(played("SV_dark_circle_remove.mp3"), drop);
        EXPECT_EQ(played("particle 2.mp3"), 1) << "a sparkle only while the nose was dirty";
        lift();
        // A strip left on the nose takes longer to go than one dropped elsewhere, so this wait is
        // longer than the 0.35 above.
        h->wait(1.1);
        EXPECT_EQ(spa->draggedNoseStrip->getPosition().x, kParkedX);
        EXPECT_EQ(spa->draggedNoseStrip->getOpacity(), 255);
    }
    // The log line belongs to the removal of the dirt, so the second drop adds none.
    EXPECT_EQ(logCount("DirtyMask_Nose Visible"), 1);
}

// --- the timed tools ---------------------------------------------------------------------------------

struct TimedTool {
    // Ends up in the test's name, so it must differ from row to row.
    const char* name;
    int page;
    // Index into both toolCountdown and toolDone, and the value by which `item` chooses the
    // sprite.
    int tool;
    gk::Vec2 overFace;  // a finger point (layer units) where the move counts
    gk::Vec2 offFace;  // one where it does not
};

class SpaTimedTools : public SpaTreatments, public ::testing::WithParamInterface<TimedTool> {
protected:
    // Every tool other than the steamer maps to the shiner brush, so a third row in the table
    // would need its own branch here.
    gk::Sprite* item() const { return GetParam().tool == SteamerTool ? spa->steamer : spa->shinerBrush; }
    // `count` moves around `layer`, each one a point off the last.
    void wiggle(gk::Vec2 layer, int count)
    {
        // The x offset alternates between 0 and 1, so consecutive moves within a call land on
        // different points.
        for (int i = 0; i < count; ++i) moveTo(onCanvas(layer + gk::Vec2{static_cast<float>(i % 2), 0}));
    }
};

TEST_P(SpaTimedTools, FiftyTwoMovesOverTheFaceCompleteOnceAndMovesElsewhereCountNothing)
{
    const TimedTool& c = GetParam();
    turnPages(c.page - 1);
    downOn(item());
    // The countdown starts at 255 and reaches 0 after 51 counted moves, which is 5 a move.
    // Reaching 0 does not complete the tool yet; the next counted move does.
    EXPECT_EQ(spa->toolCountdown[c.tool], 255);
    // These moves lie off the face and must leave the countdown untouched.
    wiggle(c.offFace, 10);
    EXPECT_EQ(spa->toolCountdown[c.tool], 255);
    wiggle(c.overFace, 51);
    EXPECT_EQ(spa->toolCountdown[c.tool], 0);
    EXPECT_EQ(played("particle 2.mp3"), 0);
    wiggle(c.overFace, 1);
    EXPECT_TRUE(spa->toolDone[c.tool]);
    EXPECT_EQ(played("particle 2.mp3"), 1);
    lift();
    h->wait(0.4);
    downOn(item());
    // More than the 52 moves a first run needs, so a tool that could complete twice would be
    // caught.
    wiggle(c.overFace, 60);
    EXPECT_EQ(played("particle 2.mp3"), 1) << "once per visit";
    lift();
    h->wait(0.4);
    EXPECT_EQ(item()->getPosition(), spa->toolHome);
}

// Points are in layer units: the steamer's finger point (383, 380) is canvas (383, 399.8).
INSTANTIATE_TEST_SUITE_P(Cases, SpaTimedTools,
                         ::testing::Values(TimedTool{"steamer", 5, SteamerTool, {383, 380}, {700, 800}},
                                           TimedTool{"shiner", 6, ShinerBrushTool, {463, 380}, {750, 900}}),
                         [](const ::testing::TestParamInfo<TimedTool>& info) { return std::string(info.param.name); });

TEST_F(SpaTreatments, TheSteamerLoopsItsSoundWhileHeldAndPutsItsSteamAway)
{
    turnPages(4);
    downOn(spa->steamer);
    moveTo(onCanvas({383, 380}));
    EXPECT_EQ(spa->steamer->getTextureName(), "SV_Panel_Steamer_Use.png");
    // The steam stands 100 layer units above the finger. A small tolerance is used because the
    // point has been through the float conversion to the canvas and back.
    EXPECT_LT(spa->steam->getPosition().distance({383, 480}), 0.01f);
    // Exactly one start is expected after picking up and moving.
    EXPECT_EQ(audioOps("playEffect", "SV_steam_machine.mp3").size(), 1u);
    lift();
    EXPECT_EQ(spa->steamer->getTextureName(), "SV_Panel_Steamer.png");
    EXPECT_EQ(spa->steam->getPosition().x, kParkedX);
    // Putting the steamer down must also stop an effect, or the sound could go on without the
    // tool.
    EXPECT_FALSE(audioOps("stopEffect").empty());
}

TEST_F(SpaTreatments, TheGlowBrushFadesTheDotsOnlyOverThemAndTakesThemAtTheFiftySecondMove)
{
    turnPages(5);
    downOn(spa->glowBrush);
    // Kept from the start, because the dots are parked off the canvas on completion and the last
    // move still has to aim at their old place.
    const gk::Vec2 dots = spa->dotDirt->getPosition();
    for (int i = 0; i < 10; ++i) moveTo(onCanvas({250.f + (i % 2), 300}));  // over the face, not the dots
    EXPECT_EQ(spa->dotDirt->getOpacity(), 255);
    EXPECT_GE(played("SV_towel_drag.mp3"), 1);
    // Aims 20 layer units below the dots and shifts one point each time. The 51 moves take the
    // opacity from 255 to 0, 5 a move, without completing.
    for (int i = 0; i < 51; ++i) moveTo(onCanvas(dots - gk::Vec2{static_cast<float>(i % 2), 20}));
    EXPECT_EQ(spa->dotDirt->getOpacity(), 0);
    EXPECT_EQ(played("particle 2.mp3"), 0);
    // The loop ended at offset 0, so the half point makes this a real move, the fifty-second over
    // the dots.
    moveTo(onCanvas(dots - gk::Vec2{0.5f, 20}));
    EXPECT_EQ(spa->dotDirt->getPosition().x, kParkedX);
    EXPECT_EQ(played("particle 2.mp3"), 1);
    // One more move after completion must not bring a second sparkle.
    moveTo(onCanvas(dots - gk::Vec2{0, 20}));
    EXPECT_EQ(played("particle 2.mp3"), 1);
    lift();
    // The flag must be clear after the lift, so that it does not carry over to the next stroke.
    EXPECT_FALSE(spa->strokeSoundBusy);
}

// --- sparkles ------------------------------------------------------------------------------------------

TEST_F(SpaTreatments, ACompletionSparkleLeavesTheSpaOnceItsParticlesAreGone)
{
    // Called directly, twice at the same spot, to show that each call adds a sparkle of its own.
    spa->ParticleOnScreen({384, 512});
    spa->ParticleOnScreen({384, 512});
    EXPECT_EQ(sparkles(), 2);
    h->wait(0.5);
    EXPECT_EQ(sparkles(), 2) << "still sparkling";
    // Three seconds in all since the two were made; by then both must have left the layer.
    h->wait(2.5);
    EXPECT_EQ(sparkles(), 0);
}

// --- without its layout ------------------------------------------------------------------------------

class SpaWithoutLayout : public spatest::SpaTest {
protected:
    void SetUp() override
    {
        // Bypasses SpaTest::SetUp so that the folder can be prepared before the spa is opened.
        gametest::GameTest::SetUp();
        namespace fs = std::filesystem;
        const char* env = std::getenv("GK_ASSET_DIR");
        // An empty variable counts as unset and falls back to the build folder.
        const fs::path from = env && *env ? fs::path(env) : fs::path("build/assets");
        // The process id keeps test processes running side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("glimmerkin-spa-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Only the top level is walked; a subfolder is linked as a whole.
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != "SpaConfig.plist") {
                // The link target must be absolute, since a relative one would be resolved from
                // the temporary folder.
                fs::create_symlink(fs::absolute(entry.path()), dir / entry.path().filename());
            }
        }
        gk::HarnessOptions options;
        options.assetDir = dir.string();
        start(options);
        // openSpa is not used here, because it clears the trace and with it the error line that
        // the test counts.
        toActivity(1);
        spa = screen<SpaView>();
    }
    void TearDown() override
    {
        // The harness goes first, so the game is shut down before its asset folder disappears.
        h.reset();
        std::error_code ec;
        // Deletes the links and not the assets they point to. With the error code passed in, a
        // failed removal does not throw out of the teardown.
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST_F(SpaWithoutLayout, TheSpaStillOpensWithNoPimplesOrHairsAndOneErrorLine)
{
    // Stops here if the spa did not open, since the steps below go through the pointer.
    ASSERT_NE(spa, nullptr);
    const auto errors = h->events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().text("text").find("SpaConfig.plist"), std::string::npos) << errors.front().text("text");
    EXPECT_EQ(SpaViewConfig::totalPimple(), 0);
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 0);
    // The error events have been copied by now, so the trace can be emptied for the sound checks
    // below.
    h->clearTrace();
    turnPages(2);
    downOn(spa->pimpleRemover);
    // With no pimples to aim at, the remover is drawn across the face in 21 moves, 20 points
    // apart.
    for (float x = 200; x <= 600; x += 20) moveTo({x, 400});
    lift();
    EXPECT_EQ(played("SV_pimple_remove.mp3"), 0);
    // A total of zero must not be taken for "all pimples removed", which would set off a sparkle.
    EXPECT_EQ(played("particle 2.mp3"), 0);
}
