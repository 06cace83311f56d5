/*
 * Connects static Java methods of the app's bridge class to the engine's notification queue.
 * Registration checks the contract, publishes it in a shared atomic pointer and binds one function
 * per table entry. When Java calls such a function, its compile-time index finds the entry again,
 * and the entry's name is posted with the text, if it takes one. The contract is read in place on
 * later calls, so it must stay alive and unchanged.
 */
#include "jni/NotificationNatives.h"

#include <array>
#include <atomic>
#include <utility>

#include "engine/base/Fail.h"
#include "jni/JavaText.h"

namespace gk::jni {

namespace {

// The contract the natives deliver to; set once, at library load.
std::atomic<const JavaContract*> g_contract{nullptr};

// Null before a contract is stored, or when the index lies past its table: functions exist for all
// 16 slots, however few are declared.
const JavaNotificationSpec* notificationAt(size_t index)
{
    // The acquire pairs with the release store at registration, so a Java thread that sees the
    // pointer also sees the contract behind it.
    const JavaContract* java = g_contract.load(std::memory_order_acquire);
    return java && index < java->notifications.size() ? &java->notifications[index] : nullptr;
}

// A null `argument` means the notification carries no text.
void deliver(const JavaNotificationSpec& notification, const char* argument)
{
    const JavaContract* java = g_contract.load(std::memory_order_acquire);
    if (!postJavaNotification(*java, notification.name, argument)) {
        GK_ERROR("java notification %s is unknown to the app", notification.name);
    }
}

// One native per table entry: the VM tells the natives apart only by their function pointers.
template <size_t Index>
void JNICALL notifyWithoutText(JNIEnv*, jclass)
{
    if (const JavaNotificationSpec* n = notificationAt(Index)) deliver(*n, nullptr);
}

template <size_t Index>
void JNICALL notifyWithText(JNIEnv* env, jclass, jstring text)
{
    const JavaNotificationSpec* n = notificationAt(Index);
    if (!n) return;
    // `argument` owns the converted text, so it has to outlive the `deliver` call that reads its
    // pointer.
    const JavaText argument(env, text);
    if (argument.isNull()) {
        // A null is no text at all, not the empty text.
        GK_ERROR("%s: the Java side sent null instead of a text; ignored", n->name);
        return;
    }
    deliver(*n, argument.c_str());
}

template <size_t... I>
auto withoutText(std::index_sequence<I...>)
{
    return std::array<void*, sizeof...(I)>{reinterpret_cast<void*>(&notifyWithoutText<I>)...};
}

template <size_t... I>
auto withText(std::index_sequence<I...>)
{
    return std::array<void*, sizeof...(I)>{reinterpret_cast<void*>(&notifyWithText<I>)...};
}

// Slot i of both arrays serves entry i of the contract. With entries {arity 0, arity 1},
// registration takes kWithoutText[0] and kWithText[1].
const auto kWithoutText = withoutText(std::make_index_sequence<kMaxNotificationNatives>());
const auto kWithText = withText(std::make_index_sequence<kMaxNotificationNatives>());

}  // namespace

bool registerNotificationNatives(JNIEnv* env, const JavaContract& java)
{
    // Checked first because the loop below indexes `methods` and both function arrays by entry
    // number.
    if (java.notifications.size() > kMaxNotificationNatives) {
        GK_ERROR_RETURN(false, "the app declares %zu Java notifications; at most %zu can be natives",
                        java.notifications.size(), kMaxNotificationNatives);
    }
    std::array<JNINativeMethod, kMaxNotificationNatives> methods{};
    for (size_t i = 0; i < java.notifications.size(); ++i) {
        const JavaNotificationSpec& n = java.notifications[i];
        if (n.arity != 0 && n.arity != 1) {
            GK_ERROR_RETURN(false, "java notification %s takes %d texts; a native takes none or one", n.name, n.arity);
        }
        const bool takesText = n.arity == 1;
        methods[i] = {const_cast<char*>(n.name), const_cast<char*>(takesText ? "(Ljava/lang/String;)V" : "()V"),
                      takesText ? kWithText[i] : kWithoutText[i]};
    }
    // Published before RegisterNatives, since Java may call a native as soon as it is bound; with
    // no contract stored that call would be dropped silently.
    g_contract.store(&java, std::memory_order_release);

    jclass bridge = env->FindClass(java.notificationClass);
    if (!bridge) {
        // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        GK_ERROR("no Java class %s: its notifications cannot reach the app", java.notificationClass);
        return false;
    }
    const jint status = env->RegisterNatives(bridge, methods.data(), static_cast<jint>(java.notifications.size()));
    env->DeleteLocalRef(bridge);
    if (status != JNI_OK) {
        env->ExceptionClear();
        GK_ERROR("%s: the VM refused the app's notification natives", java.notificationClass);
        return false;
    }
    return true;
}

}  // namespace gk::jni
