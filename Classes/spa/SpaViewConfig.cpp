#include "spa/SpaViewConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/ScreenFitting.h"
#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/Value.h"
#include "gamedata/Spa.h"

namespace {

constexpr const char* kLayoutFile = gamedata::spa::kLayoutFile;
// What the spa asks for: the objects placed from their own entry, and the item groups.
constexpr const char* kObjects[] = {gamedata::spa::kBodyObject,     gamedata::spa::kBubbleMaskObject,
                                    gamedata::spa::kSnowMaskObject, gamedata::spa::kSprayMaskObject,
                                    gamedata::spa::kDotDirtObject,  gamedata::spa::kNoseDirtObject,
                                    gamedata::spa::kEyeDirtObject};
constexpr const char* kGroups[] = {gamedata::spa::kPimpleGroup, gamedata::spa::kEyebrowHairGroup};

// The layout in use: replaced by each Initialize, read by every query.
gk::ValueMap g_layout;

// The whole of `text` as one number (blanks around it allowed): "12abc", "" and "abc" are none.
bool parseNumber(const std::string& text, double& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    out = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
    return *end == '\0';
}

// True when `value` is a coordinate the spa can place something at: a finite number from 0 to `limit`.
bool isOnCanvas(const gk::Value& value, double limit)
{
    double number = 0;
    switch (value.getType()) {
    case gk::Value::Type::Integer:
    case gk::Value::Type::Real:
        number = value.asDouble();
        break;
    case gk::Value::Type::String:
        if (!parseNumber(value.asString(), number)) return false;
        break;
    default:
        return false;
    }
    return std::isfinite(number) && number >= 0 && number <= limit;
}

std::string shown(const gk::Value& value)
{
    switch (value.getType()) {
    case gk::Value::Type::Map:
        return "a dictionary";
    case gk::Value::Type::Vector:
        return "an array";
    default:
        // Appended piece by piece: GCC 12 at -O3 takes "\"" + string for overlapping copies (-Wrestrict).
        return std::string("\"").append(value.asString()).append("\"");
    }
}

// A coordinate that is not on the canvas reads as absent (0, as a missing one does) and costs one
// error line naming it and the file; an item keeps its place in its group's count.
void dropIfOffCanvas(gk::Value& value, const std::string& key, double limit, const std::string& file)
{
    if (value.isNull() || isOnCanvas(value, limit)) return;
    gk::logError("spa layout \"%s\": %s is %s, not a position on the screen (0 to %g): read as absent", file.c_str(),
                 key.c_str(), shown(value).c_str(), limit);
    value = gk::Value();
}

// Every coordinate the spa reads, checked once as the file is loaded.
void dropUnusableCoordinates(const std::string& file)
{
    const std::pair<const char*, double> axes[] = {{"PosX", kDesignWidth}, {"PosY", kDesignHeight}};
    for (const char* name : kObjects) {
        auto entry = g_layout.find(name);
        if (entry == g_layout.end() || entry->second.getType() != gk::Value::Type::Map) continue;
        for (const auto& [axis, limit] : axes) {
            auto coordinate = entry->second.asValueMap().find(axis);
            if (coordinate == entry->second.asValueMap().end()) continue;
            dropIfOffCanvas(coordinate->second, std::string(name) + " " + axis, limit, file);
        }
    }
    for (const char* name : kGroups) {
        auto group = g_layout.find(name);
        if (group == g_layout.end() || group->second.getType() != gk::Value::Type::Map) continue;
        for (const auto& [axis, limit] : axes) {
            auto list = group->second.asValueMap().find(axis);
            if (list == group->second.asValueMap().end() || list->second.getType() != gk::Value::Type::Map) continue;
            for (auto& [n, coordinate] : list->second.asValueMap()) {
                dropIfOffCanvas(coordinate, std::string(name) + " " + axis + " " + n, limit, file);
            }
        }
    }
}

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
    auto need = [&](const char* key) {
        if (gk::valueForKey(g_layout, key).isNull()) {
            problems += problems.empty() ? "no " : ", no ";
            problems += key;
        }
    };
    for (const char* key : kObjects) need(key);
    for (const char* key : kGroups) need(key);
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
        dropUnusableCoordinates(path);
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
