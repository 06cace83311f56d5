// The art's previews (tools/assetgen/previews/*.gks) are scripts the headless host plays with the
// generated assets: each must keep running clean, reach the screens it shows, and write every picture
// it names into the folder named after it, so a change to the game or the art cannot leave one broken.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Image.h"
#include "../base/TestSupport.h"
#include "ProgramTestSupport.h"

namespace {

using gk::test::quoted;
using gk::test::readText;

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kPreviewScripts = fs::path(GK_SOURCE_DIR) / "tools" / "assetgen" / "previews";

// The screens each preview must reach; a new preview gets its line here.
const std::map<std::string, std::set<std::string>> kScreensShown = {
    {"front", {"SplashActivity", "HelloWorld", "viewselect"}},
    {"spa", {"SpaView"}},
    {"salon", {"HairSalon"}},
    {"makeup", {"makeup", "dressup"}},
    {"dressup", {"dressup"}},
};

std::vector<std::string> previewNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kPreviewScripts)) {
        if (entry.path().extension() == ".gks") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The pictures a script names with `shot`, in order.
std::vector<std::string> shotsOf(const fs::path& script)
{
    std::vector<std::string> shots;
    std::istringstream in(readText(script));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("shot ", 0) == 0) shots.push_back(line.substr(5));
    }
    return shots;
}

class PreviewScripts : public ::testing::TestWithParam<std::string> {
protected:
    gk::test::TempDir m_tmp;
    const fs::path m_dir{m_tmp.path()};
};

TEST_P(PreviewScripts, EachPreviewRunsCleanReachesItsScreensAndWritesEveryPictureItNames)
{
    const std::string name = GetParam();
    const fs::path script = kPreviewScripts / (name + ".gks");
    const auto expected = kScreensShown.find(name);
    ASSERT_NE(expected, kScreensShown.end()) << "add the screens " << script << " shows to kScreensShown";

    // As the previews target runs it: from the folder the pictures go to, with the assets beside the host.
    const std::string cmd = "cd " + quoted(m_dir.string()) + " && " + quoted(GK_HEADLESS_BIN) + " --script " +
        quoted(script.string()) + " --trace trace.jsonl 2> stderr.txt > /dev/null";
    const int raw = std::system(cmd.c_str());
    const std::string errors = readText(m_dir / "stderr.txt");
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << errors;
    EXPECT_EQ(errors, "");

    std::set<std::string> reached;
    std::istringstream trace(readText(m_dir / "trace.jsonl"));
    for (std::string line; std::getline(trace, line);) {
        ASSERT_TRUE(json::accept(line)) << line;
        const json e = json::parse(line);
        EXPECT_NE(e["ev"], "error") << e.dump();
        if (e["ev"] == "scene") reached.insert(e["name"].get<std::string>());
    }
    for (const std::string& screen : expected->second) {
        EXPECT_TRUE(reached.count(screen)) << name << " never reached " << screen;
    }

    const std::vector<std::string> shots = shotsOf(script);
    EXPECT_GE(shots.size(), 5u);
    EXPECT_TRUE(std::is_sorted(shots.begin(), shots.end()))
        << "the pictures are numbered in the order taken, so the contact sheet (a folder in name order) reads so";
    std::set<std::string> distinct;
    for (const std::string& shot : shots) {
        EXPECT_EQ(shot.rfind(name + "/", 0), 0u) << shot << " lies outside " << name << "/";
        EXPECT_TRUE(distinct.insert(shot).second) << shot << " is taken twice";
        const gk::RefPtr<gk::Image> picture(gk::Image::createFromFile((m_dir / shot).string()));
        ASSERT_TRUE(picture) << shot;
        EXPECT_EQ(picture->getWidth(), 768);
        EXPECT_EQ(picture->getHeight(), 1024);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScript, PreviewScripts, ::testing::ValuesIn(previewNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
