// The menu rule and the touch order between menus, item panels and the layer behind them.

#include <gtest/gtest.h>

#include <functional>

#include "SceneTestSupport.h"
#include "engine/scene/Menu.h"

namespace gk::test {
namespace {

// An item panel: a menu that registers at priority 0 without swallowing, as the game's panels do.
class Panel : public Menu {
public:
    // The adopted reference destroys the panel if initWithArray refuses it, and the caller gets
    // null. Otherwise the pool takes that reference over, so the caller gets a plain pointer and
    // must give the panel a parent to keep it past the frame.
    static Panel* createWithArray(const std::vector<MenuItem*>& items)
    {
        auto panel = RefPtr<Panel>::adopt(new Panel());
        if (!panel->initWithArray(items)) return nullptr;
        return autoreleased(std::move(panel));
    }
    void registerWithTouchDispatcher() override
    {
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    }
};

class Menus : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // An item 100 by 50 whose menu stands at (400, 300) covers x 350..450 and y 275..325. The
        // touch points in the tests are worked out from this size.
        makeTexture("button.png", 100, 50);
        layer = RecordingLayer::create();
        runScene(layer);
    }
    // The action keeps the log's address but its own copy of the name, so the log must outlive
    // every touch sent to the item. Both pictures are the same texture, so selection is checked
    // through isSelected.
    MenuItemImage* item(std::vector<std::string>* log, const std::string& name)
    {
        return MenuItemImage::create("button.png", "button.png", [log, name](MenuItem*) { log->push_back(name); });
    }
    RecordingLayer* layer = nullptr;
};

