// The salon's tools, each on a small fixture of strands: washing and drying, cutting and growing,
// styling and colouring, and what stays bounded in a long visit.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SalonTestSupport.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

using salontest::SalonTest;

// Drives the salon's tools through simulated touches and reads the results straight from the
// salon's strands, batches and counters. A test usually isolates a few strands by index, places
// them at known points and angles, picks a tool with use(), then sends a whole stroke or its own
// down, moves and up. Angles run clockwise from a strand standing up from its root: 0 is up, 90
// right, 180 straight down. Moves must lie far enough apart, since a shorter one is not processed.
class SalonTools : public SalonTest {
protected:
    void SetUp() override
    {
        SalonTest::SetUp();
        // Comes after the base set-up, which provides the salon to wait for; the strokes in the
        // tests count on touches being taken by then.
        untilTouchesWork();
    }
    /// Pieces of cut hair falling now: the salon's children that show a strand picture but are no strand.
    size_t fallingPieces() const
    {
        size_t n = 0;
        for (const auto& child : salon()->getChildren()) {
            const std::string picture = child->getTextureName();
            // The underscore matters: "Hair_" matches "Straight_Hair_1.png" and "Curl_Hair_1.png"
            // but not "HairParticleImage.png" or "Hairsalon_Lips_Normal.png", so dye splashes and
            // the face are not counted as pieces.
            if (picture.find("Hair_") != std::string::npos && !isStrand(&*child)) ++n;
        }
        return n;
    }
    // Compares addresses, because a falling piece can show the same picture as a strand and only
    // its identity tells them apart.
    bool isStrand(const gk::Node* node) const
    {
        for (int i = 0; i < kFrontStrandCount; ++i) {
            if (salon()->FrontHair[i] == node) return true;
        }
        for (int i = 0; i < kBackStrandCount; ++i) {
            if (salon()->BackHair[i] == node) return true;
        }
        return false;
    }
    /// One processed move of the active tool at `p` within the current touch (10 points from the last).
    void moveTo(gk::Vec2 p) { move(p); }
    gk::Sprite* front(int i) const { return salon()->FrontHair[i]; }
    gk::Sprite* back(int i) const { return salon()->BackHair[i]; }
    /// A bubble (or drop) of `batch` put on the hair by hand.
    static gk::Sprite* addTo(gk::SpriteBatchNode* batch, gk::Vec2 at, int tag)
    {
        gk::Sprite* sprite = gk::Sprite::createWithTexture(batch->getTexture());
        sprite->setPosition(at);
        // The caller chooses the tag, and bubbleTagNext or dropTagNext stays as it was, so a
        // bubble made later by a tool may carry the same tag.
        batch->addChild(sprite, 0, tag);
        return sprite;
    }
};

}  // namespace

// --- washing and drying --------------------------------------------------------------------------

TEST_F(SalonTools, ShampooLathersOneBubbleBelowTheFingerOverFrontHairOnly)
{
    HairSalon* s = salon();
    isolate({5}, {7});
    placeFront(5, {300, 300}, 0);
    placeBack(7, {500, 300}, 0);
    front(5)->setVisible(false);  // visibility plays no part in lathering
    use(kToolShampoo);
    stroke({300, 380}, {{300, 400}});
    ASSERT_EQ(s->bubbleBatch->getChildrenCount(), 1u);
    // The first bubble takes tag 5000 and the counter moves on to 5001. It sits at y = 400 - 60 =
    // 340, on the strand that stands up from y = 300.
    const gk::Node* bubble = s->bubbleBatch->getChildByTag(5000);
    ASSERT_NE(bubble, nullptr);
    EXPECT_NEAR(bubble->getPosition().x, 300, 0.01);
    EXPECT_NEAR(bubble->getPosition().y, 400 - 60, 0.01);
    EXPECT_EQ(s->bubbleTagNext, 5001);

    stroke({500, 380}, {{500, 400}});
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), 1u) << "no bubble over back hair alone";
    // The front strand moves along to x = 720 and the stroke ends 100 above its root, just as in
    // the stroke that lathered. What stops the bubble is therefore the edge, not a lack of front
    // hair.
    placeFront(5, {720, 300}, 0);
    stroke({720, 380}, {{720, 400}});
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), 1u) << "none right of x = 700";
    placeFront(5, {300, 900}, 0);
    stroke({300, 1040}, {{300, 1060}});
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), 1u) << "none above y = 1050";
}

