// Launch, the application events, and what a re-created surface keeps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "shell/AppDelegate.h"
#include "shell/AppGlobals.h"
#include "GameTestSupport.h"
#include "front/SplashActivity.h"
#include "front/viewselect.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"

using Launch = gametest::GameTest;

// Checks what a launch leaves in the trace, the settings and the globals, on several screen sizes
// and with a settings path that is no file, and then how the running game takes the background,
// the foreground and a new surface. The fixture has launched the game before a test body begins,
// so the launch checks read the trace as it stands, while the later event checks clear it just
// before the event. start() launches once more in the same process, so globals changed earlier in
// a test are still there when the new launch begins.
TEST_F(Launch, TheLaunchSequenceRunsItsStepsInOrder)
{
    // Each launch step as the trace shows it; they must appear in this order.
    struct Step {
        const char* ev;
        const char* key;
        const char* value;
    };
    // One trace event can satisfy only one step, so the two flush rows demand two separate
    // flushes, one after each setting.
    const Step steps[] = {
        {"store", "key", "Scale_Ratio"},
        {"store", "op", "flush"},
        {"store", "key", "Ad_Gravity_Bottom"},
        {"store", "op", "flush"},
        {"java", "method", "call_multilang"},
        {"java", "method", "hideMore"},  // the splash screen's creation
        {"java", "method", "setTrackerWithTrackingId"},
        {"scene", "name", "SplashActivity"},
    };
    size_t next = 0;
    // Walks the trace once and moves on whenever the awaited step turns up, so other events may
    // lie in between. If hideMore were missing, next would stay at 5, its index in the table, and
    // the later steps would not be found either.
    for (const gk::TraceEvent& e : h->getTrace()) {
        // The bounds check has to come first: after the last match next is 8, and steps[8] lies
        // past the end.
        if (next < std::size(steps) && e.ev == steps[next].ev && e.has(steps[next].key, steps[next].value)) {
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(steps)) << "step " << next << " missing or out of order";

    const auto language = javaCalls("call_multilang");
    ASSERT_EQ(language.size(), 1u);
    EXPECT_EQ(language[0].text("class"), "com/glimmerkin/winter/glimmerkin");
    EXPECT_EQ(language[0].text("sig"), "(Ljava/lang/String;)V");
    const auto* args = language[0].field("args");
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(std::get<std::vector<std::string>>(*args), std::vector<std::string>{"13"});

    const auto tracker = javaCalls("setTrackerWithTrackingId");
    ASSERT_EQ(tracker.size(), 1u);
    EXPECT_EQ(tracker[0].text("class"), "com/glimmerkin/winter/Analytics");
    EXPECT_EQ(std::get<std::vector<std::string>>(*tracker[0].field("args")), std::vector<std::string>{trackingId()});

    // The banner and promotion set-up do nothing on this platform: the tracker is the last Java call.
    const auto java = h->events("java");
    ASSERT_FALSE(java.empty());
    EXPECT_EQ(java.back().text("method"), "setTrackerWithTrackingId");
}

TEST_F(Launch, LaunchStoresTheTwoSettingsAndDeclaresTheCanvasAtSixtyFramesASecond)
{
    const auto stores = h->events("store");
    // Launch writes a setting, flushes, writes the second and flushes again, so the two writes
    // stand at index 0 and 2.
    ASSERT_GE(stores.size(), 4u);
    EXPECT_TRUE(stores[0].has("op", "setFloat"));
    EXPECT_DOUBLE_EQ(number(stores[0], "value"), 1.0);
    EXPECT_TRUE(stores[2].has("op", "setBool"));
    EXPECT_EQ(number(stores[2], "value"), 1);

    gk::Director* director = gk::Director::getInstance();
    // Compared exactly: the literal is 1 / 60 as a double.
    EXPECT_EQ(director->getAnimationInterval(), 0.016666666666666666);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_EQ(director->getWinSize(), gk::Size(768, 1024));
    EXPECT_EQ(My_ScreenSize, gk::Size(768, 1024));
    EXPECT_EQ(h->getRunningLayerName(), "SplashActivity");
}

TEST_F(Launch, EveryDeviceSizeShowsTheWholeCanvasWithLayoutFactorsOfOne)
{
    struct Frame {
        int width, height;
    };
    // The canvas is 3:4. The first two frames are narrower than that, 1536 x 2048 is exactly twice
    // the canvas, and the last is wider than it is high.
    for (const Frame f : {Frame{480, 800}, Frame{1080, 1920}, Frame{1536, 2048}, Frame{1280, 720}}) {
        gk::HarnessOptions options;
        options.frameWidth = f.width;
        options.frameHeight = f.height;
        start(options);
        const std::string device = std::to_string(f.width) + " x " + std::to_string(f.height);
        EXPECT_EQ(gk::Director::getInstance()->getWinSize(), gk::Size(768, 1024)) << device;
        const SplashActivity* splash = screen<SplashActivity>();
        ASSERT_NE(splash, nullptr) << device;
        EXPECT_EQ(splash->POSX, 1.0f) << device;
        EXPECT_EQ(splash->POSY, 1.0f) << device;
        // The taps are canvas points; the Harness sends them as this device's pixels.
        toSelect();
        const viewselect* select = screen<viewselect>();
        ASSERT_NE(select, nullptr) << device << ": the play and start buttons are where the canvas has them";
        EXPECT_EQ(select->POSX, 1.0f) << device;
        EXPECT_EQ(select->POSY, 1.0f) << device;
    }
}

TEST_F(Launch, TheTrackingIdentifierHasTheFormOfAPropertyId)
{
    const std::string id = trackingId();
    // Two letters, a dash, eight digits, a dash and one digit make 2 + 1 + 8 + 1 + 1 = 13, as in
    // "AB-12345678-9". ASSERT, because the fixed indices below need that length.
    ASSERT_EQ(id.size(), 13u);
    // The cast matters: isalpha and isdigit are undefined for a negative char.
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(id[0])) && std::isalpha(static_cast<unsigned char>(id[1])));
    EXPECT_EQ(id[2], '-');
    EXPECT_EQ(id[11], '-');
    for (int i : {3, 4, 5, 6, 7, 8, 9, 10, 12}) {
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(id[i]))) << id;
    }
}

