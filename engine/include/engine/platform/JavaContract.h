#pragma once
// What an app expects of the Java side of the application and takes from it, declared once by the
// app: the static Java methods it calls (class, name, JNI signature) and the notifications the Java
// side sends in (static native methods of one bridge class, each taking no or one string argument).
//
// Hosts read the declaration to stand the Java side in, the headless script to check its `java`
// lines, a window host to offer the notifications on keys, and the Android library to register the
// natives, so none of them needs to know the app.

#include <cstddef>
#include <span>
#include <string_view>

namespace gk {

/// A static Java method the app calls.
struct JavaMethodSpec {
    const char* className;  ///< slash form, "com/example/app/Main"
    const char* method;
    const char* signature;  ///< JNI form, "(Ljava/lang/String;)V"
};

/// True when `spec`'s signature returns an object or an array (a local reference the caller releases).
[[nodiscard]] bool returnsObject(const JavaMethodSpec& spec);

/// A notification the Java side sends in: a static native void method of the bridge class.
struct JavaNotificationSpec {
    const char* name;  ///< the native method's name, also the headless script's `java NAME`
    int arity;  ///< string arguments: 0 or 1
    /// What the app does, on the scene thread; `argument` is "" for a notification without one.
    void (*handler)(const char* argument);
    /// An argument typical of the Java side, which a window host's key sends; null when arity is 0.
    const char* exampleArgument;
};

/// Everything the app declares about the Java side. The tables are the app's; spans never own.
struct JavaContract {
    std::span<const JavaMethodSpec> calls;
    /// The Java class (slash form) whose static natives are the notifications.
    const char* notificationClass;
    std::span<const JavaNotificationSpec> notifications;

    /// The notification called `name`, or null.
    [[nodiscard]] const JavaNotificationSpec* findNotification(std::string_view name) const;
};

/// Queues `name`'s handler, with a copy of `argument` (null reads as ""), for the start of the scene
/// thread's next frame. Callable from any thread. False, and nothing queued, for a name the contract
/// does not declare.
bool postJavaNotification(const JavaContract& contract, const char* name, const char* argument);

}  // namespace gk
