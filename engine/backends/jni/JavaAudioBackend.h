#pragma once
// The engine's audio played by the Java side of the app: every request becomes one static call of
// the app's engine-audio class (a MediaPlayer for the background track and a SoundPool for the
// effects on a device, reading the asset files by name).

#include <string>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"

namespace gk::jni {

/// Forwards each request to the Java side through the engine's Java bridge, on the calling (scene)
/// thread. A missing class or method makes the request silent, like every other Java request. A sound
/// file missing from the assets is refused with one error line naming it (once per name).
class JavaAudioBackend final : public AudioBackend {
public:
    /// `javaClass` (slash form; not copied: a string that lives as long as the backend) is the app's
    /// class whose static methods play the sounds.
    explicit JavaAudioBackend(const char* javaClass) : m_javaClass(javaClass) {}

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
    /// True when `file` is an asset; remembers the answer, so a sound played on every touch costs a
    /// set lookup and no allocation after its first time.
    bool isSoundFile(const std::string& file);
    /// Looks `method` up on the Java class, calls it with `args` and releases every local reference
    /// it made; nothing when the Java side has no such method.
    template <class... Args>
    void callVoid(const char* method, const char* signature, Args... args);

    const char* m_javaClass;

    std::unordered_set<std::string> m_present;
    std::unordered_set<std::string> m_missing;
};

}  // namespace gk::jni
