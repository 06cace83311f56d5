#pragma once
// The engine's two ways to fail. Every failure writes one error line that starts with the function it
// happened in ("ParticleSystemQuad::create: particle description \"sparks.plist\": file not found"), so
// a line in a log or a trace leads to its code.
//
// | Kind              | Examples                                          | Debug build       | Release build  |
// |-------------------|---------------------------------------------------|-------------------|----------------|
// | bad content       | a missing or broken file, a refused name, a       | the line, then    | the same       |
// | (`GK_ERROR`)      | number out of range in a data file, no GL         | the fallback      |                |
// | programmer misuse | a null child, a pop without a push, a second root | the line, then an | the line, then |
// | (`GK_MISUSE`)     | scene: a call the engine's contract forbids       | assert            | the fallback   |
//
//   GK_ERROR(format, ...)                     the line; the code goes on with the fallback it chose
//   GK_ERROR_RETURN(fallback, format, ...)    the line, then `return fallback;`
//   GK_MISUSE(format, ...)                    the line, an assert in a debug build; goes on in release
//   GK_MISUSE_RETURN(fallback, format, ...)   the line, an assert in a debug build, `return fallback;`
//
// `format` is a printf string literal. In a function that returns nothing the fallback is `void()`.
// Nothing here throws: the caller gets an empty result it tests (null, false, an empty value).

#include <cassert>
#include <string_view>

namespace gk::detail {

/// "gk::ParticleSystemQuad* gk::ParticleSystemQuad::create(const std::string&)" ->
/// "ParticleSystemQuad::create": the function's name without return type, parameters or the engine's
/// namespace.
[[nodiscard]] std::string_view functionName(std::string_view prettyFunction);

/// Writes one error line: the name of `prettyFunction`, ": ", then the formatted text.
void reportFailure(const char* prettyFunction, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace gk::detail

#define GK_ERROR(...) ::gk::detail::reportFailure(__PRETTY_FUNCTION__, __VA_ARGS__)

#define GK_ERROR_RETURN(fallback, ...)                                                                                 \
    do {                                                                                                               \
        GK_ERROR(__VA_ARGS__);                                                                                         \
        return fallback;                                                                                               \
    } while (false)

#define GK_MISUSE(...)                                                                                                 \
    do {                                                                                                               \
        GK_ERROR(__VA_ARGS__);                                                                                         \
        assert(!"programmer misuse: the error line above says which call broke");                                      \
    } while (false)

#define GK_MISUSE_RETURN(fallback, ...)                                                                                \
    do {                                                                                                               \
        GK_MISUSE(__VA_ARGS__);                                                                                        \
        return fallback;                                                                                               \
    } while (false)
