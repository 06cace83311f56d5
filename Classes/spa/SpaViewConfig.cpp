#include "spa/SpaViewConfig.h"

#include <algorithm>
#include <string>

#include "shell/ScreenFitting.h"
#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/Value.h"
#include "gamedata/Spa.h"

namespace {

constexpr const char* kLayoutFile = gamedata::spa::kLayoutFile;
// The objects and groups the spa asks for.
constexpr const char* kRequiredKeys[] = {
    gamedata::spa::kBodyObject,      gamedata::spa::kBubbleMaskObject, gamedata::spa::kSnowMaskObject,
    gamedata::spa::kSprayMaskObject, gamedata::spa::kDotDirtObject,    gamedata::spa::kNoseDirtObject,
    gamedata::spa::kEyeDirtObject,   gamedata::spa::kPimpleGroup,      gamedata::spa::kEyebrowHairGroup};

// The layout in use: replaced by each Initialize, read by every query.
gk::ValueMap g_layout;

// A design-unit pair as canvas points; each coordinate on its own, a missing one is 0.
gk::Vec2 scaled(const gk::Value& xs, const gk::Value& ys)
{
    const ScaleFactors f = canvasScaleFactors();
    return gk::Vec2{xs.asFloat() * f.POSX, ys.asFloat() * f.POSY};
}

gk::Vec2 itemPosition(const char* group, int n)
{
    const gk::Value& g = gk::valueForKey(g_layout, group);
    const std::string key = std::to_string(n);
    return scaled(g["PosX"][key], g["PosY"][key]);
}

// The group's items are counted on its "PosX" list alone.
int entryCount(const char* group)
{
    return static_cast<int>(gk::valueForKey(g_layout, group)["PosX"].asValueMap().size());
}

// One error line for what the spa cannot use: required entries that are absent, lists longer than the
// fixed tables.
void reportLayoutProblems(const std::string& file)
{
    std::string problems;
    for (const char* key : kRequiredKeys) {
        if (gk::valueForKey(g_layout, key).isNull()) {
            problems += problems.empty() ? "no " : ", no ";
            problems += key;
        }
    }
    const int pimples = entryCount(gamedata::spa::kPimpleGroup);
    const int hairs = entryCount(gamedata::spa::kEyebrowHairGroup);
    if (pimples > SpaViewConfig::kMaxPimples) {
        problems += (problems.empty() ? "" : "; ") + std::to_string(pimples) + " pimples, the spa shows the first " +
            std::to_string(SpaViewConfig::kMaxPimples);
    }
    if (hairs > SpaViewConfig::kMaxEyebrowHairs) {
        problems += (problems.empty() ? "" : "; ") + std::to_string(hairs) +
            " eyebrow hairs, the spa shows the first " + std::to_string(SpaViewConfig::kMaxEyebrowHairs);
    }
    if (!problems.empty()) {
        gk::logError("spa layout \"%s\": %s", file.c_str(), problems.c_str());
    }
}

}  // namespace

void SpaViewConfig::Initialize() { InitializeFromFile(gk::FileUtils::getInstance()->fullPathForFilename(kLayoutFile)); }

void SpaViewConfig::InitializeFromFile(const std::string& path)
{
    // An unreadable file has already been reported by the reader and leaves the layout empty.
    g_layout = gk::PropertyList::readDictionary(path);
    if (!g_layout.empty()) {
        reportLayoutProblems(path);
    }
}

gk::Vec2 SpaViewConfig::PositionOfObject(const std::string& name)
{
    const gk::Value& entry = gk::valueForKey(g_layout, name);
    return scaled(entry["PosX"], entry["PosY"]);
}

gk::Vec2 SpaViewConfig::PositionOfPimple(int n) { return itemPosition(gamedata::spa::kPimpleGroup, n); }

gk::Vec2 SpaViewConfig::PositionOfEyebrow(int n) { return itemPosition(gamedata::spa::kEyebrowHairGroup, n); }

int SpaViewConfig::totalPimple() { return std::min(entryCount(gamedata::spa::kPimpleGroup), kMaxPimples); }

int SpaViewConfig::totalEyebrowhair()
{
    return std::min(entryCount(gamedata::spa::kEyebrowHairGroup), kMaxEyebrowHairs);
}
