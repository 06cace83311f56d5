// What the programs in build/bin say to a person: --help names every option of the usage line on a
// line of its own, and the hosts say alike that the assets are not built and how to build them.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "../base/TestSupport.h"
#include "ProgramTestSupport.h"

namespace {

using gk::test::readText;

namespace fs = std::filesystem;

// Starts the built programs through the shell in a folder of the test's own and checks their exit
// status and both output streams. Every run goes through runIn, which leaves the streams in two
// files that the next run in that folder overwrites, and returns their text as a Ran. The help
// test passes that text to namedInUsage, then searches the same text for a line about each word
// found. The other tests provoke the missing-assets messages, with bad --assets folders and with a
// copied host.
struct Ran {
    int status = -1;
    std::string out, err;
};

Ran runIn(const fs::path& dir, const std::string& program, const std::string& args)
{
    // The display variables are removed so the result does not depend on the desktop the tests run
    // under. `args` stays unquoted on purpose: the shell splits it into separate words.
    const std::string cmd = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + program + "' " + args +
        " > out.txt 2> err.txt";
    const int raw = std::system(cmd.c_str());
    // WEXITSTATUS means something only after a normal exit; -1 lies outside 0 to 255, so it can
    // never match an expected status.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readText(dir / "out.txt"), readText(dir / "err.txt")};
}

class ProgramMessagesTest : public ::testing::Test {
protected:
    gk::test::TempDir m_tmp;
    const fs::path m_dir{m_tmp.path()};
};

// The words of the usage lines that a person must be told about: each option, and each argument that
// stands alone (not an option's value).
std::vector<std::string> namedInUsage(const std::string& help)
{
    std::vector<std::string> named;
    std::istringstream lines(help);
    std::string line;
    bool inOption = false;
    bool inUsage = false;
    while (std::getline(lines, line)) {
        // "usage: PROGRAM ..." and its continuation lines, indented under the first.
        if (line.rfind("usage: ", 0) == 0) {
            inUsage = true;
            // Position 7 is where the program's name starts, so this cuts the line at the first
            // space after it. The usage line must have such a space.
            line = line.substr(line.find(' ', 7));
        } else if (!inUsage || line.rfind("          ", 0) != 0) {
            break;
        }
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // Read from the raw word, before the brackets are stripped. In "[--size W H]" the
            // first word is named and sets inOption, W is skipped and leaves it set, and "H]" is
            // skipped and clears it; "[--verbose]" closes itself at once. inOption lives outside
            // the line loop, so a value may wrap onto the next line.
            const bool closes = word.find(']') != std::string::npos;
            std::string core;
            for (char c : word) {
                if (c != '[' && c != ']' && c != '.') core += c;
            }
            if (core.rfind("--", 0) == 0) {
                named.push_back(core);
                inOption = !closes;
            } else if (inOption) {
                inOption = !closes;
            } else if (!core.empty()) {
                // A word made only of brackets and dots, such as "[...]", has an empty core and is
                // not counted as an argument.
                named.push_back(core);
            }
        }
    }
    return named;
}

TEST_F(ProgramMessagesTest, HelpDescribesEveryOptionOfEachProgramOnALineOfItsOwn)
{
    const std::vector<std::string> programs = {
        GK_HEADLESS_BIN, GK_MONKEY_BIN, GK_ASSETGEN_BIN, GK_SPEAKER_BIN, GK_CONTACT_SHEET_BIN,
#ifdef GK_WINDOW_BIN
        GK_WINDOW_BIN,
#endif
    };
    for (const std::string& program : programs) {
        const Ran r = runIn(m_dir, program, "--help");
        EXPECT_EQ(r.status, 0) << program << "\n" << r.err;
        const std::vector<std::string> named = namedInUsage(r.out);
        // Without a minimum, help text with no recognised usage line would give an empty list and
        // the loop below would check nothing.
        EXPECT_GE(named.size(), 2u) << program << "\n" << r.out;
        EXPECT_NE(r.out.find("Exit status"), std::string::npos) << program;
        for (const std::string& name : named) {
            // The newline and indent tie the match to the start of a line, and the trailing space
            // stops "--frame" from being satisfied by a line about "--frames".
            EXPECT_NE(r.out.find("\n  " + name + " "), std::string::npos)
                << program << ": no line says what " << name << " is\n"
                << r.out;
        }
    }
}

