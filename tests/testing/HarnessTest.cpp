// The Harness driving a small engine-only app: coordinates, frames, the trace's events and the dump.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <functional>
#include <unistd.h>

#include "ProbeApp.h"
#include "engine/platform/JavaBridge.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Script.h"
#include "recording/RecordingAudioBackend.h"
#include "recording/StandInJava.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The suite shares one assets folder, but each test builds its own Harness, because the tests
// differ in frame size, Java side and writable folder, and some check what is left after the
// harness is gone.
class HarnessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run side by side out of each other's folder.
        s_assets =
            new std::string((fs::temp_directory_path() / ("gk-harness-assets-" + std::to_string(::getpid()))).string());
        fs::create_directories(*s_assets);
        // An asymmetric 8 x 4 picture is enough for a sprite with a real texture name and size.
        std::vector<uint8_t> rgba(8 * 4 * 4, 255);
        gk::RefPtr<gk::Image> image(gk::Image::createWithPixels(8, 4, rgba));  // autoreleased: keep a reference
        ASSERT_TRUE(image->saveToPng(*s_assets + "/" + probe::kProbePicture));
        // The recording audio backend only checks that a sound exists.
        std::ofstream(*s_assets + "/click.mp3") << "not really an mp3";
    }
    static void TearDownTestSuite()
    {
        // The error_code overload keeps a failed removal from throwing during teardown.
        std::error_code ec;
        fs::remove_all(*s_assets, ec);
        delete s_assets;
    }

    // Returns a fresh copy, so a test can change the frame size, the Java side or the writable
    // folder without affecting the others.
    static gk::HarnessOptions options()
    {
        gk::HarnessOptions o;
        o.assetDir = *s_assets;
        return o;
    }

    static std::string* s_assets;
};
std::string* HarnessTest::s_assets = nullptr;

TEST_F(HarnessTest, CanvasPointsBecomeViewPixelsOfAnyFrameSizeAndReachTheLayerAsTheSamePoint)
{
    struct Case {
        // The frame size in pixels.
        int w, h;
        // A canvas point, then the view pixel expected for it.
        float x, y, viewX, viewY;
    };
    // The canvas is 768 x 1024 with y pointing up, while view pixels count down from the top, so
    // viewX = x * w / 768 and viewY = (1024 - y) * h / 1024. For the second case that is 100 * 384
    // / 768 = 50 and 824 * 512 / 1024 = 412. In the third the axes scale by different factors, and
    // the last two use corners of the canvas.
    const Case cases[] = {
        {768, 1024, 398, 177, 398, 847},
        {384, 512, 100, 200, 50, 412},
        {1080, 1920, 768, 0, 1080, 1920},
        {600, 600, 0, 1024, 0, 0},
    };
    for (const Case& c : cases) {
        gk::HarnessOptions o = options();
        o.frameWidth = c.w;
        o.frameHeight = c.h;
        // The frame size is part of the options, so each case needs a harness of its own.
        gk::Harness h(probe::probeEntryPoints(), o);
        h.launch();
        float vx = 0, vy = 0;
        h.canvasToView(c.x, c.y, vx, vy);
        EXPECT_FLOAT_EQ(vx, c.viewX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(vy, c.viewY) << c.w << "x" << c.h;

        // The first scene enters with the first frame; before that there is no layer to receive
        // the tap.
        h.frames(1);
        h.tap(c.x, c.y);
        const auto& touches = probe::probeState().touches;
        // A tap is a begin and an end with no move between them. The count also requires the
        // probe's list to start empty for each new harness.
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_EQ(touches[0].phase, 'b');
        EXPECT_EQ(touches[1].phase, 'e');
        // The point has gone to view pixels and back, so it is compared with a small tolerance.
        EXPECT_NEAR(touches[0].point.x, c.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(touches[0].point.y, c.y, 1e-3) << c.w << "x" << c.h;
    }
}

TEST_F(HarnessTest, WaitRoundsUpToWholeFramesAndTouchCommandsRunTheirFrames)
{
    gk::Harness h(probe::probeEntryPoints(), options());
    h.launch();
    EXPECT_EQ(h.getFrame(), 0);
    // 1.1 s is 66 whole frames, and rounding must not turn it into 67, yet a wait as short as
    // 1e-12 s still costs a full frame. Zero is the one value here that runs none.
    const std::pair<double, int64_t> waits[] = {{1.1, 66}, {0.5, 30},       {0.001, 1},
                                                {0.0, 0},  {1.0 / 60.0, 1}, {1e-12, 1}};
    for (const auto& [seconds, expected] : waits) {
        // All waits run on one harness, so each is measured as a difference and not from frame 0.
        const int64_t before = h.getFrame();
        h.wait(seconds);
        EXPECT_EQ(h.getFrame() - before, expected) << "wait " << seconds;
    }

    probe::probeState().touches.clear();
    int64_t before = h.getFrame();
    h.down(10, 10);
    h.move(20, 10);
    h.up(30, 10);
    EXPECT_EQ(h.getFrame(), before) << "down/move/up run no frame";

    // The three touches above have already been delivered by now. Had they still been waiting for
    // a frame, they would join the drag's and the count below would be 9 instead of 6.
    probe::probeState().touches.clear();
    before = h.getFrame();
    // Four equal moves from (0, 100) to (100, 500) are steps of (25, 100): the first lands on (25,
    // 200) and the fourth on the end point, where the release follows. One begin, 4 moves and one
    // end make 6 touches.
    h.drag(0, 100, 100, 500, 4);
    EXPECT_EQ(h.getFrame() - before, 5) << "one frame after each of 4 moves and one after the release";
    const auto& t = probe::probeState().touches;
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].phase, 'b');
    EXPECT_NEAR(t[0].point.y, 100, 1e-3);
    EXPECT_NEAR(t[1].point.x, 25, 1e-3);
    EXPECT_NEAR(t[1].point.y, 200, 1e-3);
    EXPECT_EQ(t[4].phase, 'm');
    EXPECT_NEAR(t[4].point.x, 100, 1e-3);
    EXPECT_EQ(t[5].phase, 'e');
    EXPECT_NEAR(t[5].point.y, 500, 1e-3);
    // The app's own count covers all frames since the launch, so the harness neither skips a draw
    // call nor makes one it does not count.
    EXPECT_EQ(probe::probeState().frames, static_cast<int>(h.getFrame()));
}

