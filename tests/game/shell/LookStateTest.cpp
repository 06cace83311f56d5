// The character look shared by the makeup table and the dress-up room: initial values and the reset.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/AppGlobals.h"
#include "GameTestSupport.h"
#include "front/HelloWorld.h"
#include "front/viewselect.h"

namespace {

// Every look variable with the value a fresh process (and the reset) gives it. The four cosmetic
// flags are listed apart: the reset keeps them.
std::vector<std::pair<const char*, int*>> resetVariables()
{
    return {
        {"var_lipstick_r", &var_lipstick_r},
        {"var_lipstick_g", &var_lipstick_g},
        {"var_lipstick_b", &var_lipstick_b},
        {"var_eyeshadow_left_r", &var_eyeshadow_left_r},
        {"var_eyeshadow_left_g", &var_eyeshadow_left_g},
        {"var_eyeshadow_left_b", &var_eyeshadow_left_b},
        {"var_eyeshadow_right_r", &var_eyeshadow_right_r},
        {"var_eyeshadow_right_g", &var_eyeshadow_right_g},
        {"var_eyeshadow_right_b", &var_eyeshadow_right_b},
        {"var_eyeliner_left_r", &var_eyeliner_left_r},
        {"var_eyeliner_left_g", &var_eyeliner_left_g},
        {"var_eyeliner_left_b", &var_eyeliner_left_b},
        {"var_eyeliner_right_r", &var_eyeliner_right_r},
        {"var_eyeliner_right_g", &var_eyeliner_right_g},
        {"var_eyeliner_right_b", &var_eyeliner_right_b},
        {"var_eyebrow_left_r", &var_eyebrow_left_r},
        {"var_eyebrow_left_g", &var_eyebrow_left_g},
        {"var_eyebrow_left_b", &var_eyebrow_left_b},
        {"var_eyebrow_right_r", &var_eyebrow_right_r},
        {"var_eyebrow_right_g", &var_eyebrow_right_g},
        {"var_eyebrow_right_b", &var_eyebrow_right_b},
        {"var_blush_left_r", &var_blush_left_r},
        {"var_blush_left_g", &var_blush_left_g},
        {"var_blush_left_b", &var_blush_left_b},
        {"var_blush_right_r", &var_blush_right_r},
        {"var_blush_right_g", &var_blush_right_g},
        {"var_blush_right_b", &var_blush_right_b},
        {"chk_eyelash", &chk_eyelash},
        {"var_eye_r", &var_eye_r},
        {"var_eye_g", &var_eye_g},
        {"var_eye_b", &var_eye_b},
        {"var_cap_pass", &var_cap_pass},
        {"var_scaf_pass", &var_scaf_pass},
        {"var_gogles_pass", &var_gogles_pass},
        {"var_nackless_pass", &var_nackless_pass},
        {"var_earring_pass", &var_earring_pass},
        {"var_color_pass_dress_r", &var_color_pass_dress_r},
        {"var_color_pass_dress_g", &var_color_pass_dress_g},
        {"var_color_pass_dress_b", &var_color_pass_dress_b},
        {"var_color_pass_hair_r", &var_color_pass_hair_r},
        {"var_color_pass_hair_g", &var_color_pass_hair_g},
        {"var_color_pass_hair_b", &var_color_pass_hair_b},
        {"var_color_pass_cap_r", &var_color_pass_cap_r},
        {"var_color_pass_cap_g", &var_color_pass_cap_g},
        {"var_color_pass_cap_b", &var_color_pass_cap_b},
        {"var_color_pass_scaff_r", &var_color_pass_scaff_r},
        {"var_color_pass_scaff_g", &var_color_pass_scaff_g},
        {"var_color_pass_scaff_b", &var_color_pass_scaff_b},
        {"var_color_pass_shoues_r", &var_color_pass_shoues_r},
        {"var_color_pass_shoues_g", &var_color_pass_shoues_g},
        {"var_color_pass_shoues_b", &var_color_pass_shoues_b},
        {"var_color_pass_handbag_r", &var_color_pass_handbag_r},
        {"var_color_pass_handbag_g", &var_color_pass_handbag_g},
        {"var_color_pass_handbag_b", &var_color_pass_handbag_b},
    };
}

std::vector<std::pair<const char*, int*>> cosmeticFlags()
{
    return {{"nolipstick", &nolipstick}, {"noblush", &noblush}, {"noeyeliner", &noeyeliner}, {"noeyebrow", &noeyebrow}};
}

// A look as a player might leave it: every variable set, flags included.
void dressEverythingUp()
{
    int value = 7;
    for (auto& [name, var] : resetVariables()) {
        *var = value++;
    }
    var_hair_pass = 4;
    var_dress_pass = 3;
    for (auto& [name, var] : cosmeticFlags()) {
        *var = 2;
    }
}

void expectFreshLook(int expectedFlag)
{
    for (auto& [name, var] : resetVariables()) {
        EXPECT_EQ(*var, 0) << name;
    }
    EXPECT_EQ(var_hair_pass, 1);
    EXPECT_EQ(var_dress_pass, 1);
    for (auto& [name, var] : cosmeticFlags()) {
        EXPECT_EQ(*var, expectedFlag) << name << " is not part of the reset";
    }
}

}  // namespace

TEST(LookState, TheResetClearsEveryColourAndItemButKeepsTheFourCosmeticFlags)
{
    dressEverythingUp();
    ResetCharacterLook();
    expectFreshLook(2);
}

TEST(LookState, AProcessStartsWithHairAndDressOneAndEverythingElseZero)
{
    dressEverythingUp();
    music = 0;
    ScalePixels = 3;
    ResetAppGlobals();
    expectFreshLook(0);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(My_ScreenSize, gk::Size(0, 0));
}

using LookStateOnScreens = gametest::GameTest;

TEST_F(LookStateOnScreens, OpeningTheHomeOrTheSelectScreenStartsAFreshLook)
{
    dressEverythingUp();
    toHome();
    ASSERT_NE(screen<HelloWorld>(), nullptr);
    expectFreshLook(2);

    dressEverythingUp();
    h->tap(554, 545);
    h->frames(1);
    ASSERT_NE(screen<viewselect>(), nullptr);
    expectFreshLook(2);
}