TEST_F(SalonTools, TheShowerHangsOneStrandOfEachLayerStraightDownAndSkipsThoseAlreadyHanging)
{
    HairSalon* s = salon();
    isolate({3, 4}, {2});
    placeFront(3, {200, 500}, 90);
    placeFront(4, {210, 500}, 90);
    placeBack(2, {230, 490}, 90);
    use(kToolShower);
    down({320, 480});
    moveTo({320, 490});  // the probe, 4 times as big, stands at (200, 501)
    EXPECT_FLOAT_EQ(front(3)->getRotation(), 180);
    EXPECT_FLOAT_EQ(front(4)->getRotation(), 90) << "one front strand a move";
    EXPECT_FLOAT_EQ(back(2)->getRotation(), 180);
    EXPECT_FLOAT_EQ(s->FrontHairPreviousRotation[3], 180) << "the shower remembers what it turned";
    // The probe rises with the finger to (200, 513) and still reaches both front strands. Strand 3
    // is at 180 by now, so the search goes past it to strand 4; without that skip the first strand
    // found would use up every move's turn.
    moveTo({320, 502});
    EXPECT_FLOAT_EQ(front(4)->getRotation(), 180) << "the strand already hanging is skipped for the next";
    EXPECT_EQ(s->movingShower->getZOrder(), 10000);
    // The shower's picture hangs 110 to the right of the finger, 320 + 110 = 430, while the probe
    // that finds the hair stands 120 to its left.
    EXPECT_NEAR(s->movingShower->getPosition().x, 430, 0.01);

    // A hidden strand is not turned.
    front(4)->setRotation(90);
    front(4)->setVisible(false);
    moveTo({320, 514});
    EXPECT_FLOAT_EQ(front(4)->getRotation(), 90);

    // Above y = 1100 nothing moves and no bubble goes.
    front(4)->setVisible(true);
    addTo(s->bubbleBatch, {200, 1120}, 5000);
    // Kept to show that a move above the limit ends before the probe is placed, not merely before
    // the hair is searched.
    const gk::Vec2 probeWas = s->probe->getPosition();
    moveTo({320, 1110});
    EXPECT_FLOAT_EQ(front(4)->getRotation(), 90);
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), 1u);
    EXPECT_EQ(s->probe->getPosition(), probeWas);
    // Below the limit the shower works again. The probe stands 11 above the finger, at (200,
    // 1101), only 19 below the bubble, and is large enough to touch it.
    moveTo({320, 1090});
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), 0u) << "the shower rinses the bubble it reaches";
    up({320, 1090});
}

// The drip is random, so the test takes many turns and checks a range: 90 turns should give about
// 30 drops, and 16 to 44 pass. A much tighter range would fail now and then by chance.
TEST_F(SalonTools, TheShowerDripsOnRoughlyOneTurnInThreeAlongTheHangingStrand)
{
    HairSalon* s = salon();
    isolate({3}, {});
    use(kToolShower);
    down({320, 400});
    const int turns = 90;
    for (int i = 0; i < turns; ++i) {
        // Turned back to 90 before each move, because the shower skips a strand already hanging at
        // 180, and a skipped strand gives no drop.
        placeFront(3, {200, 500}, 90);
        moveTo({320, i % 2 ? 490.f : 505.f});
    }
    up({320, 490});
    const int drops = s->dropTagNext - 2000;
    EXPECT_GT(drops, turns / 6);
    EXPECT_LT(drops, turns / 2);
    // Holds while the drops stay below the batch's cap. The tags from 2000 to dropTagNext - 1 are
    // then all present, which the loop below relies on.
    EXPECT_EQ(static_cast<int>(s->dropBatch->getChildrenCount()), drops);
    const float length = strandHeight();
    for (int tag = 2000; tag < s->dropTagNext; ++tag) {
        const gk::Node* drop = s->dropBatch->getChildByTag(tag);
        ASSERT_NE(drop, nullptr) << tag;
        EXPECT_FLOAT_EQ(drop->getPosition().x, 200);
        // The strand hangs from its root at (200, 500), so a drop on it keeps that x and lies
        // between y = 500 and the tip at 500 - length.
        EXPECT_TRUE(drop->getPosition().y <= 500 && drop->getPosition().y > 500 - length) << tag;
    }
}

