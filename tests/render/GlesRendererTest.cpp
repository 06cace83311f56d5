// The GLES backend drawn on a headless context, checked pixel by pixel: alpha convention, orientation,
// exact fit, blend pairs and colour masks, batching, render targets and a lost context.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/RenderTarget.h"
#include "gles/TextureStore.h"

namespace gk {
namespace {

using test::canvasPixel;
using test::makeSolidTexture;
using test::makeTexture;
using test::near;
using test::pixelAt;
using test::rectQuad;
using test::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Gives each test a renderer of its own on a 64 x 64 surface. With a 64 x 64 canvas, as most of
// these tests use, one canvas unit is one pixel and the expected positions need no conversion.
class GlesRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderer = test::makeHeadless(64, 64);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the renderer
        // without checking it again.
        ASSERT_NE(renderer, nullptr);
    }
    // Sends one quad per call, so any batching seen in a test is the renderer's doing and not the
    // caller's.
    void draw(Texture2D* texture, const Quad& quad, BlendFunc blend = BlendFunc::alphaPremultiplied())
    {
        renderer->drawQuads(texture, blend, &quad, 1);
    }
    // Ends the frame before reading, because quads may still be waiting in a batch; a test calls
    // this once per beginFrame.
    RefPtr<Image> frame()
    {
        renderer->endFrame();
        return renderer->readFramebuffer();
    }

    std::unique_ptr<GlesRenderer> renderer;
};

TEST_F(GlesRendererTest, ATintedHalfTransparentQuadBlendsAsPremultipliedColourOverWhatIsBelow)
{
    auto grey = makeSolidTexture(2, 2, {100, 100, 100, 255});
    auto white = makeSolidTexture(2, 2, kWhite);
    renderer->beginFrame({64, 64});
    draw(grey.get(), rectQuad(0, 0, 64, 64));
    // Tint (255, 128, 0) at opacity 128, premultiplied as nodes emit it.
    draw(white.get(), rectQuad(16, 16, 32, 32, {128, 64, 0, 128}));
    auto image = frame();
    // Premultiplied blending adds the source as it is to the grey scaled by 1 - 128 / 255: 100 *
    // 0.498 is about 50 in each channel. Blue gets only that 50, as the tint has none.
    EXPECT_TRUE(near(canvasPixel(*image, 32, 32), {128 + 50, 64 + 50, 50, 255}));
    EXPECT_TRUE(near(canvasPixel(*image, 4, 4), {100, 100, 100, 255}));
}

TEST_F(GlesRendererTest, ATexturesStraightAlphaIsPremultipliedWhenUploaded)
{
    auto blue = makeSolidTexture(2, 2, kBlue);
    auto halfRed = makeSolidTexture(2, 2, {255, 0, 0, 128});
    renderer->beginFrame({64, 64});
    draw(blue.get(), rectQuad(0, 0, 64, 64));
    draw(halfRed.get(), rectQuad(0, 0, 64, 64));
    // Straight (255, 0, 0, 128) becomes (128, 0, 0, 128) on upload, and the blue below keeps 255 *
    // (1 - 128 / 255) = 127. Without the premultiplication red would come out as 255.
    EXPECT_TRUE(near(canvasPixel(*frame(), 10, 10), {128, 0, 127, 255}));
}

TEST_F(GlesRendererTest, TheTopRowOfAPictureIsDrawnAtTheTopAndTheFrameReadsBackRowsTopDown)
{
    // Top row red, bottom row green; left column brighter than the right.
    auto picture = makeTexture(2, 2, {kRed, {128, 0, 0, 255}, kGreen, {0, 128, 0, 255}});
    renderer->beginFrame({64, 64});
    draw(picture.get(), rectQuad(0, 0, 64, 64));
    auto image = frame();
    ASSERT_EQ(image->getWidth(), 64);
    ASSERT_EQ(image->getHeight(), 64);
    // The samples lie 2 pixels from the edges. Each texel covers 32 x 32 pixels with its centre 16
    // in, so out here filtering has no second texel to mix in.
    EXPECT_TRUE(near(pixelAt(*image, 2, 2), kRed));  // image top-left
    EXPECT_TRUE(near(pixelAt(*image, 61, 2), {128, 0, 0, 255}));  // image top-right
    EXPECT_TRUE(near(pixelAt(*image, 2, 61), kGreen));  // image bottom-left
    EXPECT_TRUE(near(pixelAt(*image, 61, 61), {0, 128, 0, 255}));  // image bottom-right
}

TEST_F(GlesRendererTest, TheCanvasIsStretchedOntoTheWholeSurfaceInEachDirection)
{
    // The scales differ on purpose: 48 / 768 = 1/16 across and 32 / 1024 = 1/32 up. The 384 x 512
    // quad therefore covers 24 x 16 pixels, and the samples sit 2 pixels or less to either side of
    // its right and top edges.
    renderer->setSurfaceSize(48, 32);
    auto red = makeSolidTexture(1, 1, kRed);
    renderer->beginFrame({768, 1024});
    draw(red.get(), rectQuad(0, 0, 384, 512));  // the canvas's bottom-left quarter
    auto image = frame();
    ASSERT_EQ(image->getWidth(), 48);
    ASSERT_EQ(image->getHeight(), 32);
    EXPECT_TRUE(near(canvasPixel(*image, 2, 2), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 22, 14), kRed));
    EXPECT_TRUE(near(canvasPixel(*image, 26, 2), {0, 0, 0, 255}));
    EXPECT_TRUE(near(canvasPixel(*image, 2, 18), {0, 0, 0, 255}));
}

TEST_F(GlesRendererTest, AnAtlasedPictureNeverShowsItsNeighboursAtItsEdges)
{
    // Three tiny pictures packed side by side, each drawn magnified so that filtering reaches its edge.
    auto red = makeSolidTexture(2, 2, kRed);
    auto green = makeSolidTexture(2, 2, kGreen);
    auto blue = makeSolidTexture(2, 2, kBlue);
    renderer->beginFrame({64, 64});
    draw(red.get(), rectQuad(0, 0, 20, 64));
    draw(green.get(), rectQuad(22, 0, 20, 64));
    draw(blue.get(), rectQuad(44, 0, 20, 64));
    // Waiting quads have to go out before the calls are counted, as the frame has not ended yet.
    renderer->flush();
    EXPECT_EQ(renderer->getDrawCallCount(), 1u) << "the three pictures share an atlas page (and, opaque through "
                                                   "and through, go out in the opaque pass alone)";
    auto image = frame();
    // The columns are the first and last pixel of each quad: 0 and 19, 22 and 41, 44 and 63. That
    // is where a filter reaching past the picture's own texels would mix in a neighbour on the
    // page.
    for (int y : {0, 32, 63}) {
        EXPECT_TRUE(near(canvasPixel(*image, 0, y), kRed, 1));
        EXPECT_TRUE(near(canvasPixel(*image, 19, y), kRed, 1));
        EXPECT_TRUE(near(canvasPixel(*image, 22, y), kGreen, 1));
        EXPECT_TRUE(near(canvasPixel(*image, 41, y), kGreen, 1));
        EXPECT_TRUE(near(canvasPixel(*image, 44, y), kBlue, 1));
        EXPECT_TRUE(near(canvasPixel(*image, 63, y), kBlue, 1));
    }
}

