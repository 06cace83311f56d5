#pragma once
// Real sound for the window host through SDL2_mixer: the background track as Mix_Music, effects as
// cached Mix_Chunks each on a mixer channel of its own, so a looping effect can be stopped by the id
// the game got when it started.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace gk {

class MixerAudioBackend final : public AudioBackend {
public:
    /// Opens the audio device (44.1 kHz stereo). `isOk()` is false, with one error line, when there is
    /// none; the backend then plays nothing and refuses every effect.
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    [[nodiscard]] bool isOk() const { return m_open; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    bool playEffect(unsigned id, const std::string& file, bool loop, float volume) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    /// True while the effect started under `id` is still sounding on its channel.
    [[nodiscard]] bool isEffectPlaying(unsigned id) const;
    /// True while the background track plays (also while paused) / is paused.
    [[nodiscard]] bool isMusicPlaying() const;
    [[nodiscard]] bool isMusicPaused() const;
    /// Mixer channels allocated so far.
    [[nodiscard]] int getChannelCount() const { return static_cast<int>(m_channelOwner.size()); }

    /// Mixer volume (0..128) for an engine volume (0..1).
    [[nodiscard]] static int mixerVolume(float volume);

private:
    Mix_Chunk* chunkFor(const std::string& file);
    int playOnFreeChannel(Mix_Chunk* chunk, bool loop);

    bool m_open = false;
    _Mix_Music* m_music = nullptr;
    std::string m_musicFile;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;  // owned; null for files that failed to load
    std::vector<unsigned> m_channelOwner;  // effect id per channel, 0 for none
    std::unordered_map<unsigned, int> m_channelOfEffect;
    float m_effectsVolume = 1.f;
};

}  // namespace gk
