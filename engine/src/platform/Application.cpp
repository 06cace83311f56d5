#include "engine/platform/Application.h"

#include <cassert>

#include "engine/base/Log.h"

namespace gk {

namespace {
Application* g_instance = nullptr;
}  // namespace

Application::Application()
{
    assert(g_instance == nullptr && "only one application may exist at a time");
    g_instance = this;
}

Application::~Application()
{
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

int Application::run()
{
    if (!applicationDidFinishLaunching()) {
        logError("application: launching failed");
        return 1;
    }
    return 0;
}

}  // namespace gk
