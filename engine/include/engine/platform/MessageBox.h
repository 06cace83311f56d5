#pragma once
// Message boxes the game shows the player. A host decides how they appear (a dialog in the window
// host, a trace event in the headless host); without a sink the box is written to the log.

namespace gk {

/// Shows a message box. Not owned by the engine.
class MessageBoxSink {
public:
    virtual ~MessageBoxSink() = default;
    /// Both strings are valid only during the call.
    virtual void onMessageBox(const char* text, const char* title) = 0;
};

/// Routes message boxes to `sink` (not owned; null restores the default, which logs them).
void setMessageBoxSink(MessageBoxSink* sink);

/// Shows `text` under `title` (either may be empty, never null).
void messageBox(const char* text, const char* title);

}  // namespace gk
