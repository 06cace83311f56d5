// The library's exported entry points: JNI_OnLoad and the static natives of the Java side's renderer
// (com/glimmerkin/engine/EngineRenderer), each a thin wrapper over the game's entry table. The
// natives of the game's bridge class are registered at load from the game's Java contract.
//
// Threads: the renderer's natives run on the GL thread, which is the thread that runs the scenes (the
// Java side queues touches, keys and app events there with queueEvent); the first call from any other
// thread logs one error line. The bridge's natives may arrive on any Java thread; the game queues them
// for the scene thread's next frame.

#include <jni.h>

#include <atomic>
#include <thread>

#include "shell/AppEntry.h"
#include "NativeHost.h"
#include "engine/base/Log.h"
#include "jni/JavaText.h"
#include "jni/NotificationNatives.h"

#if defined(GK_JNI_TEST_HOOKS)
#include "TestHooks.h"
#endif

namespace {

const gk::AppEntryPoints& game() { return glimmerkinEntryPoints(); }

// The thread of the first surface runs the scenes. A renderer native from any other thread would race
// with the frame loop: that is a fault of the Java side's glue, reported once.
std::atomic<std::thread::id> g_sceneThread{};
std::atomic<bool> g_reportedOffThread{false};

void checkSceneThread(const char* entry)
{
    const std::thread::id scene = g_sceneThread.load(std::memory_order_relaxed);
    if (scene != std::thread::id{} && scene != std::this_thread::get_id() && !g_reportedOffThread.exchange(true)) {
        gk::logError("%s: called off the GL thread; the Java side must queue it there (queueEvent)", entry);
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    gk::jni::NativeHost::instance().onLibraryLoaded(vm);
#if defined(GK_JNI_TEST_HOOKS)
    gk::jni::installTestHooks();
#endif
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) {
        gk::jni::registerNotificationNatives(env, *game().java);
    }
    game().libraryLoaded();
    return JNI_VERSION_1_4;
}

// ---- com/glimmerkin/engine/EngineRenderer ----------------------------------------------------

JNIEXPORT void JNICALL Java_com_glimmerkin_engine_EngineRenderer_setPaths(JNIEnv* env, jclass, jstring assets,
                                                                          jstring writable)
{
    const gk::jni::JavaText assetText(env, assets);
    const gk::jni::JavaText writableText(env, writable);
    gk::jni::NativeHost::instance().setPaths(assetText.c_str(), writableText.c_str());
}

JNIEXPORT void JNICALL Java_com_glimmerkin_engine_EngineRenderer_onSurfaceCreated(JNIEnv*, jclass, jint width,
                                                                                  jint height)
{
    if (width <= 0 || height <= 0) {
        gk::logError("onSurfaceCreated: a surface of %d x %d pixels cannot show the game; ignored", width, height);
        return;
    }
    std::thread::id expected{};
    g_sceneThread.compare_exchange_strong(expected, std::this_thread::get_id());
    checkSceneThread("onSurfaceCreated");
    gk::jni::NativeHost::instance().prepareSurface(width, height);
    game().surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_glimmerkin_engine_EngineRenderer_onDrawFrame(JNIEnv*, jclass, jfloat seconds)
{
    checkSceneThread("onDrawFrame");
    game().drawFrame(seconds);
}

JNIEXPORT void JNICALL Java_com_glimmerkin_engine_EngineRenderer_onTouch(JNIEnv*, jclass, jint action, jint id,
                                                                         jfloat x, jfloat y)
{
    checkSceneThread("onTouch");
    game().touch(action, id, x, y);
}

JNIEXPORT void JNICALL Java_com_glimmerkin_engine_EngineRenderer_onBackKey(JNIEnv*, jclass)
{
    checkSceneThread("onBackKey");
    game().backKey();
}

JNIEXPORT void JNICALL Java_com_glimmerkin_engine_EngineRenderer_onPause(JNIEnv*, jclass)
{
    checkSceneThread("onPause");
    game().pause();
}

JNIEXPORT void JNICALL Java_com_glimmerkin_engine_EngineRenderer_onResume(JNIEnv*, jclass)
{
    checkSceneThread("onResume");
    game().resume();
}

}  // extern "C"
