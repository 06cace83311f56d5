/*
 * Looks up fields of trace events and writes events as JSON, one object a line. The text and has
 * lookups go through field, and the writers build on the json helpers, with std::visit choosing
 * the form for each value's type.
 */
#include "engine/testing/Trace.h"

#include "engine/testing/Json.h"

namespace gk {

// Returns the first match if a name occurs twice. The pointer leads into this event, so changing
// its fields may invalidate it.
const TraceValue* TraceEvent::field(std::string_view name) const
{
    for (const auto& [key, value] : fields) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string TraceEvent::text(std::string_view name) const
{
    const TraceValue* value = field(name);
    if (value == nullptr) return {};
    if (const auto* s = std::get_if<std::string>(value)) return *s;
    return {};
}

// Unlike text, which gives "" for a missing or non-string field too, this matches an empty value
// only when the field really holds an empty string.
bool TraceEvent::has(std::string_view name, std::string_view value) const
{
    const TraceValue* v = field(name);
    if (v == nullptr) return false;
    const auto* s = std::get_if<std::string>(v);
    return s != nullptr && *s == value;
}

namespace {

struct ValueWriter {
    std::string& out;
    void operator()(bool v) const { out += v ? "true" : "false"; }
    void operator()(int64_t v) const { json::appendNumber(out, v); }
    void operator()(double v) const { json::appendNumber(out, v); }
    void operator()(const std::string& v) const { json::appendString(out, v); }
    void operator()(const std::vector<std::string>& list) const
    {
        out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ", ";
            json::appendString(out, list[i]);
        }
        out += ']';
    }
};

}  // namespace

std::string traceEventToJson(const TraceEvent& event)
{
    std::string out;
    out.reserve(96);
    out += "{\"frame\": ";
    json::appendNumber(out, event.frame);
    out += ", \"ev\": ";
    json::appendString(out, event.ev);
    for (const auto& [key, value] : event.fields) {
        out += ", ";
        json::appendString(out, key);
        out += ": ";
        std::visit(ValueWriter{out}, value);
    }
    out += '}';
    return out;
}

// Every event ends with a newline, the last included. Newlines inside strings are escaped, so an
// event never spans two lines.
std::string traceToJsonLines(const std::vector<TraceEvent>& events)
{
    std::string out;
    for (const TraceEvent& event : events) {
        out += traceEventToJson(event);
        out += '\n';
    }
    return out;
}

}  // namespace gk
