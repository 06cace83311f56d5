// The hair salon as it opens and as the shelf is used: the default hairdo, the shelf's slots and six
// pages, picking tools and colours, the move rule, the looping tool sounds and the hint hand.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "SalonTestSupport.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

using salontest::SalonTest;

// The colour each strand is expected to have when the salon opens, before a dye changes it.
constexpr gk::Color3B kHoney{236, 188, 147};

// The shelf's visible items on each page: tool numbers, or bottles (first bottle, 6 from it).
struct Page {
    // Runs from 1 to 6, so the row for a page sits at kPages[page - 1].
    int page;
    std::vector<int> tools;
    int firstBottle;  // 0: none
    bool leftArrow, rightArrow;
};
// A page holds either tools or bottles, not both. expectPage relies on this: it reads tools[0]
// only where firstBottle is 0, so a row with an empty tool list needs a first bottle.
const Page kPages[] = {
    {1, {1, 2, 3}, 0, false, true},  // (the left arrow shows only on entry)
    {2, {4, 5, 6}, 0, true, true},  {3, {7, 8, 12}, 0, true, true}, {4, {9, 10, 11}, 0, true, true},
    {5, {}, 1, true, true},         {6, {}, 7, true, false},
};

}  // namespace

using SalonOpening = SalonTest;

// Compares each strand with its row in the default tables. Textures are checked first, then one
// loop over both tables checks the placement, colour, anchor and depth.
TEST_F(SalonOpening, TheDefaultHairdoShowsEveryStrandAtFullLengthWithItsStylePicture)
{
    HairSalon* s = salon();
    // These are assertions, not expectations, because the loops below index the strands and would
    // make no sense over a salon of another size.
    ASSERT_EQ(s->PositionsFrontHair.size(), 163u);
    ASSERT_EQ(s->PositionsBackHair.size(), 83u);
    EXPECT_EQ(s->FrontHair[0]->getTextureName(), "Curl_Hair_1.png");
    for (int i = 1; i < kFrontStrandCount; ++i) {
        EXPECT_EQ(s->FrontHair[i]->getTextureName(), "Straight_Hair_1.png") << "front " << i;
    }
    // Indexed by a row's style number: 1 is straight, 2 curl, 3 soft curl. Entry 0 only fills the
    // place so that the style can be used as the index without subtracting 1.
    const char* const pictures[] = {"", "Straight_Hair_1.png", "Curl_Hair_1.png", "Soft_Curl_Hair_1.png"};
    for (int i = 0; i < kBackStrandCount; ++i) {
        EXPECT_EQ(s->BackHair[i]->getTextureName(), pictures[kDefaultBackHair[i].style]) << "back " << i;
        // Despite its name this holds the style number, not a yes or no: a curled back strand must
        // read 2 here and a soft curl 3.
        EXPECT_EQ(s->isBackHairStraight[i], kDefaultBackHair[i].style);
    }
    // Front strands come first, then the back ones. With 163 front strands, i = 162 is the last
    // front strand and i = 163 becomes back strand 0.
    for (int i = 0; i < kFrontStrandCount + kBackStrandCount; ++i) {
        const bool front = i < kFrontStrandCount;
        const int k = front ? i : i - kFrontStrandCount;
        const gk::Sprite* strand = front ? s->FrontHair[k] : s->BackHair[k];
        const HairdoRow& row = front ? kDefaultFrontHair[k] : kDefaultBackHair[k];
        SCOPED_TRACE((front ? "front " : "back ") + std::to_string(k));
        EXPECT_FLOAT_EQ(strand->getScaleY(), s->POSY);
        EXPECT_FLOAT_EQ(strand->getScaleX(), s->POSX);
        EXPECT_FLOAT_EQ(strand->getRotation(), row.rotation);
        EXPECT_EQ(strand->getPosition(), row.root);
        EXPECT_EQ(strand->getColor(), kHoney);
        EXPECT_TRUE(strand->isVisible());
        EXPECT_EQ(strand->getAnchorPoint(), front ? gk::Vec2(0.5f, 0.05f) : gk::Vec2(0.5f, 0.04f));
        // The stored previous rotation must start equal to the shown one, in a separate array for
        // front and back.
        EXPECT_FLOAT_EQ(front ? s->FrontHairPreviousRotation[k] : s->BackHairPreviousRotation[k], row.rotation);
        if (front) {
            // Drawn as the dryer would for a nozzle at (283, 1003): over the face (z 5 and 7).
            const int depth = static_cast<int>(1800 - row.root.distance({283, 1003}));
            // The nearer a root lies to the nozzle point, the higher its strand is drawn. Row 0 at
            // (177.44, 618.77) is about 398.47 points away, so 1800 - 398.47 = 1401.53, cut to
            // 1401 by the cast.
            EXPECT_EQ(strand->getZOrder(), depth);
            EXPECT_GE(depth, 1365);
            EXPECT_LE(depth, 1652);
        } else {
            // Back strands share one depth, below the face, so no distance enters here.
            EXPECT_EQ(strand->getZOrder(), 0);
        }
    }
}

