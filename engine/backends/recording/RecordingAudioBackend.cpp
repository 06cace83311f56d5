/*
 * Stands in for a sound player by turning each request into an AudioOp that is stored and then
 * shown to the observer. Beside that log it keeps a small model of the playback state: the current
 * track, its pause flag and the ids of looping effects. Each operation updates the model before it
 * records, so an observer that queries the backend sees the state after the request.
 */
#include "recording/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/base/Fail.h"
#include "engine/resources/FileUtils.h"

namespace gk {

const char* audioOpName(AudioOp::Kind kind)
{
    switch (kind) {
    case AudioOp::Kind::PlayBackgroundMusic:
        return "playBackgroundMusic";
    case AudioOp::Kind::StopBackgroundMusic:
        return "stopBackgroundMusic";
    case AudioOp::Kind::PauseBackgroundMusic:
        return "pauseBackgroundMusic";
    case AudioOp::Kind::ResumeBackgroundMusic:
        return "resumeBackgroundMusic";
    case AudioOp::Kind::SetBackgroundMusicVolume:
        return "setBackgroundMusicVolume";
    case AudioOp::Kind::PlayEffect:
        return "playEffect";
    case AudioOp::Kind::StopEffect:
        return "stopEffect";
    case AudioOp::Kind::StopAllEffects:
        return "stopAllEffects";
    case AudioOp::Kind::SetEffectsVolume:
        return "setEffectsVolume";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about a new kind without a name.
    return "?";
}

bool RecordingAudioBackend::assetExists(const std::string& file)
{
    FileUtils* files = FileUtils::getInstance();
    if (files->isFileExist(file)) return true;
    GK_ERROR("audio \"%s\": no such sound file in the assets", file.c_str());
    return false;
}

void RecordingAudioBackend::record(AudioOp op)
{
    m_ops.push_back(std::move(op));
    // The reference points into `m_ops`, so an observer that needs the op later must copy it: the
    // next request may reallocate the vector.
    if (m_observer) m_observer->onAudioOp(m_ops.back());
}

void RecordingAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    // Called for its error line alone; a missing file still becomes the current track.
    assetExists(file);
    m_track = file;
    m_paused = false;
    AudioOp op;
    op.kind = AudioOp::Kind::PlayBackgroundMusic;
    op.file = file;
    op.loop = loop;
    record(std::move(op));
}

void RecordingAudioBackend::stopBackgroundMusic()
{
    m_track.clear();
    m_paused = false;
    AudioOp op;
    op.kind = AudioOp::Kind::StopBackgroundMusic;
    record(std::move(op));
}

void RecordingAudioBackend::pauseBackgroundMusic()
{
    // With no track there is nothing to pause, so the flag stays false although the request is
    // recorded.
    if (!m_track.empty()) m_paused = true;
    AudioOp op;
    op.kind = AudioOp::Kind::PauseBackgroundMusic;
    record(std::move(op));
}

void RecordingAudioBackend::resumeBackgroundMusic()
{
    m_paused = false;
    AudioOp op;
    op.kind = AudioOp::Kind::ResumeBackgroundMusic;
    record(std::move(op));
}

void RecordingAudioBackend::setBackgroundMusicVolume(float volume)
{
    AudioOp op;
    op.kind = AudioOp::Kind::SetBackgroundMusicVolume;
    op.volume = volume;
    record(std::move(op));
}

bool RecordingAudioBackend::playEffect(unsigned id, const std::string& file, bool loop, float volume)
{
    const bool exists = assetExists(file);
    // An id is added on every looping start, so starting the same id twice lists it twice.
    if (exists && loop) m_looping.push_back(id);
    AudioOp op;
    op.kind = AudioOp::Kind::PlayEffect;
    op.file = file;
    op.loop = loop;
    // A missing file is recorded with id 0 in place of the caller's id, which lets a reader of the
    // ops tell that the effect did not start.
    op.id = exists ? id : 0u;
    op.volume = volume;
    record(std::move(op));
    return exists;
}

void RecordingAudioBackend::stopEffect(unsigned id)
{
    // Removes every entry with this id; an id that is not looping changes nothing, yet the stop is
    // still recorded.
    m_looping.erase(std::remove(m_looping.begin(), m_looping.end(), id), m_looping.end());
    AudioOp op;
    op.kind = AudioOp::Kind::StopEffect;
    op.id = id;
    record(std::move(op));
}

void RecordingAudioBackend::stopAllEffects()
{
    m_looping.clear();
    AudioOp op;
    op.kind = AudioOp::Kind::StopAllEffects;
    record(std::move(op));
}

void RecordingAudioBackend::setEffectsVolume(float volume)
{
    AudioOp op;
    op.kind = AudioOp::Kind::SetEffectsVolume;
    op.volume = volume;
    record(std::move(op));
}

}  // namespace gk
