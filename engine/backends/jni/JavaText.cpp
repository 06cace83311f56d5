#include "jni/JavaText.h"

#include <cstdint>
#include <type_traits>

#include "jni/Utf16.h"

namespace gk::jni {

static_assert(std::is_same_v<jchar, uint16_t>, "jchar is a UTF-16 code unit");

namespace {
bool isHighSurrogate(jchar u) { return u >= 0xD800 && u <= 0xDBFF; }
}  // namespace

JavaText::JavaText(JNIEnv* env, jstring text)
{
    if (!text) {
        m_null = true;
        return;
    }
    const jsize length = env->GetStringLength(text);
    const size_t units = length > 0 ? static_cast<size_t>(length) : 0;
    char* out = m_inline;
    if (utf8CapacityFor(units) > sizeof m_inline) {
        m_heap = std::make_unique<char[]>(utf8CapacityFor(units));
        out = m_heap.get();
    }
    // Read in slices through a small stack buffer; a slice never splits a surrogate pair.
    constexpr jsize kSlice = 64;
    jchar slice[kSlice + 1];
    size_t written = 0;
    for (jsize at = 0; at < length;) {
        jsize n = length - at < kSlice ? length - at : kSlice;
        env->GetStringRegion(text, at, n, slice);
        if (at + n < length && isHighSurrogate(slice[n - 1])) {
            env->GetStringRegion(text, at + n, 1, slice + n);
            ++n;
        }
        // The game reads C strings: a U+0000 ends the text.
        jsize take = 0;
        while (take < n && slice[take] != 0) {
            ++take;
        }
        written += utf16ToUtf8(slice, static_cast<size_t>(take), out + written);
        if (take < n) {
            break;
        }
        at += n;
    }
    out[written] = '\0';
    m_text = out;
}

}  // namespace gk::jni
