/*
 * Checks that an application object is the global instance while it lives, and that run() calls
 * the launch hook once and turns its answer into a status: 0 for true, 1 and a logged error for
 * false.
 */
#include <gtest/gtest.h>

#include "../base/TestSupport.h"
#include "engine/platform/Application.h"

namespace {

struct TestApp : gk::Application {
    bool launchResult = true;
    int launches = 0;
    int backgrounds = 0;
    int foregrounds = 0;
    bool applicationDidFinishLaunching() override
    {
        ++launches;
        return launchResult;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
};

TEST(Application, TheLiveApplicationIsTheInstanceAndRunRaisesTheLaunchEventOnce)
{
    EXPECT_EQ(gk::Application::getInstance(), nullptr);
    {
        // Construction registers the object and the end of this scope unregisters it, which the
        // last check relies on.
        TestApp app;
        EXPECT_EQ(gk::Application::getInstance(), &app);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(app.launches, 1);
        gk::Application::getInstance()->applicationDidEnterBackground();
        gk::Application::getInstance()->applicationWillEnterForeground();
        EXPECT_EQ(app.backgrounds, 1);
        EXPECT_EQ(app.foregrounds, 1);
    }
    EXPECT_EQ(gk::Application::getInstance(), nullptr);
}

TEST(Application, AFailedLaunchIsReportedByRun)
{
    // Has to exist before run() to catch the error it logs.
    gk::test::LogCapture log;
    TestApp app;
    app.launchResult = false;
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
