/*
 * Forwards Java calls to the installed backend, which setBackend publishes through one atomic
 * pointer. Without a backend, lookups give an empty method, calls that return an object give null
 * and the rest do nothing. The pointer is not owned here, so a backend must outlive the calls made
 * through it.
 */
#include "engine/platform/JavaBridge.h"

#include <atomic>

namespace gk {

namespace {
std::atomic<JavaBackend*> g_backend{nullptr};
}  // namespace

void JavaBridge::setBackend(JavaBackend* backend) { g_backend.store(backend, std::memory_order_release); }

JavaBackend* JavaBridge::getBackend() { return g_backend.load(std::memory_order_acquire); }

JavaMethod JavaBridge::getStaticMethod(const char* className, const char* methodName, const char* signature)
{
    // Loaded once into a local, so a concurrent setBackend(nullptr) cannot slip in between the
    // test and the call.
    JavaBackend* java = getBackend();
    if (!java || !className || !methodName || !signature) return {};
    return java->getStaticMethod(className, methodName, signature);
}

void JavaBridge::callStaticVoidA(const JavaMethod& method, const JavaArg* args, size_t count)
{
    JavaBackend* java = getBackend();
    if (!java || !method.found) return;
    java->callStaticVoid(method, args, count);
}

JavaObject JavaBridge::callStaticObjectA(const JavaMethod& method, const JavaArg* args, size_t count)
{
    JavaBackend* java = getBackend();
    if (!java || !method.found) return nullptr;
    return java->callStaticObject(method, args, count);
}

JavaObject JavaBridge::newString(const char* utf8)
{
    JavaBackend* java = getBackend();
    if (!java) return nullptr;
    return java->newString(utf8 ? utf8 : "");
}

void JavaBridge::deleteLocalRef(JavaObject object)
{
    JavaBackend* java = getBackend();
    if (!java || !object) return;
    java->deleteLocalRef(object);
}

}  // namespace gk
