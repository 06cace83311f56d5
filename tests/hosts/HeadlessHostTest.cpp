// Runs build/bin/glimmerkin-headless as a separate program and checks what it leaves behind against
// the host contract: exit status, the JSON Lines trace, the node dump and the screenshots.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Image.h"
#include "../base/TestSupport.h"
#include "ProgramTestSupport.h"

namespace {

using gk::test::quoted;
using gk::test::readText;

namespace fs = std::filesystem;
using nlohmann::json;

// What one run leaves for a test to judge. The status starts at -1, which is none of the exit
// codes the tests expect (0, 1 and 2).
struct HostRun {
    int status = -1;
    std::string stderrText;
};

// GoogleTest builds a new fixture for each test. Script, captured stderr, trace, dumps and
// screenshots are named relative to m_dir, because the commands change into it before starting the
// host.
class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* assets = std::getenv("GK_ASSET_DIR");
        m_assets = assets != nullptr ? assets : "build/assets";
        // A fatal failure in SetUp() keeps the test body from running, so absent assets show up as
        // this one message and not as a string of odd failures later.
        ASSERT_TRUE(fs::exists(fs::path(m_assets) / "splash_nimbletoe_portarit.png"))
            << "the generated assets are missing in " << m_assets << " (build the 'assets' target)";
    }
    // Writes `script` and runs the host on it with `args` appended; the working folder is the test's.
    HostRun run(const std::string& script, const std::string& args)
    {
        // The stream is a temporary that closes at the end of this statement, so the script is
        // fully on disk before the host opens it.
        std::ofstream(m_dir / "script.gks") << script;
        // The arguments go to the shell unquoted, so it splits them into words; that is how a test
        // can pass '' as an empty value, and why paths in them must go through quoted(). The cd
        // affects only the shell that system() starts, not the test program.
        const std::string cmd = "cd " + quoted(m_dir.string()) + " && " + quoted(GK_HEADLESS_BIN) +
            " --script script.gks " + args + " 2> stderr.txt > /dev/null";
        HostRun r;
        const int raw = std::system(cmd.c_str());
        // system() returns a wait status, from which the exit code has to be extracted. If the
        // shell reports that a signal ended the host, the code is above 128, so it cannot pass for
        // one of the expected codes.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.stderrText = readText(m_dir / "stderr.txt");
        return r;
    }

    // Parses the trace one line at a time, in file order. A line that is not JSON fails the test
    // but is left out of the result, so parse() does not throw on it and the remaining lines are
    // still examined.
    std::vector<json> traceLines(const std::string& name = "trace.jsonl")
    {
        std::vector<json> lines;
        std::istringstream in(readText(m_dir / name));
        std::string line;
        while (std::getline(in, line)) {
            // This has to be an EXPECT: the fatal ASSERT form returns without a value and cannot
            // be used in a function that returns a vector.
            EXPECT_TRUE(json::accept(line)) << line;
            if (json::accept(line)) lines.push_back(json::parse(line));
        }
        return lines;
    }

    std::string assetArg() const { return "--assets " + quoted(m_assets); }

    // A copy of the generated assets without `missing`, in the test's folder.
    fs::path assetsWithout(const std::string& missing) const
    {
        const fs::path partial = m_dir / "assets";
        fs::create_directories(partial);
        for (const auto& entry : fs::directory_iterator(m_assets)) {
            // The copy leaves the shared assets untouched while one file is withheld. The whole
            // file name is compared, extension included.
            if (entry.path().filename() != missing) fs::copy(entry.path(), partial / entry.path().filename());
        }
        return partial;
    }

    gk::test::TempDir m_tmp;
    // Initialised from m_tmp, so it has to stay declared after it; members are set up in the order
    // of their declaration.
    const fs::path m_dir{m_tmp.path()};
    std::string m_assets;
};