TEST_F(SalonTools, TheTowelDragsStrandsAlongItsStrokeAndWipesAwayWhatItTouchesEvenOffTheHair)
{
    HairSalon* s = salon();
    isolate({5}, {});
    placeFront(5, {300, 300}, 0);
    gk::Sprite* nearBubble = addTo(s->bubbleBatch, {640, 600}, 5000);
    addTo(s->bubbleBatch, {100, 100}, 5001);
    addTo(s->dropBatch, {650, 610}, 2000);
    use(kToolTowel);
    down({250, 380});
    moveTo({300, 430});  // 45 degrees up and right from where the touch began
    // Measured from the start of the touch at (250, 380): 50 right and 50 up make 45 degrees. The
    // remembered rotation is brought along, so a later comb stroke starts without an offset.
    EXPECT_NEAR(front(5)->getRotation(), 45, 0.01);
    EXPECT_NEAR(s->FrontHairPreviousRotation[5], 45, 0.01);
    EXPECT_EQ(s->movingTowel->getZOrder(), 8000);
    (void)nearBubble;
    // The only strand in play is rooted far away at (300, 300), so wiping must not depend on
    // finding hair. The drop lies 10 right of and 10 above the finger and goes in the same move.
    moveTo({640, 600});
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), 1u) << "the bubble under the towel went, the other stayed";
    EXPECT_NE(s->bubbleBatch->getChildByTag(5001), nullptr);
    EXPECT_EQ(s->dropBatch->getChildrenCount(), 0u);
    up({640, 600});
}

