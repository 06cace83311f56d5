#pragma once
// The engine's Java bridge over the real JNI, for the Android library (and a desktop JVM).

#include <jni.h>

namespace gk::jni {

/// Makes the Java bridge call Java through `vm`; null leaves the app without a Java side. A thread
/// the VM has not seen is attached on its first call and detached when it ends. A failed lookup
/// clears its exception and reports not found; an exception thrown by a called method is cleared
/// and logged. Strings are made from standard UTF-8.
void useJavaVM(JavaVM* vm);

/// The VM given to `useJavaVM`, or null.
[[nodiscard]] JavaVM* getJavaVM();

}  // namespace gk::jni
