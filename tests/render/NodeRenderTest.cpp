// Scene-graph nodes drawn by the GLES backend on the 768 x 1024 canvas: sprite tint, opacity, flip and
// rotation, a squashed layer, sprite batches, particles, and render textures (snapshots that ignore the
// parents' transforms, the share picture of the whole scene, PNG files).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "RenderTestSupport.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/Transition.h"

namespace gk {
namespace {

using test::canvasPixel;
using test::makeSolidTexture;
using test::makeTexture;
using test::near;
using test::pixelAt;
using test::Rgba;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Size kCanvas{768, 1024};

// Tests build nodes under one scene, render a frame without a window and compare single pixels.
// canvasPixel takes canvas coordinates with y growing upwards, while pixelAt takes image
// coordinates with row 0 at the top, so the same y means different places to the two helpers.
class NodeRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The assertion guards everything that follows: a fatal failure in SetUp makes gtest skip
        // the test body, so no test has to check the renderer again.
        renderer = test::makeHeadless(768, 1024);
        ASSERT_NE(renderer, nullptr);
        scene = RefPtr(Scene::create());
    }
    // The scene reference goes first, then the pool is drained. Both happen while the renderer
    // member is still alive, because gtest destroys the fixture after TearDown, so objects that
    // die here can still rely on the renderer.
    void TearDown() override
    {
        scene.reset();
        AutoreleasePool::getCurrent().drain();
    }
    /// A full-canvas layer, as screens have it.
    Layer* addLayer()
    {
        // The content size matters once a test scales the layer: the expected margins are those of
        // a full 768 x 1024 area shrunk about its middle.
        Layer* layer = Layer::create();
        layer->setContentSize(kCanvas);
        scene->addChild(layer);
        return layer;
    }
    // Draws one complete frame and reads it back. The scene is visited with the identity
    // transform, so positions set on its direct children are canvas units. Nothing is updated
    // here, and a test may change a node and call it again to get a fresh picture.
    RefPtr<Image> drawScene()
    {
        renderer->beginFrame(kCanvas);
        scene->visit(renderer->getDrawList(), AffineTransform::identity());
        renderer->endFrame();
        return renderer->readFramebuffer();
    }

    // Declared before the scene because members are destroyed in reverse order, which lets the
    // renderer outlive the scene even when TearDown did not run to its end.
    std::unique_ptr<GlesRenderer> renderer;
    RefPtr<Scene> scene;
};

TEST_F(NodeRenderTest, ASpritesTintIsMultipliedByItsOpacity)
{
    // A white texture leaves the tint as the whole colour. At opacity 128 over black, red becomes
    // 255 * 128 / 255 = 128 and green 128 * 128 / 255 = 64.
    auto white = makeSolidTexture(100, 100, kWhite);
    Sprite* sprite = Sprite::createWithTexture(white.get());
    sprite->setPosition(200, 300);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    scene->addChild(sprite);
    auto image = drawScene();
    EXPECT_TRUE(near(canvasPixel(*image, 200, 300), {128, 64, 0, 255}));
    EXPECT_TRUE(near(canvasPixel(*image, 200, 352), kBlack)) << "the sprite is 100 high around its centre";
}

TEST_F(NodeRenderTest, AFlippedSpriteShowsItsPictureMirroredInPlace)
{
    // Two texels scaled by 100 give a sprite 200 wide and 100 high, so at x 200 it spans 100..300.
    // The probes at 120 and 280 stay far from the seam at 200, where filtering could mix the
    // colours.
    auto picture = makeTexture(2, 1, {kRed, kGreen});  // red left, green right
    Sprite* plain = Sprite::createWithTexture(picture.get());
    Sprite* flipped = Sprite::createWithTexture(picture.get());
    for (Sprite* s : {plain, flipped}) s->setScale(100.f);
    plain->setPosition(200, 200);
    flipped->setPosition(200, 600);
    flipped->setFlipX(true);
    scene->addChild(plain);
    scene->addChild(flipped);
    auto image = drawScene();
    EXPECT_TRUE(near(canvasPixel(*image, 120, 200), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 280, 200), kGreen));
    EXPECT_TRUE(near(canvasPixel(*image, 120, 600), kGreen));
    EXPECT_TRUE(near(canvasPixel(*image, 280, 600), kRed));
}

