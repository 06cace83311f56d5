#pragma once
// Floating-point <charconv> for every standard library the engine builds with. Where the library has
// std::to_chars / std::from_chars for float and double (libstdc++ 11 and later), these are those;
// where it has not (libc++ 14, the web build's), the portable versions below give the same text and
// the same results, built on snprintf and strtod. Integers need no help: every library has them.

#include <charconv>
#include <system_error>

namespace gk {

namespace portable {

/// The shortest text that reads back as `value` (fixed or scientific, whichever is shorter, fixed on a
/// tie), as std::to_chars(first, last, value) writes it; `ec` is value_too_large when it does not fit.
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);

/// Reads a number as std::from_chars(first, last, out) does: no leading blank or plus sign, no hex;
/// `ec` is invalid_argument when nothing reads (ptr is then `first`) and result_out_of_range when the
/// number cannot be held (out untouched in both cases).
std::from_chars_result fromChars(const char* first, const char* last, double& out);

}  // namespace portable

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
inline std::to_chars_result toChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
inline std::to_chars_result toChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
inline std::from_chars_result fromChars(const char* first, const char* last, double& out)
{
    return std::from_chars(first, last, out);
}
#else
inline std::to_chars_result toChars(char* first, char* last, double value)
{
    return portable::toChars(first, last, value);
}
inline std::to_chars_result toChars(char* first, char* last, float value)
{
    return portable::toChars(first, last, value);
}
inline std::from_chars_result fromChars(const char* first, const char* last, double& out)
{
    return portable::fromChars(first, last, out);
}
#endif

}  // namespace gk