TEST_F(HarnessTest, SceneEventsNameTheRunningLayerClassAtTheFrameItTookOver)
{
    gk::Harness h(probe::probeEntryPoints(), options());
    h.launch();
    EXPECT_TRUE(h.events("scene").empty()) << "the first scene enters with the first frame";
    h.frames(2);
    // Pressed after frame 2, so the new scene takes over in frame 3 and its event carries that
    // number.
    h.back();
    h.frames(1);
    const auto scenes = h.events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].frame, 1);
    EXPECT_EQ(scenes[0].text("name"), "ProbeScreen");
    EXPECT_EQ(scenes[1].frame, 3);
    EXPECT_EQ(scenes[1].text("name"), "SecondScreen");
    EXPECT_EQ(h.getRunningLayerName(), "SecondScreen");
}

TEST_F(HarnessTest, JavaStoreAudioMessageBoxFileAndErrorEventsCarryTheContractFields)
{
    gk::Harness h(probe::probeEntryPoints(), options());
    h.launch();
    h.frames(1);
    // Drops the first scene's event, so that everything checked below comes from the one frame
    // that follows.
    h.clearTrace();
    EXPECT_TRUE(h.java("sendScreen", "Probe_Screen"));
    EXPECT_TRUE(h.java("box", "Hello"));
    EXPECT_TRUE(h.java("store"));
    EXPECT_TRUE(h.java("sound", "click.mp3"));
    // This file is not among the assets, unlike click.mp3, so the same notification is tried once
    // with a sound that exists and once with one that does not.
    EXPECT_TRUE(h.java("sound", "Tap Button.mp3"));
    EXPECT_TRUE(h.java("missing"));
    EXPECT_TRUE(h.getTrace().empty()) << "notifications reach the app at the next frame";
    h.frames(1);

    const auto java = h.events("java");
    ASSERT_EQ(java.size(), 1u);
    EXPECT_EQ(java[0].text("class"), probe::kProbeJavaClass);
    EXPECT_EQ(java[0].text("method"), "sendScreen");
    EXPECT_EQ(java[0].text("sig"), "(Ljava/lang/String;)V");
    // std::get throws if the field holds another type, so these lines check the type of a field
    // together with its value.
    EXPECT_EQ(std::get<std::vector<std::string>>(*java[0].field("args")), std::vector<std::string>{"Probe_Screen"});
    EXPECT_EQ(std::get<bool>(*java[0].field("found")), true);
    // The references taken for the call have all been released again by the time the frame ends.
    EXPECT_EQ(h.getJavaSide().getLiveLocalRefs(), 0);

    const auto boxes = h.events("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text("title"), "Probe");
    EXPECT_EQ(boxes[0].text("text"), "Hello");

    const auto store = h.events("store");
    // The order matters: the value is set first and the flush that writes it out comes after.
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0].text("op"), "setInt");
    EXPECT_EQ(store[0].text("key"), "probe");
    EXPECT_EQ(std::get<int64_t>(*store[0].field("value")), 42);
    EXPECT_EQ(store[1].text("op"), "flush");

    const auto files = h.events("file");
    ASSERT_EQ(files.size(), 1u);
    // The event gives the path relative to the writable folder. The check below appends the file
    // name directly, so getWritableDir has to end with a separator.
    EXPECT_EQ(files[0].text("path"), "UserDefault.xml");
    EXPECT_GT(std::get<int64_t>(*files[0].field("bytes")), 0);
    EXPECT_TRUE(fs::exists(h.getWritableDir() + "UserDefault.xml"));

    const auto audio = h.events("audio");
    // The missing sound is traced too. It differs from the one that plays by its id: 1 for the
    // first sound started, 0 for none.
    ASSERT_EQ(audio.size(), 2u);
    EXPECT_EQ(audio[0].text("op"), "playEffect");
    EXPECT_EQ(audio[0].text("file"), "click.mp3");
    EXPECT_EQ(std::get<bool>(*audio[0].field("loop")), true);
    EXPECT_EQ(std::get<int64_t>(*audio[0].field("id")), 1);
    EXPECT_DOUBLE_EQ(std::get<double>(*audio[0].field("volume")), 1.0);
    EXPECT_EQ(std::get<int64_t>(*audio[1].field("id")), 0) << "a sound missing from the assets never starts";

    for (const char* missing : {"no such picture.png", "Tap Button.mp3"}) {
        bool named = false;
        // Looks through all the error events and does not expect an order among them.
        for (const auto& e : h.events("error")) named |= e.text("text").find(missing) != std::string::npos;
        EXPECT_TRUE(named) << "a missing asset shows as an error event naming it: " << missing;
    }

    // Frame 1 ran before the trace was cleared, so all that the notifications caused belongs to
    // frame 2.
    for (const auto& e : h.getTrace()) EXPECT_EQ(e.frame, 2) << e.ev;
    // java answers whether the name is a known notification, which the true results above rely on.
    EXPECT_FALSE(h.java("NoSuchNotification"));
}