TEST_F(GlesRendererTest, AColourMaskLimitsDrawsAndClearsToTheChosenChannels)
{
    auto target = renderer->createTarget(8, 8);
    ASSERT_TRUE(target);
    auto green = makeSolidTexture(1, 1, {0, 255, 0, 128});
    renderer->pushTarget(target.get());
    renderer->clear({1.f, 0.f, 0.f, 1.f});
    // From here on only alpha may change. A draw that ignored the mask would leave green and a
    // clear that ignored it blue, so the red read back at the end vouches for both.
    renderer->setColorMask(ColorMask::alphaOnly());
    draw(green.get(), rectQuad(0, 0, 8, 8), BlendFunc::disable());  // writes only alpha 128
    renderer->clear({0.f, 0.f, 1.f, 1.f});  // alpha back to 255, colour untouched
    renderer->setColorMask(ColorMask::all());
    renderer->popTarget();
    auto image = renderer->readTarget(target.get());
    EXPECT_TRUE(near(pixelAt(*image, 4, 4), kRed));
}

// The spa: a snapshot in a target, stamps that change only its alpha, the target shown over the live
// face with (ONE_MINUS_SRC_ALPHA, SRC_ALPHA).
TEST_F(GlesRendererTest, TheSpasAlphaOnlyStampsRevealTheSnapshotAndTheShowerHidesItAgain)
{
    // Three plain colours stand in for the layers, so one pixel tells which layer is seen: red for
    // the snapshot, blue for the live face, and white only if a stamp wrongly wrote its colour.
    auto snapshotColour = makeSolidTexture(1, 1, kRed);  // "the face wearing the mask"
    auto liveFace = makeSolidTexture(1, 1, kBlue);
    auto stamp = makeSolidTexture(1, 1, kWhite);  // an opaque brush
    auto target = renderer->createTarget(64, 64);
    ASSERT_TRUE(target);

    // Snapshot: drawn over an opaque background, so the alpha is 1 everywhere.
    renderer->pushTarget(target.get());
    renderer->clear({0, 0, 0, 0});
    draw(snapshotColour.get(), rectQuad(0, 0, 64, 64));
    renderer->popTarget();

    // The target's alpha a works as a switch: the result is snapshot * (1 - a) + live face * a. At
    // a = 1 only the live face is left, at a = 0 only the snapshot.
    auto showOverLiveFace = [&] {
        renderer->beginFrame({64, 64});
        draw(liveFace.get(), rectQuad(0, 0, 64, 64));
        draw(target->getTexture(), rectQuad(0, 0, 64, 64), {BlendFactor::OneMinusSrcAlpha, BlendFactor::SrcAlpha});
        return frame();
    };
    // Draws outside any frame, straight into the target. The mask is narrowed after the push and
    // widened again before the pop, so only the stamp itself is limited to alpha.
    auto stampInto = [&](float x, float y, BlendFunc blend) {
        renderer->pushTarget(target.get());
        renderer->setColorMask(ColorMask::alphaOnly());
        draw(stamp.get(), rectQuad(x, y, 16, 16), blend);
        renderer->setColorMask(ColorMask::all());
        renderer->popTarget();
    };

    auto untouched = showOverLiveFace();
    EXPECT_TRUE(near(canvasPixel(*untouched, 24, 24), kBlue)) << "a fresh snapshot is invisible";

    // The stamp is opaque, so the alpha becomes 0 * 1 + a * (1 - 1) = 0 wherever the brush goes,
    // whatever it was before; painting twice over one place changes nothing more.
    const BlendFunc maskBrush{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
    stampInto(16, 16, maskBrush);
    auto painted = showOverLiveFace();
    EXPECT_TRUE(near(canvasPixel(*painted, 24, 24), kRed)) << "the mask shows where the brush went";
    EXPECT_TRUE(near(canvasPixel(*painted, 48, 48), kBlue)) << "and nowhere else";
    // Image rows run from the top, so canvas row 24 is image row 63 - 24 = 39. With alpha 0 there
    // is no straight colour to recover and the pixel reads as all zeros, though the stored colour
    // is still there, as the rinse below shows.
    EXPECT_TRUE(near(test::pixelAt(*renderer->readTarget(target.get()), 24, 63 - 24), {0, 0, 0, 0}))
        << "only the alpha of the target was lowered";

    // The inverse of the brush: alpha becomes 1 * 1 + a * (1 - 1) = 1. The stamp's white is kept
    // out by the mask, so the red stored earlier turns visible again when read back.
    const BlendFunc shower{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    stampInto(16, 16, shower);
    auto rinsed = showOverLiveFace();
    EXPECT_TRUE(near(canvasPixel(*rinsed, 24, 24), kBlue)) << "the shower brings the live face back";
    // With alpha back at 1 the stored colour can be read again; red here means neither stamp
    // touched the colour channels.
    EXPECT_TRUE(near(canvasPixel(*renderer->readTarget(target.get()), 24, 24), kRed))
        << "the snapshot's colour survived both stamps";
}

TEST_F(GlesRendererTest, ASnapshotShownWithOneMinusSrcAlphaAndOneAddsNothingWhileItIsOpaque)
{
    auto snapshotColour = makeSolidTexture(1, 1, kRed);
    auto liveFace = makeSolidTexture(1, 1, {0, 0, 200, 255});
    auto target = renderer->createTarget(64, 64);
    ASSERT_TRUE(target);
    renderer->pushTarget(target.get());
    draw(snapshotColour.get(), rectQuad(0, 0, 64, 64));
    renderer->popTarget();
    renderer->beginFrame({64, 64});
    draw(liveFace.get(), rectQuad(0, 0, 64, 64));
    // The destination is kept whole and the snapshot is added with weight 1 - a. At a = 1 that
    // weight is 0, so none of the red may appear; a wrong weight would show at once, as the live
    // face has no red of its own.
    draw(target->getTexture(), rectQuad(0, 0, 64, 64), {BlendFactor::OneMinusSrcAlpha, BlendFactor::One});
    EXPECT_TRUE(near(canvasPixel(*frame(), 32, 32), {0, 0, 200, 255}));
}

TEST_F(GlesRendererTest, ATargetIsDrawnInCanvasUnitsAndReadsBackUprightWithStraightAlpha)
{
    auto target = renderer->createTarget(16, 8);
    ASSERT_TRUE(target);
    auto red = makeSolidTexture(1, 1, kRed);
    renderer->pushTarget(target.get());
    // The clear takes straight alpha and stores it premultiplied, as (0, 128, 0, 128). Reading the
    // target divides the alpha out again and gives (0, 255, 0, 128).
    renderer->clear({0.f, 1.f, 0.f, 0.5f});
    // The canvas is 16 x 8, so y from 4 to 8 is its upper half. The samples at (1, 6) and (14, 1)
    // lie below the red square and to its right.
    draw(red.get(), rectQuad(0, 4, 4, 4));  // the canvas's top-left corner (origin bottom-left)
    renderer->popTarget();
    auto image = renderer->readTarget(target.get());
    ASSERT_EQ(image->getWidth(), 16);
    ASSERT_EQ(image->getHeight(), 8);
    EXPECT_TRUE(near(pixelAt(*image, 1, 1), kRed)) << "image rows are top-down";
    EXPECT_TRUE(near(pixelAt(*image, 1, 6), {0, 255, 0, 128})) << "straight alpha after the clear";
    EXPECT_TRUE(near(pixelAt(*image, 14, 1), {0, 255, 0, 128}));

    // Shown through a quad with v = 0 at its top, the target's picture is upright.
    renderer->beginFrame({64, 64});
    draw(target->getTexture(), rectQuad(0, 0, 64, 64), BlendFunc::disable());
    auto shown = frame();
    // Stretched from 16 x 8 to 64 x 64, the 4 x 4 square covers 16 x 32 pixels at the top left.
    // Upside down, the red would be found at row 60 instead.
    EXPECT_TRUE(near(pixelAt(*shown, 4, 4), kRed));
    EXPECT_TRUE(near(pixelAt(*shown, 4, 60), {0, 128, 0, 255}));  // premultiplied green copied as it is
}

TEST_F(GlesRendererTest, TargetsNestAndDrawingReturnsToTheFrameAfterwards)
{
    auto outer = renderer->createTarget(8, 8);
    auto inner = renderer->createTarget(8, 8);
    auto red = makeSolidTexture(1, 1, kRed);
    auto green = makeSolidTexture(1, 1, kGreen);
    auto blue = makeSolidTexture(1, 1, kBlue);
    renderer->beginFrame({64, 64});
    draw(blue.get(), rectQuad(0, 0, 64, 64));
    renderer->pushTarget(outer.get());
    draw(red.get(), rectQuad(0, 0, 8, 8));
    renderer->pushTarget(inner.get());
    draw(green.get(), rectQuad(0, 0, 8, 8));
    renderer->popTarget();
    // A second draw into the outer target after the inner one is popped. If the pop had left the
    // inner target bound, that one would turn red; if the next pop left the outer one bound, the
    // last draw would turn it blue.
    draw(red.get(), rectQuad(0, 0, 8, 8));
    renderer->popTarget();
    draw(blue.get(), rectQuad(0, 0, 8, 8));
    EXPECT_TRUE(near(canvasPixel(*frame(), 4, 4), kBlue));
    EXPECT_TRUE(near(pixelAt(*renderer->readTarget(outer.get()), 4, 4), kRed));
    EXPECT_TRUE(near(pixelAt(*renderer->readTarget(inner.get()), 4, 4), kGreen));
}

TEST(GlesRendererCreation, ATargetOfNoSizeIsRefusedWithAnError)
{
    // A refused size gives an empty reference rather than a target, so callers have to check what
    // they get. Zero, negative and oversized dimensions (1 << 20 = 1048576 texels) are tried in
    // turn.
    auto renderer = test::makeHeadless(16, 16);
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->createTarget(0, 10));
    EXPECT_FALSE(renderer->createTarget(10, -1));
    EXPECT_FALSE(renderer->createTarget(1 << 20, 4));
}

TEST_F(GlesRendererTest, PicturesBeyondTheAtlasPagesAndPicturesInAFreedPageAllShowTheirOwnTexels)
{
    // 500 x 500 pictures: sixteen fit a page, three pages hold 48, the rest get textures of their own.
    // Texel (1, 1) of each is red and its neighbours are not, so a picture placed or copied a texel
    // off shows the wrong colour.
    std::vector<RefPtr<Texture2D>> pictures;
    // Each picture gets its own background colour, with i * 4 at most 204 for i = 51, so the
    // channels stay within a byte. With blue at 100 none of them can pass for red.
    auto addPicture = [&](int i) {
        std::vector<Rgba> px(500 * 500, Rgba{i * 4, 255 - i * 4, 100, 255});
        // Row 1, column 1 of a 500 wide picture is index 1 * 500 + 1 = 501.
        px[501] = kRed;
        pictures.push_back(makeTexture(500, 500, px));
    };
    for (int i = 0; i < 52; ++i) addPicture(i);
    // Canvas and surface are both 90 x 90, which gives whole pixels and a grid of ten 9 x 9 cells
    // per row; 52 pictures fill five rows and two cells of a sixth.
    renderer->setSurfaceSize(90, 90);
    auto cell = [](size_t i) { return Vec2{static_cast<float>(i % 10) * 9.f, static_cast<float>(i / 10) * 9.f}; };
    auto drawAll = [&] {
        renderer->beginFrame({90, 90});
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Texel (1, 1) magnified onto a 9 x 9 quad, whose middle pixel samples its centre.
            Quad q = rectQuad(cell(i).x, cell(i).y, 9, 9);
            // The corners run from 1/500 to 2/500, with the smaller v at the top, so the quad
            // shows this one texel. Its middle samples 1.5/500, the texel's exact centre, where a
            // neighbour has no weight even with filtering.
            q.bl.u = q.tl.u = 1.f / 500.f;
            q.br.u = q.tr.u = 2.f / 500.f;
            q.tl.v = q.tr.v = 1.f / 500.f;
            q.bl.v = q.br.v = 2.f / 500.f;
            draw(pictures[i].get(), q, BlendFunc::disable());
        }
        return frame();
    };
    // Draws all pictures anew and looks at pixel 4 of 9 in each cell, the middle one. A failed
    // ASSERT returns from this lambda only, so the test still goes on to the next stage.
    auto check = [&](const char* when) {
        auto image = drawAll();
        for (size_t i = 0; i < pictures.size(); ++i)
            ASSERT_TRUE(
                near(canvasPixel(*image, static_cast<int>(cell(i).x) + 4, static_cast<int>(cell(i).y) + 4), kRed, 3))
                << "picture " << i << " " << when;
    };
    check("at first");
    // The first page's sixteen pictures go; new ones take their place.
    pictures.erase(pictures.begin(), pictures.begin() + 16);
    for (int i = 0; i < 16; ++i) addPicture(i);
    check("after the first page emptied");
}

