#include "engine/platform/JavaContract.h"

#include <cstring>
#include <string>

#include "engine/platform/MainThreadQueue.h"

namespace gk {

bool returnsObject(const JavaMethodSpec& spec)
{
    const char* close = spec.signature ? std::strchr(spec.signature, ')') : nullptr;
    return close != nullptr && (close[1] == 'L' || close[1] == '[');
}

const JavaNotificationSpec* JavaContract::findNotification(std::string_view name) const
{
    for (const JavaNotificationSpec& n : notifications) {
        if (name == n.name) return &n;
    }
    return nullptr;
}

bool postJavaNotification(const JavaContract& contract, const char* name, const char* argument)
{
    const JavaNotificationSpec* notification = name ? contract.findNotification(name) : nullptr;
    if (!notification) return false;
    // The argument belongs to the caller's thread; the handler gets its own copy on the scene thread.
    runOnMainThread(
        [handler = notification->handler, text = std::string(argument ? argument : "")] { handler(text.c_str()); });
    return true;
}

}  // namespace gk