TEST_F(HarnessTest, AJavaSideWithoutAClassOrWithoutJavaAtAllAnswersNoLookup)
{
    struct Case {
        const char* what;
        bool java;
        bool removeClass;
        bool found;
    };
    // Lookups fail both when a class has been taken out and when there is no Java side; the app
    // should run its frame in either case.
    const Case cases[] = {
        {"complete Java side", true, false, true},
        {"the class removed", true, true, false},
        {"no Java side", false, false, false},
    };
    for (const Case& c : cases) {
        gk::HarnessOptions o = options();
        o.java = c.java;
        gk::Harness h(probe::probeEntryPoints(), o);
        // Taken away before the launch, so the app never sees the class.
        if (c.removeClass) h.removeJava(probe::kProbeJavaClass);
        h.launch();
        h.java("sendScreen", "X");
        h.frames(1);
        const auto java = h.events("java");
        // The call is traced even when its lookup fails, so there is one event in all three cases.
        ASSERT_EQ(java.size(), 1u) << c.what;
        EXPECT_EQ(std::get<bool>(*java[0].field("found")), c.found) << c.what;
        // Arguments are recorded just for a method that was found, so the list is empty exactly
        // when found is false.
        EXPECT_EQ(std::get<std::vector<std::string>>(*java[0].field("args")).empty(), !c.found) << c.what;
    }
}

TEST_F(HarnessTest, RemovingOneMethodKeepsTheOthersOfItsClass)
{
    gk::Harness h(probe::probeEntryPoints(), options());
    h.removeJava(probe::kProbeJavaClass, "sendScreen");
    // The harness has not been launched: the bridge answers lookups as soon as the harness exists.
    EXPECT_FALSE(gk::JavaBridge::getStaticMethod(probe::kProbeReport).found);
    gk::JavaMethod setUp = gk::JavaBridge::getStaticMethod(probe::kProbeSetUp);
    EXPECT_TRUE(setUp.found);
    // A successful lookup brings a local reference to the class, and the caller has to release it.
    gk::JavaBridge::deleteLocalRef(setUp.classRef);
    // A wrong signature is a different method, so it is missing too.
    EXPECT_FALSE(gk::JavaBridge::getStaticMethod(probe::kProbeJavaClass, "instance", "()V").found);
}

