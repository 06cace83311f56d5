#pragma once
// The engine's audio played by the Java side of the app: every request becomes one static call of
// com/glimmerkin/engine/EngineAudio (a MediaPlayer for the background track and a SoundPool for the
// effects on a device, reading the asset files by name).

#include "engine/audio/AudioBackend.h"

namespace gk::jni {

/// Forwards each request to the Java side through the engine's Java bridge, on the calling (scene)
/// thread. A missing class or method makes the request silent, like every other Java request.
class JavaAudioBackend final : public AudioBackend {
public:
    /// The Java class the requests go to (slash form).
    static constexpr const char* kClassName = "com/glimmerkin/engine/EngineAudio";

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    bool playEffect(unsigned id, const std::string& file, bool loop, float volume) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
};

}  // namespace gk::jni
