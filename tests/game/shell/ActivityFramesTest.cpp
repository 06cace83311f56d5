// The common frame of the four activity scenes: platform requests, analytics name, navigation
// buttons, back key, entry audio rule and the squash.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/AppGlobals.h"
#include "GameTestSupport.h"
#include "salon/HairSalon.h"
#include "spa/SpaView.h"
#include "dressup/dressup.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "makeup/makeup.h"

namespace {

// Drives the four activity scenes from the select screen and checks what they share: the requests
// made while one is created, its navigation buttons, its back key and the state in which it leaves
// the music and effects. One parameterised suite runs its tests once per row of kActivities, so
// the differences between scenes live in that table and not in the test bodies. A second suite
// covers the audio cases, where the order of sound switch, page turns and opening tap decides the
// outcome. Layer points go through squashedY before they are tapped: layer y 1000 becomes canvas y
// 512 + 488 * 0.85 = 926.8.
float squashedY(float y) { return 512 + (y - 512) * 0.85f; }

// page counts from 1 and is reached by page - 1 taps forward on the select screen. next and nextY
// go together: a row without a next button has null and 0, and the tests branch on next alone.
struct Activity {
    int page;
    const char* layer;
    const char* analytics;
    int popupHides;  // mainScreenFalse calls during creation
    int moreHides;  // hideMore calls during creation
    // Layer space, as the menu reports its own position; only a tap needs the squashed y. The x is
    // tapped as it stands, because the layer's x scale stays 1.
    float levelsX, levelsY;
    float nextY;  // 0: no next button
    const char* next;
    int buttonZ;  // z order of the buttons' menus
    float buttonScale;  // the buttons' scale, x and y
};

// Rows stand in page order, and each next names the layer of the row below, so a reordered scene
// means changing both.
const Activity kActivities[] = {
    {1, "SpaView", "Glimmerkin_Spaview", 1, 1, 80, 920, 920, "HairSalon", 2500, 0.65f},
    {2, "HairSalon", "Glimmerkin_HairSalon", 2, 1, 80, 1000, 1000, "makeup", 5000, 0.65f},
    {3, "makeup", "Glimmerkin_Makeup", 2, 2, 80, 1000, 1000, "dressup", 200, 0.65f},
    {4, "dressup", "Glimmerkin_Dressup", 2, 2, 727, 1000, 0, nullptr, 200, 0.6f},
};

// The one menu item of the running scene showing `image` (null unless there is exactly one).
gk::Node* onlyButton(const gk::Harness& h, const char* image)
{
    // Zero matches and two or more both give null, so a doubled button fails the caller's
    // ASSERT_NE just as a missing one does.
    std::vector<gk::Node*> found;
    for (gk::Node* node : h.findByClass("MenuItemImage")) {
        if (node->getTextureName() == image) {
            found.push_back(node);
        }
    }
    return found.size() == 1 ? found[0] : nullptr;
}

}  // namespace

class ActivityFrames : public gametest::GameTest, public ::testing::WithParamInterface<Activity> {};

TEST_P(ActivityFrames, CreationMakesItsRequestsOnceAndSquashesTheLayer)
{
    const Activity& a = GetParam();
    toSelect();
    // Page 1 needs no tap, page 4 needs three.
    for (int i = 1; i < a.page; ++i) {
        h->tap(700, squashedY(401));
    }
    // Cleared after the paging and before the opening tap, so that requests from the screens
    // passed on the way do not enter the counts below.
    h->clearTrace();
    h->tap(384, squashedY(390));
    // Longer than the 1 s transition, so the activity itself is the running layer when its name is
    // read.
    h->wait(1.2);
    ASSERT_EQ(h->getRunningLayerName(), a.layer);
    const auto names = javaCalls("sendScreen");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(std::get<std::vector<std::string>>(*names[0].field("args")), std::vector<std::string>{a.analytics});
    EXPECT_EQ(static_cast<int>(javaCalls("mainScreenFalse").size()), a.popupHides);
    EXPECT_EQ(static_cast<int>(javaCalls("hideMore").size()), a.moreHides);
    // The first two activities are held to this on their back key instead, in the back key test
    // below.
    if (a.page >= 3) {
        EXPECT_FALSE(audioOps("stopAllEffects").empty()) << a.layer << " stops the effects early in its creation";
    }
    EXPECT_FLOAT_EQ(h->getRunningLayer()->getScaleY(), 0.85f);
    EXPECT_FLOAT_EQ(h->getRunningLayer()->getScaleX(), 1.0f);
    EXPECT_TRUE(h->events("error").empty()) << h->events("error").front().text("text");
}