// ---------------------------------------------------------------------------------------------------
// Atlas pages

TEST(GlesAtlasPages, PagesStayWithinHalfATexelOfWhatTheTextureCoordinatesCanAddress)
{
    // Just below 1 a coordinate with n mantissa bits moves in steps of 2^-(n + 1). With 10 bits a
    // side of 1024 gives steps of 1024 / 2048 = 0.5 texel; with 11 bits a side of 2048 gives 2048
    // / 4096 = 0.5. The context's limit and the largest page bound the side as well.
    struct Case {
        int maxTextureSize, texCoordBits, side;
    } const cases[] = {
        {4096, 23, 2048},  // 32-bit coordinates: the largest page
        {1024, 23, 1024},  // the context's own limit
        {4096, 10, 1024},  // 16-bit medium precision: a 2048 page would step a whole texel
        {512, 10, 512},   {4096, 11, 2048},
    };
    for (const Case& c : cases)
        EXPECT_EQ(atlasPageSide(c.maxTextureSize, c.texCoordBits), c.side)
            << c.maxTextureSize << " texels at most, " << c.texCoordBits << " bits";
}

// ---------------------------------------------------------------------------------------------------
// Batching

struct BatchCase {
    const char* what;
    // Whether pictures may share a page. Without it each texture is bound by itself, which is what
    // makes alternating between two of them costly.
    bool atlas;
    int expectedCalls;
    // A plain function pointer, so the lambdas below can capture nothing: renderer and pictures
    // reach them as arguments. The caller has already begun the frame and ends it afterwards.
    void (*run)(GlesRenderer&, Texture2D* a, Texture2D* b);
};

