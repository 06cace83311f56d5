// An app's Java contract: its notifications reach the app on the scene thread, by exact name.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/JavaContract.h"
#include "engine/platform/MainThreadQueue.h"

namespace {

// Global because the handlers are plain functions without captures. It needs no lock: they run
// only inside the drain, on the test's thread.
std::vector<std::string> g_received;

void onResize(const char* text) { g_received.push_back(std::string("resize ") + text); }
void onShared(const char* text) { g_received.push_back(std::string("shared ") + text); }

// Each row starts with the name to match, the argument count and the handler.
constexpr gk::JavaNotificationSpec kNotifications[] = {
    {"resize", 1, onResize, "89"},
    {"shared", 0, onShared, nullptr},
};
constexpr gk::JavaContract kJava{{}, "org/example/Bridge", kNotifications};

TEST(JavaContract, ANotificationFromAnyThreadRunsAtTheNextDrainWithItsOwnCopyOfTheText)
{
    g_received.clear();
    std::string text = "89";
    std::thread java([&] {
        EXPECT_TRUE(gk::postJavaNotification(kJava, "resize", text.c_str()));
        // A null text reaches the handler as an empty string, hence "shared " with nothing after
        // it.
        EXPECT_TRUE(gk::postJavaNotification(kJava, "shared", nullptr));
    });
    // Both posts are finished after the join, so the drain must find exactly two tasks.
    java.join();
    text = "overwritten";  // the caller's buffer is gone by the time the frame runs
    EXPECT_TRUE(g_received.empty()) << "nothing runs before the frame";
    EXPECT_EQ(gk::drainMainThreadQueue(), 2);
    EXPECT_EQ(g_received, (std::vector<std::string>{"resize 89", "shared "}));
}

TEST(JavaContract, AnUndeclaredNameQueuesNothing)
{
    // Matching is exact: a different case, a trailing space and an empty name all fail.
    for (const char* name : {"Resize", "resize ", "", "unknown"}) {
        EXPECT_FALSE(gk::postJavaNotification(kJava, name, "1")) << name;
        EXPECT_EQ(kJava.findNotification(name), nullptr) << name;
    }
    EXPECT_FALSE(gk::postJavaNotification(kJava, nullptr, nullptr));
    EXPECT_EQ(gk::getPendingMainThreadTasks(), 0);
    EXPECT_EQ(kJava.findNotification("shared")->arity, 0);
}

}  // namespace