// Reads only the constant tables, so it needs no fixture and no running salon. A few rows are
// compared value by value; the ranges and counts after them cover the whole of both tables.
TEST(SalonHairdo, TheTellingRowsAndTheShapeOfTheDefaultTable)
{
    struct Telling {
        bool front;
        int index;
        gk::Vec2 root;
        float rotation;
        int style;
    };
    // Each entry gives the table (true for front), the row index, the root, the rotation and the
    // style.
    const Telling telling[] = {
        {true, 0, {177.44f, 618.77f}, -140.9855f, 2},   {true, 1, {177.44f, 634.76f}, -140.9855f, 1},
        {true, 2, {178.41f, 650.75f}, -140.9855f, 1},   {false, 0, {179.38f, 620.71f}, -140.9855f, 2},
        {false, 49, {477.85f, 540.96f}, 139.7696f, 2},  {false, 51, {467.91f, 510.05f}, 147.5340f, 3},
        {false, 64, {338.13f, 392.27f}, -141.3856f, 3}, {false, 67, {294.25f, 409.12f}, -166.1492f, 3},
        {false, 82, {181.44f, 603.85f}, -140.9855f, 2},
    };
    for (const Telling& t : telling) {
        const HairdoRow& row = t.front ? kDefaultFrontHair[t.index] : kDefaultBackHair[t.index];
        EXPECT_EQ(row.root, t.root) << t.index;
        EXPECT_FLOAT_EQ(row.rotation, t.rotation) << t.index;
        EXPECT_EQ(row.style, t.style) << t.index;
    }
    // Front: 78 strands left of the parting falling down-left, 85 right of it falling down-right, all
    // straight but the first; roots along the hairline and crown.
    int left = 0, right = 0;
    for (int i = 0; i < kFrontStrandCount; ++i) {
        const HairdoRow& row = kDefaultFrontHair[i];
        EXPECT_TRUE(row.root.x >= 168.47f && row.root.x <= 493.85f && row.root.y >= 618.77f && row.root.y <= 863.42f)
            << i;
        // The parting is a gap in the roots: no left root lies beyond x 335.21 and no right root
        // before 337.15. A row moved into the gap would fall into the right branch and fail its x
        // check.
        if (row.root.x <= 335.21f) {
            ++left;
            EXPECT_TRUE(row.rotation >= -140.99f && row.rotation <= -127.12f) << i;
        } else {
            ++right;
            EXPECT_GE(row.root.x, 337.15f) << i;
            EXPECT_TRUE(row.rotation >= 117.46f && row.rotation <= 139.77f) << i;
        }
        EXPECT_EQ(row.style, i == 0 ? 2 : 1) << i;
    }
    EXPECT_EQ(left, 78);
    EXPECT_EQ(right, 85);
    // Back: 44 on the left and lower arc, 39 on the right; 17 curls, 10 soft curls.
    int backLeft = 0, curls = 0, softCurls = 0;
    for (int i = 0; i < kBackStrandCount; ++i) {
        const HairdoRow& row = kDefaultBackHair[i];
        EXPECT_TRUE(row.root.x >= 178.41f && row.root.x <= 493.85f && row.root.y >= 390.11f && row.root.y <= 860.39f)
            << i;
        // The sign of the rotation tells the sides apart here, not x as for the front: left roots
        // reach x 401.99 while right ones begin at 340.18, so the two overlap.
        if (row.rotation < 0) {
            ++backLeft;
            EXPECT_TRUE(row.root.x <= 401.99f && row.rotation >= -170.2f && row.rotation <= -129.63f) << i;
        } else {
            EXPECT_TRUE(row.root.x >= 340.18f && row.rotation >= 121.71f && row.rotation <= 155.3f) << i;
        }
        // Curls are row 0, rows 45 to 50 and rows 73 to 82, that is 1 + 6 + 10 = 17. Soft curls
        // are rows 51, 52 and 64 to 71, that is 2 + 8 = 10. The other 56 rows are straight.
        const bool curl = i == 0 || (i >= 45 && i <= 50) || i >= 73;
        const bool soft = i == 51 || i == 52 || (i >= 64 && i <= 71);
        EXPECT_EQ(row.style, curl ? 2 : soft ? 3 : 1) << i;
        curls += row.style == 2;
        softCurls += row.style == 3;
    }
    EXPECT_EQ(backLeft, 44);
    EXPECT_EQ(curls, 17);
    EXPECT_EQ(softCurls, 10);
}

