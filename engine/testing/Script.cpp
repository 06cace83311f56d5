#include "engine/testing/Script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/base/FloatChars.h"
#include "engine/platform/JavaContract.h"
#include "engine/testing/Harness.h"

namespace gk {

namespace {

// Longest run a script line may ask for: an hour of frames is far beyond any test or tour.
constexpr int64_t kMaxFrames = 60 * 60 * 60;
constexpr double kMaxWaitSeconds = 60.0 * 60.0;
// Touch coordinates far outside the canvas are allowed (the game parks nodes there), within reason.
constexpr double kMaxCoordinate = 1.0e7;

// Carriage return counts as a blank, so trim removes the one left at the end of a line with
// Windows line ends. Newline isn't listed because parseScript has already split on it.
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

// The words are views into `s`, so they hold only as long as the script text does; parseScript
// copies whatever a command keeps. Runs of blanks give no empty words.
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
    const auto result = gk::fromChars(first, last, out);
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

// Whole-number counterpart of parseReal: "3.5" stops at the dot and is Bad. With an unsigned T a
// minus sign isn't part of a number, so "-1" as a seed is Bad too, not wrapped to a huge value.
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
        // word[cut] is the first byte to be dropped. While it is a continuation byte the cut moves
        // back: a two-byte character at bytes 39 and 40 moves it to 39, so that character is left
        // out whole.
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
    // The result is an int so that a NUL byte, returned as 0, differs from -1 for none. Callers
    // must therefore test for >= 0, not for non-zero.
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && !isBlank(ch)) || c == 0x7f) return c;
    }
    return -1;
}

std::string lineError(int line, const std::string& reason) { return "line " + std::to_string(line) + ": " + reason; }

// --- one parser per command ---------------------------------------------------------------------------

// A command line split into words, and what a parser may need to read it.
struct Line {
    std::string_view text;  // without its comment and outer blanks
    std::vector<std::string_view> words;
    const JavaContract& java;

    [[nodiscard]] std::string_view verb() const { return words[0]; }
    [[nodiscard]] size_t argc() const { return words.size() - 1; }
    [[nodiscard]] std::string_view arg(size_t i) const { return words[i + 1]; }
};

// Each parser fills the command from the line and returns "" or the reason the line is malformed.
using CommandParser = std::string (*)(const Line& line, ScriptCommand& cmd);

