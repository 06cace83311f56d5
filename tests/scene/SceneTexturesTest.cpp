// Texture memory across scene changes, driven through the Harness: after a scene change the cache
// keeps the textures something still holds and frees the other pictures loaded from files.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/app/AppLifecycle.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/Transition.h"
#include "engine/testing/Harness.h"

namespace {

using gk::Scene;
using gk::TextureCache;

// Each of these names is both a file in the suite's assets folder and a key in the cache, so
// SetUpTestSuite has to write all three before a test loads one.
constexpr const char* kOld = "old.png";  // the first screen's picture
constexpr const char* kHeld = "held.png";  // what the next screen holds
constexpr const char* kLoose = "loose.png";  // loaded, then held by nothing

// Asks for the instance on each call, so no test carries a cache pointer over from one harness to
// the next.
TextureCache& cache() { return *TextureCache::getInstance(); }

// Loads asset `name` (a 16 x 8 picture: 512 decoded bytes) into the cache.
void cacheTexture(const char* name) { ASSERT_NE(cache().addImage(name), nullptr) << name; }

// The scene's one child is a sprite of the picture, so the texture is held for as long as the
// scene lives and loses that holder when the scene goes.
Scene* sceneShowing(const char* picture)
{
    Scene* scene = Scene::create();
    scene->addChild(gk::Sprite::create(picture));
    return scene;
}

// The app: one screen showing kOld; the tests make the next screens themselves.
void surfaceCreated(int width, int height)
{
    gk::GLView* view = gk::GLView::getInstance();
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    gk::Director::getInstance()->setOpenGLView(view);
    // The canvas is 768 x 1024 whatever the frame size; ExactFit stretches each axis on its own to
    // fill the frame.
    view->setDesignResolutionSize(768, 1024, gk::ResolutionPolicy::ExactFit);
    // Loading here first makes a missing asset fail by name. A failed ASSERT returns from
    // cacheTexture alone, so the scene below is built even then.
    cacheTexture(kOld);
    gk::Director::getInstance()->runWithScene(sceneShowing(kOld));
}

void nothing() {}
// kApp is constexpr and stores the address of this object, which therefore needs static storage.
constexpr gk::JavaContract kNoJava{{}, "org/example/none/Bridge", {}};
// Drawing, touches and the back key go straight to the engine's own handlers; surfaceCreated is
// the one entry with code of its own. Designated initializers have to stay in the order the struct
// declares its members.
constexpr gk::AppEntryPoints kApp{
    .libraryLoaded = nothing,
    .surfaceCreated = surfaceCreated,
    .drawFrame = gk::lifecycle::drawFrame,
    .touch = gk::lifecycle::touch,
    .backKey = gk::lifecycle::backKey,
    .pause = nothing,
    .resume = nothing,
    .java = &kNoJava,
};

// The assets folder is shared by the whole suite, while gtest builds a new fixture object, and
// with it a new Harness, for each test. No cached texture may therefore be expected to survive
// from one test to another.
class SceneTexturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        namespace fs = std::filesystem;
        // The process id keeps two test processes running at the same time from sharing, and
        // deleting, one folder.
        s_assets =
            new std::string((fs::temp_directory_path() / ("gk-scene-textures-" + std::to_string(::getpid()))).string());
        fs::create_directories(*s_assets);
        gk::RefPtr<gk::Image> picture(gk::Image::createWithPixels(16, 8, std::vector<uint8_t>(16 * 8 * 4, 200)));
        // The same pixels go out under all three names: the tests tell the textures apart by key,
        // and equal sizes keep the byte counts easy to work out.
        for (const char* name : {kOld, kHeld, kLoose}) ASSERT_TRUE(picture->saveToPng(*s_assets + "/" + name));
    }
    static void TearDownTestSuite()
    {
        // With an error_code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(*s_assets, ec);
        delete s_assets;
    }
    static gk::HarnessOptions options()
    {
        gk::HarnessOptions o;
        o.assetDir = *s_assets;
        return o;
    }

    // Runs the first frame, which brings the first scene in. Checking kOld here gives the later
    // checks that it was freed their meaning: they cannot pass because it was never loaded.
    void SetUp() override
    {
        h.launch();
        h.frames(1);
        ASSERT_NE(cache().getTextureForKey(kOld), nullptr);
    }
    // Relies on a lookup that does not load: the tests expect false for files that are still on
    // disk.
    [[nodiscard]] static bool cached(const char* name) { return cache().getTextureForKey(name) != nullptr; }

    static std::string* s_assets;
    // Built with the fixture object, after SetUpTestSuite has filled s_assets and before SetUp
    // launches the app.
    gk::Harness h{kApp, options()};
};
std::string* SceneTexturesTest::s_assets = nullptr;

// Each way a node of the next screen can hold the texture cached as kHeld.
struct Holder {
    const char* what;
    // Adds to the scene a node that holds kHeld. The lambdas below capture nothing, which is what
    // lets them convert to this plain function pointer.
    void (*hold)(Scene& scene);
};

