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

void writeRgbPng(const std::string& path, int width, int height)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0x7F);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
}

std::vector<gk::Texture2D*> g_released;
void recordRelease(gk::Texture2D* texture) { g_released.push_back(texture); }

class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        gk::FileUtils::getInstance()->setAssetRoot(assets.path());
        writeRgbPng(assets.file("spark.png"), 40, 24);
        writeRgbPng(assets.file("soundon.png"), 8, 8);
    }
    void TearDown() override
    {
        cache->removeAllTextures();
        gk::AutoreleasePool::current().drain();
        gk::setTextureReleaseHook(nullptr);
        g_released.clear();
    }
    TempDir assets;
    TextureCache* cache = TextureCache::getInstance();
};

TEST_F(TextureCacheTest, AnImageLoadsOnceAndKnowsItsSizeWithoutAGraphicsContext)
{
    gk::Texture2D* first = cache->addImage("spark.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->addImage("spark.png"), first);
    EXPECT_EQ(cache->textureForKey("spark.png"), first);
    EXPECT_EQ(first->name(), "spark.png");
    EXPECT_EQ(first->pixelsWide(), 40);
    EXPECT_EQ(first->pixelsHigh(), 24);
    EXPECT_EQ(first->contentSize().width, 40.0f);
    EXPECT_EQ(first->contentSize().height, 24.0f);
    ASSERT_NE(first->image(), nullptr);
    EXPECT_EQ(first->image()->pixels().size(), 40u * 24u * 4u);
    EXPECT_EQ(first->gpuName, 0u);  // uploading is the renderer's business, later
    EXPECT_EQ(cache->textureCount(), 1u);

    // The cache's reference keeps it alive past the end of the frame.
    gk::AutoreleasePool::current().drain();
    EXPECT_EQ(cache->textureForKey("spark.png"), first);
    EXPECT_EQ(first->referenceCount(), 1u);

    // An absolute path from the engine itself also loads.
    gk::Texture2D* byPath = cache->addImage(assets.file("soundon.png"));
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->pixelsWide(), 8);
}

TEST_F(TextureCacheTest, RemovingAllTexturesKeepsTheOnesStillHeldAlive)
{
    gk::setTextureReleaseHook(recordRelease);
    gk::RefPtr<gk::Texture2D> heldBySprite = cache->addImage("spark.png");
    gk::Texture2D* dropped = cache->addImage("soundon.png");
    gk::AutoreleasePool::current().drain();

    cache->removeAllTextures();
    EXPECT_EQ(cache->textureCount(), 0u);
    EXPECT_EQ(cache->textureForKey("spark.png"), nullptr);
    EXPECT_EQ(g_released, (std::vector<gk::Texture2D*>{dropped}));
    EXPECT_EQ(heldBySprite->referenceCount(), 1u);
    EXPECT_EQ(heldBySprite->pixelsWide(), 40);
    ASSERT_NE(heldBySprite->image(), nullptr);

    // Loading again after the purge makes a new texture; the held one is not reused.
    gk::Texture2D* reloaded = cache->addImage("spark.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, heldBySprite.get());
    gk::Texture2D* held = heldBySprite.get();
    heldBySprite.reset();
    EXPECT_EQ(g_released.back(), held);
}

TEST_F(TextureCacheTest, AMissingBrokenOrRefusedPictureGivesNullAndOneErrorLineNamingIt)
{
    std::FILE* broken = std::fopen(assets.file("broken.png").c_str(), "wb");
    std::fputs("not a picture", broken);
    std::fclose(broken);
    for (const char* name : {"missing.png", "broken.png", "../spark.png"}) {
        LogCapture log;
        EXPECT_EQ(cache->addImage(name), nullptr) << name;
        gk::test::expectOneErrorNaming(log, name);
        EXPECT_EQ(cache->textureForKey(name), nullptr);
    }
    EXPECT_EQ(cache->textureCount(), 0u);
}

TEST_F(TextureCacheTest, AMadeUpTextureIsCachedUnderItsKey)
{
    gk::Image* image = gk::Image::createWithPixels(2, 3, std::vector<uint8_t>(24, 0));
    gk::Texture2D* texture = gk::Texture2D::createWithImage(image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "");
    const uint32_t version = texture->contentVersion;
    cache->addTexture("snapshot", texture);
    gk::AutoreleasePool::current().drain();
    EXPECT_EQ(cache->textureForKey("snapshot"), texture);
    EXPECT_EQ(texture->contentSize().height, 3.0f);

    // New pixels bump the version so the renderer uploads again.
    texture->setImage(gk::Image::createWithPixels(4, 1, std::vector<uint8_t>(16, 9)));
    EXPECT_GT(texture->contentVersion, version);
    EXPECT_EQ(texture->pixelsWide(), 4);
    cache->removeTextureForKey("snapshot");
    EXPECT_EQ(cache->textureForKey("snapshot"), nullptr);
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
    for (const char c : std::string(cwd)) if (c == '/') relative += "../";
    relative += assets.path().substr(1);
    auto* files = gk::FileUtils::getInstance();
    files->setAssetRoot(relative);
    gk::Texture2D* texture = TextureCache::getInstance()->addImage("menubtn.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelsWide(), 12);
    EXPECT_EQ(files->getAssetRoot().front(), '/');
    TextureCache::getInstance()->removeAllTextures();
    gk::AutoreleasePool::current().drain();
}

}  // namespace