// The result is the given angle plus 270: -30 gives 240 and 0 gives 270. The second call passes
// two equal points, which have no direction between them, and still gets an ordinary answer.
TEST_F(SalonOpening, TheAngleHelperAddsAThreeQuarterTurnWhateverThePoints)
{
    EXPECT_FLOAT_EQ(salon()->changingAngleAccordingToCoordinateSystem({1, 2}, {300, -40}, -30), 240);
    EXPECT_FLOAT_EQ(salon()->changingAngleAccordingToCoordinateSystem({}, {}, 0), 270);
}

// Looks at the shelf without touching it, so what is picked up here was picked by the opening
// itself.
TEST_F(SalonOpening, PageOneShowsTheWashingToolsWithTheShampooPickedUpAndEveryItemInItsSlot)
{
    HairSalon* s = salon();
    EXPECT_EQ(s->shelfPage, 1);
    EXPECT_TRUE(s->toolFlags[kToolShampoo]);
    for (int flag = 0; flag < kSalonToolCount; ++flag) {
        EXPECT_EQ(s->toolFlags[flag], flag == kToolShampoo) << flag;
    }
    // Items are numbered from 1 to match the tool and bottle numbers, so entry 0 of these arrays
    // is not looked at.
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(s->tools[n]->isVisible(), n <= 3) << n;
        EXPECT_FALSE(s->colourBottles[n]->isVisible()) << n;
        EXPECT_FALSE(s->bottleCaps[n]->isVisible()) << n;
    }
    EXPECT_TRUE(s->leftArrow->isVisible());
    EXPECT_TRUE(s->rightArrow->isVisible());
    h->wait(1);  // the lift is over; the wobble goes on
    EXPECT_EQ(s->tools[1]->getPosition(), gk::Vec2(113, 56 + 1)) << "the shampoo rose 1 point from its slot";
    EXPECT_EQ(s->tools[1]->getAnchorPoint(), gk::Vec2(0.5f, 0.3f));
    EXPECT_EQ(s->tools[1]->getNumberOfRunningActions(), 1u) << "the shampoo wobbles";
    EXPECT_EQ(s->tools[2]->getPosition(), gk::Vec2(360, -10)) << "the towel's slot lies partly below the edge";
    EXPECT_EQ(s->tools[3]->getAnchorPoint(), gk::Vec2(0.7f, 0.85f)) << "the shower hangs from its handle";
    EXPECT_EQ(s->colourBottles[8]->getColor(), (gk::Color3B{10, 10, 10}));
    EXPECT_EQ(s->colourBottles[7]->getColor(), (gk::Color3B{251, 81, 0}));
    EXPECT_EQ(s->bottleCaps[8]->getColor(), gk::Color3B::white()) << "caps keep their own colours";
    EXPECT_EQ(s->colourBottles[3]->getPosition(), gk::Vec2(323, 20));
    EXPECT_EQ(s->colourBottles[9]->getPosition(), gk::Vec2(323, 20)) << "both bottle pages share six slots";
    EXPECT_EQ(s->levelsMenu->getZOrder(), 5000);
    EXPECT_EQ(s->hintHand->getZOrder(), 6011);
    EXPECT_FLOAT_EQ(s->getScaleY(), 0.85f);
}

