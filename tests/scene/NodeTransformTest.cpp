// Transforms, bounding boxes and space conversions against matrices built by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SceneTestSupport.h"
#include "engine/scene/Node.h"

namespace gk::test {
namespace {

// translate(position) * rotate(clockwise) * scale * translate(-anchor in points), written out.
AffineTransform handBuilt(Vec2 pos, Vec2 anchorInPoints, float sx, float sy, float degrees)
{
    // The angle is worked out in double and narrowed only after the sine and cosine, so the
    // reference adds little rounding of its own.
    const double r = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    // Clockwise with y up: x' = c*x + s*y, y' = -s*x + c*y.
    AffineTransform rs{c * sx, -s * sx, s * sy, c * sy, 0.f, 0.f};
    // The matrix has no translation yet, so this is where rotation and scale send the negated
    // anchor. Adding the position then puts the anchor exactly on pos: with pos (100, 50), anchor
    // (20, 10) and no turn or scale, tx is 80 and ty 40.
    const Vec2 shifted = rs.apply({-anchorInPoints.x, -anchorInPoints.y});
    rs.tx = pos.x + shifted.x;
    rs.ty = pos.y + shifted.y;
    return rs;
}

void expectNear(const AffineTransform& a, const AffineTransform& b, float eps = 1e-3f)
{
    EXPECT_NEAR(a.a, b.a, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.c, b.c, eps);
    EXPECT_NEAR(a.d, b.d, eps);
    EXPECT_NEAR(a.tx, b.tx, eps);
    EXPECT_NEAR(a.ty, b.ty, eps);
}

void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

void expectNear(const Rect& a, const Rect& b, float eps = 1e-3f)
{
    EXPECT_NEAR(a.getMinX(), b.getMinX(), eps);
    EXPECT_NEAR(a.getMinY(), b.getMinY(), eps);
    EXPECT_NEAR(a.size.width, b.size.width, eps);
    EXPECT_NEAR(a.size.height, b.size.height, eps);
}

using NodeTransform = SceneTest;

// The anchor is a fraction of the size, not a point, and the rotation is in clockwise degrees.
struct TransformCase {
    Vec2 pos;
    Vec2 anchor;
    Size size;
    float sx, sy, rot;
};

TEST_F(NodeTransform, LocalMatrixMatchesTheHandBuiltProductForEveryPropertyMix)
{
    // The mix covers a node without size, uneven scales under a rotation, where swapping the two
    // steps would give another matrix, and a mirrored node just short of a full turn.
    const TransformCase cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, 1, 1, 0},
        {{100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0},
        {{100, 50}, {0.5f, 0.05f}, {40, 200}, 1, 1.3f, -140.9855f},
        {{10, -20}, {1, 1}, {30, 60}, 2, 0.5f, 90},
        {{384, 512}, {0.7f, 0.85f}, {120, 80}, 0.65f, 0.65f, 20},
        {{-5, 7}, {0.25f, 0.75f}, {16, 16}, -1, 1, 359},
    };
    for (const TransformCase& c : cases) {
        Node* node = Node::create();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.pos);
        node->setScaleX(c.sx);
        node->setScaleY(c.sy);
        node->setRotation(c.rot);
        const Vec2 anchorPts{c.anchor.x * c.size.width, c.anchor.y * c.size.height};
        SCOPED_TRACE(c.rot);
        expectNear(node->getNodeToParentTransform(), handBuilt(c.pos, anchorPts, c.sx, c.sy, c.rot));
    }
}

TEST_F(NodeTransform, WorldMatrixIsTheProductOfTheChainAndFollowsAChangedAncestor)
{
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setPosition(10, 20);
    root->setRotation(30);
    mid->setContentSize({50, 50});
    mid->setAnchorPoint({0.5f, 0.5f});
    mid->setPosition(100, 0);
    mid->setScale(2);
    leaf->setPosition(5, 5);
    leaf->setScaleY(0.5f);

    // The rotations of root and mid, the root's position and mid's scale are read afresh on each
    // call. The other numbers are written in, so a test step that changes one of those must change
    // it here too.
    auto expected = [&] {
        return handBuilt(root->getPosition(), {0, 0}, 1, 1, root->getRotation())
            .concat(handBuilt({100, 0}, {25, 25}, mid->getScaleX(), mid->getScaleY(), mid->getRotation()))
            .concat(handBuilt({5, 5}, {0, 0}, 1, 0.5f, 0));
    };
    // Reading here first fills any cached matrices; without it the checks below couldn't catch a
    // stale one.
    expectNear(leaf->getNodeToWorldTransform(), expected());

    // The cached world matrices must notice changes made above them, repeatedly.
    root->setRotation(-75);
    expectNear(leaf->getNodeToWorldTransform(), expected());
    mid->setRotation(45);
    mid->setScale(3);
    expectNear(leaf->getNodeToWorldTransform(), expected());
    root->setPosition(-40, 300);
    expectNear(leaf->getNodeToWorldTransform(), expected());
    expectNear(leaf->getWorldToNodeTransform(), expected().inverse());
}

