// Every asset the game loads is named in the game's data (gamedata/); walking those tables, each name must
// be one the asset generator's catalogue makes, or the room would be missing a picture or a sound.

#include "Catalog.h"
#include "gamedata/Dressup.h"
#include "gamedata/Front.h"
#include "gamedata/Makeup.h"
#include "gamedata/Salon.h"
#include "gamedata/Shared.h"
#include "gamedata/Spa.h"
#include "gamedata/Wardrobe.h"
#include "spa/SpaLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gamedata::numbered;

// Reads the names from the registry that buildCatalog() fills, so a name counts as made when a
// recipe carries it, whether or not a generated file lies on disk. The names go into a set because
// the first test looks up each entry of gameAssetNames() in it.
std::set<std::string> catalogueNames()
{
    gk::assetgen::Registry registry;
    gk::assetgen::buildCatalog(registry);
    std::set<std::string> names;
    for (const gk::assetgen::Recipe& recipe : registry.recipes()) {
        names.insert(recipe.name);
    }
    return names;
}

// Every name the tables give the game, room by room, families expanded over their items.
class Names {
public:
    // A null name is skipped, since building a std::string from a null pointer is undefined. The
    // Placed overload and addAll() both end up here, so optional table entries need no check of
    // their own. Names put together at run time take the std::string overload instead.
    void add(const char* name)
    {
        if (name) m_names.emplace_back(name);
    }
    void add(const gamedata::Placed& placed) { add(placed.picture); }
    void add(const std::string& name) { m_names.push_back(name); }
    // Taking the array by reference lets the compiler deduce N, so a table that grows is walked to
    // its new end with no count to update. A plain pointer would not bind here.
    template <std::size_t N>
    void addAll(const char* const (&names)[N])
    {
        for (const char* name : names) add(name);
    }
    // Both ends are included: first 1 and last 3 add three names, numbered 1, 2 and 3. When last
    // is below first, nothing is added.
    void addFamily(const char* family, int first, int last)
    {
        for (int n = first; n <= last; ++n) add(numbered(family, n));
    }
    // The reference is good only while this Names lives, which is why gameAssetNames() hands out a
    // copy.
    [[nodiscard]] const std::vector<std::string>& all() const { return m_names; }

private:
    // Kept in the order of the walk, with repeats: a name found in two tables is stored twice and
    // counts twice in the size the test checks.
    std::vector<std::string> m_names;
};

void addShared(Names& names)
{
    namespace d = gamedata::shared;
    for (const char* name : {d::kLevelsButton, d::kNextButton, d::kPrevButton, d::kBackButton, d::kSoundOn,
                             d::kSoundOff, d::kShareButton, d::kTapSound, d::kItemSound, d::kShareSound, d::kMusic,
                             d::kSparkle, d::kSnow, d::kStarBurst, d::kShelfBoard}) {
        names.add(name);
    }
}

void addFront(Names& names)
{
    namespace d = gamedata::front;
    for (const char* name : {d::kSplash, d::kPlayButton, d::kHomeBackground, d::kStartButton, d::kSelectBackground}) {
        names.add(name);
    }
    names.addAll(d::kActivityCards);
}

// One number range per kind serves two or three families. A kind running from 1 to 10 adds 20
// names, or 30 when it also has pictures worn at the table.
void addWardrobe(Names& names)
{
    for (const gamedata::wardrobe::KindData& kind : gamedata::wardrobe::kKinds) {
        names.addFamily(kind.panel, kind.first, kind.last);
        names.addFamily(kind.worn, kind.first, kind.last);
        // The null check has to come before addFamily(), because numbered() would be handed the
        // null family before add() had a chance to skip it.
        if (kind.wornAtTable) names.addFamily(kind.wornAtTable, kind.first, kind.last);
    }
}

