// The activity select screen: paging, parking, opening an activity, the way back.

#include <gtest/gtest.h>

#include "shell/AppGlobals.h"
#include "GameTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "front/viewselect.h"

namespace {

// A canvas point of the design position (x, y) inside the select screen's squashed layer.
float squashedY(float y) { return 512 + (y - 512) * 0.85f; }

// Looks at the node's own position, not at its size, its visibility or the layer's squash. That is
// enough to tell a shown node from one parked at (20000, 20000).
bool onCanvas(const gk::Node* node)
{
    const gk::Vec2 p = node->getPosition();
    return p.x >= 0 && p.x <= 768 && p.y >= 0 && p.y <= 1024;
}

}  // namespace

// Opens the select screen the way a player does and offers one check for the state of a whole
// page.
class Select : public gametest::GameTest {
protected:
    void SetUp() override
    {
        start();
        toSelect();
        select = screen<viewselect>();
        ASSERT_NE(select, nullptr);
    }
    // The pictures in page order.
    std::vector<gk::Sprite*> pictures() const
    {
        return {select->makeover, select->hairsalon, select->makeupPicture, select->dressupPicture};
    }
    // Ties together what must change at once when a page turns: the page number, the one picture
    // at (384, 390), the other three off the canvas, and the arrows. On page 1 the previous button
    // is parked, on page 4 the next one. It reads select, so a test that opens a new select screen
    // has to assign that pointer first.
    void expectPage(int page)
    {
        EXPECT_EQ(select->page, page);
        const auto all = pictures();
        for (int i = 0; i < 4; ++i) {
            // Pages count from 1 and the list from 0, so page 3 expects the picture at index 2.
            if (i == page - 1) {
                EXPECT_EQ(all[i]->getPosition(), gk::Vec2(384, 390)) << "page " << page;
            } else {
                EXPECT_FALSE(onCanvas(all[i])) << "picture " << i + 1 << " on page " << page;
            }
        }
        EXPECT_EQ(onCanvas(select->prevMenu), page > 1) << "previous button on page " << page;
        EXPECT_EQ(onCanvas(select->nextMenu), page < 4) << "next button on page " << page;
    }
    viewselect* select = nullptr;
};

// Repeats the way in from the start so that the trace can be cleared on the home screen, just
// before the tap that creates the select screen.
TEST_F(Select, CreationAsksForTheAdvertisementHidesThePopupTwiceAndSquashesTheLayer)
{
    start();
    toHome();
    h->clearTrace();
    h->tap(554, 545);
    h->frames(1);
    EXPECT_EQ(javaCalls("showInterstitialAd").size(), 1u);
    EXPECT_EQ(javaCalls("mainScreenFalse").size(), 2u);
    EXPECT_EQ(javaCalls("showMore").size(), 2u);
    const auto names = javaCalls("sendScreen");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(std::get<std::vector<std::string>>(*names[0].field("args")),
              std::vector<std::string>{"Glimmerkin_LevelScreen"});
    viewselect* fresh = screen<viewselect>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->getScaleY(), 0.85f);
    EXPECT_FLOAT_EQ(fresh->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(fresh->background->getScaleY(), 2.3f);
}

// The positions are those inside the layer, so the next button is expected at 401 here, while a
// tap on it has to go to squashedY(401), which is 417.65.
TEST_F(Select, TheScreenIsLaidOutInItsOrderAllAtZeroBeforeTheSquash)
{
    struct Expected {
        const gk::Node* node;
        const char* image;
        gk::Vec2 position;
    };
    const gk::Vec2 parked{20000, 20000};
    const Expected expected[] = {
        {select->background, "levelbg.png", {384, 512}},
        {select->makeover, "makeover.png", {384, 390}},
        {select->hairsalon, "level_hairsalon.png", parked},
        {select->makeupPicture, "makeup.png", parked},
        {select->dressupPicture, "dressup.png", parked},
        {select->sparkles[0], "spark.png", {398, 646}},
        {select->sparkles[1], "spark.png", {535, 837}},
        {select->sparkles[2], "spark.png", {651, 404}},
        {select->sparkles[3], "spark.png", {665, 667}},
        {select->sparkles[4], "spark.png", {462, 417}},
        {select->soundMenu, nullptr, {700, 50}},
        {select->backMenu, nullptr, {55, 50}},
        {select->nextMenu, nullptr, {700, 401}},
        {select->prevMenu, nullptr, parked},
        {select->snow, nullptr, {384, 1050}},
    };
    const auto& children = select->getChildren();
    ASSERT_EQ(children.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(children[i].get(), expected[i].node) << "child " << i;
        EXPECT_EQ(expected[i].node->getPosition(), expected[i].position) << "child " << i;
        EXPECT_EQ(expected[i].node->getZOrder(), 0) << "child " << i;
        // The menus and the snow have no image name in the table and are checked for position and
        // order alone.
        if (expected[i].image) {
            EXPECT_EQ(expected[i].node->getTextureName(), expected[i].image) << "child " << i;
        }
    }
    for (const gk::Sprite* picture : pictures()) {
        EXPECT_FLOAT_EQ(picture->getScaleX(), 0.95f) << picture->getTextureName();
        EXPECT_FLOAT_EQ(picture->getScaleY(), 0.95f) << picture->getTextureName();
    }
    EXPECT_EQ(bothImages(select->backItem), "back-button.png | back-button.png");
    EXPECT_EQ(bothImages(select->nextItem), "next-button.png | next-button.png");
    EXPECT_EQ(bothImages(select->prevItem), "prev-button.png | prev-button.png");
}

