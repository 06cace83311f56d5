/*
 * Passes each engine log line to the system log on Android and to standard error elsewhere,
 * replacing a null or empty tag with the app's own.
 */
#include "jni/PlatformLog.h"

#if defined(__ANDROID__)
#include <android/log.h>
#else
#include <cstdio>
#endif

namespace gk::jni {

void PlatformLog::onLog(LogLevel level, const char* tag, const char* text)
{
    const char* shownTag = (tag && *tag) ? tag : m_appTag;
#if defined(__ANDROID__)
    // Info is the fallback for levels other than Debug and Error.
    int priority = ANDROID_LOG_INFO;
    if (level == LogLevel::Debug) priority = ANDROID_LOG_DEBUG;
    if (level == LogLevel::Error) priority = ANDROID_LOG_ERROR;
    __android_log_write(priority, shownTag, text);
#else
    const char* letter = level == LogLevel::Error ? "E" : level == LogLevel::Debug ? "D" : "I";
    std::fprintf(stderr, "%s/%s: %s\n", letter, shownTag, text);
#endif
}

}  // namespace gk::jni
