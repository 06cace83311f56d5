#pragma once
// The engine's message boxes shown by the Java side: the app's engine-activity class's static
// showMessageBox(String title, String text), which posts an alert dialog to the UI thread.

#include "engine/platform/MessageBox.h"

namespace gk::jni {

/// Hands each message box to the Java side on the calling (scene) thread; logs it when the Java side
/// has no such method, so that nothing the game shows is lost without a trace.
class JavaMessageBox final : public MessageBoxSink {
public:
    /// `javaClass` (slash form; not copied: a string that lives as long as the sink) is the app's
    /// class with the static showMessageBox.
    explicit JavaMessageBox(const char* javaClass) : m_javaClass(javaClass) {}

    void onMessageBox(const char* text, const char* title) override;

private:
    const char* m_javaClass;
};

}  // namespace gk::jni