TEST_F(SalonTools, TheDryerBlowsStrandsAwayFromTheNozzleDrawsTheNearestOnTopAndMakesTheFaceBlow)
{
    HairSalon* s = salon();
    isolate({1, 2}, {3});
    placeFront(1, {300, 500}, -140);
    placeFront(2, {400, 500}, -140);
    placeBack(3, {300, 400}, 150);
    front(2)->setVisible(false);
    use(kToolDryer);
    down({300, 300});
    // Nothing has moved yet: pressing down is enough to start the flutter and the blowing face.
    EXPECT_EQ(front(1)->getNumberOfRunningActions(), 1u) << "the hair flutters while the finger is down";
    EXPECT_EQ(s->lipsSprite->getNumberOfRunningActions(), 1u);
    h->frames(4);
    EXPECT_EQ(s->lipsSprite->getTextureName(), "Hairsalon_Lips_blow1.png");
    EXPECT_EQ(s->eyebrowSprite->getNumberOfRunningActions(), 1u);

    moveTo({300, 320});
    // The angle is 270 less atan2 of the finger seen from the root, in degrees. With the finger
    // straight below, atan2 gives -90 and the result is 360, the same direction as 0, hence the
    // fmod.
    EXPECT_NEAR(std::fmod(front(1)->getRotation(), 360.f), 0, 0.01) << "the nozzle below blows the strand up";
    // Depth is 1800 less the distance from nozzle to root: 1620 for strand 1, which is 180 away.
    // Strand 2 is about 205.9 away and gets 1594, so the nearer strand is drawn above it.
    EXPECT_EQ(front(1)->getZOrder(), 1800 - 180);
    EXPECT_FLOAT_EQ(front(2)->getRotation(), -140) << "a hidden strand is not turned";
    EXPECT_EQ(front(2)->getZOrder(), static_cast<int>(1800 - std::hypot(100.f, 180.f))) << "but drawn by depth";
    EXPECT_NEAR(std::fmod(back(3)->getRotation(), 360.f), 0, 0.01);
    EXPECT_EQ(back(3)->getZOrder(), 0) << "back strands keep their depth";
    EXPECT_FLOAT_EQ(s->FrontHairPreviousRotation[1], -140) << "the dryer does not refresh the remembered rotations";
    EXPECT_NEAR(s->dryerParticle->getPosition().y, 320, 0.01) << "the air follows the finger";
    // Kept before the next move, because the air takes the rotation strand 1 had when that move
    // began and so lags one move behind the strand.
    const float turned = front(1)->getRotation();

    moveTo({200, 320});  // from the lower left: the strand turns away up and to the right
    // The finger is 100 left of and 180 below the root. atan2 gives about -119.05 degrees, so the
    // angle is about 389.05, the same direction as 29.05.
    const float away = 270 - std::atan2(320.f - 500.f, 200.f - 300.f) * 57.29578f;
    EXPECT_NEAR(front(1)->getRotation(), away, 0.01);
    EXPECT_FLOAT_EQ(s->dryerParticle->getRotation(), turned) << "the air is turned like front strand 1 was";

    up({200, 320});
    h->frames(1);
    EXPECT_EQ(front(1)->getNumberOfRunningActions(), 0u) << "the flutter ends with the touch";
    EXPECT_EQ(s->lipsSprite->getTextureName(), "Hairsalon_Lips_Normal.png");
    EXPECT_EQ(s->eyebrowSprite->getTextureName(), "Hairalon_EyeBrow_normal.png");
    EXPECT_EQ(s->eyelidLeftSprite->getTextureName(), "hairsalon_eyeani_L1.png");
    EXPECT_EQ(s->eyelidRightSprite->getTextureName(), "hairsalon_eyeani_R1.png");
    EXPECT_EQ(s->dryerParticle->getPosition(), HairSalon::kParked);
}

TEST_F(SalonTools, AFlutteringStrandFlipsBetweenItsStylesTwoPicturesAndKeepsTheOneItShowsAtTheEnd)
{
    HairSalon* s = salon();
    use(kToolDryer);
    // The finger rests and no move follows, so what changes the picture below is the flutter
    // alone.
    down({600, 900});
    std::vector<std::string> seen;
    for (int f = 0; f < 40; ++f) {
        h->frames(1);
        const std::string picture = s->BackHair[0]->getTextureName();
        // Only a change of picture is recorded. With two pictures possible, three entries mean the
        // strand flipped and flipped back.
        if (seen.empty() || seen.back() != picture) seen.push_back(picture);
    }
    ASSERT_GE(seen.size(), 3u);
    for (const std::string& picture : seen) {
        EXPECT_TRUE(picture == "Curl_Hair_1.png" || picture == "Curl_Hair_2.png") << picture;
    }
    // Touch after touch, the same strand flutters again.
    up({600, 900});
    h->frames(1);
    const std::string kept = s->BackHair[0]->getTextureName();
    h->frames(20);
    EXPECT_EQ(s->BackHair[0]->getTextureName(), kept);
    down({600, 900});
    // A second touch must start the flutter anew; a count of exactly one also shows that no action
    // from the first touch still runs beside it.
    EXPECT_EQ(s->BackHair[0]->getNumberOfRunningActions(), 1u);
    up({600, 900});
}

// --- cutting and growing -------------------------------------------------------------------------

