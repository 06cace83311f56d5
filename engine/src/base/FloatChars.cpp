#include "engine/base/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace gk::portable {

namespace {

// The shortest significant digits of a finite, non-zero value and its decimal exponent: the fewest
// digits that printf's correctly rounded %e gives back the same number from.
template <class T>
void shortestDigits(T value, std::string& digits, int& exponent)
{
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    char text[48];
    for (int precision = 1; precision <= kMaxDigits; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        const T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text, nullptr))
                                                  : static_cast<T>(std::strtod(text, nullptr));
        if (back == value) break;
    }
    // text is [-]d[.ddd]e[+-]xx
    const char* p = text + (text[0] == '-' ? 1 : 0);
    digits.clear();
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// A whole number's fixed form is its exact value (as printf's %.0f writes it), not the shortest
// digits padded with zeros.
template <class T>
std::string fixedForm(T value, const std::string& digits, int exponent)
{
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    if (count <= exponent + 1) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        return whole;
    }
    return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
}

std::string scientificForm(const std::string& digits, int exponent)
{
    std::string out = digits.substr(0, 1);
    // Appended in two steps: GCC 12 at -O3 takes "." + string for overlapping copies (-Wrestrict).
    if (digits.size() > 1) out.append(".").append(digits, 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return out + tail;
}

std::to_chars_result put(char* first, char* last, const std::string& text)
{
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class T>
std::to_chars_result shortest(char* first, char* last, T value)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return put(first, last, sign + "nan");
    if (std::isinf(value)) return put(first, last, sign + "inf");
    if (value == 0) return put(first, last, sign + "0");
    std::string digits;
    int exponent = 0;
    shortestDigits(value, digits, exponent);
    const std::string fixed = fixedForm(value, digits, exponent);
    const std::string scientific = scientificForm(digits, exponent);
    return put(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

bool startsNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N'; }

}  // namespace

std::to_chars_result toChars(char* first, char* last, double value) { return shortest(first, last, value); }
std::to_chars_result toChars(char* first, char* last, float value) { return shortest(first, last, value); }

std::from_chars_result fromChars(const char* first, const char* last, double& out)
{
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || !startsNumber(*p)) return {first, std::errc::invalid_argument};
    // std::from_chars reads no hex: "0x1p3" is the number 0 followed by "x1p3".
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        out = p == first ? 0.0 : -0.0;
        return {p + 1, std::errc()};
    }
    const std::string copy(first, last);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - copy.c_str());
    // strtod also says ERANGE for a subnormal result, which std::from_chars holds as it is.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return {ptr, std::errc::result_out_of_range};
    out = value;
    return {ptr, std::errc()};
}

}  // namespace gk::portable
