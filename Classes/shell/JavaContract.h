#pragma once
// The game's contract with the Java side of the app, stated once: the Java classes, every static
// Java method the game calls with its signature, and the four notifications the Java side sends in
// with their arity. The bridge (`demoClass`) and the analytics facade call through these entries;
// the hosts' stand-in Java side, the headless script, the window host's keys and the Android
// library's natives read the same table from the entry points.

#include "engine/platform/JavaContract.h"

/// Java classes of the Java side (slash form).
inline constexpr const char* kMainActivityClass = "com/glimmerkin/winter/glimmerkin";
inline constexpr const char* kEngineActivityClass = "com/glimmerkin/engine/EngineActivity";
inline constexpr const char* kEngineAudioClass = "com/glimmerkin/engine/EngineAudio";
inline constexpr const char* kBridgeClass = "com/glimmerkin/winter/AndroidJNI";
inline constexpr const char* kAnalyticsClass = "com/glimmerkin/winter/Analytics";

/// The static Java methods the game calls, named as on the Java side.
namespace JavaCall {

/// The main activity's requests hand back the activity itself (a result nobody uses).
inline constexpr const char* kReturnsMainActivity = "()Lcom/glimmerkin/winter/glimmerkin;";
inline constexpr const char* kTakesText = "(Ljava/lang/String;)V";

inline constexpr gk::JavaMethodSpec showMore{kMainActivityClass, "showMore", kReturnsMainActivity};
inline constexpr gk::JavaMethodSpec hideMore{kMainActivityClass, "hideMore", kReturnsMainActivity};
inline constexpr gk::JavaMethodSpec mainScreenTrue{kMainActivityClass, "mainScreenTrue", kReturnsMainActivity};
inline constexpr gk::JavaMethodSpec mainScreenFalse{kMainActivityClass, "mainScreenFalse", kReturnsMainActivity};
inline constexpr gk::JavaMethodSpec getInstance{kMainActivityClass, "getInstance", kReturnsMainActivity};
inline constexpr gk::JavaMethodSpec call_multilang{kMainActivityClass, "call_multilang", kTakesText};
inline constexpr gk::JavaMethodSpec showInterstitialAd{kEngineActivityClass, "showInterstitialAd", "()V"};
inline constexpr gk::JavaMethodSpec SaveImageAndroidJNI{kBridgeClass, "SaveImageAndroidJNI", kTakesText};
inline constexpr gk::JavaMethodSpec setTrackerWithTrackingId{kAnalyticsClass, "setTrackerWithTrackingId", kTakesText};
inline constexpr gk::JavaMethodSpec sendScreen{kAnalyticsClass, "sendScreen", kTakesText};

}  // namespace JavaCall

/// The three shapes of call above. Each looks the method up, calls it and releases every local
/// reference it made (the class, a Java string, a returned object); false, and nothing called, when
/// the Java side has no such method.
bool callJavaForObject(const gk::JavaMethodSpec& method);
bool callJavaWithText(const gk::JavaMethodSpec& method, const char* text);
bool callJava(const gk::JavaMethodSpec& method);

/// The whole contract: the calls above, and the notifications (natives of `kBridgeClass`) with what
/// the game does on each (`JavaNotifications.h`), in the order of the window host's keys F5 to F8.
extern const gk::JavaContract kGlimmerkinJava;
