// The script reader: what it accepts and the one line it gives for each kind of mistake.

#include <gtest/gtest.h>

#include "engine/testing/Script.h"

namespace {

using K = gk::ScriptCommand::Kind;

TEST(ScriptTest, EveryCommandParsesWithItsArgumentsCommentsAndBlankLines)
{
    const gk::Script s = gk::parseScript(
        "# a tour\n"
        "seed 42\n"
        "\n"
        "launch   # start\n"
        "wait 1.5\n"
        "frames 3\n"
        "down 1 2\nmove -3.5 +4\nup 5e2 6\n"
        "tap 398 177\n"
        "drag 10 20 30 40 5\n"
        "back\nbackground\nforeground\nsurface\n"
        "java ScaleMyView 89\n"
        "java AdColonyVideoShown\n"
        "shot out/tour/my shot#1.png\n"
        "dump out/d.json # trailing comment\n"
        "\tframes 0\r\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 18u);
    EXPECT_EQ(s.commands[0].kind, K::Seed);
    EXPECT_EQ(s.commands[0].seed, 42u);
    EXPECT_EQ(s.commands[1].kind, K::Launch);
    EXPECT_EQ(s.commands[1].line, 4);
    EXPECT_DOUBLE_EQ(s.commands[2].number, 1.5);
    EXPECT_EQ(s.commands[3].count, 3);
    EXPECT_FLOAT_EQ(s.commands[5].points[0], -3.5f);
    EXPECT_FLOAT_EQ(s.commands[5].points[1], 4.f);
    EXPECT_FLOAT_EQ(s.commands[6].points[0], 500.f);
    EXPECT_EQ(s.commands[8].kind, K::Drag);
    EXPECT_FLOAT_EQ(s.commands[8].points[3], 40.f);
    EXPECT_EQ(s.commands[8].count, 5);
    EXPECT_EQ(s.commands[13].name, "ScaleMyView");
    EXPECT_EQ(s.commands[13].argument, "89");
    EXPECT_EQ(s.commands[14].argument, "");
    EXPECT_EQ(s.commands[15].path, "out/tour/my shot#1.png") << "a '#' inside a name is no comment";
    EXPECT_EQ(s.commands[16].path, "out/d.json");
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
        {"launch\njava ScaleMyView\n", "line 2: ScaleMyView needs an argument (java ScaleMyView ARG)"},
        {"launch\njava saveShareCallback 1\n", "line 2: saveShareCallback takes no argument"},
        {"launch\njava\n", "line 2: java takes a notification name and at most one argument (java NAME [ARG])"},
        {"launch\nshot\n", "line 2: shot needs a file name (shot FILE)"},
        {"seed -3\n", "line 1: bad number '-3' (a whole number from 0)"},
        {"# setup\n\ntap 1 2\nlaunch\n", "line 3: tap before launch"},
        {"launch\nlaunch\n", "line 2: launch given twice"},
        {"launch\nframes 1\n\n\nTap 1 2\n", "line 5: unknown command 'Tap'"},
    };
    for (const Case& c : cases) {
        const gk::Script s = gk::parseScript(c.script);
        EXPECT_FALSE(s.ok()) << c.script;
        EXPECT_EQ(s.error, c.error) << c.script;
        EXPECT_TRUE(s.commands.empty()) << "nothing of a bad script may run";
    }
}

TEST(ScriptTest, TheKnownNotificationsAreTheFourTheJavaSideSends)
{
    bool arg = false;
    EXPECT_TRUE(gk::isKnownNotification("ScaleMyView", &arg));
    EXPECT_TRUE(arg);
    for (const char* name : {"saveShareCallback", "isAdColonyAdAvailable", "AdColonyVideoShown"}) {
        EXPECT_TRUE(gk::isKnownNotification(name, &arg)) << name;
        EXPECT_FALSE(arg) << name;
    }
    EXPECT_FALSE(gk::isKnownNotification("scalemyview"));
}

}  // namespace