TEST_F(SalonTools, TheScissorCutsAStrandWhereTheFingerCrossesItAndNeverLengthensIt)
{
    isolate({5}, {});
    placeFront(5, {300, 300}, 0);
    const float h2 = strandHeight();
    use(kToolScissor);
    // Starts about 20 points short of the crossing, so that the single move is long enough to be
    // processed.
    down({300, 300 + h2 / 2 - 20});
    moveTo({300, 300 + h2 / 2 + 0.4f});
    // The kept length is the finger's distance from the root in whole points, divided by the full
    // height. With a height of 200, for example, 100.4 becomes 100 and the scale 0.5.
    const float cut = std::trunc(h2 / 2 + 0.4f) / h2;
    EXPECT_FLOAT_EQ(front(5)->getScaleY(), cut);
    EXPECT_NEAR(salon()->probe->getPosition().y, 300 + h2 / 2 + 0.4f, 0.01);
    // Further out than the cut tip: the cut would lengthen it, nothing happens.
    moveTo({300, 300 + 0.75f * h2});
    EXPECT_FLOAT_EQ(front(5)->getScaleY(), cut);
    up({300, 300 + 0.75f * h2});

    // A strand of 0.15 is too short to cut.
    placeFront(5, {300, 300}, 0, 0.15f);
    stroke({300, 305}, {{300, 318}});
    EXPECT_FLOAT_EQ(front(5)->getScaleY(), 0.15f);
    EXPECT_TRUE(front(5)->isVisible());
}

TEST_F(SalonTools, WhereTheScissorCannotCutTheRazorTakesTheStrandAwayAndDropsAPiece)
{
    isolate({5}, {});
    placeFront(5, {300, 300}, 0, 0.15f);
    use(kToolRazor);
    // The move ends 18 above the root of a strand only 0.15 of full length, which the scissor
    // would leave as it is. The razor hides the strand rather than removing it, so the grow stick
    // can bring it back.
    stroke({300, 305}, {{300, 318}});
    EXPECT_FALSE(front(5)->isVisible());
    EXPECT_EQ(fallingPieces(), 1u);
    h->wait(0.6);
    EXPECT_EQ(fallingPieces(), 0u) << "pieces fall for half a second and go";

    // A long strand the razor cuts like the scissor.
    placeFront(5, {300, 300}, 0);
    stroke({300, 380}, {{300, 400}});
    EXPECT_TRUE(front(5)->isVisible());
    // The finger ends 100 above the root, so 100 points of the strand remain.
    EXPECT_FLOAT_EQ(front(5)->getScaleY(), 100 / strandHeight());
}

TEST_F(SalonTools, TheTrimmerShavesAStrandTooShortToCutAndTheOtherToolsLeaveItAlone)
{
    HairSalon* s = salon();
    isolate({5}, {});
    placeFront(5, {300, 300}, -30, 0.15f);
    front(5)->setColor({236, 188, 147});
    const int z = front(5)->getZOrder();
    use(kToolTrimmer);
    const gk::Vec2 on = middleOf(front(5));
    stroke(on + gk::Vec2{0, -12}, {on});
    // Both scales shrink to the same value, so the strand loses its width as well as its length.
    // The grow stick gives the width back at once but the length only by tenths.
    EXPECT_FLOAT_EQ(front(5)->getScaleX(), 0.04f * s->AVG());
    EXPECT_FLOAT_EQ(front(5)->getScaleY(), 0.04f * s->AVG());
    EXPECT_TRUE(front(5)->isVisible()) << "shaved, not gone";
    EXPECT_EQ(fallingPieces(), 1u) << "shaving always drops a piece";

    // Every tool that needs hair passes the shaved strand by.
    const gk::Vec2 root = front(5)->getPosition();
    // The dryer comes last because it may change the depth, and a changed depth would fail the
    // check on z for a tool that came after it.
    for (SalonTool tool : {kToolShower, kToolTowel, kToolComb, kToolCurler, kToolColour, kToolDryer}) {
        SCOPED_TRACE(tool);
        s->chosenColour[0] = 10;
        use(tool);
        // The stroke has to bring each tool over the tiny strand. The point 120 right and 12 up
        // serves the shower, whose probe, 120 left of and 11 above the finger, then stands 23
        // above the root. The last point puts the finger itself on the root.
        stroke(root + gk::Vec2{-60, -40}, {root + gk::Vec2{-40, -20}, root + gk::Vec2{120, 12}, root});
        EXPECT_FLOAT_EQ(front(5)->getRotation(), -30);
        EXPECT_EQ(front(5)->getTextureName(), "Straight_Hair_1.png");
        EXPECT_EQ(front(5)->getColor(), (gk::Color3B{236, 188, 147}));
        if (tool != kToolDryer) {
            EXPECT_EQ(front(5)->getZOrder(), z);  // the dryer draws every front strand by its depth
        }
    }
}