TEST_F(HarnessTest, DumpHasEveryNodeFieldWithItsType)
{
    gk::Harness h(probe::probeEntryPoints(), options());
    h.launch();
    h.frames(1);
    // The references taken below, such as root and layer, point into this object, so it has to
    // outlive them.
    const json dump = json::parse(h.dump());
    EXPECT_EQ(dump.at("scene"), "ProbeScreen");
    EXPECT_EQ(dump.at("frame"), 1);
    // The texture cache: the probe's one 8 x 4 picture, decoded as RGBA.
    EXPECT_EQ(dump.at("textures"), json({{"count", 1}, {"bytes", 8 * 4 * 4}}));
    const json& root = dump.at("root");
    EXPECT_EQ(root.at("type"), "Scene");
    EXPECT_FALSE(root.contains("class")) << "an engine scene has no game class";

    // A std::function, so that the lambda can call itself for the children.
    std::function<void(const json&)> check = [&](const json& node) {
        for (const char* key : {"type", "tag", "z", "pos", "anchor", "size", "scale", "rot", "visible", "opacity",
                                "color", "flipX", "actions", "bbox", "world", "children"}) {
            // Has to come before the reads below, because operator[] on a const json object must
            // not be given a missing key. A failure returns from this call alone, so the nodes
            // next to this one are still checked.
            ASSERT_TRUE(node.contains(key)) << key;
        }
        EXPECT_TRUE(node["type"].is_string());
        EXPECT_TRUE(node["tag"].is_number_integer());
        EXPECT_TRUE(node["z"].is_number_integer());
        for (const char* pair : {"pos", "anchor", "size", "scale"}) EXPECT_EQ(node[pair].size(), 2u) << pair;
        EXPECT_TRUE(node["rot"].is_number());
        EXPECT_TRUE(node["visible"].is_boolean());
        EXPECT_TRUE(node["opacity"].is_number_integer());
        EXPECT_EQ(node["color"].size(), 3u);
        EXPECT_TRUE(node["flipX"].is_boolean());
        EXPECT_TRUE(node["actions"].is_number_integer());
        EXPECT_EQ(node["bbox"].size(), 4u);
        EXPECT_EQ(node["world"].size(), 4u);
        for (const json& child : node["children"]) check(child);
    };
    check(root);

    const json& layer = root.at("children").at(0);
    EXPECT_EQ(layer.at("type"), "Layer");
    EXPECT_EQ(layer.at("class"), "ProbeScreen");
    // The layer is squashed to 85 % of its height, and the world coordinates below depend on this.
    EXPECT_FLOAT_EQ(layer.at("scale")[1].get<float>(), 0.85f);
    const json& sprite = layer.at("children").at(0);
    EXPECT_EQ(sprite.at("type"), "Sprite");
    EXPECT_EQ(sprite.at("texture"), probe::kProbePicture);
    EXPECT_EQ(sprite.at("tag"), 7);
    EXPECT_EQ(sprite.at("z"), 3);
    EXPECT_EQ(sprite.at("flipX"), true);
    EXPECT_EQ(sprite.at("actions"), 1);
    EXPECT_EQ(sprite.at("size"), json::array({8, 4}));
    // The sprite's box in its layer is unsquashed; on the canvas it is squashed about y = 512.
    const float bboxY = sprite.at("bbox")[1].get<float>();
    const float worldY = sprite.at("world")[1].get<float>();
    // 512 is half the canvas height and the one level that the squash leaves in place; distances
    // from it shrink to 0.85.
    EXPECT_NEAR(worldY, 512.f + (bboxY - 512.f) * 0.85f, 0.5f);

    gk::Node* found = h.nodeWithTexture(probe::kProbePicture);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(h.findByTag(7).size(), 1u);
    // findByClass takes a game class such as ProbeScreen as well as an engine type such as Sprite.
    EXPECT_EQ(h.findByClass("ProbeScreen").size(), 1u);
    EXPECT_EQ(h.findByClass("Sprite").front(), found);
    float cx = 0, cy = 0;
    gk::Harness::centreOf(*found, cx, cy);
    EXPECT_NEAR(cx, 100, 0.5);
    // For the sprite's centre at (100, 200) this is 512 - 312 * 0.85 = 246.8, while x is not
    // changed by the squash.
    EXPECT_NEAR(cy, 512.f + (200.f - 512.f) * 0.85f, 0.5);

    // The back key's screen shows no picture: the probe's texture went with its screen.
    h.back();
    // The scene change and the freeing of the texture both happen in this frame, which takes the
    // cache from 128 bytes to 0.
    h.frames(1);
    EXPECT_EQ(json::parse(h.dump()).at("textures"), json({{"count", 0}, {"bytes", 0}}));
}

