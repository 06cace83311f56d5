// The splash and home screens: the play button's release point, the pulsing start button, the share
// and the sound switch.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "shell/AppGlobals.h"
#include "GameTestSupport.h"
#include "front/HelloWorld.h"
#include "front/SplashActivity.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/Image.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "front/viewselect.h"

using Splash = gametest::GameTest;

// Each case presses at one point, runs a frame, then moves and lifts at another. The button sits
// at (398, 177), so the second case presses right on it, lifts at (100, 900) and must stay on the
// splash, while the first does the reverse and must open the home screen. A button that acted on
// the press would fail both the second case and the music check.
TEST_F(Splash, OnlyThePointWhereTheFingerLiftsCounts)
{
    struct Case {
        const char* what;
        float downX, downY, upX, upY;
        const char* screen;
    };
    const Case cases[] = {
        {"starts outside, ends on the button", 100, 900, 398, 177, "HelloWorld"},
        {"starts on the button, ends outside", 398, 177, 100, 900, "SplashActivity"},
        {"starts and ends on the button", 398, 177, 398, 177, "HelloWorld"},
        {"starts and ends outside", 100, 900, 600, 700, "SplashActivity"},
    };
    for (const Case& c : cases) {
        // A case that opened the home screen would leave the next one pressing on the wrong layer,
        // so each case begins on a new splash. The music check below also needs start() to leave
        // no playBackgroundMusic from the previous case in the trace.
        start();
        h->down(c.downX, c.downY);
        h->frames(1);
        EXPECT_TRUE(audioOps("playBackgroundMusic").empty()) << c.what << ": no music before the release";
        h->move(c.upX, c.upY);
        h->up(c.upX, c.upY);
        h->frames(1);
        EXPECT_EQ(h->getRunningLayerName(), c.screen) << c.what;
    }
}

// No frame runs between the release and the audio checks, so the music and its volume have to be
// set while the touch is being handled. The home screen is looked for after one more frame.
TEST_F(Splash, ThePlayButtonStartsTheMusicAtHalfVolumeBeforeTheHomeScreenOpens)
{
    EXPECT_TRUE(audioOps("playBackgroundMusic").empty());
    h->down(398, 177);
    h->up(398, 177);
    const auto play = audioOps("playBackgroundMusic", "background sound.mp3");
    // The assertion stops the test here if nothing was played, because play[0] is read on the next
    // line.
    ASSERT_FALSE(play.empty());
    EXPECT_TRUE(std::get<bool>(*play[0].field("loop")));
    EXPECT_FLOAT_EQ(gk::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.5f);
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "HelloWorld");
}

// The trace is cleared first, so the counts of one belong to this key press and not to the
// splash's own creation.
TEST_F(Splash, TheBackKeyCallsTheJavaSideAndStaysOnTheSplash)
{
    h->clearTrace();
    h->back();
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "SplashActivity");
    EXPECT_EQ(javaCalls("getInstance").size(), 1u);
    EXPECT_EQ(logCount("Open Web View......"), 1);
    EXPECT_EQ(logCount("Back Key Click"), 1);
}

// The touch tests press the literal point (398, 177). If the button moves, this test fails and
// points at the cause, where the touch tests would show just a wrong screen.
TEST_F(Splash, ThePlayButtonSitsWhereTheTourTapsIt)
{
    SplashActivity* splash = screen<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->playButton->getPosition(), gk::Vec2(398, 177));
    EXPECT_EQ(splash->splash->getPosition(), gk::Vec2(384, 512));
    // With a vertical scale of 1 the positions in the layer are also canvas points, so taps on
    // this screen need no conversion.
    EXPECT_EQ(splash->getScaleY(), 1.0f) << "the splash is not squashed";
}

class Home : public gametest::GameTest {
protected:
    // Walks the real way in, from the splash to the home screen. A failed assertion in SetUp makes
    // the framework skip the test body, so the tests can use home without checking it.
    void SetUp() override
    {
        start();
        toHome();
        home = screen<HelloWorld>();
        ASSERT_NE(home, nullptr);
    }
    // Points at the screen that SetUp opened. A test that leaves the home screen and returns has
    // to look the layer up again, because the new visit has another one.
    HelloWorld* home = nullptr;
};