TEST_F(NodeRenderTest, ASpriteRotatedClockwiseAboutItsAnchorPutsItsCornersWhereTheTransformSays)
{
    // 300 x 60, anchored at its bottom-left corner on (300, 600), turned 90 degrees clockwise: the long
    // side now points down, covering x 300..360 and y 300..600.
    auto red = makeSolidTexture(300, 60, kRed);
    Sprite* sprite = Sprite::createWithTexture(red.get());
    // With the anchor at the corner, a clockwise quarter turn sends a local point (x, y) to (300 +
    // y, 600 - x). The local point (297, 57) near the far corner therefore lands on (357, 303),
    // which is probed below.
    sprite->setAnchorPoint({0.f, 0.f});
    sprite->setPosition(300, 600);
    sprite->setRotation(90.f);
    scene->addChild(sprite);
    auto image = drawScene();
    EXPECT_TRUE(near(canvasPixel(*image, 303, 597), kRed)) << "the anchored corner";
    EXPECT_TRUE(near(canvasPixel(*image, 357, 303), kRed)) << "the opposite corner";
    EXPECT_TRUE(near(canvasPixel(*image, 330, 450), kRed));
    // Unturned, the sprite would cover x 300..600 and y 600..660, which contains this point. A
    // counter-clockwise turn would cover x 240..300 and y 600..900, which contains the next one.
    EXPECT_TRUE(near(canvasPixel(*image, 400, 620), kBlack)) << "not where the unturned sprite lay";
    EXPECT_TRUE(near(canvasPixel(*image, 280, 650), kBlack)) << "not turned counter-clockwise";
}

TEST_F(NodeRenderTest, ALayerSquashedTo85PercentDrawsItsContentBetween76And947)
{
    Layer* layer = addLayer();
    auto red = makeSolidTexture(768, 1024, kRed);
    Sprite* background = Sprite::createWithTexture(red.get());
    background->setPosition(384, 512);
    layer->addChild(background);
    // The height becomes 1024 * 0.85 = 870.4 about the middle at 512, so the content runs from
    // 76.8 to 947.2. The probes sit two to three units on either side of both edges.
    layer->setScaleY(0.85f);
    auto image = drawScene();
    EXPECT_TRUE(near(canvasPixel(*image, 384, 74), kBlack));
    EXPECT_TRUE(near(canvasPixel(*image, 384, 79), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 384, 945), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 384, 950), kBlack));
}

TEST_F(NodeRenderTest, ASpriteBatchDrawsAllItsChildrenInOneCall)
{
    auto picture = makeTexture(2, 1, {kRed, kGreen});
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(picture.get());
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 5; ++i) {
        // The children use the same texture as the batch, which is what lets their quads share one
        // draw call.
        Sprite* s = Sprite::createWithTexture(picture.get());
        s->setScale(40.f);
        // Centres fall at 100, 220, 340, 460 and 580, and a child is 80 wide, so neighbours leave
        // a gap of 40. The first spans 60..140 and the flipped last one 540..620, which gives the
        // probes five units inside their edges.
        s->setPosition(100.f + static_cast<float>(i) * 120.f, 500.f);
        s->setFlipX(i == 4);
        batch->addChild(s);
    }
    scene->addChild(batch);
    auto image = drawScene();
    // The batch is the scene's sole content, so these counters describe it alone. Another node in
    // the scene would change both numbers.
    EXPECT_EQ(renderer->getStats().quads, 5u);
    EXPECT_EQ(renderer->getDrawCallCount(), 1u) << "an opaque picture needs the opaque pass only";
    EXPECT_TRUE(near(canvasPixel(*image, 65, 500), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 135, 500), kGreen));
    EXPECT_TRUE(near(canvasPixel(*image, 545, 500), kGreen)) << "the flipped child";
    EXPECT_TRUE(near(canvasPixel(*image, 615, 500), kRed)) << "the flipped child";
}

