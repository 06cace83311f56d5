/*
 * Gathers the Java calls and notifications into one constant contract and carries out the three
 * shapes of call. Each call function looks the method up first, gives up with false when it is not
 * found, and otherwise calls it and then releases the local references it holds.
 */
#include "shell/JavaContract.h"

#include "shell/JavaNotifications.h"
#include "engine/platform/JavaBridge.h"

namespace {

constexpr gk::JavaMethodSpec kCalls[] = {
    JavaCall::showMore,
    JavaCall::hideMore,
    JavaCall::mainScreenTrue,
    JavaCall::mainScreenFalse,
    JavaCall::getInstance,
    JavaCall::call_multilang,
    JavaCall::showInterstitialAd,
    JavaCall::SaveImageAndroidJNI,
    JavaCall::setTrackerWithTrackingId,
    JavaCall::sendScreen,
};

// Handlers that take no text are wrapped in captureless lambdas, which ignore the argument and so
// fit the same one-text signature that ScaleMyView already has.
constexpr gk::JavaNotificationSpec kNotifications[] = {
    {"isAdColonyAdAvailable", 0, [](const char*) { isAdColonyAdAvailable(); }, nullptr},
    {"AdColonyVideoShown", 0, [](const char*) { AdColonyVideoShown(); }, nullptr},
    // The Java side sends the squeeze as text; 89 shrinks the scene to 91 % of its height.
    {"ScaleMyView", 1, ScaleMyView, "89"},
    {"saveShareCallback", 0, [](const char*) { saveShareCallback(); }, nullptr},
};

}  // namespace

// constinit makes the build fail if this needed run-time initialisation, so static initialisers in
// other files can already read it filled in.
constinit const gk::JavaContract kGlimmerkinJava{kCalls, kBridgeClass, kNotifications};

bool callJavaForObject(const gk::JavaMethodSpec& method)
{
    const gk::JavaMethod m = gk::JavaBridge::getStaticMethod(method);
    if (!m.found) {
        return false;
    }
    gk::JavaObject result = gk::JavaBridge::callStaticObject(m);
    // The returned object goes unused but still occupies a local reference, which would otherwise
    // last until control returns to Java; repeated calls would pile them up.
    gk::JavaBridge::deleteLocalRef(result);
    gk::JavaBridge::deleteLocalRef(m.classRef);
    return true;
}

bool callJavaWithText(const gk::JavaMethodSpec& method, const char* text)
{
    const gk::JavaMethod m = gk::JavaBridge::getStaticMethod(method);
    if (!m.found) {
        return false;
    }
    // Made only after the lookup succeeded, so the early return above has no string to release.
    gk::JavaObject str = gk::JavaBridge::newString(text);
    gk::JavaBridge::callStaticVoid(m, str);
    gk::JavaBridge::deleteLocalRef(str);
    gk::JavaBridge::deleteLocalRef(m.classRef);
    return true;
}

bool callJava(const gk::JavaMethodSpec& method)
{
    const gk::JavaMethod m = gk::JavaBridge::getStaticMethod(method);
    if (!m.found) {
        return false;
    }
    gk::JavaBridge::callStaticVoid(m);
    gk::JavaBridge::deleteLocalRef(m.classRef);
    return true;
}
