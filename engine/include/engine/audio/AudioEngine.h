#pragma once
// The game's audio: one background track and any number of short effects, by file name.
//
// Volumes are clamped to 0..1 (the game sets the effects volume to 100, which means full volume).
// Every started effect gets an id, never 0, by which a looping effect is stopped later. Sound goes
// through one `AudioBackend`; without one set, requests are accepted and nothing is heard.

#include <string>

#include "engine/audio/AudioBackend.h"

namespace gk {

class AudioEngine {
public:
    /// The process-wide audio engine.
    static AudioEngine* getInstance();

    /// Chooses the backend (not owned; null for silence). Volumes set so far are handed to it.
    void setBackend(AudioBackend* backend);
    /// The backend in use, or null.
    [[nodiscard]] AudioBackend* getBackend() const { return m_backend; }

    /// Starts `file` as the background track (replacing the current one).
    void playBackgroundMusic(const std::string& file, bool loop = false);
    /// Stops the background track.
    void stopBackgroundMusic();
    /// Pauses the background track; resuming continues it.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// Clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    /// The last volume set, after clamping (1 at start).
    [[nodiscard]] float getBackgroundMusicVolume() const { return m_musicVolume; }
    /// True from play until stop (also while paused).
    [[nodiscard]] bool isBackgroundMusicPlaying() const { return m_musicPlaying; }
    [[nodiscard]] bool isBackgroundMusicPaused() const { return m_musicPaused; }

    /// Plays effect `file` once or looping. Returns its id (never 0), or 0 when it could not start.
    unsigned playEffect(const std::string& file, bool loop = false);
    /// Stops the effect with `id` (0 and unknown ids are ignored by the backend).
    void stopEffect(unsigned id);
    /// Stops every playing effect.
    void stopAllEffects();
    /// Clamped to 0..1 (the game's 100 means full volume).
    void setEffectsVolume(float volume);
    /// The last effects volume set, after clamping (1 at start).
    [[nodiscard]] float getEffectsVolume() const { return m_effectsVolume; }

    /// Back to the start state: full volumes, no track, ids from 1, no backend (for tests and hosts).
    void reset();

    /// `volume` limited to 0..1 (NaN gives 0).
    [[nodiscard]] static float clampVolume(float volume);

private:
    AudioEngine() = default;
    AudioBackend* m_backend = nullptr;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    unsigned m_nextEffectId = 1;
};

}  // namespace gk
