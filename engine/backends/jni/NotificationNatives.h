#pragma once
// The Java side's notifications as natives of the app's bridge class, registered at library load
// from the app's Java contract, so no native of the app is spelled out by hand.

#include <jni.h>

#include "engine/platform/JavaContract.h"

namespace gk::jni {

/// Most notifications one contract may declare.
inline constexpr size_t kMaxNotificationNatives = 16;

/// Registers each notification of `java` as a static native void method of its
/// `notificationClass`: "()V" for arity 0, "(Ljava/lang/String;)V" for arity 1. The natives may be
/// called from any Java thread; each queues the app's handler for the scene thread's next frame, and
/// a null string argument is refused with one error line. `java` must outlive the library. False,
/// with one error line and no exception pending, when the class is missing or the VM refuses.
bool registerNotificationNatives(JNIEnv* env, const JavaContract& java);

}  // namespace gk::jni
