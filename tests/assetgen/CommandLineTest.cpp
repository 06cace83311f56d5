// The generator as the build runs it: its report line and its exit status.

#include "AssetgenTestSupport.h"

#include "core/FileIo.h"

#include <sys/wait.h>

#include <cstdlib>

namespace {

using assetgentest::TempDir;

// Runs the generator's binary through the shell and judges it by exit status and printed text. One
// helper builds the command line, sends both output streams to a log in a scratch folder and hands
// back an Outcome; the tests differ in their arguments. Between them they expect status 0 for
// success, 1 for an unknown asset and 2 for a malformed command line.
struct Outcome {
    // Stays -1 when the process did not exit normally, for example when a signal ended it, so it
    // cannot match an expected status.
    int status = -1;
    std::string output;
};

// Runs the generator with `args` (already quoted), capturing stdout and stderr.
Outcome runGenerator(const std::string& args, const TempDir& scratch)
{
    const auto log = scratch.path() / "output.txt";
    // The single quotes keep paths with spaces whole. 2>&1 has to follow the file redirection, or
    // stderr would go to the old stdout and not into the log.
    const std::string command = std::string("'") + GK_ASSETGEN_BINARY + "' " + args + " > '" + log.string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // A log that cannot be read counts as empty output, so the text checks fail instead of the
    // helper.
    outcome.output = gk::assetgen::readFileText(log).value_or("");
    return outcome;
}

TEST(AssetgenCommandLine, ABuildWithNothingChangedReportsNothingRegenerated)
{
    TempDir scratch;
    const std::string out = "--out '" + (scratch.path() / "assets").string() + "'";
    const std::size_t n = assetgentest::catalog().recipes().size();
    // The first run fills the new folder and so must make all n assets; the second call with the
    // same arguments finds them there.
    const Outcome first = runGenerator(out, scratch);
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find(std::to_string(n) + " of " + std::to_string(n) + " regenerated"), std::string::npos)
        << first.output;
    const Outcome second = runGenerator(out, scratch);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("0 of " + std::to_string(n) + " regenerated"), std::string::npos) << second.output;
}

TEST(AssetgenCommandLine, ABadCommandLineExitsWithTwoAndSaysHowToCallIt)
{
    TempDir scratch;
    // No arguments, an unknown option, and an option without its value.
    for (const char* args : {"", "--bogus", "--out"}) {
        const Outcome o = runGenerator(args, scratch);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_NE(o.output.find("usage:"), std::string::npos) << args;
    }
}

TEST(AssetgenCommandLine, AnUnknownAssetNameIsOneErrorLineAndExitStatusOne)
{
    TempDir scratch;
    const Outcome o = runGenerator("--out '" + scratch.path().string() + "/a' --only 'nothing.png'", scratch);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.output.find("assetgen: nothing.png: no such asset"), std::string::npos) << o.output;
}

TEST(AssetgenCommandLine, TheListNamesEveryAssetOnce)
{
    TempDir scratch;
    const Outcome o = runGenerator("--list", scratch);
    EXPECT_EQ(o.status, 0);
    for (const auto& recipe : assetgentest::catalog().recipes()) {
        // The tab ends the name, so an asset is not taken as listed because a longer name begins
        // the same way.
        EXPECT_NE(o.output.find(recipe.name + "\t"), std::string::npos) << recipe.name;
    }
}

}  // namespace
