// The view's touch table and the back key, through the director.

#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "engine/input/KeypadDispatcher.h"

namespace gk::test {
namespace {

using ViewInput = SceneTest;

// Keeps the canvas points and ids of what it saw.
class PointLayer : public Layer {
public:
    // The caller does not own the returned layer: adopt() takes over the reference made by new and
    // autoreleased() gives it up later, so a test has to add the layer to a scene or hold it in a
    // RefPtr to keep it.
    static PointLayer* create()
    {
        auto l = RefPtr<PointLayer>::adopt(new PointLayer());
        l->init();
        l->setTouchEnabled(true);
        return autoreleased(std::move(l));
    }
    void onTouchesBegan(const std::vector<Touch*>& ts) override { keep("began", ts); }
    void onTouchesMoved(const std::vector<Touch*>& ts) override { keep("moved", ts); }
    void onTouchesEnded(const std::vector<Touch*>& ts) override { keep("ended", ts); }
    void keyBackClicked() override { ++backs; }
    struct Seen {
        std::string what;
        int id;
        Vec2 location, previous, view;
    };
    std::vector<Seen> seen;
    int backs = 0;

private:
    void keep(const char* what, const std::vector<Touch*>& ts)
    {
        // Copies the values instead of keeping the Touch pointers, because a touch's location
        // moves on with later events. A call carrying two touches adds two entries.
        for (const Touch* t : ts)
            seen.push_back({what, t->getID(), t->getLocation(), t->getPreviousLocation(), t->getLocationInView()});
    }
};

TEST_F(ViewInput, RawTouchesBecomeCanvasTouchesWithIdsAndHistory)
{
    GLView* view = GLView::getInstance();
    view->setFrameSize(1536.f, 2048.f);  // twice the canvas
    PointLayer* layer = PointLayer::create();
    runScene(layer);
    const int ids[] = {7, 3};
    const float xs[] = {200.f, 1000.f};
    // Canvas points are the raw ones halved, with y flipped over a height of 1024: raw (200, 2048)
    // becomes (100, 1024 - 1024) = (100, 0), and raw (1000, 0) becomes (500, 1024).
    const float ys[] = {2048.f, 0.f};
    view->handleTouchesBegin(2, ids, xs, ys);
    const float xs2[] = {400.f};
    const float ys2[] = {1848.f};
    view->handleTouchesMove(1, ids, xs2, ys2);
    const int unknown[] = {42};
    view->handleTouchesMove(1, unknown, xs2, ys2);  // never began: ignored
    view->handleTouchesEnd(2, ids, xs, ys);
    // Two began, one moved and two ended; the move of id 42 left no entry.
    ASSERT_EQ(layer->seen.size(), 5u);
    EXPECT_EQ(layer->seen[0].id, 7);
    EXPECT_EQ(layer->seen[0].location, (Vec2{100, 0}));
    EXPECT_EQ(layer->seen[1].location, (Vec2{500, 1024}));
    EXPECT_EQ(layer->seen[2].what, "moved");
    EXPECT_EQ(layer->seen[2].location, (Vec2{200, 100}));
    EXPECT_EQ(layer->seen[2].previous, (Vec2{100, 0}));
    // The view location stays in raw frame points, neither halved nor flipped.
    EXPECT_EQ(layer->seen[2].view, (Vec2{400, 1848}));
    EXPECT_EQ(layer->seen[4].id, 3);
    EXPECT_EQ(view->getActiveTouchCount(), 0);
}

TEST_F(ViewInput, TouchesPastTheLimitAreIgnoredUntilOneLifts)
{
    PointLayer* layer = PointLayer::create();
    runScene(layer);
    GLView* view = GLView::getInstance();
    // Two more touches than the limit: the last two ids find no room and must not reach the layer
    // either.
    for (int id = 0; id < kMaxTouches + 2; ++id) {
        const float x = 10.f, y = 10.f;
        view->handleTouchesBegin(1, &id, &x, &y);
    }
    EXPECT_EQ(view->getActiveTouchCount(), kMaxTouches);
    EXPECT_EQ(layer->seen.size(), static_cast<size_t>(kMaxTouches));
    const int first = 0;
    const float x = 10.f, y = 10.f;
    view->handleTouchesEnd(1, &first, &x, &y);
    const int extra = 99;
    view->handleTouchesBegin(1, &extra, &x, &y);
    // The newest entry would still be the end of id 0 if the freed place had not gone to id 99.
    EXPECT_EQ(layer->seen.back().id, 99);
}

TEST_F(ViewInput, TheBackKeyReachesRunningLayersThatEnabledIt)
{
    PointLayer* on = PointLayer::create();
    PointLayer* off = PointLayer::create();
    RefPtr<PointLayer> away(PointLayer::create());  // never added: kept alive by the test
    on->setKeypadEnabled(true);
    away->setKeypadEnabled(true);  // enabled but never in the running scene
    Node* root = Node::create();
    root->addChild(on);
    root->addChild(off);
    runScene(root);
    // A layer has to be both enabled and in the running scene to count the key: off fails the
    // first condition, away the second.
    director()->handleBackKey();
    EXPECT_EQ(on->backs, 1);
    EXPECT_EQ(off->backs, 0);
    EXPECT_EQ(away->backs, 0);
    off->setKeypadEnabled(true);  // turned on later, as the salon does on a timer
    on->setKeypadEnabled(false);
    director()->handleBackKey();
    EXPECT_EQ(on->backs, 1);
    EXPECT_EQ(off->backs, 1);
    // Removal may drop the last reference to the layer, whose count is still read below.
    RefPtr<PointLayer> keep(off);
    off->removeFromParent();
    // The first layer is disabled and the second, though still enabled, has left the scene, so the
    // key reaches neither.
    director()->handleBackKey();
    EXPECT_EQ(off->backs, 1);
}

TEST_F(ViewInput, TouchesStopAndResumeWithTheLayersSwitch)
{
    PointLayer* layer = PointLayer::create();
    runScene(layer);
    touch("down", {10, 10});
    layer->setTouchEnabled(false);
    touch("up", {10, 10});
    touch("down", {10, 10});
    EXPECT_EQ(layer->seen.size(), 1u);
    layer->setTouchEnabled(true);
    // Delivered although the layer was switched off when the latest down came. The up and down
    // sent in between are lost, not saved for later.
    touch("up", {10, 10});
    EXPECT_EQ(layer->seen.size(), 2u);
}

TEST_F(ViewInput, ALayerThatRemovesItselfInItsHandlerGetsNoMoreOfTheTouch)
{
    class Quitter : public PointLayer {
    public:
        void onTouchesBegan(const std::vector<Touch*>& ts) override
        {
            PointLayer::onTouchesBegan(ts);
            removeFromParent();
            // Still alive here: the dispatcher holds it for the call.
            stillHere = !isRunning() && getParent() == nullptr;
        }
        bool stillHere = false;
    };
    const auto quitter = RefPtr<Quitter>::adopt(new Quitter());  // held to look at after it left
    quitter->init();
    quitter->setTouchEnabled(true);
    PointLayer* other = PointLayer::create();
    Node* root = Node::create();
    root->addChild(quitter.get());
    root->addChild(other);
    runScene(root);
    touch("down", {50, 50});
    touch("move", {60, 60});
    touch("up", {60, 60});
    EXPECT_TRUE(quitter->stillHere);
    EXPECT_EQ(quitter->seen.size(), 1u);
    // A neighbour leaving in the middle of the began call must not make the dispatcher skip this
    // layer: it sees began, moved and ended.
    EXPECT_EQ(other->seen.size(), 3u);
}

TEST_F(ViewInput, AOneByOneLayerClaimsTouchesAheadOfTheAllAtOnceLayers)
{
    class Grabber : public Layer {
    public:
        // Returning true claims the touch, so its later moves come here: x = 50 is claimed, while
        // x = 500 is refused and goes on to the layer behind.
        bool onTouchBegan(Touch* t) override { return t->getLocation().x < 100.f; }
        void onTouchMoved(Touch*) override { ++moved; }
        int moved = 0;
    };
    const auto grabber = RefPtr<Grabber>::adopt(new Grabber());
    grabber->init();
    grabber->setTouchMode(TouchMode::OneByOne);  // swallows by default
    grabber->setTouchEnabled(true);
    PointLayer* behind = PointLayer::create();
    Node* root = Node::create();
    root->addChild(behind);
    root->addChild(grabber.get());
    runScene(root);
    touch("down", {50, 50}, 0);
    touch("down", {500, 50}, 1);
    touch("move", {60, 60}, 0);
    touch("move", {510, 60}, 1);
    EXPECT_EQ(grabber->moved, 1);
    // Began and moved of id 1. Touch 0 was swallowed, so neither of its events gets here.
    ASSERT_EQ(behind->seen.size(), 2u);
    EXPECT_EQ(behind->seen[0].id, 1);
    EXPECT_EQ(behind->seen[1].id, 1);
}

}  // namespace
}  // namespace gk::test