// Waits are chosen just before and just after each moment: the line is silent at 0.95 s and has
// played by 1.05 s, and the last wait of 3.05 s brings the total to 4.1 s.
TEST_F(SalonOpening, TouchesWorkOnlyFromThreePointOneSecondsAfterTheOpeningLine)
{
    h->clearTrace();
    h->wait(0.95);
    EXPECT_EQ(played("NEED TO TAKE UP THE HAIR TREATMENT BEFORE THE CHRISTMAS.mp3"), 0u);
    h->wait(0.1);
    EXPECT_EQ(played("NEED TO TAKE UP THE HAIR TREATMENT BEFORE THE CHRISTMAS.mp3"), 1u);
    // A drag over the hair before touches work does nothing.
    const gk::Vec2 hair = middleOf(salon()->FrontHair[40]);
    // The drag starts 30 points below the middle of the strand, well over the ten points a move
    // needs to count, so only the touch lock can be what stops it.
    stroke(hair + gk::Vec2{0, -30}, {hair});
    // Bubble tags count up from 5000, so an unchanged counter means that no bubble was made.
    EXPECT_EQ(salon()->bubbleTagNext, 5000);
    EXPECT_TRUE(salon()->voiceBusy);
    h->wait(3.05);  // 4.1 s after creation
    EXPECT_FALSE(salon()->voiceBusy) << "the voice is free once the opening line has had its time";
    stroke(hair + gk::Vec2{0, -30}, {hair});
    EXPECT_GT(salon()->bubbleTagNext, 5000) << "the shampoo lathers";
}

