#pragma once
// The application: the one object that receives the launch, background and foreground events.

namespace gk {

/// Base class of the game's application delegate. Exactly one lives at a time; it registers itself on
/// construction and unregisters on destruction.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The launch sequence; false when the game could not start.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The app went to the background.
    virtual void applicationDidEnterBackground() = 0;
    /// The app is about to return to the foreground.
    virtual void applicationWillEnterForeground() = 0;

    /// The live application, or null when none exists.
    static Application* getInstance();

    /// Raises the launch event. Returns 0 when launching succeeded, 1 when it reported failure.
    int run();
};

}  // namespace gk
