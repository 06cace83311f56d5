#pragma once
// The game's application delegate: the launch sequence and the background/foreground events.

#include "engine/platform/Application.h"

/// The analytics property the build was made for (the GK_TRACKING_ID build setting).
const char* trackingId();

class AppDelegate : public gk::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    /// Declares the canvas, sends the language, sets 60 frames a second, runs the splash screen and
    /// sets up the tracker; always succeeds.
    bool applicationDidFinishLaunching() override;
    /// Pauses the director and silences the music.
    void applicationDidEnterBackground() override;
    /// Resumes the director and brings the music back to what the sound switch says.
    void applicationWillEnterForeground() override;
};
