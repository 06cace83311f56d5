#pragma once
// Small JSON writing helpers shared by the trace and the node dump: exact string escaping and the
// shortest decimal form of a number that reads back as the same float.

#include <cstdint>
#include <string>
#include <string_view>

namespace gk::json {

/// Appends `text` as a quoted JSON string: UTF-8 text as it is, control characters escaped, and any byte
/// that is not part of a UTF-8 character as its Latin-1 code point, so the result is always valid.
void appendString(std::string& out, std::string_view text);
/// Appends a float in its shortest exact form; NaN and infinities, which JSON lacks, as 0.
void appendNumber(std::string& out, float value);
/// Appends a double in its shortest exact form; NaN and infinities as 0.
void appendNumber(std::string& out, double value);
/// The double nearest to the float's shortest decimal form: 0.91f becomes 0.91 rather than
/// 0.9100000262260437, so values the app keeps as floats read in the trace as the app wrote them.
[[nodiscard]] double widen(float value);
/// Appends an integer.
void appendNumber(std::string& out, int64_t value);

}  // namespace gk::json