const Holder kHolders[] = {
    {"a sprite", [](Scene& s) { s.addChild(gk::Sprite::create(kHeld)); }},
    {"a sprite batch", [](Scene& s) { s.addChild(gk::SpriteBatchNode::create(kHeld)); }},
    {"a particle system",
     [](Scene& s) {
         gk::ParticleSystemQuad* particles = gk::ParticleSystemQuad::createWithTotalParticles(8);
         // The test has already cached kHeld; its later count of one texture holds only if this
         // returns that same entry and does not add a second.
         particles->setTexture(cache().addImage(kHeld));
         s.addChild(particles);
     }},
    {"a menu item", [](Scene& s) { s.addChild(gk::Menu::createWithItem(gk::MenuItemImage::create(kHeld, kHeld))); }},
    {"a running animation's frames",
     [](Scene& s) {
         // The node shows no picture itself. The texture is reached through the running action,
         // its animation and the one sprite frame, so this case fails if any link in that chain
         // does not keep its reference.
         gk::Texture2D* texture = cache().addImage(kHeld);
         gk::SpriteFrame* frame = gk::SpriteFrame::create(texture, {0, 0, 16, 8});
         gk::Node* node = gk::Node::create();
         // A single frame lasting 60 s keeps the action running far beyond the one frame drawn
         // before the checks.
         node->runAction(gk::Animate::create(gk::Animation::createWithSpriteFrames({frame}, 60.f)));
         s.addChild(node);
     }},
};

TEST_F(SceneTexturesTest, ASceneChangeFreesWhatNothingHoldsAndKeepsWhatTheNewScreenHolds)
{
    // Every pass starts with the kOld screen running and puts it back at the end, so all the
    // holders can share one harness.
    for (const Holder& holder : kHolders) {
        SCOPED_TRACE(holder.what);
        cacheTexture(kHeld);
        cacheTexture(kLoose);
        h.frames(3);
        EXPECT_TRUE(cached(kLoose)) << "without a scene change the cache keeps everything";

        Scene* next = Scene::create();
        holder.hold(*next);
        gk::Director::getInstance()->replaceScene(next);
        // The swap and the freeing that follows it happen within this one frame.
        h.frames(1);
        EXPECT_TRUE(cached(kHeld));
        EXPECT_FALSE(cached(kLoose));
        EXPECT_FALSE(cached(kOld)) << "the screen that left held the only reference";
        EXPECT_EQ(cache().getTextureCount(), 1u);
        // One 16 x 8 picture at 4 bytes a pixel is 512 bytes, so the freed textures have left the
        // byte total as well as the key table.
        EXPECT_EQ(cache().getTextureBytes(), 16u * 8u * 4u);

        // The next change takes this screen's texture with it.
        cacheTexture(kOld);
        // kOld was freed by the change above, so it is loaded again before this scene restores the
        // starting state for the next holder.
        gk::Director::getInstance()->replaceScene(sceneShowing(kOld));
        h.frames(1);
        EXPECT_FALSE(cached(kHeld));
        EXPECT_TRUE(cached(kOld));
    }
}

TEST_F(SceneTexturesTest, BothScenesOfARunningTransitionKeepTheirTexturesUntilItEnds)
{
    cacheTexture(kHeld);
    gk::Director::getInstance()->replaceScene(gk::TransitionSlideInR::create(1.f, sceneShowing(kHeld)));
    // Half of the 1 s slide, which takes 60 frames.
    h.frames(30);
    EXPECT_TRUE(cached(kOld)) << "the outgoing scene is still on screen";
    EXPECT_TRUE(cached(kHeld));

    // 30 + 40 = 70 frames, 10 past the end of the slide, which leaves room for the final scene to
    // take over and the cache to be cleared.
    h.frames(40);
    EXPECT_EQ(dynamic_cast<gk::TransitionScene*>(h.getRunningScene()), nullptr) << "the transition is over";
    EXPECT_FALSE(cached(kOld));
    EXPECT_TRUE(cached(kHeld));
}

// A picture made in memory (a render texture's, kept under a key) could not be loaded again: it stays
// until removed, held or not.
TEST_F(SceneTexturesTest, ATextureMadeInMemoryStaysCachedAfterTheSceneThatMadeItLeaves)
{
    gk::RenderTexture* snapshot = gk::RenderTexture::create(32, 16);
    ASSERT_NE(snapshot, nullptr);
    cache().addTexture("snapshot", snapshot->getSprite()->getTexture());
    // As a child of the running scene the render texture leaves with it, so afterwards the cache
    // entry has to keep the texture by itself.
    h.getRunningScene()->addChild(snapshot);

    cacheTexture(kHeld);
    gk::Director::getInstance()->replaceScene(sceneShowing(kHeld));
    h.frames(1);
    EXPECT_FALSE(cached(kOld));
    EXPECT_TRUE(cached("snapshot"));
    // 512 bytes for kHeld plus 2048 for the 32 x 16 snapshot make 2560; the 512 of kOld are gone.
    EXPECT_EQ(cache().getTextureBytes(), 16u * 8u * 4u + 32u * 16u * 4u);
}

}  // namespace
