// Sprites and sprite batches: size from the image, texture swaps, the quad they emit, failures.

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SpriteBatchNode.h"

namespace gk::test {
namespace {

using Sprites = SceneTest;

TEST_F(Sprites, ASpriteTakesItsSizeFromTheImageAndIsAnchoredAtItsCentre)
{
    // Sprite::create below has to find this texture by the same name. Unequal sides would expose
    // swapped width and height.
    makeTexture("strand.png", 12, 90);
    Sprite* sprite = Sprite::create("strand.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{12, 90}));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->getTextureName(), "strand.png");
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::alphaPremultiplied());
    EXPECT_STREQ(sprite->getTypeName(), "Sprite");
}

TEST_F(Sprites, ChangingTheTextureKeepsTheContentRectangle)
{
    // The second picture is larger than the first on both axes, so a sprite that resized itself on
    // the swap would be noticed. It goes on showing a 100 x 60 part of the 120 x 80 picture.
    Sprite* sprite = Sprite::createWithTexture(makeTexture("hat_1.png", 100, 60));
    sprite->setPosition(200, 300);
    sprite->setScale(0.6f);
    sprite->setColor({10, 20, 30});
    sprite->setTexture(makeTexture("hat_2.png", 120, 80));
    EXPECT_EQ(sprite->getTextureName(), "hat_2.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 60}));
    EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 0, 100, 60}));
    EXPECT_EQ(sprite->getPosition(), (Vec2{200, 300}));
    EXPECT_EQ(sprite->getColor(), (Color3B{10, 20, 30}));

    // A sprite that had nothing to show takes the whole new picture.
    Sprite* empty = Sprite::create();
    empty->setTexture(makeTexture("late.png", 7, 9));
    EXPECT_EQ(empty->getContentSize(), (Size{7, 9}));
}

TEST_F(Sprites, MissingFilesGiveNullOrKeepThePictureWithOneErrorNamingTheFile)
{
    // Has to exist before the first failing call. Its list is never cleared, so the counts 1, 2
    // and 3 below mean exactly one error for each failure.
    RecordingLogSink sink;
    EXPECT_EQ(Sprite::create("no_such_picture.png"), nullptr);
    ASSERT_EQ(sink.errors.size(), 1u);
    EXPECT_NE(sink.errors[0].find("no_such_picture.png"), std::string::npos);

    Sprite* sprite = Sprite::createWithTexture(makeTexture("kept.png", 5, 5));
    // The explicit std::string picks the overload that takes a file name rather than a texture.
    sprite->setTexture(std::string("also_missing.png"));
    EXPECT_EQ(sprite->getTextureName(), "kept.png");
    EXPECT_EQ(sink.errors.size(), 2u);
    EXPECT_EQ(SpriteBatchNode::create("missing_batch.png", 500), nullptr);
    EXPECT_EQ(sink.errors.size(), 3u);
}

TEST_F(Sprites, TheQuadHasCanvasCornersPremultipliedColourAndTopRowAtVZero)
{
    Sprite* sprite = Sprite::createWithTexture(makeTexture("quad.png", 64, 32));
    // In a 64 x 32 image this rectangle spans u from 16/64 = 0.25 to 48/64 = 0.75, and v from 8/32
    // = 0.25 to 24/32 = 0.75.
    sprite->setTextureRect({16, 8, 32, 16});
    sprite->setPosition(100, 200);
    sprite->setColor({200, 100, 50});
    sprite->setOpacity(128);
    Node* parent = Node::create();
    parent->setScale(2.f);
    parent->addChild(sprite);

    DrawList list;
    // Visiting from the parent puts its scale of 2 into the sprite's transform, so the quad comes
    // out in canvas coordinates.
    parent->visit(list, AffineTransform::identity());
    ASSERT_EQ(list.runs().size(), 1u);
    ASSERT_EQ(list.runs()[0].count, 1u);
    const Quad& q = list.quadsOf(list.runs()[0])[0];
    // Centre (100, 200) scaled by 2 -> (200, 400); the 32 x 16 content becomes 64 x 32.
    EXPECT_EQ(q.bl.pos, (Vec2{168, 384}));
    // Half of 64 x 32 is 32 x 16, so the corners lie at 200 - 32 = 168 and 400 - 16 = 384, and at
    // 200 + 32 = 232 and 400 + 16 = 416.
    EXPECT_EQ(q.tr.pos, (Vec2{232, 416}));
    // Each channel is multiplied by 128/255: 200 gives 100.4, 100 gives 50.2 and 50 gives 25.1,
    // stored as 100, 50 and 25. Alpha itself stays 128.
    EXPECT_EQ(q.bl.color, (Color4B{100, 50, 25, 128}));
    EXPECT_FLOAT_EQ(q.tl.u, 0.25f);
    EXPECT_FLOAT_EQ(q.tr.u, 0.75f);
    EXPECT_FLOAT_EQ(q.tl.v, 0.25f);  // the rectangle's top edge, counted from the image's top row
    EXPECT_FLOAT_EQ(q.bl.v, 0.75f);
}

TEST_F(Sprites, ABatchDrawsAllItsSpritesInOneCallWithItsBlend)
{
    Texture2D* bubble = makeTexture("ShampooBubble.png", 16, 16);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(bubble, 4);
    ASSERT_NE(batch, nullptr);
    batch->setBlendFunc(BlendFunc::additive());
    for (int i = 0; i < 10; ++i) {  // past the capacity hint
        // The sprites share the batch's texture, which is what allows them to go out in a single
        // run.
        Sprite* s = Sprite::createWithTexture(bubble);
        s->setPosition(static_cast<float>(i * 20), 0.f);
        batch->addChild(s, 0, 5000 + i);
    }
    // The tags run from 5000 to 5009, so this hides the fourth sprite. A hidden child emits no
    // quad, which leaves 9 of the 10.
    batch->getChildByTag(5003)->setVisible(false);
    DrawList list;
    batch->visit(list, AffineTransform::identity());
    ASSERT_EQ(list.runs().size(), 1u);
    EXPECT_EQ(list.runs()[0].count, 9u);
    // The sprites keep their own default blend; the run has to carry the one set on the batch.
    EXPECT_EQ(list.runs()[0].blend, BlendFunc::additive());
    EXPECT_EQ(list.runs()[0].texture, bubble);
    EXPECT_STREQ(batch->getTypeName(), "SpriteBatchNode");
}

}  // namespace
}  // namespace gk::test