// Width and height from a PNG's header.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& path)
{
    const std::string bytes = readText(path);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height. Anything shorter, or without the letters PNG after the
    // first byte, gives 0 by 0, which matches no size the tests expect.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // PNG stores numbers with the highest byte first. The bytes 00 00 01 80 give 256 + 128 = 384.
    // Each char goes through uint8_t first, because a signed 0x80 would otherwise spread its sign
    // over the upper bits.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
            (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

// Walks the tree depth first and adds one to count for each node it enters, so the caller ends up
// with the size of the tree. A failed ASSERT leaves just this call: the parent goes on with its
// next child and the test goes on after the walk.
void checkNode(const json& node, int& count)
{
    ++count;
    // Presence is settled before the values are read, since indexing a const json object with a
    // key it lacks is not allowed.
    for (const char* key : {"type", "tag", "z", "pos", "anchor", "size", "scale", "rot", "visible", "opacity", "color",
                            "flipX", "actions", "bbox", "world", "children"}) {
        ASSERT_TRUE(node.contains(key)) << key << " missing in " << node.dump().substr(0, 200);
    }
    EXPECT_TRUE(node["type"].is_string());
    // Class and texture are optional, so their type is checked only on nodes that have them.
    if (node.contains("class")) {
        EXPECT_TRUE(node["class"].is_string());
    }
    if (node.contains("texture")) {
        EXPECT_TRUE(node["texture"].is_string());
    }
    EXPECT_TRUE(node["tag"].is_number_integer());
    EXPECT_TRUE(node["z"].is_number_integer());
    for (const char* key : {"pos", "anchor", "size", "scale"}) {
        EXPECT_TRUE(node[key].is_array() && node[key].size() == 2 && node[key][0].is_number()) << key;
    }
    EXPECT_TRUE(node["rot"].is_number());
    EXPECT_TRUE(node["visible"].is_boolean());
    EXPECT_TRUE(node["opacity"].is_number_integer());
    EXPECT_TRUE(node["color"].is_array() && node["color"].size() == 3);
    EXPECT_TRUE(node["flipX"].is_boolean());
    EXPECT_TRUE(node["actions"].is_number_integer());
    EXPECT_TRUE(node["bbox"].is_array() && node["bbox"].size() == 4);
    EXPECT_TRUE(node["world"].is_array() && node["world"].size() == 4);
    ASSERT_TRUE(node["children"].is_array());
    // A leaf still needs a children array; an empty one is what ends the recursion.
    for (const json& child : node["children"]) checkNode(child, count);
}

// Tries the node itself, then its children, and stops at the first match. It indexes children
// without a check, so it is meant for a tree whose shape checkNode() has already examined.
bool anyNode(const json& node, const std::function<bool(const json&)>& pred)
{
    if (pred(node)) return true;
    for (const json& child : node["children"]) {
        if (anyNode(child, pred)) return true;
    }
    return false;
}

TEST_F(HeadlessHostTest, ASmallScriptLeavesATraceADumpAndAScreenshotThatFollowTheContract)
{
    // The script is chosen to draw out seven of the event kinds: ScaleMyView leads to a stored
    // value, for example, and the ad notification to a message box. The loop below checks the form
    // of each event, and the list of seen kinds proves that those branches were really entered.
    const HostRun r = run("# splash, home, a squeeze and a video-ad notification\n"
                          "launch\nwait 1\nshot shots/splash.png\n"
                          "tap 398 177\nwait 1\ndump home.json\n"
                          "java ScaleMyView 89\nwait 1\n"
                          "java isAdColonyAdAvailable\nframes 1\n"
                          "background\nforeground\nback\nframes 1\n",
                          "--trace trace.jsonl --frame 384 512 --seed 3 --writable data " + assetArg());
    ASSERT_EQ(r.status, 0) << r.stderrText;

    const std::vector<json> trace = traceLines();
    ASSERT_FALSE(trace.empty());
    const std::set<std::string> kinds = {"scene", "java", "audio", "store", "log", "messagebox", "file", "error"};
    const std::set<std::string> audioOps = {"playBackgroundMusic", "pauseBackgroundMusic",     "resumeBackgroundMusic",
                                            "stopBackgroundMusic", "setBackgroundMusicVolume", "playEffect",
                                            "stopEffect",          "stopAllEffects",           "setEffectsVolume"};
    int64_t lastFrame = 0;
    std::vector<std::string> scenes;
    std::set<std::string> seen;
    for (const json& e : trace) {
        ASSERT_TRUE(e.contains("frame") && e["frame"].is_number_integer()) << e.dump();
        ASSERT_TRUE(e.contains("ev") && e["ev"].is_string()) << e.dump();
        // Equal frame numbers are fine, as several events can fall in one frame; only a step
        // backwards fails.
        EXPECT_GE(e["frame"].get<int64_t>(), lastFrame) << "events are in the order they happened";
        lastFrame = e["frame"].get<int64_t>();
        const std::string ev = e["ev"];
        EXPECT_TRUE(kinds.count(ev)) << ev;
        seen.insert(ev);
        if (ev == "scene") {
            ASSERT_TRUE(e["name"].is_string());
            scenes.push_back(e["name"]);
        } else if (ev == "java") {
            EXPECT_TRUE(e["class"].is_string() && e["method"].is_string() && e["sig"].is_string()) << e.dump();
            EXPECT_TRUE(e["found"].is_boolean()) << e.dump();
            ASSERT_TRUE(e["args"].is_array()) << e.dump();
            for (const json& a : e["args"]) EXPECT_TRUE(a.is_string());
            // Class names follow the JNI form, with slashes between the package parts and no dots.
            EXPECT_EQ(std::string(e["class"]).find('.'), std::string::npos) << "slash form";
        } else if (ev == "audio") {
            EXPECT_TRUE(audioOps.count(e["op"].get<std::string>())) << e.dump();
            if (e["op"] == "playBackgroundMusic" || e["op"] == "playEffect") {
                EXPECT_TRUE(e["file"].is_string() && e["loop"].is_boolean()) << e.dump();
            }
            if (e["op"] == "setBackgroundMusicVolume" || e["op"] == "setEffectsVolume") {
                EXPECT_TRUE(e["volume"].is_number()) << e.dump();
            }
        } else if (ev == "store") {
            EXPECT_TRUE(e["op"] == "setBool" || e["op"] == "setInt" || e["op"] == "setFloat" || e["op"] == "flush");
            // A flush concerns the whole store, so it is the one operation that needs no key or
            // value.
            if (e["op"] != "flush") {
                EXPECT_TRUE(e["key"].is_string() && e.contains("value")) << e.dump();
            }
        } else if (ev == "log" || ev == "error") {
            EXPECT_TRUE(e["text"].is_string());
        } else if (ev == "messagebox") {
            EXPECT_TRUE(e["title"].is_string() && e["text"].is_string());
        } else if (ev == "file") {
            EXPECT_TRUE(e["path"].is_string() && e["bytes"].is_number_integer());
            EXPECT_NE(e["path"].get<std::string>().front(), '/') << "relative to the writable directory";
        }
    }
    // The list must match exactly, so going to the background, returning and pressing back may add
    // no further scene event before the script ends.
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashActivity", "HelloWorld"}));
    for (const char* ev : {"scene", "java", "audio", "store", "log", "messagebox", "file"})
        EXPECT_TRUE(seen.count(ev)) << ev;
    EXPECT_FALSE(seen.count("error")) << "the generated assets cover the front screens";

    bool squeezed = false, adBox = false, homeScreenName = false;
    for (const json& e : trace) {
        // The value is read only once the key has matched, because && stops early; a flush, which
        // may have no key, yields the empty default instead. The small tolerance allows for a
        // decimal that binary floating point cannot hold exactly.
        squeezed |= e["ev"] == "store" && e.value("key", "") == "Scale_Ratio" &&
            std::abs(e["value"].get<double>() - 0.91) < 1e-6;
        adBox |= e["ev"] == "messagebox" && e["title"] == "AdColony ad Available";
        homeScreenName |=
            e["ev"] == "java" && e["method"] == "sendScreen" && e["args"] == json::array({"Glimmerkin_MainScreen"});
    }
    EXPECT_TRUE(squeezed) << "ScaleMyView 89 stores a squeeze of 0.91";
    EXPECT_TRUE(adBox);
    EXPECT_TRUE(homeScreenName);
    EXPECT_TRUE(fs::exists(m_dir / "data" / "UserDefault.xml")) << "--writable is the app's writable directory";

    const json dump = json::parse(readText(m_dir / "home.json"));
    EXPECT_EQ(dump.at("scene"), "HelloWorld");
    EXPECT_TRUE(dump.at("frame").is_number_integer());
    // The count comes back through the reference. Asking for more than five nodes rules out a dump
    // that is well formed but holds little more than an empty scene.
    int nodes = 0;
    checkNode(dump.at("root"), nodes);
    EXPECT_GT(nodes, 5);
    EXPECT_EQ(dump["root"]["type"], "Scene");
    EXPECT_TRUE(anyNode(dump["root"], [](const json& n) { return n.value("texture", "") == "startbtn.png"; }));
    EXPECT_TRUE(anyNode(dump["root"], [](const json& n) { return n.value("class", "") == "HelloWorld"; }));

    // The size is the one given with --frame. Runs without that option produce 768 by 1024, so
    // this also shows that the option took effect.
    EXPECT_EQ(pngSize(m_dir / "shots" / "splash.png"), (std::pair<uint32_t, uint32_t>{384, 512}))
        << "a screenshot is a PNG of the frame size";
}

// run() throws standard output away, so this test builds its own command and keeps it. The first
// line already says "of 2", which means the screenshots are counted before the first is taken. The
// exact comparison allows no other output.
TEST_F(HeadlessHostTest, WithProgressEachScreenshotIsSaidAsItIsTakenWithTheScreenAndHowManyInAll)
{
    std::ofstream(m_dir / "script.gks") << "launch\nwait 0.5\nshot a.png\ntap 398 177\nwait 1\nshot shots/b.png\n";
    const std::string cmd = "cd " + quoted(m_dir.string()) + " && " + quoted(GK_HEADLESS_BIN) +
        " --script script.gks --progress " + assetArg() + " > stdout.txt 2> stderr.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readText(m_dir / "stderr.txt");
    EXPECT_EQ(readText(m_dir / "stdout.txt"),
              "shot 1 of 2 (SplashActivity): a.png\n"
              "shot 2 of 2 (HelloWorld): shots/b.png\n");
}

TEST_F(HeadlessHostTest, AMalformedScriptExitsTwoWithItsLineAndReasonBeforeAnythingRuns)
{
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"launch\nshot early.png\nfly 1 2\n", "line 3: unknown command 'fly'"},
        {"launch\nshot early.png\ntap 1\n", "line 3: tap takes 2 arguments (tap X Y)"},
        {"launch\nshot early.png\nwait x\n", "line 3: bad number 'x'"},
        {"launch\nshot early.png\nframes 1.5\n", "line 3: bad number '1.5' (a whole number of frames)"},
        {"launch\nshot early.png\njava Nope\n", "line 3: unknown notification 'Nope'"},
        {"shot early.png\nlaunch\n", "line 1: shot before launch"},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        // The cases share one folder, so leftovers are cleared first; otherwise a file written by
        // one case would fail the next.
        fs::remove(m_dir / "early.png", ec);
        fs::remove(m_dir / "trace.jsonl", ec);
        const HostRun r = run(c.script, "--trace trace.jsonl " + assetArg());
        EXPECT_EQ(r.status, 2) << c.script;
        // Compared whole, so nothing may come before or after it. Unlike the messages about
        // folders and unreadable scripts, this line carries no program name.
        EXPECT_EQ(r.stderrText, std::string(c.message) + "\n") << "the one line callers parse";
        EXPECT_FALSE(fs::exists(m_dir / "early.png")) << "nothing ran: " << c.script;
        EXPECT_FALSE(fs::exists(m_dir / "trace.jsonl")) << "nothing ran: " << c.script;
    }
}

