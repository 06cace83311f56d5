// The window host under a virtual X display (Debian's xvfb-run): it opens, draws the splash screen,
// takes a click on the play button through SDL's event queue and opens the home screen.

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
    const auto& p = image.pixels();
    for (size_t i = 0; i < p.size(); i += 4) lit += (p[i] | p[i + 1] | p[i + 2]) != 0;
    return p.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(p.size() / 4);
}

TEST(WindowHost, UnderXvfbItDrawsTheSplashTakesAClickOnPlayAndOpensTheHomeScreen)
{
    const fs::path dir = fs::temp_directory_path() / ("gk-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const char* assets = std::getenv("GK_ASSET_DIR");
    ASSERT_NE(assets, nullptr);
    // The play button is at canvas (398, 177); the click comes after frame 30, shots after 20 and 90.
    // System libraries behind the display keep a little memory to the end, which is not ours to free.
    const std::string cmd = "cd '" + dir.string() + "' && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                            "timeout 60 " GK_XVFB_RUN " -a '" GK_WINDOW_BIN "' --size 384 512 --assets '" + assets +
                            "' --writable data --verbose --screenshot-at 20 splash.png --click-at 30 398 177 " +
                            "--screenshot-at 90 home.png --quit-after 91 > out.txt 2>&1";
    const int raw = std::system(cmd.c_str());
    const std::string output = readText(dir / "out.txt");
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << output;

    gk::RefPtr<gk::Image> splash(gk::Image::createFromFile((dir / "splash.png").string()));
    gk::RefPtr<gk::Image> home(gk::Image::createFromFile((dir / "home.png").string()));
    ASSERT_TRUE(splash && home) << output;
    EXPECT_EQ(splash->width(), 384);
    EXPECT_EQ(splash->height(), 512);
    EXPECT_GT(litShare(*splash), 0.9) << "the splash picture fills the window";
    EXPECT_NE(splash->pixels(), home->pixels()) << "the click changed the screen";
    // With --verbose the host prints every Java call: the home screen reports itself when it opens.
    EXPECT_NE(output.find("sendScreen(Ljava/lang/String;)V(Glimmerkin_MainScreen)"), std::string::npos) << output;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