// Three taps lead from page 1 to page 4. A fourth at the same point must change nothing, since the
// button itself has been moved away.
TEST_F(Select, NextTurnsThroughTheFourPagesAndIsParkedOnTheLast)
{
    expectPage(1);
    for (int page = 2; page <= 4; ++page) {
        h->tap(700, squashedY(401));
        expectPage(page);
    }
    h->tap(700, squashedY(401));  // where the next button was: nothing there now
    expectPage(4);
}

// Goes up to page 3 first, because the previous button is not on the canvas on page 1.
TEST_F(Select, PreviousGoesBackAndPulsesOnce)
{
    h->tap(700, squashedY(401));
    h->tap(700, squashedY(401));
    expectPage(3);
    h->tap(65, squashedY(401));
    expectPage(2);
    h->tap(65, squashedY(401));
    expectPage(1);
    // The last tap led back to page 1, where the button is parked. Its pulse still runs to the end
    // there and leaves it at 1.1.
    h->wait(2.1);
    EXPECT_NEAR(select->prevItem->getScaleX(), 1.1f, 1e-5f) << "the previous button keeps the larger size";
}

// Calls the method directly, as the parked arrows give a tap no way to ask for such a page. Page 1
// must stay whole after each bad number.
TEST_F(Select, CharDisplayIgnoresPagesOutsideOneToFour)
{
    for (int bad : {0, 5, -1}) {
        select->char_display(bad);
        expectPage(1);
    }
}

TEST_F(Select, TouchingThePictureSlidesItsActivityInWithTheTapSound)
{
    const char* scenes[] = {"SpaView", "HairSalon", "makeup", "dressup"};
    for (int page = 1; page <= 4; ++page) {
        // The previous round ended inside an activity, so each page begins with a new select
        // screen on page 1 and turns forward page - 1 times.
        start();
        toSelect();
        for (int i = 1; i < page; ++i) {
            h->tap(700, squashedY(401));
        }
        // Drops what the arrow taps and the creation left in the trace, so that the one tap sound
        // counted belongs to the picture.
        h->clearTrace();
        h->tap(384, squashedY(390));
        EXPECT_EQ(audioOps("playEffect", "Tap Button.mp3").size(), 1u);
        // While the slide runs, the director's running scene is the transition itself. The cast
        // gives null if the activity was opened in another way.
        const auto* slide = dynamic_cast<gk::TransitionSlideInR*>(gk::Director::getInstance()->getRunningScene());
        ASSERT_NE(slide, nullptr) << "a slide-in transition runs";
        EXPECT_FLOAT_EQ(slide->getDuration(), 1.0f);
        // The slide takes 1.0 s, so after 1.1 s the activity's own layer is the running one.
        h->wait(1.1);
        EXPECT_EQ(h->getRunningLayerName(), scenes[page - 1]);
    }
}

// The second point is a sparkle's design position converted to the canvas, 512 + 325 * 0.85 =
// 788.25. It shows that the decoration takes no touch.
TEST_F(Select, TouchingTheEmptyCanvasOrTheSparklesDoesNothing)
{
    h->clearTrace();
    for (const gk::Vec2 p : {gk::Vec2{30, 700}, gk::Vec2{535, squashedY(837)}, gk::Vec2{384, 1010}}) {
        h->tap(p.x, p.y);
    }
    h->frames(2);
    EXPECT_EQ(h->getRunningLayer(), select);
    EXPECT_TRUE(audioOps("playEffect").empty());
}

// The trace is cleared once, so the final check covers the button as well as the key.
TEST_F(Select, TheBackButtonAndTheBackKeyReturnHomeWithoutTheTapSound)
{
    h->clearTrace();
    h->tap(55, squashedY(50));
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "HelloWorld");
    h->tap(554, 545);
    h->frames(1);
    ASSERT_EQ(h->getRunningLayerName(), "viewselect");
    h->back();
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "HelloWorld");
    EXPECT_TRUE(audioOps("playEffect", "Tap Button.mp3").empty());
}

TEST_F(Select, ReturningFromAnActivityStartsOnPageOneAndSendsTheNameAgain)
{
    h->tap(700, squashedY(401));
    h->tap(384, squashedY(390));  // the hair salon
    h->wait(1.1);
    ASSERT_EQ(h->getRunningLayerName(), "HairSalon");
    h->clearTrace();
    h->tap(80, squashedY(1000));  // its levels button
    h->frames(1);
    // The return created another select screen, and expectPage must look at that one rather than
    // at the screen SetUp found.
    select = screen<viewselect>();
    ASSERT_NE(select, nullptr);
    expectPage(1);
    EXPECT_EQ(javaCalls("sendScreen").size(), 1u);
    EXPECT_EQ(javaCalls("showInterstitialAd").size(), 1u);
}

TEST_F(Select, TheSoundSwitchWorksHereToo)
{
    h->tap(700, squashedY(50));
    EXPECT_EQ(music, 0);
    EXPECT_EQ(bothImages(select->soundItem), "soundoff.png | soundoff.png");
    h->tap(700, squashedY(50));
    EXPECT_EQ(music, 1);
    EXPECT_EQ(bothImages(select->soundItem), "soundon.png | soundon.png");

    // Off again, and a fresh select screen shows it and keeps the track silent.
    h->tap(700, squashedY(50));
    h->back();
    h->frames(1);
    h->tap(554, 545);
    h->frames(1);
    select = screen<viewselect>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(bothImages(select->soundItem), "soundoff.png | soundoff.png");
    EXPECT_FLOAT_EQ(gk::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
}