TEST(GlesRendererBatching, ConsecutiveQuadsSharingTextureBlendAndMaskGoOutInOneCall)
{
    const BatchCase cases[] = {
        {"ten quads of one texture in one call", true, 1,
         [](GlesRenderer& r, Texture2D* a, Texture2D*) {
             const Quad q = rectQuad(0, 0, 4, 4);
             for (int i = 0; i < 10; ++i) r.drawQuads(a, BlendFunc::alphaPremultiplied(), &q, 1);
         }},
        {"alternating pictures share an atlas page", true, 1,
         [](GlesRenderer& r, Texture2D* a, Texture2D* b) {
             // Both pictures lie on one page, so to the batch they are the same texture and the
             // alternation goes unnoticed.
             const Quad q = rectQuad(0, 0, 4, 4);
             for (int i = 0; i < 10; ++i) r.drawQuads(i % 2 ? a : b, BlendFunc::alphaPremultiplied(), &q, 1);
         }},
        {"alternating textures without atlas split every time", false, 10,
         [](GlesRenderer& r, Texture2D* a, Texture2D* b) {
             // The same draws as in the case above, but each one now changes the bound texture: 10
             // quads, 10 calls.
             const Quad q = rectQuad(0, 0, 4, 4);
             for (int i = 0; i < 10; ++i) r.drawQuads(i % 2 ? a : b, BlendFunc::alphaPremultiplied(), &q, 1);
         }},
        {"a blend change splits", true, 3,
         [](GlesRenderer& r, Texture2D* a, Texture2D*) {
             // The third quad has the first one's blend but cannot join it, since the additive
             // quad between them has to be drawn in order: 3 calls, not 2.
             const Quad q = rectQuad(0, 0, 4, 4);
             r.drawQuads(a, BlendFunc::alphaPremultiplied(), &q, 1);
             r.drawQuads(a, BlendFunc::additive(), &q, 1);
             r.drawQuads(a, BlendFunc::alphaPremultiplied(), &q, 1);
         }},
        {"a colour mask change splits", true, 2,
         [](GlesRenderer& r, Texture2D* a, Texture2D*) {
             // The mask counts as part of what a batch shares. Widening it again at the end costs
             // nothing, as no quad follows.
             const Quad q = rectQuad(0, 0, 4, 4);
             r.drawQuads(a, BlendFunc::alphaPremultiplied(), &q, 1);
             r.setColorMask(ColorMask::alphaOnly());
             r.drawQuads(a, BlendFunc::alphaPremultiplied(), &q, 1);
             r.setColorMask(ColorMask::all());
         }},
        {"setting the same mask again does not split", true, 1,
         [](GlesRenderer& r, Texture2D* a, Texture2D*) {
             const Quad q = rectQuad(0, 0, 4, 4);
             r.drawQuads(a, BlendFunc::alphaPremultiplied(), &q, 1);
             r.setColorMask(ColorMask::all());
             r.drawQuads(a, BlendFunc::alphaPremultiplied(), &q, 1);
         }},
        {"200 stamps into a target in one call", true, 1,
         [](GlesRenderer& r, Texture2D* a, Texture2D*) {
             // The target lives only as long as this lambda, so it is popped before the last
             // reference goes. All 200 stamps share picture, blend and mask, and only their
             // position differs.
             auto target = r.createTarget(32, 32);
             r.pushTarget(target.get());
             r.setColorMask(ColorMask::alphaOnly());
             for (int i = 0; i < 200; ++i) {
                 const Quad q = rectQuad(static_cast<float>(i % 20), 2, 8, 8);
                 r.drawQuads(a, {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}, &q, 1);
             }
             r.setColorMask(ColorMask::all());
             r.popTarget();
         }},
    };
    for (const BatchCase& c : cases) {
        GlesOptions options;
        options.atlas = c.atlas;
        options.occlusion = false;  // counted here: batching alone
        // Each case gets a renderer of its own, so options, mask and call count start afresh.
        auto renderer = test::makeHeadless(16, 16, options);
        ASSERT_NE(renderer, nullptr);
        auto a = makeSolidTexture(4, 4, kRed);
        auto b = makeSolidTexture(4, 4, kGreen);
        renderer->beginFrame({16, 16});
        c.run(*renderer, a.get(), b.get());
        renderer->endFrame();
        EXPECT_EQ(renderer->getDrawCallCount(), static_cast<uint32_t>(c.expectedCalls)) << c.what;
    }
}

TEST(GlesRendererBatching, WithBatchingOffEveryQuadIsItsOwnCall)
{
    GlesOptions options;
    options.batching = false;
    options.occlusion = false;
    auto renderer = test::makeHeadless(16, 16, options);
    ASSERT_NE(renderer, nullptr);
    auto a = makeSolidTexture(4, 4, kRed);
    // The quads share one picture and one blend and arrive in a single drawQuads call, so with
    // batching on nothing would separate them.
    const Quad quads[3] = {rectQuad(0, 0, 4, 4), rectQuad(4, 0, 4, 4), rectQuad(8, 0, 4, 4)};
    renderer->beginFrame({16, 16});
    renderer->drawQuads(a.get(), BlendFunc::alphaPremultiplied(), quads, 3);
    renderer->endFrame();
    EXPECT_EQ(renderer->getDrawCallCount(), 3u);
}

TEST(GlesRendererBatching, TheOpaquePassAddsOneCallPerPictureGroupNotPerQuad)
{
    auto renderer = test::makeHeadless(16, 16);
    ASSERT_NE(renderer, nullptr);
    auto opaque = makeSolidTexture(4, 4, kRed);
    auto soft = makeSolidTexture(4, 4, {0, 255, 0, 100});
    renderer->beginFrame({16, 16});
    for (int i = 0; i < 20; ++i) {
        const Quad q = rectQuad(static_cast<float>(i % 8), 2, 6, 6);
        // Every third quad, starting with the first, is the soft one: 7 soft and 13 opaque, mixed
        // in drawing order. The number of calls must not follow that mixture.
        renderer->drawQuads(i % 3 ? opaque.get() : soft.get(), BlendFunc::alphaPremultiplied(), &q, 1);
    }
    renderer->endFrame();
    EXPECT_EQ(renderer->getDrawCallCount(), 2u) << "interiors of the opaque picture, then all quads from the atlas";
}

// ---------------------------------------------------------------------------------------------------
// Drawing less: trimmed quads and the opaque pass must not change a pixel

/// Every way of drawing less on (`clever`) or off: plain back-to-front drawing to compare with.
GlesOptions drawingLess(bool clever)
{
    // The three switches move together, and the remaining options keep their defaults on both
    // sides, so a difference between two renders can only come from these.
    GlesOptions options;
    options.trim = clever;
    options.occlusion = clever;
    options.exactVisibility = clever;
    return options;
}

