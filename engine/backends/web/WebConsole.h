#pragma once
// The engine's log lines and message boxes on the page: error lines are console errors (what a
// developer's console and the page test look for), other lines console logs; a message box is shown
// by the page (`Module.showMessage(title, text)`, never blocking the game) and logged.

#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"

namespace gk::web {

class ConsoleLog final : public LogSink {
public:
    void onLog(LogLevel level, const char* tag, const char* text) override;
};

class PageMessageBoxes final : public MessageBoxSink {
public:
    void onMessageBox(const char* text, const char* title) override;
};

/// Writes one line on the console: level 0 log, 1 warning, 2 error.
void consoleLine(int level, const char* text);

// What the host tells the page (its script shows, and tests read, these).
/// A readable note in place of the game (no WebGL, the game could not start).
void showPageProblem(const char* text);
/// The game has launched; the page's `glimmerkin` calls work from now on.
void tellPageLaunched();
/// The first frame was drawn at `ms` on the page's clock (milliseconds since navigation).
void tellPageFirstFrame(double ms);
/// `Module.webReport()`: what sound, storage and sharing did (for the page test).
void installPageReport();

}  // namespace gk::web