TEST_F(HarnessTest, HarnessesInSequenceEachStartAFreshAppAndCleanUpTheirWritableFolder)
{
    std::string previous;
    // Each harness is destroyed at the end of its pass, before the next is built, so two never
    // exist at once.
    for (int i = 0; i < 3; ++i) {
        gk::Harness h(probe::probeEntryPoints(), options());
        EXPECT_NE(h.getWritableDir(), previous);
        previous = h.getWritableDir();
        // The director is reached through a global instance, so a scene left over from the pass
        // before would show up here.
        EXPECT_EQ(gk::Director::getInstance()->getRunningScene(), nullptr);
        h.launch();
        h.frames(1);
        const auto scenes = h.events("scene");
        // A trace or frame counter carried over from the pass before would give more than one
        // event or a frame other than 1.
        ASSERT_EQ(scenes.size(), 1u) << "run " << i;
        EXPECT_EQ(scenes[0].frame, 1);
    }
    // By now the last harness is gone too, and previous still names its folder.
    EXPECT_FALSE(fs::exists(previous));
}

TEST_F(HarnessTest, AWritableFolderThatIsAFileIsNamedInAnErrorEvent)
{
    // An ordinary file stands where the harness expects a folder, so the folder cannot be created.
    const std::string file = (fs::temp_directory_path() / ("gk-harness-plain-" + std::to_string(::getpid()))).string();
    std::ofstream(file) << "a file";
    {
        // The inner block ends the harness before the file is checked, so its cleanup has already
        // run by then and must not have deleted the file.
        gk::HarnessOptions o = options();
        o.writableDir = file;
        gk::Harness h(probe::probeEntryPoints(), o);
        // The error is in the trace straight after construction, with no launch or frame needed.
        const auto errors = h.events("error");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].text("text").find(file), std::string::npos) << errors[0].text("text");
    }
    std::error_code ec;
    EXPECT_TRUE(fs::is_regular_file(file)) << "the file is left as it was";
    fs::remove(file, ec);
}

TEST_F(HarnessTest, AppEventsReachTheAppAndTheTraceIsWrittenAsJsonLines)
{
    const std::string dir = (fs::temp_directory_path() / ("gk-harness-out-" + std::to_string(::getpid()))).string();
    {
        gk::HarnessOptions o = options();
        o.frameWidth = 300;
        o.frameHeight = 500;
        gk::Harness h(probe::probeEntryPoints(), o);
        // The screenshot's name contains a space, so the parser has to treat the rest of the line
        // as the path. The parser also takes the app's Java contract.
        const gk::Script script =
            gk::parseScript("seed 5\nlaunch\nframes 2\nbackground\nforeground\nsurface\nwait 0.05\n"
                            "shot " +
                                dir + "/frame shot.png\ndump " + dir + "/dump.json\n",
                            *probe::probeEntryPoints().java);
        ASSERT_TRUE(script.isOk()) << script.error;
        gk::runScript(h, script);
        EXPECT_EQ(probe::probeState().pauses, 1);
        EXPECT_EQ(probe::probeState().resumes, 1);
        // One surface comes from the launch and the second from the surface command.
        EXPECT_EQ(probe::probeState().surfaces, 2);
        // 2 frames plus 0.05 s, which is 3 frames, make 5; the remaining commands run none.
        EXPECT_EQ(h.getFrame(), 5);
        // Written while the harness still exists, then read back below once it is gone.
        ASSERT_TRUE(h.writeTrace(dir + "/trace.jsonl"));
        EXPECT_TRUE(h.events("file").empty()) << "screenshots and dumps are the host's files, not the app's";
    }
    std::ifstream in(dir + "/trace.jsonl");
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        // Each line has to be a complete JSON document by itself; parse throws on a broken one,
        // which fails the test.
        const json e = json::parse(line);
        EXPECT_TRUE(e.at("frame").is_number_integer());
        EXPECT_TRUE(e.at("ev").is_string());
        ++lines;
    }
    EXPECT_GE(lines, 1);  // the scene
    {
        // Even the null renderer's screenshot is a picture of the frame size.
        gk::RefPtr<gk::Image> shot(gk::Image::createFromFile(dir + "/frame shot.png"));
        ASSERT_TRUE(shot);
        // The size is the 300 x 500 frame set in the options and not the 768 x 1024 canvas.
        EXPECT_EQ(shot->getWidth(), 300);
        EXPECT_EQ(shot->getHeight(), 500);
    }
    std::ifstream dumpFile(dir + "/dump.json");
    std::stringstream text;
    text << dumpFile.rdbuf();
    // The dump is the script's last command, so it shows the final frame; the screenshot before it
    // has not advanced the count.
    EXPECT_EQ(json::parse(text.str()).at("frame"), 5);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
