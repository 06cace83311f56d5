// A warm tool move allocates nothing: the cut pieces, colour splashes, bubbles and drops come from the
// salon's pools. Nor does the salon at rest: the hint and the face's looks reuse their actions and the
// hint's sparkles their emitters. The program's allocator counts (gk_counting_allocator), so it runs on
// its own.

#include <gtest/gtest.h>

#include "SalonTestSupport.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/testing/CountingAllocator.h"

namespace {

struct ToolCase {
    SalonTool tool;
    const char* name;
    bool showsEffects;  ///< every move at a busy point shows a piece, a splash or a bubble
};

const ToolCase kTools[] = {
    {kToolShampoo, "shampoo", true},
    {kToolTowel, "towel", false},
    {kToolShower, "shower", false},  // drips on one turn in three
    {kToolHairGrow, "hairgrow", false},
    {kToolScissor, "scissor", true},
    {kToolDryer, "dryer", false},
    {kToolComb, "comb", false},
    {kToolStraightener, "straightener", false},
    {kToolCurler, "curler", false},
    {kToolSoftCurler, "softcurler", false},
    {kToolTrimmer, "trimmer", true},
    {kToolColour, "colour", true},
    {kToolRazor, "razor", true},
};

class SalonAllocations : public salontest::SalonTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    void SetUp() override
    {
        SalonTest::SetUp();
        untilTouchesWork();
    }
    int strandsUnder(gk::Vec2 p) const
    {
        int n = 0;
        for (int i = 0; i < kFrontStrandCount; ++i) n += salon()->isOnStrand(salon()->FrontHair[i], p) ? 1 : 0;
        for (int i = 0; i < kBackStrandCount; ++i) n += salon()->isOnStrand(salon()->BackHair[i], p) ? 1 : 0;
        return n;
    }
    /// Where the finger lies on the most strands, on a coarse grid over the head.
    gk::Vec2 busyPoint() const
    {
        gk::Vec2 best{334, 700};
        int most = -1;
        for (float y = 300; y <= 1000; y += 40) {
            for (float x = 60; x <= 700; x += 40) {
                const int n = strandsUnder({x, y});
                if (n > most) {
                    most = n;
                    best = {x, y};
                }
            }
        }
        return best;
    }
    /// The hairdo as the salon opened, every effect back in its pool.
    void restore()
    {
        HairSalon* s = salon();
        for (int i = 0; i < kFrontStrandCount; ++i) restoreStrand(s->FrontHair[i]);
        for (int i = 0; i < kBackStrandCount; ++i) restoreStrand(s->BackHair[i]);
        s->SetDefaultHait();
        s->parkEffects();
    }
    void restoreStrand(gk::Sprite* strand) const
    {
        strand->setScaleX(salon()->POSX);
        strand->setVisible(true);
        strand->setColor({236, 188, 147});
    }
    size_t shownSprites() const
    {
        const HairSalon* s = salon();
        return s->getChildrenCount() + s->bubbleBatch->getChildrenCount() + s->dropBatch->getChildrenCount();
    }
};

}  // namespace

TEST_P(SalonAllocations, AWarmMoveOfEachToolAllocatesNothing)
{
    const ToolCase& tool = GetParam();
    HairSalon* s = salon();
    s->ResetAllFlag();
    s->toolFlags[tool.tool] = true;
    s->chosenColour[0] = s->chosenColour[1] = s->chosenColour[2] = 10;
    const gk::Vec2 p = busyPoint();
    const gk::Vec2 q{p.x, p.y + 12};
    ASSERT_GT(strandsUnder(p), 20) << "the move must cross a crowd of strands";
    down(p);
    move(q);  // the first use: the tool's line and its looping sound
    for (int warm = 0; warm < 4; ++warm) {  // ends at q, so that the counted move to p counts
        restore();
        move(warm % 2 ? q : p);
    }
    restore();
    const size_t before = shownSprites();
    gk::allocations::start();
    move(p);
    const long allocations = gk::allocations::stop();
    const size_t shown = shownSprites() - before;
    up(p);
    EXPECT_EQ(allocations, 0) << tool.name << " showed " << shown << " effects";
    if (tool.showsEffects) {
        EXPECT_GT(shown, 0u) << tool.name << ": the counted move must really show its effects";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTool, SalonAllocations, ::testing::ValuesIn(kTools),
                         [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

using SalonFoam = salontest::SalonTest;

TEST_F(SalonFoam, LatheringAtTheCapReusesTheOldestBubbleWithoutAllocating)
{
    untilTouchesWork();
    HairSalon* s = salon();
    isolate({5}, {});
    placeFront(5, {300, 300}, 0);
    use(kToolShampoo);
    down({300, 380});
    const int moves = static_cast<int>(HairSalon::kMaxBubbles) + 20;
    for (int i = 0; i < moves; ++i) move({300, i % 2 ? 380.f : 395.f});
    ASSERT_EQ(s->bubbleBatch->getChildrenCount(), HairSalon::kMaxBubbles);
    gk::allocations::start();
    for (int i = 0; i < 10; ++i) move({300, i % 2 ? 380.f : 395.f});
    EXPECT_EQ(gk::allocations::stop(), 0);
    EXPECT_EQ(s->bubbleBatch->getChildrenCount(), HairSalon::kMaxBubbles) << "the cap holds";
    EXPECT_EQ(s->bubblePool.effects.size(), HairSalon::kMaxBubbles) << "the pool grew no further than the cap";
    EXPECT_EQ(s->bubbleBatch->getChildByTag(5000 + moves + 9)->getNumberOfRunningActions(), 1u)
        << "the newest bubble pulses";
    up({300, 395});
}

using SalonAtRest = salontest::SalonTest;

TEST_F(SalonAtRest, HintCyclesAfterTheFirstAllocateNothing)
{
    constexpr int kHints = 10;
    // Past the hint at creation and the one at 6 s: both sparkles have joined the salon and the opening
    // line has played. The action manager keeps a record for each node animated at once, so a blink and
    // a look are shown during the second hint: the most the salon at rest animates at once.
    HairSalon* s = salon();
    h->wait(6.5);
    s->EyeAnimation();
    s->Happy_Animation();
    h->wait(1.5);
    int bursts[HairSalon::kHintSparkles] = {};
    gk::allocations::start();
    for (int frame = 0; frame < kHints * 6 * 60; ++frame) {
        bool was[HairSalon::kHintSparkles];
        for (size_t i = 0; i < HairSalon::kHintSparkles; ++i) was[i] = s->hintSparkles[i]->isActive();
        h->frames(1);
        for (size_t i = 0; i < HairSalon::kHintSparkles; ++i) {
            bursts[i] += !was[i] && s->hintSparkles[i]->isActive() ? 1 : 0;
        }
    }
    const long allocations = gk::allocations::stop();
    EXPECT_EQ(allocations, 0) << kHints << " hints and twice as many looks of the face";
    EXPECT_EQ(bursts[0], kHints) << "every hint of the counted time sparkles twice";
    EXPECT_EQ(bursts[1], kHints);
}