TEST_P(ActivityFrames, TheLevelsButtonLeadsToTheSelectScreenAndNextToTheFollowingActivity)
{
    const Activity& a = GetParam();
    toActivity(a.page);
    ASSERT_EQ(h->getRunningLayerName(), a.layer);
    for (const char* image : {"menubtn.png", "next-button.png"}) {
        const bool isLevels = std::string(image) == "menubtn.png";
        if (!isLevels && !a.next) {
            continue;
        }
        gk::Node* button = onlyButton(*h, image);
        ASSERT_NE(button, nullptr) << image;
        // Position and z order belong to the menu that holds the item, the scale to the item
        // itself, so both nodes are read.
        const gk::Node* menu = button->getParent();
        EXPECT_EQ(menu->getPosition(), isLevels ? gk::Vec2(a.levelsX, a.levelsY) : gk::Vec2(680, a.nextY)) << image;
        EXPECT_EQ(menu->getZOrder(), a.buttonZ) << image;
        EXPECT_FLOAT_EQ(button->getScaleX(), a.buttonScale) << image;
        EXPECT_FLOAT_EQ(button->getScaleY(), a.buttonScale) << image;
    }
    if (a.next) {
        h->tap(680, squashedY(a.nextY));
        h->frames(1);
        EXPECT_EQ(h->getRunningLayerName(), a.next);
        // The next button has left the activity, so the game is started afresh and led back to the
        // same page before the levels button is tried.
        start();
        toActivity(a.page);
    } else {
        EXPECT_TRUE(h->findByTexture("next-button.png").empty()) << "the last activity has no next button";
    }
    h->tap(a.levelsX, squashedY(a.levelsY));
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "viewselect");
}

TEST_P(ActivityFrames, TheBackKeyReturnsToTheSelectScreen)
{
    const Activity& a = GetParam();
    toActivity(a.page);
    // The transition took 1 s; the hair salon's back key only works 2 s after its creation.
    if (a.page == 2) {
        h->back();
        h->frames(1);
        EXPECT_EQ(h->getRunningLayerName(), "HairSalon") << "the back key rests for the first 2 s";
        // Together with the 1 s of the transition and the frame above, this passes the 2 s mark,
        // so the next press counts.
        h->wait(1.0);
    }
    // The hair salon's refused press above must not add to what is checked after the real one.
    h->clearTrace();
    h->back();
    h->frames(1);
    EXPECT_EQ(h->getRunningLayerName(), "viewselect");
    if (a.page <= 2) {
        EXPECT_FALSE(audioOps("stopAllEffects").empty()) << a.layer << " silences its effects";
    }
    if (a.page == 1) {
        EXPECT_EQ(logCount("in keybackclicked"), 1);
    }
}

// The layer name becomes the test's suffix, so it has to be unique in the table and made of
// letters and digits only, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(EachScene, ActivityFrames, ::testing::ValuesIn(kActivities),
                         [](const auto& info) { return std::string(info.param.layer); });

using EntryAudio = gametest::GameTest;

TEST_F(EntryAudio, WithSoundOffMakeupPausesTheMusicAndMutesEffectsWhileTheSpaLeavesTheTrackRunning)
{
    toHome();
    h->tap(540, 88);  // sound off
    ASSERT_EQ(music, 0);
    h->tap(554, 545);
    h->frames(1);
    // Two page turns from page 1 lead to page 3, makeup.
    h->tap(700, squashedY(401));
    h->tap(700, squashedY(401));
    h->tap(384, squashedY(390));  // makeup
    h->wait(1.2);
    ASSERT_EQ(h->getRunningLayerName(), "makeup");
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);

    h->back();
    h->frames(1);
    // After makeup the select screen stands at page 1 again, so the same tap opens the spa without
    // any paging.
    h->tap(384, squashedY(390));  // spa
    h->wait(1.2);
    ASSERT_EQ(h->getRunningLayerName(), "SpaView");
    // The pause seen here is the one makeup left behind: the spa neither resumes the track nor
    // pauses it.
    EXPECT_TRUE(audio->isBackgroundMusicPaused()) << "the spa applies no entry rule";
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
}

