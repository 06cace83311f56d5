// Tinting in the dress-up room: a slider's value (0..255) falls into one of 48 bands of a palette and
// the worn item takes that band's colour (the palettes are the game's data, gamedata/Dressup.h), which is
// then read back from the sprite into the look.

#include <iterator>

#include "dressup/dressup.h"
#include "dressup/dressupTables.h"
#include "shell/RoomKit.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Wardrobe.h"

using namespace dressupTables;

namespace {

namespace data = gamedata::dressup;
using gamedata::wardrobe::Kind;

// The band holding `value`, or null outside 0..255.
const data::Band* bandOf(int value)
{
    if (value < 0) return nullptr;
    for (const data::Band& band : data::kBands) {
        if (value <= band.last) return &band;
    }
    return nullptr;
}

Kind wardrobeKind(ColourCategory category)
{
    switch (category) {
    case kColourHair:
        return Kind::Hair;
    case kColourHat:
        return Kind::Hat;
    case kColourScarf:
        return Kind::Scarf;
    case kColourHandbag:
        return Kind::Handbag;
    case kColourShoes:
        return Kind::Shoes;
    case kColourDress:
        break;
    }
    return Kind::Dress;
}

// Each kind's own colour for the last band of the item palette.
gk::Color3B lastItemBand(ColourCategory category)
{
    for (const data::LastBand& last : data::kLastItemBands) {
        if (last.kind == wardrobeKind(category)) return colourOf(last.colour);
    }
    return colourOf(std::end(data::kBands)[-1].dress);
}

}  // namespace

bool dress_palette(int value, gk::Color3B& colour)
{
    const data::Band* band = bandOf(value);
    if (!band) return false;
    colour = colourOf(band->dress);
    return true;
}

bool item_palette(ColourCategory kind, int value, gk::Color3B& colour)
{
    const data::Band* band = bandOf(value);
    if (!band) return false;
    colour = band == &std::end(data::kBands)[-1] ? lastItemBand(kind) : colourOf(band->item);
    return true;
}

void dressup::give_color(gk::ControlSlider* sender) { colourWith(kColourDress, sender); }
void dressup::give_hair_color(gk::ControlSlider* sender) { colourWith(kColourHair, sender); }
void dressup::give_cap_color(gk::ControlSlider* sender) { colourWith(kColourHat, sender); }
void dressup::give_scaff_color(gk::ControlSlider* sender) { colourWith(kColourScarf, sender); }
void dressup::give_handbag_color(gk::ControlSlider* sender) { colourWith(kColourHandbag, sender); }
void dressup::give_shoues_color(gk::ControlSlider* sender) { colourWith(kColourShoes, sender); }

void dressup::colourWith(ColourCategory kind, gk::ControlSlider* sender)
{
    const int value = static_cast<int>(sender->getValue());
    // The handbag's slider tints whatever category was opened last.
    if (kind != kColourHandbag && colour_category != kind) {
        return;
    }
    const ColourSpec& spec = colourSpec(kind);
    gk::Sprite* item = worn[spec.list];
    gk::Color3B colour;
    if (kind == kColourDress ? dress_palette(value, colour) : item_palette(kind, value, colour)) {
        item->setColor(colour);
    }
    // What the child sees is what the look keeps.
    storeColour(spec.colour, item->getColor());
}
