#pragma once
// Where the engine's log lines go from the Android library: the system log (logcat) on a device,
// standard error on a desktop JVM.

#include "engine/base/Log.h"

namespace gk::jni {

/// Writes each line with its level and tag; untagged lines get the tag "glimmerkin". Allocates nothing.
class PlatformLog final : public LogSink {
public:
    /// The tag of lines the game logs without one.
    static constexpr const char* kDefaultTag = "glimmerkin";

    void onLog(LogLevel level, const char* tag, const char* text) override;
};

}  // namespace gk::jni
