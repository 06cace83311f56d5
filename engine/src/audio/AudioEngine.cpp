/*
 * The single entry point for music and sound effects. It keeps volumes, music state and the effect
 * id counter itself and forwards each request to the backend if one is set. Without a backend the
 * state still changes, so callers can run silently.
 */
#include "engine/audio/AudioEngine.h"

#include <cmath>

namespace gk {

AudioEngine* AudioEngine::getInstance()
{
    static AudioEngine instance;
    return &instance;
}

float AudioEngine::clampVolume(float volume)
{
    // NaN needs its own test, since it fails both range comparisons and would otherwise be passed
    // on.
    if (std::isnan(volume) || volume < 0.0f) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

void AudioEngine::setBackend(AudioBackend* backend) { m_backend = backend; }

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    m_musicPlaying = true;
    m_musicPaused = false;
    if (m_backend) m_backend->playBackgroundMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic()
{
    m_musicPlaying = false;
    m_musicPaused = false;
    if (m_backend) m_backend->stopBackgroundMusic();
}

void AudioEngine::pauseBackgroundMusic()
{
    // Without music there is nothing to mark as paused, yet the backend is still told.
    if (m_musicPlaying) m_musicPaused = true;
    if (m_backend) m_backend->pauseBackgroundMusic();
}

void AudioEngine::resumeBackgroundMusic()
{
    m_musicPaused = false;
    if (m_backend) m_backend->resumeBackgroundMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
    if (m_backend) m_backend->setBackgroundMusicVolume(m_musicVolume);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop)
{
    const unsigned id = m_nextEffectId;
    // Ids count up and skip 0, which means "not started", when the counter wraps.
    m_nextEffectId = m_nextEffectId == ~0u ? 1u : m_nextEffectId + 1;
    if (!m_backend) return id;  // nothing to hear, but the game may still stop it by id later
    // A refused effect returns 0, but its id stays used up.
    return m_backend->playEffect(id, file, loop, m_effectsVolume) ? id : 0u;
}

void AudioEngine::stopEffect(unsigned id)
{
    if (m_backend) m_backend->stopEffect(id);
}

void AudioEngine::stopAllEffects()
{
    if (m_backend) m_backend->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    if (m_backend) m_backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::reset()
{
    // The backend is only let go, neither told to stop nor deleted; its owner must do that.
    m_backend = nullptr;
    m_musicVolume = 1.0f;
    m_effectsVolume = 1.0f;
    m_musicPlaying = false;
    m_musicPaused = false;
    m_nextEffectId = 1;
}

}  // namespace gk