TEST_F(SalonTools, AboutHalfOfTheCutsDropAPieceAndEachPieceIsTheCutOffPart)
{
    isolate({5}, {});
    use(kToolScissor);
    down({300, 400});
    const int cuts = 120;
    for (int i = 0; i < cuts; ++i) {
        // Back to full length for each cut: a strand already cut to 100 would not be cut at 115,
        // since that would lengthen it, and would drop no piece.
        placeFront(5, {300, 300}, 0);
        moveTo({300, i % 2 ? 400.f : 415.f});
    }
    up({300, 400});
    // No frame passes during the loop, so the pieces neither fall nor go before they are counted.
    // About 60 of the 120 cuts should drop one, and 41 to 79 pass, which leaves room for chance.
    const size_t pieces = fallingPieces();
    EXPECT_GT(pieces, 40u);
    EXPECT_LT(pieces, 80u);
    for (const auto& child : salon()->getChildren()) {
        if (child->getTextureName() == "Straight_Hair_1.png" && !isStrand(&*child)) {
            // A piece starts at the cut, so its y tells which cut it came from: 407 lies between
            // the finger's two heights, 400 and 415. With the root at 300, the strand kept 100 or
            // 115 points and the piece has the rest.
            const float kept = child->getPosition().y < 407.f ? 100.f : 115.f;
            EXPECT_NEAR(child->getScaleY(), 1 - kept / strandHeight(), 1e-5) << "the part cut off";
            EXPECT_EQ(child->getZOrder(), front(5)->getZOrder());
            break;
        }
    }
}

TEST_F(SalonTools, TheGrowStickLengthensByATenthUpToFullLengthAndBringsBackStrandsTakenAway)
{
    isolate({5, 6, 7}, {});
    placeFront(5, {300, 300}, 0, 0.95f);
    placeFront(6, {340, 300}, 0, 0.3f);
    front(6)->setVisible(false);  // razored
    placeFront(7, {320, 318}, 0);
    front(7)->setScale(0.04f);  // shaved
    use(kToolHairGrow);
    down({300, 330});
    // All three strands grow in this one move, unlike under the shower, which turns one front
    // strand a move. The finger goes right to the root of strand 7, which is too small to be
    // reached from far off.
    moveTo({320, 318});
    // The limit is checked before the tenth is added: 0.95 is below full length, so it becomes
    // 1.05, and the next move leaves it there. A grown strand can thus end a little over 1.
    EXPECT_NEAR(front(5)->getScaleY(), 1.05f, 1e-5);
    EXPECT_NEAR(front(6)->getScaleY(), 0.4f, 1e-5) << "a strand taken away comes back at its length";
    EXPECT_TRUE(front(6)->isVisible());
    EXPECT_NEAR(front(7)->getScaleY(), 0.14f, 1e-5) << "a shaved strand grows from what was left";
    EXPECT_FLOAT_EQ(front(7)->getScaleX(), 1) << "at full width";
    moveTo({320, 330});
    EXPECT_NEAR(front(5)->getScaleY(), 1.05f, 1e-5) << "grown to full length it stops";
    EXPECT_NEAR(front(6)->getScaleY(), 0.5f, 1e-5);
    EXPECT_NEAR(front(7)->getScaleY(), 0.24f, 1e-5);
    EXPECT_NEAR(salon()->hairOilParticle->getPosition().y, 330, 0.01);
    up({320, 330});
}

// --- styling and colouring -----------------------------------------------------------------------