TEST_F(NodeTransform, ReparentingChangesTheWorldMatrix)
{
    Node* a = Node::create();
    Node* b = Node::create();
    const RefPtr<Node> child(Node::create());  // held across the move between parents
    a->setPosition(100, 0);
    b->setPosition(0, 300);
    a->addChild(child.get());
    // The world position is read under the first parent before the move, so a cached matrix that
    // survives reparenting would still say (100, 0).
    expectNear(child->convertToWorldSpace({0, 0}), {100, 0});
    child->removeFromParent(false);
    b->addChild(child.get());
    expectNear(child->convertToWorldSpace({0, 0}), {0, 300});
}

TEST_F(NodeTransform, BoundingBoxCoversTheRotatedScaledAnchoredContent)
{
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    expectNear(node->getBoundingBox(), Rect{80, 90, 40, 20});
    node->setRotation(90);
    expectNear(node->getBoundingBox(), Rect{90, 80, 20, 40});
    node->setRotation(45);
    // At 45 degrees each half extent is (20 + 10) * 0.7071, about 21.2, from the centre at (100,
    // 100).
    const float half = (40 + 20) * std::sqrt(0.5f) * 0.5f;
    expectNear(node->getBoundingBox(), Rect{100 - half, 100 - half, 2 * half, 2 * half});
    node->setRotation(0);
    node->setScaleX(2);
    node->setScaleY(3);
    // The anchor is now the top left corner, so 80 by 60 of scaled content reaches from (100, 40)
    // to (180, 100).
    node->setAnchorPoint({0, 1});
    expectNear(node->getBoundingBox(), Rect{100, 40, 80, 60});
    node->setScaleX(-1);  // a mirrored node still has a proper box
    expectNear(node->getBoundingBox(), Rect{60, 40, 40, 60});
}

TEST_F(NodeTransform, FlippingASpriteMirrorsThePictureButNotItsBox)
{
    Sprite* sprite = Sprite::createWithTexture(makeTexture("flip.png", 40, 20));
    sprite->setPosition(100, 100);
    const Rect before = sprite->getBoundingBox();
    const Quad plain = sprite->makeQuad(sprite->getNodeToParentTransform());
    sprite->setFlipX(true);
    expectNear(sprite->getBoundingBox(), before);
    const Quad flipped = sprite->makeQuad(sprite->getNodeToParentTransform());
    expectNear(flipped.bl.pos, plain.bl.pos);
    EXPECT_FLOAT_EQ(flipped.bl.u, plain.br.u);
    EXPECT_FLOAT_EQ(flipped.br.u, plain.bl.u);
    EXPECT_FLOAT_EQ(flipped.bl.v, plain.bl.v);
}

TEST_F(NodeTransform, ASquashedLayerScalesAboutTheCanvasCentre)
{
    Layer* layer = Layer::create();
    // The sprite fills the canvas, so its corners in the world are the corners of the layer's
    // content.
    Sprite* full = Sprite::createWithTexture(makeTexture("canvas.png", 768, 1024));
    full->setPosition(384, 512);
    layer->addChild(full);
    runScene(layer);
    layer->setScaleY(0.85f);

    EXPECT_EQ(layer->getPosition(), (Vec2{0, 0}));
    // About the centre the lower edge lands at 512 - 512 * 0.85 = 76.8 and the upper at 512 +
    // 435.2 = 947.2. The position still reads (0, 0), so the shift can't be read from it.
    const Rect world = full->getNodeToWorldTransform().applyToRect({0, 0, 768, 1024});
    EXPECT_NEAR(world.getMinY(), 76.8f, 1e-3f);
    EXPECT_NEAR(world.getMaxY(), 947.2f, 1e-3f);
    EXPECT_NEAR(world.getMinX(), 0.f, 1e-3f);
    EXPECT_NEAR(world.getMaxX(), 768.f, 1e-3f);
    // Canvas points map back into the layer, undoing the squash.
    expectNear(layer->convertToNodeSpace({384, 76.8f}), {384, 0});
    expectNear(layer->convertToNodeSpace({100, 947.2f}), {100, 1024});
    expectNear(layer->convertToNodeSpace({384, 512}), {384, 512});
    // The layer's own matrix against one built by hand about the centre (384, 512).
    expectNear(layer->getNodeToParentTransform(), handBuilt({384, 512}, {384, 512}, 1, 0.85f, 0));
}