void addMakeup(Names& names)
{
    namespace d = gamedata::makeup;
    names.add(d::kBackground);
    names.add(d::kCharacter);
    for (const gamedata::Placed& placed :
         {d::kShelf,       d::kShadowLeft,   d::kShadowRight,   d::kEyeBack,        d::kIris,      d::kPupils,
          d::kBrowLeft,    d::kBrowRight,    d::kBrowPaintLeft, d::kBrowPaintRight, d::kLips,      d::kTeeth,
          d::kBlushLeft,   d::kBlushRight,   d::kLashesLeft,    d::kLashesRight,    d::kLinerLeft, d::kLinerRight,
          d::kLipsHitArea, d::kCheekHitLeft, d::kCheekHitRight, d::kNextArrow,      d::kPrevArrow, d::kCloseButton}) {
        names.add(placed);
    }
    for (const d::Product& product :
         {d::kLipstick, d::kBrowPencil, d::kShadowWand, d::kLiner, d::kBlushBrush, d::kMascara, d::kLinerInStrip}) {
        names.add(product.colour);
        names.add(product.holder);
    }
    // A strip gives its button and up to two numbered series, both running over the same tags from
    // firstTag to lastTag inclusive.
    for (const d::Strip& strip : d::kStrips) {
        names.add(strip.button);
        for (const char* pattern : {strip.first, strip.second}) {
            // A strip may have one pattern or none. A null one must be dropped here, ahead of
            // numbered().
            if (!pattern) continue;
            for (int tag = strip.firstTag; tag <= strip.lastTag; ++tag) {
                // Tag 0 stands for the strip's own "none" picture where it has one; otherwise 0 is
                // numbered like the rest. With tags 0 to 2 and a "none" picture, a pattern yields
                // that picture, then numbers 1 and 2. With two patterns the "none" name is added
                // twice, which does no harm to the lookup.
                names.add(tag == 0 && strip.none ? std::string(strip.none) : numbered(pattern, tag));
            }
        }
    }
}

void addDressup(Names& names)
{
    namespace d = gamedata::dressup;
    for (const char* name : {d::kBackground, d::kSliderTrack, d::kSliderProgress, d::kSliderThumb}) {
        names.add(name);
    }
    for (const gamedata::Placed& placed :
         {d::kBackdrop, d::kSnow, d::kBody, d::kEyeBack, d::kIris, d::kPupils, d::kBrowLeft, d::kBrowRight, d::kLips,
          d::kTeeth, d::kLashesLeft, d::kLashesRight, d::kPageDown, d::kPageUp, d::kListDown, d::kListUp}) {
        names.add(placed);
    }
    for (const d::List& list : d::kLists) {
        names.add(list.button);
    }
}

void addSalon(Names& names)
{
    namespace d = gamedata::salon;
    names.add(d::kBackground);
    names.addAll(d::kLidFramesLeft);
    names.addAll(d::kLidFramesRight);
    // Each Moods record is spread over its six fields by hand, so a mood added to the struct has
    // to be added to the inner list too.
    for (const d::Moods& moods : {d::kBrowMoods, d::kLipsMoods}) {
        for (const char* name : {moods.normal, moods.happy, moods.angry, moods.sad, moods.blowIn, moods.blowOut}) {
            names.add(name);
        }
    }
    for (const gamedata::Placed& placed :
         {d::kEyeWhiteLeft, d::kEyeWhiteRight, d::kEyeballLeft, d::kEyeballRight, d::kBody, d::kFace, d::kNose,
          d::kGrowStick, d::kRightArrow, d::kLeftArrow, d::kHintHand, d::kBauble, d::kProbe}) {
        names.add(placed);
    }
    // The reference keeps each row an array, as addAll() requires; a plain auto copy would decay
    // to a pointer and not compile.
    for (const auto& frames : d::kStrandFrames) {
        names.addAll(frames);
    }
    names.addAll(d::kToolIcons);
    for (const char* name : {d::kSplash, d::kBottle, d::kBottleCap, d::kShampooHand, d::kMovingTowel, d::kMovingShower,
                             d::kBubble, d::kDrop, d::kShowerWater, d::kDryerAir, d::kGrowSparkle, d::kTapSparkle,
                             d::kOpeningLine, d::kClosingLine, d::kPageTurn}) {
        names.add(name);
    }
    // The table holds pointers that are followed unchecked, so it must contain no null entry. The
    // two names inside an entry may be null, as add() skips them.
    for (const d::ToolSounds* tool : d::kToolSounds) {
        names.add(tool->firstLine);
        names.add(tool->loop);
    }
    names.addAll(d::kCompliments);
}

