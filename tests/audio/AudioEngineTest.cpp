/*
 * Runs the shared AudioEngine against a backend that only records, then compares the engine's own
 * getters with the operations that reached the backend. The engine is a singleton, so state left
 * by one test would show in the next; the fixture therefore resets it on both sides of a test and
 * points the asset root at a temporary folder with a few tiny sound files. Several checks index
 * straight into the recorded operations, so adding an engine call to such a test shifts the
 * indexes after it. Two tests do without the fixture: one for the operation names, one for an
 * engine with no backend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "../base/TestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/FileUtils.h"
#include "recording/RecordingAudioBackend.h"

namespace {

using gk::AudioEngine;
using gk::AudioOp;
using gk::RecordingAudioBackend;
using gk::test::LogCapture;
using gk::test::TempDir;

class AudioEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        gk::FileUtils::getInstance()->setAssetRoot(assets.path());
        // Three bytes are enough: nothing here decodes the sound, but the names must exist under
        // the asset root, because a missing file is logged as an error and gets id 0.
        for (const char* name : {"background sound.mp3", "Tap Button.mp3", "other Button_2.mp3", "SV_plucker.mp3"})
            std::ofstream(assets.file(name)) << "ID3";
        audio->reset();
        audio->setBackend(&backend);
    }
    // The engine outlives the fixture while the backend is a member of it, so the reset has to
    // happen here, before the members are destroyed.
    void TearDown() override { audio->reset(); }

    TempDir assets;
    RecordingAudioBackend backend;
    AudioEngine* audio = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRangeBeforeTheBackendSeesThem)
{
    struct Case {
        float asked;
        float expected;
    };
    // NaN needs its own case because every ordered comparison with it is false, so a simple clamp
    // could let it through; here it must come out as silence. Infinity is merely too large and
    // becomes 1.
    const Case cases[] = {{100.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},    {0.0f, 0.0f},
                          {-0.1f, 0.0f},  {NAN, 0.0f},  {INFINITY, 1.0f}};
    for (const Case& c : cases) {
        // Dropping the previous case's operations keeps indexes 0 and 1 for this case's two volume
        // requests.
        backend.clear();
        audio->setEffectsVolume(c.asked);
        audio->setBackgroundMusicVolume(c.asked);
        EXPECT_EQ(audio->getEffectsVolume(), c.expected) << c.asked;
        EXPECT_EQ(audio->getBackgroundMusicVolume(), c.expected) << c.asked;
        ASSERT_EQ(backend.getOps().size(), 2u);
        EXPECT_EQ(backend.getOps()[0].kind, AudioOp::Kind::SetEffectsVolume);
        EXPECT_EQ(backend.getOps()[0].volume, c.expected);
        EXPECT_EQ(backend.getOps()[1].kind, AudioOp::Kind::SetBackgroundMusicVolume);
        EXPECT_EQ(backend.getOps()[1].volume, c.expected);
    }
}

TEST_F(AudioEngineTest, EveryStartedEffectGetsItsOwnNonZeroIdAndALoopStopsOnlyByIt)
{
    std::set<unsigned> ids;
    for (int i = 0; i < 5; ++i) {
        const unsigned id = audio->playEffect("Tap Button.mp3");
        EXPECT_NE(id, 0u);
        // The second half of insert's result is false when the id was already in the set, which is
        // how a repeated id shows up.
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " given twice";
    }
    const unsigned shower = audio->playEffect("SV_plucker.mp3", true);
    const unsigned other = audio->playEffect("other Button_2.mp3", true);
    // The five short effects are not listed, and the loops come in the order they were started.
    EXPECT_EQ(backend.getLoopingEffects(), (std::vector<unsigned>{shower, other}));

    audio->stopEffect(shower);
    EXPECT_EQ(backend.getLoopingEffects(), (std::vector<unsigned>{other}));
    audio->stopAllEffects();
    EXPECT_TRUE(backend.getLoopingEffects().empty());

    // The five short effects took operations 0 to 4, so the shower's loop is 5, the other loop 6
    // and the single stop 7.
    const AudioOp& play = backend.getOps()[5];
    EXPECT_EQ(play.kind, AudioOp::Kind::PlayEffect);
    EXPECT_EQ(play.file, "SV_plucker.mp3");
    EXPECT_TRUE(play.loop);
    EXPECT_EQ(play.id, shower);
    EXPECT_EQ(play.volume, 1.0f);
    const AudioOp& stop = backend.getOps()[7];
    EXPECT_EQ(stop.kind, AudioOp::Kind::StopEffect);
    EXPECT_EQ(stop.id, shower);
}

TEST_F(AudioEngineTest, AMissingSoundFileIsReportedByNameButTheRequestIsStillRecorded)
{
    LogCapture log;
    EXPECT_EQ(audio->playEffect("no such voice.mp3"), 0u);
    gk::test::expectOneErrorNaming(log, "no such voice.mp3");
    // Id 0 tells the caller that nothing was started, yet the backend still gets the request with
    // its file name.
    ASSERT_EQ(backend.getOps().size(), 1u);
    EXPECT_EQ(backend.getOps()[0].file, "no such voice.mp3");

    // Emptied so that the second check counts only the music's own error.
    log.clear();
    audio->playBackgroundMusic("missing track.mp3", true);
    gk::test::expectOneErrorNaming(log, "missing track.mp3");
    EXPECT_EQ(backend.getOps().back().kind, AudioOp::Kind::PlayBackgroundMusic);
}

TEST_F(AudioEngineTest, TheBackgroundTrackPlaysPausesResumesAndIsReplaced)
{
    audio->playBackgroundMusic("background sound.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(backend.getBackgroundTrack(), "background sound.mp3");
    audio->pauseBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    EXPECT_TRUE(backend.isBackgroundPaused());
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPaused());
    audio->pauseBackgroundMusic();
    audio->playBackgroundMusic("background sound.mp3", true);  // restarting unpauses
    EXPECT_FALSE(audio->isBackgroundMusicPaused());
    EXPECT_FALSE(backend.isBackgroundPaused());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(backend.getBackgroundTrack(), "");

    const AudioOp& first = backend.getOps()[0];
    EXPECT_EQ(first.kind, AudioOp::Kind::PlayBackgroundMusic);
    EXPECT_EQ(first.file, "background sound.mp3");
    EXPECT_TRUE(first.loop);
}

TEST(AudioOpNames, AreTheTracesNames)
{
    using K = AudioOp::Kind;
    const std::pair<K, const char*> names[] = {
        {K::PlayBackgroundMusic, "playBackgroundMusic"},
        {K::PauseBackgroundMusic, "pauseBackgroundMusic"},
        {K::ResumeBackgroundMusic, "resumeBackgroundMusic"},
        {K::SetBackgroundMusicVolume, "setBackgroundMusicVolume"},
        {K::PlayEffect, "playEffect"},
        {K::StopEffect, "stopEffect"},
        {K::StopAllEffects, "stopAllEffects"},
        {K::SetEffectsVolume, "setEffectsVolume"},
        {K::StopBackgroundMusic, "stopBackgroundMusic"},
    };
    // Compares the characters, not the pointers, so the names may live anywhere.
    for (const auto& [kind, name] : names) EXPECT_STREQ(gk::audioOpName(kind), name);
}

// Keeps just the name of each operation, in order of arrival, so a whole sequence can be compared
// in one go.
struct OpRecorder final : gk::AudioOpObserver {
    std::vector<std::string> seen;
    void onAudioOp(const AudioOp& op) override { seen.push_back(gk::audioOpName(op.kind)); }
};

TEST_F(AudioEngineTest, TheObserverSeesEachRequestAsItHappens)
{
    OpRecorder recorder;
    backend.setObserver(&recorder);
    audio->stopAllEffects();
    audio->playBackgroundMusic("background sound.mp3", true);
    audio->setBackgroundMusicVolume(0.5f);
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"stopAllEffects", "playBackgroundMusic", "setBackgroundMusicVolume"}));
}

TEST(AudioEngineWithoutBackend, AcceptsEveryRequestSilentlyAndStillHandsOutIds)
{
    AudioEngine* audio = AudioEngine::getInstance();
    audio->reset();
    // The engine itself must make the ids here, since no backend is set after the reset, and the
    // looping and the plain effect must still differ.
    const unsigned a = audio->playEffect("anything.mp3", true);
    const unsigned b = audio->playEffect("anything.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    audio->stopEffect(a);
    // The clamp from 100 to 1 shows in the getter even with no backend to receive it.
    audio->setEffectsVolume(100);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
}

}  // namespace
