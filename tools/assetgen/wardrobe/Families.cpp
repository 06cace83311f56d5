// Every picture of the wardrobe: each item's character image at the makeup table and in the dress-up
// room, drawn from the same function through each room's camera, and its list picture. The images of a
// family share one size, the smallest that holds every item of the family where the room puts it.

#include "Catalog.h"
#include "art/Stage.h"
#include "gamedata/Dressup.h"
#include "gamedata/Makeup.h"
#include "makeup/Layout.h"
#include "shared/Shelf.h"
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

// How far inside the room's view the items keep, head units (a stroke's half width and a little air).
constexpr double kFrameMargin = 3;

// What a room shows of her through `camera`, from the top of the screen down to `floorY` (layer units):
// the screen's bottom, or the top of the furniture in front of her.
wardrobe::Frame frameOf(const Camera& camera, double floorY) {
    return {headPoint(camera, {0, kVisibleLayer.y1}).y + kFrameMargin, headPoint(camera, {0, floorY}).y - kFrameMargin};
}

// The makeup table shows her down to the top of its shelf.
wardrobe::Frame makeupFrame() {
    const double shelfTop = makeup::kShelf.y + kShelfBoardHeight * makeup::kShelf.scaleY / 2;
    return frameOf(kMakeupCamera, shelfTop);
}

// One family of character images: `pattern` with its items' numbers, seen through `camera` from `at`, each
// item kept inside `frame`.
void addWornFamily(Registry& registry, Kind kind, const char* pattern, const Camera& camera, const Placement& at,
                   const wardrobe::Frame& frame) {
    const wardrobe::KindInfo& k = wardrobe::info(kind);
    std::vector<HeadDrawFn> items;
    for (int n = k.first; n <= k.last; ++n) {
        items.emplace_back([kind, n, frame](cairo_t* cr) { wardrobe::drawWorn(cr, kind, n, frame); });
    }
    Box all;
    for (int n = k.first; n <= k.last; ++n) {
        // The hair's cut is a group the extents cannot see through; its uncut strands bound it.
        all = unite(all, inkExtents([kind, n, &frame](cairo_t* cr) {
                        if (kind == Kind::Hair) {
                            wardrobe::hairBehind(cr, n, frame);
                            wardrobe::hairInFront(cr, n);
                        } else {
                            wardrobe::drawWorn(cr, kind, n, frame);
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
                      placedAt(worn.at), makeupFrame());
    }
    for (const gamedata::wardrobe::KindData& k : gamedata::wardrobe::kKinds) {
        addWornFamily(registry, k.kind, k.worn, kDressupCamera, placedAt(gamedata::dressup::wornAt(k.kind)),
                      frameOf(kDressupCamera, kVisibleLayer.y0));
    }
    for (const gamedata::wardrobe::KindData& k : gamedata::wardrobe::kKinds) {
        addPanelFamily(registry, k.kind, k.panel);
    }
}

}  // namespace gk::assetgen