void addSpa(Names& names)
{
    namespace d = gamedata::spa;
    // Pictures, sounds and the layout file share one list, since the catalogue lookup treats them
    // alike.
    for (const char* name : {d::kBackground,
                             d::kLayoutFile,
                             d::kBody,
                             d::kEyesShut,
                             d::kBubbleDirt,
                             d::kSnowDirt,
                             d::kDotDirt,
                             d::kNoseDirt,
                             d::kEyeDirt,
                             d::kBubbleMask,
                             d::kSnowMask,
                             d::kSprayMask,
                             d::kPimpleBase,
                             d::kPimpleHead,
                             d::kBrushStamp,
                             d::kCucumberOnEye,
                             d::kNoseStripOnNose,
                             d::kBubbleStand,
                             d::kBubbleBrush,
                             d::kShower,
                             d::kShowerInUse,
                             d::kSnowStand,
                             d::kSnowBrush,
                             d::kPlate,
                             d::kCucumber,
                             d::kPimpleRemover,
                             d::kPimpleRemoverInUse,
                             d::kSmootherBottle,
                             d::kPimpleSmoother,
                             d::kPimpleSmootherInUse,
                             d::kPlucker,
                             d::kPluckerInUse,
                             d::kNoseStripBox,
                             d::kSteamer,
                             d::kSteamerInUse,
                             d::kSpray,
                             d::kGlowBottle,
                             d::kGlowBrush,
                             d::kShinerBottle,
                             d::kShinerBrush,
                             d::kSprayMist,
                             d::kWaterJet,
                             d::kSteam,
                             d::kGlowDust,
                             d::kShineDust,
                             d::kCompletionSparkle,
                             d::kShowerSound,
                             d::kSpraySound,
                             d::kSteamerSound,
                             d::kBubbleStroke,
                             d::kSnowStroke,
                             d::kPowderStroke,
                             d::kTapSound,
                             d::kCucumberPickSound,
                             d::kCucumberPutSound,
                             d::kPimpleSound,
                             d::kPluckSound,
                             d::kEyeMarkSound,
                             d::kCompletionSound}) {
        names.add(name);
    }
    for (const gamedata::Placed& placed :
         {d::kEyeWhites, d::kLeftIris, d::kRightIris, d::kTowel, d::kDummyFace, d::kEyesOpen, d::kNoseStripOutline,
          d::kPanelBackdrop, d::kNextArrow, d::kPrevArrow}) {
        names.add(placed);
    }
    names.addAll(d::kPadsOnEyes);
    names.addAll(d::kEyeMarkRemovers);
    // The layout file says how many stray hairs there are; the scene shows each one's picture.
    names.addFamily(d::kEyebrowHairs, 1, static_cast<int>(gk::assetgen::spa::strayHairs().size()));
}

// The one place where the rooms come together. A new room needs its own add function called from
// here, or its names go unchecked.
std::vector<std::string> gameAssetNames()
{
    Names names;
    addShared(names);
    addFront(names);
    addWardrobe(names);
    addMakeup(names);
    addDressup(names);
    addSalon(names);
    addSpa(names);
    return names.all();
}

TEST(GameDataNames, EveryAssetTheTablesNameIsOneTheGeneratorMakes)
{
    const std::set<std::string> made = catalogueNames();
    const std::vector<std::string> wanted = gameAssetNames();
    // Guards against a hollow pass: if the walk gave no names, nothing could be missing and the
    // check below would succeed.
    EXPECT_GT(wanted.size(), 400u);  // the walk reaches every room's tables
    // All missing names are gathered before failing, so one run shows the full list. The quotes
    // make a space at the end of a name visible.
    std::string missing;
    for (const std::string& name : wanted) {
        if (!made.count(name)) missing += "\"" + name + "\"\n";
    }
    EXPECT_TRUE(missing.empty()) << "named by the game's data but not made by the generator:\n" << missing;
}

// The upper limits tie the generator's layout to the sizes the spa tables declare. The number of
// stray hairs also sets how many hair pictures addSpa() asks for.
TEST(GameDataNames, TheSpaLayoutFileListsNoMoreThanTheSpaTablesHold)
{
    EXPECT_GE(gk::assetgen::spa::pimples().size(), 1u);
    EXPECT_LE(gk::assetgen::spa::pimples().size(), static_cast<std::size_t>(gamedata::spa::kMaxPimples));
    EXPECT_GE(gk::assetgen::spa::strayHairs().size(), 2u);
    EXPECT_LE(gk::assetgen::spa::strayHairs().size(), static_cast<std::size_t>(gamedata::spa::kMaxEyebrowHairs));
}

// One fact, one place: a file name spelled in the game's own code would bypass the tables (and this check).
TEST(GameDataNames, TheGameSpellsNoAssetNameOfItsOwn)
{
    // Matches a quoted literal that ends in one of the four extensions, with at most one space
    // before the closing quote: "a.png" and "a.png " match, "a.png.bak" does not.
    const std::regex assetLiteral(R"re("[^"\n]*\.(png|jpg|mp3|plist) ?")re");
    std::string found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(GK_SOURCE_DIR) + "/Classes")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Drops the rest of the line from the first double slash, so a name mentioned in a
            // comment is not reported. Without a slash pair, find() gives npos and substr() keeps
            // the whole line.
            const std::string code = line.substr(0, line.find("//"));
            // A line that mentions kSharePictureName is exempt, whatever literal it holds.
            if (std::regex_search(code, assetLiteral) && code.find("kSharePictureName") == std::string::npos) {
                found += entry.path().filename().string() + ":" + std::to_string(number) + ": " + line + "\n";
            }
        }
    }
    EXPECT_TRUE(found.empty()) << "asset names spelled in Classes/ rather than in gamedata/:\n" << found;
}

}  // namespace
