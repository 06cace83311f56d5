/*
 * Turns an item's tag into the colour that tints it. Each cosmetic has a plain list of colours,
 * which colourTable wraps with the tag of its first entry and a length taken from the array
 * itself. A strip in kStrips points to one of these tables, and at() then does the lookup by
 * offset from that first tag. Everything is constexpr and read-only, so no set-up or order of
 * calls is needed.
 */
#pragma once
// The makeup table's colours, by cosmetic and tag: the same colour tints an item in its strip and the
// product the finger drags. No channel is 0, so every colour painted counts as chosen in the look.

#include "gamedata/Basics.h"

#include <cstddef>

namespace gamedata::makeup {

/// One cosmetic's colours for the tags from `firstTag` on.
struct ColourTable {
    int firstTag;
    // Borrowed, not copied: the array must outlive the table. The lists below are namespace-scope
    // constants, so they last for the whole program.
    const Rgb* colours;
    int count;

    /// The colour of `tag`; white for a tag outside the table.
    [[nodiscard]] constexpr Rgb at(int tag) const
    {
        // Goes negative for a tag below the table: tag 0 with firstTag 1 gives -1.
        const int i = tag - firstTag;
        // Both bounds are tested before the array is read. With 29 colours from tag 1, tag 29
        // reads index 28, while tags 0 and 30 give white.
        return i >= 0 && i < count ? colours[i] : kWhite;
    }
};

// Taking the array by reference lets N be deduced, so the count can't drift from the list. Pass a
// named array that lasts, since the table keeps only its address.
template <std::size_t N>
constexpr ColourTable colourTable(int firstTag, const Rgb (&colours)[N])
{
    return {firstTag, colours, static_cast<int>(N)};
}

// Lipstick, tags 1 to 29.
inline constexpr Rgb kLipstickColourList[] = {
    {255, 62, 150},  {255, 182, 193}, {192, 255, 62},  {205, 133, 10},  {222, 184, 135}, {205, 79, 57},
    {198, 113, 113}, {255, 187, 255}, {135, 38, 37},   {255, 182, 193}, {139, 95, 101},  {159, 33, 67},
    {255, 99, 71},   {160, 31, 104},  {165, 95, 184},  {95, 15, 144},   {68, 19, 91},    {102, 77, 77},
    {71, 41, 62},    {89, 52, 128},   {240, 230, 140}, {125, 105, 148}, {66, 45, 89},    {107, 102, 140},
    {4, 94, 118},    {124, 169, 230}, {78, 200, 233},  {8, 120, 187},   {216, 191, 216},
};
// The last tag here must agree with the lastTag written by hand in the strip: a longer list alone
// adds colours no item shows, and a larger lastTag alone gives white items.
inline constexpr ColourTable kLipstickColours = colourTable(1, kLipstickColourList);

// Blush, tags 1 to 30.
inline constexpr Rgb kBlushColourList[] = {
    {176, 23, 31},   {220, 20, 60},   {219, 112, 147}, {139, 71, 93},   {255, 62, 150},  {139, 34, 82},
    {139, 10, 80},   {218, 112, 214}, {139, 71, 137},  {238, 130, 238}, {148, 10, 211},  {61, 145, 64},
    {218, 165, 32},  {255, 165, 10},  {139, 90, 102},  {238, 118, 10},  {255, 97, 3},    {205, 79, 57},
    {151, 255, 255}, {82, 139, 139},  {1, 199, 140},   {252, 157, 183}, {220, 101, 105}, {213, 212, 91},
    {6, 133, 203},   {246, 183, 223}, {215, 165, 32},  {255, 165, 10},  {205, 55, 10},   {8, 250, 154},
};
// A colour doesn't identify its tag: 14 and 28 are both {255, 165, 10}. Keep the tag wherever the
// item matters.
inline constexpr ColourTable kBlushColours = colourTable(1, kBlushColourList);

// Eyeshadow, tags 1 to 29.
inline constexpr Rgb kEyeshadowColourList[] = {
    {220, 20, 60},   {255, 62, 150}, {139, 71, 137},  {148, 1, 211},   {93, 71, 139},   {30, 144, 255},
    {1, 201, 87},    {205, 133, 1},  {255, 97, 3},    {238, 64, 1},    {255, 1, 1},     {56, 142, 142},
    {198, 113, 113}, {205, 205, 10}, {187, 255, 255}, {255, 225, 255}, {205, 145, 158}, {255, 182, 193},
    {253, 252, 117}, {253, 168, 41}, {255, 103, 103}, {164, 255, 114}, {251, 246, 157}, {254, 183, 195},
    {219, 112, 147}, {238, 58, 140}, {255, 52, 179},  {127, 255, 10},  {205, 104, 137},
};
// Position sets the tag, so an entry inserted mid-list shifts every later one; tag 11 is index 10,
// {255, 1, 1}.
inline constexpr ColourTable kEyeshadowColours = colourTable(1, kEyeshadowColourList);

// Eyeliner, tags 1 to 29.
inline constexpr Rgb kEyelinerColourList[] = {
    {221, 160, 221}, {238, 230, 133}, {113, 198, 113}, {125, 158, 193}, {142, 56, 142},  {128, 10, 10},
    {139, 69, 19},   {255, 255, 50},  {1, 255, 1},     {139, 105, 105}, {255, 193, 193}, {240, 230, 133},
    {127, 255, 212}, {224, 238, 238}, {122, 197, 205}, {126, 192, 238}, {5, 5, 255},     {153, 50, 204},
    {118, 238, 1},   {225, 180, 225}, {139, 71, 137},  {208, 32, 144},  {255, 62, 150},  {238, 121, 159},
    {220, 20, 60},   {218, 165, 32},  {139, 101, 8},   {196, 157, 99},  {255, 215, 1},
};
// Serves both the strip's own eyeliner pictures and the dragged product, which differ, so the tag
// is what keeps their colours alike.
inline constexpr ColourTable kEyelinerColours = colourTable(1, kEyelinerColourList);

// Eyebrows, tags 1 to 30.
inline constexpr Rgb kEyebrowColourList[] = {
    {176, 23, 31},   {220, 20, 60},   {238, 59, 59},   {128, 1, 1},     {1, 139, 1},     {48, 128, 20},
    {102, 205, 10},  {107, 142, 35},  {255, 255, 10},  {238, 220, 130}, {139, 101, 8},   {255, 153, 18},
    {227, 168, 105}, {113, 113, 198}, {2, 154, 150},   {142, 229, 238}, {255, 246, 143}, {125, 38, 205},
    {1, 190, 140},   {143, 188, 143}, {250, 128, 114}, {186, 143, 143}, {247, 164, 182}, {179, 2, 110},
    {216, 61, 118},  {212, 10, 89},   {212, 119, 129}, {155, 10, 71},   {157, 17, 46},   {142, 142, 56},
};
inline constexpr ColourTable kEyebrowColours = colourTable(1, kEyebrowColourList);

// Eye colour, tags 0 to 30.
inline constexpr Rgb kEyeColourList[] = {
    {50, 240, 255},  {139, 62, 47},   {220, 52, 52},   {216, 49, 91},   {97, 81, 248}, {1, 157, 111},   {146, 100, 1},
    {53, 111, 219},  {219, 112, 147}, {205, 55, 1},    {192, 255, 62},  {255, 1, 1},   {238, 220, 130}, {220, 20, 60},
    {255, 128, 10},  {205, 55, 1},    {238, 169, 184}, {171, 130, 255}, {165, 42, 42}, {255, 20, 147},  {220, 20, 60},
    {255, 228, 25},  {186, 85, 11},   {139, 95, 101},  {189, 252, 201}, {255, 1, 255}, {220, 20, 60},   {139, 71, 93},
    {139, 123, 139}, {75, 115, 139},  {2, 2, 255},
};
// The one table that starts at 0: its 31 entries cover tags 0 to 30, so tag 0 gives {50, 240, 255}
// here where the other tables give white. Starting it at 1 would move every eye colour up a tag.
inline constexpr ColourTable kEyeColours = colourTable(0, kEyeColourList);

// Eyelashes, tags 1 to 29.
inline constexpr Rgb kEyelashColourList[] = {
    {205, 50, 120},  {230, 230, 250}, {67, 205, 128},  {139, 90, 10},   {244, 164, 96},  {205, 112, 84},
    {250, 128, 114}, {205, 51, 51},   {142, 142, 56},  {255, 255, 10},  {220, 20, 60},   {205, 50, 120},
    {255, 187, 225}, {198, 226, 255}, {135, 206, 250}, {1, 134, 139},   {102, 205, 170}, {85, 107, 47},
    {139, 69, 10},   {205, 55, 10},   {205, 92, 92},   {125, 158, 192}, {30, 144, 255},  {186, 85, 211},
    {205, 145, 158}, {139, 71, 93},   {162, 181, 205}, {95, 158, 160},  {255, 140, 10},
};
// In the strip only the second picture, the brush, takes these colours; the holder stays untinted.
inline constexpr ColourTable kEyelashColours = colourTable(1, kEyelashColourList);

}  // namespace gamedata::makeup