std::string expectArgs(const Line& line, size_t n, const std::string& usage)
{
    if (line.argc() == n) return {};
    return std::string(line.verb()) + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments") + " (" +
        usage + ")";
}

std::string readPoints(const Line& line, size_t first, size_t count, ScriptCommand& cmd)
{
    for (size_t i = 0; i < count; ++i) {
        const std::string_view word = line.arg(first + i);
        double v = 0;
        const NumberRead read = parseReal(word, v);
        if (read == NumberRead::Bad) return "bad number " + quoted(word);
        if (read == NumberRead::OutOfRange || std::fabs(v) > kMaxCoordinate)
            return "coordinate out of range " + quoted(word);
        cmd.points[i] = static_cast<float>(v);
    }
    return {};
}

// A whole count of frames or moves, 0 to kMaxFrames; `what` names the unit in the messages.
std::string readCount(std::string_view word, const char* what, const char* unit, int64_t& out)
{
    const NumberRead read = parseWhole(word, out);
    if (read == NumberRead::Bad) return "bad number " + quoted(word) + " (a whole number of " + unit + ")";
    if (read == NumberRead::OutOfRange || out < 0 || out > kMaxFrames) {
        return std::string(what) + " count out of range (0 to " + std::to_string(kMaxFrames) + ") " + quoted(word);
    }
    return {};
}

std::string parseBare(const Line& line, ScriptCommand&) { return expectArgs(line, 0, std::string(line.verb())); }

std::string parseWait(const Line& line, ScriptCommand& cmd)
{
    if (std::string problem = expectArgs(line, 1, "wait S"); !problem.empty()) return problem;
    const NumberRead read = parseReal(line.arg(0), cmd.number);
    if (read == NumberRead::Bad) return "bad number " + quoted(line.arg(0));
    if (read == NumberRead::OutOfRange || cmd.number < 0 || cmd.number > kMaxWaitSeconds) {
        return "wait seconds out of range (0 to 3600) " + quoted(line.arg(0));
    }
    return {};
}

std::string parseFrames(const Line& line, ScriptCommand& cmd)
{
    if (std::string problem = expectArgs(line, 1, "frames N"); !problem.empty()) return problem;
    return readCount(line.arg(0), "frame", "frames", cmd.count);
}

std::string parseTouch(const Line& line, ScriptCommand& cmd)
{
    if (std::string problem = expectArgs(line, 2, std::string(line.verb()) + " X Y"); !problem.empty()) return problem;
    return readPoints(line, 0, 2, cmd);
}

std::string parseDrag(const Line& line, ScriptCommand& cmd)
{
    if (std::string problem = expectArgs(line, 5, "drag X1 Y1 X2 Y2 N"); !problem.empty()) return problem;
    if (std::string problem = readPoints(line, 0, 4, cmd); !problem.empty()) return problem;
    return readCount(line.arg(4), "move", "moves", cmd.count);
}

std::string parseJava(const Line& line, ScriptCommand& cmd)
{
    if (line.argc() < 1 || line.argc() > 2) {
        return "java takes a notification name and at most one argument (java NAME [ARG])";
    }
    cmd.name = std::string(line.arg(0));
    const JavaNotificationSpec* notification = line.java.findNotification(cmd.name);
    if (notification == nullptr) return "unknown notification " + quoted(cmd.name);
    const bool takesArgument = notification->arity == 1;
    if (takesArgument && line.argc() != 2) return cmd.name + " needs an argument (java " + cmd.name + " ARG)";
    if (!takesArgument && line.argc() != 1) return cmd.name + " takes no argument";
    if (takesArgument) cmd.argument = std::string(line.arg(1));
    return {};
}

// The rest of the line is the name, so file names may hold blanks.
std::string parseFile(const Line& line, ScriptCommand& cmd)
{
    const std::string verb(line.verb());
    if (line.argc() < 1) return verb + " needs a file name (" + verb + " FILE)";
    cmd.path = std::string(trim(line.text.substr(verb.size())));
    return {};
}

std::string parseSeed(const Line& line, ScriptCommand& cmd)
{
    if (std::string problem = expectArgs(line, 1, "seed N"); !problem.empty()) return problem;
    const NumberRead read = parseWhole(line.arg(0), cmd.seed);
    if (read == NumberRead::Bad) return "bad number " + quoted(line.arg(0)) + " (a whole number from 0)";
    if (read == NumberRead::OutOfRange) {
        return "seed out of range (0 to " + std::to_string(UINT64_MAX) + ") " + quoted(line.arg(0));
    }
    return {};
}

struct CommandSpec {
    std::string_view name;
    ScriptCommand::Kind kind;
    CommandParser parse;
    bool needsApp;  // only after `launch`
};
using K = ScriptCommand::Kind;
constexpr CommandSpec kCommands[] = {
    {"launch", K::Launch, parseBare, false},
    {"wait", K::Wait, parseWait, true},
    {"frames", K::Frames, parseFrames, true},
    {"down", K::Down, parseTouch, true},
    {"move", K::Move, parseTouch, true},
    {"up", K::Up, parseTouch, true},
    {"tap", K::Tap, parseTouch, true},
    {"drag", K::Drag, parseDrag, true},
    {"back", K::Back, parseBare, true},
    {"background", K::Background, parseBare, true},
    {"foreground", K::Foreground, parseBare, true},
    {"surface", K::Surface, parseBare, true},
    {"java", K::Java, parseJava, true},
    {"shot", K::Shot, parseFile, true},
    {"dump", K::Dump, parseFile, true},
    {"seed", K::Seed, parseSeed, false},
};

// One non-empty line: the command, or the reason it is malformed. `launched` is whether an earlier
// line launched the app.
std::string parseLine(const Line& line, bool launched, ScriptCommand& cmd)
{
    const CommandSpec* spec = nullptr;
    for (const CommandSpec& s : kCommands) {
        if (line.verb() == s.name) spec = &s;
    }
    if (spec == nullptr) return "unknown command " + quoted(line.verb());
    cmd.kind = spec->kind;
    if (std::string problem = spec->parse(line, cmd); !problem.empty()) return problem;
    if (cmd.kind == K::Launch && launched) return "launch given twice";
    if (spec->needsApp && !launched) return std::string(line.verb()) + " before launch";
    return {};
}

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
        const std::string_view raw =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;

        std::string problem;
        ScriptCommand cmd;
        cmd.line = lineNumber;
        if (const int c = controlByte(raw); c >= 0) {
            static const char* const kHex = "0123456789abcdef";
            problem = std::string("control character (byte 0x") + kHex[c >> 4] + kHex[c & 0xf] + ") in the line";
        } else {
            const std::string_view stripped = trim(stripComment(raw));
            if (stripped.empty()) continue;
            problem = parseLine(Line{stripped, splitWords(stripped), java}, launched, cmd);
        }
        if (!problem.empty()) {
            script.commands.clear();
            script.error = lineError(lineNumber, problem);
            return script;
        }
        launched = launched || cmd.kind == K::Launch;
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

bool runScript(Harness& harness, const Script& script, const ScriptStep& afterEach)
{
    for (const ScriptCommand& c : script.commands) {
        switch (c.kind) {
        case K::Launch:
            if (!harness.launch()) return false;
            break;
        case K::Wait:
            harness.wait(c.number);
            break;
        case K::Frames:
            harness.frames(static_cast<int>(c.count));
            break;
        case K::Down:
            harness.down(c.points[0], c.points[1]);
            break;
        case K::Move:
            harness.move(c.points[0], c.points[1]);
            break;
        case K::Up:
            harness.up(c.points[0], c.points[1]);
            break;
        case K::Tap:
            harness.tap(c.points[0], c.points[1]);
            break;
        case K::Drag:
            harness.drag(c.points[0], c.points[1], c.points[2], c.points[3], static_cast<int>(c.count));
            break;
        case K::Back:
            harness.back();
            break;
        case K::Background:
            harness.background();
            break;
        case K::Foreground:
            harness.foreground();
            break;
        case K::Surface:
            harness.surface();
            break;
        case K::Java:
            harness.java(c.name, c.argument);
            break;
        case K::Shot:
            harness.shot(c.path);
            break;
        case K::Dump:
            harness.dump(c.path);
            break;
        case K::Seed:
            harness.seed(c.seed);
            break;
        }
        if (afterEach) afterEach(c);
    }
    return true;
}

}  // namespace gk
