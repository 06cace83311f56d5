#include "engine/testing/Json.h"

#include <charconv>
#include <cmath>

namespace gk::json {

void appendString(std::string& out, std::string_view text)
{
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            } else if (c >= 0x80) {
                // Log lines are the game's own bytes; keep the output valid UTF-8 whatever they hold by
                // writing each high byte as its Latin-1 code point.
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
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
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendNumber(std::string& out, float value) { appendReal(out, value); }
void appendNumber(std::string& out, double value) { appendReal(out, value); }

double widen(float value)
{
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

void appendNumber(std::string& out, int64_t value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace gk::json
