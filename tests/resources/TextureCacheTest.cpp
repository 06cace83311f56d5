/*
 * Exercises texture loading and caching against real PNG files written to a temporary folder, with
 * no graphics context. A name goes through the asset root and the shared cache to a texture that
 * keeps its decoded pixels. Lifetimes follow reference counts: the cache, the autorelease pool and
 * a test's own RefPtr can hold a texture, so tests drain the pool before they check who still owns
 * it. A recording backend stands in for the renderer and shows when a GPU handle is handed back.
 * Because the cache and the asset root are process-wide, tests empty the cache when they finish.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "../base/TestSupport.h"
#include "engine/base/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace {

using gk::TextureCache;
using gk::test::LogCapture;
using gk::test::TempDir;

// Writes four bytes per pixel, alpha included, whatever the name suggests; 40 by 24 makes a
// 3840-byte buffer. A failed ASSERT here returns from this helper only, so the calling test is
// marked failed but keeps running.
void writeRgbPng(const std::string& path, int width, int height)
{
    // The cast comes first so that the whole product is computed in size_t rather than int.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0x7F);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 lets libpng derive it from the width and format, which fits because the
    // rows are packed without padding.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
}

/// A stand-in renderer backend: records the handles of the textures that gave their GPU objects back.
class RecordingGpuOwner final : public gk::TextureGpuOwner {
public:
    // Handles are appended in call order, so a test can check the sequence of releases as well as
    // their number.
    void releaseTextureGpu(uint32_t handle) override { released.push_back(handle); }
    std::vector<uint32_t> released;
};

class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        gk::FileUtils::getInstance()->setAssetRoot(assets.path());
        writeRgbPng(assets.file("spark.png"), 40, 24);
        writeRgbPng(assets.file("soundon.png"), 8, 8);
    }
    // The cache outlives the fixture, so its references go first; the drain then drops what the
    // pool still holds, and no texture leaks into the next test.
    void TearDown() override
    {
        cache->removeAllTextures();
        gk::AutoreleasePool::getCurrent().drain();
    }
    TempDir assets;
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, AnImageLoadsOnceAndKnowsItsSizeWithoutAGraphicsContext)
{
    gk::Texture2D* first = cache->addImage("spark.png");
    ASSERT_NE(first, nullptr);
    // The second request must return the same object, not an equal copy, because callers share
    // textures by pointer.
    EXPECT_EQ(cache->addImage("spark.png"), first);
    EXPECT_EQ(cache->getTextureForKey("spark.png"), first);
    EXPECT_EQ(first->getName(), "spark.png");
    EXPECT_EQ(first->getPixelsWide(), 40);
    EXPECT_EQ(first->getPixelsHigh(), 24);
    EXPECT_EQ(first->getContentSize().width, 40.0f);
    EXPECT_EQ(first->getContentSize().height, 24.0f);
    ASSERT_NE(first->getImage(), nullptr);
    // The decoded image stays in memory as tightly packed RGBA: 40 * 24 * 4 = 3840 bytes.
    EXPECT_EQ(first->getImage()->getPixels().size(), 40u * 24u * 4u);
    EXPECT_EQ(first->getGpu().owner, nullptr);  // uploading is the renderer's business, later
    EXPECT_EQ(cache->getTextureCount(), 1u);

    // The cache's reference keeps it alive past the end of the frame.
    gk::AutoreleasePool::getCurrent().drain();
    EXPECT_EQ(cache->getTextureForKey("spark.png"), first);
    // Exactly one reference is left, the cache's own; a higher count here would mean a leak.
    EXPECT_EQ(first->getReferenceCount(), 1u);

    // An absolute path from the engine itself also loads.
    gk::Texture2D* byPath = cache->addImage(assets.file("soundon.png"));
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->getPixelsWide(), 8);
}

TEST_F(TextureCacheTest, RemovingAllTexturesKeepsTheOnesStillHeldAlive)
{
    // Declared before heldBySprite and so destroyed after it, because a registered texture calls
    // its owner when it dies.
    RecordingGpuOwner backend;
    gk::RefPtr<gk::Texture2D> heldBySprite(cache->addImage("spark.png"));
    gk::Texture2D* dropped = cache->addImage("soundon.png");
    heldBySprite->registerGpu(backend, 1);
    dropped->registerGpu(backend, 2);
    // Without this drain the pool would still hold the second texture, and the purge below would
    // not destroy it.
    gk::AutoreleasePool::getCurrent().drain();

    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(cache->getTextureForKey("spark.png"), nullptr);
    EXPECT_EQ(backend.released, (std::vector<uint32_t>{2})) << "the dropped texture gave its GPU object back";
    // The purge gave up the cache's reference and the pool's went earlier, which leaves the
    // RefPtr's.
    EXPECT_EQ(heldBySprite->getReferenceCount(), 1u);
    EXPECT_EQ(heldBySprite->getPixelsWide(), 40);
    ASSERT_NE(heldBySprite->getImage(), nullptr);

    // Loading again after the purge makes a new texture; the held one is not reused.
    gk::Texture2D* reloaded = cache->addImage("spark.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, heldBySprite.get());
    heldBySprite.reset();
    // Handle 1 follows handle 2 only now, because the held texture dies with its last reference
    // and not with the purge.
    EXPECT_EQ(backend.released, (std::vector<uint32_t>{2, 1}));
}

TEST_F(TextureCacheTest, AMissingBrokenOrRefusedPictureGivesNullAndOneErrorLineNamingIt)
{
    std::FILE* broken = std::fopen(assets.file("broken.png").c_str(), "wb");
    std::fputs("not a picture", broken);
    std::fclose(broken);
    for (const char* name : {"missing.png", "broken.png", "../spark.png"}) {
        // A new capture for each name makes the count of one error apply to that name alone.
        LogCapture log;
        EXPECT_EQ(cache->addImage(name), nullptr) << name;
        gk::test::expectOneErrorNaming(log, name);
        // A failed load must leave no entry behind, not even a null one that would count as a
        // cached texture.
        EXPECT_EQ(cache->getTextureForKey(name), nullptr);
    }
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AMadeUpTextureIsCachedUnderItsKey)
{
    // The buffer must match the size at four bytes per pixel: 2 * 3 * 4 = 24.
    gk::Image* image = gk::Image::createWithPixels(2, 3, std::vector<uint8_t>(24, 0));
    gk::Texture2D* texture = gk::Texture2D::createWithImage(image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getName(), "");
    const uint32_t version = texture->getContentVersion();
    cache->addTexture("snapshot", texture);
    // After the drain the raw pointer stays valid only because addTexture took a reference.
    gk::AutoreleasePool::getCurrent().drain();
    EXPECT_EQ(cache->getTextureForKey("snapshot"), texture);
    EXPECT_EQ(texture->getContentSize().height, 3.0f);

    // New pixels bump the version so the renderer uploads again.
    texture->setImage(gk::Image::createWithPixels(4, 1, std::vector<uint8_t>(16, 9)));
    // The same texture object changes size from 2 by 3 to 4 by 1, so the version is what tells a
    // renderer that its copy is old.
    EXPECT_GT(texture->getContentVersion(), version);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    cache->removeTextureForKey("snapshot");
    EXPECT_EQ(cache->getTextureForKey("snapshot"), nullptr);
    EXPECT_EQ(gk::Texture2D::createWithImage(nullptr), nullptr);
}

}  // namespace

namespace {

TEST(TextureCacheRoots, AnAssetRootGivenRelativeToTheWorkingDirectoryStillLoads)
{
    // Hosts pass "build/assets" as typed on the command line; the full path made from it must not be
    // taken for an asset name and prefixed a second time.
    gk::test::TempDir assets;
    writeRgbPng(assets.file("menubtn.png"), 12, 6);
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // A relative spelling of the temp dir: up to the root from here, then down again.
    std::string relative;
    // Adds one step up per slash: from "/a/b" this gives "../../", and with "tmp/x" appended
    // "../../tmp/x". In "/" itself the single "../" stays at the root.
    for (const char c : std::string(cwd))
        if (c == '/') relative += "../";
    // The leading slash is cut off, since the steps above already end in one.
    relative += assets.path().substr(1);
    auto* files = gk::FileUtils::getInstance();
    files->setAssetRoot(relative);
    gk::Texture2D* texture = TextureCache::getInstance()->addImage("menubtn.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 12);
    // The root is stored in absolute form, so a full path built from it is recognisable as one.
    EXPECT_EQ(files->getAssetRoot().front(), '/');
    // This test has no fixture, so it must do the cleanup of the shared cache itself.
    TextureCache::getInstance()->removeAllTextures();
    gk::AutoreleasePool::getCurrent().drain();
}

TEST(TextureGpuRegistration, ABackendTakingATextureOverMakesTheOldOneLetGoAndAGivenUpTextureIsNotCalledBack)
{
    RecordingGpuOwner first, second;
    gk::RefPtr<gk::Texture2D> texture(
        gk::Texture2D::createWithImage(gk::Image::createWithPixels(1, 1, std::vector<uint8_t>(4, 255))));
    texture->registerGpu(first, 7);
    // Same owner and same handle: this counts as a refresh, and a release here would destroy the
    // object still in use.
    texture->registerGpu(first, 7);
    EXPECT_TRUE(first.released.empty()) << "registered again under the same handle: nothing to give back";
    EXPECT_EQ(texture->getGpu().version, texture->getContentVersion());
    // Only the content version moves; the GPU record keeps the version it was registered with, and
    // the mismatch is the sign to upload again.
    texture->markPixelsChanged();
    EXPECT_NE(texture->getGpu().version, texture->getContentVersion()) << "the GPU copy is out of date";

    // The old owner must get its handle back before it is forgotten, or its GPU object would have
    // no one left to free it.
    texture->registerGpu(second, 3);
    EXPECT_EQ(first.released, (std::vector<uint32_t>{7}));
    EXPECT_EQ(texture->getGpu().owner, &second);
    EXPECT_EQ(texture->getGpu().handle, 3u);
    texture->unregisterGpu(first);
    EXPECT_EQ(texture->getGpu().owner, &second) << "only the owner can give the texture up";

    texture->unregisterGpu(second);
    texture.reset();
    // The reset drops the test's reference and the drain the one left in the pool, so the texture
    // is really gone before the checks.
    gk::AutoreleasePool::getCurrent().drain();
    EXPECT_TRUE(second.released.empty()) << "an owner that gave the texture up hears nothing when it dies";
    EXPECT_EQ(first.released.size(), 1u);
}

}  // namespace
