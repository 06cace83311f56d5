// The spa's panel: six pages turned with two arrows, stands and bottles that only hint, tools picked up
// and put back; and the first frame's pictures where a mask is half painted and rinsed again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SpaTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"
#include "engine/scene/Menu.h"

using spatest::onCanvas;

// Checks the spa's panel by tapping, dragging and letting go, then reading the page, the held
// tool, the menus and the recorded sounds. Page turns and tools going home take time, so the tests
// wait between steps, or act early on purpose to see the input ignored. The hint tests run one
// body over a table of stands and bottles. The pixel tests restart the game on a drawing renderer
// and compare frames taken before and after strokes.
class SpaPanel : public spatest::SpaTest {
protected:
    void tapNode(const gk::Node* node)
    {
        const gk::Vec2 p = canvasOf(node);
        h->tap(p.x, p.y);
    }
};

TEST_F(SpaPanel, TheArrowsWalkSixPagesAndATapDuringTheTurnDoesNothing)
{
    EXPECT_FALSE(spa->prevArrow->isVisible()) << "page 1 has no previous page";
    tapNode(spa->nextArrow);
    EXPECT_EQ(spa->currentPage, 2);
    EXPECT_EQ(played("SV_tap_button.mp3"), 1);
    tapNode(spa->nextArrow);  // its 0.4 s turn still runs
    EXPECT_EQ(spa->currentPage, 2);
    // Longer than the turn, so both pages have stopped before their positions are compared.
    h->wait(0.5);
    EXPECT_TRUE(spa->panelPages[1]->isVisible());
    // One full canvas width, 768 points, to the left.
    EXPECT_EQ(spa->panelPages[0]->getPosition(), (gk::Vec2{-768, 0})) << "slid out to the left";
    EXPECT_EQ(spa->panelPages[1]->getPosition(), (gk::Vec2{0, 0}));
    // Four turns, from page 2 to page 6, each waited out inside turnPages.
    for (int page = 3; page <= 6; ++page) turnPages(1);
    EXPECT_EQ(spa->currentPage, 6);
    EXPECT_FALSE(spa->nextArrow->isVisible());
    tapNode(spa->prevArrow);
    EXPECT_EQ(spa->currentPage, 5);
    h->wait(0.5);
    for (int page = 4; page >= 1; --page) {
        tapNode(spa->prevArrow);
        // Without this wait the next tap would fall into the running turn and be ignored.
        h->wait(0.5);
    }
    EXPECT_EQ(spa->currentPage, 1);
    EXPECT_FALSE(spa->prevArrow->isVisible());
    EXPECT_TRUE(spa->nextArrow->isVisible());
}

// One row of the hint table. The sprites are named by pointers to members because the table is
// built before any spa exists; each test applies them to its own view.
struct Hint {
    const char* name;
    int page;
    gk::Sprite* SpaView::*stand;
    gk::Sprite* SpaView::*tool;
    // Whether the levels menu is hidden while the finger rests on the stand.
    bool hidesMenus;
};

class SpaHints : public SpaPanel, public ::testing::WithParamInterface<Hint> {};

