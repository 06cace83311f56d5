#pragma once
// The app's Java side as the desktop hosts and tests stand it in: every static Java method the game
// calls exists and records its call; those returning the main activity hand back a placeholder object.

#include <string>
#include <utility>
#include <vector>

namespace gk {

class StandInJava;

/// Java classes of the app's Java side (slash form).
inline constexpr const char* kJavaMainActivity = "com/glimmerkin/winter/glimmerkin";
inline constexpr const char* kJavaEngineActivity = "com/glimmerkin/engine/EngineActivity";
inline constexpr const char* kJavaBridge = "com/glimmerkin/winter/AndroidJNI";
inline constexpr const char* kJavaAnalytics = "com/glimmerkin/winter/Analytics";

/// A (class, method) left out of the Java side; an empty method leaves out the whole class.
using JavaRemoval = std::pair<std::string, std::string>;

/// Registers every method the game calls on `java`, except the ones `removed` names.
void installGameJavaSide(StandInJava& java, const std::vector<JavaRemoval>& removed = {});

/// Number of methods a complete Java side has.
[[nodiscard]] int gameJavaMethodCount();

}  // namespace gk
