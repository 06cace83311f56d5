#pragma once
// The engine's log call: printf-style lines handed to one sink (stderr unless a host plugs in its own).
//
// Lines are formatted into a fixed stack buffer, so logging a line of ordinary length allocates
// nothing; a longer line is still delivered whole. Sinks are called on the logging thread.

#include <cstdarg>

namespace gk {

/// What kind of line a sink receives: `log` lines, tagged debug lines and engine-level errors.
enum class LogLevel { Info, Debug, Error };

/// Receives every finished line (no trailing newline). Not owned by the engine.
class LogSink {
public:
    virtual ~LogSink() = default;
    /// `tag` is "" for untagged lines; `text` is valid only during the call.
    virtual void onLog(LogLevel level, const char* tag, const char* text) = 0;
};

/// Routes all lines to `sink` (not owned; null restores the stderr sink).
void setLogSink(LogSink* sink);
/// The sink lines go to now (never null).
[[nodiscard]] LogSink* getLogSink();

/// One diagnostic line, printf-style.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// One debug line with a tag (for example "AnalyticsJni").
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// One engine-level error line: a missing asset, an unreadable file, a refused call.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// `va_list` form used by wrappers; `tag` may be null for none.
void logV(LogLevel level, const char* tag, const char* format, va_list args);

}  // namespace gk
