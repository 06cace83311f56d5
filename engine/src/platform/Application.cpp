/*
 * Tracks the newest application in a plain global and runs its launch hook, with 0 as the result
 * of success.
 */
#include "engine/platform/Application.h"

#include "engine/base/Fail.h"

namespace gk {

namespace {
Application* g_instance = nullptr;
}  // namespace

Application::Application()
{
    if (g_instance) GK_MISUSE("only one application may exist at a time; the newest one takes over");
    g_instance = this;
}

Application::~Application()
{
    // An application that a newer one has replaced must leave the newer one's pointer in place.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

int Application::run()
{
    if (!applicationDidFinishLaunching()) GK_ERROR_RETURN(1, "launching failed");
    return 0;
}

}  // namespace gk