// Fixture for a salon that already accepts touches, with helpers to turn the shelf's pages and to
// check a whole page at once.
class SalonShelf : public SalonTest {
protected:
    void SetUp() override
    {
        SalonTest::SetUp();
        untilTouchesWork();
    }
    // Turns one page. Without the wait a second call would tap an arrow that is still pulsing, and
    // such a tap is ignored.
    void turn(bool forward)
    {
        tapItem(forward ? salon()->rightArrow : salon()->leftArrow);
        h->wait(0.4);  // the arrow's pulse is over
    }
    // Checks a page right after it was turned to, while its first item is still the one picked up.
    // After a tap on another item the wobble or colour checks would no longer fit.
    void expectPage(const Page& p)
    {
        HairSalon* s = salon();
        SCOPED_TRACE("page " + std::to_string(p.page));
        EXPECT_EQ(s->shelfPage, p.page);
        for (int n = 1; n <= 12; ++n) {
            const bool shown = std::find(p.tools.begin(), p.tools.end(), n) != p.tools.end();
            EXPECT_EQ(s->tools[n]->isVisible(), shown) << "tool " << n;
            // With firstBottle 7 this is true for 7 to 12. With 0 the first operand is already
            // false, so no bottle is expected.
            const bool bottle = p.firstBottle && n >= p.firstBottle && n < p.firstBottle + 6;
            EXPECT_EQ(s->colourBottles[n]->isVisible(), bottle) << "bottle " << n;
            EXPECT_EQ(s->bottleCaps[n]->isVisible(), bottle) << "cap " << n;
        }
        EXPECT_EQ(s->rightArrow->isVisible(), p.rightArrow);
        // Page 1 is left out because its left arrow depends on how the page was reached: shown on
        // entry, hidden after walking back.
        if (p.page > 1) {
            EXPECT_EQ(s->leftArrow->isVisible(), p.leftArrow);
        }
        // The page's first item is picked up.
        const int flags = static_cast<int>(std::count(std::begin(s->toolFlags), std::end(s->toolFlags), true));
        // Exactly one flag may be set. Together with the colour flag below, this proves that the
        // tool from the previous page was put down.
        EXPECT_EQ(flags, 1);
        if (p.firstBottle) {
            EXPECT_TRUE(s->toolFlags[kToolColour]);
            // The expected colour is read from the bottle itself, so the check holds for either
            // bottle page without a table of colours.
            const gk::Color3B c = s->colourBottles[p.firstBottle]->getColor();
            EXPECT_EQ(s->chosenColour[0], c.r);
            EXPECT_EQ(s->chosenColour[1], c.g);
            EXPECT_EQ(s->chosenColour[2], c.b);
            EXPECT_GT(s->colourBottles[p.firstBottle]->getNumberOfRunningActions(), 0u) << "the bottle wobbles";
            EXPECT_GT(s->bottleCaps[p.firstBottle]->getNumberOfRunningActions(), 0u) << "its cap with it";
        } else {
            EXPECT_GT(s->tools[p.tools[0]]->getNumberOfRunningActions(), 0u) << "the first tool wobbles";
        }
    }
};

TEST_F(SalonShelf, TheArrowsWalkThroughSixPagesAndBackPreselectingEachPagesFirstItem)
{
    h->clearTrace();
    tapItem(salon()->leftArrow);
    EXPECT_EQ(salon()->shelfPage, 1) << "the left arrow does nothing on page 1";
    for (int page = 2; page <= 6; ++page) {
        turn(true);
        expectPage(kPages[page - 1]);
    }
    // Five turns give five sounds. The trace was cleared before the ignored tap on the left arrow,
    // so this also shows that the tap made no sound.
    EXPECT_EQ(played("Other button.mp3"), 5u);
    turn(true);
    EXPECT_EQ(salon()->shelfPage, 6) << "the hidden right arrow does nothing";
    for (int page = 5; page >= 1; --page) {
        turn(false);
        expectPage(kPages[page - 1]);
    }
    EXPECT_FALSE(salon()->leftArrow->isVisible()) << "back on page 1 the left arrow hides";
}

// The turn to page 6 must hand over bottle 7's colour by itself. The strand is then dyed with one
// stroke to prove that the colour reaches the hair, not just the chosenColour fields.
TEST_F(SalonShelf, PageSixDyesWithBottleSevenWithoutAnotherTap)
{
    for (int page = 2; page <= 6; ++page) {
        turn(true);
    }
    HairSalon* s = salon();
    EXPECT_EQ(s->chosenColour[0], 251);
    EXPECT_EQ(s->chosenColour[1], 81);
    EXPECT_EQ(s->chosenColour[2], 0);
    const gk::Sprite* strand = s->FrontHair[60];
    const gk::Vec2 mid = middleOf(strand);
    // Twelve points is just enough to pass the ten-point move rule.
    stroke(mid + gk::Vec2{0, -12}, {mid});
    EXPECT_EQ(strand->getColor(), (gk::Color3B{251, 81, 0}));
}

