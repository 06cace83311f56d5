/*
 * Carries the engine's Java calls over JNI. useJavaVM() stores the VM and installs the backend;
 * after that each operation asks currentEnv() for the calling thread's environment, attaching the
 * thread when needed. A call normally runs as lookup, string creation, call and release of the
 * local references, all on one thread, because local references are valid only on the thread that
 * made them. Exceptions are cleared where they arise, and failures come back as a null or a method
 * not found.
 */
#include "jni/JniJavaBackend.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/base/Fail.h"
#include "engine/platform/JavaBridge.h"

namespace gk::jni {

namespace {

// Standard UTF-8 to UTF-16. Never writes more units than there are bytes; a malformed or overlong
// sequence, a surrogate code point or one beyond U+10FFFF becomes U+FFFD.
size_t utf8ToUtf16(const unsigned char* in, size_t size, jchar* out)
{
    constexpr jchar kReplacement = 0xFFFD;
    size_t written = 0;
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = in[i];
        size_t length = 0;
        uint32_t code = 0;
        // The smallest code point that needs this length. The bytes C0 80 decode to 0, below 0x80,
        // and are therefore rejected as overlong.
        uint32_t minimum = 0;
        if (lead < 0x80) {
            out[written++] = lead;
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            minimum = 0x10000;
        }
        size_t taken = 1;
        // A stray continuation byte or a lead of F8 and above matched no pattern, so length is
        // still 0 and the sequence is invalid.
        bool valid = length != 0;
        for (; valid && taken < length; ++taken) {
            if (i + taken >= size || (in[i + taken] & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (in[i + taken] & 0x3F);
        }
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out[written++] = kReplacement;
            // For E2 82 41 the loop stops at 41 with taken = 2, so one U+FFFD replaces the first
            // two bytes and 41 is then read as the letter A.
            i += taken > 1 ? taken : 1;  // skip the bad lead and the continuation bytes it took
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600: its upper bits 0x3D give D83D and its lower ten bits 0x200
            // give DE00. Four bytes become two units, within the promised bound.
            code -= 0x10000;
            out[written++] = static_cast<jchar>(0xD800 + (code >> 10));
            out[written++] = static_cast<jchar>(0xDC00 + (code & 0x3FF));
        } else {
            out[written++] = static_cast<jchar>(code);
        }
        i += length;
    }
    return written;
}

// Null until useJavaVM() supplies a VM; currentEnv() then yields null and the operations do
// nothing.
JavaVM* g_vm = nullptr;

// Detaches a thread the bridge attached, when that thread ends (a VM refuses to unload otherwise).
struct ThreadAttachment {
    // Stays null on a thread that Java or other code attached, so the destructor does not detach
    // what the bridge did not attach.
    JavaVM* vm = nullptr;
    ~ThreadAttachment()
    {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

// Must be asked anew on each thread, since a JNIEnv belongs to one thread only.
JNIEnv* currentEnv()
{
    if (!g_vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        GK_ERROR_RETURN(nullptr, "java: cannot get the JNI environment (version unsupported)");
    }
#if defined(__ANDROID__)
    // Android's jni.h declares this parameter as JNIEnv**, the desktop one as void**, hence the
    // two forms.
    const jint attached = g_vm->AttachCurrentThread(&env, nullptr);
#else
    const jint attached = g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (attached != JNI_OK) {
        GK_ERROR_RETURN(nullptr, "java: cannot attach this thread to the Java VM");
    }
    // Recorded only after a successful attach, which arms the detach at thread exit.
    t_attachment.vm = g_vm;
    return env;
}

// A pending Java exception must never survive into the next JNI call.
bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

class JniJavaBackend final : public JavaBackend {
public:
    JavaMethod getStaticMethod(const char* className, const char* methodName, const char* signature) override
    {
        JavaMethod result;
        JNIEnv* env = currentEnv();
        if (!env) return result;
        jclass cls = env->FindClass(className);
        if (!cls) {
            clearException(env);  // NoClassDefFoundError
            return result;
        }
        jmethodID id = env->GetStaticMethodID(cls, methodName, signature);
        if (!id) {
            clearException(env);  // NoSuchMethodError
            env->DeleteLocalRef(cls);
            return result;
        }
        result.found = true;
        // The class reference passes to the caller, who must release it with deleteLocalRef()
        // after the call. The failure paths above leave nothing to release.
        result.classRef = cls;
        result.methodId = reinterpret_cast<void*>(id);
        result.env = env;
        return result;
    }

    void callStaticVoid(const JavaMethod& method, const JavaArg* args, size_t count) override
    {
        JNIEnv* env = currentEnv();
        if (!env) return;
        Arguments values(args, count);
        env->CallStaticVoidMethodA(static_cast<jclass>(method.classRef), methodIdOf(method), values.data());
        if (clearException(env)) GK_ERROR("java: a static void method threw; the exception was cleared");
    }

    JavaObject callStaticObject(const JavaMethod& method, const JavaArg* args, size_t count) override
    {
        JNIEnv* env = currentEnv();
        if (!env) return nullptr;
        Arguments values(args, count);
        jobject result =
            env->CallStaticObjectMethodA(static_cast<jclass>(method.classRef), methodIdOf(method), values.data());
        // The result is meaningless when the method threw, so the exception is checked before it
        // is returned.
        if (clearException(env)) {
            GK_ERROR_RETURN(nullptr, "java: a static method threw; the exception was cleared");
        }
        // This is a local reference that the caller has to release.
        return result;
    }

    JavaObject newString(const char* utf8) override
    {
        JNIEnv* env = currentEnv();
        if (!env) return nullptr;
        // NewStringUTF wants Java's modified UTF-8 and garbles (or, under checked JNI, aborts on)
        // anything else, so standard UTF-8 is decoded to UTF-16 here and handed over whole.
        const size_t bytes = utf8 ? std::strlen(utf8) : 0;
        jchar onStack[256];
        std::vector<jchar> onHeap;
        jchar* units = onStack;
        // The decoder writes at most one unit per byte, so the byte count is a sufficient size:
        // 256 bytes still fit the stack array, 257 go to the heap.
        if (bytes > std::size(onStack)) {
            onHeap.resize(bytes);
            units = onHeap.data();
        }
        const size_t count = utf8ToUtf16(reinterpret_cast<const unsigned char*>(utf8 ? utf8 : ""), bytes, units);
        jstring text = env->NewString(units, static_cast<jsize>(count));
        // The pending exception has to go, but the null is returned as it is, so a caller can
        // receive a null string.
        if (!text) clearException(env);  // OutOfMemoryError
        return text;
    }

    void deleteLocalRef(JavaObject object) override
    {
        JNIEnv* env = currentEnv();
        if (env && object) env->DeleteLocalRef(static_cast<jobject>(object));
    }

private:
    static jmethodID methodIdOf(const JavaMethod& method) { return reinterpret_cast<jmethodID>(method.methodId); }

    // Argument array for the Call...MethodA family; on the stack for the few arguments the game passes.
    class Arguments {
    public:
        // m_values may point into this object's own inline array, so an Arguments must be used
        // where it was built; a copy would point into the original.
        Arguments(const JavaArg* args, size_t count)
        {
            jvalue* out = m_inline;
            if (count > kInline) {
                m_heap.resize(count);
                out = m_heap.data();
            }
            m_values = out;
            for (size_t i = 0; i < count; ++i) {
                const JavaArg& arg = args[i];
                // A jvalue is a union without a type tag: the kind chosen here must agree with the
                // method's signature, and nothing at this level checks it.
                switch (arg.kind) {
                case JavaArg::Kind::Object:
                    out[i].l = static_cast<jobject>(arg.object);
                    break;
                case JavaArg::Kind::Int:
                    out[i].i = arg.i;
                    break;
                case JavaArg::Kind::Long:
                    out[i].j = arg.j;
                    break;
                case JavaArg::Kind::Float:
                    out[i].f = arg.f;
                    break;
                case JavaArg::Kind::Double:
                    out[i].d = arg.d;
                    break;
                case JavaArg::Kind::Bool:
                    out[i].z = arg.z ? JNI_TRUE : JNI_FALSE;
                    break;
                }
            }
        }
        [[nodiscard]] const jvalue* data() const { return m_values; }

    private:
        static constexpr size_t kInline = 8;
        jvalue m_inline[kInline]{};
        std::vector<jvalue> m_heap;
        jvalue* m_values = m_inline;
    };
};

}  // namespace

// Passing null switches Java calls off. The backend is a function static, so the pointer given to
// the bridge stays valid between calls, and g_vm is set before the backend is installed so that no
// request finds the backend without its VM.
void useJavaVM(JavaVM* vm)
{
    static JniJavaBackend backend;
    g_vm = vm;
    JavaBridge::setBackend(g_vm ? &backend : nullptr);
}

JavaVM* getJavaVM() { return g_vm; }

}  // namespace gk::jni
