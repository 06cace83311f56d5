#include "engine/base/Fail.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace gk::detail {

namespace {

constexpr size_t kStackText = 1024;  // bytes; longer texts are formatted again, never cut

// Leading qualifiers that say nothing the reader needs.
constexpr std::string_view kDroppedQualifiers[] = {"gk::", "{anonymous}::", "(anonymous namespace)::"};

// Where `name` starts once the qualifiers in kDroppedQualifiers are gone.
std::string_view withoutQualifiers(std::string_view name)
{
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::string_view qualifier : kDroppedQualifiers) {
            if (name.substr(0, qualifier.size()) == qualifier) {
                name.remove_prefix(qualifier.size());
                dropped = true;
            }
        }
    }
    return name;
}

}  // namespace

std::string_view functionName(std::string_view pretty)
{
    // The parameter list is the first '(' outside template brackets; the name runs back from it to
    // the blank after the return type (also outside brackets).
    int depth = 0;
    size_t open = std::string_view::npos;
    for (size_t i = 0; i < pretty.size() && open == std::string_view::npos; ++i) {
        if (pretty[i] == '<') ++depth;
        if (pretty[i] == '>' && depth > 0) --depth;
        if (pretty[i] == '(' && depth == 0) open = i;
    }
    if (open == std::string_view::npos) return withoutQualifiers(pretty);
    size_t start = open;
    depth = 0;
    while (start > 0) {
        const char c = pretty[start - 1];
        if (c == '>') ++depth;
        if (c == '<' && depth > 0) --depth;
        if ((c == ' ' || c == '*' || c == '&') && depth == 0) break;
        --start;
    }
    return withoutQualifiers(pretty.substr(start, open - start));
}

void reportFailure(const char* prettyFunction, const char* format, ...)
{
    const std::string_view name = functionName(prettyFunction);
    char text[kStackText];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int needed = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (needed >= 0 && static_cast<size_t>(needed) >= sizeof text) {
        std::string longText(static_cast<size_t>(needed) + 1, '\0');
        std::vsnprintf(longText.data(), longText.size(), format, again);
        va_end(again);
        logError("%.*s: %s", static_cast<int>(name.size()), name.data(), longText.c_str());
        return;
    }
    va_end(again);
    logError("%.*s: %s", static_cast<int>(name.size()), name.data(), needed >= 0 ? text : "(bad format string)");
}

}  // namespace gk::detail
