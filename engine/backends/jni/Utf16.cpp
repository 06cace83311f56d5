/*
 * Converts UTF-16 text to UTF-8 in one pass, joining surrogate pairs into one code point before
 * encoding it. There is no bounds check on the output, so the caller must size the buffer first.
 */
#include "jni/Utf16.h"

namespace gk::jni {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(uint16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(uint16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Writes one code point and returns the position after its last byte. U+00E9 takes the second
// branch and gives C3 A9.
char* encode(char32_t cp, char* out)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

size_t utf16ToUtf8(const uint16_t* text, size_t units, char* out)
{
    char* const start = out;
    for (size_t i = 0; i < units; ++i) {
        const uint16_t u = text[i];
        if (u == 0) {
            break;
        }
        char32_t cp = u;
        if (isHighSurrogate(u)) {
            if (i + 1 < units && isLowSurrogate(text[i + 1])) {
                // Each half carries 10 bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 +
                // 0x200 = 0x1F600.
                cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                    (static_cast<char32_t>(text[i + 1]) - 0xDC00);
                // Steps over the low half, which would otherwise be read again as unpaired.
                ++i;
            } else {
                cp = kReplacement;
            }
        } else if (isLowSurrogate(u)) {
            cp = kReplacement;
        }
        // A pair takes 4 bytes for 2 units and every single unit at most 3: the capacity holds.
        out = encode(cp, out);
    }
    *out = '\0';
    return static_cast<size_t>(out - start);
}

}  // namespace gk::jni