TEST(GlesRendererOcclusion, TrimmingAndTheOpaquePassGiveThePixelsOfPlainBackToFrontDrawing)
{
    // Pictures with transparent margins, soft edges, a hole, and one fully opaque; quads rotated,
    // flipped, tinted, faded and blended in every way the game uses, overlapping in z order.
    auto framed = [](int w, int h, Rgba inside) {
        std::vector<Rgba> px(static_cast<size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // For the 16 wide picture the clear margin takes columns 0 to 3 and 12 to 15 and
                // two rows at the top and bottom; the soft edges are then columns 4 and 11, and
                // the opaque inside is 5 to 10.
                const bool margin = x < w / 4 || x >= w - w / 4 || y < 2 || y >= h - 2;
                const bool soft = x == w / 4 || x == w - w / 4 - 1;
                // The margin is tested first, so a soft column stays clear in the top and bottom
                // rows.
                px[static_cast<size_t>(y * w + x)] = margin ? Rgba{0, 0, 0, 0}
                    : soft                                  ? Rgba{inside.r, inside.g, inside.b, 128}
                                                            : inside;
            }
        return makeTexture(w, h, px);
    };
    std::vector<RefPtr<Texture2D>> pictures = {framed(16, 40, {200, 120, 40, 255}), framed(12, 12, {30, 200, 90, 255}),
                                               makeSolidTexture(8, 8, {90, 90, 250, 255}),
                                               makeSolidTexture(8, 8, {250, 250, 0, 160})};
    const BlendFunc blends[] = {BlendFunc::alphaPremultiplied(),
                                BlendFunc::alphaPremultiplied(),
                                BlendFunc::alphaNonPremultiplied(),
                                BlendFunc::additive(),
                                {BlendFactor::OneMinusSrcAlpha, BlendFactor::SrcAlpha},
                                {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},
                                BlendFunc::disable()};
    std::vector<Quad> quads;
    // Picture index and blend for the quad at the same position in `quads`; the two lists must
    // grow together.
    std::vector<std::pair<size_t, BlendFunc>> looks;
    for (int i = 0; i < 60; ++i) {
        // Steps of 37 and 23 share no factor with 64, so the 60 centres spread over the canvas
        // without repeating a column or a row, and they come out the same on every run.
        const float cx = static_cast<float>((i * 37) % 64), cy = static_cast<float>((i * 23) % 64);
        const float angle = static_cast<float>(i * 29 % 360) * 3.14159265f / 180.f;
        const float w = 10.f + static_cast<float>(i % 5) * 6.f, h = 14.f + static_cast<float>(i % 7) * 5.f;
        // The two edges of the turned quad, at right angles to each other. At angle 0 they are (w,
        // 0) and (0, h).
        const Vec2 ex{std::cos(angle) * w, -std::sin(angle) * w}, ey{std::sin(angle) * h, std::cos(angle) * h};
        const uint8_t opacity = i % 4 == 0 ? 180 : 255;
        // Vertex colours are premultiplied, so each channel is scaled by the opacity. For i = 0
        // the red is 200 * 180 / 255 = 141 at opacity 180.
        const Color4B c{static_cast<uint8_t>((200 + i * 7) % 256 * opacity / 255),
                        static_cast<uint8_t>(255 * opacity / 255),
                        static_cast<uint8_t>((100 + i * 11) % 256 * opacity / 255), opacity};
        // Swaps the left and right u, so a cut made on one side of the picture has to land on the
        // other side of the quad.
        const bool flip = i % 6 == 0;
        Quad q;
        // Half of each edge is taken off the centre to reach the first corner; the other three
        // follow by adding the edges back.
        const Vec2 bl{cx - ex.x * 0.5f - ey.x * 0.5f, cy - ex.y * 0.5f - ey.y * 0.5f};
        q.bl = {bl, c, flip ? 1.f : 0.f, 1.f};
        q.br = {bl + ex, c, flip ? 0.f : 1.f, 1.f};
        q.tl = {bl + ey, c, flip ? 1.f : 0.f, 0.f};
        q.tr = {bl + ex + ey, c, flip ? 0.f : 1.f, 0.f};
        quads.push_back(q);
        // Every quad with i % 7 == 6 is a plain copy. Of the rest, every fifth takes blend i % 6
        // and the others premultiplied alpha. So i = 4 gets entry 4, i = 9 additive and i = 14 the
        // non-premultiplied one, while i = 6 is a copy.
        looks.emplace_back(static_cast<size_t>(i) % pictures.size(), blends[i % 7 == 6 ? 6 : (i % 5 == 4 ? i % 6 : 0)]);
    }
    // Three frames each: the first draws everything, the next ones (alike) leave out what is hidden. A
    // canvas stretched unevenly onto the frame must not throw the hidden parts off.
    auto render = [&](bool clever, Size canvas) {
        // A renderer for each render, so nothing learned about hidden quads carries over from one
        // canvas or setting to the next.
        auto renderer = test::makeHeadless(64, 64, drawingLess(clever));
        auto bg = makeSolidTexture(1, 1, {40, 40, 40, 255});
        std::vector<RefPtr<Image>> frames;
        for (int frame = 0; frame < 3; ++frame) {
            renderer->beginFrame(canvas);
            const Quad full = rectQuad(0, 0, 64, 64);
            renderer->drawQuads(bg.get(), BlendFunc::alphaPremultiplied(), &full, 1);
            for (size_t i = 0; i < quads.size(); ++i)
                renderer->drawQuads(pictures[looks[i].first].get(), looks[i].second, &quads[i], 1);
            renderer->endFrame();
            frames.push_back(renderer->readFramebuffer());
        }
        return frames;
    };
    // The second canvas scales by 64 / 48 = 1.33 across and 64 / 80 = 0.8 up, which shears turned
    // quads on the surface: their edges no longer meet at right angles in pixels.
    for (const Size canvas : {Size{64, 64}, Size{48, 80}}) {
        SCOPED_TRACE(testing::Message() << "canvas " << canvas.width << " x " << canvas.height);
        auto plain = render(false, canvas);
        auto clever = render(true, canvas);
        ASSERT_TRUE(plain.back() && clever.front() && clever.back());
        // The scene is the same in all frames, so one plain frame serves for both comparisons:
        // first with everything drawn, then with the hidden quads left out.
        test::expectSameFrame(*clever.front(), *plain.back());
        test::expectSameFrame(*clever.back(), *plain.back());
    }
}

