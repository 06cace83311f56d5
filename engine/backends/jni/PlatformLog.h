#pragma once
// Where the engine's log lines go from the Android library: the system log (logcat) on a device,
// standard error on a desktop JVM.

#include "engine/base/Log.h"

namespace gk::jni {

/// Writes each line with its level and tag; untagged lines get the app's tag. Allocates nothing.
class PlatformLog final : public LogSink {
public:
    /// `appTag` (not copied: a string that lives as long as the sink) tags the lines logged without one.
    explicit PlatformLog(const char* appTag) : m_appTag(appTag) {}

    void onLog(LogLevel level, const char* tag, const char* text) override;

private:
    const char* m_appTag;
};

}  // namespace gk::jni
