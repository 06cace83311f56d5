#pragma once
// The headless host's script: one command a line, `#` starts a comment. A script is parsed whole
// before anything runs, so a mistake on line 40 stops the run before line 1 does anything.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gk {

class Harness;
struct JavaContract;

/// One parsed command.
struct ScriptCommand {
    enum class Kind {
        Launch,
        Wait,
        Frames,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Back,
        Background,
        Foreground,
        Surface,
        Java,
        Shot,
        Dump,
        Seed,
    };
    Kind kind = Kind::Launch;
    int line = 0;  ///< 1-based line in the script
    double number = 0;  ///< wait: seconds
    int64_t count = 0;  ///< frames: N; drag: steps
    uint64_t seed = 0;  ///< seed: N
    float points[4] = {};  ///< touches: x, y (drag: x1, y1, x2, y2), canvas units
    std::string name;  ///< java: the notification
    std::string argument;  ///< java: its argument ("" when none)
    std::string path;  ///< shot, dump: the file
};

/// A parsed script, or the first mistake in it.
struct Script {
    std::vector<ScriptCommand> commands;
    /// "" when the script is good, else "line N: reason".
    std::string error;
    [[nodiscard]] bool isOk() const { return error.empty(); }
};

/// Parses a whole script. Checks every line: known command, argument count, numbers (finite, in
/// range, integers where counts are meant), that a `java` line names a notification of `java` with
/// its arity, and that the app is launched once before anything that needs it.
Script parseScript(std::string_view text, const JavaContract& java);

/// Called after each command has run (a host's progress report).
using ScriptStep = std::function<void(const ScriptCommand&)>;

/// Runs every command of a good script on `harness`, in order, calling `afterEach` (when given) after
/// each. Stops after `launch` when the app has no scene to show (its first scene could not be
/// created) and returns false; true otherwise.
bool runScript(Harness& harness, const Script& script, const ScriptStep& afterEach = {});

}  // namespace gk
