#pragma once
// Sound in the browser: Web Audio plays the game's mp3 files, decoded by the browser once each. The
// background track loops with pause, resume and volume; effects play once or loop, each under its id.
// Where the browser holds sound back until the player first touches the page (autoplay rules), what
// was started waits and plays from that touch on. Without Web Audio the game runs silent after one
// console line.

#include "engine/audio/AudioBackend.h"

namespace gk::web {

class WebAudioBackend final : public AudioBackend {
public:
    /// Makes the page's audio context (once a page).
    WebAudioBackend();

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    /// False, with one error line naming it, for a sound missing from the assets.
    bool playEffect(unsigned id, const std::string& file, bool loop, float volume) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
};

}  // namespace gk::web