TEST_F(Menus, AnItemsActionRunsOnTouchDownOncePerTouch)
{
    std::vector<std::string> log;
    MenuItemImage* play = item(&log, "play");
    Menu* menu = Menu::create(play, nullptr);
    menu->setPosition(400, 300);
    layer->addChild(menu);

    touch("down", {420, 310});
    EXPECT_EQ(log, (std::vector<std::string>{"play"}));
    EXPECT_TRUE(play->isSelected());
    touch("move", {700, 700});  // off the item
    EXPECT_FALSE(play->isSelected());
    touch("move", {400, 300});  // and back on: selected again, but no second action
    EXPECT_TRUE(play->isSelected());
    touch("up", {400, 300});
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(play->isSelected());
    EXPECT_TRUE(layer->events.empty()) << "a menu swallows the touches it claims";

    touch("down", {351, 276});  // a second touch is a new action; the box's edge counts
    touch("up", {351, 276});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Menus, TouchesThatMissEveryUsableItemGoToTheLayer)
{
    std::vector<std::string> log;
    MenuItemImage* a = item(&log, "a");
    MenuItemImage* b = item(&log, "b");
    MenuItemImage* c = item(&log, "c");
    Menu* menu = Menu::create(a, b, c, nullptr);
    // The row is 3 * 100 + 2 * 10 = 320 wide and centred on the menu's origin, so it starts at
    // -160 and the first centre is -160 + 50 = -110.
    menu->alignItemsHorizontallyWithPadding(10.f);
    menu->setPosition(384, 100);
    Node* holder = Node::create();
    holder->addChild(menu);
    layer->addChild(holder);
    // Three items 100 wide, 10 apart: centres at canvas x 274, 384, 494.
    EXPECT_EQ(a->getPosition(), (Vec2{-110, 0}));
    EXPECT_EQ(c->getPosition(), (Vec2{110, 0}));

    b->setEnabled(false);
    c->setVisible(false);
    // The cases share one menu and run in order. A setup first undoes what the case before it did,
    // so moving or inserting a case changes what the later ones test.
    struct Case {
        const char* what;
        Vec2 at;
        std::function<void()> setup;
        bool claimed;
    };
    // On the canvas a covers x 224..324, b 334..434 and c 444..544. So 329 falls in the first gap,
    // 264 on a, 384 on b and 504 on c.
    const Case cases[] = {
        {"between items", {329, 100}, [] {}, false},
        {"disabled item", {384, 100}, [] {}, false},
        {"hidden item", {504, 100}, [] {}, false},
        {"usable item", {264, 100}, [] {}, true},
        {"disabled menu", {264, 100}, [menu] { menu->setEnabled(false); }, false},
        {"hidden menu", {264, 100}, [menu] { menu->setEnabled(true), menu->setVisible(false); }, false},
        {"hidden ancestor", {264, 100}, [menu, holder] { menu->setVisible(true), holder->setVisible(false); }, false},
        {"parked menu",
         {264, 100},
         [menu, holder] { holder->setVisible(true), menu->setPosition(20000, 20000); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        log.clear();
        layer->events.clear();
        touch("down", c.at);
        touch("up", c.at);
        EXPECT_EQ(log.size(), c.claimed ? 1u : 0u);
        const std::vector<std::string> layerSaw =
            c.claimed ? std::vector<std::string>{} : std::vector<std::string>{"began:1", "ended:1"};
        EXPECT_EQ(layer->events, layerSaw);
    }
}

TEST_F(Menus, APanelRunsTheItemAndStillLetsTheLayerSeeTheWholeTouch)
{
    std::vector<std::string> log;
    Panel* panel = Panel::createWithArray({item(&log, "lipstick")});
    panel->setPosition(200, 100);
    layer->addChild(panel);
    // The touch lands on the item and then leaves its box of x 150..250, y 75..125. The layer
    // still has to see each step, because a claim without swallowing doesn't stop the touch there.
    touch("down", {200, 100});
    touch("move", {300, 400});
    touch("move", {350, 500});
    touch("up", {350, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"lipstick"}));
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began:1", "moved:1", "moved:1", "ended:1"}));
}

TEST_F(Menus, AnOrdinaryMenuIsAskedBeforeAPanelAndHidesTheTouchFromIt)
{
    std::vector<std::string> log;
    Panel* panel = Panel::createWithArray({item(&log, "panel")});
    panel->setPosition(200, 100);
    layer->addChild(panel, 5);  // added first and drawn on top: priority still decides
    Menu* menu = Menu::create(item(&log, "menu"), nullptr);
    menu->setPosition(200, 100);
    layer->addChild(menu);
    touch("down", {200, 100});
    touch("up", {200, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"menu"}));
    EXPECT_TRUE(layer->events.empty());
}

TEST_F(Menus, TheHitAreaIsTheItemsBoundingBoxInTheMenusSpaceUnderASquashedLayer)
{
    std::vector<std::string> log;
    MenuItemImage* big = item(&log, "big");
    big->setScale(2.f);  // 200 x 100 about its centre
    Menu* menu = Menu::create(big, nullptr);
    menu->setPosition(384, 900);
    layer->addChild(menu);
    layer->setScaleY(0.85f);
    // In the layer the item spans y 850..950, which the squash puts at canvas y 799.4..884.4.
    const float canvasTop = 512.f + (950.f - 512.f) * 0.85f;
    // The doubled item spans x 284..484, so 480 hits only if the item's scale counts; unscaled it
    // would end at 434.
    touch("down", {480, canvasTop - 1.f});
    touch("up", {480, canvasTop - 1.f});
    EXPECT_EQ(log.size(), 1u);
    // Two units above the squashed edge is still below y 950, so a hit test that left out the
    // layer's scale would claim this touch and run the action again.
    touch("down", {480, canvasTop + 2.f});
    touch("up", {480, canvasTop + 2.f});
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Menus, AnActionMayRemoveItsMenuOrChangeItsImages)
{
    std::vector<std::string> log;
    makeTexture("soundon.png", 60, 60);
    makeTexture("soundoff.png", 60, 60);
    MenuItemImage* sound = MenuItemImage::create("soundon.png", "soundon.png");
    Menu* menu = Menu::create(sound, nullptr);
    // The action is set after the menu exists because it captures the menu, which itself is built
    // from the item.
    sound->setCallback([&log, menu](MenuItem* it) {
        auto* image = static_cast<MenuItemImage*>(it);
        image->setNormalImage(std::string("soundoff.png"));
        image->setSelectedImage(std::string("soundoff.png"));
        // The name is logged after the pictures are swapped, so the log proves that the new one
        // took effect inside the action. The removal comes last, while the touch that started all
        // this is still down.
        log.push_back(it->getTextureName());
        menu->removeFromParent();
    });
    menu->setPosition(100, 100);
    layer->addChild(menu);
    touch("down", {100, 100});
    touch("up", {100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"soundoff.png"}));
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"ended:1"})) << "the removed menu's claim died with it";
}

