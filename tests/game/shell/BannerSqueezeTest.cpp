// The banner squeeze the Java side asks for with ScaleMyView, and the number it sends.

#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "shell/AppGlobals.h"
#include "GameTestSupport.h"
#include "shell/JavaNotifications.h"
#include "engine/platform/JavaContract.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// Checks the parser of the ScaleMyView text alone, then follows the number through a running game.
// A posted text waits for the next frame, which sets ScalePixels to the number plus one and stores
// the ratio ScalePixels / 100 + 0.01; the running scene's y scale then moves to that ratio. The
// stored banner side picks the edge that stays in place.
TEST(ScaleMyViewText, ParsesLikeADecimalNumberAndSaturatesInsteadOfOverflowing)
{
    struct Case {
        const char* text;
        int n;
    };
    // Leading blanks and a sign are accepted and reading stops at the first character that is no
    // digit, so "+12px" gives 12. 2147483648 is the first value above INT_MAX and so the first to
    // saturate.
    const Case cases[] = {
        {"89", 89},
        {"  42", 42},
        {"-7", -7},
        {"+12px", 12},
        {"abc", 0},
        {"", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseScaleMyViewText(c.text), c.n) << '"' << c.text << '"';
    }
    EXPECT_EQ(parseScaleMyViewText(nullptr), 0);
}

class Squeeze : public gametest::GameTest {
protected:
    // Starts the game itself without calling GameTest::SetUp. The trace is cleared last because
    // launch stores Scale_Ratio too, which ratioWrites would count.
    void SetUp() override
    {
        start();
        toHome();
        h->clearTrace();
    }
    gk::Scene* running() const { return gk::Director::getInstance()->getRunningScene(); }
    float storedRatio() const { return gk::UserDefault::getInstance()->getFloatForKey("Scale_Ratio"); }
    int ratioWrites() const
    {
        int n = 0;
        for (const auto& e : h->events("store")) {
            n += e.has("key", "Scale_Ratio") ? 1 : 0;
        }
        return n;
    }
};

TEST_F(Squeeze, EightyNineWithTheBannerAtTheBottomShrinksToNinetyOnePercentFromTheTop)
{
    ASSERT_TRUE(h->java("ScaleMyView", "89"));
    EXPECT_EQ(ScalePixels, 100.0f) << "nothing happens before the next frame";
    h->frames(1);
    EXPECT_EQ(ScalePixels, 90.0f);
    // Anchor y 1 is the top edge: it stays put and the room appears at the bottom, where the
    // banner is.
    EXPECT_EQ(running()->getAnchorPoint(), gk::Vec2(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(storedRatio(), 0.91f);
    EXPECT_EQ(logCount("Scale : 0.910000"), 2);
    EXPECT_EQ(logCount("89 View Scale"), 1);
    // The ratio is stored at once, but the scale is animated and is read only after the movement
    // has ended.
    h->wait(0.6);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
    EXPECT_FLOAT_EQ(running()->getScaleX(), 1.0f);
}

TEST_F(Squeeze, ZeroGivesTwoPercent)
{
    h->java("ScaleMyView", "0");
    h->wait(0.6);
    // 0 + 1 = 1, and 1 / 100 + 0.01 = 0.02.
    EXPECT_EQ(ScalePixels, 1.0f);
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.02f);
}

TEST_F(Squeeze, TheSameValueAgainChangesAndStoresNothing)
{
    h->java("ScaleMyView", "89");
    h->wait(0.6);
    ASSERT_EQ(ratioWrites(), 1);
    h->java("ScaleMyView", "89");
    h->frames(1);
    EXPECT_EQ(ratioWrites(), 1);
    // The first squeeze has ended after 0.6 s, so an action running now could only come from the
    // repeated message.
    EXPECT_EQ(running()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(logCount("89 View Scale"), 2);
}

TEST_F(Squeeze, WithTheBannerAtTheTopTheSceneShrinksTowardsItsBottomEdge)
{
    gk::UserDefault::getInstance()->setBoolForKey("Ad_Gravity_Bottom", false);
    // Storing the setting may leave events of its own; from here the first log line belongs to the
    // squeeze.
    h->clearTrace();
    h->java("ScaleMyView", "89");
    h->wait(0.6);
    const auto logs = h->events("log");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.front().text("text"), "Scale :e 90.000000");
    EXPECT_EQ(running()->getAnchorPoint(), gk::Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
}

TEST_F(Squeeze, TheNextSceneStartsAtFullHeight)
{
    h->java("ScaleMyView", "89");
    h->wait(0.6);
    // Without a real squeeze beforehand, the full height checked at the end would prove nothing.
    ASSERT_LT(running()->getScaleY(), 1.0f);
    h->tap(554, 545);
    h->frames(1);
    ASSERT_EQ(h->getRunningLayerName(), "viewselect");
    EXPECT_EQ(running()->getScaleY(), 1.0f);
}

TEST_F(Squeeze, ANumberTooBigForAnIntIsClampedAndItsIncrementDoesNotOverflow)
{
    h->java("ScaleMyView", "99999999999999999999");
    h->frames(1);
    // 2147483647 + 1 does not fit an int, but as a float it is exactly 2 to the power 31. A
    // wrapped sum would be negative.
    EXPECT_EQ(ScalePixels, 2147483648.0f);
    EXPECT_EQ(logCount("2147483647 View Scale"), 1);
    h->java("ScaleMyView", "not a number");
    h->frames(1);
    EXPECT_EQ(ScalePixels, 1.0f);
}

TEST_F(Squeeze, ANotificationFromAnotherThreadIsHandledOnTheSceneThreadAtTheNextFrame)
{
    std::thread java([this] { gk::postJavaNotification(*h->getApp().java, "ScaleMyView", "89"); });
    java.join();
    // The thread has been joined, so the message is surely posted; the old value shows that
    // posting alone changes nothing.
    EXPECT_EQ(ScalePixels, 100.0f);
    h->frames(1);
    EXPECT_EQ(ScalePixels, 90.0f);
}
