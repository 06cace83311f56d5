#pragma once
// An audio backend that plays nothing and records every request, so tests can check what the game
// asked for and the hosts can write the trace's `audio` events. A sound file that does not exist in
// the assets gets one error line naming it (missing assets show up in tests); the request is still
// recorded.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace gk {

/// One request the backend received.
struct AudioOp {
    enum class Kind {
        PlayBackgroundMusic,
        StopBackgroundMusic,
        PauseBackgroundMusic,
        ResumeBackgroundMusic,
        SetBackgroundMusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        SetEffectsVolume,
    };
    Kind kind = Kind::PlayEffect;
    std::string file;  ///< play ops only
    bool loop = false;  ///< play ops only
    unsigned id = 0;  ///< effect ops with an id
    float volume = 0;  ///< volume ops, and the effects volume for playEffect
};

/// "playBackgroundMusic", "pauseBackgroundMusic", ... (the trace's op names).
const char* audioOpName(AudioOp::Kind kind);

/// Told about every request as it is recorded. Not owned.
class AudioOpObserver {
public:
    virtual ~AudioOpObserver() = default;
    virtual void onAudioOp(const AudioOp& op) = 0;
};

class RecordingAudioBackend final : public AudioBackend {
public:
    /// Every request since construction or the last `clear`, oldest first.
    [[nodiscard]] const std::vector<AudioOp>& getOps() const { return m_ops; }
    /// Forgets the recorded ops (the track and looping effects are kept).
    void clear() { m_ops.clear(); }
    /// Observer of requests (not owned; null for none).
    void setObserver(AudioOpObserver* observer) { m_observer = observer; }

    /// Ids of effects started with loop on and not stopped since.
    [[nodiscard]] const std::vector<unsigned>& getLoopingEffects() const { return m_looping; }
    /// The background track last started ("" when none or stopped) and whether it is paused.
    [[nodiscard]] const std::string& getBackgroundTrack() const { return m_track; }
    [[nodiscard]] bool isBackgroundPaused() const { return m_paused; }

    // The AudioBackend operations: each records one op; the play ops check that the file exists.
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    bool playEffect(unsigned id, const std::string& file, bool loop, float volume) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    void record(AudioOp op);
    static bool assetExists(const std::string& file);

    std::vector<AudioOp> m_ops;
    std::vector<unsigned> m_looping;
    std::string m_track;
    bool m_paused = false;
    AudioOpObserver* m_observer = nullptr;
};

}  // namespace gk
