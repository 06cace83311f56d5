// Tinting in the dress-up room: a slider's value (0..255) falls into one of 48 bands of a palette and
// the worn item takes that band's colour, which is then read back from the sprite into the look.

#include <iterator>

#include "dressup/dressup.h"
#include "dressup/dressupTables.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Sprite.h"

using namespace dressupTables;

namespace {

struct Band {
    int last;  // highest value of the band; the band starts after the previous one's last
    gk::Color3B dress;
    gk::Color3B item;
};

// The 48 bands: 0-5 white, 6-20, then five values each, and 246-255 (whose item colour is each kind's).
constexpr Band kBands[] = {
    {5, {255, 255, 255}, {255, 255, 255}},   {20, {220, 20, 60}, {220, 20, 60}},
    {25, {139, 95, 101}, {139, 95, 101}},    {30, {219, 112, 147}, {219, 112, 147}},
    {35, {255, 62, 150}, {255, 62, 150}},    {40, {122, 55, 139}, {122, 55, 139}},
    {45, {202, 225, 255}, {202, 225, 255}},  {50, {0, 191, 255}, {0, 191, 255}},
    {55, {0, 245, 255}, {0, 245, 255}},      {60, {0, 199, 140}, {0, 199, 140}},
    {65, {107, 142, 35}, {107, 142, 35}},    {70, {255, 255, 0}, {255, 255, 10}},
    {75, {205, 133, 0}, {205, 133, 60}},     {80, {255, 69, 0}, {255, 69, 50}},
    {85, {205, 79, 57}, {205, 79, 57}},      {90, {56, 142, 142}, {56, 142, 142}},
    {95, {198, 113, 113}, {198, 113, 113}},  {100, {82, 139, 139}, {82, 139, 139}},
    {105, {238, 180, 34}, {238, 180, 34}},   {110, {142, 142, 142}, {142, 142, 142}},
    {115, {139, 90, 0}, {139, 90, 200}},     {120, {60, 134, 54}, {60, 134, 54}},
    {125, {215, 165, 32}, {215, 165, 32}},   {130, {255, 165, 10}, {255, 165, 10}},
    {135, {50, 60, 71}, {50, 60, 71}},       {140, {2, 100, 200}, {2, 100, 200}},
    {145, {205, 104, 137}, {205, 104, 137}}, {150, {176, 176, 176}, {176, 176, 176}},
    {155, {255, 62, 150}, {255, 62, 150}},   {160, {255, 131, 250}, {255, 131, 250}},
    {165, {180, 82, 205}, {180, 82, 205}},   {170, {154, 50, 205}, {154, 50, 205}},
    {175, {72, 118, 255}, {72, 118, 255}},   {180, {185, 211, 238}, {185, 211, 238}},
    {185, {108, 123, 139}, {108, 123, 139}}, {190, {0, 191, 255}, {5, 191, 255}},
    {195, {0, 206, 209}, {50, 206, 209}},    {200, {122, 197, 205}, {122, 197, 205}},
    {205, {154, 192, 205}, {154, 192, 205}}, {210, {0, 128, 128}, {70, 128, 128}},
    {215, {0, 199, 140}, {100, 199, 140}},   {220, {0, 250, 154}, {130, 250, 154}},
    {225, {200, 255, 200}, {200, 255, 10}},  {230, {0, 100, 128}, {45, 100, 128}},
    {235, {60, 70, 10}, {60, 70, 60}},       {240, {139, 139, 10}, {139, 139, 150}},
    {245, {139, 117, 10}, {139, 117, 10}},   {255, {139, 150, 50}, {}},
};
static_assert(std::size(kBands) == 48);

// The band holding `value`, or null outside 0..255.
const Band* bandOf(int value)
{
    if (value < 0) return nullptr;
    for (const Band& band : kBands) {
        if (value <= band.last) return &band;
    }
    return nullptr;
}

// Each kind's own colour for the last band of the item palette.
gk::Color3B lastItemBand(ColourCategory kind)
{
    switch (kind) {
    case kColourHair:
        return {50, 100, 10};
    case kColourHat:
        return {50, 117, 150};
    case kColourScarf:
        return {139, 255, 20};
    case kColourHandbag:
        return {60, 80, 255};
    case kColourShoes:
        return {200, 255, 150};
    case kColourDress:
        break;
    }
    return kBands[47].dress;
}

}  // namespace

bool dress_palette(int value, gk::Color3B& colour)
{
    const Band* band = bandOf(value);
    if (!band) return false;
    colour = band->dress;
    return true;
}

bool item_palette(ColourCategory kind, int value, gk::Color3B& colour)
{
    const Band* band = bandOf(value);
    if (!band) return false;
    colour = band == &kBands[47] ? lastItemBand(kind) : band->item;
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
    const gk::Color3B seen = item->getColor();
    *spec.r = seen.r;
    *spec.g = seen.g;
    *spec.b = seen.b;
}