TEST_F(ProgramMessagesTest, EveryHostSaysAlikeThatTheAssetsAreNotBuiltAndHowToBuildThem)
{
    // The script exists, so a missing one cannot be the cause of exit status 1. The folder
    // "missing" is the one never created here.
    std::ofstream(m_dir / "script.gks") << "launch\nframes 1\n";
    std::ofstream(m_dir / "a-file") << "not assets";
    fs::create_directories(m_dir / "empty");
    struct Host {
        std::string program, name, args;
    };
    const std::vector<Host> hosts = {
        {GK_HEADLESS_BIN, "glimmerkin-headless", "--script script.gks"},
        {GK_MONKEY_BIN, "glimmerkin-monkey", "--frames 1"},
#ifdef GK_WINDOW_BIN
        {GK_WINDOW_BIN, "glimmerkin", "--writable data --quit-after 1"},
#endif
    };
    const std::pair<const char*, const char*> folders[] = {
        {"missing", "does not exist"}, {"empty", "is empty"}, {"a-file", "is not a folder"}};
    for (const auto& [folder, why] : folders) {
        std::string first;
        for (const Host& host : hosts) {
            const Ran r = runIn(m_dir, host.program, host.args + " --assets " + folder);
            EXPECT_EQ(r.status, 1) << host.name << " " << folder << "\n" << r.err;
            // The same words from every host, each line after the program's name.
            std::string words, line;
            std::istringstream lines(r.err);
            while (std::getline(lines, line)) {
                EXPECT_EQ(line.rfind(host.name + ": ", 0), 0u) << line;
                // The expectation above does not stop the test, so a line may be shorter than the
                // prefix; min keeps substr from throwing. For "glimmerkin" the first 12 characters
                // go.
                words += line.substr(std::min(line.size(), host.name.size() + 2)) + "\n";
            }
            EXPECT_EQ(words.rfind(std::string("the game's assets are not built: ") + folder + " " + why + "\n", 0), 0u)
                << host.name << "\n"
                << r.err;
            EXPECT_NE(words.find("glimmerkin-assetgen --out " + std::string(folder)), std::string::npos) << r.err;
            if (first.empty()) first = words;
            // The first host's words are the reference for this folder, so any difference in the
            // rest of the text shows up here too.
            EXPECT_EQ(words, first) << host.name << " says it otherwise";
        }
    }
}

TEST_F(ProgramMessagesTest, AHostWithoutAssetsBesideItNamesTheBuildThatMakesThem)
{
    // A copy of the host in a build tree of its own that has no assets folder.
    fs::create_directories(m_dir / "tree" / "bin");
    const fs::path copy = m_dir / "tree" / "bin" / "glimmerkin-headless";
    fs::copy_file(GK_HEADLESS_BIN, copy);
    std::ofstream(m_dir / "script.gks") << "launch\n";
    const Ran r = runIn(m_dir, copy.string(), "--script script.gks");
    EXPECT_EQ(r.status, 1);
    // The whole message is compared, so the expected path is resolved first: a temporary folder
    // reached through a symbolic link would otherwise be spelled differently.
    const std::string tree = fs::canonical(m_dir / "tree").string();
    EXPECT_EQ(r.err,
              "glimmerkin-headless: the game's assets are not built: " + tree +
                  "/assets does not exist\n"
                  "glimmerkin-headless: build them with: cmake --build " +
                  tree + " --target assets\n");
}

}  // namespace
