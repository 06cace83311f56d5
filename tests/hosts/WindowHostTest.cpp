// The window host under a virtual X display (Debian's Xvfb): it opens, draws the splash screen, takes
// a click on the play button through SDL's event queue and opens the home screen; a game that cannot
// make its first screen stops it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Image.h"
#include "ProgramTestSupport.h"

namespace {

using gk::test::readText;

namespace fs = std::filesystem;

// Share of pixels that are not black.
double litShare(const gk::Image& image)
{
    size_t lit = 0;
    const auto& p = image.getPixels();
    for (size_t i = 0; i < p.size(); i += 4) lit += (p[i] | p[i + 1] | p[i + 2]) != 0;
    return p.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(p.size() / 4);
}

// An X server of the test's own. Xvfb picks a free display number itself (-displayfd) by binding the
// display's socket, which only one server can hold; `xvfb-run -a` guesses a number from the lock files
// in /tmp, and runs started together (both builds' suites, other checkouts) could pick the same one, so
// a game talked to another run's server and was refused, or a run's clean-up failed.
class VirtualDisplay {
public:
    // Xvfb's own output goes to `log`.
    explicit VirtualDisplay(const fs::path& log)
    {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        const std::string logPath = log.string();
        const std::string fd = std::to_string(ready[1]);
        const pid_t parent = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            // A test killed by its timeout takes its server with it.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
            ::fcntl(ready[1], F_SETFD, 0);
            const int out = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                ::dup2(out, STDOUT_FILENO);
                ::dup2(out, STDERR_FILENO);
            }
            ::execl(GK_XVFB, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        if (m_pid > 0) m_name = readDisplayNumber(ready[0]);
        ::close(ready[0]);
    }
    ~VirtualDisplay()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N" once the server takes connections; empty when it did not start.
    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    // The server writes its number and a newline when it is ready; it closes the pipe when it fails.
    // The wait is bounded, so a server that never comes up fails the test instead of hanging it.
    static std::string readDisplayNumber(int fd)
    {
        std::string digits;
        char c = 0;
        pollfd p{fd, POLLIN, 0};
        while (::poll(&p, 1, 60000) > 0 && ::read(fd, &c, 1) == 1 && c != '\n') digits += c;
        return c == '\n' && !digits.empty() ? ":" + digits : std::string();
    }

    pid_t m_pid = -1;
    std::string m_name;
};

// Runs the window host on a display of its own in `dir` with `args`; its output lands in `dir`/out.txt,
// the server's in `dir`/xvfb.txt. System libraries behind the display keep a little memory to the end,
// which is not ours to free.
// `env` is set for the host only (the sound device by default: SDL's dummy one).
int runWindowHost(const fs::path& dir, const std::string& args, const std::string& env = "SDL_AUDIODRIVER=dummy")
{
    const VirtualDisplay display(dir / "xvfb.txt");
    if (display.name().empty()) {
        ADD_FAILURE() << "Xvfb did not start:\n" << readText(dir / "xvfb.txt");
        return -1;
    }
    const std::string cmd = "cd '" + dir.string() + "' && DISPLAY=" + display.name() + " " + env +
        " ASAN_OPTIONS=detect_leaks=0 timeout 60 '" GK_WINDOW_BIN "' --size 384 512 --writable data " + args +
        " > out.txt 2>&1";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A new empty folder of this run's own (a pid-named one may be left from an earlier run).
fs::path freshFolder(const std::string& name)
{
    std::string pattern = (fs::temp_directory_path() / ("gk-window-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

TEST(WindowHost, UnderXvfbItDrawsTheSplashTakesAClickOnPlayAndOpensTheHomeScreen)
{
    // Started from a folder of its own without --assets: the host finds those beside its bin/ folder.
    // The play button is at canvas (398, 177); the click comes after frame 30, shots after 20 and 90.
    const fs::path dir = freshFolder("play");
    ASSERT_FALSE(dir.empty());
    const int status = runWindowHost(dir,
                                     "--verbose --screenshot-at 20 splash.png --click-at 30 398 177 "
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
    ASSERT_FALSE(dir.empty());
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

TEST(WindowHost, WithoutADisplayItSaysSoAndWhatToRunInsteadUnlessAVideoDriverIsAskedFor)
{
    // SDL would fall back to a driver that shows nothing and run unseen until killed.
    const fs::path dir = freshFolder("no-display");
    ASSERT_FALSE(dir.empty());
    struct Case {
        const char* env;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"", 1, "glimmerkin: no display found ($DISPLAY and $WAYLAND_DISPLAY are unset)"},
        {"SDL_VIDEODRIVER=offscreen", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string cmd = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
            c.env +
            " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 60 '" GK_WINDOW_BIN
            "' --writable data --quit-after 5 > out.txt 2>&1";
        const int raw = std::system(cmd.c_str());
        const std::string output = readText(dir / "out.txt");
        ASSERT_TRUE(WIFEXITED(raw)) << "it ends by itself: " << c.env;
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.env << "\n" << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << c.env << "\n" << output;
        if (c.status != 0) {
            EXPECT_NE(output.find("scripts/tour.sh"), std::string::npos) << output;
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(WindowHost, TheTerminalShowsErrorsOnlyUnlessVerboseAndAMissingSoundDeviceIsOneLine)
{
    // No sound card as ALSA sees it (an empty configuration), so the sound library complains on
    // stderr as it does on a machine without one; the home screen's analytics write debug lines.
    const fs::path dir = freshFolder("terminal");
    ASSERT_FALSE(dir.empty());
    std::ofstream(dir / "empty-alsa.conf") << "";
    const std::string env = "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=empty-alsa.conf";
    const std::string play = "--click-at 30 398 177 --quit-after 90";

    ASSERT_EQ(runWindowHost(dir, play, env), 0) << readText(dir / "out.txt");
    const std::vector<std::string> quiet = linesOf(readText(dir / "out.txt"));
    ASSERT_EQ(quiet.size(), 1u) << readText(dir / "out.txt");
    EXPECT_EQ(quiet[0].rfind("error: ", 0), 0u) << quiet[0];
    EXPECT_NE(quiet[0].find("no sound device"), std::string::npos) << quiet[0];

    ASSERT_EQ(runWindowHost(dir, "--verbose " + play, env), 0) << readText(dir / "out.txt");
    const std::string verbose = readText(dir / "out.txt");
    EXPECT_GT(linesOf(verbose).size(), 3u) << verbose;
    EXPECT_NE(verbose.find("GoogleAnalyticsJni: called"), std::string::npos) << "debug lines with --verbose\n"
                                                                             << verbose;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
