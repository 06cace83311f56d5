// Children order, tags, removal with and without cleanup, and tree changes from inside callbacks.

#include <gtest/gtest.h>

#include <functional>

#include "SceneTestSupport.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace gk::test {
namespace {

using NodeHierarchy = SceneTest;

// Tags stand for the nodes here, so the list gives the children in the parent's stored order,
// lowest z first.
std::vector<int> tagsOf(const Node* parent)
{
    std::vector<int> tags;
    for (const gk::RefPtr<gk::Node>& child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

// Counts its life events and its destruction.
class Probe : public Node {
public:
    // A non-null counter goes up by one when the probe is destroyed, so it must outlive the probe;
    // several probes may share one. Null means nobody is counting. The caller gets a pooled
    // pointer and has to hold the probe or give it a parent.
    static Probe* create(int* destroyed = nullptr)
    {
        auto p = RefPtr<Probe>::adopt(new Probe());
        p->m_destroyed = destroyed;
        p->init();
        return autoreleased(std::move(p));
    }
    void onEnter() override
    {
        // Counting calls, not state, makes a second entry show up as 2 where isRunning would hide
        // it. The base call has to stay, since the override replaces the node's own entering work.
        ++enters;
        Node::onEnter();
    }
    void onExit() override
    {
        ++exits;
        Node::onExit();
    }
    int enters = 0;
    int exits = 0;

protected:
    ~Probe() override
    {
        if (m_destroyed) ++*m_destroyed;
    }

private:
    int* m_destroyed = nullptr;
};

TEST_F(NodeHierarchy, ChildrenAreSortedByZWithTiesInArrivalOrder)
{
    Node* parent = Node::create();
    // Each pair is z, then tag. Sorted by z, -1 holds tags 3 and 6, 0 holds 1 and 4, and 5 holds 2
    // and 5, each in the order they were added.
    const std::pair<int, int> adds[] = {{0, 1}, {5, 2}, {-1, 3}, {0, 4}, {5, 5}, {-1, 6}};
    for (auto [z, tag] : adds) {
        Node* child = Node::create();
        parent->addChild(child, z, tag);
    }
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{3, 6, 1, 4, 2, 5}));

    // Reordering puts the child after every sibling that already has the new z.
    parent->reorderChild(parent->getChildByTag(3), 0);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{6, 1, 4, 3, 2, 5}));
    parent->getChildByTag(2)->setZOrder(-7);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 6, 1, 4, 3, 5}));
    EXPECT_EQ(parent->getChildByTag(2)->getZOrder(), -7);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

TEST_F(NodeHierarchy, ChildrenAreDrawnBelowAndAboveTheirParentByZ)
{
    Sprite* parent = Sprite::createWithTexture(makeTexture("parent.png", 4, 4));
    Sprite* below = Sprite::createWithTexture(makeTexture("below.png", 4, 4));
    Sprite* above = Sprite::createWithTexture(makeTexture("above.png", 4, 4));
    Sprite* hidden = Sprite::createWithTexture(makeTexture("hidden.png", 4, 4));
    // Added out of z order, so the drawing order can't come from the order of adding. Each sprite
    // has its own texture, whose name tells which sprite a run came from; the hidden one leaves no
    // run, hence three.
    parent->addChild(above, 1);
    parent->addChild(below, -1);
    parent->addChild(hidden, 2);
    hidden->setVisible(false);
    DrawList list;
    parent->visit(list, AffineTransform::identity());
    ASSERT_EQ(list.runs().size(), 3u);
    EXPECT_EQ(list.runs()[0].texture->getName(), "below.png");
    EXPECT_EQ(list.runs()[1].texture->getName(), "parent.png");
    EXPECT_EQ(list.runs()[2].texture->getName(), "above.png");
}

TEST_F(NodeHierarchy, RemovingWithCleanupStopsTimersAndActionsWithoutCleanupKeepsThem)
{
    Node* layer = Node::create();
    runScene(layer);

    // Both passes take the same steps. With cleanup the timer and the action are gone for good;
    // without it they stay with the node and only pause while it is out of the scene.
    for (bool cleanup : {true, false}) {
        const RefPtr<Node> child(Node::create());  // held while it is out of the tree
        layer->addChild(child.get());
        int fired = 0;
        // An interval of 0 fires once a frame, which makes fired a count of the frames the node
        // ran. The action's 10 seconds outlast the few frames of the test, so it can't finish by
        // itself.
        child->schedule([&fired](float) { ++fired; }, 0.f, "tick");
        child->runAction(MoveBy::create(10.f, {100, 0}));
        frames(2);
        EXPECT_EQ(fired, 2);

        layer->removeChild(child.get(), cleanup);
        EXPECT_FALSE(child->isRunning());
        EXPECT_EQ(child->isScheduled("tick"), !cleanup);
        EXPECT_EQ(child->getNumberOfRunningActions(), cleanup ? 0u : 1u);
        const Vec2 parkedAt = child->getPosition();
        frames(3);
        EXPECT_EQ(fired, 2) << "a node out of the running scene runs no timers";
        EXPECT_EQ(child->getPosition(), parkedAt) << "nor actions";

        // Put back, a node removed without cleanup picks up where it stopped.
        layer->addChild(child.get());
        frames(1);
        EXPECT_EQ(fired, cleanup ? 2 : 3);
        EXPECT_EQ(child->getPosition() != parkedAt, !cleanup);
        child->removeFromParent();
    }
}

