#pragma once
// What a library prints straight to the process's stderr while it starts (ALSA's complaints on a
// machine without a sound card, say), caught and handed to the engine's log as tagged debug lines, so a
// host shows them only when asked to while the one error line that matters still reaches the player.

namespace gk::sdl2 {

class StderrCapture {
public:
    /// Sends stderr to a temporary file until the capture ends (nothing is caught when that fails).
    explicit StderrCapture(const char* tag);
    /// Ends the capture: stderr is back, and every line caught is logged as a debug line with the tag.
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

private:
    const char* m_tag;
    int m_saved = -1;  // the real stderr
    int m_file = -1;  // where it goes meanwhile
};

}  // namespace gk::sdl2
