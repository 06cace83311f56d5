#include "engine/testing/Script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/platform/JavaContract.h"
#include "engine/testing/Harness.h"

namespace gk {

namespace {

// Longest run a script line may ask for: an hour of frames is far beyond any test or tour.
constexpr int64_t kMaxFrames = 60 * 60 * 60;
constexpr double kMaxWaitSeconds = 60.0 * 60.0;
// Touch coordinates far outside the canvas are allowed (the game parks nodes there), within reason.
constexpr double kMaxCoordinate = 1.0e7;

struct Spec {
    const char* name;
    ScriptCommand::Kind kind;
};
constexpr Spec kCommands[] = {
    {"launch", ScriptCommand::Kind::Launch},         {"wait", ScriptCommand::Kind::Wait},
    {"frames", ScriptCommand::Kind::Frames},         {"down", ScriptCommand::Kind::Down},
    {"move", ScriptCommand::Kind::Move},             {"up", ScriptCommand::Kind::Up},
    {"tap", ScriptCommand::Kind::Tap},               {"drag", ScriptCommand::Kind::Drag},
    {"back", ScriptCommand::Kind::Back},             {"background", ScriptCommand::Kind::Background},
    {"foreground", ScriptCommand::Kind::Foreground}, {"surface", ScriptCommand::Kind::Surface},
    {"java", ScriptCommand::Kind::Java},             {"shot", ScriptCommand::Kind::Shot},
    {"dump", ScriptCommand::Kind::Dump},             {"seed", ScriptCommand::Kind::Seed},
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A comment starts at a '#' that begins the line or follows a blank, so "shot a#1.png" keeps its name.
std::string_view stripComment(std::string_view line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

std::vector<std::string_view> splitWords(std::string_view s)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// How a number on a script line read: a clean number, not a number at all, or one too large to hold.
enum class NumberRead { Ok, Bad, OutOfRange };

NumberRead parseReal(std::string_view word, double& out)
{
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
    const auto result = std::from_chars(first, last, out);
    if (result.ptr != last) return NumberRead::Bad;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small to hold is as good as zero; too large is a mistake the range check names.
        const std::string copy(first, last);
        const double v = std::strtod(copy.c_str(), nullptr);
        if (std::fabs(v) >= 1.0) return NumberRead::OutOfRange;
        out = 0;
        return NumberRead::Ok;
    }
    if (result.ec != std::errc() || !std::isfinite(out)) return NumberRead::Bad;
    return NumberRead::Ok;
}

template <class T>
NumberRead parseWhole(std::string_view word, T& out)
{
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (first != last && *first == '+') ++first;
    const auto result = std::from_chars(first, last, out);
    if (result.ptr != last) return NumberRead::Bad;
    if (result.ec == std::errc::result_out_of_range) return NumberRead::OutOfRange;
    return result.ec == std::errc() ? NumberRead::Ok : NumberRead::Bad;
}

// A word of the script as an error line quotes it: cut short when long and with bytes outside printable
// ASCII written as \xNN, so a runaway line or a binary file still gives one short plain-text line.
std::string quoted(std::string_view word)
{
    constexpr size_t kMaxQuoted = 40;
    static const char* const kHex = "0123456789abcdef";
    const bool cutShort = word.size() > kMaxQuoted;
    if (cutShort) {
        size_t cut = kMaxQuoted;
        while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
        word = word.substr(0, cut);
    }
    std::string out = "'";
    for (const char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7f) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out + (cutShort ? "...'" : "'");
}

// The first byte of a line that has no place in a text script (NUL and the other control characters
// besides blanks), or -1.
int controlByte(std::string_view line)
{
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && !isBlank(ch)) || c == 0x7f) return c;
    }
    return -1;
}

std::string lineError(int line, const std::string& reason) { return "line " + std::to_string(line) + ": " + reason; }

}  // namespace