TEST_F(SalonShelf, AnArrowStillPulsingOrADragEndingOnAnArrowTurnsNoPage)
{
    HairSalon* s = salon();
    tapItem(s->rightArrow);
    ASSERT_EQ(s->shelfPage, 2);
    tapItem(s->rightArrow);  // 2 frames into its 0.3 s pulse
    EXPECT_EQ(s->shelfPage, 2);
    h->wait(0.4);
    const gk::Rect arrow = s->rightArrow->getBoundingBox();
    const gk::Vec2 on{arrow.getMidX(), arrow.getMidY()};
    // The first move of 20 points sets the tool working, and only then does the finger go to the
    // arrow and lift there.
    stroke({300, 700}, {{320, 700}, on});
    EXPECT_EQ(s->shelfPage, 2) << "a drag with a tool that ends on the arrow";
    tapItem(s->rightArrow);
    EXPECT_EQ(s->shelfPage, 3) << "the next tap turns it";
}

TEST_F(SalonShelf, PickingTheShowerLiftsItFurtherThanTheOtherToolsAndTheActiveToolIgnoresATap)
{
    // The shower rises 35 points from its slot at y 35, to 70, while the trimmer rises 1 point
    // from 30, to 31. The shower also keeps its own anchor point when picked.
    HairSalon* s = salon();
    h->clearTrace();
    tapItem(s->tools[3]);
    EXPECT_EQ(played("Tap Button.mp3"), 1u);
    EXPECT_EQ(s->currentTool, 3);
    EXPECT_TRUE(s->toolFlags[kToolShower]);
    EXPECT_FALSE(s->toolFlags[kToolShampoo]);
    h->wait(0.5);
    EXPECT_FLOAT_EQ(s->tools[3]->getPosition().y, 35 + 35);
    EXPECT_EQ(s->tools[3]->getAnchorPoint(), gk::Vec2(0.7f, 0.85f));
    EXPECT_EQ(s->tools[1]->getPosition(), gk::Vec2(113, 56)) << "the shampoo went back to its slot";
    EXPECT_FLOAT_EQ(s->tools[1]->getRotation(), 0);

    h->clearTrace();
    tapItem(s->tools[3]);
    EXPECT_EQ(played("Tap Button.mp3"), 0u) << "the wobbling active tool is not picked again";
    EXPECT_TRUE(s->toolFlags[kToolShower]);

    // The trimmer on page 3 rises like every other tool.
    turn(true);
    // Two turns lead from page 1 to page 3, where tool 7 is preselected, so the trimmer really has
    // to be picked by the tap.
    turn(true);
    tapItem(s->tools[8]);
    h->wait(0.5);
    EXPECT_TRUE(s->toolFlags[kToolTrimmer]);
    EXPECT_FLOAT_EQ(s->tools[8]->getPosition().y, 30 + 1);
    EXPECT_EQ(s->tools[8]->getAnchorPoint(), gk::Vec2(0.5f, 0.3f));
}