TEST_F(NodeRenderTest, ParticlesAreDrawnWithTheirOwnBlendFactors)
{
    auto grey = makeSolidTexture(768, 1024, {100, 100, 100, 255});
    Sprite* background = Sprite::createWithTexture(grey.get());
    background->setPosition(384, 512);
    scene->addChild(background);
    auto dot = makeSolidTexture(8, 8, {255, 255, 255, 255});
    ParticleSystemQuad* particles = ParticleSystemQuad::createWithTotalParticles(1);
    particles->setTexture(dot.get());
    particles->setBlendFunc({BlendFactor::SrcAlpha, BlendFactor::One});  // additive
    // At 100 particles a second, the 0.1 second update below has time for ten, so the capacity of
    // one decides the count.
    particles->setEmissionRate(100.f);
    particles->setLife(10.f);
    particles->setStartSize(100.f);
    // Start and end values are equal for size and colour, so the expected pixel does not depend on
    // the particle's age. The life of 10 seconds is far longer than the single update.
    particles->setEndSize(100.f);
    particles->setStartColor({1.f, 0.f, 0.f, 0.5f});
    particles->setEndColor({1.f, 0.f, 0.f, 0.5f});
    particles->setPosition(384, 512);
    scene->addChild(particles);
    // Drawing does not advance the system, so without this step there would be no particle to see.
    particles->update(0.1f);
    ASSERT_EQ(particles->getParticleCount(), 1u);
    auto image = drawScene();
    // Vertex colour premultiplied (128, 0, 0, 128), then SRC_ALPHA scales it again and ONE keeps the grey.
    EXPECT_TRUE(near(canvasPixel(*image, 384, 512), {100 + 64, 100, 100, 255}, 3));
    // This point is 188 units above the emitter, well beyond the particle's half size of 50, and
    // shows the plain background.
    EXPECT_TRUE(near(canvasPixel(*image, 384, 700), {100, 100, 100, 255}));
}

TEST_F(NodeRenderTest, ASnapshotIgnoresTheParentsSquashAndTheTextureShownInThatLayerIsSquashedOnce)
{
    Layer* layer = addLayer();
    auto red = makeSolidTexture(768, 1024, kRed);
    Sprite* face = Sprite::createWithTexture(red.get());
    face->setPosition(384, 512);
    layer->addChild(face);
    layer->setScaleY(0.85f);

    RenderTexture* snapshot = RenderTexture::create(*renderer, 768, 1024);
    ASSERT_NE(snapshot, nullptr);
    snapshot->beginWithClear(0, 0, 0, 0);
    // Visiting the sprite directly with the identity transform bypasses its parent, so the layer's
    // 0.85 never enters the snapshot. Rows 2 and 1021 would lie in the empty margins if it did.
    face->visit(snapshot->getDrawList(), AffineTransform::identity());
    snapshot->end();
    auto pixels = snapshot->newImage();
    EXPECT_TRUE(near(pixelAt(*pixels, 384, 2), kRed)) << "the snapshot fills the whole texture, unsquashed";
    EXPECT_TRUE(near(pixelAt(*pixels, 384, 1021), kRed));

    // The original must be hidden, or its own red would cover the same area and the checks would
    // pass without the snapshot being drawn.
    face->setVisible(false);
    snapshot->setPosition(384, 512);
    layer->addChild(snapshot);
    auto image = drawScene();
    EXPECT_TRUE(near(canvasPixel(*image, 384, 74), kBlack));
    // A picture squashed twice would be 1024 * 0.7225 = 739.8 high and start near y 142, leaving
    // this point black.
    EXPECT_TRUE(near(canvasPixel(*image, 384, 79), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 384, 945), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 384, 950), kBlack));
}

