#pragma once
// The wardrobe the makeup table and the dress-up room share. Each item is drawn once, in head units on the
// girl's figure (art/Girl.h), and shown three ways: on the close-up girl at the table, on the full figure
// in the dress-up room, and as a picture in the item strips and lists. Item 0 of an accessory is "none":
// nothing on the girl, a crossed-out outline in the list. Kinds a room tints are drawn white to grey.

#include "gamedata/Wardrobe.h"

#include <array>

#include <cairo.h>

namespace gk::assetgen::wardrobe {

using Kind = gamedata::wardrobe::Kind;

/// What the pictures need to know about a kind: the game's data (its items, whether a room tints it) and
/// the size of its list pictures.
struct KindInfo {
    Kind kind;
    int first, last;  ///< item numbers
    bool tinted;  ///< a room colours it, so it is drawn light
    int panelWidth, panelHeight;  ///< its list pictures, pixels
};

/// The list pictures' sizes, in Kind order.
inline constexpr int kPanelSizes[gamedata::wardrobe::kKindCount][2] = {
    {180, 300}, {150, 200}, {140, 160}, {100, 160}, {136, 180}, {150, 200}, {150, 180}, {104, 170}, {160, 260},
};

inline constexpr std::array<KindInfo, gamedata::wardrobe::kKindCount> kKinds = [] {
    std::array<KindInfo, gamedata::wardrobe::kKindCount> kinds{};
    for (int i = 0; i < gamedata::wardrobe::kKindCount; ++i) {
        const gamedata::wardrobe::KindData& k = gamedata::wardrobe::kKinds[i];
        kinds[static_cast<std::size_t>(i)] = {k.kind, k.first, k.last, k.tinted, kPanelSizes[i][0], kPanelSizes[i][1]};
    }
    return kinds;
}();

/// The entry of `kind` in kKinds.
const KindInfo& info(Kind kind);

/// Item `n` of `kind` as she wears it, in head units. Nothing for item 0.
void drawWorn(cairo_t* cr, Kind kind, int n);

/// Item `n` of `kind` as its list picture shows it, scaled to fill the box (x0, y0)-(x1, y1), centred.
void drawItemIcon(cairo_t* cr, Kind kind, int n, double x0, double y0, double x1, double y1);

/// The list picture of item `n` of `kind` filling `width` x `height` pixels: a card with the item on it,
/// or for item 0 the item's outline crossed out.
void drawPanel(cairo_t* cr, Kind kind, int n, double width, double height);

}  // namespace gk::assetgen::wardrobe