TEST_F(HeadlessHostTest, BadCommandLinesExitTwoWithAReason)
{
    struct Case {
        const char* args;
        const char* message;
    };
    // A value left out and a value given as '' must both be reported as missing: the shell turns
    // '' into an empty argument, which the host has to treat as no value. A frame with one number
    // and a frame with a zero side get different messages.
    const Case cases[] = {
        {"--frame 0 100", "bad frame size '0 100'"},   {"--frame 100", "--frame needs a width and a height"},
        {"--seed minus", "bad seed 'minus'"},          {"--speed 2", "unknown option '--speed'"},
        {"--trace", "--trace needs a value"},          {"--trace ''", "--trace needs a value"},
        {"--writable ''", "--writable needs a value"},
    };
    for (const Case& c : cases) {
        const HostRun r = run("launch\n", c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << r.stderrText;
    }
    // run() would create the script it names, so the command is spelled out here to point at a
    // script that is not there.
    const std::string cmd =
        "cd " + quoted(m_dir.string()) + " && " + quoted(GK_HEADLESS_BIN) + " --script none.gks 2> stderr.txt";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 2) << "a script that cannot be read";
    EXPECT_EQ(readText(m_dir / "stderr.txt"), "glimmerkin-headless: script none.gks does not exist\n");
}

