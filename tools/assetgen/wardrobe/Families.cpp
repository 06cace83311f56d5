// Every picture of the wardrobe: each item's character image at the makeup table and in the dress-up
// room, drawn from the same function through each room's camera, and its list picture. The images of a
// family share one size, the smallest that holds every item of the family where the room puts it.

#include "Catalog.h"
#include "art/Stage.h"
#include "dressup/Layout.h"
#include "makeup/Layout.h"
#include "wardrobe/Kit.h"
#include "wardrobe/Wardrobe.h"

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
    // At the makeup table.
    const Camera& mc = kMakeupCamera;
    addWornFamily(registry, Kind::Dress, "chirstmas_makeup_theme_character_dress_ipad (%d).png", mc, makeup::kDress);
    addWornFamily(registry, Kind::Hair, "chirstmas_makeup_theme_character_hair_ipad (%d).png", mc, makeup::kHair);
    addWornFamily(registry, Kind::Earrings, "chirstmas_makeup_theme_character_ear ring_ipad (%d).png", mc,
                  makeup::kEarring);
    addWornFamily(registry, Kind::Necklace, "chirstmas_makeup_theme_character_neckleas_ipad (%d).png", mc,
                  makeup::kNecklace);
    addWornFamily(registry, Kind::Hat, "chirstmas_makeup_theme_character_hat_ipad (%d).png", mc, makeup::kHat);
    addWornFamily(registry, Kind::Goggles, "chirstmas_makeup_theme_character_goggles_ipad (%d).png", mc,
                  makeup::kGoggles);
    addWornFamily(registry, Kind::Scarf, "chirstmas_makeup_theme_character_scarf_ipad (%d).png", mc, makeup::kScarf);
    // In the dress-up room.
    const Camera& dc = kDressupCamera;
    addWornFamily(registry, Kind::Dress, "chirstmas_dressup_theme_character_dress_ipad (%d).png", dc, dressup::kDress);
    addWornFamily(registry, Kind::Hair, "chirstmas_dressup_theme_character_hair_ipad (%d).png", dc, dressup::kHair);
    addWornFamily(registry, Kind::Earrings, "chirstmas_dressup_theme_character_ear ring_ipad (%d).png", dc,
                  dressup::kEarrings);
    addWornFamily(registry, Kind::Necklace, "chirstmas_dressup_theme_character_neckleas_ipad (%d).png", dc,
                  dressup::kNecklace);
    addWornFamily(registry, Kind::Hat, "chirstmas_dressup_theme_character_hat_ipad (%d).png", dc, dressup::kHat);
    addWornFamily(registry, Kind::Scarf, "chirstmas_dressup_theme_character_scarf_ipad (%d).png", dc, dressup::kScarf);
    addWornFamily(registry, Kind::Handbag, "chirstmas_dressup_theme_character_hand bag_ipad (%d).png", dc,
                  dressup::kHandbag);
    addWornFamily(registry, Kind::Goggles, "chirstmas_dressup_theme_character_goggles_ipad (%d).png", dc,
                  dressup::kGoggles);
    addWornFamily(registry, Kind::Shoes, "chirstmas_dressup_theme_character_shoes_ipad (%d).png", dc, dressup::kShoes);
    // The strips' and lists' pictures, shared by both rooms.
    addPanelFamily(registry, Kind::Dress, "chirstmas_dressup_theme_panel_dress_ipad (%d).png");
    addPanelFamily(registry, Kind::Hair, "chirstmas_dressup_theme_panel_hair_ipad (%d).png");
    addPanelFamily(registry, Kind::Earrings, "chirstmas_dressup_theme_panel_ear ring_ipad (%d).png");
    addPanelFamily(registry, Kind::Necklace, "chirstmas_dressup_theme_panel_neckleas_ipad (%d).png");
    addPanelFamily(registry, Kind::Hat, "chirstmas_dressup_theme_panel_hat_ipad (%d).png");
    addPanelFamily(registry, Kind::Scarf, "chirstmas_dressup_theme_panel_scarf_ipad (%d).png");
    addPanelFamily(registry, Kind::Handbag, "chirstmas_dressup_theme_panel_bag_ipad (%d).png");
    addPanelFamily(registry, Kind::Goggles, "dressup_panel_gogles_%d.png");
    addPanelFamily(registry, Kind::Shoes, "chirstmas_dressup_theme_panel_shoes_ipad (%d).png");
}

}  // namespace gk::assetgen