// Page 5 opens with bottle 1 picked up, so tapping bottle 4 shows both halves of a change: the new
// bottle wobbles with its cap, and the old one stops and stands in its slot.
TEST_F(SalonShelf, ABottlePickedByTappingOnlyWobblesAndGivesTheColourTool)
{
    for (int page = 2; page <= 5; ++page) {
        turn(true);
    }
    HairSalon* s = salon();
    tapItem(s->colourBottles[4]);
    h->wait(0.5);
    EXPECT_TRUE(s->toolFlags[kToolColour]);
    EXPECT_EQ(s->chosenColour[0], 76);
    EXPECT_EQ(s->chosenColour[1], 231);
    EXPECT_EQ(s->chosenColour[2], 41);
    EXPECT_EQ(s->colourBottles[4]->getPosition(), gk::Vec2(438, 20)) << "not lifted";
    EXPECT_EQ(s->colourBottles[4]->getAnchorPoint(), gk::Vec2(0.5f, 0.3f));
    EXPECT_EQ(s->colourBottles[4]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(s->bottleCaps[4]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(s->colourBottles[1]->getPosition(), gk::Vec2(93, 20)) << "bottle 1 went back";
    EXPECT_EQ(s->colourBottles[1]->getNumberOfRunningActions(), 0u);
}

// Distance is measured from the last processed point, not from the previous move. From (300, 700)
// the first two moves are about 7.1 and 9 points away and are dropped; (310, 700) is exactly 10
// away and counts, though only 1 point from the move before it.
TEST_F(SalonShelf, MovesWithinTenPointsOfTheLastProcessedOneChangeNothing)
{
    HairSalon* s = salon();
    h->clearTrace();
    down({300, 700});
    move({305, 705});
    move({309, 700});
    EXPECT_EQ(s->bubbleTagNext, 5000);
    EXPECT_FALSE(s->toolMoved);
    EXPECT_TRUE(audioOps("playEffect").empty()) << "no line and no tool sound";
    EXPECT_TRUE(s->levelsMenu->isVisible());
    move({310, 700});
    EXPECT_TRUE(s->toolMoved);
    EXPECT_NEAR(s->lastMovePoint.x, 310, 0.01);
    EXPECT_FALSE(s->levelsMenu->isVisible()) << "the navigation hides while a tool works";
    move({315, 705});  // 7 points from (310, 700)
    EXPECT_NEAR(s->lastMovePoint.x, 310, 0.01);
    EXPECT_NEAR(s->lastMovePoint.y, 700, 0.01);
    up({315, 705});
    h->frames(1);
    EXPECT_TRUE(s->levelsMenu->isVisible());
}

// Three moves of 20 points all count, yet only the first may start the sound; otherwise loops
// would pile up and the release would leave some playing.
TEST_F(SalonShelf, EachDragStartsItsToolsLoopingSoundOnceAndTheReleaseStopsIt)
{
    HairSalon* s = salon();
    h->clearTrace();
    stroke({300, 700}, {{300, 720}, {300, 740}, {300, 760}});
    const auto loops = audioOps("playEffect", "shampoo rub.mp3");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(number(loops[0], "loop"), 1);
    const auto stops = audioOps("stopEffect");
    ASSERT_EQ(stops.size(), 1u);
    // The stop must name the id that the play call was given, so that it ends this loop and no
    // other sound.
    EXPECT_EQ(number(stops[0], "id"), number(loops[0], "id"));
    EXPECT_TRUE(s->soundGate);
    EXPECT_FALSE(s->toolMoved);
    EXPECT_TRUE(s->toolFlags[kToolShampoo]) << "the tool stays active after a release";
    stroke({300, 700}, {{300, 720}});
    // The trace was not cleared in between, so 2 means one start for each drag.
    EXPECT_EQ(audioOps("playEffect", "shampoo rub.mp3").size(), 2u);
}

TEST_F(SalonShelf, TheHintHandReturnsAfterAPickUntilTheFirstDragWithTheNewTool)
{
    HairSalon* s = salon();
    // Steps frame by frame and returns at the first sighting, leaving the hint under way. A hand
    // at x 768 or beyond does not count, even if it is visible.
    const auto hintShows = [&](double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            h->frames(1);
            if (s->hintHand->isVisible() && s->hintHand->getPosition().x < 768) return true;
        }
        return false;
    };
    stroke({300, 700}, {{300, 720}});
    EXPECT_FALSE(s->hintEnabled);
    EXPECT_FALSE(hintShows(12)) << "no hint once the tool was dragged";
    tapItem(s->tools[2]);
    EXPECT_TRUE(s->hintEnabled);
    EXPECT_TRUE(hintShows(6.1)) << "the hint is back within 6 s of a pick";
    // Lets the hint just seen run out, so that the next sighting has to be a new one.
    h->wait(3);
    EXPECT_TRUE(hintShows(6.1)) << "and keeps coming";
    stroke({300, 700}, {{300, 720}});
    EXPECT_FALSE(s->hintHand->isVisible());
    EXPECT_FALSE(hintShows(12));
}

// Follows two whole hints through the bursts of their emitters, then starts a hint in the middle
// of another.
TEST_F(SalonShelf, EachHintSparklesWhereTheHandStartsAndEndsThenHidesTheHand)
{
    HairSalon* s = salon();
    gk::ParticleSystemQuad* first = s->hintSparkles[0].get();
    gk::ParticleSystemQuad* second = s->hintSparkles[1].get();
    // Frames until `sparkle` starts a burst; false when it does not within `seconds`.
    const auto untilBurst = [&](const gk::ParticleSystemQuad* sparkle, double seconds) {
        // Looks for the change from idle to active, so a burst already running at the call is not
        // taken for a new one. On success it stops on the very frame the burst starts, which lets
        // the position checks see that moment.
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            const bool was = sparkle->isActive();
            h->frames(1);
            if (!was && sparkle->isActive()) return true;
        }
        return false;
    };
    // Takes the hand's place in unscaled points. For (152, 499) the sparkle is expected at 152 *
    // POSX and 549 * POSY: the 50 points are added before the scaling.
    const auto expectAt = [&](const gk::ParticleSystemQuad* sparkle, gk::Vec2 hand) {
        EXPECT_NEAR(sparkle->getPosition().x, hand.x * s->POSX, 1e-3);
        EXPECT_NEAR(sparkle->getPosition().y, (hand.y + 50) * s->POSY, 1e-3) << "50 points above the hand";
        EXPECT_EQ(sparkle->getParent(), s);
        EXPECT_EQ(sparkle->getZOrder(), 6011);
    };
    for (int hint = 0; hint < 2; ++hint) {
        ASSERT_TRUE(untilBurst(first, 6.1)) << "hint " << hint;
        EXPECT_TRUE(s->hintHand->isVisible());
        expectAt(first, {152, 499});
        ASSERT_TRUE(untilBurst(second, 1.1));
        expectAt(second, {639, 672});
        EXPECT_FALSE(s->hintHand->isVisible()) << "the hand hides with the second sparkle";
        h->frames(1);
        EXPECT_GT(second->getParticleCount(), 0u);
    }
    // A hint that begins while one is under way starts it over from the first place.
    ASSERT_TRUE(untilBurst(first, 6.1));
    s->ShowHint();
    h->frames(1);
    EXPECT_NEAR(s->hintHand->getPosition().x, 152 * s->POSX, 1e-3);
    // The second sparkle normally follows the first within 1.1 s, so 1.5 s without one shows that
    // the old run was dropped. The next line then finds the restarted run's sparkle between about
    // 1.5 and 2 s after the call.
    EXPECT_FALSE(untilBurst(second, 1.5)) << "the demonstration cut short does not go on";
    ASSERT_TRUE(untilBurst(second, 0.5));
    EXPECT_FALSE(s->hintHand->isVisible());
}

// Guards against emitters being added to the salon with each hint: at two per hint, three minutes
// would leave about sixty of them.
TEST_F(SalonShelf, TheHintSparklesWithTheSameTwoEmittersHoweverLongTheVisit)
{
    // Two sparkles every 6 s for three minutes.
    for (int i = 0; i < 30; ++i) {
        h->wait(6);
        size_t sparkles = 0;
        for (const auto& child : salon()->getChildren()) {
            // The hint hand shares depth 6011 with the sparkles, so the cast is needed to keep it
            // out of the count.
            sparkles += child->getZOrder() == 6011 && dynamic_cast<gk::ParticleSystemQuad*>(&*child) ? 1 : 0;
        }
        ASSERT_EQ(sparkles, 2u) << "after " << (i + 1) * 6 << " s";
    }
}