TEST_F(NodeRenderTest, TheRenderTexturesSpriteShowsThePictureUprightWithTheBlendTheGameSets)
{
    auto topRed = makeTexture(1, 2, {kRed, kGreen});  // red above green
    Sprite* picture = Sprite::createWithTexture(topRed.get());
    // One by two texels become 768 x 1024, so the picture fills the texture exactly and its seam
    // lies at y 512. An upside-down result would swap the two colours checked below.
    picture->setScaleX(768.f);
    picture->setScaleY(512.f);
    picture->setPosition(384, 512);
    RenderTexture* texture = RenderTexture::create(*renderer, 768, 1024);
    ASSERT_NE(texture, nullptr);
    texture->begin();
    picture->visit(texture->getDrawList(), AffineTransform::identity());
    texture->end();

    texture->setPosition(384, 512);
    scene->addChild(texture);
    auto image = drawScene();
    EXPECT_TRUE(near(canvasPixel(*image, 384, 900), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 384, 100), kGreen));

    // Zero drops the source and One keeps the destination. The second frame has to start from
    // black again, since the first one left red at this point.
    texture->getSprite()->setBlendFunc({BlendFactor::Zero, BlendFactor::One});  // adds nothing
    EXPECT_TRUE(near(canvasPixel(*drawScene(), 384, 900), kBlack));
}

