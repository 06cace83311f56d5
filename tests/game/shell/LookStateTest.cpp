// The character look shared by the makeup table and the dress-up room: its table, initial values and
// the reset.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameTestSupport.h"
#include "front/HelloWorld.h"
#include "front/viewselect.h"
#include "shell/AppGlobals.h"

namespace {

// The variable's name: a colour's channels are its row's name with "_r", "_g", "_b".
std::string variableName(const LookEntry& entry, int i)
{
    static const char* const kChannels[] = {"_r", "_g", "_b"};
    return entry.kind == LookKind::colour ? std::string(entry.name) + kChannels[i] : std::string(entry.name);
}

// A look as a player might leave it: every variable set, each to its own value, flags included.
void dressEverythingUp()
{
    int value = 7;
    for (const LookEntry& entry : kLookTable) {
        for (int i = 0; i < entry.count(); ++i) *entry.variables[i] = value++;
    }
}

// After dressEverythingUp: the rows the reset gives back are fresh, the others kept their value when
// `resetKeepsSome`, else they are fresh too.
void expectFreshLook(bool resetKeepsSome)
{
    int value = 7;
    for (const LookEntry& entry : kLookTable) {
        for (int i = 0; i < entry.count(); ++i, ++value) {
            const int expected = entry.reset || !resetKeepsSome ? entry.fresh : value;
            EXPECT_EQ(*entry.variables[i], expected) << variableName(entry, i);
        }
    }
}

}  // namespace

TEST(LookState, TheTableHoldsEachOfTheSixtyOneVariablesOnceAndKeepsOnlyTheFlagsAndTheHandbag)
{
    std::set<const int*> variables;
    std::set<std::string> names, kept, startAtOne;
    for (const LookEntry& entry : kLookTable) {
        for (int i = 0; i < 3; ++i) {
            const bool used = i < entry.count();
            EXPECT_EQ(entry.variables[i] != nullptr, used) << entry.name << " variable " << i;
            if (!used) continue;
            EXPECT_TRUE(variables.insert(entry.variables[i]).second) << variableName(entry, i) << " twice";
            EXPECT_TRUE(names.insert(variableName(entry, i)).second) << variableName(entry, i) << " twice";
        }
        if (!entry.reset) kept.insert(entry.name);
        if (entry.fresh != 0) startAtOne.insert(entry.name);
        EXPECT_TRUE(entry.fresh == 0 || entry.fresh == 1) << entry.name;
    }
    EXPECT_EQ(variables.size(), 61u);
    EXPECT_EQ(kept, (std::set<std::string>{"nolipstick", "noblush", "noeyeliner", "noeyebrow", "var_handbag_pass"}));
    EXPECT_EQ(startAtOne, (std::set<std::string>{"var_hair_pass", "var_dress_pass"}));
    // The table points at the globals of those names.
    EXPECT_EQ(kLookTable[0].variables[0], &var_lipstick_r);
    EXPECT_EQ(look::scarf.r, &var_color_pass_scaff_r);
    EXPECT_EQ(look::shoes.b, &var_color_pass_shoues_b);
}

TEST(LookState, TheResetClearsEveryColourAndItemButKeepsTheFourCosmeticFlagsAndTheHandbag)
{
    dressEverythingUp();
    ResetCharacterLook();
    expectFreshLook(true);
    EXPECT_EQ(var_hair_pass, 1);
    EXPECT_EQ(var_dress_pass, 1);
    EXPECT_EQ(var_lipstick_g, 0);
    EXPECT_NE(noblush, 0) << "the flags are not part of the reset";
}

TEST(LookState, AProcessStartsWithHairAndDressOneAndEverythingElseZero)
{
    dressEverythingUp();
    music = 0;
    ScalePixels = 3;
    ResetAppGlobals();
    expectFreshLook(false);
    EXPECT_EQ(var_hair_pass, 1);
    EXPECT_EQ(var_dress_pass, 1);
    EXPECT_EQ(noblush, 0);
    EXPECT_EQ(var_handbag_pass, 0);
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
    expectFreshLook(true);

    dressEverythingUp();
    h->tap(554, 545);
    h->frames(1);
    ASSERT_NE(screen<viewselect>(), nullptr);
    expectFreshLook(true);
}