TEST_F(SalonTools, EachStylerGivesItsPictureAndCodeAndKeepsRotationLengthColourAndDepth)
{
    struct Styler {
        SalonTool tool;
        const char* picture;
        // The value isFrontHairStraight takes for the style: despite its name, a number from 1 to
        // 3 here and not a yes or no.
        int code;
    };
    // The straightener comes last. The strand starts out straight, so only after the curlers have
    // changed it do the picture and code prove that this tool did something.
    const Styler stylers[] = {
        {kToolCurler, "Curl_Hair_1.png", 2},
        {kToolSoftCurler, "Soft_Curl_Hair_1.png", 3},
        {kToolStraightener, "Straight_Hair_1.png", 1},
    };
    HairSalon* s = salon();
    isolate({5}, {});
    placeFront(5, {300, 300}, 20, 0.8f);
    front(5)->setColor({10, 10, 10});
    const int z = front(5)->getZOrder();
    for (const Styler& styler : stylers) {
        use(styler.tool);
        const gk::Vec2 on = middleOf(front(5));
        stroke(on + gk::Vec2{0, -12}, {on});
        EXPECT_EQ(front(5)->getTextureName(), styler.picture);
        EXPECT_EQ(s->isFrontHairStraight[5], styler.code);
        EXPECT_FLOAT_EQ(front(5)->getRotation(), 20);
        EXPECT_FLOAT_EQ(front(5)->getScaleY(), 0.8f);
        EXPECT_EQ(front(5)->getColor(), (gk::Color3B{10, 10, 10}));
        EXPECT_EQ(front(5)->getZOrder(), z);
    }
}

TEST_F(SalonTools, BottleEightDyesOnlyTheStrandsUnderTheFingerNearlyBlackWithASplashEach)
{
    HairSalon* s = salon();
    isolate({5, 6, 7}, {});
    placeFront(5, {300, 300}, 0);
    placeFront(6, {310, 300}, 0);
    placeFront(7, {600, 300}, 0);
    s->chosenColour[0] = 10 + 256;  // only the low 8 bits count
    s->chosenColour[1] = 10;
    s->chosenColour[2] = 10;
    use(kToolColour);
    down({305, 380});
    // At x = 305 the finger lies between the roots at 300 and 310 and dyes both strands in a
    // single move; strand 7, at 600, is out of reach.
    moveTo({305, 400});
    // The red value 266 keeps its low byte, 266 - 256 = 10. Held at the top of the range instead,
    // it would come out as 255.
    EXPECT_EQ(front(5)->getColor(), (gk::Color3B{10, 10, 10}));
    EXPECT_EQ(front(6)->getColor(), (gk::Color3B{10, 10, 10}));
    EXPECT_EQ(front(7)->getColor(), (gk::Color3B{236, 188, 147}));
    std::vector<gk::Node*> splashes = h->findByTexture("HairParticleImage.png");
    ASSERT_EQ(splashes.size(), 2u) << "one splash per dyed strand";
    EXPECT_EQ(splashes[0]->getColor(), (gk::Color3B{10, 10, 10}));
    EXPECT_EQ(splashes[0]->getZOrder(), front(5)->getZOrder() + 1);
    up({305, 400});
    h->wait(0.2);
    EXPECT_TRUE(h->findByTexture("HairParticleImage.png").empty()) << "splashes last 0.15 s";
    // The dye stays through a restyle.
    use(kToolCurler);
    stroke({305, 380}, {{305, 400}});
    EXPECT_EQ(front(5)->getTextureName(), "Curl_Hair_1.png");
    EXPECT_EQ(front(5)->getColor(), (gk::Color3B{10, 10, 10}));
}

TEST_F(SalonTools, TheCombLaysStrandsAlongTheStrokeUpOrDown)
{
    isolate({5}, {});
    placeFront(5, {300, 300}, -135);
    use(kToolComb);
    gk::Vec2 on = middleOf(front(5));
    // The stroke runs from 40 below the strand's middle up to it, so its direction is straight up,
    // while the strand itself leans down to the left.
    stroke(on + gk::Vec2{0, -40}, {on});
    EXPECT_NEAR(front(5)->getRotation(), 0, 1e-4) << "a stroke straight up stands the strand up";
    // The strand has turned about its root, so its middle lies elsewhere now and must be found
    // again for the finger to meet it.
    on = middleOf(front(5));
    stroke(on + gk::Vec2{0, 40}, {on});
    EXPECT_NEAR(front(5)->getRotation(), 180, 1e-4) << "a stroke straight down lays it down";
    EXPECT_NEAR(salon()->FrontHairPreviousRotation[5], 180, 1e-4);
}