TEST_F(HeadlessHostTest, FoldersThatCannotServeStopTheRunBeforeItStarts)
{
    // An ordinary file put where a folder is needed makes the failure certain, both when it is
    // named as the writable folder itself and when it is the parent of one.
    std::ofstream(m_dir / "plain-file") << "not a folder";
    fs::create_directories(m_dir / "a-folder");
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--writable plain-file " + assetArg(),
         "glimmerkin-headless: writable directory plain-file: Not a directory\n"},
        {"--writable plain-file/below " + assetArg(),
         "glimmerkin-headless: writable directory plain-file/below: Not a directory\n"},
    };
    for (const Case& c : cases) {
        const HostRun r = run("launch\nframes 1\n", "--trace trace.jsonl " + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.stderrText, c.message) << c.args;
        // The trace option is passed in these cases too, so a trace file left behind would show
        // that the run had begun.
        EXPECT_FALSE(fs::exists(m_dir / "trace.jsonl")) << "nothing ran: " << c.args;
    }
    const std::string cmd = "cd " + quoted(m_dir.string()) + " && " + quoted(GK_HEADLESS_BIN) + " --script a-folder " +
        assetArg() + " 2> stderr.txt";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 2) << "a folder is no script";
    EXPECT_EQ(readText(m_dir / "stderr.txt"), "glimmerkin-headless: script a-folder is a folder, not a script\n");
}