TEST_F(NodeTransform, ASqueezedSceneKeepsTheEdgeItsAnchorNamesOnTopOfTheLayerSquash)
{
    // The expected edges are worked out from the inside: the layer's squash first, then the
    // scene's scale about its anchor. In the fourth case the layer's lower edge at 76.8 becomes
    // 1024 - 0.91 * 947.2, about 162.0, while the scene's scale alone would give 92.2.
    struct Case {
        Vec2 anchor;
        float scaleY;
        float layerScaleY;
        float bottom, top;  // canvas y of the layer content's lower and upper edge
    };
    const Case cases[] = {
        {{0.5f, 1.f}, 0.91f, 1.f, 1024.f - 0.91f * 1024.f, 1024.f},  // banner at the bottom: top edge fixed
        {{0.5f, 0.f}, 0.91f, 1.f, 0.f, 0.91f * 1024.f},  // banner at the top: bottom edge fixed
        {{0.5f, 1.f}, 0.02f, 1.f, 1024.f - 0.02f * 1024.f, 1024.f},
        {{0.5f, 1.f}, 0.91f, 0.85f, 1024.f - 0.91f * (1024.f - 76.8f), 1024.f - 0.91f * (1024.f - 947.2f)},
        {{0.5f, 0.f}, 0.91f, 0.85f, 0.91f * 76.8f, 0.91f * 947.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        layer->setScaleY(c.layerScaleY);
        scene->setAnchorPoint(c.anchor);
        scene->setScaleY(c.scaleY);
        EXPECT_EQ(scene->getPosition(), (Vec2{0, 0}));
        const Rect world = layer->getNodeToWorldTransform().applyToRect({0, 0, 768, 1024});
        EXPECT_NEAR(world.getMinY(), c.bottom, 1e-3f);
        EXPECT_NEAR(world.getMaxY(), c.top, 1e-3f);
        EXPECT_NEAR(world.getMinX(), 0.f, 1e-3f);
        EXPECT_NEAR(world.getMaxX(), 768.f, 1e-3f);
        // A touch converted into the layer undoes both.
        expectNear(layer->convertToNodeSpace({200, c.bottom}), {200, 0});
        expectNear(layer->convertToNodeSpace({600, c.top}), {600, 1024});
    }
}

TEST_F(NodeTransform, ConversionsRoundTripThroughRotatedScaledAncestors)
{
    Node* root = Node::create();
    Node* child = Node::create();
    root->addChild(child);
    root->setPosition(300, 400);
    root->setRotation(33);
    root->setScaleY(0.85f);
    child->setContentSize({64, 32});
    // The anchor is (32, 1.6) in points, 5 percent up a height of 32, which is why that point maps
    // to (0, 0) in the AR form below.
    child->setAnchorPoint({0.5f, 0.05f});
    child->setPosition(-20, 40);
    child->setRotation(-140.9855f);
    child->setScaleX(1.2f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{32, 16}, Vec2{64, 32}, Vec2{-10, 500}}) {
        // The tolerance is wider than the default since each point goes through a matrix and back
        // through its inverse. The last point lies far outside the content, as conversions aren't
        // bound to it.
        expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p, 2e-3f);
    }
    expectNear(child->convertToNodeSpaceAR(child->convertToWorldSpace({32, 1.6f})), {0, 0}, 2e-3f);
    // The anchor lands on the child's position whatever its own turn and scale, so the root alone
    // can map (-20, 40) to the same place.
    expectNear(child->convertToWorldSpaceAR({0, 0}), root->convertToWorldSpace({-20, 40}), 2e-3f);
}

TEST_F(NodeTransform, ANodeScaledToNothingContainsNoPoint)
{
    Node* strand = Node::create();
    strand->setContentSize({12, 120});
    strand->setPosition(0, 0);
    // A zero scale has no inverse, so the way back into the node can't be computed. The conversion
    // has to answer with a point outside the content, even for (0, 0) where the node stands.
    strand->setScaleX(0.f);  // shaved away
    for (Vec2 p : {Vec2{0, 0}, Vec2{5, 60}, Vec2{300, 300}}) {
        EXPECT_FALSE((Rect{0, 0, 12, 120}).containsPoint(strand->convertToNodeSpace(p)));
    }
    strand->setScaleX(0.05f);  // thin but still there
    // Squeezed to 0.05 the strand is 0.6 wide. Undoing that turns 0.2 into 0.2 / 0.05 = 4 units,
    // well within the width of 12.
    EXPECT_TRUE((Rect{0, 0, 12, 120}).containsPoint(strand->convertToNodeSpace({0.2f, 60})));
}

}  // namespace
}  // namespace gk::test