TEST(GlesRendererOcclusion, QuadsPastTheOpaquePassLimitAreDrawnWholeWithTheSamePixels)
{
    // More overlapping sprites with opaque interiors than the opaque pass takes: the far ones are
    // blended whole behind the nearer interiors, and the picture must not change.
    std::vector<Rgba> px(static_cast<size_t>(12 * 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 12; ++x)
            px[static_cast<size_t>(y * 12 + x)] = x < 2 || x >= 10 ? Rgba{0, 0, 0, 0}
                : x == 2 || x == 9                                 ? Rgba{240, 30, 30, 128}
                                   : Rgba{static_cast<uint8_t>(20 * x), static_cast<uint8_t>(10 * y), 200, 255};
    // Columns 3 to 8 are opaque, 2 and 9 half transparent and the outer two on each side clear.
    // The opaque colour changes with every row and column, so a shifted texture coordinate shows
    // up and is not lost in a flat area.
    auto framed = makeTexture(12, 20, px);
    std::vector<Quad> quads;
    for (int i = 0; i < 180; ++i) {
        // Centres stay between 4 and 59, so quads crowd together and some hang over the frame's
        // edge.
        const float cx = static_cast<float>((i * 29) % 56) + 4.f, cy = static_cast<float>((i * 17) % 56) + 4.f;
        const float angle = static_cast<float>(i * 41 % 360) * 3.14159265f / 180.f;
        const Vec2 ex{std::cos(angle) * 12.f, -std::sin(angle) * 12.f},
            ey{std::sin(angle) * 22.f, std::cos(angle) * 22.f};
        // The sums stay below 256, at most 249 and 239, and the alpha is full, so the colour is
        // already premultiplied.
        const Color4B c{static_cast<uint8_t>(100 + i % 150), 255, static_cast<uint8_t>(60 + i % 190), 255};
        const Vec2 bl{cx - ex.x * 0.5f - ey.x * 0.5f, cy - ex.y * 0.5f - ey.y * 0.5f};
        Quad q;
        q.bl = {bl, c, 0.f, 1.f};
        q.br = {bl + ex, c, 1.f, 1.f};
        q.tl = {bl + ey, c, 0.f, 0.f};
        q.tr = {bl + ex + ey, c, 1.f, 0.f};
        quads.push_back(q);
    }
    // A still scene for three frames under an opaque lid (from the second on, what the lid hides is
    // left out), then the lid slides aside, uncovering what it hid, and stays there.
    const int shifts[] = {0, 0, 0, 30, 30, 30};
    auto lidPicture = makeSolidTexture(8, 8, {230, 230, 250, 255});
    // Collects the number of quads left out in each frame when given a list; the plain render
    // passes null, as that number is of no use there.
    auto render = [&](bool clever, std::vector<uint32_t>* hidden) {
        auto renderer = test::makeHeadless(64, 64, drawingLess(clever));
        auto bg = makeSolidTexture(1, 1, {40, 40, 40, 255});
        std::vector<RefPtr<Image>> frames;
        for (const int shift : shifts) {
            renderer->beginFrame({64, 64});
            const Quad full = rectQuad(0, 0, 64, 64);
            renderer->drawQuads(bg.get(), BlendFunc::alphaPremultiplied(), &full, 1);
            // All 180 sprites go in one call and still overlap in array order, each later one
            // nearer. The lid follows them and is nearest of all.
            renderer->drawQuads(framed.get(), BlendFunc::alphaPremultiplied(), quads.data(), quads.size());
            const Quad lid = rectQuad(10.f + static_cast<float>(shift), 10, 40, 40);
            renderer->drawQuads(lidPicture.get(), BlendFunc::alphaPremultiplied(), &lid, 1);
            renderer->endFrame();
            frames.push_back(renderer->readFramebuffer());
            // Read after the frame has ended, once for each entry in `shifts`, so both lists can
            // be indexed by frame.
            if (hidden) hidden->push_back(renderer->getStats().hiddenQuads);
        }
        return frames;
    };
    std::vector<uint32_t> hidden;
    auto plain = render(false, nullptr);
    auto clever = render(true, &hidden);
    // Each frame is compared, the one in which the lid moves included: an outdated answer about
    // hidden quads would leave holes there that later frames no longer show.
    for (size_t frame = 0; frame < plain.size(); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame + 1 << ", shift " << shifts[frame]);
        ASSERT_TRUE(plain[frame] && clever[frame]);
        test::expectSameFrame(*clever[frame], *plain[frame]);
    }
    EXPECT_EQ(hidden[0], 0u) << "nothing is left out before the same frame came twice";
    EXPECT_GT(hidden[1], 8u) << "a still scene leaves out what the lid hides";
    EXPECT_EQ(hidden[2], hidden[1]) << "and keeps the answer while nothing moves";
    EXPECT_EQ(hidden[3], 0u) << "quads that moved make the old answer void";
    EXPECT_GT(hidden[4], 0u);
    // The lid now spans x from 40 to 80, and only 24 of its 40 columns are on the frame. It covers
    // 24 * 40 = 960 pixels where it covered 1600, so fewer sprites can be wholly hidden.
    EXPECT_LT(hidden[4], hidden[1]) << "what the lid hid is drawn again";
    EXPECT_EQ(hidden[5], hidden[4]);
}

TEST(GlesRendererOcclusion, StrandsDrawnAsTheirOutlinesWithCoresFirstGiveThePixelsOfTheirRectangles)
{
    // A hairdo: strands with soft tips and rims and an opaque inside, big enough on screen to be drawn
    // as their outlines, turned every way, crowded over a background and under a lid that moves away;
    // into the frame (cores in the opaque pass) and into a render target (outlines only). Fewer
    // fragments, the same pixels as every strand drawn whole.
    std::vector<Rgba> px(static_cast<size_t>(24 * 110));
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 24; ++x) {
            // The strand widens from a point at row 0 towards the bottom. At row 80 the half width
            // is 10.8 * 80 / 110 = 7.85, so columns 4 to 19 are visible; d is the distance from
            // the middle at 11.5.
            const float half = 10.8f * static_cast<float>(y) / 110.f, d = std::abs(static_cast<float>(x) - 11.5f);
            const bool in = d <= half && y < 107;
            // A rim of 2 texels and the top 22 rows are soft. At row 80 columns 4, 5, 18 and 19
            // have d above 5.85, which leaves 6 to 17 opaque.
            const bool soft = d > half - 2.f || y < 22;
            px[static_cast<size_t>(y * 24 + x)] = !in
                ? Rgba{}
                : Rgba{static_cast<uint8_t>(150 + x * 4), static_cast<uint8_t>(90 + y), 60, soft ? 110 : 255};
        }
    auto strand = makeTexture(24, 110, px);
    std::vector<Quad> quads;
    for (int i = 0; i < 70; ++i) {
        const float cx = static_cast<float>((i * 37) % 128), cy = static_cast<float>((i * 53) % 128);
        const float angle = static_cast<float>(i * 47 % 360) * 3.14159265f / 180.f;
        // From 30 x 120 up to 46 x 165 units on a canvas of 128, so each strand is larger than its
        // picture and many run off the frame.
        const float w = 30.f + static_cast<float>(i % 3) * 8.f, h = 120.f + static_cast<float>(i % 4) * 15.f;
        const Vec2 ex{std::cos(angle) * w, -std::sin(angle) * w}, ey{std::sin(angle) * h, std::cos(angle) * h};
        const uint8_t opacity = i % 9 == 0 ? 200 : 255;
        const Color4B c{static_cast<uint8_t>((120 + i * 7) % 256 * opacity / 255),
                        static_cast<uint8_t>(200 * opacity / 255), static_cast<uint8_t>(160 * opacity / 255), opacity};
        // A mirrored strand needs its outline mirrored with it, so one in five has its left and
        // right u swapped.
        const bool flip = i % 5 == 0;
        const Vec2 bl{cx - ex.x * 0.5f - ey.x * 0.5f, cy - ex.y * 0.5f - ey.y * 0.5f};
        Quad q;
        q.bl = {bl, c, flip ? 1.f : 0.f, 1.f};
        q.br = {bl + ex, c, flip ? 0.f : 1.f, 1.f};
        q.tl = {bl + ey, c, flip ? 1.f : 0.f, 0.f};
        q.tr = {bl + ex + ey, c, flip ? 0.f : 1.f, 0.f};
        quads.push_back(q);
    }
    auto lidPicture = makeSolidTexture(8, 8, {230, 230, 250, 255});
    auto bg = makeSolidTexture(1, 1, {40, 40, 40, 255});
    // The frames in order, then the render target as the last shot. The fragment count is
    // overwritten each time and so belongs to the last frame.
    struct Frames {
        std::vector<RefPtr<Image>> shots;
        uint64_t fragments = 0;
    };
    auto render = [&](bool clever) {
        GlesOptions options = drawingLess(clever);
        // Both are set on either side rather than left to their defaults, so the plain render is
        // sure to draw whole rectangles.
        options.outlines = options.cores = clever;
        auto renderer = test::makeHeadless(128, 128, options);
        Frames frames;
        auto target = renderer->createTarget(128, 128);
        for (const float shift : {0.f, 0.f, 0.f, 50.f, 50.f}) {
            renderer->beginFrame({128, 128});
            const Quad full = rectQuad(0, 0, 128, 128), lid = rectQuad(20.f + shift, 30, 60, 50);
            renderer->drawQuads(bg.get(), BlendFunc::alphaPremultiplied(), &full, 1);
            // The first 35 strands lie below the lid and the other 35 above it. Some strands can
            // thus be hidden by the lid, while those drawn later must stay in front of it.
            renderer->drawQuads(strand.get(), BlendFunc::alphaPremultiplied(), quads.data(), quads.size() / 2);
            renderer->drawQuads(lidPicture.get(), BlendFunc::alphaPremultiplied(), &lid, 1);
            renderer->drawQuads(strand.get(), BlendFunc::alphaPremultiplied(), quads.data() + quads.size() / 2,
                                quads.size() - quads.size() / 2);
            renderer->endFrame();
            frames.fragments = renderer->getStats().fragments;
            frames.shots.push_back(renderer->readFramebuffer());
        }
        // Drawn after the last frame, without background or lid, so only strands overlap here. The
        // fragment count was taken before this and does not include it.
        renderer->pushTarget(target.get());
        renderer->drawQuads(strand.get(), BlendFunc::alphaPremultiplied(), quads.data(), quads.size());
        renderer->popTarget();
        frames.shots.push_back(renderer->readTarget(target.get()));
        return frames;
    };
    const Frames plain = render(false), clever = render(true);
    ASSERT_EQ(plain.shots.size(), clever.shots.size());
    for (size_t i = 0; i < plain.shots.size(); ++i) {
        SCOPED_TRACE(testing::Message() << (i + 1 < plain.shots.size() ? "frame " : "render target ") << i + 1);
        ASSERT_TRUE(plain.shots[i] && clever.shots[i]);
        test::expectSameFrame(*clever.shots[i], *plain.shots[i]);
    }
    // The clever render must stay under 70 percent of the plain one's fragments. Equal pixels
    // alone would not show that any work was saved.
    EXPECT_LT(clever.fragments, plain.fragments * 7 / 10) << "the strands' transparent corners are left out";
}

