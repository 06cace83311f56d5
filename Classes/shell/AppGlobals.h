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

/// Starts a fresh look (the home and select screens call it when they are created). The four
/// cosmetic flags are left as they are: they last for the whole process.
void ResetCharacterLook();

/// Puts every global above back to its value at process start (music 1, the canvas (0, 0),
/// ScalePixels 100, the look all zero but hair and dress 1, the flags 0). Library load calls it, so
/// an app started again inside one process (the test harness) starts as a fresh process would.
void ResetAppGlobals();