TEST_F(SalonTools, AfterTheDryerTheFirstCombStrokeKeepsTheDryersOffset)
{
    isolate({5}, {});
    placeFront(5, {300, 300}, -135);
    front(5)->setRotation(-100);  // as the dryer leaves it: remembered -135
    use(kToolComb);
    const gk::Vec2 on = middleOf(front(5));
    stroke(on + gk::Vec2{0, -40}, {on});
    // The comb turns a strand by the change from its remembered rotation, not outright to the
    // stroke's angle: -100 + (0 - (-135)) = 35. Had the two rotations agreed, the result would be
    // 0.
    EXPECT_NEAR(front(5)->getRotation(), 35, 1e-4);
}

// --- a long visit --------------------------------------------------------------------------------

TEST_F(SalonTools, ThousandsOfShampooMovesKeepTheFoamBoundedAndAPageChangeRinsesItAll)
{
    HairSalon* s = salon();
    isolate({5}, {});
    placeFront(5, {300, 300}, 0);
    use(kToolShampoo);
    down({300, 380});
    const int moves = 3000;
    for (int i = 0; i < moves; ++i) {
        // Alternates between two points 15 apart on the strand, so that each of the 3000 moves
        // lathers one bubble and takes one tag, from 5000 to 7999.
        moveTo({300, i % 2 ? 380.f : 395.f});
    }
    EXPECT_EQ(s->bubbleTagNext, 5000 + moves);
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), HairSalon::kMaxBubbles);
    EXPECT_EQ(s->bubbleBatch->getChildByTag(5000), nullptr) << "the oldest made way";
    EXPECT_NE(s->bubbleBatch->getChildByTag(5000 + moves - 1), nullptr);
    EXPECT_LE(s->bubblePool.effects.size(), HairSalon::kMaxBubbles) << "the pool grows no further than the cap";
    // A bubble taken off the hair is parked: its endless pulse stopped, held by the salon's pool alone.
    gk::RefPtr<gk::Node> watched(s->bubbleBatch->getChildByTag(5000 + moves - 1));
    up({300, 395});
    h->frames(1);
    s->turnShelfPage(true);
    h->frames(2);
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), 0u);
    EXPECT_EQ(watched->getParent(), nullptr);
    EXPECT_EQ(watched->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(watched->getReferenceCount(), 2u) << "only this test and the salon's pool hold the bubble";
}

TEST_F(SalonTools, ThousandsOfShowerTurnsKeepTheDropsBoundedAndTheirTagsCountOn)
{
    HairSalon* s = salon();
    isolate({5}, {});
    placeFront(5, {300, 300}, 0);
    const int turns = 3000;
    for (int i = 0; i < turns; ++i) {
        s->FrontHair[5]->setRotation(0);  // up again, so that every shower step turns it down
        // Called directly, without a touch or a least distance between moves. The probe, 120 left
        // of and 11 above the given point, comes to (300, 411), over the strand standing up from
        // (300, 300).
        s->Shower_Method({420, 400});
    }
    const int drops = s->dropTagNext - 2000;
    // About 1000 drops are expected. There must be more than the cap, which drops share with
    // bubbles, or the checks below could not show the oldest drop making way.
    EXPECT_GT(drops, static_cast<int>(HairSalon::kMaxBubbles)) << "about one turn in three drips";
    EXPECT_EQ(s->dropBatch->getChildrenCount(), HairSalon::kMaxBubbles);
    EXPECT_EQ(s->dropBatch->getChildByTag(2000), nullptr) << "the oldest made way";
    EXPECT_NE(s->dropBatch->getChildByTag(s->dropTagNext - 1), nullptr);
    EXPECT_LE(s->dropPool.effects.size(), HairSalon::kMaxBubbles) << "the pool grows no further than the cap";
}