TEST(GlesRendererTargets, ATargetShownFromItsCopyAtRestShowsEveryChangeDrawnIntoItAfterwards)
{
    // The spa's way: a mask picture painted, shown for frames at rest (from a copy when asked for),
    // painted again, cleared, shown again. Every frame as with the target drawn from directly.
    auto stamp = makeSolidTexture(4, 4, {255, 255, 255, 255});
    auto bg = makeSolidTexture(1, 1, {40, 90, 40, 255});
    auto render = [&](bool copies) {
        GlesOptions options;
        options.copyTargetsAtRest = copies;
        auto renderer = test::makeHeadless(32, 32, options);
        auto target = renderer->createTarget(32, 32);
        std::vector<RefPtr<Image>> frames;
        for (int frame = 0; frame < 8; ++frame) {
            // The changes come before beginFrame, so the same frame already has to show them.
            // Frames 1, 2, 4, 5 and 7 leave the target alone and give it time to rest between
            // changes.
            if (frame == 0 || frame == 3) {  // painted, then painted again after resting
                renderer->pushTarget(target.get());
                const Quad q = rectQuad(static_cast<float>(frame * 3), 4, 12, 20, {200, 0, 100, 255});
                renderer->drawQuads(stamp.get(), BlendFunc::alphaPremultiplied(), &q, 1);
                renderer->popTarget();
            }
            if (frame == 6) {
                renderer->pushTarget(target.get());
                renderer->clear({0, 0, 1, 0.5f});
                renderer->popTarget();
            }
            renderer->beginFrame({32, 32});
            const Quad full = rectQuad(0, 0, 32, 32);
            renderer->drawQuads(bg.get(), BlendFunc::alphaPremultiplied(), &full, 1);
            // Adds the target with weight 1 - alpha and keeps the background whole, so both the
            // colour and the alpha of the target count in the result.
            renderer->drawQuads(target->getTexture(), {BlendFactor::OneMinusSrcAlpha, BlendFactor::One}, &full, 1);
            renderer->endFrame();
            frames.push_back(renderer->readFramebuffer());
        }
        return frames;
    };
    const auto direct = render(false), copied = render(true);
    for (size_t i = 0; i < direct.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        ASSERT_TRUE(direct[i] && copied[i]);
        // Tolerance 0: a copy holds the same texels, so not even a rounding difference is
        // accepted.
        test::expectSameFrame(*copied[i], *direct[i], 0);
    }
    // Guards against two renders agreeing because neither shows anything. After the clear the
    // stored blue is 128 with alpha 128, so about 128 * (1 - 128 / 255) = 64 is added to the
    // background's 40; frame 2 comes before that clear.
    EXPECT_FALSE(test::near(test::canvasPixel(*direct[2], 16, 16), test::canvasPixel(*direct[7], 16, 16)))
        << "the frames show the target's changes";
}

TEST(GlesRendererOcclusion, ALargerFrameShowsWhatWasOffTheSmallerOne)
{
    // A picture half off a 32-pixel frame, the rest under a nearer opaque band: hidden. The frame then
    // grows with the canvas (the same pixels for the same quads) and its right half shows.
    auto picture = makeSolidTexture(4, 4, {250, 40, 40, 255});
    auto band = makeSolidTexture(4, 4, {40, 40, 250, 255});
    auto render = [&](bool clever) {
        auto renderer = test::makeHeadless(32, 32, drawingLess(clever));
        RefPtr<Image> last;
        for (int frame = 0; frame < 4; ++frame) {
            // Two frames at 32 pixels let the renderer learn what is hidden, and two at 48 follow.
            // The canvas grows with the surface, so the quads keep their pixels and nothing about
            // them says that the view has changed.
            const int width = frame < 2 ? 32 : 48;
            renderer->setSurfaceSize(width, 32);
            renderer->beginFrame({static_cast<float>(width), 32});
            // The picture spans x from 20 to 40 and the band ends at 32. On the small frame
            // columns 20 to 31 are covered and the rest is off the edge; on the larger one columns
            // 32 to 39 must show. The local `near` is a quad and hides the comparison helper of
            // that name.
            const Quad far = rectQuad(20, 8, 20, 16), near = rectQuad(0, 0, 32, 32);
            renderer->drawQuads(picture.get(), BlendFunc::alphaPremultiplied(), &far, 1);
            renderer->drawQuads(band.get(), BlendFunc::alphaPremultiplied(), &near, 1);
            renderer->endFrame();
            last = renderer->readFramebuffer();
        }
        return last;
    };
    auto plain = render(false);
    auto clever = render(true);
    ASSERT_TRUE(plain && clever);
    // The last frame must be the grown one, or the comparison would miss the columns in question.
    ASSERT_EQ(plain->getWidth(), 48);
    test::expectSameFrame(*clever, *plain);
}

// ---------------------------------------------------------------------------------------------------
// Lost context