TEST_F(HeadlessHostTest, ShotsAndDumpsMakeMissingFoldersAndOnesThatCannotBeWrittenAreNamedErrors)
{
    std::ofstream(m_dir / "plain-file") << "not a folder";
    // The two writes that must fail sit between writes that must succeed, so the last dump proves
    // that the script carried on past them.
    const HostRun r = run("launch\nframes 2\nshot new/deep/s.png\ndump new/other/d.json\n"
                          "shot plain-file/s.png\ndump plain-file/d.json\nframes 1\ndump last.json\n",
                          "--trace trace.jsonl " + assetArg());
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(pngSize(m_dir / "new" / "deep" / "s.png"), (std::pair<uint32_t, uint32_t>{768, 1024}));
    EXPECT_TRUE(json::accept(readText(m_dir / "new" / "other" / "d.json")));
    std::vector<std::string> errors;
    for (const json& e : traceLines()) {
        if (e["ev"] == "error") errors.push_back(e["text"]);
    }
    ASSERT_EQ(errors.size(), 2u) << r.stderrText;
    // Trace order is script order, so the first error belongs to the screenshot and the second to
    // the dump.
    EXPECT_NE(errors[0].find("plain-file/s.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("plain-file/d.json"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("Not a directory"), std::string::npos) << "the reason, not just the name: " << errors[1];
    // Two frames before the writes and one after make 3. Screenshots and dumps, failed or not, do
    // not advance the frame count.
    EXPECT_EQ(json::parse(readText(m_dir / "last.json"))["frame"], 3)
        << "the run goes on after a file it could not write";
    EXPECT_EQ(readText(m_dir / "plain-file"), "not a folder");
}

TEST_F(HeadlessHostTest, AScriptWithANulByteIsMalformedWithAWholeErrorLine)
{
    // The length is given because a string built from the bare literal would end at the NUL. The
    // count is 7 for the first line, 6 for "shot a", 1 for the NUL and 6 for the rest, 20 in all.
    const std::string script("launch\nshot a\0b.png\n", 20);
    const HostRun r = run(script, "--trace trace.jsonl " + assetArg());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.stderrText, "line 2: control character (byte 0x00) in the line\n");
    // Had the name been cut off at the NUL, the screenshot would have landed in a file called "a".
    EXPECT_FALSE(fs::exists(m_dir / "a"));
    EXPECT_FALSE(fs::exists(m_dir / "trace.jsonl"));
}

TEST_F(HeadlessHostTest, WithoutJavaEveryLookupFailsAndTheGameStillRuns)
{
    const HostRun r = run("launch\nwait 0.5\ntap 398 177\nwait 0.5\n", "--no-java --trace trace.jsonl " + assetArg());
    ASSERT_EQ(r.status, 0) << r.stderrText;
    int java = 0;
    bool home = false, analyticsFailure = false;
    for (const json& e : traceLines()) {
        if (e["ev"] == "java") {
            // Failed lookups are still traced, with found false and no arguments. Counting them
            // matters, since the checks in this loop would pass on a trace without any java event.
            ++java;
            EXPECT_EQ(e["found"], false) << e.dump();
            EXPECT_TRUE(e["args"].empty());
        }
        home |= e["ev"] == "scene" && e["name"] == "HelloWorld";
        // The game's own log line shows that it noticed the failed lookup and went on, which the
        // home scene event confirms.
        analyticsFailure |= e["ev"] == "log" && e["text"] == "Failed to find static method of sendScreen";
    }
    EXPECT_GT(java, 3);
    EXPECT_TRUE(home);
    EXPECT_TRUE(analyticsFailure);
}

TEST_F(HeadlessHostTest, AMissingAssetIsAnErrorEventNotACrash)
{
    // Every asset but the home screen's start button.
    const fs::path partial = assetsWithout("startbtn.png");
    // The splash screen does without the withheld picture, so the launch succeeds and the trouble
    // starts only when the tap asks for the home screen. The same tap reaches HelloWorld in the
    // tests with full assets, so a dump that still says SplashActivity means the change of scene
    // was dropped.
    const HostRun r = run("launch\nwait 0.5\ntap 398 177\nwait 0.5\ndump after.json\n",
                          "--trace trace.jsonl --assets " + quoted(partial.string()));
    ASSERT_EQ(r.status, 0) << r.stderrText;
    bool named = false;
    for (const json& e : traceLines())
        named |= e["ev"] == "error" && e["text"].get<std::string>().find("startbtn.png") != std::string::npos;
    EXPECT_TRUE(named) << "an error event names the missing file";
    EXPECT_EQ(json::parse(readText(m_dir / "after.json"))["scene"], "SplashActivity")
        << "a screen that cannot be built is never shown";
}

TEST_F(HeadlessHostTest, AGameWhoseFirstSceneCannotBeMadeStopsAtLaunchAndExitsOneNamingTheFile)
{
    const fs::path partial = assetsWithout("splash_nimbletoe_portarit.png");
    const HostRun r =
        run("launch\nwait 0.5\ndump after.json\n", "--trace trace.jsonl --assets " + quoted(partial.string()));
    // Status 1 marks a run that began and failed, as opposed to 2 for a script or command line
    // that was refused. With no first scene there is nothing to stay on, so this missing file ends
    // the run, where a picture missing from a later screen does not.
    EXPECT_EQ(r.status, 1) << r.stderrText;
    EXPECT_NE(r.stderrText.find("splash_nimbletoe_portarit.png"), std::string::npos) << r.stderrText;
    EXPECT_NE(r.stderrText.find("glimmerkin-headless: the game's first scene could not be created\n"),
              std::string::npos)
        << r.stderrText;
    EXPECT_FALSE(fs::exists(m_dir / "after.json")) << "nothing after the launch runs";
    bool named = false;
    for (const json& e : traceLines()) {
        named |= e["ev"] == "error" &&
            e["text"].get<std::string>().find("splash_nimbletoe_portarit.png") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the trace is still written, with the error event";
}

TEST_F(HeadlessHostTest, AfterARecreatedSurfaceTheScreenIsDrawnAsBefore)
{
    // The splash screen does not move, so the frame after the lost context must match the one before.
    const HostRun r =
        run("launch\nwait 0.5\nshot before.png\nbackground\nsurface\nforeground\nframes 2\nshot after.png\n",
            "--trace trace.jsonl " + assetArg());
    ASSERT_EQ(r.status, 0) << r.stderrText;
    gk::RefPtr<gk::Image> before(gk::Image::createFromFile((m_dir / "before.png").string()));
    gk::RefPtr<gk::Image> after(gk::Image::createFromFile((m_dir / "after.png").string()));
    ASSERT_TRUE(before && after);
    ASSERT_EQ(before->getPixels().size(), after->getPixels().size());
    uint64_t lit = 0, differing = 0;
    // Pixels take four bytes each. Only the first three are looked at; the fourth plays no part in
    // either count.
    for (size_t i = 0; i < before->getPixels().size(); i += 4) {
        const auto& a = before->getPixels();
        const auto& b = after->getPixels();
        lit += (a[i] | a[i + 1] | a[i + 2]) != 0;
        // The differences of the three channels are added up, and a total of 6 is still accepted:
        // 2, 2 and 2 pass, while 3, 2 and 2 count as a changed pixel.
        differing += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 6;
    }
    // The size is in bytes at four per pixel, so an eighth of it is half the number of pixels.
    // Without this, two equally black pictures would satisfy the comparison below.
    EXPECT_GT(lit, before->getPixels().size() / 8) << "the splash screen is drawn, not black";
    EXPECT_EQ(differing, 0u) << "pixels that changed across the re-created surface";
    for (const json& e : traceLines()) EXPECT_NE(e["ev"], "error") << e.dump();
}

// A re-created surface while the game stays in front (a phone unlocked mid-treatment) must change
// nothing the player sees, whatever screen and whatever state: the tour is played twice at once, each
// of its screenshots taken one frame later than written, once with a re-created surface before that
// frame. The pairs may differ only in a few pixels (filtering from pictures packed anew).
TEST_F(HeadlessHostTest, ARecreatedSurfaceBeforeAnyScreenshotOfTheTourChangesNothingVisible)
{
    std::istringstream tour(readText(GK_TOUR_SCRIPT));
    std::string plain, recreated, line;
    std::vector<std::string> shots;
    while (std::getline(tour, line)) {
        // rfind() with position 0 can match only at the start of the line, so this is a prefix
        // test. The five characters it covers are cut off to leave the path.
        if (line.rfind("shot ", 0) == 0) {
            shots.push_back(line.substr(5));
            // Both scripts get the extra frame, so they stay in step to the end and the surface
            // line is the only difference between them.
            plain += "frames 1\n";
            recreated += "surface\nframes 1\n";
        }
        plain += line + "\n";
        recreated += line + "\n";
    }
    // If the tour held no screenshots, the comparison loop would have nothing to do and the test
    // would pass without checking anything.
    ASSERT_GT(shots.size(), 20u);
    for (const auto& [folder, script] : {std::pair{"plain", plain}, std::pair{"recreated", recreated}}) {
        fs::create_directories(m_dir / folder);
        std::ofstream(m_dir / folder / "tour.gks") << script;
    }
    auto runIn = [&](const char* folder) {
        // The parentheses give each run a subshell, so its cd does not affect the other. The exit
        // status goes into a file because both runs are put in the background, and a bare wait
        // returns 0 whatever they returned.
        return "(cd " + quoted((m_dir / folder).string()) + " && " + quoted(GK_HEADLESS_BIN) + " --script tour.gks" +
            " > /dev/null 2> stderr.txt; echo $? > status.txt)";
    };
    const std::string both = runIn("plain") + " & " + runIn("recreated") + " & wait";
    // This shows only that the shell finished. How the two hosts fared is read from their status
    // files, where echo has added the newline.
    ASSERT_EQ(std::system(both.c_str()), 0);
    for (const char* folder : {"plain", "recreated"}) {
        ASSERT_EQ(readText(m_dir / folder / "status.txt"), "0\n")
            << folder << ": " << readText(m_dir / folder / "stderr.txt");
    }

    for (const std::string& shot : shots) {
        gk::RefPtr<gk::Image> expected(gk::Image::createFromFile((m_dir / "plain" / shot).string()));
        gk::RefPtr<gk::Image> actual(gk::Image::createFromFile((m_dir / "recreated" / shot).string()));
        ASSERT_TRUE(expected && actual) << shot;
        const auto& a = expected->getPixels();
        const auto& b = actual->getPixels();
        ASSERT_EQ(a.size(), b.size()) << shot;
        size_t off = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            int most = 0;
            // Here the largest single channel difference decides, not the sum, so a pixel 16 off
            // in all three channels still counts as unchanged.
            for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(a[i + c] - b[i + c]));
            off += most > 16 ? 1 : 0;
        }
        // Dividing by 4 gives pixels and by 200 gives half a percent of them: for 768 by 1024 that
        // is 786432 / 200, so up to 3932 pixels may differ.
        EXPECT_LE(off, a.size() / 4 / 200) << shot << ": pixels off by more than 16 after a re-created surface";
    }
}

