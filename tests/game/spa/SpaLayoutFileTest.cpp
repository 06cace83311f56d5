// The spa's layout file: positions answered in canvas points, items counted on their X list, missing
// values read as 0, and files the spa cannot use in full reported in one error line; and the shipped
// layout and coverage points on the girl's skin.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "shell/AppGlobals.h"
#include "GameTestSupport.h"
#include "SpaTestSupport.h"
#include "spa/SpaViewConfig.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"

namespace {

// A property list dictionary from the body of its root.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
        "</dict>\n</plist>\n";
}

std::string entry(const std::string& key, const std::string& x, const std::string& y)
{
    return "<key>" + key + "</key><dict><key>PosX</key><string>" + x + "</string><key>PosY</key><string>" + y +
        "</string></dict>\n";
}

// A numbered list "1".."count" (or the given keys) as a <dict>.
std::string numbered(int count, float first, int skip = 0)
{
    std::string out = "<dict>";
    for (int n = 1; n <= count; ++n) {
        if (n == skip) continue;
        out += "<key>" + std::to_string(n) + "</key><string>" + std::to_string(first + n) + "</string>";
    }
    return out + "</dict>";
}

std::string group(const std::string& name, const std::string& xs, const std::string& ys)
{
    return "<key>" + name + "</key><dict><key>PosX</key>" + xs + "<key>PosY</key>" + ys + "</dict>\n";
}

// Every object the spa asks for, at made-up places.
std::string allObjects()
{
    std::string out;
    for (const char* name : {"CharacterBody", "Bubble_FaceMask", "Snow_FaceMask", "Spray_FaceMask", "DirtyMask_DotDirt",
                             "DirtyMask_Nose", "DirtyMask_EyeDirt"}) {
        out += entry(name, "384.5", "512");
    }
    return out;
}

}  // namespace

class SpaLayoutFile : public gametest::GameTest {
protected:
    void TearDown() override { My_ScreenSize = gk::Size{768, 1024}; }

    // Writes `text` as a file in the test's own folder and loads it as the layout.
    void load(const std::string& text, const std::string& name = "SpaConfig.plist")
    {
        path = h->getWritableDir() + name;
        std::ofstream(path) << text;
        h->clearTrace();
        SpaViewConfig::InitializeFromFile(path);
    }
    int errorLines() const { return static_cast<int>(h->events("error").size()); }
    std::string firstError() const { return errorLines() ? h->events("error").front().text("text") : ""; }

    std::string path;
};

TEST_F(SpaLayoutFile, APositionComesBackInCanvasPointsScaledByTheCanvasSize)
{
    load(plist(allObjects() + group("Pimple", numbered(1, 0), numbered(1, 0)) +
               group("EyebrowHair", numbered(1, 0), numbered(1, 0))));
    EXPECT_EQ(errorLines(), 0) << firstError();
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), (gk::Vec2{384.5f, 512}));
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
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(5), (gk::Vec2{0, 205}));
    EXPECT_EQ(SpaViewConfig::PositionOfEyebrow(3), (gk::Vec2{303, 0}));
    EXPECT_EQ(SpaViewConfig::PositionOfObject("Nowhere"), (gk::Vec2{0, 0}));
    EXPECT_EQ(errorLines(), 0) << firstError();
}

TEST_F(SpaLayoutFile, ItemTenIsKeyedTenNotZeroOneZero)
{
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
    EXPECT_NE(firstError().find("12 pimples"), std::string::npos) << firstError();
    EXPECT_NE(firstError().find("31 eyebrow hairs"), std::string::npos) << firstError();
}

