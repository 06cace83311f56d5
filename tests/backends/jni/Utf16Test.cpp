/*
 * Checks the conversion of Java's UTF-16 units to NUL-terminated standard UTF-8, with a table of
 * whole and broken texts and with the input that needs the most room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jni/Utf16.h"

namespace {

std::string convert(const std::vector<uint16_t>& units)
{
    // The filler is not zero, so a NUL at out[n] must have been written by the converter.
    std::string out(gk::jni::utf8CapacityFor(units.size()), '\xAA');
    const size_t n = gk::jni::utf16ToUtf8(units.data(), units.size(), out.data());
    EXPECT_EQ('\0', out[n]) << "the text is NUL-terminated";
    out.resize(n);
    return out;
}

struct Case {
    const char* what;
    std::vector<uint16_t> utf16;
    std::string utf8;
};

TEST(Utf16ToUtf8, JavaStringsBecomeStandardUtf8WithBrokenPartsReplaced)
{
    const std::string replacement = "\xEF\xBF\xBD";
    // In the case of two high surrogates, D800 has no partner and is replaced, while D801 and DC01
    // still pair up: 0x10000 + 0x400 + 1 is U+10401, or F0 90 90 81.
    const Case cases[] = {
        {"empty", {}, ""},
        {"ASCII digits", {'8', '9'}, "89"},
        {"two-byte character", {0x00E9}, "\xC3\xA9"},
        {"three-byte character", {0x20AC}, "\xE2\x82\xAC"},
        {"pair of surrogates as one four-byte character", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        {"highest character", {0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF"},
        {"lone high surrogate", {'a', 0xD800, 'b'}, "a" + replacement + "b"},
        {"high surrogate at the end", {'a', 0xD800}, "a" + replacement},
        {"lone low surrogate", {0xDC00, 'x'}, replacement + "x"},
        {"pair in the wrong order", {0xDC00, 0xD800}, replacement + replacement},
        {"two high surrogates then a low one", {0xD800, 0xD801, 0xDC01}, replacement + "\xF0\x90\x90\x81"},
        {"U+0000 ends the text", {'a', 'b', 0x0000, 'c'}, "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utf8, convert(c.utf16)) << c.what;
    }
}

TEST(Utf16ToUtf8, TheWorstCaseFillsTheStatedCapacityExactly)
{
    // Three bytes per unit is the most any text needs (a pair needs four bytes for two units).
    const std::vector<uint16_t> units(100, 0xFFFF);
    std::string out(gk::jni::utf8CapacityFor(units.size()), '\xAA');
    // 100 units give 300 bytes. The NUL in the last place, over the filler, shows that the
    // capacity is 301, with no byte to spare.
    EXPECT_EQ(units.size() * 3, gk::jni::utf16ToUtf8(units.data(), units.size(), out.data()));
    EXPECT_EQ('\0', out.back());
}

}  // namespace
