#pragma once
// The wardrobe the makeup table and the dress-up room share. Each item is drawn once, in head units on the
// girl's figure (art/Girl.h), and shown three ways: on the close-up girl at the table, on the full figure
// in the dress-up room, and as a picture in the item strips and lists. Item 0 of an accessory is "none":
// nothing on the girl, a crossed-out outline in the list. Kinds a room tints are drawn white to grey.

#include <cairo.h>

namespace gk::assetgen::wardrobe {

enum class Kind { Dress, Hair, Earrings, Necklace, Hat, Scarf, Handbag, Goggles, Shoes };

/// What the game knows about a kind.
struct KindInfo {
    Kind kind;
    int first, last;  ///< item numbers
    bool tinted;  ///< a room colours it, so it is drawn light
    int panelWidth, panelHeight;  ///< its list pictures, pixels
};

inline constexpr KindInfo kKinds[] = {
    {Kind::Dress, 1, 5, true, 180, 300},     {Kind::Hair, 1, 5, true, 150, 200},
    {Kind::Earrings, 0, 5, false, 140, 160}, {Kind::Necklace, 0, 5, false, 100, 160},
    {Kind::Hat, 0, 4, true, 136, 180},       {Kind::Scarf, 0, 5, true, 150, 200},
    {Kind::Handbag, 0, 5, true, 150, 180},   {Kind::Goggles, 0, 5, false, 104, 170},
    {Kind::Shoes, 1, 5, true, 160, 260},
};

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