TEST_P(SpaHints, AStandOrBottleGreysAndMakesItsToolHopWithoutPickingAnything)
{
    const Hint& c = GetParam();
    turnPages(c.page - 1);
    // Drops the button sounds of the page turns, so that the check below can demand no sound at
    // all.
    h->clearTrace();
    gk::Sprite* stand = spa->*c.stand;
    gk::Sprite* tool = spa->*c.tool;
    // Taken before the touch, so the end of the test can prove that the hop brings the tool back
    // to exactly this point.
    const gk::Vec2 home = tool->getPosition();
    downOn(stand);
    EXPECT_EQ(spa->currentTool, NoTool);
    EXPECT_GT(stand->getNumberOfRunningActions(), 0u);
    EXPECT_GT(tool->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(spa->levelsMenu->isVisible(), !c.hidesMenus);
    EXPECT_TRUE(audioOps("playEffect").empty());
    lift();
    EXPECT_TRUE(spa->levelsMenu->isVisible());
    // Time for the greying and the hop to finish before colour and position are compared.
    h->wait(0.7);
    EXPECT_EQ(stand->getColor(), (gk::Color3B{255, 255, 255}));
    EXPECT_EQ(tool->getPosition(), home);
}

// Each row's name becomes part of its test's name, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpaHints,
    ::testing::Values(Hint{"bubble_stand", 1, &SpaView::bubbleStand, &SpaView::bubbleBrush, false},
                      Hint{"snow_stand", 2, &SpaView::snowStand, &SpaView::snowBrush, true},
                      Hint{"smoother_bottle", 3, &SpaView::smootherBottle, &SpaView::pimpleSmoother, true},
                      Hint{"glow_bottle", 6, &SpaView::glowBottle, &SpaView::glowBrush, false},
                      Hint{"shiner_bottle", 6, &SpaView::shinerBottle, &SpaView::shinerBrush, true}),
    [](const ::testing::TestParamInfo<Hint>& info) { return std::string(info.param.name); });

TEST_F(SpaPanel, APickedToolHidesTheNavigationAndGoesHomeWhenTheFingerLifts)
{
    downOn(spa->bubbleBrush);
    EXPECT_EQ(spa->currentTool, BubbleBrushTool);
    EXPECT_FALSE(spa->levelsMenu->isVisible());
    EXPECT_FALSE(spa->nextMenu->isVisible());
    // A held tool is drawn at order 8 and goes back to 5 once it is home.
    EXPECT_EQ(spa->bubbleBrush->getZOrder(), 8);
    EXPECT_EQ(played("SV_tap_button.mp3"), 1);
    moveTo({400, 600});
    EXPECT_EQ(spa->eyeOverlay->getTextureName(), "Character_EyeAnimation.png");
    lift();
    EXPECT_EQ(spa->currentTool, NoTool);
    EXPECT_TRUE(spa->levelsMenu->isVisible());
    EXPECT_EQ(spa->eyeOverlay->getTextureName(), "Character_EyeAnimation1.png");
    h->wait(0.35);
    EXPECT_EQ(spa->bubbleBrush->getPosition(), spa->toolHome);
    EXPECT_EQ(spa->bubbleBrush->getZOrder(), 5);
    // The stamp's parking point, far off the canvas, where it must rest while no tool paints.
    EXPECT_EQ(spa->brushStamp->getPosition(), (gk::Vec2{64654, 456564}));
}

TEST_F(SpaPanel, LettingGoOverTheNextArrowPutsTheToolBackAndTurnsThePage)
{
    downOn(spa->bubbleShower);
    EXPECT_EQ(spa->bubbleShower->getTextureName(), "SV_Panel_Shower_Use.png");
    moveTo({400, 500});
    moveTo(canvasOf(spa->nextArrow));
    // The release does both jobs: it puts the tool back and, because it happens over the arrow,
    // turns the page.
    lift();
    EXPECT_EQ(spa->currentPage, 2);
    EXPECT_EQ(spa->bubbleShower->getTextureName(), "SV_Panel_Shower.png");
    EXPECT_EQ(spa->waterJet->getPosition().x, 20000);
}

TEST_F(SpaPanel, AToolStillOnItsWayHomeCannotBePickedUp)
{
    downOn(spa->bubbleBrush);
    moveTo({400, 600});
    lift();
    // Two frames leave the brush on its way, so the touch below aims at where it is now and not at
    // its home.
    h->frames(2);
    const gk::Vec2 p = canvasOf(spa->bubbleBrush);
    // Sent straight to the harness, which leaves `finger` unchanged; the matching up therefore
    // names the same point.
    h->down(p.x, p.y);
    EXPECT_EQ(spa->currentTool, NoTool);
    h->up(p.x, p.y);
}

// --- pixels ------------------------------------------------------------------------------------------

