// The game's screen table, through which screens open each other (`openScreen`) and the monkey run
// opens every screen: each entry builds its own screen, at once or slid in, and an id outside the table
// is refused.

#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "shell/GameScreens.h"

using GameScreens = gametest::GameTest;

TEST_F(GameScreens, EachEntryOfTheTableOpensTheScreenItNamesAtOnceOrSlidIn)
{
    ASSERT_EQ(gameScreens().size(), 7u);
    for (const GameScreen& screen : gameScreens()) {
        ASSERT_TRUE(openScreen(screen.id, ScreenTransition::cut)) << screen.layerName;
        h->frames(1);
        EXPECT_EQ(h->getRunningLayerName(), screen.layerName);

        // The splash stands in as the screen being left.
        ASSERT_TRUE(openScreen(ScreenId::SplashActivity, ScreenTransition::cut));
        h->frames(1);
        ASSERT_TRUE(openScreen(screen.id, ScreenTransition::slideInFromRight)) << screen.layerName;
        h->frames(1);
        const auto* slide = dynamic_cast<gk::TransitionSlideInR*>(gk::Director::getInstance()->getRunningScene());
        ASSERT_NE(slide, nullptr) << screen.layerName;
        EXPECT_FLOAT_EQ(slide->getDuration(), kSlideInSeconds);
        h->wait(kSlideInSeconds + 0.1);
        EXPECT_EQ(h->getRunningLayerName(), screen.layerName);
    }
    EXPECT_TRUE(h->events("error").empty());
}

TEST_F(GameScreens, AnIdOutsideTheTableChangesNothingAndIsReportedAsMisuse)
{
    gk::Scene* before = gk::Director::getInstance()->getRunningScene();
    h->clearTrace();
    const auto unknown = static_cast<ScreenId>(gameScreens().size());
#if GTEST_HAS_DEATH_TEST
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(openScreen(unknown, ScreenTransition::cut)), "programmer misuse");
#else  // no death tests (the web build, always a release build): the misuse is only reported
    EXPECT_FALSE(openScreen(unknown, ScreenTransition::cut));
#endif
#if defined(NDEBUG)
    h->frames(1);
    EXPECT_EQ(gk::Director::getInstance()->getRunningScene(), before);
    const auto errors = h->events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text("text"), "createScreen: screen id 7 is not in the screen table");
#else
    (void)before;
#endif
}
