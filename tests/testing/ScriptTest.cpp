// The script reader: what it accepts and the one line it gives for each kind of mistake.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/JavaContract.h"
#include "engine/testing/Script.h"

namespace {

using K = gk::ScriptCommand::Kind;

// An app's notifications as a script sees them: one with a text, one without.
void ignore(const char*) {}
// The second column decides what a script must write: resize needs one argument, shared refuses
// any.
constexpr gk::JavaNotificationSpec kNotifications[] = {
    {"resize", 1, ignore, "89"},
    {"shared", 0, ignore, nullptr},
};
// The list of Java calls is empty, as these tests only look at notifications.
constexpr gk::JavaContract kJava{{}, "org/example/Bridge", kNotifications};

// Each script here is read against the same contract, so `java` lines know the two names above and
// no others.
gk::Script parse(std::string_view text) { return gk::parseScript(text, kJava); }

TEST(ScriptTest, EveryCommandParsesWithItsArgumentsCommentsAndBlankLines)
{
    // Some strings hold several lines, so the indexes below count commands, not string pieces. The
    // last line starts with a tab and ends in CR LF to show that both are trimmed.
    const gk::Script s = parse("# a tour\n"
                               "seed 42\n"
                               "\n"
                               "launch   # start\n"
                               "wait 1.5\n"
                               "frames 3\n"
                               "down 1 2\nmove -3.5 +4\nup 5e2 6\n"
                               "tap 398 177\n"
                               "drag 10 20 30 40 5\n"
                               "back\nbackground\nforeground\nsurface\n"
                               "java resize 89\n"
                               "java shared\n"
                               "shot out/tour/my shot#1.png\n"
                               "dump out/d.json # trailing comment\n"
                               "\tframes 0\r\n");
    ASSERT_TRUE(s.isOk()) << s.error;
    // Checked with ASSERT because the lines below index up to 17. Comments and blank lines add no
    // command.
    ASSERT_EQ(s.commands.size(), 18u);
    EXPECT_EQ(s.commands[0].kind, K::Seed);
    EXPECT_EQ(s.commands[0].seed, 42u);
    EXPECT_EQ(s.commands[1].kind, K::Launch);
    EXPECT_EQ(s.commands[1].line, 4);
    EXPECT_DOUBLE_EQ(s.commands[2].number, 1.5);
    EXPECT_EQ(s.commands[3].count, 3);
    // Coordinates are stored in the order written, X then Y. A sign, a fraction and an exponent
    // are all accepted, so 5e2 reads as 500.
    EXPECT_FLOAT_EQ(s.commands[5].points[0], -3.5f);
    EXPECT_FLOAT_EQ(s.commands[5].points[1], 4.f);
    EXPECT_FLOAT_EQ(s.commands[6].points[0], 500.f);
    EXPECT_EQ(s.commands[8].kind, K::Drag);
    // A drag keeps its four coordinates in points, so index 3 is Y2, and its number of moves in
    // count.
    EXPECT_FLOAT_EQ(s.commands[8].points[3], 40.f);
    EXPECT_EQ(s.commands[8].count, 5);
    EXPECT_EQ(s.commands[13].name, "resize");
    EXPECT_EQ(s.commands[13].argument, "89");
    // A notification without an argument leaves the field empty.
    EXPECT_EQ(s.commands[14].argument, "");
    EXPECT_EQ(s.commands[15].path, "out/tour/my shot#1.png") << "a '#' inside a name is no comment";
    // Here the '#' follows a space, so it starts a comment and the space before it is dropped from
    // the path.
    EXPECT_EQ(s.commands[16].path, "out/d.json");
    // Zero is a legal frame count, the lower end of the allowed range.
    EXPECT_EQ(s.commands[17].count, 0);
}

TEST(ScriptTest, EachMalformedLineIsReportedWithItsNumberAndReasonAndNothingIsKept)
{
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"launch\njump 1 2\n", "line 2: unknown command 'jump'"},
        {"launch\ntap 1\n", "line 2: tap takes 2 arguments (tap X Y)"},
        {"launch\ntap 1 2 3\n", "line 2: tap takes 2 arguments (tap X Y)"},
        {"launch\ntap 1 x\n", "line 2: bad number 'x'"},
        {"launch\ntap 1 2px\n", "line 2: bad number '2px'"},
        {"launch\ntap nan 2\n", "line 2: bad number 'nan'"},
        {"launch\ntap inf 2\n", "line 2: bad number 'inf'"},
        {"launch\nwait -1\n", "line 2: wait seconds out of range (0 to 3600) '-1'"},
        {"launch\nwait soon\n", "line 2: bad number 'soon'"},
        {"launch\nframes 2.5\n", "line 2: bad number '2.5' (a whole number of frames)"},
        {"launch\nframes -1\n", "line 2: frame count out of range (0 to 216000) '-1'"},
        {"launch\ndrag 0 0 1 1 many\n", "line 2: bad number 'many' (a whole number of moves)"},
        {"launch\ndrag 0 0 1 1\n", "line 2: drag takes 5 arguments (drag X1 Y1 X2 Y2 N)"},
        {"launch\nback now\n", "line 2: back takes 0 arguments (back)"},
        {"launch\njava Hello\n", "line 2: unknown notification 'Hello'"},
        {"launch\njava resize\n", "line 2: resize needs an argument (java resize ARG)"},
        {"launch\njava shared 1\n", "line 2: shared takes no argument"},
        {"launch\njava Resize 1\n", "line 2: unknown notification 'Resize'"},
        {"launch\njava\n", "line 2: java takes a notification name and at most one argument (java NAME [ARG])"},
        {"launch\nshot\n", "line 2: shot needs a file name (shot FILE)"},
        {"seed -3\n", "line 1: bad number '-3' (a whole number from 0)"},
        {"# setup\n\ntap 1 2\nlaunch\n", "line 3: tap before launch"},
        {"launch\nlaunch\n", "line 2: launch given twice"},
        {"launch\nframes 1\n\n\nTap 1 2\n", "line 5: unknown command 'Tap'"},
    };
    for (const Case& c : cases) {
        const gk::Script s = parse(c.script);
        EXPECT_FALSE(s.isOk()) << c.script;
        EXPECT_EQ(s.error, c.error) << c.script;
        // The valid lines before the mistake are dropped too, so a caller cannot run half a
        // script.
        EXPECT_TRUE(s.commands.empty()) << "nothing of a bad script may run";
    }
}

