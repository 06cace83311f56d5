// Every picture of the wardrobe: each item's character image at the makeup table and in the dress-up
// room, drawn from the same function through each room's camera, and its list picture. The images of a
// family share one size, the smallest that holds every item of the family where the room puts it.

#include "Catalog.h"
#include "art/Stage.h"
#include "gamedata/Dressup.h"
#include "gamedata/Makeup.h"
#include "wardrobe/Kit.h"
#include "wardrobe/Wardrobe.h"
#include "gamedata/Wardrobe.h"

#include <cstdio>
#include <string>
#include <vector>

namespace gk::assetgen {

using namespace art;
using wardrobe::Kind;

namespace {

std::string numbered(const char* pattern, int n) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// One family of character images: `pattern` with its items' numbers, seen through `camera` from `at`.
void addWornFamily(Registry& registry, Kind kind, const char* pattern, const Camera& camera, const Placement& at) {
    const wardrobe::KindInfo& k = wardrobe::info(kind);
    std::vector<HeadDrawFn> items;
    for (int n = k.first; n <= k.last; ++n) {
        items.emplace_back([kind, n](cairo_t* cr) { wardrobe::drawWorn(cr, kind, n); });
    }
    Box all;
    for (int n = k.first; n <= k.last; ++n) {
        // The hair's cut is a group the extents cannot see through; its uncut strands bound it.
        all = unite(all, inkExtents([kind, n](cairo_t* cr) {
                        if (kind == Kind::Hair) {
                            wardrobe::hairBehind(cr, n);
                            wardrobe::hairInFront(cr, n);
                        } else {
                            wardrobe::drawWorn(cr, kind, n);
                        }
                    }));
    }
    const Vec size = pictureSizeFor(layerBox(camera, all), at);
    for (int n = k.first; n <= k.last; ++n) {
        registry.add(dependingOnFolder(
            stagedImage(numbered(pattern, n), camera, at, size, items[static_cast<std::size_t>(n - k.first)], __FILE__),
            "wardrobe/"));
    }
}

void addPanelFamily(Registry& registry, Kind kind, const char* pattern) {
    const wardrobe::KindInfo& k = wardrobe::info(kind);
    for (int n = k.first; n <= k.last; ++n) {
        registry.add(dependingOnFolder(
            imageRecipe(
                numbered(pattern, n), k.panelWidth, k.panelHeight,
                [kind, n](cairo_t* cr, double w, double h) { wardrobe::drawPanel(cr, kind, n, w, h); }, __FILE__),
            "wardrobe/"));
    }
}

}  // namespace

void addWardrobeAssets(Registry& registry) {
    // At the makeup table, in the dress-up room, and the strips' and lists' pictures shared by both rooms.
    for (const gamedata::makeup::Worn& worn : gamedata::makeup::kOutfit) {
        addWornFamily(registry, worn.kind, gamedata::wardrobe::kindData(worn.kind).wornAtTable, kMakeupCamera,
                      placedAt(worn.at));
    }
    for (const gamedata::wardrobe::KindData& k : gamedata::wardrobe::kKinds) {
        addWornFamily(registry, k.kind, k.worn, kDressupCamera, placedAt(gamedata::dressup::wornAt(k.kind)));
    }
    for (const gamedata::wardrobe::KindData& k : gamedata::wardrobe::kKinds) {
        addPanelFamily(registry, k.kind, k.panel);
    }
}

}  // namespace gk::assetgen
