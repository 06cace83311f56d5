#pragma once
// The game's process-wide state: the sound switch, the design canvas and the banner squeeze amount,
// and the character look that the makeup table and the dress-up room share.
//
// Everything here is a plain global read and written on the scene thread only; nothing is saved
// between runs. Scenes never hold references to each other: this header is how screens pass state on.

#include "engine/base/Geometry.h"

// --- app shell ---------------------------------------------------------------------------------------

/// The sound switch: 1 sound on, 0 sound off (readers act only on these two values). Starts at 1.
extern int music;
/// The design canvas size; (0, 0) until launch sets it to (768, 1024).
extern gk::Size My_ScreenSize;
/// The last banner squeeze amount from the Java side, in percent. Starts at 100.
extern float ScalePixels;
/// 0 at start; the dress-up room sets it to 1 when it opens.
extern int G_Level_Maintain;

// --- character look ------------------------------------------------------------------------------------
// Colour triples hold one 0..255 channel each and count as chosen only when all three are above 0.
// The four cosmetic flags are 0 (never chosen), 1 (the "none" item) or 2 (a colour). The *_pass
// variables hold the tag of the chosen item, which is also the number in its picture's file name.

extern int var_lipstick_r, var_lipstick_g, var_lipstick_b;
extern int nolipstick;
extern int var_eyeshadow_left_r, var_eyeshadow_left_g, var_eyeshadow_left_b;
extern int var_eyeshadow_right_r, var_eyeshadow_right_g, var_eyeshadow_right_b;
extern int var_eyeliner_left_r, var_eyeliner_left_g, var_eyeliner_left_b;
extern int var_eyeliner_right_r, var_eyeliner_right_g, var_eyeliner_right_b;
extern int noeyeliner;
extern int var_eyebrow_left_r, var_eyebrow_left_g, var_eyebrow_left_b;
extern int var_eyebrow_right_r, var_eyebrow_right_g, var_eyebrow_right_b;
extern int noeyebrow;
extern int var_blush_left_r, var_blush_left_g, var_blush_left_b;
extern int var_blush_right_r, var_blush_right_g, var_blush_right_b;
extern int noblush;
extern int chk_eyelash;
extern int var_eye_r, var_eye_g, var_eye_b;

extern int var_hair_pass;  ///< hair style 1..5, starts at 1
extern int var_cap_pass;  ///< hat 0..4
extern int var_scaf_pass;  ///< scarf 0..5
extern int var_gogles_pass;  ///< goggles 0..5
extern int var_nackless_pass;  ///< necklace 0..5
extern int var_earring_pass;  ///< earrings 0..5
extern int var_dress_pass;  ///< dress, starts at 1
/// Handbag 0..5, the dress-up room's alone; the fresh look leaves it (each visit starts with handbag 0).
extern int var_handbag_pass;

extern int var_color_pass_dress_r, var_color_pass_dress_g, var_color_pass_dress_b;
extern int var_color_pass_hair_r, var_color_pass_hair_g, var_color_pass_hair_b;
extern int var_color_pass_cap_r, var_color_pass_cap_g, var_color_pass_cap_b;
extern int var_color_pass_scaff_r, var_color_pass_scaff_g, var_color_pass_scaff_b;
extern int var_color_pass_shoues_r, var_color_pass_shoues_g, var_color_pass_shoues_b;
extern int var_color_pass_handbag_r, var_color_pass_handbag_g, var_color_pass_handbag_b;

// --- the look as one table -------------------------------------------------------------------------
// The fresh look, the rooms and the tests reach the look's variables through the table below instead
// of spelling them out group by group.

/// A colour of the look: its three channel variables (not owned; the globals above).
struct LookColour {
    int* r;
    int* g;
    int* b;
};

/// The look's colours, one per feature: the face's, which the makeup table writes, and the outfit's,
/// which the dress-up room writes.
namespace look {
inline constexpr LookColour lipstick{&var_lipstick_r, &var_lipstick_g, &var_lipstick_b};
inline constexpr LookColour eyeshadowLeft{&var_eyeshadow_left_r, &var_eyeshadow_left_g, &var_eyeshadow_left_b};
inline constexpr LookColour eyeshadowRight{&var_eyeshadow_right_r, &var_eyeshadow_right_g, &var_eyeshadow_right_b};
inline constexpr LookColour eyelinerLeft{&var_eyeliner_left_r, &var_eyeliner_left_g, &var_eyeliner_left_b};
inline constexpr LookColour eyelinerRight{&var_eyeliner_right_r, &var_eyeliner_right_g, &var_eyeliner_right_b};
inline constexpr LookColour eyebrowLeft{&var_eyebrow_left_r, &var_eyebrow_left_g, &var_eyebrow_left_b};
inline constexpr LookColour eyebrowRight{&var_eyebrow_right_r, &var_eyebrow_right_g, &var_eyebrow_right_b};
inline constexpr LookColour blushLeft{&var_blush_left_r, &var_blush_left_g, &var_blush_left_b};
inline constexpr LookColour blushRight{&var_blush_right_r, &var_blush_right_g, &var_blush_right_b};
inline constexpr LookColour eye{&var_eye_r, &var_eye_g, &var_eye_b};
inline constexpr LookColour dress{&var_color_pass_dress_r, &var_color_pass_dress_g, &var_color_pass_dress_b};
inline constexpr LookColour hair{&var_color_pass_hair_r, &var_color_pass_hair_g, &var_color_pass_hair_b};
inline constexpr LookColour cap{&var_color_pass_cap_r, &var_color_pass_cap_g, &var_color_pass_cap_b};
inline constexpr LookColour scarf{&var_color_pass_scaff_r, &var_color_pass_scaff_g, &var_color_pass_scaff_b};
inline constexpr LookColour shoes{&var_color_pass_shoues_r, &var_color_pass_shoues_g, &var_color_pass_shoues_b};
inline constexpr LookColour handbag{&var_color_pass_handbag_r, &var_color_pass_handbag_g, &var_color_pass_handbag_b};
}  // namespace look

