// The item panels' menu: items act on touch-down and the scene's layer still sees every touch.

#include <gtest/gtest.h>

#include <vector>

#include "GameTestSupport.h"
#include "shell/MenuPanel.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace {

// A layer that counts what reaches it, holding one panel of two items and one ordinary menu.
class PanelLayer : public gk::Layer {
public:
    // Adopting takes over the reference made by `new`, so a failed init() frees the half-built
    // layer on return. On success the layer is handed back autoreleased: the caller has to add it
    // to a parent before the frame ends if it is to stay alive.
    static PanelLayer* create()
    {
        auto layer = gk::RefPtr<PanelLayer>::adopt(new PanelLayer());
        if (!layer->init()) return nullptr;
        return gk::autoreleased(std::move(layer));
    }
    bool init() override
    {
        if (!gk::Layer::init()) return false;
        // The began, moved and ended counts depend on this: they rise only if the layer itself
        // takes touches.
        setTouchEnabled(true);
        first = gk::MenuItemImage::create("soundon.png", "soundon.png", [this](gk::MenuItem*) { ++firstActions; });
        second = gk::MenuItemImage::create("soundoff.png", "soundoff.png", [this](gk::MenuItem*) { ++secondActions; });
        plain = gk::MenuItemImage::create("sharebtn.png", "sharebtn.png", [this](gk::MenuItem*) { ++plainActions; });
        if (!first || !second || !plain) return false;
        // Item positions are relative to the panel. With the panel at (200, 600), the first item
        // lands at (200, 600) and the second at (200, 600 - 200) = (200, 400), the points the
        // tests press.
        first->setPosition(0, 0);
        second->setPosition(0, -200);
        panel = MenuPanel::create(first, second, nullptr);
        if (!panel) return false;
        panel->setPosition(200, 600);
        addChild(panel, 10);
        gk::Menu* menu = gk::Menu::create(plain, nullptr);
        if (!menu) return false;
        menu->setPosition(600, 600);
        addChild(menu, 10);
        return true;
    }
    // These count calls, not fingers: the list of touches is ignored, which is enough because the
    // tests use one finger at a time.
    void onTouchesBegan(const std::vector<gk::Touch*>&) override { ++began; }
    void onTouchesMoved(const std::vector<gk::Touch*>&) override { ++moved; }
    void onTouchesEnded(const std::vector<gk::Touch*>&) override { ++ended; }

    // Plain pointers into the layer's own node tree, valid only while the layer lives.
    gk::MenuItemImage* first = nullptr;
    gk::MenuItemImage* second = nullptr;
    gk::MenuItemImage* plain = nullptr;
    MenuPanel* panel = nullptr;
    int firstActions = 0, secondActions = 0, plainActions = 0;
    int began = 0, moved = 0, ended = 0;
};

}  // namespace

class Panels : public gametest::GameTest {
protected:
    void SetUp() override
    {
        start();
        gk::Scene* scene = gk::Scene::create();
        layer = PanelLayer::create();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `layer`
        // without checking it.
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        gk::Director::getInstance()->replaceScene(scene);
        h->frames(1);
        ASSERT_EQ(h->getRunningLayer(), layer);
    }
    PanelLayer* layer = nullptr;
};

TEST_F(Panels, ATouchOnAnItemRunsItsActionOnceAtTouchDownAndReachesTheLayer)
{
    h->down(200, 600);
    // Read while the finger is still down, so an action that waited for the release would fail
    // here.
    EXPECT_EQ(layer->firstActions, 1);
    EXPECT_EQ(layer->began, 1);
    h->move(210, 610);
    h->up(210, 610);
    EXPECT_EQ(layer->firstActions, 1) << "once per touch";
    EXPECT_EQ(layer->ended, 1);
}

TEST_F(Panels, ADragThatLeavesThePanelKeepsReachingTheLayer)
{
    h->down(200, 400);
    EXPECT_EQ(layer->secondActions, 1);
    // Each step adds (60, 40), so the fifth move reaches (500, 600), 300 units to the right of the
    // panel's items, and the finger lifts there.
    for (int i = 1; i <= 5; ++i) {
        h->move(200 + 60.f * i, 400 + 40.f * i);
        h->frames(1);
    }
    h->up(500, 600);
    EXPECT_EQ(layer->moved, 5);
    EXPECT_EQ(layer->ended, 1);
}

TEST_F(Panels, ATouchThatMissesEveryItemStillReachesTheLayer)
{
    h->tap(400, 100);
    EXPECT_EQ(layer->firstActions + layer->secondActions, 0);
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->ended, 1);
}

TEST_F(Panels, AnOrdinaryMenuStillKeepsItsTouchesFromTheLayer)
{
    h->tap(600, 600);
    EXPECT_EQ(layer->plainActions, 1);
    // Zero here, against one in the panel tests, is the difference between the two menus: this one
    // swallows the touch it acts on.
    EXPECT_EQ(layer->began, 0);
}

TEST_F(Panels, AnOrdinaryMenuOverAPanelItemGetsTheTouchFirst)
{
    // The panel joined the dispatcher first; an ordinary menu on the same spot is still asked before it
    // and, swallowing the touch, keeps it from the panel and the layer.
    layer->plain->getParent()->setPosition(200, 600);
    h->tap(200, 600);
    EXPECT_EQ(layer->plainActions, 1);
    EXPECT_EQ(layer->firstActions, 0);
    EXPECT_EQ(layer->began, 0);
}

TEST_F(Panels, TheThreeFactoriesBuildTheSamePanel)
{
    auto* a = gk::MenuItemImage::create("soundon.png", "soundon.png");
    auto* b = gk::MenuItemImage::create("soundoff.png", "soundoff.png");
    MenuPanel* fromArray = MenuPanel::createWithArray({a, b});
    ASSERT_NE(fromArray, nullptr);
    EXPECT_EQ(fromArray->getChildrenCount(), 2u);
    // A new item, because `a` and `b` already have the first panel as their parent.
    auto* c = gk::MenuItemImage::create("soundon.png", "soundon.png");
    MenuPanel* fromList = MenuPanel::create(c, nullptr);
    ASSERT_NE(fromList, nullptr);
    EXPECT_EQ(fromList->getChildrenCount(), 1u);
    // An empty list is valid input: it gives a panel without children, not null.
    MenuPanel* empty = MenuPanel::createWithArray({});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}