Script parseScript(std::string_view text, const JavaContract& java)
{
    Script script;
    bool launched = false;
    int lineNumber = 0;
    // A byte-order mark some editors put at the start of a file is not part of the first command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    size_t pos = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    while (pos <= text.size()) {
        const size_t end = text.find('\n', pos);
        const std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        auto fail = [&](const std::string& reason) {
            script.commands.clear();
            script.error = lineError(lineNumber, reason);
            return script;
        };
        if (const int c = controlByte(raw); c >= 0) {
            static const char* const kHex = "0123456789abcdef";
            return fail(std::string("control character (byte 0x") + kHex[c >> 4] + kHex[c & 0xf] + ") in the line");
        }

        const std::string_view line = trim(stripComment(raw));
        if (line.empty()) continue;
        const std::vector<std::string_view> words = splitWords(line);
        const std::string_view verb = words[0];
        const size_t argc = words.size() - 1;

        const Spec* spec = nullptr;
        for (const Spec& s : kCommands) {
            if (verb == s.name) spec = &s;
        }
        if (spec == nullptr) return fail("unknown command " + quoted(verb));

        ScriptCommand cmd;
        cmd.kind = spec->kind;
        cmd.line = lineNumber;
        const std::string verbName(verb);
        auto expectArgs = [&](size_t n, const char* usage) -> std::string {
            if (argc == n) return {};
            return verbName + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments") + " (" + usage + ")";
        };
        auto readPoint = [&](size_t first, size_t count) -> std::string {
            for (size_t i = 0; i < count; ++i) {
                double v = 0;
                const NumberRead read = parseReal(words[first + i], v);
                if (read == NumberRead::Bad) return "bad number " + quoted(words[first + i]);
                if (read == NumberRead::OutOfRange || std::fabs(v) > kMaxCoordinate) {
                    return "coordinate out of range " + quoted(words[first + i]);
                }
                cmd.points[i] = static_cast<float>(v);
            }
            return {};
        };

        std::string problem;
        using K = ScriptCommand::Kind;
        switch (cmd.kind) {
        case K::Launch:
        case K::Back:
        case K::Background:
        case K::Foreground:
        case K::Surface:
            problem = expectArgs(0, verbName.c_str());
            break;
        case K::Wait:
            problem = expectArgs(1, "wait S");
            if (problem.empty()) {
                const NumberRead read = parseReal(words[1], cmd.number);
                if (read == NumberRead::Bad) {
                    problem = "bad number " + quoted(words[1]);
                } else if (read == NumberRead::OutOfRange || cmd.number < 0 || cmd.number > kMaxWaitSeconds) {
                    problem = "wait seconds out of range (0 to 3600) " + quoted(words[1]);
                }
            }
            break;
        case K::Frames:
            problem = expectArgs(1, "frames N");
            if (problem.empty()) {
                const NumberRead read = parseWhole(words[1], cmd.count);
                if (read == NumberRead::Bad) {
                    problem = "bad number " + quoted(words[1]) + " (a whole number of frames)";
                } else if (read == NumberRead::OutOfRange || cmd.count < 0 || cmd.count > kMaxFrames) {
                    problem = "frame count out of range (0 to " + std::to_string(kMaxFrames) + ") " + quoted(words[1]);
                }
            }
            break;
        case K::Down:
        case K::Move:
        case K::Up:
        case K::Tap:
            problem = expectArgs(2, (verbName + " X Y").c_str());
            if (problem.empty()) problem = readPoint(1, 2);
            break;
        case K::Drag:
            problem = expectArgs(5, "drag X1 Y1 X2 Y2 N");
            if (problem.empty()) problem = readPoint(1, 4);
            if (problem.empty()) {
                const NumberRead read = parseWhole(words[5], cmd.count);
                if (read == NumberRead::Bad) {
                    problem = "bad number " + quoted(words[5]) + " (a whole number of moves)";
                } else if (read == NumberRead::OutOfRange || cmd.count < 0 || cmd.count > kMaxFrames) {
                    problem = "move count out of range (0 to " + std::to_string(kMaxFrames) + ") " + quoted(words[5]);
                }
            }
            break;
        case K::Java: {
            if (argc < 1 || argc > 2) {
                problem = "java takes a notification name and at most one argument (java NAME [ARG])";
                break;
            }
            cmd.name = std::string(words[1]);
            const JavaNotificationSpec* notification = java.findNotification(cmd.name);
            const bool takesArgument = notification != nullptr && notification->arity == 1;
            if (notification == nullptr) {
                problem = "unknown notification " + quoted(cmd.name);
            } else if (takesArgument && argc != 2) {
                problem = cmd.name + " needs an argument (java " + cmd.name + " ARG)";
            } else if (!takesArgument && argc != 1) {
                problem = cmd.name + " takes no argument";
            } else if (argc == 2) {
                cmd.argument = std::string(words[2]);
            }
            break;
        }
        case K::Shot:
        case K::Dump:
            if (argc < 1) {
                problem = verbName + " needs a file name (" + verbName + " FILE)";
            } else {
                // The rest of the line is the name, so file names may hold blanks.
                cmd.path = std::string(trim(line.substr(verb.size())));
            }
            break;
        case K::Seed:
            problem = expectArgs(1, "seed N");
            if (problem.empty()) {
                const NumberRead read = parseWhole(words[1], cmd.seed);
                if (read == NumberRead::Bad) {
                    problem = "bad number " + quoted(words[1]) + " (a whole number from 0)";
                } else if (read == NumberRead::OutOfRange) {
                    problem = "seed out of range (0 to " + std::to_string(UINT64_MAX) + ") " + quoted(words[1]);
                }
            }
            break;
        }
        if (problem.empty()) {
            const bool needsApp = cmd.kind != K::Launch && cmd.kind != K::Seed;
            if (cmd.kind == K::Launch && launched) problem = "launch given twice";
            if (needsApp && !launched) problem = verbName + " before launch";
        }
        if (!problem.empty()) return fail(problem);
        if (cmd.kind == K::Launch) launched = true;
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

bool runScript(Harness& harness, const Script& script)
{
    using K = ScriptCommand::Kind;
    for (const ScriptCommand& c : script.commands) {
        switch (c.kind) {
        case K::Launch:
            if (!harness.launch()) return false;
            break;
        case K::Wait: harness.wait(c.number); break;
        case K::Frames: harness.frames(static_cast<int>(c.count)); break;
        case K::Down: harness.down(c.points[0], c.points[1]); break;
        case K::Move: harness.move(c.points[0], c.points[1]); break;
        case K::Up: harness.up(c.points[0], c.points[1]); break;
        case K::Tap: harness.tap(c.points[0], c.points[1]); break;
        case K::Drag:
            harness.drag(c.points[0], c.points[1], c.points[2], c.points[3], static_cast<int>(c.count));
            break;
        case K::Back: harness.back(); break;
        case K::Background: harness.background(); break;
        case K::Foreground: harness.foreground(); break;
        case K::Surface: harness.surface(); break;
        case K::Java: harness.java(c.name, c.argument); break;
        case K::Shot: harness.shot(c.path); break;
        case K::Dump: harness.dump(c.path); break;
        case K::Seed: harness.seed(c.seed); break;
        }
    }
    return true;
}

}  // namespace gk