// SetUp has already opened one home screen, so the test starts over and clears the trace on the
// splash. What is counted afterwards comes from a single creation.
TEST_F(Home, CreationSendsItsNameOnceAndAsksForThePopupAndTheMoreButton)
{
    start();
    h->clearTrace();
    toHome();
    ASSERT_EQ(javaCalls("sendScreen").size(), 1u);
    EXPECT_EQ(std::get<std::vector<std::string>>(*javaCalls("sendScreen")[0].field("args")),
              std::vector<std::string>{"Glimmerkin_MainScreen"});
    EXPECT_EQ(javaCalls("mainScreenTrue").size(), 1u);
    EXPECT_EQ(javaCalls("showMore").size(), 1u);

    // The creation's outside effects in their order: name, audio restart, switch volume, popup, more.
    struct Step {
        const char* ev;
        const char* key;
        const char* value;
    };
    const Step steps[] = {
        {"java", "method", "sendScreen"},       {"audio", "op", "stopAllEffects"},
        {"audio", "op", "playBackgroundMusic"}, {"audio", "op", "setBackgroundMusicVolume"},
        {"java", "method", "mainScreenTrue"},   {"java", "method", "showMore"},
        {"scene", "name", "HelloWorld"},
    };
    // Looks for the steps as a subsequence: next moves on when the awaited event turns up, and
    // other events in between are passed over. If showMore came before mainScreenTrue, it would be
    // skipped while step 4 was awaited, and next would stop at 5 instead of 7.
    size_t next = 0;
    for (const gk::TraceEvent& e : h->getTrace()) {
        // The bound is tested first, since next equals the array size once the last step is found
        // while the trace may go on.
        if (next < std::size(steps) && e.ev == steps[next].ev && e.has(steps[next].key, steps[next].value)) {
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(steps)) << "step " << next << " missing or out of order";
}

// Children are compared by pointer, so two sparkles with the same picture cannot swap places
// unnoticed. For equal z values the order of adding decides what is drawn on top.
TEST_F(Home, TheScreenIsLaidOutInItsOrderWithOnlyTheShareButtonRaised)
{
    // The layer's children in the order they were added: z 0 for all but the share menu.
    struct Expected {
        const gk::Node* node;
        gk::Vec2 position;
        int z;
    };
    const Expected expected[] = {
        {home->background, {384, 512}, 0},  {home->startButton, {554, 545}, 0}, {home->sparkles[0], {398, 646}, 0},
        {home->sparkles[1], {535, 837}, 0}, {home->sparkles[2], {651, 404}, 0}, {home->sparkles[3], {665, 667}, 0},
        {home->sparkles[4], {462, 417}, 0}, {home->soundMenu, {540, 88}, 0},    {home->snow, {384, 1050}, 0},
        {home->shareMenu, {540, 210}, 200},
    };
    const auto& children = home->getChildren();
    // An extra or lost child ends the test here, before the loop indexes both lists with the same
    // i.
    ASSERT_EQ(children.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(children[i].get(), expected[i].node) << "child " << i;
        EXPECT_EQ(expected[i].node->getPosition(), expected[i].position) << "child " << i;
        EXPECT_EQ(expected[i].node->getZOrder(), expected[i].z) << "child " << i;
    }
    EXPECT_EQ(home->background->getTextureName(), "mainbg.jpg");
    EXPECT_EQ(home->startButton->getTextureName(), "startbtn.png");
    EXPECT_EQ(bothImages(home->shareItem), "sharebtn.png | sharebtn.png");
    EXPECT_EQ(home->getScaleY(), 1.0f) << "the home screen is not squashed";
}

// Shows that the touch area grows with the drawn button: the tap lands on a strip that belongs to
// the button just while it is enlarged.
TEST_F(Home, TheStartButtonStillOpensTheSelectScreenAtItsLargestPulse)
{
    // Scale to 1.0 over 1 s, then to 1.1 over 1 s: after 2 s it is at its largest.
    h->wait(2.0);
    const float scale = home->startButton->getScaleX();
    ASSERT_NEAR(scale, 1.1f, 0.01f);
    const gk::Rect box = home->startButton->getBoundingBox();
    const gk::Size unscaled = home->startButton->getContentSize();
    // A point inside the pulsed outline but outside the unscaled one.
    const float x = 554 + unscaled.width / 2 + (box.size.width - unscaled.width) / 4;
    // For an unscaled width w at scale 1.1, x is 554 + 0.525w. That lies between the unscaled edge
    // at 554 + 0.5w and the pulsed edge at 554 + 0.55w. These two assertions make sure the tap
    // really tests the strip.
    ASSERT_GT(x, 554 + unscaled.width / 2);
    ASSERT_LT(x, box.getMaxX());
    h->down(x, 545);
    h->up(x, 545);
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "viewselect");
    EXPECT_TRUE(audioOps("playEffect").empty()) << "the start button opens the select screen without a sound";
}

// The global music holds the state, 1 for on and 0 for off, and one tap flips it together with the
// item's images and both volumes.
TEST_F(Home, TheSoundSwitchTogglesImagesVolumesAndMusic)
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    ASSERT_EQ(music, 1);
    EXPECT_EQ(bothImages(home->soundItem), "soundon.png | soundon.png");

    h->tap(540, 88);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(bothImages(home->soundItem), "soundoff.png | soundoff.png");
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
    // Sound off means volume zero with the track still running, so switching on again needs no
    // resume.
    EXPECT_FALSE(audio->isBackgroundMusicPaused()) << "the switch pauses nothing";

    h->tap(540, 88);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(bothImages(home->soundItem), "soundon.png | soundon.png");
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f) << "the game asks for 100, the engine clamps";

    // Any other value leaves everything alone.
    music = 5;
    // The two earlier taps changed volumes, so their events must go before the audio trace can be
    // expected empty.
    h->clearTrace();
    h->tap(540, 88);
    EXPECT_EQ(music, 5);
    EXPECT_EQ(bothImages(home->soundItem), "soundon.png | soundon.png");
    EXPECT_TRUE(h->events("audio").empty()) << "no volume changes either";
}

