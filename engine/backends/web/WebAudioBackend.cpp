/*
 * Checks that a sound exists in the assets and passes the request on to the page's script, which
 * does the playing. No state is kept here: effect ids, volumes and the current track go straight
 * through. Only the two play calls check the file, since the others name none.
 */
#include "web/WebAudioBackend.h"

#include "engine/base/Fail.h"
#include "engine/resources/FileUtils.h"
#include "web/WebJs.h"

namespace gk::web {

// The device's rule: a sound missing from the assets is refused with one line naming it.
#define GK_REFUSE_MISSING_SOUND(file, fallback)                                                                        \
    do {                                                                                                               \
        if (!FileUtils::getInstance()->isFileExist(file))                                                              \
            GK_ERROR_RETURN(fallback, "audio \"%s\": no such sound file in the assets", (file).c_str());               \
    } while (false)

WebAudioBackend::WebAudioBackend() { gk_web_audio_start(); }

void WebAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    // The second argument is left empty because this method returns void: the macro then returns
    // without a value.
    GK_REFUSE_MISSING_SOUND(file, );
    gk_web_audio_play_music(file.c_str(), loop ? 1 : 0);
}

void WebAudioBackend::stopBackgroundMusic() { gk_web_audio_stop_music(); }
void WebAudioBackend::pauseBackgroundMusic() { gk_web_audio_pause_music(); }
void WebAudioBackend::resumeBackgroundMusic() { gk_web_audio_resume_music(); }
void WebAudioBackend::setBackgroundMusicVolume(float volume) { gk_web_audio_music_volume(volume); }

bool WebAudioBackend::playEffect(unsigned id, const std::string& file, bool loop, float volume)
{
    GK_REFUSE_MISSING_SOUND(file, false);
    gk_web_audio_play_effect(id, file.c_str(), loop ? 1 : 0, volume);
    // True means that the file exists and the request was handed over. The script's call returns
    // nothing, so a later failure to decode or play does not show here.
    return true;
}

void WebAudioBackend::stopEffect(unsigned id) { gk_web_audio_stop_effect(id); }
void WebAudioBackend::stopAllEffects() { gk_web_audio_stop_all_effects(); }
void WebAudioBackend::setEffectsVolume(float volume) { gk_web_audio_effects_volume(volume); }

}  // namespace gk::web
