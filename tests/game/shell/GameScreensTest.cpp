// The game's screen table, which the monkey run opens screens from: each entry builds its own screen.

#include <gtest/gtest.h>

#include "shell/GameScreens.h"
#include "GameTestSupport.h"
#include "engine/scene/Director.h"

using GameScreens = gametest::GameTest;

TEST_F(GameScreens, EachEntryOfTheTableOpensTheScreenItNames)
{
    ASSERT_FALSE(gameScreens().empty());
    for (const GameScreen& screen : gameScreens()) {
        gk::Scene* scene = screen.scene();
        ASSERT_NE(scene, nullptr) << screen.layerName;
        gk::Director::getInstance()->replaceScene(scene);
        h->frames(1);
        EXPECT_EQ(h->getRunningLayerName(), screen.layerName);
    }
    EXPECT_TRUE(h->events("error").empty());
}