TEST_F(NodeHierarchy, EnterAndExitReachTheWholeSubtreeOnce)
{
    Node* root = Node::create();
    const RefPtr<Probe> a(Probe::create());  // held after it leaves the tree
    Probe* b = Probe::create();
    a->addChild(b);
    root->addChild(a.get());
    EXPECT_FALSE(a->isRunning());
    runScene(root);
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(a->enters, 1);
    EXPECT_EQ(b->enters, 1);

    // Adding to a running parent starts the subtree at once.
    Probe* late = Probe::create();
    b->addChild(late);
    EXPECT_TRUE(late->isRunning());
    EXPECT_EQ(late->enters, 1);

    // The held a still owns b, and b owns late, so both can be read after the branch has left the
    // tree.
    a->removeFromParent();
    EXPECT_EQ(b->exits, 1);
    EXPECT_EQ(late->exits, 1);
    EXPECT_FALSE(late->isRunning());
}

TEST_F(NodeHierarchy, ATimerCallbackMayRemoveItsOwnNodeAndSiblings)
{
    Node* layer = Node::create();
    runScene(layer);
    int destroyed = 0;
    Probe* self = Probe::create(&destroyed);
    Probe* sibling = Probe::create(&destroyed);
    layer->addChild(self, 0, 1);
    layer->addChild(sibling, 0, 2);
    bool stillUsable = false;
    self->scheduleOnce(
        [self, layer, &stillUsable](float) {
            self->removeFromParent();
            layer->removeChildByTag(2);
            // The node is kept alive for the rest of its own callback.
            stillUsable = self->getParent() == nullptr && self->getTag() == 1;
        },
        0.f, "remove");
    int siblingFired = 0;  // scheduled after the remover, so it is due later in the same frame
    sibling->schedule([&siblingFired](float) { ++siblingFired; }, 0.f, "tick");
    frames(1);
    EXPECT_TRUE(stillUsable);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The sibling's timer came after the removal in that frame and never fired.
    EXPECT_EQ(siblingFired, 0);
    frames(2);
    EXPECT_EQ(siblingFired, 0);
}

TEST_F(NodeHierarchy, AChildThatRemovesASiblingWhileEnteringDoesNotDerailTheWalk)
{
    Node* root = Node::create();
    RefPtr<Probe> second(Probe::create());  // kept: it leaves the tree before the frame's drain
    // The victim is a plain pointer that must be set before the scene runs. Its removal changes
    // the parent's list of children in the middle of the walk that lets them enter.
    class Remover : public Node {
    public:
        Node* victim = nullptr;
        void onEnter() override
        {
            Node::onEnter();
            if (victim) victim->removeFromParent();
        }
    };
    const auto first = RefPtr<Remover>::adopt(new Remover());
    first->init();
    first->victim = second.get();
    root->addChild(first.get());
    root->addChild(second.get());
    // A walk by index over the live list would skip third, because it moves into the removed
    // sibling's place.
    Probe* third = Probe::create();
    root->addChild(third);
    runScene(root);
    EXPECT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(second->enters, 0) << "removed before its turn";
    EXPECT_EQ(third->enters, 1);
}

TEST_F(NodeHierarchy, AChildHeldOnlyByItsParentLivesAsLongAsItIsAChild)
{
    // Each case runs on a scene whose frame has drained the pool, so the tree is the only owner.
    struct Case {
        const char* name;
        std::function<void(Node* parent, Probe* child)> change;
        int destroyedAfter;  // of the parent and the child, counted together
    };
    const Case cases[] = {
        {"reordered", [](Node*, Probe* child) { child->setZOrder(5); }, 0},
        {"removed", [](Node* parent, Probe* child) { parent->removeChild(child); }, 1},
        {"its parent removed", [](Node* parent, Probe*) { parent->removeFromParent(); }, 2},
        {"removes its parent in its own action",
         [](Node*, Probe* child) {
             // The action doesn't run here but in one of the frames that follow, where the node
             // loses its parent, its only owner, in its own callback.
             child->runAction(CallFuncN::create([](Node* self) {
                 self->getParent()->removeFromParent();
                 self->setTag(7);  // still whole for the rest of its own callback
             }));
         },
         2},
    };
    Node* root = Node::create();
    runScene(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        Probe* parent = Probe::create(&destroyed);
        Probe* child = Probe::create(&destroyed);
        parent->addChild(child);
        root->addChild(parent);
        // This frame empties the pool, so the one reference left belongs to the parent.
        frames(1);
        EXPECT_EQ(child->getReferenceCount(), 1u);
        c.change(parent, child);
        frames(2);
        EXPECT_EQ(destroyed, c.destroyedAfter);
        // Once anything was destroyed the plain child pointer may be dead, so it is read only when
        // both nodes are alive.
        if (destroyed == 0) {
            EXPECT_EQ(child->getParent(), parent);
        }
        // Clearing the root destroys what the case left alive. It also keeps destroyed, a local of
        // this pass, from being written after it is gone.
        root->removeAllChildren();
        EXPECT_EQ(destroyed, 2);
    }
}

TEST_F(NodeHierarchy, TintAndOpacityReadBackExactly)
{
    Sprite* sprite = Sprite::createWithTexture(makeTexture("tint.png", 2, 2));
    // The uneven values would show any rounding on the way in and out, the extremes any clamping.
    for (Color3B c : {Color3B{236, 188, 147}, Color3B{0, 0, 0}, Color3B{1, 2, 3}, Color3B{255, 255, 255}}) {
        sprite->setColor(c);
        EXPECT_EQ(sprite->getColor(), c);
    }
    for (int o : {0, 1, 80, 254, 255}) {
        sprite->setOpacity(static_cast<uint8_t>(o));
        EXPECT_EQ(sprite->getOpacity(), o);
    }
}

}  // namespace
}  // namespace gk::test
