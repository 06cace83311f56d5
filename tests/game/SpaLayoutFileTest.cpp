// The spa's layout file: positions answered in canvas points, items counted on their X list, missing
// values read as 0, and files the spa cannot use in full reported in one error line.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AppGlobals.h"
#include "GameTestSupport.h"
#include "SpaViewConfig.h"

namespace {

// A property list dictionary from the body of its root.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body + "</dict>\n</plist>\n";
}

// Both coordinates go in as text inside string elements, so a caller can pass a fraction such as
// "384.5" and the loader has to turn it into a number.
std::string entry(const std::string& key, const std::string& x, const std::string& y)
{
    return "<key>" + key + "</key><dict><key>PosX</key><string>" + x + "</string><key>PosY</key><string>" + y +
           "</string></dict>\n";
}

// A numbered list "1".."count" (or the given keys) as a <dict>.
std::string numbered(int count, float first, int skip = 0)
{
    // The value under key n is first + n, so numbered(4, 100) holds 101 to 104 under keys "1" to
    // "4". Counting starts at 1, so the default skip of 0 drops nothing.
    std::string out = "<dict>";
    for (int n = 1; n <= count; ++n) {
        if (n == skip) continue;
        out += "<key>" + std::to_string(n) + "</key><string>" + std::to_string(first + n) + "</string>";
    }
    return out + "</dict>";
}

// The two lists are inserted as given and need not match, which lets a test pair a short X list
// with a longer Y list.
std::string group(const std::string& name, const std::string& xs, const std::string& ys)
{
    return "<key>" + name + "</key><dict><key>PosX</key>" + xs + "<key>PosY</key>" + ys + "</dict>\n";
}

// Every object the spa asks for, at made-up places.
std::string allObjects()
{
    std::string out;
    for (const char* name : {"CharacterBody", "Bubble_FaceMask", "Snow_FaceMask", "Spray_FaceMask",
                             "DirtyMask_DotDirt", "DirtyMask_Nose", "DirtyMask_EyeDirt"}) {
        out += entry(name, "384.5", "512");
    }
    return out;
}

}  // namespace

class SpaLayoutFile : public gametest::GameTest {
protected:
    // The canvas size is a global that outlives the fixture, so a test that changes it must not
    // pass its size on to the next one.
    void TearDown() override { My_ScreenSize = gk::Size{768, 1024}; }

    // Writes `text` as a file in the test's own folder and loads it as the layout.
    void load(const std::string& text, const std::string& name = "SpaConfig.plist")
    {
        path = h->writableDir() + name;
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the loader opens the file.
        std::ofstream(path) << text;
        // Events from starting the app or from an earlier load are dropped here, so errorLines()
        // counts this load alone.
        h->clearTrace();
        SpaViewConfig::InitializeFromFile(path);
    }
    int errorLines() const { return static_cast<int>(h->events("error").size()); }
    // With no error the result is an empty string, which keeps front() off an empty list and lets
    // any assertion print this.
    std::string firstError() const { return errorLines() ? h->events("error").front().text("text") : ""; }

    std::string path;
};

TEST_F(SpaLayoutFile, APositionComesBackInCanvasPointsScaledByTheCanvasSize)
{
    load(plist(allObjects() + group("Pimple", numbered(1, 0), numbered(1, 0)) +
               group("EyebrowHair", numbered(1, 0), numbered(1, 0))));
    EXPECT_EQ(errorLines(), 0) << firstError();
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), (gk::Vec2{384.5f, 512}));
    // The file is not loaded again: the scale is applied when a position is asked for. Here it is
    // 1536 / 768 = 2, so 384.5 becomes 769 and 512 becomes 1024.
    My_ScreenSize = gk::Size{1536, 2048};
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), (gk::Vec2{769, 1024}));
    My_ScreenSize = gk::Size{2048, 1536};  // landscape: POSX = w / 1024, POSY = h / 768
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), (gk::Vec2{769, 1024}));
}