// Sets the global directly, which leaves the open screen's switch as it was. Going to the select
// screen and back builds a new home screen, and that one must read the value for its image and its
// volume.
TEST_F(Home, WithSoundOffTheHomeScreenShowsItAndPlaysTheTrackSilently)
{
    music = 0;
    h->tap(554, 545);  // select
    h->frames(1);
    // The select screen is squashed to 0.85 about y 512, so the back button at design height 50 is
    // tapped at 512 - 462 * 0.85 = 119.3.
    h->tap(55, 512 + (50 - 512) * 0.85f);  // back button of the squashed select screen
    h->frames(1);
    HelloWorld* again = screen<HelloWorld>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bothImages(again->soundItem), "soundoff.png | soundoff.png");
    EXPECT_FLOAT_EQ(gk::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(gk::AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(Home, TheBackKeyCallsTheJavaSideAndChangesNothing)
{
    h->clearTrace();
    h->back();
    h->frames(1);
    // Comparing the pointer also rules out a second home screen opened in place of the first,
    // which a check of the name would let through.
    EXPECT_EQ(h->getRunningLayer(), home);
    EXPECT_EQ(javaCalls("getInstance").size(), 1u);
}

// Follows one share along its timeline: the picture and the Java calls at once, the more button
// after 0.5 s, the start and share buttons after 2 s. The trace is cleared once at the start, so
// later counts add up over the whole test.
TEST_F(Home, AShareSavesTheCanvasAndBlocksTouchesAndTheShareButtonForTwoSeconds)
{
    h->clearTrace();
    h->tap(540, 210);  // share
    const auto files = h->events("file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].text("path"), "Image_Save.png");
    EXPECT_EQ(logCount("Image Captured Successfully"), 1);
    EXPECT_EQ(audioOps("playEffect", "other Button_2.mp3").size(), 1u);
    EXPECT_EQ(javaCalls("hideMore").size(), 1u);
    const auto share = javaCalls("SaveImageAndroidJNI");
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(share[0].text("class"), "com/glimmerkin/winter/AndroidJNI");
    EXPECT_EQ(std::get<std::vector<std::string>>(*share[0].field("args")), std::vector<std::string>{"Image_Save.png"});

    // 768 x 1024 with an alpha channel (PNG colour type 6).
    const std::string path = h->getWritableDir() + "Image_Save.png";
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    // The header bytes below are read up to index 25.
    ASSERT_GT(bytes.size(), 26u);
    // In a PNG the width follows the 8-byte signature and the 8 bytes of chunk length and type, so
    // it starts at byte 16, with the height at 20 and the colour type at 25. Numbers are stored
    // high byte first: 768 is 0, 0, 3, 0, and 3 << 8 gives 768.
    EXPECT_EQ((bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19]), 768);
    EXPECT_EQ((bytes[20] << 24 | bytes[21] << 16 | bytes[22] << 8 | bytes[23]), 1024);
    EXPECT_EQ(bytes[25], 6);

    EXPECT_EQ(gk::TextureCache::getInstance()->getTextureCount(), 0u) << "the share empties the texture cache";

    // The buttons are back at once.
    EXPECT_TRUE(home->soundMenu->isVisible());
    EXPECT_TRUE(home->shareMenu->isVisible());
    EXPECT_TRUE(home->startButton->isVisible());

    // For two seconds the start button and the share button do nothing; the sound switch works.
    h->wait(1.0);
    h->tap(554, 545);
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "HelloWorld");
    h->tap(540, 210);
    EXPECT_EQ(h->events("file").size(), 1u) << "no second share while the button rests";
    h->tap(540, 88);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(javaCalls("showMore").size(), 1u) << "the more button came back after 0.5 s";

    // Brings the waiting time to 2.1 s, just past the block, and the tap that did nothing before
    // now opens the select screen.
    h->wait(1.1);
    h->tap(554, 545);
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "viewselect");
}

TEST_F(Home, EveryShareOverwritesThePicture)
{
    h->tap(540, 210);
    // A second tap within two seconds would be ignored, and the count below would stay at one.
    h->wait(2.1);
    h->tap(540, 210);
    int pictures = 0;
    for (const auto& e : h->events("file")) {
        pictures += e.has("path", "Image_Save.png") ? 1 : 0;
    }
    EXPECT_EQ(pictures, 2);
    // Reads the file back after the second write, to show that overwriting left a whole picture
    // that can be decoded.
    const gk::RefPtr<gk::Image> picture =
        gk::RefPtr<gk::Image>(gk::Image::createFromFile(h->getWritableDir() + "Image_Save.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 768);
    EXPECT_EQ(picture->getHeight(), 1024);
}