TEST_F(GlesRendererTest, AfterALostContextTexturesAndTargetsAreThereAgain)
{
    auto picture = makeTexture(2, 2, {kRed, kGreen, kBlue, kWhite});
    auto big = makeSolidTexture(600, 600, {10, 200, 30, 255});  // too big for the atlas: a texture of its own
    auto target = renderer->createTarget(8, 8);
    auto later = renderer->createTarget(8, 8);
    ASSERT_TRUE(target);
    renderer->pushTarget(target.get());
    renderer->clear({0.f, 0.f, 1.f, 1.f});
    renderer->popTarget();

    // Draws one picture of each kind: a texture of its own, a small one from the atlas and a
    // target. The same objects are used before and after the loss, so nothing is created anew by
    // the test.
    auto drawScene = [&] {
        renderer->beginFrame({64, 64});
        draw(big.get(), rectQuad(0, 32, 64, 32));
        draw(picture.get(), rectQuad(0, 0, 32, 32));
        draw(target->getTexture(), rectQuad(32, 0, 32, 32));
        return frame();
    };
    auto before = drawScene();

    renderer->saveTargetsForBackground();
    EXPECT_TRUE(target->hasSavedPixels());
    // The save above was made before this clear, so the saved pixels alone would bring the old
    // contents back. The red has to be restored over them.
    renderer->pushTarget(later.get());  // drawn into after the save: kept on top of it
    renderer->clear({1.f, 0.f, 0.f, 1.f});
    renderer->popTarget();
    // If the context could not be lost, everything below would pass without proving anything, so
    // the test stops here.
    ASSERT_TRUE(renderer->loseContext());
    renderer->recreateContext();

    auto after = drawScene();
    EXPECT_GE(renderer->getStats().textureUploads, 2u) << "textures were uploaded again from their pixels";
    // 8 x 8 samples at 4, 12 and so on up to 60. None comes closer than 4 pixels to the borders at
    // 32, where two pictures meet.
    for (int y = 4; y < 64; y += 8)
        for (int x = 4; x < 64; x += 8)
            ASSERT_TRUE(near(canvasPixel(*after, x, y), canvasPixel(*before, x, y))) << "at " << x << ", " << y;
    EXPECT_TRUE(near(pixelAt(*renderer->readTarget(target.get()), 3, 3), kBlue));
    EXPECT_TRUE(near(pixelAt(*renderer->readTarget(later.get()), 3, 3), kRed))
        << "what was drawn after going to the background comes back too";
}

// A surface can be re-created without the app going to the background first (a phone unlocked while
// the game stays in front): whatever was drawn into a target, it holds the same pixels afterwards.
TEST_F(GlesRendererTest, EveryTargetHoldsItsPixelsThroughALostContextWithoutTheBackground)
{
    constexpr int kSide = 16;
    auto picture = makeTexture(2, 2, {kRed, kGreen, kBlue, {255, 255, 255, 128}});
    auto stamp = makeSolidTexture(4, 4, {0, 0, 0, 255});
    auto source = renderer->createTarget(kSide, kSide);
    renderer->pushTarget(source.get());
    renderer->clear({0.f, 1.f, 0.f, 1.f});
    draw(picture.get(), rectQuad(0, 0, 8, 8));
    renderer->popTarget();

    // std::function, because these lambdas capture the renderer and the pictures. Each one runs
    // with its target already pushed and must leave the mask at all.
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const BlendFunc eraser{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
    const Case cases[] = {
        {"a clear",
         [&] {
             renderer->clear({0.f, 0.f, 1.f, 1.f});
         }},
        {"a clear and pictures",
         [&] {
             renderer->clear({1.f, 1.f, 1.f, 0.5f});
             draw(picture.get(), rectQuad(2, 2, 8, 8));
             draw(picture.get(), rectQuad(6, 6, 8, 8), BlendFunc::additive());
         }},
        {"alpha-only stamps taking a picture away",
         [&] {
             draw(picture.get(), rectQuad(0, 0, kSide, kSide));
             renderer->setColorMask(ColorMask::alphaOnly());
             // The opaque stamp brings the alpha to 0 in a 6 x 6 square while the colour stays
             // stored, so the restored target must repeat the mask as well as the draws.
             draw(stamp.get(), rectQuad(4, 4, 6, 6), eraser);
             renderer->setColorMask(ColorMask::all());
         }},
        {"a clear of the alpha alone",
         [&] {
             renderer->clear({1.f, 0.f, 0.f, 1.f});
             renderer->setColorMask(ColorMask::alphaOnly());
             // With the mask on, this clear changes only the alpha, to one half. The red from the
             // first clear must survive it, so a later clear does not always make the earlier one
             // irrelevant.
             renderer->clear({0.f, 0.f, 0.f, 0.5f});
             renderer->setColorMask(ColorMask::all());
         }},
        {"another target's picture, which changes afterwards",
         [&] { draw(source->getTexture(), rectQuad(0, 0, kSide, kSide)); }},
        {"more drawing than the target holds pixels",
         [&] {
             // The target holds 16 * 16 * 4 = 1024 bytes of pixels, about 5 for each of the 200
             // quads. That is too little to note every quad, so the contents must come back some
             // other way.
             for (int i = 0; i < 200; ++i) draw(picture.get(), rectQuad(i % 13, i % 7, 3, 3));
         }},
    };
    std::vector<RefPtr<RenderTarget>> targets;
    std::vector<RefPtr<Image>> before;
    for (const Case& c : cases) {
        targets.push_back(renderer->createTarget(kSide, kSide));
        renderer->pushTarget(targets.back().get());
        c.draw();
        renderer->popTarget();
        before.push_back(renderer->readTarget(targets.back().get()));
        // What a target remembers of its drawing may take no more memory than its own pixels, here
        // 1024 bytes.
        EXPECT_LE(targets.back()->getHistory().bytes(), size_t{kSide * kSide * 4}) << c.name;
    }
    // The source turns blue after another target has drawn its picture. If that target were
    // rebuilt from the source as it is now, it would come back blue and fail the comparison.
    renderer->pushTarget(source.get());
    renderer->clear({0.f, 0.f, 1.f, 1.f});
    renderer->popTarget();

    // No call to saveTargetsForBackground comes before this, unlike in the test above, so the
    // pixels have to come from what was kept along the way.
    ASSERT_TRUE(renderer->loseContext());
    renderer->recreateContext();
    for (size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        test::expectSameFrame(*renderer->readTarget(targets[i].get()), *before[i]);
    }
    EXPECT_TRUE(near(pixelAt(*renderer->readTarget(source.get()), 3, 3), kBlue));
}

TEST_F(GlesRendererTest, ATextureWhosePixelsChangedIsUploadedAgain)
{
    auto texture = makeSolidTexture(2, 2, kRed);
    renderer->beginFrame({64, 64});
    draw(texture.get(), rectQuad(0, 0, 64, 64));
    // The red has to be drawn once first, so that an outdated upload exists for the second frame
    // to replace.
    EXPECT_TRUE(near(canvasPixel(*frame(), 8, 8), kRed));
    // Four bytes per pixel: setting red to 0 and green to 255 while leaving blue and alpha alone
    // turns (255, 0, 0, 255) into (0, 255, 0, 255).
    for (size_t i = 0; i < texture->getImage()->getPixels().size(); i += 4) {
        texture->getImage()->getPixels()[i] = 0;
        texture->getImage()->getPixels()[i + 1] = 255;
    }
    // The bytes were written directly into the image, so the texture is told once, after the last
    // write and before the next draw.
    texture->markPixelsChanged();
    renderer->beginFrame({64, 64});
    draw(texture.get(), rectQuad(0, 0, 64, 64));
    EXPECT_TRUE(near(canvasPixel(*frame(), 8, 8), kGreen));
}

}  // namespace
}  // namespace gk