TEST_F(SpaLayoutFile, ItemsAreCountedOnTheirXListAndAMissingValueReadsAsZero)
{
    // Four pimples along X, six along Y; eyebrow hair 3 has no Y.
    load(plist(allObjects() + group("Pimple", numbered(4, 100), numbered(6, 200)) +
               group("EyebrowHair", numbered(5, 300), numbered(5, 400, 3))));
    EXPECT_EQ(SpaViewConfig::totalPimple(), 4);
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 5);
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(2), (gk::Vec2{102, 202}));
    // Pimple 5 lies past the X list's four entries but within the six of Y, so X reads 0 and Y is
    // 200 + 5.
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(5), (gk::Vec2{0, 205}));
    EXPECT_EQ(SpaViewConfig::PositionOfEyebrow(3), (gk::Vec2{303, 0}));
    EXPECT_EQ(SpaViewConfig::PositionOfObject("Nowhere"), (gk::Vec2{0, 0}));
    EXPECT_EQ(errorLines(), 0) << firstError();
}

TEST_F(SpaLayoutFile, ItemTenIsKeyedTenNotZeroOneZero)
{
    // Both keys are present with different values, so a lookup that put a zero before the number
    // would answer 5 instead of 7.
    const std::string xs = "<dict><key>010</key><string>5</string><key>10</key><string>7</string></dict>";
    load(plist(allObjects() + group("Pimple", xs, xs) + group("EyebrowHair", numbered(1, 0), numbered(1, 0))));
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(10), (gk::Vec2{7, 7}));
}

TEST_F(SpaLayoutFile, ListsLongerThanTheSpasTablesAreCutWithOneErrorLineNamingTheFile)
{
    load(plist(allObjects() + group("Pimple", numbered(12, 0), numbered(12, 0)) +
               group("EyebrowHair", numbered(31, 0), numbered(31, 0))));
    EXPECT_EQ(SpaViewConfig::totalPimple(), SpaViewConfig::kMaxPimples);
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), SpaViewConfig::kMaxEyebrowHairs);
    ASSERT_EQ(errorLines(), 1);
    EXPECT_NE(firstError().find(path), std::string::npos) << firstError();
    // The message gives the number found in the file, not the number kept, and the same single
    // line reports both lists.
    EXPECT_NE(firstError().find("12 pimples"), std::string::npos) << firstError();
    EXPECT_NE(firstError().find("31 eyebrow hairs"), std::string::npos) << firstError();
}

struct BrokenLayout {
    const char* name;
    std::string text;  // empty: no file at all
};

class SpaBrokenLayoutFile : public SpaLayoutFile, public ::testing::WithParamInterface<BrokenLayout> {};

TEST_P(SpaBrokenLayoutFile, LeavesNoPimplesNoHairsAndPositionsZeroWithOneErrorLine)
{
    const BrokenLayout& c = GetParam();
    // A good layout first, so that nothing of it may survive the bad one.
    load(plist(allObjects() + group("Pimple", numbered(3, 9), numbered(3, 9)) +
               group("EyebrowHair", numbered(3, 9), numbered(3, 9))));
    if (c.text.empty()) {
        // This branch bypasses load(), so the good layout's trace has to be cleared by hand.
        h->clearTrace();
        SpaViewConfig::InitializeFromFile(h->writableDir() + "absent.plist");
    } else {
        // The file is named after its case, so finding c.name in the error shows that the line
        // names the file.
        load(c.text, std::string(c.name) + ".plist");
    }
    EXPECT_EQ(errorLines(), 1) << c.name;
    if (!c.text.empty() && errorLines() == 1) {
        EXPECT_NE(firstError().find(c.name), std::string::npos) << firstError();
    }
    EXPECT_EQ(SpaViewConfig::totalPimple(), 0);
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 0);
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), (gk::Vec2{0, 0}));
    // The good layout put this pimple at 9 + 1 = 10 on both axes, so zero shows that its lists are
    // gone.
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), (gk::Vec2{0, 0}));
}

// The cases fail at different depths: no file, XML that breaks off, a root that is an array, and a
// readable dictionary whose Pimple has no PosX and whose EyebrowHair is a string.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpaBrokenLayoutFile,
    ::testing::Values(BrokenLayout{"missing", ""}, BrokenLayout{"truncated", "<?xml version=\"1.0\"?><plist><dict><key>Pim"},
                      BrokenLayout{"not-a-dictionary", "<?xml version=\"1.0\"?><plist><array></array></plist>"},
                      BrokenLayout{"groups-without-x-lists",
                                   plist(entry("CharacterBody", "0", "0") + "<key>Pimple</key><dict></dict>" +
                                         "<key>EyebrowHair</key><string>3</string>")}),
    [](const ::testing::TestParamInfo<BrokenLayout>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so
        // "not-a-dictionary" is listed as "not_a_dictionary".
        for (char& ch : name) ch = ch == '-' ? '_' : ch;
        return name;
    });