TEST_F(SpaLayoutFile, ACoordinateThatIsNotAFiniteNumberOnTheCanvasReadsAsAbsentWithOneLineNamingItsKey)
{
    // The body's x is also pimple 1's x; `read` is what comes back (0: absent), `lines` the error lines.
    struct Case {
        const char* x;
        const char* y;
        gk::Vec2 read;
        size_t lines;
    };
    const Case cases[] = {
        {"nan", "512", {0, 512}, 2},     {"inf", "512", {0, 512}, 2},         {"-inf", "512", {0, 512}, 2},
        {"1e38", "512", {0, 512}, 2},    {"abc", "512", {0, 512}, 2},         {"12abc", "512", {0, 512}, 2},
        {"", "512", {0, 512}, 2},        {"-5", "512", {0, 512}, 2},          {"768.5", "512", {0, 512}, 2},
        {"300", "1024.5", {300, 0}, 1},  {"300", "-0.5", {300, 0}, 1},        {"0", "0", {0, 0}, 0},
        {"768", "1024", {768, 1024}, 0}, {" 384.5 ", "512", {384.5, 512}, 0}, {"1e2", "512", {100, 512}, 0},
    };
    for (const Case& c : cases) {
        std::string objects;
        for (const char* name : {"Bubble_FaceMask", "Snow_FaceMask", "Spray_FaceMask", "DirtyMask_DotDirt",
                                 "DirtyMask_Nose", "DirtyMask_EyeDirt"}) {
            objects += entry(name, "100", "200");
        }
        const std::string pimples =
            "<dict><key>1</key><string>" + std::string(c.x) + "</string><key>2</key><string>50</string></dict>";
        load(plist(entry("CharacterBody", c.x, c.y) + objects + group("Pimple", pimples, numbered(2, 60)) +
                   group("EyebrowHair", numbered(1, 0), numbered(1, 0))));
        const std::string what = std::string("x '") + c.x + "', y '" + c.y + "'";
        EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), c.read) << what;
        EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), (gk::Vec2{c.read.x, 61})) << what;
        EXPECT_EQ(SpaViewConfig::totalPimple(), 2) << what << ": an item keeps its place in the count";
        EXPECT_EQ(SpaViewConfig::PositionOfPimple(2), (gk::Vec2{50, 62})) << what;
        const auto errors = h->events("error");
        ASSERT_EQ(errors.size(), c.lines) << what << ": " << firstError();
        for (const auto& error : errors) {
            const std::string text = error.text("text");
            EXPECT_NE(text.find(path), std::string::npos) << text;
            const bool named = text.find("CharacterBody PosX") != std::string::npos ||
                text.find("CharacterBody PosY") != std::string::npos || text.find("Pimple PosX 1") != std::string::npos;
            EXPECT_TRUE(named) << "names the key: " << text;
        }
    }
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
        h->clearTrace();
        SpaViewConfig::InitializeFromFile(h->getWritableDir() + "absent.plist");
    } else {
        load(c.text, std::string(c.name) + ".plist");
    }
    EXPECT_EQ(errorLines(), 1) << c.name;
    if (!c.text.empty() && errorLines() == 1) {
        EXPECT_NE(firstError().find(c.name), std::string::npos) << firstError();
    }
    EXPECT_EQ(SpaViewConfig::totalPimple(), 0);
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 0);
    EXPECT_EQ(SpaViewConfig::PositionOfObject("CharacterBody"), (gk::Vec2{0, 0}));
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), (gk::Vec2{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpaBrokenLayoutFile,
    ::testing::Values(BrokenLayout{"missing", ""},
                      BrokenLayout{"truncated", "<?xml version=\"1.0\"?><plist><dict><key>Pim"},
                      BrokenLayout{"not-a-dictionary", "<?xml version=\"1.0\"?><plist><array></array></plist>"},
                      BrokenLayout{"groups-without-x-lists",
                                   plist(entry("CharacterBody", "0", "0") + "<key>Pimple</key><dict></dict>" +
                                         "<key>EyebrowHair</key><string>3</string>")}),
    [](const ::testing::TestParamInfo<BrokenLayout>& info) {
        std::string name = info.param.name;
        for (char& ch : name) ch = ch == '-' ? '_' : ch;
        return name;
    });

// --- the face under the points ---------------------------------------------------------------------

namespace {

// The alpha (0..255) of `sprite`'s picture at layer point `p`; 0 outside the picture. The picture is
// read from the asset itself, placed as the sprite shows it (anchor in the middle, its own scale).
int alphaAt(const gk::Image& picture, const gk::Sprite& sprite, gk::Vec2 p)
{
    const float x = (p.x - sprite.getPosition().x) / sprite.getScaleX() + picture.getWidth() / 2.f;
    const float y = picture.getHeight() / 2.f - (p.y - sprite.getPosition().y) / sprite.getScaleY();
    if (x < 0 || y < 0 || x >= picture.getWidth() || y >= picture.getHeight()) return 0;
    const size_t i = (static_cast<size_t>(y) * picture.getWidth() + static_cast<size_t>(x)) * 4;
    return picture.getPixels()[i + 3];
}

}  // namespace

class SpaFace : public spatest::SpaTest {
protected:
    void SetUp() override
    {
        SpaTest::SetUp();
        body = picture("Character_Body.png");
        towel = picture("SV_towel.png");
        eyes = picture("SV_eye-back.png");
        ASSERT_TRUE(body && towel && eyes);
    }
    static gk::RefPtr<gk::Image> picture(const char* name)
    {
        return gk::RefPtr<gk::Image>(
            gk::Image::createFromFile(gk::FileUtils::getInstance()->fullPathForFilename(name)));
    }
    // Where the girl's skin shows: her body picture opaque and the towel's cloth not over it (its soft
    // shadow may be).
    bool onSkin(gk::Vec2 p) const
    {
        return alphaAt(*body, *spa->characterBody, p) > 200 && alphaAt(*towel, *spa->towel, p) < 128;
    }
    // Skin or an eye within `reach` units of `p`: a brush swept over her face passes there.
    bool nearFace(gk::Vec2 p, float reach) const
    {
        for (float dy = -reach; dy <= reach; dy += 4) {
            for (float dx = -reach; dx <= reach; dx += 4) {
                const gk::Vec2 q = p + gk::Vec2{dx, dy};
                if (dx * dx + dy * dy <= reach * reach && (onSkin(q) || alphaAt(*eyes, *spa->eyeWhites, q) > 200)) {
                    return true;
                }
            }
        }
        return false;
    }
    gk::RefPtr<gk::Image> body, towel, eyes;
};

TEST_F(SpaFace, PimplesAndHairsSitOnTheSkinAndEveryCoverageMarkerIsWithinABrushOfTheFace)
{
    ASSERT_GT(SpaViewConfig::totalPimple(), 0);
    for (int n = 0; n < SpaViewConfig::totalPimple(); ++n) {
        EXPECT_TRUE(onSkin(spa->pimpleBase[n]->getPosition())) << "pimple " << n + 1;
    }
    ASSERT_GT(SpaViewConfig::totalEyebrowhair(), 0);
    for (int n = 0; n < SpaViewConfig::totalEyebrowhair(); ++n) {
        EXPECT_TRUE(onSkin(spa->eyebrowHairs[n]->getPosition())) << "hair " << n + 1;
    }
    // The stamp is 96 units across: within 40 units of the face, a stroke over the face reaches a marker.
    for (int i = 0; i < SpaView::kHiddenPointCount; ++i) {
        const gk::Vec2 m = spa->hiddenPointMarkers[i]->getPosition();
        EXPECT_TRUE(nearFace(m, 40)) << "marker " << i << " at " << m.x << ", " << m.y;
    }
    EXPECT_FALSE(nearFace({650, 300}, 40)) << "the test itself: beside the girl there is no face";
}
