#pragma once
// What actually makes sound. `AudioEngine` keeps the game-facing state (ids, clamped volumes) and
// forwards every request to one backend: the recording backend in tests and the headless host, a real
// mixer in the window host. File names arrive as the game gave them (asset names).

#include <string>

namespace gk {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts `file` as the background track, replacing any track playing.
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    /// Stops the background track (nothing happens without one).
    virtual void stopBackgroundMusic() = 0;
    /// Pauses the track where it is; `resumeBackgroundMusic` continues from there.
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    /// `volume` already clamped to 0..1.
    virtual void setBackgroundMusicVolume(float volume) = 0;

    /// Starts effect `file` under `id` (never 0) at `volume` (0..1). False when it could not start.
    virtual bool playEffect(unsigned id, const std::string& file, bool loop, float volume) = 0;
    /// Stops the effect started under `id` (an id that is not playing is ignored).
    virtual void stopEffect(unsigned id) = 0;
    /// Stops every playing effect, looping or not.
    virtual void stopAllEffects() = 0;
    /// `volume` already clamped to 0..1; applies to playing and later effects.
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace gk