TEST_F(HeadlessHostTest, TheShippedTourRunFromAnotherFolderFindsTheAssetsBesideTheHostAndReachesEveryScreen)
{
    // As a new user would: the working folder is the test's own, the script is named by its path in
    // the source tree, and no --assets is given (the host finds build/assets beside build/bin).
    const std::string cmd = "cd " + quoted(m_dir.string()) + " && " + quoted(GK_HEADLESS_BIN) + " --script " +
        quoted(GK_TOUR_SCRIPT) + " --trace trace.jsonl 2> stderr.txt > /dev/null";
    const int raw = std::system(cmd.c_str());
    const std::string errors = readText(m_dir / "stderr.txt");
    // Both conditions are needed, as the exit code means something only when the process ended
    // normally.
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << errors;
    EXPECT_EQ(errors, "") << "no missing asset, nothing else to complain of";

    // A set, because the tour may enter a screen more than once; what matters is that each one
    // listed below was entered at all.
    std::set<std::string> visited;
    for (const json& e : traceLines()) {
        if (e["ev"] == "scene") visited.insert(e["name"].get<std::string>());
        EXPECT_NE(e["ev"], "error") << e.dump();
    }
    for (const char* screen :
         {"SplashActivity", "HelloWorld", "viewselect", "SpaView", "HairSalon", "makeup", "dressup"}) {
        EXPECT_TRUE(visited.count(screen)) << "the tour never reached " << screen;
    }
    // Each screenshot has a dump beside it that says which screen it shows.
    const std::pair<const char*, const char*> shots[] = {
        {"01-splash", "SplashActivity"},
        {"02-home", "HelloWorld"},
        {"03-select-spa", "viewselect"},
        {"06-select-dressup", "viewselect"},
        {"07-spa", "SpaView"},
        {"08-hairsalon", "HairSalon"},
        {"09-makeup", "makeup"},
        {"09-makeup-face", "makeup"},
        {"09-makeup-dressed", "makeup"},
        {"10-dressup", "dressup"},
        {"10c-dressup-outfit", "dressup"},
        {"12-home-again", "HelloWorld"},
    };
    for (const auto& [name, screen] : shots) {
        const fs::path base = m_dir / "out" / "tour" / name;
        EXPECT_EQ(pngSize(base.string() + ".png"), (std::pair<uint32_t, uint32_t>{768, 1024})) << name;
        const std::string dump = readText(base.string() + ".json");
        // Checked before parsing, so an absent or damaged dump stops the test with its name
        // instead of an exception.
        ASSERT_TRUE(json::accept(dump)) << name;
        EXPECT_EQ(json::parse(dump)["scene"], screen) << name;
    }
    // In the hair salon the tour plays each of the thirteen tools once, a screenshot after each; the
    // girl's closing line, which needs all thirteen, says none was missed.
    for (const char* tool : {"01-shampoo", "02-shower", "03-towel", "04-dryer", "05-scissor", "06-trimmer", "07-razor",
                             "08-hairgrow", "09-comb", "10-straightener", "11-curler", "12-softcurler", "13-colour"}) {
        const std::string shot = (m_dir / "out" / "tour" / ("08-hairsalon-" + std::string(tool) + ".png")).string();
        EXPECT_EQ(pngSize(shot), (std::pair<uint32_t, uint32_t>{768, 1024})) << tool;
    }
    // The count has to be exactly one: none would mean that a tool was not registered as used, and
    // two that the line was repeated. The default for "file" covers audio events that have none,
    // and the space before the extension is part of the name.
    int closingLines = 0;
    for (const json& e : traceLines()) {
        closingLines += e["ev"] == "audio" && e.value("file", "") == "WOW MY FACE IS GLOWING NOW .mp3" ? 1 : 0;
    }
    EXPECT_EQ(closingLines, 1);
}

}  // namespace