TEST_F(EntryAudio, WithSoundOnMakeupAndDressupResumeTheMusicAtFullEffects)
{
    const char* scenes[] = {"makeup", "dressup"};
    // page - 3 indexes scenes, so the loop's bounds and the array have to change together.
    for (int page = 3; page <= 4; ++page) {
        start();
        toSelect();
        for (int i = 1; i < page; ++i) {
            h->tap(700, squashedY(401));
        }
        // Left paused and muted by whatever came before: the entry rule must undo both.
        gk::AudioEngine* audio = gk::AudioEngine::getInstance();
        audio->pauseBackgroundMusic();
        audio->setEffectsVolume(0);
        h->tap(384, squashedY(390));
        h->wait(1.2);
        ASSERT_EQ(h->getRunningLayerName(), scenes[page - 3]);
        EXPECT_FALSE(audio->isBackgroundMusicPaused()) << scenes[page - 3];
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f) << scenes[page - 3];
    }
}

// The spa is reached without passing through makeup, so nothing has paused the track and it runs
// on silently. In the first test of this suite the same scene shows a paused track.
TEST_F(EntryAudio, WithSoundOffTheSpaLeavesTheTrackPlayingAtVolumeZero)
{
    toHome();
    h->tap(540, 88);  // sound off
    ASSERT_EQ(music, 0);
    h->tap(554, 545);
    h->frames(1);
    h->tap(384, squashedY(390));  // spa
    h->wait(1.2);
    ASSERT_EQ(h->getRunningLayerName(), "SpaView");
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->isBackgroundMusicPaused());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
}

TEST_F(EntryAudio, DressupClicksMakeEffectsAudibleEvenWithTheSwitchOff)
{
    toActivity(4);
    // The switch is set behind the open scene's back; leaving dressup and entering it again lets
    // the entry rule see the 0 and pause the track, which the ASSERT_TRUE below confirms.
    music = 0;
    h->back();
    h->frames(1);
    for (int i = 1; i < 4; ++i) {
        h->tap(700, squashedY(401));
    }
    h->tap(384, squashedY(390));
    h->wait(1.2);
    dressup* room = screen<dressup>();
    ASSERT_NE(room, nullptr);
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    ASSERT_TRUE(audio->isBackgroundMusicPaused());
    h->clearTrace();
    room->btn_press_sound();
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
    EXPECT_TRUE(audio->isBackgroundMusicPaused()) << "the track itself stays paused";
    EXPECT_EQ(music, 0);
    EXPECT_EQ(audioOps("playEffect", "Tap Button.mp3").size(), 1u);
    room->apply_makeup_sound();
    EXPECT_EQ(audioOps("playEffect", "DV_vocal_50.mp3").size(), 1u);
    // Counted over both sounds, one stop for each, which is why the trace is not cleared between
    // them.
    EXPECT_EQ(audioOps("stopAllEffects").size(), 2u);
}

TEST_F(EntryAudio, MakeupClicksStopOtherEffectsAndLeaveTheVolumesAlone)
{
    toActivity(3);
    makeup* table = screen<makeup>();
    ASSERT_NE(table, nullptr);
    music = 0;
    // Muted before the trace is cleared, so this call cannot be mistaken for one made by the
    // clicks when setEffectsVolume is checked below.
    gk::AudioEngine::getInstance()->setEffectsVolume(0);
    h->clearTrace();
    table->btn_press_sound();
    table->apply_makeup_sound();
    EXPECT_EQ(audioOps("stopAllEffects").size(), 2u);
    EXPECT_EQ(audioOps("playEffect", "Tap Button.mp3").size(), 1u);
    EXPECT_EQ(audioOps("playEffect", "DV_vocal_50.mp3").size(), 1u);
    EXPECT_TRUE(audioOps("setEffectsVolume").empty());
    EXPECT_FLOAT_EQ(gk::AudioEngine::getInstance()->getEffectsVolume(), 0.0f);
}