TEST_F(NodeRenderTest, TheWholeRunningSceneDrawnIntoARenderTextureSavesAsAPngWithAlpha)
{
    Layer* layer = addLayer();
    auto picture = makeTexture(2, 2, {kRed, kGreen, {0, 0, 255, 255}, kWhite});
    Sprite* sprite = Sprite::createWithTexture(picture.get());
    sprite->setScale(100.f);
    sprite->setPosition(300, 700);
    layer->addChild(sprite);

    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::string dir = std::filesystem::temp_directory_path() / ("gk-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The path is set on a shared instance, and saveToFile resolves its relative name against it,
    // so this has to come before the save.
    FileUtils::getInstance()->setWritablePath(dir);

    RenderTexture* shot = RenderTexture::create(*renderer, 768, 1024);
    ASSERT_NE(shot, nullptr);
    shot->begin();
    // This is the same traversal that drawScene uses, recorded into the texture's draw list
    // instead of the renderer's. It needs no surrounding beginFrame.
    scene->visit(shot->getDrawList(), AffineTransform::identity());
    shot->end();
    ASSERT_TRUE(shot->saveToFile("Image_Save.png"));

    RefPtr<Image> saved(Image::createFromFile(dir + "/Image_Save.png"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getWidth(), 768);
    EXPECT_EQ(saved->getHeight(), 1024);
    // Image rows are top-down: the sprite's top-left quarter (red) is nearer the top of the file. The
    // sprite spans 200..400 and 600..800; each texel is magnified to 100 units.
    EXPECT_TRUE(near(pixelAt(*saved, 205, 1024 - 795), kRed));
    EXPECT_TRUE(near(pixelAt(*saved, 395, 1024 - 795), kGreen));
    EXPECT_TRUE(near(pixelAt(*saved, 205, 1024 - 605), {0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(*saved, 10, 10).a, 0) << "what nothing covered stays transparent";

    // Drawing a normal frame afterwards also shows that ending the render texture sends output
    // back to the main framebuffer.
    auto frame = drawScene();
    EXPECT_TRUE(near(canvasPixel(*frame, 395, 795), kGreen)) << "the frame shows the same picture";
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
    std::filesystem::remove_all(dir);
}

TEST_F(NodeRenderTest, ARenderTextureThatCannotBeSavedSaysSoAndLeavesTheOldFileAlone)
{
    const std::string dir = std::filesystem::temp_directory_path() / ("gk-render-ro-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    FileUtils::getInstance()->setWritablePath(dir);
    RenderTexture* texture = RenderTexture::create(*renderer, 16, 16);
    ASSERT_NE(texture, nullptr);
    // This save puts the old file in place. Nothing has been drawn into the texture, yet it can be
    // saved.
    ASSERT_TRUE(texture->saveToFile("Image_Save.png"));
    const auto before = std::filesystem::file_size(dir + "/Image_Save.png");
    // The folder does not exist and saving does not create it, so the call has to report failure
    // while the earlier file keeps its size.
    EXPECT_FALSE(texture->saveToFile("missing-folder/Image_Save.png"));
    EXPECT_EQ(std::filesystem::file_size(dir + "/Image_Save.png"), before);
    std::filesystem::remove_all(dir);
}

TEST_F(NodeRenderTest, ARenderTextureKeepsItsPictureThroughTheBackgroundAndALostContext)
{
    auto red = makeSolidTexture(10, 10, kRed);
    Sprite* stamp = Sprite::createWithTexture(red.get());
    // The stamp covers 95..105 on both axes. The texture is later shown at full size in the middle
    // of the canvas, so its coordinates match canvas coordinates and (120, 100) is just empty.
    stamp->setPosition(100, 100);
    RenderTexture* texture = RenderTexture::create(*renderer, 768, 1024);
    ASSERT_NE(texture, nullptr);
    texture->begin();
    stamp->visit(texture->getDrawList(), AffineTransform::identity());
    texture->end();
    texture->setPosition(384, 512);
    scene->addChild(texture);

    // The order is essential: losing the context discards what the GPU holds, so the pictures must
    // be saved before it and can be restored once a new context exists.
    renderer->saveTargetsForBackground();
    ASSERT_TRUE(renderer->loseContext());
    renderer->recreateContext();
    auto image = drawScene();
    EXPECT_TRUE(near(canvasPixel(*image, 100, 100), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 120, 100), kBlack));
}

TEST_F(NodeRenderTest, AMenuShowsEachItemsNormalPictureScaledWhereItsLaidOut)
{
    auto red = makeSolidTexture(100, 40, kRed);
    auto green = makeSolidTexture(100, 40, kGreen);
    MenuItemSprite* first =
        MenuItemSprite::create(Sprite::createWithTexture(red.get()), Sprite::createWithTexture(green.get()));
    // The colours are swapped against the first item, so drawing the wrong one of an item's two
    // pictures shows up as the other colour.
    MenuItemSprite* second =
        MenuItemSprite::create(Sprite::createWithTexture(green.get()), Sprite::createWithTexture(red.get()));
    ASSERT_TRUE(first && second);
    second->setScale(2.f);
    Menu* menu = Menu::createWithArray({first, second});
    menu->alignItemsVerticallyWithPadding(20.f);
    menu->setPosition(384, 512);
    scene->addChild(menu);
    auto image = drawScene();
    // Bounding boxes are in the menu's space, so they are mapped to the canvas before probing. The
    // test thus follows whatever layout the alignment chose instead of fixing positions.
    const AffineTransform toCanvas = menu->getNodeToWorldTransform();
    const Rect a = toCanvas.applyToRect(first->getBoundingBox());
    const Rect b = toCanvas.applyToRect(second->getBoundingBox());
    EXPECT_TRUE(near(canvasPixel(*image, static_cast<int>(a.getMidX()), static_cast<int>(a.getMidY())), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, static_cast<int>(b.getMidX()), static_cast<int>(b.getMidY())), kGreen));
    // The item is 100 wide and doubled to 200. At its unscaled size its left edge would be 50
    // units further in and this point would miss it.
    EXPECT_TRUE(near(canvasPixel(*image, static_cast<int>(b.getMinX()) + 3, static_cast<int>(b.getMidY())), kGreen))
        << "the scaled item is drawn at its scaled size";
    EXPECT_NEAR(b.size.width, 200.f, 0.5f);
}

TEST_F(NodeRenderTest, ASliderDrawsItsTrackItsProgressUpToTheValueAndItsThumbThere)
{
    auto grey = makeSolidTexture(400, 20, {128, 128, 128, 255});
    auto red = makeSolidTexture(400, 20, kRed);
    auto green = makeSolidTexture(20, 60, kGreen);
    ControlSlider* slider =
        ControlSlider::create(Sprite::createWithTexture(grey.get()), Sprite::createWithTexture(red.get()),
                              Sprite::createWithTexture(green.get()));
    ASSERT_NE(slider, nullptr);
    slider->setPosition(384, 512);
    slider->setValue(0.5f);
    scene->addChild(slider);
    auto image = drawScene();
    const Rect box = slider->getBoundingBox();
    const int y = static_cast<int>(box.getMidY());
    // Turns a fraction of the slider's width into a pixel on its middle line. The slider is a
    // direct child of the scene, so its bounding box is already in canvas units.
    auto at = [&](float fraction) {
        return canvasPixel(*image, static_cast<int>(box.getMinX() + box.size.width * fraction), y);
    };
    EXPECT_TRUE(near(at(0.1f), kRed)) << "progress below the value";
    EXPECT_TRUE(near(at(0.4f), kRed));
    EXPECT_TRUE(near(at(0.5f), kGreen)) << "the thumb at the value";
    EXPECT_TRUE(near(at(0.7f), {128, 128, 128, 255})) << "bare track above the value";
    // The thumb is 60 high and reaches 30 from the middle line, while the track reaches 10. At 25
    // above the line the thumb is hit and, away from it, nothing is.
    EXPECT_TRUE(near(canvasPixel(*image, static_cast<int>(box.getMidX()), y + 25), kGreen)) << "the thumb stands out";
    EXPECT_TRUE(near(canvasPixel(*image, static_cast<int>(box.getMinX() + box.size.width * 0.3f), y + 25), kBlack));
}

TEST_F(NodeRenderTest, HalfWayThroughASlideInFromTheRightBothScenesAreOnScreen)
{
    GLView* view = GLView::getInstance();
    view->setFrameSize(768, 1024);
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    // The director draws through the fixture's renderer, which is why the result can be read back
    // from it directly. Calling drawScene instead would draw the fixture's own empty scene.
    director->setRenderer(renderer.get());
    auto makeScene = [](Texture2D* texture) {
        Scene* s = Scene::create();
        Sprite* bg = Sprite::createWithTexture(texture);
        bg->setPosition(384, 512);
        s->addChild(bg);
        return s;
    };
    auto red = makeSolidTexture(768, 1024, kRed);
    auto green = makeSolidTexture(768, 1024, kGreen);
    director->runWithScene(makeScene(red.get()));
    // One loop puts the red scene on screen first, so the transition has an outgoing scene to work
    // with.
    director->mainLoop(1.f / 60.f);
    director->replaceScene(TransitionSlideInR::create(1.f, makeScene(green.get())));
    // The first of the 31 loops starts the transition and the other 30 advance it by 30 / 60 = 0.5
    // of its one second. The probes lie near the canvas sides, so the exact place of the seam does
    // not matter.
    for (int i = 0; i < 31; ++i) director->mainLoop(1.f / 60.f);  // the transition starts, then half a second
    auto image = renderer->readFramebuffer();
    EXPECT_TRUE(near(canvasPixel(*image, 100, 512), kRed)) << "the outgoing scene on the left";
    EXPECT_TRUE(near(canvasPixel(*image, 700, 512), kGreen)) << "the incoming scene from the right";
    // The director is a shared instance holding this fixture's renderer, so it is reset before the
    // fixture and its renderer go away.
    director->reset();
}

}  // namespace
}  // namespace gk
