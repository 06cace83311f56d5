#pragma once
// The hosts' command lines read numbers whole: "12abc", "" and " 7" are not numbers.

#include <charconv>
#include <string_view>

namespace hosts {

/// True, with `out` set, when all of `text` is one number of `out`'s type.
template <class T>
bool parseWhole(std::string_view text, T& out)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace hosts
