// The monkey on the probe app with screens of its own: a run repeats from its seed and shows every
// screen, memory that grows fails it, a frame that never ends aborts the process with the seed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ProbeApp.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Monkey.h"

namespace {

namespace fs = std::filesystem;

// What the leaky screen keeps, freed after each test.
std::vector<std::vector<char>> g_kept;

// The smart pointer adopts the new layer and addChild hands that layer to the scene, so the layer
// lives on with the scene after the pointer goes at return. Each instance of the template fits the
// creator column of a MonkeyScreen table.
template <class T>
gk::Scene* sceneWith()
{
    gk::Scene* scene = gk::Scene::create();
    const auto layer = gk::RefPtr<T>::adopt(new T());
    layer->init();
    scene->addChild(layer.get());
    return scene;
}

// Two boxes to be touched, and every touch taken.
class Calm : public gk::Layer {
public:
    bool init() override
    {
        gk::Layer::init();
        setTouchEnabled(true);
        setKeypadEnabled(true);
        for (const float x : {200.f, 500.f}) {
            gk::Node* box = gk::Node::create();
            box->setContentSize({120, 80});
            box->setPosition(x, 400);
            addChild(box);
        }
        return true;
    }
};

// Behaves exactly like Calm under a second type, so the table can hold two screens that differ
// only by name.
class AlsoCalm : public Calm {};

// Keeps 64 KiB more every frame it runs.
class Leaky : public Calm {
public:
    bool init() override
    {
        Calm::init();
        // An interval of 0 runs the callback on each frame. At 100 frames a screen, one showing
        // keeps about 100 * 64 KiB = 6.25 MiB.
        schedule([](float) { g_kept.emplace_back(64 * 1024, 'x'); }, 0.f, "leak");
        return true;
    }
};

// Its second frame never ends.
class Hanging : public Calm {
public:
    bool init() override
    {
        Calm::init();
        // The delay of one 60 Hz frame lets the screen come up before it blocks. The loop sleeps
        // between turns, so the stuck thread does not burn a core while the run waits for its time
        // limit.
        scheduleOnce(
            [](float) {
                for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            },
            1.f / 60.f, "hang");
        return true;
    }
};

class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder,
        // including the child a death test starts.
        m_assets = fs::temp_directory_path() / ("gk-monkey-assets-" + std::to_string(::getpid()));
        fs::create_directories(m_assets);
    }
    void TearDown() override
    {
        g_kept.clear();
        // clear() already frees the 64 KiB blocks; this also asks for the outer array to be given
        // back, so one test's leak does not weigh on the next.
        g_kept.shrink_to_fit();
        // With an error code the removal reports failure instead of throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(m_assets, ec);
    }

    gk::MonkeyOptions options(uint64_t seed, int64_t frames) const
    {
        gk::MonkeyOptions o;
        o.seed = seed;
        o.frames = frames;
        o.framesPerScreen = 100;
        o.harness.assetDir = m_assets.string();
        return o;
    }

    fs::path m_assets;
};

const gk::MonkeyScreen kCalmScreens[] = {{"Calm", sceneWith<Calm>}, {"AlsoCalm", sceneWith<AlsoCalm>}};

TEST_F(MonkeyTest, OneSeedRepeatsTheRunExactlyAndEveryScreenOfTheTableIsShown)
{
    // Two screens at 100 frames each make a round of 200, so 800 frames give the 4 rounds expected
    // below.
    const gk::MonkeyReport first = gk::runMonkey(probe::probeEntryPoints(), kCalmScreens, options(5, 800));
    const gk::MonkeyReport again = gk::runMonkey(probe::probeEntryPoints(), kCalmScreens, options(5, 800));
    const gk::MonkeyReport other = gk::runMonkey(probe::probeEntryPoints(), kCalmScreens, options(6, 800));

    EXPECT_TRUE(first.passed()) << gk::describe(first);
    EXPECT_GE(first.frames, 800);
    EXPECT_EQ(first.rounds, 4);
    EXPECT_GT(first.inputs, 200);
    // The digest stands for the whole trace in one value, so the same seed must give the same one
    // and seed 6 a different one.
    EXPECT_EQ(again.traceDigest, first.traceDigest);
    EXPECT_EQ(again.framesOnScreen, first.framesOnScreen);
    EXPECT_EQ(again.inputs, first.inputs);
    EXPECT_NE(other.traceDigest, first.traceDigest);
    for (const gk::MonkeyScreen& screen : kCalmScreens) {
        const auto shown = std::find_if(first.framesOnScreen.begin(), first.framesOnScreen.end(),
                                        [&](const auto& entry) { return entry.first == screen.name; });
        ASSERT_NE(shown, first.framesOnScreen.end()) << screen.name;
        // Four rounds of 100 frames come to 400 a screen; asking for 300 leaves room for frames
        // that are not counted to it.
        EXPECT_GE(shown->second, 300) << screen.name;
    }
}

TEST_F(MonkeyTest, MemoryThatGrowsEveryFrameFailsTheRun)
{
    const gk::MonkeyScreen screens[] = {{"Calm", sceneWith<Calm>}, {"Leaky", sceneWith<Leaky>}};
    // 1200 frames are six rounds of the two screens, so Leaky runs for roughly 600 frames and
    // keeps about 37 MiB.
    const gk::MonkeyReport report = gk::runMonkey(probe::probeEntryPoints(), screens, options(3, 1200));
    // Must be an ASSERT, because the next line reads failures[0]. Exactly one entry also means the
    // growth is reported once.
    ASSERT_EQ(report.failures.size(), 1u) << gk::describe(report);
    EXPECT_NE(report.failures[0].find("memory grew by"), std::string::npos) << report.failures[0];
}

#if GTEST_HAS_DEATH_TEST
TEST_F(MonkeyTest, AFrameThatNeverEndsAbortsTheProcessNamingTheScreenAndTheSeed)
{
    // This style starts the test binary afresh for the child instead of only forking, which
    // matters once other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const gk::MonkeyScreen screens[] = {{"Hanging", sceneWith<Hanging>}};
    gk::MonkeyOptions o = options(9, 600);
    o.frameBudgetSeconds = 0.5;
    EXPECT_DEATH(gk::runMonkey(probe::probeEntryPoints(), screens, o),
                 "monkey: hang: frame [0-9]+ on Hanging .*\\(seed 9\\)");
}
#endif

}  // namespace
