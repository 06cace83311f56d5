/*
 * Turns printf-style calls into finished lines and hands each to one process-wide sink, stderr
 * unless another is set. The variadic functions differ only in level and tag; they all go through
 * logV, which formats the text, and deliver, which passes it on. The sink pointer is atomic, so it
 * can be changed while other threads log.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

namespace gk {

namespace {

class StderrSink final : public LogSink {
public:
    void onLog(LogLevel level, const char* tag, const char* text) override
    {
        // One fprintf per line keeps lines from different threads whole.
        if (level == LogLevel::Error) {
            std::fprintf(stderr, "error: %s\n", text);
        } else if (tag[0] != '\0') {
            std::fprintf(stderr, "%s: %s\n", tag, text);
        } else {
            std::fprintf(stderr, "%s\n", text);
        }
    }
};

// Built on first use, so logging from another file's static initializer works.
StderrSink& stderrSink()
{
    static StderrSink sink;
    return sink;
}

// Null stands for the stderr sink.
std::atomic<LogSink*> g_sink{nullptr};

constexpr size_t kStackLine = 1024;  // bytes; covers every line the game writes

void deliver(LogLevel level, const char* tag, char* text, size_t length)
{
    // A format ending in a newline still makes one line.
    if (length > 0 && text[length - 1] == '\n') text[length - 1] = '\0';
    getLogSink()->onLog(level, tag ? tag : "", text);
}

}  // namespace

// The sink is not owned and must outlive its use; another thread may still be inside the old one
// when this returns.
void setLogSink(LogSink* sink) { g_sink.store(sink, std::memory_order_release); }

LogSink* getLogSink()
{
    LogSink* sink = g_sink.load(std::memory_order_acquire);
    return sink ? sink : &stderrSink();
}

void logV(LogLevel level, const char* tag, const char* format, va_list args)
{
    char line[kStackLine];
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    const int needed = std::vsnprintf(line, sizeof line, format, args);
    if (needed < 0) {
        va_end(again);
        deliver(LogLevel::Error, "", line, std::strlen(std::strcpy(line, "log: bad format string")));
        return;
    }
    // needed leaves out the terminator: 1023 characters fit, 1024 take the long path with a
    // 1025-byte buffer.
    if (static_cast<size_t>(needed) < sizeof line) {
        va_end(again);
        deliver(level, tag, line, static_cast<size_t>(needed));
        return;
    }
    // Rare long line: format again into a buffer of the right size rather than cut it.
    std::string longLine(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(longLine.data(), longLine.size(), format, again);
    va_end(again);
    deliver(level, tag, longLine.data(), static_cast<size_t>(needed));
}

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logV(LogLevel::Info, nullptr, format, args);
    va_end(args);
}

void logTagged(const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logV(LogLevel::Debug, tag, format, args);
    va_end(args);
}

void logError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logV(LogLevel::Error, nullptr, format, args);
    va_end(args);
}

}  // namespace gk