namespace {

// Mean difference of the colour channels of two frames over a canvas rectangle (y up).
double meanDifference(const gk::Image& a, const gk::Image& b, int x0, int y0, int x1, int y1)
{
    // Both images must be 768 by 1024 with four bytes a pixel, and the rectangle, edges included,
    // must lie inside them. An empty rectangle would divide zero by zero.
    double sum = 0;
    long count = 0;
    for (int y = y0; y <= y1; ++y) {
        // Canvas y grows upwards while image rows run down from the top: y 600 is row 423.
        const int row = 1023 - y;
        for (int x = x0; x <= x1; ++x) {
            // Byte offset of the pixel: x 290 on row 423 gives (423 * 768 + 290) * 4 = 1300616.
            // The fourth byte is left out of the sum.
            const size_t i = (static_cast<size_t>(row) * 768 + static_cast<size_t>(x)) * 4;
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a.getPixels()[i + c]) - int(b.getPixels()[i + c]));
            count += 3;
        }
    }
    return sum / static_cast<double>(count);
}

}  // namespace

class SpaPixels : public spatest::SpaTest {
protected:
    void SetUp() override
    {
        // Skips SpaTest::SetUp, which would open the spa before the renderer could be chosen;
        // openSpa then walks there after the restart.
        gametest::GameTest::SetUp();
        gk::HarnessOptions options;
        options.renderer = gk::HarnessRenderer::HeadlessGl;
        start(options);
        openSpa();
    }
    gk::RefPtr<gk::Image> frame()
    {
        // Steps one frame first, so the picture shows the state after the latest input.
        h->frames(1);
        return h->getRenderer().readFramebuffer();
    }
    // A row of moves at canvas height `y` from `x1` back to `x0`, the tool picked up first and put back
    // after. The finger comes up beside the face, where the mask picture has nothing to show.
    void strokeRow(gk::Sprite* tool, float y, float x0, float x1)
    {
        downOn(tool);
        // Climbs from the panel at x 700 to the row's height, so the tool does not cross the face
        // on the way up.
        for (float up = finger.y; up < y; up += 10) moveTo({700, up});
        // The row runs leftwards from x 700 to `x0`, which is where the finger is lifted.
        for (float x = 700; x >= x0; x -= 10) moveTo({std::max(x, x0), y});
        lift();
        // The tool must be home again, or it would show up as a difference in the next frame.
        h->wait(0.5);
    }
};

TEST_F(SpaPixels, AHalfPaintedMaskShowsOnlyWhereTheFingerWentAndTheShowerTakesItOff)
{
    const gk::RefPtr<gk::Image> before = frame();
    ASSERT_TRUE(before);
    // The bubble brush paints 60 points below the finger; the forehead band between the towel and the
    // brows lies at canvas y 600..625.
    strokeRow(spa->bubbleBrush, 690, 250, 450);
    const gk::RefPtr<gk::Image> painted = frame();
    // The foam row is centred at 690 - 60 = 630, just above this band. Differences are in colour
    // steps from 0 to 255.
    EXPECT_GT(meanDifference(*before, *painted, 290, 600, 400, 625), 12.0) << "foam on the forehead";
    EXPECT_LT(meanDifference(*before, *painted, 300, 330, 400, 355), 1.0) << "nothing on the chin";
    EXPECT_LT(meanDifference(*before, *painted, 600, 400, 700, 600), 1.0) << "nothing shows beside the face";

    // Rinsed before the mask is complete: the live face comes back where the water went.
    strokeRow(spa->bubbleShower, 630, 310, 520);
    // The water lands 60 points left of the finger, so a stroke ending at 310 rinses as far as
    // 250, where the brush stroke ended.
    const gk::RefPtr<gk::Image> rinsed = frame();
    // Looser than the untouched areas above, which leaves room for a faint rest of foam at the
    // edges.
    EXPECT_LT(meanDifference(*before, *rinsed, 290, 600, 400, 625), 3.0);
}