/// What a row of the look holds.
enum class LookKind {
    colour,  ///< three channels, 0..255 each
    choiceFlag,  ///< a cosmetic flag 0/1/2, or chk_eyelash 0/1
    itemIndex,  ///< the tag of the chosen item, the number in its picture's file name
};

/// One row of the look: a colour or a single variable, the value a process starts with, and whether
/// the fresh look gives that value back.
struct LookEntry {
    const char* name;  ///< the variable as the game spells it; a colour's channels add "_r", "_g", "_b"
    LookKind kind;
    int* variables[3];  ///< a colour's r, g, b; the one variable of a flag or an index, then null
    int fresh;  ///< each variable's value at process start
    bool reset;  ///< false for what lasts the whole process: the four cosmetic flags and the handbag

    /// 3 for a colour, else 1.
    [[nodiscard]] constexpr int count() const { return kind == LookKind::colour ? 3 : 1; }
    /// Sets each variable of the row to `value`.
    void setAll(int value) const
    {
        for (int i = 0; i < count(); ++i) *variables[i] = value;
    }
};

/// The row of colour `c`, called `name` (its channels `name`_r, _g, _b): fresh 0, reset.
constexpr LookEntry colourRow(const char* name, LookColour c)
{
    return {name, LookKind::colour, {c.r, c.g, c.b}, 0, true};
}

/// The 61 variables of the look, as 29 rows.
inline constexpr LookEntry kLookTable[] = {
    colourRow("var_lipstick", look::lipstick),
    {"nolipstick", LookKind::choiceFlag, {&nolipstick}, 0, false},
    colourRow("var_eyeshadow_left", look::eyeshadowLeft),
    colourRow("var_eyeshadow_right", look::eyeshadowRight),
    colourRow("var_eyeliner_left", look::eyelinerLeft),
    colourRow("var_eyeliner_right", look::eyelinerRight),
    {"noeyeliner", LookKind::choiceFlag, {&noeyeliner}, 0, false},
    colourRow("var_eyebrow_left", look::eyebrowLeft),
    colourRow("var_eyebrow_right", look::eyebrowRight),
    {"noeyebrow", LookKind::choiceFlag, {&noeyebrow}, 0, false},
    colourRow("var_blush_left", look::blushLeft),
    colourRow("var_blush_right", look::blushRight),
    {"noblush", LookKind::choiceFlag, {&noblush}, 0, false},
    {"chk_eyelash", LookKind::choiceFlag, {&chk_eyelash}, 0, true},
    colourRow("var_eye", look::eye),
    {"var_hair_pass", LookKind::itemIndex, {&var_hair_pass}, 1, true},
    {"var_cap_pass", LookKind::itemIndex, {&var_cap_pass}, 0, true},
    {"var_scaf_pass", LookKind::itemIndex, {&var_scaf_pass}, 0, true},
    {"var_gogles_pass", LookKind::itemIndex, {&var_gogles_pass}, 0, true},
    {"var_nackless_pass", LookKind::itemIndex, {&var_nackless_pass}, 0, true},
    {"var_earring_pass", LookKind::itemIndex, {&var_earring_pass}, 0, true},
    {"var_dress_pass", LookKind::itemIndex, {&var_dress_pass}, 1, true},
    {"var_handbag_pass", LookKind::itemIndex, {&var_handbag_pass}, 0, false},
    colourRow("var_color_pass_dress", look::dress),
    colourRow("var_color_pass_hair", look::hair),
    colourRow("var_color_pass_cap", look::cap),
    colourRow("var_color_pass_scaff", look::scarf),
    colourRow("var_color_pass_shoues", look::shoes),
    colourRow("var_color_pass_handbag", look::handbag),
};

/// Starts a fresh look (the home and select screens call it when they are created): every row of
/// `kLookTable` marked `reset` back to its fresh value. The four cosmetic flags and the handbag are left
/// as they are: they last for the whole process.
void ResetCharacterLook();

/// Puts every global above back to its value at process start (music 1, the canvas (0, 0),
/// ScalePixels 100, every row of `kLookTable` at its fresh value: all zero but hair and dress 1).
/// Library load calls it, so an app started again inside one process (the test harness) starts as a
/// fresh process would.
void ResetAppGlobals();
