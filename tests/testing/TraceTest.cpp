// The trace's JSON Lines form: every value survives a real JSON reader unchanged.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/testing/Json.h"
#include "engine/testing/Trace.h"

namespace {

using nlohmann::json;

// Checks the text for layout and order, then reads it back with an independent JSON library for
// the values.
TEST(TraceTest, EventsWriteAsOneJsonObjectPerLineWithFrameAndEvFirst)
{
    gk::TraceEvent e{12, "java", {}};
    e.fields.emplace_back("class", std::string("com/glimmerkin/winter/Analytics"));
    e.fields.emplace_back("args", std::vector<std::string>{"a \"quoted\" \\ text", "line\nbreak\ttab\x01"});
    e.fields.emplace_back("found", true);
    e.fields.emplace_back("id", int64_t{-7});
    e.fields.emplace_back("volume", 0.5);
    const std::string text =
        gk::traceToJsonLines({e, gk::TraceEvent{13, "scene", {{"name", std::string("HelloWorld")}}}});

    // Each event ends its own line, the last one included, so two events give two line breaks. The
    // break inside "args" must not add a third.
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "escaped line breaks keep one event per line";
    const std::string first = text.substr(0, text.find('\n'));
    // rfind with position 0 matches only at the start. Order is tested on the raw text because a
    // parsed object no longer shows the order in which the keys were written.
    EXPECT_EQ(first.rfind("{\"frame\": 12, \"ev\": \"java\"", 0), 0u) << first;
    const json j = json::parse(first);
    EXPECT_EQ(j["frame"], 12);
    EXPECT_EQ(j["class"], "com/glimmerkin/winter/Analytics");
    EXPECT_EQ(j["args"][0], "a \"quoted\" \\ text");
    EXPECT_EQ(j["args"][1], "line\nbreak\ttab\x01");
    EXPECT_EQ(j["found"], true);
    EXPECT_EQ(j["id"], -7);
    EXPECT_EQ(j["volume"], 0.5);
}

TEST(TraceTest, NumbersUseTheirShortestFormAndTextWithHighBytesStaysValidJson)
{
    struct Case {
        double value;
        const char* written;
    };
    // widen() gives the double that prints as short as the float did, while a plain conversion
    // shows the float's rounding error. Minus zero loses its sign, and 1e300 * 1e300 overflows to
    // infinity, which JSON cannot express, so 0 is written.
    const Case cases[] = {{gk::json::widen(0.91f), "0.91"},
                          {0.91f, "0.9100000262260437"},
                          {0.5, "0.5"},
                          {100.0, "100"},
                          {-0.0, "0"},
                          {1e300 * 1e300, "0"}};
    for (const Case& c : cases) {
        const std::string line = gk::traceEventToJson(gk::TraceEvent{0, "audio", {{"volume", c.value}}});
        // The closing brace is part of the search, or an expected "0" would also match the start
        // of "0.5".
        EXPECT_NE(line.find(std::string("\"volume\": ") + c.written + "}"), std::string::npos) << line;
        EXPECT_TRUE(json::accept(line)) << line;
    }
    // Neither high byte is valid UTF-8 here, and the JSON reader rejects invalid UTF-8, so copying
    // them through would fail.
    const std::string line = gk::traceEventToJson(gk::TraceEvent{0, "log", {{"text", std::string("caf\xe9 \xff")}}});
    EXPECT_TRUE(json::accept(line)) << line;

    // UTF-8 text (a folder name, a message) reads back as written; broken sequences still give valid JSON.
    const std::string utf8 = "/tmp/caf\xc3\xa9/\xe2\x9d\x84 \xf0\x9f\x8e\x84.png";
    const json read = json::parse(gk::traceEventToJson(gk::TraceEvent{0, "error", {{"text", utf8}}}));
    EXPECT_EQ(read["text"], utf8);
    // Only validity is asked of these; what the broken bytes turn into is left open.
    for (const char* broken :
         {"cut \xe2\x9d", "overlong \xc0\xaf", "surrogate \xed\xa0\x80", "lone \x84", "high \xf4\x90\x80\x80"}) {
        const std::string out = gk::traceEventToJson(gk::TraceEvent{0, "log", {{"text", std::string(broken)}}});
        EXPECT_TRUE(json::accept(out)) << out;
    }
}

}  // namespace
