// The game's screens running on a freshly generated set: no screen asks for an asset that is missing.

#include "AssetgenTestSupport.h"

#include "shell/AppEntry.h"
#include "engine/testing/Harness.h"

namespace {

std::vector<std::string> errors(const gk::Harness& h)
{
    std::vector<std::string> lines;
    for (const gk::TraceEvent& e : h.events("error")) {
        lines.push_back(e.text("text"));
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines) {
        text += l + "\n";
    }
    return text;
}

class AssetgenScreens : public ::testing::Test {
protected:
    void SetUp() override { start(assetgentest::generatedSet().dir); }
    // (Re)starts the game on the assets in `dir`; the previous Harness goes first (one at a time).
    void start(const std::filesystem::path& dir)
    {
        h.reset();
        ASSERT_TRUE(assetgentest::generatedSet().firstRun.errors.empty());
        gk::HarnessOptions options;
        options.assetDir = dir.string();
        h = std::make_unique<gk::Harness>(glimmerkinEntryPoints(), options);
        h->launch();
        h->frames(2);
    }
    void toSelect()
    {
        h->tap(398, 177);  // splash: play
        h->frames(2);
        h->tap(554, 545);  // home: start
        h->frames(2);
    }
    std::unique_ptr<gk::Harness> h;
};

TEST_F(AssetgenScreens, TheSplashHomeAndSelectScreensFindEveryAsset)
{
    EXPECT_EQ(h->getRunningLayerName(), "SplashActivity");
    h->tap(398, 177);
    h->wait(1.0);
    EXPECT_EQ(h->getRunningLayerName(), "HelloWorld");
    h->tap(540, 88);  // sound switch off and on again: both pictures load
    h->tap(540, 88);
    h->tap(540, 210);  // share
    h->wait(2.5);
    h->tap(554, 545);
    h->wait(1.0);
    EXPECT_EQ(h->getRunningLayerName(), "viewselect");
    for (int page = 2; page <= 4; ++page) {
        h->tap(700, 401);
        h->frames(2);
    }
    h->tap(65, 401);
    h->frames(2);
    EXPECT_TRUE(errors(*h).empty()) << joined(errors(*h));
}

TEST_F(AssetgenScreens, AMissingPictureWouldShowAsAnErrorNamingIt)
{
    // The check above can fail: the same walk over a copy of the set without the sparkle reports it.
    assetgentest::TempDir copy;
    std::filesystem::copy(assetgentest::generatedSet().dir, copy.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(copy.path() / "spark.png");
    start(copy.path());
    h->tap(398, 177);
    h->wait(0.5);
    const auto lines = errors(*h);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(joined(lines).find("spark.png"), std::string::npos) << joined(lines);
}

TEST_F(AssetgenScreens, EachActivitySceneOpensFromTheSelectScreenWithoutAMissingFrontAsset)
{
    // The activities' own art comes with their own issues; what must not be missing here is everything
    // this set provides (buttons, sounds) on the way in and out.
    std::vector<std::string> missingOfOurs;
    for (int page = 1; page <= 4; ++page) {
        start(assetgentest::generatedSet().dir);
        toSelect();
        for (int i = 1; i < page; ++i) {
            h->tap(700, 401);
            h->frames(1);
        }
        h->tap(384, 512 + (390 - 512) * 0.85f);  // the picture, in the layer squashed about the centre
        h->wait(3.0);
        EXPECT_NE(h->getRunningLayerName(), "viewselect") << "page " << page;
        for (const std::string& line : errors(*h)) {
            for (const auto& recipe : assetgentest::catalog().recipes()) {
                if (line.find(recipe.name) != std::string::npos) {
                    missingOfOurs.push_back(line);
                }
            }
        }
    }
    EXPECT_TRUE(missingOfOurs.empty()) << joined(missingOfOurs);
}

}  // namespace
