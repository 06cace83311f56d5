/*
 * Checks the two ways a message box can go: to the installed sink with text and title unchanged,
 * or, with no sink set, into the log as one Info line holding both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../base/TestSupport.h"
#include "engine/platform/MessageBox.h"

namespace {

using gk::LogLevel;
using gk::test::LogCapture;

struct BoxRecorder final : gk::MessageBoxSink {
    std::vector<std::pair<std::string, std::string>> boxes;
    // Copies both strings, so the record does not depend on the caller's buffers.
    void onMessageBox(const char* text, const char* title) override { boxes.emplace_back(text, title); }
};

TEST(MessageBox, GoesToTheSinkWithTextAndTitleOrIntoTheLogWithoutOne)
{
    BoxRecorder recorder;
    gk::setMessageBoxSink(&recorder);
    gk::messageBox("AdColony ad Available", "AdColony ad Available");
    gk::setMessageBoxSink(nullptr);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].first, "AdColony ad Available");
    EXPECT_EQ(recorder.boxes[0].second, "AdColony ad Available");

    LogCapture log;
    gk::messageBox("the text", "the title");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Info);
    EXPECT_NE(log.lines[0].text.find("the text"), std::string::npos);
    EXPECT_NE(log.lines[0].text.find("the title"), std::string::npos);
    // The count is still one, so the second box did not reach the sink that was taken away.
    EXPECT_EQ(recorder.boxes.size(), 1u);
}

}  // namespace
