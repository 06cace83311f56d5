#include "shell/AppEntry.h"

#include "shell/AppDelegate.h"
#include "shell/AppGlobals.h"
#include "shell/JavaContract.h"
#include "engine/app/AppLifecycle.h"

namespace {

void libraryLoaded()
{
    // A library load is the start of a process: the game's globals begin from their initial values.
    ResetAppGlobals();
}

gk::Application* makeAppDelegate() { return new AppDelegate(); }

void surfaceCreated(int width, int height) { gk::lifecycle::surfaceCreated(width, height, makeAppDelegate); }

constexpr gk::AppEntryPoints kEntryPoints{
    .libraryLoaded = libraryLoaded,
    .surfaceCreated = surfaceCreated,
    .drawFrame = gk::lifecycle::drawFrame,
    .touch = gk::lifecycle::touch,
    .backKey = gk::lifecycle::backKey,
    .pause = gk::lifecycle::pause,
    .resume = gk::lifecycle::resume,
    .java = &kGlimmerkinJava,
};

}  // namespace

const gk::AppEntryPoints& glimmerkinEntryPoints() { return kEntryPoints; }
