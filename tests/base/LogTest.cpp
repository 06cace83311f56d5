/*
 * Checks the path of a log line from the three logging calls through formatting to the current
 * sink. A LogCapture installs itself as that sink while it lives, so it must exist before the
 * calls whose lines are examined. The last test clears the sink and reads the default one's output
 * from standard error.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "engine/base/Log.h"

namespace {

using gk::LogLevel;
using gk::test::LogCapture;

TEST(Log, EachCallReachesTheSinkAsOneFormattedLineOfItsKind)
{
    LogCapture log;
    gk::log("value of move_chk is %d", 3);
    gk::logTagged("GoogleAnalyticsJni", "called");
    gk::logError("missing \"%s\"", "mainbg.jpg");
    // %2.0f rounds 12.4 to 12 and pads 7 to two places, hence the two blanks before the 7 in the
    // expected text.
    gk::log("--->  X : %2.0f  Y : %2.0f\n", 12.4, 7.0);

    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Info);
    // A plain log has an empty tag, while logTagged hands its tag over apart from the text and at
    // Debug level.
    EXPECT_EQ(log.lines[0].tag, "");
    EXPECT_EQ(log.lines[0].text, "value of move_chk is 3");
    EXPECT_EQ(log.lines[1].level, LogLevel::Debug);
    EXPECT_EQ(log.lines[1].tag, "GoogleAnalyticsJni");
    EXPECT_EQ(log.lines[1].text, "called");
    EXPECT_EQ(log.lines[2].level, LogLevel::Error);
    EXPECT_EQ(log.lines[2].text, "missing \"mainbg.jpg\"");
    // A format's own trailing newline does not make an empty second line.
    EXPECT_EQ(log.lines[3].text, "--->  X : 12  Y :  7");
}

TEST(Log, ALineLongerThanTheStackBufferArrivesWhole)
{
    LogCapture log;
    const std::string longText(5000, 'x');
    gk::log("start %s end", longText.c_str());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "start " + longText + " end");
}

TEST(Log, ClearingTheSinkFallsBackToStandardError)
{
    {
        LogCapture log;
        EXPECT_EQ(gk::getLogSink(), &log);
    }
    gk::setLogSink(nullptr);
    // Clearing does not leave a null sink: the getter returns the fallback.
    ASSERT_NE(gk::getLogSink(), nullptr);
    // Capturing must begin before the calls, or their output would go to the real standard error.
    testing::internal::CaptureStderr();
    gk::logError("unreadable \"%s\"", "a.plist");
    gk::logTagged("Tag", "hello");
    const std::string printed = testing::internal::GetCapturedStderr();
    // Neither format ends in a newline, so finding one shows that the fallback sink ends each line
    // itself.
    EXPECT_NE(printed.find("unreadable \"a.plist\"\n"), std::string::npos);
    EXPECT_NE(printed.find("Tag: hello\n"), std::string::npos);
}

}  // namespace
