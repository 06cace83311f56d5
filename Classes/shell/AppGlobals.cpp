/*
 * Holds the storage for the state the screens share, and the two ways of resetting it. Both resets
 * walk kLookTable, so a look variable without a row there would be reset by neither. The initial
 * values here and the table's `fresh` values must agree, or a library load would start the game
 * differently from a new process.
 */
#include "shell/AppGlobals.h"

int music = 1;
gk::Size My_ScreenSize{0.f, 0.f};
float ScalePixels = 100.0f;
int G_Level_Maintain = 0;

int var_lipstick_r = 0, var_lipstick_g = 0, var_lipstick_b = 0;
int nolipstick = 0;
int var_eyeshadow_left_r = 0, var_eyeshadow_left_g = 0, var_eyeshadow_left_b = 0;
int var_eyeshadow_right_r = 0, var_eyeshadow_right_g = 0, var_eyeshadow_right_b = 0;
int var_eyeliner_left_r = 0, var_eyeliner_left_g = 0, var_eyeliner_left_b = 0;
int var_eyeliner_right_r = 0, var_eyeliner_right_g = 0, var_eyeliner_right_b = 0;
int noeyeliner = 0;
int var_eyebrow_left_r = 0, var_eyebrow_left_g = 0, var_eyebrow_left_b = 0;
int var_eyebrow_right_r = 0, var_eyebrow_right_g = 0, var_eyebrow_right_b = 0;
int noeyebrow = 0;
int var_blush_left_r = 0, var_blush_left_g = 0, var_blush_left_b = 0;
int var_blush_right_r = 0, var_blush_right_g = 0, var_blush_right_b = 0;
int noblush = 0;
int chk_eyelash = 0;
int var_eye_r = 0, var_eye_g = 0, var_eye_b = 0;

int var_hair_pass = 1;
int var_cap_pass = 0;
int var_scaf_pass = 0;
int var_gogles_pass = 0;
int var_nackless_pass = 0;
int var_earring_pass = 0;
int var_dress_pass = 1;
int var_handbag_pass = 0;

int var_color_pass_dress_r = 0, var_color_pass_dress_g = 0, var_color_pass_dress_b = 0;
int var_color_pass_hair_r = 0, var_color_pass_hair_g = 0, var_color_pass_hair_b = 0;
int var_color_pass_cap_r = 0, var_color_pass_cap_g = 0, var_color_pass_cap_b = 0;
int var_color_pass_scaff_r = 0, var_color_pass_scaff_g = 0, var_color_pass_scaff_b = 0;
int var_color_pass_shoues_r = 0, var_color_pass_shoues_g = 0, var_color_pass_shoues_b = 0;
int var_color_pass_handbag_r = 0, var_color_pass_handbag_g = 0, var_color_pass_handbag_b = 0;

void ResetCharacterLook()
{
    for (const LookEntry& entry : kLookTable) {
        // Rows not marked `reset` are skipped: with hair at 4 and handbag at 3, hair returns to 1
        // and the handbag stays 3.
        if (entry.reset) {
            entry.setAll(entry.fresh);
        }
    }
}

void ResetAppGlobals()
{
    // These four have no table row, so their start values are repeated here and must change
    // together with the definitions above.
    music = 1;
    My_ScreenSize = gk::Size{0.f, 0.f};
    ScalePixels = 100.0f;
    G_Level_Maintain = 0;
    // `reset` is not consulted here, so a `nolipstick` of 2 also goes back to 0.
    for (const LookEntry& entry : kLookTable) {
        entry.setAll(entry.fresh);
    }
}
