/*
 * Hands message boxes to the installed sink, or writes them to the log when there is none.
 */
#include "engine/platform/MessageBox.h"

#include <atomic>

#include "engine/base/Log.h"

namespace gk {

namespace {
std::atomic<MessageBoxSink*> g_sink{nullptr};
}  // namespace

void setMessageBoxSink(MessageBoxSink* sink) { g_sink.store(sink, std::memory_order_release); }

void messageBox(const char* text, const char* title)
{
    // Null becomes an empty string, so neither the sink nor %s gets a null pointer.
    text = text ? text : "";
    title = title ? title : "";
    if (MessageBoxSink* sink = g_sink.load(std::memory_order_acquire)) {
        sink->onMessageBox(text, title);
        return;
    }
    log("message box \"%s\": %s", title, text);
}

}  // namespace gk
