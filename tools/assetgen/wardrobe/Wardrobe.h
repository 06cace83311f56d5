#pragma once
// The wardrobe the makeup table and the dress-up room share. Each item is drawn once, in head units on the
// girl's figure (art/Girl.h), and shown three ways: on the close-up girl at the table, on the full figure
// in the dress-up room, and as a picture in the item strips and lists. Item 0 of an accessory is "none":
// nothing on the girl, a crossed-out outline in the list. Kinds a room tints are drawn white to grey.

#include "art/Stage.h"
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

/// The list pictures' sizes, in Kind order. The dress-up room stacks a kind's pictures centred on its
/// list's start, so the height decides where the list begins: just under the top of the screen, its
/// last picture wholly on screen after the last scroll. The makeup table lines six of these kinds up on
/// its shelf, which bounds them too: the widths so that the pictures on the strip's first page stand
/// wholly on screen and its last page brings the last one in, the heights so that they stay above the
/// bottom edge. The hair's 250 is the most its strip allows; its list begins lower, under the crest of
/// the lists' backdrop.
inline constexpr int kPanelSizes[gamedata::wardrobe::kKindCount][2] = {
    {180, 320}, {136, 250}, {136, 190}, {100, 183}, {136, 200}, {150, 248}, {150, 248}, {104, 208}, {160, 376},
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

/// How much of her a room shows, head units (y down): what reaches above `top` or below `bottom` would
/// be cut by the screen's edge or hidden under the room's furniture. Items that could (a high bun, a
/// beanie's pompom, a tiara's peak, a pendant) sit lower, smaller or higher to stay inside.
struct Frame {
    double top = -1e9, bottom = 1e9;
};

/// Item `n` of `kind` as she wears it in `frame`, in head units. Nothing for item 0.
void drawWorn(cairo_t* cr, Kind kind, int n, const Frame& frame = {});

/// Item `n` of `kind` as its list picture shows it, scaled to fill the box (x0, y0)-(x1, y1), centred.
void drawItemIcon(cairo_t* cr, Kind kind, int n, double x0, double y0, double x1, double y1);

/// Where a list picture `width` wide and `seenHeight` tall as seen (the rooms' squash undone) is covered
/// whole by its card, seen units from its top-left: what lies under a column of them there is hidden.
art::Box solidCardArea(double width, double seenHeight);

/// The list picture of item `n` of `kind` filling `width` x `height` pixels: a card with the item on it,
/// or for item 0 the item's outline crossed out.
void drawPanel(cairo_t* cr, Kind kind, int n, double width, double height);

}  // namespace gk::assetgen::wardrobe
