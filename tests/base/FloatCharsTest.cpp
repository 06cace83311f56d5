/*
 * Checks the portable number writer and reader, first against fixed tables and then, where the
 * standard library offers floating-point to_chars and from_chars, against its answers. The random
 * part passes numbers as bit patterns, writes each with both writers, and reads the standard text
 * with both readers. Text, error code, stopping point and value must all agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/base/FloatChars.h"

namespace {

template <class T>
std::string portableText(T value)
{
    char buffer[64];
    // The writer adds no terminating null, so the string is built from the range up to `ptr`.
    const auto result = gk::portable::toChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

// The lengths decide: 100000 takes six characters and 1e+05 five, so scientific wins, while
// 123456789 beats 1.23456789e+08. A tie goes to fixed, as 0.001 against 1e-03 shows.
TEST(FloatChars, TheShortestTextIsFixedOrScientificWhicheverIsShorter)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.5, "0.5"},
        {-0.0, "-0"},
        {1.0, "1"},
        {100.0, "100"},
        {1e5, "1e+05"},
        {1e15, "1e+15"},
        {123456789.0, "123456789"},
        {0.1, "0.1"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {1.5e-7, "1.5e-07"},
        {1.0 / 3, "0.3333333333333333"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(portableText(c.value), c.text) << c.text;
    // A float keeps its own shortest digits, not its double's.
    EXPECT_EQ(portableText(0.91f), "0.91");
    // 2^24 is a whole number of eight digits, shorter than 1.6777216e+07.
    EXPECT_EQ(portableText(16777216.f), "16777216");
    EXPECT_EQ(portableText(430382743552.f), "430382743552");  // a whole number is written exactly
    EXPECT_EQ(portableText(1e-45f), "1e-45");
    // "0.125" needs five characters and the buffer has three, so the writer must report the error.
    char tiny[3];
    EXPECT_EQ(gk::portable::toChars(tiny, tiny + sizeof tiny, 0.125).ec, std::errc::value_too_large);
}

TEST(FloatChars, ReadingTakesWhatStdFromCharsTakesAndStopsWhereItStops)
{
    struct Case {
        const char* text;
        std::errc ec;
        size_t read;  // characters consumed
        double value;
    };
    // Reading stops after the longest valid number: "1e" has no exponent digits, so only the "1"
    // is taken, and "-1e3x" stops before the x. An out-of-range number is still consumed whole.
    const Case cases[] = {
        {"2.5", std::errc(), 3, 2.5},
        {"-1e3x", std::errc(), 4, -1000},
        {"1e", std::errc(), 1, 1},
        {".5", std::errc(), 2, 0.5},
        {"inf", std::errc(), 3, std::numeric_limits<double>::infinity()},
        {"0x10", std::errc(), 1, 0},  // no hex
        {"+1", std::errc::invalid_argument, 0, 7},  // no plus sign
        {" 1", std::errc::invalid_argument, 0, 7},  // no leading blank
        {"", std::errc::invalid_argument, 0, 7},
        {"-", std::errc::invalid_argument, 0, 7},
        {"abc", std::errc::invalid_argument, 0, 7},
        {"1e400", std::errc::result_out_of_range, 5, 7},  // out untouched
        {"1e-400", std::errc::result_out_of_range, 6, 7},
    };
    for (const Case& c : cases) {
        // Starts at 7, the value the failing rows expect, so a reader that writes to `out` on
        // failure is caught.
        double out = 7;
        const size_t n = std::strlen(c.text);
        const auto result = gk::portable::fromChars(c.text, c.text + n, out);
        EXPECT_EQ(result.ec, c.ec) << c.text;
        EXPECT_EQ(static_cast<size_t>(result.ptr - c.text), c.read) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Where the standard library has them, the portable versions must give exactly its answers.
template <class T, class Bits>
void expectSameTextAsStd(Bits bits)
{
    T value;
    // Copying the bits lets random integers reach subnormals, infinities and extreme exponents,
    // and does so without breaking the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    // NaN never equals itself, so the last comparison would fail even for two readers that agree.
    if (std::isnan(value)) return;
    char expected[64];
    const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
    ASSERT_EQ(portableText(value), std::string(expected, end)) << bits;
    // Both readers produce a double even when T is float, so they are compared with each other and
    // not with `value`.
    double back = 0, stdBack = 0;
    const auto ours = gk::portable::fromChars(expected, end, back);
    const auto theirs = std::from_chars(expected, end, stdBack);
    ASSERT_EQ(ours.ec, theirs.ec) << expected;
    ASSERT_EQ(ours.ptr, theirs.ptr) << expected;
    ASSERT_EQ(back, stdBack) << expected;
}

TEST(FloatChars, RandomNumbersGiveTheStandardLibrarysTextAndReadBackAlike)
{
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(20261223);
    for (int i = 0; i < 20000; ++i) {
        expectSameTextAsStd<double>(random());
        // The cast keeps the low 32 bits, exactly one float's worth.
        expectSameTextAsStd<float>(static_cast<uint32_t>(random()));
        // Numbers a game writes: short decimals of every size.
        const double decimal = std::ldexp(static_cast<double>(random() % 100000), static_cast<int>(random() % 80) - 40);
        // The helper takes bits, so the number is turned back into its pattern. It is an integer
        // below 100000 scaled by a power of two from -40 to 39.
        uint64_t bits;
        std::memcpy(&bits, &decimal, sizeof bits);
        expectSameTextAsStd<double>(bits);
    }
}
#endif

}  // namespace
