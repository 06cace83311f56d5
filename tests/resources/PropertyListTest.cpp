/*
 * Checks the Value type and the property list reader and writer built on it. Value is tested first
 * on its own: text to number conversion, chained lookups that miss, and copying. The file tests
 * then write XML into a temporary directory that serves as the asset root, read it back by name
 * and inspect the result through chained indexing on a Value. Input that is malformed, missing or
 * has the wrong root must give an empty container and one error line naming it, so a LogCapture is
 * opened before those reads. The last test goes from Value to text and back without a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../base/TestSupport.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"

namespace {

using gk::PropertyList;
using gk::Value;
using gk::ValueMap;
using gk::ValueVector;
using gk::test::LogCapture;
using gk::test::TempDir;

// Supplies a well-formed envelope around the body, so when a test passes a broken body the failure
// comes from that body and not from its surroundings.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
        body + "\n</plist>\n";
}

class PropertyListTest : public testing::Test {
protected:
    // FileUtils is one shared instance, so each test points it at its own directory before reading
    // anything by bare name.
    void SetUp() override { gk::FileUtils::getInstance()->setAssetRoot(assets.path()); }
    // The temporary stream closes at the end of the statement, so the text is complete before the
    // test reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(assets.file(name)) << text; }
    TempDir assets;
};

TEST(Value, StringsConvertToNumbersTheWayAtofAndAtoiDo)
{
    struct Case {
        const char* text;
        double asFloat;
        int asInt;
    };
    // Text is parsed separately for each target type, not through one shared number. For "-2e1"
    // the float is -20 but the integer stops at the e and gives -2; for "0x10" the float reads
    // hexadecimal 16 while the integer stops at the x and gives 0. The last row expects an integer
    // too large for int to be clamped to its maximum.
    const Case cases[] = {
        {"12abc", 12, 12},
        {"", 0, 0},
        {"abc", 0, 0},
        {"  384.5", 384.5, 384},
        {"-2e1", -20, -2},
        {"0x10", 16, 0},
        {"1,5", 1, 1},
        {"+7.25", 7.25, 7},
        {".5", 0.5, 0},
        {"512", 512, 512},
        {"99999999999", 99999999999.0, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Value(c.text).asDouble(), c.asFloat) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(Value(c.text).asFloat(), static_cast<float>(c.asFloat)) << '"' << c.text << '"';
        EXPECT_EQ(Value(c.text).asInt(), c.asInt) << '"' << c.text << '"';
    }
    // Numbers are cut towards zero: rounding would give 4 and -4, and flooring would turn -3.9
    // into -4.
    EXPECT_EQ(Value(3.9).asInt(), 3);
    EXPECT_EQ(Value(-3.9).asInt(), -3);
    EXPECT_EQ(Value(true).asFloat(), 1.0f);
    EXPECT_EQ(Value(7).asString(), "7");
    // A float must print as the double it widens to, so both ways of building the value give the
    // same text.
    EXPECT_EQ(Value(0.91f).asString(), Value(static_cast<double>(0.91f)).asString());
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_TRUE(Value("1").asBool());
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_FALSE(Value("").asBool());
}

TEST(Value, AMissingKeyReadsAsAnEmptyValueSoAsZeroAtAnyDepth)
{
    ValueMap pimple{{"PosX", Value(ValueMap{{"1", Value("100")}, {"2", Value("200")}})}};
    const Value root(ValueMap{{"Pimple", Value(pimple)}, {"Name", Value("x")}});

    EXPECT_FLOAT_EQ(root["Pimple"]["PosX"]["2"].asFloat(), 200.0f);
    // PosY is already missing, so "2" is looked up in the empty value that the miss returned. A
    // miss must itself be indexable for such chains to work.
    EXPECT_TRUE(root["Pimple"]["PosY"]["2"].isNull());
    EXPECT_EQ(root["Pimple"]["PosY"]["2"].asFloat(), 0.0f);
    EXPECT_EQ(root["Missing"]["PosX"].asValueMap().size(), 0u);
    EXPECT_EQ(root["Name"]["PosX"].asInt(), 0);  // indexing a string is not an error either
    EXPECT_EQ(gk::valueForKey(root.asValueMap(), "nope").asString(), "");
    EXPECT_EQ(root["Pimple"]["PosX"].asValueMap().size(), 2u);
    EXPECT_TRUE(root["Name"].asValueVector().empty());
}

TEST(Value, CopiesAreDeepAndAssignmentFromInsideItselfIsSafe)
{
    Value outer(ValueMap{{"inner", Value(ValueVector{Value(1), Value("two")})}});
    Value copy = outer;
    // Changes the copy two levels down, so a copy that shared its nested containers would show a
    // third element in outer as well.
    copy.asValueMap()["inner"].asValueVector().push_back(Value(3));
    EXPECT_EQ(outer["inner"].asValueVector().size(), 2u);
    EXPECT_EQ(copy["inner"].asValueVector().size(), 3u);

    // Dropping the old map before taking the source would destroy the vector being assigned, so
    // the source must be secured first.
    outer = outer["inner"];  // the source lives inside the destination
    ASSERT_EQ(outer.getType(), Value::Type::Vector);
    EXPECT_EQ(outer.asValueVector()[1].asString(), "two");
    // The same hazard with a move: element 0 belongs to the vector that outer gives up in this
    // assignment.
    outer = std::move(outer.asValueVector()[0]);
    EXPECT_EQ(outer.asInt(), 1);
}

TEST_F(PropertyListTest, EveryKindOfElementIsRead)
{
    write("all.plist", plist(R"(<dict>
    <key>maxParticles</key><integer>150</integer>
    <key>duration</key><real>-1</real>
    <key>angle</key><real>270.5</real>
    <key>textureFileName</key><string>snow flake.png</string>
    <key>escaped</key><string>a &amp; b &lt;c&gt;</string>
    <key>spaces</key><string>  </string>
    <key>empty</key><string/>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>list</key><array><integer>1</integer><string>2</string><dict><key>k</key><real>3</real></dict></array>
    <key>nested</key><dict><key>PosX</key><dict><key>1</key><string>384.5</string></dict></dict>
    <key>when</key><date>2026-12-23T08:00:00Z</date>
    <key>blob</key><data>
      aGVsbG8=
    </data>
</dict>)"));
    const ValueMap map = PropertyList::readDictionary("all.plist");
    ASSERT_EQ(map.size(), 13u);
    // Wrapping the map in a Value allows chained indexing, where a missing key reads as empty.
    const Value root(map);
    EXPECT_EQ(root["maxParticles"].getType(), Value::Type::Integer);
    EXPECT_EQ(root["maxParticles"].asInt(), 150);
    EXPECT_EQ(root["duration"].asFloat(), -1.0f);
    EXPECT_DOUBLE_EQ(root["angle"].asDouble(), 270.5);
    EXPECT_EQ(root["textureFileName"].asString(), "snow flake.png");
    EXPECT_EQ(root["escaped"].asString(), "a & b <c>");
    // Blanks inside a string element count as content, whereas the line breaks and indentation
    // around the data element below must be gone.
    EXPECT_EQ(root["spaces"].asString(), "  ");
    EXPECT_EQ(root["empty"].asString(), "");
    EXPECT_TRUE(root["yes"].asBool());
    EXPECT_EQ(root["no"].getType(), Value::Type::Bool);
    EXPECT_FALSE(root["no"].asBool());
    const ValueVector& list = root["list"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].asInt(), 2);
    EXPECT_EQ(list[2]["k"].asFloat(), 3.0f);
    EXPECT_FLOAT_EQ(root["nested"]["PosX"]["1"].asFloat(), 384.5f);
    EXPECT_EQ(root["when"].asString(), "2026-12-23T08:00:00Z");
    // The data element stays as its encoded text; it is not decoded to bytes. Dates likewise
    // remain strings.
    EXPECT_EQ(root["blob"].asString(), "aGVsbG8=");
}

TEST_F(PropertyListTest, ALayoutFileCountsItsItemsByTheXListAlone)
{
    // The layout of the spa: four X entries and six Y entries means four pimples; key "10" not "010".
    write("SpaConfig.plist", plist(R"(<dict>
  <key>CharacterBody</key><dict><key>PosX</key><string>384.5</string><key>PosY</key><string>512</string></dict>
  <key>Pimple</key><dict>
    <key>PosX</key><dict><key>1</key><string>10</string><key>2</key><string>20</string>
                         <key>3</key><string>30</string><key>10</key><string>100</string></dict>
    <key>PosY</key><dict><key>1</key><string>1</string><key>2</key><string>2</string><key>3</key><string>3</string>
                         <key>4</key><string>4</string><key>5</key><string>5</string>
                         <key>10</key><string>7</string></dict>
  </dict>
</dict>)"));
    // Passes a resolved full path, while the other tests pass bare names; the reader has to accept
    // both.
    const Value root(
        PropertyList::readDictionary(gk::FileUtils::getInstance()->fullPathForFilename("SpaConfig.plist")));
    EXPECT_EQ(root["Pimple"]["PosX"].asValueMap().size(), 4u);
    EXPECT_EQ(root["Pimple"]["PosX"]["10"].asFloat(), 100.0f);
    EXPECT_TRUE(root["Pimple"]["PosX"]["010"].isNull());
    // X has the keys 1, 2, 3 and 10 only, so item 4 has a Y but reads 0 for its X.
    EXPECT_EQ(root["Pimple"]["PosX"]["4"].asFloat(), 0.0f);
    EXPECT_FLOAT_EQ(root["CharacterBody"]["PosX"].asFloat(), 384.5f);
    EXPECT_EQ(root["EyebrowHair"]["PosX"].asValueMap().size(), 0u);
}

TEST_F(PropertyListTest, AMalformedOrMissingFileGivesAnEmptyDictionaryAndOneErrorLineNamingIt)
{
    // Numeric elements are checked more strictly than Value converts text: "12abc" is refused
    // here, though Value("12abc").asInt() gives 12. The array root is valid XML and a valid list,
    // but not a dictionary.
    const std::pair<const char*, std::string> cases[] = {
        {"unclosed.plist", plist("<dict><key>a</key><string>1</string>")},
        {"not_xml.plist", "this is not xml at all"},
        {"key_without_value.plist", plist("<dict><key>a</key></dict>")},
        {"value_without_key.plist", plist("<dict><string>1</string></dict>")},
        {"unknown_element.plist", plist("<dict><key>a</key><float>1</float></dict>")},
        {"bad_integer.plist", plist("<dict><key>a</key><integer>12abc</integer></dict>")},
        {"bad_real.plist", plist("<dict><key>a</key><real>x</real></dict>")},
        {"array_root.plist", plist("<array><string>1</string></array>")},
        {"empty_plist.plist", "<plist version=\"1.0\"></plist>"},
        {"zero_bytes.plist", ""},
    };
    for (const auto& [name, text] : cases) {
        write(name, text);
        LogCapture log;
        EXPECT_TRUE(PropertyList::readDictionary(name).empty()) << name;
        gk::test::expectOneErrorNaming(log, name);
    }
    LogCapture log;
    EXPECT_TRUE(PropertyList::readDictionary("no_such_file.plist").empty());
    gk::test::expectOneErrorNaming(log, "no_such_file.plist");
}

TEST_F(PropertyListTest, AnArrayRootIsReadByReadArray)
{
    write("list.plist", plist("<array><string>a</string><integer>2</integer></array>"));
    const ValueVector list = PropertyList::readArray("list.plist");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].asString(), "a");
    LogCapture log;
    // This dictionary is valid and empty, so the returned container alone would not reveal the
    // wrong root; the error line does.
    write("dict.plist", plist("<dict/>"));
    EXPECT_TRUE(PropertyList::readArray("dict.plist").empty());
    gk::test::expectOneErrorNaming(log, "dict.plist");
}

TEST(PropertyListWrite, WhatIsWrittenReadsBackExactly)
{
    // The values are chosen to strain the writer: 0.91f needs enough digits to return to the same
    // float, 1e-300 is far below the range of float and would vanish in short fixed notation, and
    // the text holds characters that XML must escape.
    const Value root(ValueMap{
        {"Scale_Ratio", Value(0.91f)},
        {"tiny", Value(1e-300)},
        {"Ad_Gravity_Bottom", Value(true)},
        {"off", Value(false)},
        {"count", Value(-42)},
        {"text", Value("a <b> & \"c\"")},
        {"list", Value(ValueVector{Value(1.5), Value(ValueMap{{"k", Value("v")}})})},
    });
    const std::string text = PropertyList::write(root);
    Value back;
    // Parses straight from the string's bytes with an explicit length; "memory" is passed where a
    // name is expected, and no file is involved.
    ASSERT_TRUE(PropertyList::parse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "memory", back));
    EXPECT_EQ(back, root);
    EXPECT_EQ(back["Scale_Ratio"].asFloat(), 0.91f);
}

}  // namespace
