#pragma once
// Natives of com/glimmerkin/engine/EngineTestHooks, built only into the JVM test's copy of the library
// (libglimmerkin-test-hooks.so, never libglimmerkin.so): read the store and the running scene,
// collect the log, and count the JNI local references that outgoing calls leave behind.

namespace gk::jni {

/// Called at library load: puts a log sink in front of the system log that also keeps every line
/// for `EngineTestHooks.takeLog`.
void installTestHooks();

}  // namespace gk::jni
