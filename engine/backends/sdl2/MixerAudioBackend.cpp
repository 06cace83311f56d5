/*
 * Plays one music track and many effects through SDL_mixer. m_open is the gate: without a device,
 * no method after the constructor touches the mixer. An effect passes from playEffect through
 * chunkFor, which finds or loads its samples, to playOnFreeChannel, which picks a channel. Two
 * tables then tie the effect to that channel, m_channelOwner by channel and m_channelOfEffect by
 * id. Neither is told when a sound ends, so an entry can outlive its sound, and lookups by id
 * compare both tables before they act on a channel.
 */
#include "sdl2/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Fail.h"
#include "engine/resources/FileUtils.h"
#include "sdl2/StderrCapture.h"

namespace gk {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kInitialChannels = 16;
// The game never has many effects at once; past this a new effect is refused rather than growing forever.
constexpr int kMaxChannels = 256;
}  // namespace

int MixerAudioBackend::mixerVolume(float volume)
{
    // Written as a negated test so that NaN, which fails every comparison, also gives silence.
    if (!(volume > 0.f)) return 0;
    if (volume >= 1.f) return MIX_MAX_VOLUME;
    // Rounds to the nearest step: 0.3 * 128 = 38.4 gives 38, and 0.5 gives 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

MixerAudioBackend::MixerAudioBackend()
{
    // The sound libraries print their own complaints while they look for a device (ALSA's without a
    // card): those become debug lines, and a missing device is the one error line below.
    std::string problem;
    {
        // The capture lasts only for this inner block, so stderr is back before the error line
        // below is logged.
        const sdl2::StderrCapture capture("audio");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = SDL_GetError();
        } else {
            Mix_Init(MIX_INIT_MP3);
            if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
                // Copied before the subsystem is shut down, because SDL keeps the message in a
                // buffer that later calls may overwrite.
                problem = Mix_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!problem.empty()) {
        GK_ERROR("no sound device (%s): playing without sound", problem.c_str());
        return;
    }
    m_open = true;
    // Sized by what the mixer says it allocated, not by what was asked for, so that each index is
    // a real channel number.
    m_channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend()
{
    // A failed constructor has already given back what it opened.
    if (!m_open) return;
    // Playback stops first, then the samples are freed, and the device closes last, so nothing is
    // freed while it is still being mixed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music != nullptr) Mix_FreeMusic(m_music);
    for (auto& [file, chunk] : m_chunks) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    if (!m_open) return;
    Mix_HaltMusic();
    // The same file asked for again keeps its loaded track and only starts over. m_musicFile
    // counts only while m_music is set, so a failed load is tried again on the next call.
    if (m_music != nullptr && m_musicFile != file) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    if (m_music == nullptr) {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
        if (path.empty()) return;
        m_music = Mix_LoadMUS(path.c_str());
        if (m_music == nullptr) {
            GK_ERROR("cannot play music %s (%s)", path.c_str(), Mix_GetError());
            return;
        }
        m_musicFile = file;
    }
    Mix_PlayMusic(m_music, loop ? -1 : 0);
}

void MixerAudioBackend::stopBackgroundMusic()
{
    if (m_open) Mix_HaltMusic();
}

void MixerAudioBackend::pauseBackgroundMusic()
{
    if (m_open) Mix_PauseMusic();
}

void MixerAudioBackend::resumeBackgroundMusic()
{
    if (m_open) Mix_ResumeMusic();
}

void MixerAudioBackend::setBackgroundMusicVolume(float volume)
{
    if (m_open) Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& file)
{
    const auto found = m_chunks.find(file);
    if (found != m_chunks.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (!path.empty()) {
        chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) GK_ERROR("cannot play sound %s (%s)", path.c_str(), Mix_GetError());
    }
    // A file that failed is remembered too, so its error line appears once and not on every tap.
    m_chunks.emplace(file, chunk);
    return chunk;
}

// Channel -1 asks the mixer for its first free channel. If that fails, the pool is doubled and the
// sound tried once more: 16 channels become 32, then 64, 128 and 256, where growth ends. Returns a
// negative number when the sound could not be started.
int MixerAudioBackend::playOnFreeChannel(Mix_Chunk* chunk, bool loop)
{
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(m_channelOwner.size()) < kMaxChannels) {
        const int grown = std::min(kMaxChannels, static_cast<int>(m_channelOwner.size()) * 2);
        // The table grows with the mixer, and new channels start with no owner.
        m_channelOwner.resize(static_cast<size_t>(Mix_AllocateChannels(grown)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

bool MixerAudioBackend::playEffect(unsigned id, const std::string& file, bool loop, float volume)
{
    if (!m_open) return false;
    Mix_Chunk* chunk = chunkFor(file);
    if (chunk == nullptr) return false;
    const int channel = playOnFreeChannel(chunk, loop);
    if (channel < 0) {
        GK_ERROR_RETURN(false, "no free mixer channel for %s", file.c_str());
    }
    Mix_Volume(channel, mixerVolume(volume));
    // The channel may last have played another effect; that one's id no longer reaches it.
    const auto index = static_cast<size_t>(channel);
    if (index < m_channelOwner.size()) {
        // If channel 3 last played id 7 and now gets id 9, the entry for 7 goes, so a late
        // stopEffect(7) finds nothing and cannot cut off 9.
        if (m_channelOwner[index] != 0) m_channelOfEffect.erase(m_channelOwner[index]);
        m_channelOwner[index] = id;
    }
    // Set after the erase above, so an id played again on its own old channel keeps its entry.
    m_channelOfEffect[id] = channel;
    return true;
}

void MixerAudioBackend::stopEffect(unsigned id)
{
    if (!m_open) return;
    const auto found = m_channelOfEffect.find(id);
    if (found == m_channelOfEffect.end()) return;
    const int channel = found->second;
    const auto index = static_cast<size_t>(channel);
    // Halts only when the channel still belongs to this id. The id's entry is dropped either way.
    if (index < m_channelOwner.size() && m_channelOwner[index] == id) {
        Mix_HaltChannel(channel);
        m_channelOwner[index] = 0;
    }
    m_channelOfEffect.erase(found);
}

void MixerAudioBackend::stopAllEffects()
{
    if (!m_open) return;
    // Music does not play on a mixer channel, so it carries on.
    Mix_HaltChannel(-1);
    std::fill(m_channelOwner.begin(), m_channelOwner.end(), 0u);
    m_channelOfEffect.clear();
}

bool MixerAudioBackend::isEffectPlaying(unsigned id) const
{
    if (!m_open) return false;
    const auto found = m_channelOfEffect.find(id);
    if (found == m_channelOfEffect.end()) return false;
    const auto index = static_cast<size_t>(found->second);
    // The tables alone cannot tell that a sound has run out, so the mixer is asked as well.
    return index < m_channelOwner.size() && m_channelOwner[index] == id && Mix_Playing(found->second) != 0;
}

bool MixerAudioBackend::isMusicPlaying() const { return m_open && Mix_PlayingMusic() != 0; }
bool MixerAudioBackend::isMusicPaused() const { return m_open && Mix_PausedMusic() != 0; }

void MixerAudioBackend::setEffectsVolume(float volume)
{
    m_effectsVolume = volume;
    // Channel -1 means all allocated channels, so this replaces the volume each one got in
    // playEffect.
    if (m_open) Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace gk
