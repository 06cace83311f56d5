#include "engine/testing/Json.h"

#include <charconv>
#include <cmath>

#include "engine/base/FloatChars.h"

namespace gk::json {

namespace {

// Length of the well-formed UTF-8 character starting at `text[at]` (a byte of 0x80 or above), or 0 when
// the bytes there are not one: a stray continuation byte, a cut-off, overlong or surrogate sequence.
size_t utf8Length(std::string_view text, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

void appendString(std::string& out, std::string_view text)
{
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            } else if (c >= 0x80) {
                // Text in UTF-8 reads back as written. Other bytes (log lines are the game's own bytes)
                // would make the line invalid, so each becomes its Latin-1 code point instead.
                if (const size_t length = utf8Length(text, i); length > 0) {
                    out.append(text.substr(i, length));
                    i += length - 1;
                } else {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xf];
                }
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

template <class T>
static void appendReal(std::string& out, T value)
{
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    if (value == 0) {  // also turns -0 into 0
        out += '0';
        return;
    }
    char buffer[64];
    const auto result = gk::toChars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendNumber(std::string& out, float value) { appendReal(out, value); }
void appendNumber(std::string& out, double value) { appendReal(out, value); }

double widen(float value)
{
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto written = gk::toChars(buffer, buffer + sizeof buffer, value);
    double result = 0;
    gk::fromChars(buffer, written.ptr, result);
    return result;
}

void appendNumber(std::string& out, int64_t value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace gk::json
