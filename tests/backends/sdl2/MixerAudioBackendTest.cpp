// The window host's SDL2_mixer backend on SDL's dummy audio driver: effects by id, channel reuse,
// volumes and the background track.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "sdl2/MixerAudioBackend.h"

namespace {

// Counts the error lines a test causes and keeps the last one's text, so a failed check on the
// count can print what went wrong.
class ErrorCounter final : public gk::LogSink {
public:
    void onLog(gk::LogLevel level, const char*, const char* text) override
    {
        // The comma joins both assignments into the one statement the `if` guards, so lines of
        // other levels change neither field.
        if (level == gk::LogLevel::Error) last = text, ++errors;
    }
    int errors = 0;
    std::string last;
};

class MixerAudioBackendTest : public ::testing::Test {
protected:
    // The driver name must be in the environment before a test body builds its backend, because
    // SDL reads it when audio is opened. That is why the tests create the backend themselves and
    // not as a fixture member.
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Without GK_ASSET_DIR the root is a relative path, so the sounds are then found only from
        // a matching working directory.
        const char* assets = std::getenv("GK_ASSET_DIR");
        gk::FileUtils::getInstance()->setAssetRoot(assets != nullptr ? assets : "build/assets");
        gk::setLogSink(&m_log);
    }
    // Detaches the sink before m_log is destroyed. The test's local backend is already gone by
    // now, so lines logged by its destructor still reached m_log.
    void TearDown() override { gk::setLogSink(nullptr); }
    ErrorCounter m_log;
};

TEST_F(MixerAudioBackendTest, StoppingAnIdStopsOnlyItsOwnEffectEvenAfterItsChannelWasReused)
{
    gk::MixerAudioBackend audio;
    ASSERT_TRUE(audio.isOk()) << "the dummy driver always opens";
    // Both effects loop, so neither can end by itself between the start and the checks; only a
    // stop call can make them false.
    ASSERT_TRUE(audio.playEffect(1, "Tap Button.mp3", true, 1.f));
    ASSERT_TRUE(audio.playEffect(2, "DV_vocal_50.mp3", true, 0.5f));
    EXPECT_TRUE(audio.isEffectPlaying(1));
    EXPECT_TRUE(audio.isEffectPlaying(2));
    audio.stopEffect(1);
    EXPECT_FALSE(audio.isEffectPlaying(1));
    EXPECT_TRUE(audio.isEffectPlaying(2)) << "another id is untouched";

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(2));

    // A short effect that ends by itself leaves its channel free; the next effect may take it, and the
    // old id must not reach the new effect.
    ASSERT_TRUE(audio.playEffect(3, "Tap Button.mp3", false, 1.f));
    // Waits at most 400 x 10 ms = 4 s and leaves as soon as the effect ends. The assertion after
    // the loop tells the two exits apart.
    for (int i = 0; i < 400 && audio.isEffectPlaying(3); ++i) SDL_Delay(10);
    ASSERT_FALSE(audio.isEffectPlaying(3)) << "the click is shorter than four seconds";
    ASSERT_TRUE(audio.playEffect(4, "Tap Button.mp3", true, 1.f));
    // Id 3 has already ended and 999 was never played. Stopping either must leave id 4 running and
    // log no error.
    audio.stopEffect(3);
    audio.stopEffect(999);
    EXPECT_TRUE(audio.isEffectPlaying(4));
    EXPECT_EQ(m_log.errors, 0) << m_log.last;
}

TEST_F(MixerAudioBackendTest, ManyLoopingEffectsGetChannelsOfTheirOwn)
{
    gk::MixerAudioBackend audio;
    ASSERT_TRUE(audio.isOk());
    const int before = audio.getChannelCount();
    // Eight more loops than there are channels, so the pool has to grow: starting from 8 channels,
    // for example, 16 effects are asked for.
    const unsigned count = static_cast<unsigned>(before) + 8;
    for (unsigned id = 1; id <= count; ++id) ASSERT_TRUE(audio.playEffect(id, "Tap Button.mp3", true, 1.f)) << id;
    EXPECT_GT(audio.getChannelCount(), before);
    // Checked in a second pass, once all are started, because a later effect that took an earlier
    // one's channel would go unnoticed inside the first loop.
    for (unsigned id = 1; id <= count; ++id) EXPECT_TRUE(audio.isEffectPlaying(id)) << id;
}

TEST_F(MixerAudioBackendTest, AMissingSoundIsRefusedWithOneErrorLineNamingItEvenWhenPlayedTwice)
{
    gk::MixerAudioBackend audio;
    ASSERT_TRUE(audio.isOk());
    EXPECT_FALSE(audio.playEffect(1, "no such sound.mp3", false, 1.f));
    // A different id with the same file: the call is refused again but the count stays at 1, so
    // the report is made once per file and not per id.
    EXPECT_FALSE(audio.playEffect(2, "no such sound.mp3", false, 1.f));
    EXPECT_EQ(m_log.errors, 1);
    EXPECT_NE(m_log.last.find("no such sound.mp3"), std::string::npos) << m_log.last;
    EXPECT_FALSE(audio.isEffectPlaying(1));
}

TEST_F(MixerAudioBackendTest, TheBackgroundTrackPlaysPausesResumesAndStops)
{
    gk::MixerAudioBackend audio;
    ASSERT_TRUE(audio.isOk());
    audio.playBackgroundMusic("background sound.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying()) << m_log.last;
    audio.setBackgroundMusicVolume(0.5f);
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPaused());
    audio.playBackgroundMusic("background sound.mp3", true);  // the same track again restarts it
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(m_log.errors, 0) << m_log.last;
}

// A volume is scaled by 128 and rounded, then kept in range: 0.5 gives 64, and 0.004 gives 0.512,
// which becomes 1 where truncation would give silence. 100 is held at 128 and -1 at 0. NaN needs
// its own row because it compares false with every bound.
TEST(MixerVolumeTest, EngineVolumesMapOntoTheMixersZeroTo128)
{
    const std::pair<float, int> cases[] = {{0.f, 0},  {0.5f, 64}, {1.f, 128}, {100.f, 128},
                                           {-1.f, 0}, {NAN, 0},   {0.004f, 1}};
    for (const auto& [volume, mixer] : cases) EXPECT_EQ(gk::MixerAudioBackend::mixerVolume(volume), mixer) << volume;
}

}  // namespace
