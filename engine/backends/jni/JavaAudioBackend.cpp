/*
 * Passes audio requests on to static methods of one Java class. Starting music or an effect first
 * checks through isSoundFile() that the file exists, then converts its name to a Java string; the
 * remaining requests go straight through callVoid(). Nothing comes back from Java, so a caller
 * learns only whether an effect was handed over.
 */
#include "jni/JavaAudioBackend.h"

#include <cstdint>

#include "engine/base/Fail.h"
#include "engine/platform/JavaBridge.h"
#include "engine/resources/FileUtils.h"

namespace gk::jni {

namespace {

// The effect ids and the Java side's int: the engine's ids start at 1 and count up.
int32_t javaId(unsigned id) { return static_cast<int32_t>(id); }

}  // namespace

template <class... Args>
void JavaAudioBackend::callVoid(const char* method, const char* signature, Args... args)
{
    const JavaMethod m = JavaBridge::getStaticMethod(m_javaClass, method, signature);
    // A failed lookup carries no class reference, so there is nothing to release on this path.
    if (!m.found) {
        return;
    }
    JavaBridge::callStaticVoid(m, args...);
    JavaBridge::deleteLocalRef(m.classRef);
}

// Both answers are kept for the backend's lifetime: a file that appears after being found missing
// is still refused, and its error line is not repeated.
bool JavaAudioBackend::isSoundFile(const std::string& file)
{
    if (m_present.count(file) != 0) {
        return true;
    }
    if (m_missing.count(file) != 0) {
        return false;
    }
    if (FileUtils::getInstance()->isFileExist(file)) {
        m_present.insert(file);
        return true;
    }
    GK_ERROR("audio \"%s\": no such sound file in the assets", file.c_str());
    m_missing.insert(file);
    return false;
}

void JavaAudioBackend::playBackgroundMusic(const std::string& file, bool loop)
{
    if (!isSoundFile(file)) {
        return;
    }
    const JavaMethod m = JavaBridge::getStaticMethod(m_javaClass, "playBackgroundMusic", "(Ljava/lang/String;Z)V");
    if (!m.found) {
        return;
    }
    JavaObject name = JavaBridge::newString(file.c_str());
    // The arguments must follow the signature in order and type: the string, then the boolean.
    JavaBridge::callStaticVoid(m, name, loop);
    // A native thread may not return to Java for a long time, so local references would pile up if
    // they were not released after each call.
    JavaBridge::deleteLocalRef(name);
    JavaBridge::deleteLocalRef(m.classRef);
}

void JavaAudioBackend::stopBackgroundMusic() { callVoid("stopBackgroundMusic", "()V"); }

void JavaAudioBackend::pauseBackgroundMusic() { callVoid("pauseBackgroundMusic", "()V"); }

void JavaAudioBackend::resumeBackgroundMusic() { callVoid("resumeBackgroundMusic", "()V"); }

void JavaAudioBackend::setBackgroundMusicVolume(float volume) { callVoid("setBackgroundMusicVolume", "(F)V", volume); }

// False means the file or the Java method is missing; an exception thrown in Java does not change
// the result.
bool JavaAudioBackend::playEffect(unsigned id, const std::string& file, bool loop, float volume)
{
    if (!isSoundFile(file)) {
        return false;
    }
    const JavaMethod m = JavaBridge::getStaticMethod(m_javaClass, "playEffect", "(ILjava/lang/String;ZF)V");
    if (!m.found) {
        return false;
    }
    // Fire and forget, like every request to the Java side: the SoundPool loads and plays later on
    // its own thread, so "started" means "handed over".
    JavaObject name = JavaBridge::newString(file.c_str());
    JavaBridge::callStaticVoid(m, javaId(id), name, loop, volume);
    JavaBridge::deleteLocalRef(name);
    JavaBridge::deleteLocalRef(m.classRef);
    return true;
}

// The id is passed on unchecked; whether such an effect is playing is left to the Java side.
void JavaAudioBackend::stopEffect(unsigned id) { callVoid("stopEffect", "(I)V", javaId(id)); }

void JavaAudioBackend::stopAllEffects() { callVoid("stopAllEffects", "()V"); }

void JavaAudioBackend::setEffectsVolume(float volume) { callVoid("setEffectsVolume", "(F)V", volume); }

}  // namespace gk::jni