TEST(ScriptTest, HostileLinesGiveOneShortPrintableErrorLine)
{
    using namespace std::string_literals;
    // All digits, so it is a well-formed number, but with 100000 of them it is far beyond what a
    // float or double can hold. That makes it a range error, not a bad number.
    const std::string longWord(100000, '7');
    struct Case {
        std::string script;
        std::string error;
    };
    // The s suffix keeps the whole literal, since building a string from a plain one would stop at
    // the NUL. Control characters are refused even inside a comment. Quoted text is cut to 40
    // bytes and then marked with "...": after 39 x's a two-byte character would end at byte 41, so
    // it is left out whole.
    const Case cases[] = {
        // A NUL would cut the printed line short and a path holding one would name another file.
        {"launch\nla\0unch\n"s, "line 2: control character (byte 0x00) in the line"},
        {"launch\nshot a\0b.png\n"s, "line 2: control character (byte 0x00) in the line"},
        {"launch\n# note \x1b[31m\n", "line 2: control character (byte 0x1b) in the line"},
        {"launch\ntap 1\x7f 2\n", "line 2: control character (byte 0x7f) in the line"},
        {"launch\n" + std::string(5000, 'x') + "\n", "line 2: unknown command '" + std::string(40, 'x') + "...'"},
        {"launch\ntap " + longWord + " 2\n", "line 2: coordinate out of range '" + std::string(40, '7') + "...'"},
        {"launch\njava " + std::string(45, 'N') + "\n",
         "line 2: unknown notification '" + std::string(40, 'N') + "...'"},
        // A character of several bytes is never cut in half; bytes outside printable ASCII (a binary file
        // given as the script) are written out as hex.
        {"launch\n" + std::string(39, 'x') + "\xc3\xa9zzz\n",
         "line 2: unknown command '" + std::string(39, 'x') + "...'"},
        {"\x89PNG\r\n", "line 1: unknown command '\\x89PNG'"},
        {"launch\ntap \xc3\xa9 2\n", "line 2: bad number '\\xc3\\xa9'"},
        {"launch\nframes 99999999999999999999\n",
         "line 2: frame count out of range (0 to 216000) '99999999999999999999'"},
        {"launch\nframes -99999999999999999999\n",
         "line 2: frame count out of range (0 to 216000) '-99999999999999999999'"},
        {"launch\ndrag 0 0 1 1 99999999999999999999\n",
         "line 2: move count out of range (0 to 216000) '99999999999999999999'"},
        {"launch\nwait 1e400\n", "line 2: wait seconds out of range (0 to 3600) '1e400'"},
        {"launch\ntap 1e400 2\n", "line 2: coordinate out of range '1e400'"},
        {"seed 99999999999999999999\n", "line 1: seed out of range (0 to 18446744073709551615) '99999999999999999999'"},
    };
    for (const Case& c : cases) {
        const gk::Script s = parse(c.script);
        // Only the first 60 bytes are printed on failure, as some of these scripts run to
        // thousands of characters.
        EXPECT_EQ(s.error, c.error) << c.script.substr(0, 60);
        EXPECT_TRUE(s.commands.empty());
    }
    // A byte-order mark before the first command is no part of it.
    const gk::Script marked = parse("\xEF\xBB\xBFlaunch\nframes 1\n");
    ASSERT_TRUE(marked.isOk()) << marked.error;
    // Two commands and no error show that the mark was skipped and the first word still read as
    // launch.
    EXPECT_EQ(marked.commands.size(), 2u);
    // On a later line the same three bytes are an ordinary word, which is no command and is quoted
    // back in hex.
    EXPECT_EQ(parse("launch\n\xEF\xBB\xBF\n").error, "line 2: unknown command '\\xef\\xbb\\xbf'")
        << "only at the very start";

    // A number too small to hold is zero, not a mistake.
    const gk::Script tiny = parse("launch\nwait 1e-400\ntap 1e-400 -1e-400\n");
    ASSERT_TRUE(tiny.isOk()) << tiny.error;
    EXPECT_EQ(tiny.commands[1].number, 0.0);
    EXPECT_EQ(tiny.commands[2].points[0], 0.f);
}

}  // namespace