TEST_F(Launch, TheBackgroundSilencesTheMusicAndTheForegroundFollowsTheSoundSwitch)
{
    toHome();
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    ASSERT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);

    // music 1, 0 and a value that is neither: the foreground sets no volume at all for the last.
    struct Case {
        int music;
        float afterForeground;
        size_t volumeSets;
    };
    // With music at 7 the volume is 0 only because the background left it there, while with music
    // at 0 the foreground sets it. volumeSets tells the two apart.
    for (const Case c : {Case{1, 0.5f, 1}, Case{0, 0.0f, 1}, Case{7, 0.0f, 0}}) {
        music = c.music;
        h->background();
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
        EXPECT_TRUE(gk::Director::getInstance()->isPaused());
        // Cleared between the two events, so that the background's own volume call is not counted
        // for the foreground.
        h->clearTrace();
        h->foreground();
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.afterForeground) << "music " << c.music;
        EXPECT_EQ(audioOps("setBackgroundMusicVolume").size(), c.volumeSets) << "music " << c.music;
        EXPECT_FALSE(gk::Director::getInstance()->isPaused());
    }
}

TEST_F(Launch, ARecreatedSurfaceKeepsTheSceneAndTheGlobals)
{
    toHome();
    const gk::Layer* before = h->getRunningLayer();
    // Both globals get values a fresh launch would not leave, since launch turns music back to 1,
    // so a repeated launch would show.
    music = 0;
    ScalePixels = 42;
    int comeToForeground = 0;
    gk::NotificationCenter::getInstance()->addObserver(this, "event_come_to_foreground",
                                                       [&comeToForeground](gk::Ref*) { ++comeToForeground; });
    h->clearTrace();
    h->surface();
    // The observer captures a local counter by reference and is registered under this test object,
    // so it has to go before the counter does.
    gk::NotificationCenter::getInstance()->removeAllObservers(this);
    EXPECT_EQ(comeToForeground, 1);
    h->frames(2);
    EXPECT_EQ(h->getRunningLayer(), before);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(ScalePixels, 42.0f);
    EXPECT_EQ(My_ScreenSize, gk::Size(768, 1024));
    // No scene event means that the surface was replaced without opening any scene, which agrees
    // with the unchanged layer above.
    EXPECT_TRUE(h->events("scene").empty());
    EXPECT_TRUE(javaCalls("call_multilang").empty()) << "the launch sequence must not run again";
}

TEST_F(Launch, ASecondLaunchStartsWithTheSoundOnWhateverThePlayerChoseBefore)
{
    toHome();
    h->tap(540, 88);  // the sound switch
    ASSERT_EQ(music, 0);
    // The global still holds 0 at this point, so the 1 checked below can only have been set by the
    // launch.
    start();
    EXPECT_EQ(music, 1);
    EXPECT_EQ(h->getRunningLayerName(), "SplashActivity");
}

TEST_F(Launch, ASettingsFileThatIsAFolderCostsOneErrorLineAndTheGameStartsOnDefaults)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::string writable =
        (std::filesystem::temp_directory_path() / ("gk-settings-folder-" + std::to_string(::getpid()))).string();
    // A folder takes the place of the settings file, so opening it as a file has to fail.
    std::filesystem::create_directories(writable + "/UserDefault.xml");
    gk::HarnessOptions options;
    options.writableDir = writable;
    start(options);
    EXPECT_EQ(h->getRunningLayerName(), "SplashActivity");
    const auto errors = h->events("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text("text").find("UserDefault.xml"), std::string::npos) << errors[0].text("text");
    // The folder is still there: the failed store neither replaced nor removed it.
    EXPECT_TRUE(std::filesystem::is_directory(writable + "/UserDefault.xml"));
    // Going one screen further shows that the game stays playable after the error, not merely that
    // it starts.
    toHome();
    EXPECT_EQ(h->getRunningLayerName(), "HelloWorld");
    std::filesystem::remove_all(writable);
}
