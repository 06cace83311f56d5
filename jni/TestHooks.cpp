#include "TestHooks.h"

#include <cxxabi.h>
#include <jni.h>
#include <jvmti.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "shell/GoogleAnalytics.h"
#include "NativeHost.h"
#include "shell/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/resources/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "jni/JavaText.h"

namespace gk::jni {

namespace {

// Keeps every line (any thread may log) and passes it on to the system log.
class CapturingLog final : public LogSink {
public:
    // More than any play-through logs; a runaway loop must not eat the machine's memory.
    static constexpr size_t kMaxLines = 200000;

    void onLog(LogLevel level, const char* tag, const char* text) override
    {
        if (m_quiet.load(std::memory_order_relaxed)) {
            return;
        }
        NativeHost::instance().getPlatformLog().onLog(level, tag, text);
        const char* letter = level == LogLevel::Error ? "E" : level == LogLevel::Debug ? "D" : "I";
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_lines.size() < kMaxLines) {
            m_lines.push_back(std::string(letter) + "|" + (tag ? tag : "") + "|" + text);
        }
    }

    /// While quiet, lines are dropped (the 10,000-call loops would otherwise flood the test's output).
    void setQuiet(bool quiet) { m_quiet.store(quiet, std::memory_order_relaxed); }

    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> out;
        out.swap(m_lines);
        return out;
    }

private:
    std::atomic<bool> m_quiet{false};
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

CapturingLog& capture()
{
    static CapturingLog* sink = new CapturingLog();  // never destroyed: lines may come during exit
    return *sink;
}

// The game class of a layer, from its dynamic type ("HelloWorld").
std::string className(const Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// ---- counting the thread's JNI local references through JVMTI ---------------------------------

constexpr jlong kThreadTag = 0x676b;  // marks the calling thread's object for the heap walk

struct RootCount {
    long localRefs = 0;
};

jint JNICALL countLocalRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong, jlong, jlong,
                            jlong*, jlong*, jint, void* userData)
{
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info && info->jni_local.thread_tag == kThreadTag) {
        ++static_cast<RootCount*>(userData)->localRefs;
    }
    return 0;  // roots only: do not follow references into the heap
}

// The number of JNI local references the calling thread holds now, or -1 when the VM cannot say.
long localReferenceCount(JNIEnv* env, jvmtiEnv* jvmti)
{
    jthread self = nullptr;
    if (jvmti->GetCurrentThread(&self) != JVMTI_ERROR_NONE) {
        return -1;
    }
    jvmti->SetTag(self, kThreadTag);
    env->DeleteLocalRef(self);
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = countLocalRoot;
    RootCount count;
    if (jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) {
        return -1;
    }
    return count.localRefs;
}

void makeCall(int kind)
{
    switch (kind) {
    case 0:
        demoClass::VIDIduruvudu_ShowMoreButton();
        break;
    case 1:
        demoClass::My_LanguageCodeIs(13);
        break;
    case 2:
        GoogleAnalytics::sendScreen("Glimmerkin_MainScreen");
        break;
    case 3:
        demoClass::ShowFullScreenAd();
        break;
    case 4:
        messageBox("AdColony ad Available", "AdColony ad Available");
        break;
    case 5:
        AudioEngine::getInstance()->playEffect("Tap Button.mp3", false);
        break;
    default:
        break;
    }
}

}  // namespace

void installTestHooks() { setLogSink(&capture()); }

}  // namespace gk::jni

extern "C" {

JNIEXPORT jstring JNICALL Java_com_glimmerkin_engine_EngineTestHooks_runningSceneName(JNIEnv* env, jclass)
{
    std::string name;
    if (gk::Scene* scene = gk::Director::getInstance()->getRunningScene()) {
        // A scene built by a screen's factory holds that screen's layer as its only child.
        const auto& children = scene->getChildren();
        name = children.empty() ? gk::jni::className(*scene) : gk::jni::className(*children.front());
    }
    return env->NewStringUTF(name.c_str());
}

JNIEXPORT jfloat JNICALL Java_com_glimmerkin_engine_EngineTestHooks_getFloatForKey(JNIEnv* env, jclass, jstring key,
                                                                                   jfloat fallback)
{
    const gk::jni::JavaText text(env, key);
    return gk::UserDefault::getInstance()->getFloatForKey(text.c_str(), fallback);
}

JNIEXPORT jboolean JNICALL Java_com_glimmerkin_engine_EngineTestHooks_getBoolForKey(JNIEnv* env, jclass, jstring key,
                                                                                    jboolean fallback)
{
    const gk::jni::JavaText text(env, key);
    return gk::UserDefault::getInstance()->getBoolForKey(text.c_str(), fallback == JNI_TRUE) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jbyteArray JNICALL Java_com_glimmerkin_engine_EngineTestHooks_utf8Of(JNIEnv* env, jclass, jstring text)
{
    const gk::jni::JavaText utf8(env, text);
    if (utf8.isNull()) {
        return nullptr;
    }
    const jsize size = static_cast<jsize>(std::strlen(utf8.c_str()));
    jbyteArray bytes = env->NewByteArray(size);
    if (bytes) {
        env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(utf8.c_str()));
    }
    return bytes;
}

JNIEXPORT jobjectArray JNICALL Java_com_glimmerkin_engine_EngineTestHooks_takeLog(JNIEnv* env, jclass)
{
    const std::vector<std::string> lines = gk::jni::capture().take();
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (!array) {
        return nullptr;  // OutOfMemoryError pending: the Java side sees it
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        jstring line = env->NewStringUTF(lines[i].c_str());
        if (!line) {
            return nullptr;
        }
        env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
        env->DeleteLocalRef(line);
    }
    return array;
}

JNIEXPORT jlongArray JNICALL Java_com_glimmerkin_engine_EngineTestHooks_localRefsAroundCalls(JNIEnv* env, jclass,
                                                                                             jint kind, jint times)
{
    long before = -1;
    long after = -1;
    JavaVM* vm = nullptr;
    jvmtiEnv* jvmti = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK && vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) == JNI_OK) {
        jvmtiCapabilities wanted{};
        wanted.can_tag_objects = 1;
        if (jvmti->AddCapabilities(&wanted) == JVMTI_ERROR_NONE) {
            before = gk::jni::localReferenceCount(env, jvmti);
            // All calls inside this one native frame: a reference leaked per call piles up here, as it
            // would in one long frame on a device, instead of being freed when the native returns.
            gk::jni::capture().setQuiet(true);
            for (jint i = 0; i < times; ++i) {
                gk::jni::makeCall(kind);
            }
            gk::jni::capture().setQuiet(false);
            after = gk::jni::localReferenceCount(env, jvmti);
        }
        jvmti->DisposeEnvironment();
    }
    jlongArray result = env->NewLongArray(2);
    if (result) {
        const jlong values[2] = {before, after};
        env->SetLongArrayRegion(result, 0, 2, values);
    }
    return result;
}

}  // extern "C"
