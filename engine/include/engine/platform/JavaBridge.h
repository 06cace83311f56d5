#pragma once
// The bridge to the Java side of the Android application: look up a static method by class (slash
// form, "com/example/app/Bridge"), name and JNI signature, call it, make Java strings and
// release local references.
//
// All calls go through one `JavaBackend` the host chooses at start-up: the JNI backend
// (engine/backends/jni), the in-process stand-in Java side (engine/backends/recording) or none at
// all, in which case every lookup reports not found. Game code never sees JNI types: objects are
// opaque handles.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/platform/JavaContract.h"

namespace gk {

/// An opaque Java object reference (a JNI local reference in the JNI backend). Null is Java's null.
using JavaObject = void*;

/// The result of a method lookup. When `found`, `classRef` is a local reference to the class that the
/// caller releases with `JavaBridge::deleteLocalRef` once done; the other handles belong to the backend.
struct JavaMethod {
    bool found = false;
    JavaObject classRef = nullptr;
    void* methodId = nullptr;
    void* env = nullptr;
};

/// One argument of a Java call. Constructed implicitly from an object handle or a primitive.
struct JavaArg {
    enum class Kind : uint8_t { Object, Int, Long, Float, Double, Bool };

    JavaArg() : kind(Kind::Object), object(nullptr) {}
    JavaArg(JavaObject o) : kind(Kind::Object), object(o) {}
    JavaArg(std::nullptr_t) : kind(Kind::Object), object(nullptr) {}
    JavaArg(int32_t v) : kind(Kind::Int), i(v) {}
    JavaArg(int64_t v) : kind(Kind::Long), j(v) {}
    JavaArg(float v) : kind(Kind::Float), f(v) {}
    JavaArg(double v) : kind(Kind::Double), d(v) {}
    JavaArg(bool v) : kind(Kind::Bool), z(v) {}

    Kind kind;
    union {
        JavaObject object;
        int32_t i;
        int64_t j;
        float f;
        double d;
        bool z;
    };
};

/// A Java side the bridge can talk to. Implementations: the JNI backend and `StandInJava`.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;
    /// Looks up a static method; `found` false (and no reference held) when the class or method is missing.
    virtual JavaMethod getStaticMethod(const char* className, const char* methodName, const char* signature) = 0;
    /// Calls a static method returning void.
    virtual void callStaticVoid(const JavaMethod& method, const JavaArg* args, size_t count) = 0;
    /// Calls a static method returning an object; the result is a local reference the caller releases.
    virtual JavaObject callStaticObject(const JavaMethod& method, const JavaArg* args, size_t count) = 0;
    /// Makes a Java string from UTF-8 text; a local reference the caller releases.
    virtual JavaObject newString(const char* utf8) = 0;
    /// Releases a local reference (null is ignored).
    virtual void deleteLocalRef(JavaObject object) = 0;
};

/// The engine-wide entry to the Java side.
class JavaBridge {
public:
    /// Chooses the backend (not owned; null means no Java side: every lookup fails).
    static void setBackend(JavaBackend* backend);
    /// The backend in use, or null.
    [[nodiscard]] static JavaBackend* getBackend();

    /// Looks up a static method by class (slash form), name and JNI signature.
    static JavaMethod getStaticMethod(const char* className, const char* methodName, const char* signature);
    /// Looks up the static method an app's contract declares.
    static JavaMethod getStaticMethod(const JavaMethodSpec& spec)
    {
        return getStaticMethod(spec.className, spec.method, spec.signature);
    }

    /// Calls a static void method with the given arguments (object handles or primitives).
    template <class... Args>
    static void callStaticVoid(const JavaMethod& method, Args... args)
    {
        const std::array<JavaArg, sizeof...(Args)> list{JavaArg(args)...};
        callStaticVoidA(method, list.data(), list.size());
    }
    /// Calls a static method returning an object; the result is a local reference to release.
    template <class... Args>
    static JavaObject callStaticObject(const JavaMethod& method, Args... args)
    {
        const std::array<JavaArg, sizeof...(Args)> list{JavaArg(args)...};
        return callStaticObjectA(method, list.data(), list.size());
    }
    /// Array forms of the two calls above (`count` arguments at `args`); a not-found method does nothing.
    static void callStaticVoidA(const JavaMethod& method, const JavaArg* args, size_t count);
    static JavaObject callStaticObjectA(const JavaMethod& method, const JavaArg* args, size_t count);

    /// Makes a Java string (a local reference to release); null without a Java side.
    static JavaObject newString(const char* utf8);
    /// Releases a local reference; null is ignored.
    static void deleteLocalRef(JavaObject object);
};

}  // namespace gk