TEST_F(Menus, AMenuTakesTheNextTouchEvenWhenTheEndOfTheLastNeverReachedIt)
{
    // Each way a touch's end can miss the menu that claimed it; the next touch must still work.
    using Step = std::function<void(Menu*)>;
    const Step nothing = [](Menu*) {};
    const Step touchesOff = [](Menu* m) { m->setTouchEnabled(false); };
    const Step touchesOn = [](Menu* m) { m->setTouchEnabled(true); };
    struct Case {
        const char* name;
        Step inAction;  // done by the item's action during the first touch
        Step whileDown;  // done after the action, the finger still down
        bool lift;  // whether the first finger is reported lifting
        Step afterLift;
    };
    const Case cases[] = {
        {"touches off in the action, on again while the finger is down", touchesOff, touchesOn, true, nothing},
        {"touches off in the action, on again after the lift", touchesOff, nothing, true, touchesOn},
        {"the priority changed while the finger is down",
         [](Menu* m) { m->setTouchPriority(kMenuHandlerPriority + 1); }, nothing, true, nothing},
        {"the same finger reported landing again", nothing, nothing, false, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        MenuItemImage* play = MenuItemImage::create("button.png", "button.png");
        Menu* menu = Menu::create(play, nullptr);
        // Only the first run does the case's step, so the second touch meets a menu that nothing
        // disturbs. The captured references are to locals of this pass; the menu is removed before
        // they go out of scope.
        play->setCallback([&runs, &c, menu](MenuItem*) {
            if (++runs == 1) c.inAction(menu);
        });
        menu->setPosition(400, 300);
        layer->addChild(menu);

        touch("down", {400, 300});
        c.whileDown(menu);
        if (c.lift) touch("up", {400, 300});
        c.afterLift(menu);
        // This point is inside the item again, so two runs mean that no leftover claim blocked the
        // new touch.
        touch("down", {410, 305});
        touch("up", {410, 305});
        EXPECT_EQ(runs, 2);
        EXPECT_FALSE(play->isSelected());
        menu->removeFromParent();
    }
}

TEST_F(Menus, AVerticalColumnIsCentredOnTheMenusOrigin)
{
    std::vector<std::string> log;
    MenuItemImage* a = item(&log, "a");
    MenuItemImage* b = item(&log, "b");
    b->setScaleY(2.f);
    Menu* menu = Menu::create(a, b, nullptr);
    // The scale is set first because the column is stacked by scaled heights. From the top at 75,
    // a is centred at 75 - 25 = 50 and b at 25 - 50 = -25.
    menu->alignItemsVerticallyWithPadding(0.f);
    // Heights 50 and 100, no gap: the column spans -75 .. 75.
    EXPECT_EQ(a->getPosition(), (Vec2{0, 50}));
    EXPECT_EQ(b->getPosition(), (Vec2{0, -25}));
    EXPECT_EQ(menu->getPosition(), (Vec2{384, 512}));
    EXPECT_EQ(menu->getContentSize(), (Size{768, 1024}));
}

}  // namespace
}  // namespace gk::test
