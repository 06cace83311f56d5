#pragma once
// A Java string argument of a native method, as UTF-8 text for the game.

#include <jni.h>

#include <cstddef>
#include <memory>

namespace gk::jni {

/// The text of `text` as standard UTF-8, valid while this object lives (one native call).
///
/// The string is read as UTF-16 with GetStringRegion rather than as modified UTF-8, so nothing has
/// to be released and no modified-UTF-8 form (a 6-byte supplementary character, a 2-byte U+0000, a
/// lone surrogate) reaches the game; see `utf16ToUtf8`. Short strings use an inline buffer; a long
/// one costs one heap block.
class JavaText {
public:
    JavaText(JNIEnv* env, jstring text);
    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;

    /// True when the Java reference was null (the text is then "").
    [[nodiscard]] bool isNull() const { return m_null; }
    /// NUL-terminated UTF-8; never null.
    [[nodiscard]] const char* c_str() const { return m_text; }

private:
    static constexpr size_t kInlineUnits = 64;

    char m_inline[kInlineUnits * 3 + 1] = {};
    std::unique_ptr<char[]> m_heap;
    const char* m_text = m_inline;
    bool m_null = false;
};

}  // namespace gk::jni
