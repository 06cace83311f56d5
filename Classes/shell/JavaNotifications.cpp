#include "shell/JavaNotifications.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "shell/AppGlobals.h"
#include "shell/demoClass.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/resources/UserDefault.h"

int parseScaleMyViewText(const char* text)
{
    if (!text) {
        return 0;
    }
    // strtol saturates at LONG_MIN/LONG_MAX where atoi would be undefined; the clamp then keeps the
    // value inside int on platforms whose long is wider.
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

void ScaleMyView(const char* text)
{
    const int n = parseScaleMyViewText(text);
    // n + 1 in 64 bits: INT_MAX + 1 must not overflow.
    ScalePixels = static_cast<float>(static_cast<int64_t>(n) + 1);
    demoClass::ScaleMyView_Global();
    gk::log("%d View Scale", n);
}

void saveShareCallback() { gk::log("Sharing Done"); }

void isAdColonyAdAvailable()
{
    gk::messageBox("AdColony ad Available", "AdColony ad Available");
    gk::UserDefault::getInstance()->setBoolForKey("isAdColonyAdAvailable", true);
    gk::UserDefault::getInstance()->flush();
}

void AdColonyVideoShown()
{
    gk::messageBox("AdColony Video Compelte", "AdColony Video Compelte");
    gk::UserDefault::getInstance()->setBoolForKey("isAdColonyAdAvailable", false);
    gk::UserDefault::getInstance()->flush();
}
