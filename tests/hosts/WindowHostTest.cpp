// The window host under a virtual X display (Debian's xvfb-run): it opens, draws the splash screen,
// takes a click on the play button through SDL's event queue and opens the home screen; a game that
// cannot make its first screen stops it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Ref.h"
#include "engine/resources/Image.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Share of pixels that are not black.
double litShare(const gk::Image& image)
{
    size_t lit = 0;
    const auto& p = image.getPixels();
    for (size_t i = 0; i < p.size(); i += 4) lit += (p[i] | p[i + 1] | p[i + 2]) != 0;
    return p.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(p.size() / 4);
}

// Runs the window host under xvfb-run in `dir` with `args`; its output lands in `dir`/out.txt. System
// libraries behind the display keep a little memory to the end, which is not ours to free.
int runWindowHost(const fs::path& dir, const std::string& args)
{
    const std::string cmd = "cd '" + dir.string() + "' && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                            "timeout 60 " GK_XVFB_RUN " -a '" GK_WINDOW_BIN "' --size 384 512 --writable data " + args +
                            " > out.txt 2>&1";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

fs::path freshFolder(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("gk-window-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(WindowHost, UnderXvfbItDrawsTheSplashTakesAClickOnPlayAndOpensTheHomeScreen)
{
    // Started from a folder of its own without --assets: the host finds those beside its bin/ folder.
    // The play button is at canvas (398, 177); the click comes after frame 30, shots after 20 and 90.
    const fs::path dir = freshFolder("play");
    const int status = runWindowHost(dir, "--verbose --screenshot-at 20 splash.png --click-at 30 398 177 "
                                          "--screenshot-at 90 home.png --quit-after 91");
    const std::string output = readText(dir / "out.txt");
    ASSERT_EQ(status, 0) << output;

    gk::RefPtr<gk::Image> splash(gk::Image::createFromFile((dir / "splash.png").string()));
    gk::RefPtr<gk::Image> home(gk::Image::createFromFile((dir / "home.png").string()));
    ASSERT_TRUE(splash && home) << output;
    EXPECT_EQ(splash->getWidth(), 384);
    EXPECT_EQ(splash->getHeight(), 512);
    EXPECT_GT(litShare(*splash), 0.9) << "the splash picture fills the window";
    EXPECT_NE(splash->getPixels(), home->getPixels()) << "the click changed the screen";
    // With --verbose the host prints every Java call: the home screen reports itself when it opens.
    EXPECT_NE(output.find("sendScreen(Ljava/lang/String;)V(Glimmerkin_MainScreen)"), std::string::npos) << output;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(WindowHost, AGameWhoseFirstSceneCannotBeMadeClosesTheWindowAndExitsOneNamingTheFile)
{
    const char* assets = std::getenv("GK_ASSET_DIR");
    ASSERT_NE(assets, nullptr);
    const fs::path dir = freshFolder("no-splash");
    fs::create_directories(dir / "assets");
    for (const auto& entry : fs::directory_iterator(assets)) {
        if (entry.path().filename() != "splash_nimbletoe_portarit.png") {
            fs::copy(entry.path(), dir / "assets" / entry.path().filename());
        }
    }
    const int status = runWindowHost(dir, "--assets assets --quit-after 30");
    const std::string output = readText(dir / "out.txt");
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find("splash_nimbletoe_portarit.png"), std::string::npos) << output;
    EXPECT_NE(output.find("glimmerkin: the game's first scene could not be created"), std::string::npos) << output;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
