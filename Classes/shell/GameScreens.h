#pragma once
// Every screen of the game and the one way to open one. A screen never includes another screen: it
// names the next one by its id and `openScreen` builds it from this table, so a new screen is one id
// and one line of the table. Tools that must reach each screen (the monkey run) open them from here.
//
// The build holds every screen to this: each compiles seeing only the shell and its own files
// (Classes/CMakeLists.txt), so an include of another screen does not compile.

#include <span>

#include "engine/scene/Scene.h"

/// The game's screens by the class name of their layer, in the order the player first meets them.
enum class ScreenId { SplashActivity, HelloWorld, viewselect, SpaView, HairSalon, makeup, dressup };

/// How a screen takes over from the running one.
enum class ScreenTransition {
    cut,  ///< at once (every scene change but one)
    slideInFromRight,  ///< slid in from the right over `kSlideInSeconds` (the select screen's activities)
};

/// Length of the slide-in, in seconds.
inline constexpr float kSlideInSeconds = 1.0f;

struct GameScreen {
    ScreenId id;
    const char* layerName;
    gk::Scene* (*scene)();
};

/// The game's screens, in the order of `ScreenId`.
std::span<const GameScreen> gameScreens();

/// A new scene holding screen `id` (autoreleased); null when its creation failed (a missing picture)
/// or when `id` is not one of the table's (misuse: an error line, and an assert in a debug build).
gk::Scene* createScreen(ScreenId id);

/// Builds screen `id` and lets it replace the running scene as `transition` says (the change takes
/// effect at the next frame). False, and nothing changes, when the screen could not be built or `id` is
/// not one of the table's (misuse: an error line, and an assert in a debug build).
bool openScreen(ScreenId id, ScreenTransition transition);
