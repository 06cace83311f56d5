// What the share picture shows, and how the front screens stand with their assets: none missing on
// the way through, and a screen whose picture is missing never replaces the one the player is on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "GameTestSupport.h"
#include "front/HelloWorld.h"
#include "shell/SceneChange.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace fs = std::filesystem;

namespace {

// Mean absolute RGB difference of two 768 x 1024 top-down pictures over a canvas rectangle (y up).
double meanDifference(const gk::Image& a, const gk::Image& b, const gk::Rect& canvasRect)
{
    double sum = 0;
    long count = 0;
    const int x0 = std::max(0, static_cast<int>(canvasRect.getMinX()));
    const int x1 = std::min(767, static_cast<int>(canvasRect.getMaxX()));
    const int y0 = std::max(0, static_cast<int>(canvasRect.getMinY()));
    const int y1 = std::min(1023, static_cast<int>(canvasRect.getMaxY()));
    for (int y = y0; y <= y1; ++y) {
        const int row = 1023 - y;
        for (int x = x0; x <= x1; ++x) {
            const size_t i = (static_cast<size_t>(row) * 768 + static_cast<size_t>(x)) * 4;
            for (int c = 0; c < 3; ++c) {
                sum += std::abs(int(a.getPixels()[i + c]) - int(b.getPixels()[i + c]));
            }
            count += 3;
        }
    }
    return count ? sum / static_cast<double>(count) : 0;
}

// A home layer that keeps hold of its start button, to see what a failed creation leaves behind.
class ProbedHome : public HelloWorld {
public:
    bool init() override
    {
        const bool ok = HelloWorld::init();
        kept = gk::RefPtr(startButton);
        return ok;
    }
    gk::RefPtr<gk::Sprite> kept;
};

// The node's box on the canvas.
gk::Rect canvasBox(const gk::Node& node)
{
    const gk::Rect local(gk::Vec2{}, node.getContentSize());
    return node.getNodeToWorldTransform().applyToRect(local);
}

}  // namespace

using SharePicture = gametest::GameTest;

TEST_F(SharePicture, ThePictureShowsTheScreenWithoutItsThreeButtons)
{
    gk::HarnessOptions options;
    options.renderer = gk::HarnessRenderer::HeadlessGl;
    start(options);
    toHome();
    h->frames(3);
    HelloWorld* home = screen<HelloWorld>();
    ASSERT_NE(home, nullptr);

    // The frame on screen and the picture are drawn from the same state: the share runs between frames.
    const gk::RefPtr<gk::Image> screenNow = h->getRenderer().readFramebuffer();
    ASSERT_TRUE(screenNow);
    ASSERT_EQ(screenNow->getWidth(), 768);
    h->down(540, 210);
    h->up(540, 210);
    const gk::RefPtr<gk::Image> picture =
        gk::RefPtr<gk::Image>(gk::Image::createFromFile(h->getWritableDir() + "Image_Save.png"));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->getWidth(), 768);
    ASSERT_EQ(picture->getHeight(), 1024);

    const gk::Rect buttons[] = {canvasBox(*home->startButton), canvasBox(*home->soundItem),
                                canvasBox(*home->shareItem)};
    for (const gk::Rect& box : buttons) {
        // Only the middle of each button: its outline may be soft.
        const gk::Rect middle(box.getMidX() - box.size.width / 6, box.getMidY() - box.size.height / 6,
                              box.size.width / 3, box.size.height / 3);
        EXPECT_GT(meanDifference(*screenNow, *picture, middle), 8.0)
            << "a button shows in the picture at " << box.getMidX() << ", " << box.getMidY();
    }
    // Away from the buttons the picture is the screen: background and sparkles.
    EXPECT_LT(meanDifference(*screenNow, *picture, gk::Rect(20, 700, 200, 150)), 2.0);
    EXPECT_LT(meanDifference(*screenNow, *picture, gk::Rect(380, 620, 40, 50)), 2.0) << "the first sparkle";
}

TEST_F(SharePicture, NoFrontScreenOrActivityFrameMissesAnAsset)
{
    for (int page = 1; page <= 4; ++page) {
        start();
        toActivity(page);
        for (const auto& e : h->events("error")) {
            ADD_FAILURE() << "page " << page << ": " << e.text("text");
        }
    }
}

class MissingPicture : public gametest::GameTest {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        h.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Starts the game with the generated assets minus `missing`.
    void startWithout(const char* missing)
    {
        const char* env = std::getenv("GK_ASSET_DIR");
        const fs::path from = env && *env ? fs::path(env) : fs::path("build/assets");
        m_dir = fs::temp_directory_path() / ("glimmerkin-assets-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != missing) {
                fs::create_symlink(fs::absolute(entry.path()), m_dir / entry.path().filename());
            }
        }
        gk::HarnessOptions options;
        options.assetDir = m_dir.string();
        start(options);
    }
    fs::path m_dir;
};

TEST_F(MissingPicture, AScreenThatCannotBeBuiltLeavesThePlayerWhereTheyWere)
{
    struct Case {
        const char* missing;
        const char* stays;
    };
    const Case cases[] = {
        {"mainbg.jpg", "SplashActivity"},  // the home screen cannot be built
        {"levelbg.png", "HelloWorld"},  // the select screen cannot be built
        {"snow_particle.plist", "SplashActivity"},
    };
    for (const Case& c : cases) {
        startWithout(c.missing);
        if (std::string(c.stays) == "HelloWorld") {
            toHome();
            ASSERT_EQ(h->getRunningLayerName(), "HelloWorld");
            h->clearTrace();
            h->tap(554, 545);
        } else {
            h->clearTrace();
            h->tap(398, 177);
        }
        h->frames(2);
        EXPECT_EQ(h->getRunningLayerName(), c.stays) << "without " << c.missing;
        const auto errors = h->events("error");
        ASSERT_FALSE(errors.empty()) << "without " << c.missing;
        EXPECT_NE(errors.front().text("text").find(c.missing), std::string::npos) << errors.front().text("text");
        TearDown();
    }
}

TEST_F(MissingPicture, AFailedCreationStopsWhatItStartedAndFreesItsNodes)
{
    startWithout("snow_particle.plist");  // the home screen fails after its start button began pulsing
    auto* fresh = new ProbedHome();  // the reference `new` made goes to createLayer, dropped on failure
    gk::RefPtr<ProbedHome> probe(fresh);
    EXPECT_EQ(createLayer(fresh), nullptr);
    ASSERT_TRUE(probe->kept);
    const gk::RefPtr<gk::Sprite> button = probe->kept;
    probe->kept.reset();
    probe.reset();
    h->frames(1);  // the frame's end lets the autoreleased nodes go
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(button->getReferenceCount(), 1u) << "only the test still holds the start button";
}
