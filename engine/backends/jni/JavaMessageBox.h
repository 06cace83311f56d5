#pragma once
// The engine's message boxes shown by the Java side: com/glimmerkin/engine/EngineActivity's static
// showMessageBox(String title, String text), which posts an alert dialog to the UI thread.

#include "engine/platform/MessageBox.h"

namespace gk::jni {

/// Hands each message box to the Java side on the calling (scene) thread; logs it when the Java side
/// has no such method, so that nothing the game shows is lost without a trace.
class JavaMessageBox final : public MessageBoxSink {
public:
    static constexpr const char* kClassName = "com/glimmerkin/engine/EngineActivity";

    void onMessageBox(const char* text, const char* title) override;
};

}  // namespace gk::jni
