#pragma once
// Natives of com/glimmerkin/engine/EngineTestHooks, built into the library only with
// GK_JNI_TEST_HOOKS (the JVM test's build, never a release): read the store and the running scene,
// collect the log, and count the JNI local references that outgoing calls leave behind.

namespace gk::jni {

/// Called at library load: puts a log sink in front of the system log that also keeps every line
/// for `EngineTestHooks.takeLog`.
void installTestHooks();

}  // namespace gk::jni
