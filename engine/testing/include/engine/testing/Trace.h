#pragma once
// The trace a Harness records: one event per thing the app did that a host can see from outside
// (scene changes, Java calls, audio, store writes, log lines, message boxes, files written, errors),
// in the order they happened, and the JSON Lines form the headless host writes.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gk {

/// One field value of a trace event: a bool, an integer, a real, a text or a list of texts.
using TraceValue = std::variant<bool, int64_t, double, std::string, std::vector<std::string>>;

/// One event: the frame it happened in (frames run before it; 0 before the first frame), its kind
/// ("scene", "java", "audio", "store", "log", "messagebox", "file", "error") and its other fields in
/// the order they are written.
struct TraceEvent {
    int64_t frame = 0;
    std::string ev;
    std::vector<std::pair<std::string, TraceValue>> fields;

    /// The field called `name`, or null.
    [[nodiscard]] const TraceValue* field(std::string_view name) const;
    /// The text of field `name` ("" when missing or not a text).
    [[nodiscard]] std::string text(std::string_view name) const;
    /// True when field `name` is a text equal to `value`.
    [[nodiscard]] bool has(std::string_view name, std::string_view value) const;
};

/// The event as one JSON object on one line (no newline): {"frame": N, "ev": "...", ...}.
std::string traceEventToJson(const TraceEvent& event);

/// The whole trace as JSON Lines, one event per line, each ending in a newline.
std::string traceToJsonLines(const std::vector<TraceEvent>& events);

}  // namespace gk
