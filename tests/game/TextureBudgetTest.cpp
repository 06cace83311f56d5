// Texture memory along the shipped tour: every screen within its budget, and back home the cache
// holds what the home screen needed the first time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "shell/AppEntry.h"
#include "shell/JavaContract.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Script.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Decoded bytes any one screen may hold in the texture cache.
constexpr int64_t kScreenBudgetBytes = 48'000'000;

std::string readText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TextureBudgetTest, NoScreenOfTheTourHoldsMoreThanItsBudgetAndHomeAgainHoldsWhatHomeDidFirst)
{
    gk::Script tour = gk::parseScript(readText(fs::path(GK_SOURCE_DIR) / "hosts/headless/tour.gks"), kGlimmerkinJava);
    ASSERT_TRUE(tour.isOk()) << tour.error;
    // The tour's dumps go to a folder of the test's own; its screenshots are not needed here.
    const fs::path dir = fs::temp_directory_path() / ("gk-texture-budget-" + std::to_string(::getpid()));
    std::erase_if(tour.commands, [](const gk::ScriptCommand& c) { return c.kind == gk::ScriptCommand::Kind::Shot; });
    for (gk::ScriptCommand& c : tour.commands) {
        if (c.kind == gk::ScriptCommand::Kind::Dump) c.path = (dir / fs::path(c.path).filename()).string();
    }

    {
        gk::Harness h(glimmerkinEntryPoints(), {});
        ASSERT_TRUE(gk::runScript(h, tour));
    }

    std::map<std::string, json> textures;  // dump name -> its textures figure
    for (const gk::ScriptCommand& c : tour.commands) {
        if (c.kind != gk::ScriptCommand::Kind::Dump) continue;
        const std::string name = fs::path(c.path).stem().string();
        const json dump = json::parse(readText(c.path));
        textures[name] = dump.at("textures");
        EXPECT_LE(textures[name].at("bytes").get<int64_t>(), kScreenBudgetBytes)
            << name << " (" << dump.at("scene") << ")";
        EXPECT_GT(textures[name].at("count").get<int64_t>(), 0) << name << " shows pictures";
    }
    fs::remove_all(dir);

    ASSERT_TRUE(textures.count("02-home") && textures.count("12-home-again")) << "the tour starts and ends at home";
    EXPECT_EQ(textures["12-home-again"], textures["02-home"]);
}

}  // namespace
