// Choosing cosmetics and painting them on, the "none" items, the look the table leaves, and the
// accessories.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/AppGlobals.h"
#include "MakeupTestSupport.h"
#include "dressup/dressup.h"
#include "engine/scene/ParticleSystem.h"

namespace {

using gametest::MakeupTest;
using gametest::rgb;

// A point on the canvas that no item, arrow or face target covers.
constexpr float kAsideX = 720, kAsideY = 700;

// One row of the painting test. The sprites are given as pointers to members, because reopen()
// changes which table is open: table->*s.painted finds the layer in the current one. The look and
// the flag are globals and are given by address.
struct Stroke {
    const char* cosmetic;
    int category;
    int tag;
    gk::Sprite* makeup::*target;  // where the finger goes
    gk::Sprite* makeup::*painted;  // the layer that takes the colour
    gk::Sprite* makeup::*restored;  // the restored layer the stroke takes away, or null
    std::vector<int> opacities;  // after each overlapping move
    // In the order red, green, blue, matching how the test passes them to rgb().
    int* look[3];  // where the colour is kept
    int* flag;  // the cosmetic's choice flag (2 once a colour is chosen), or null
};

// The opacities show how each cosmetic builds up. Lipstick starts at 80 and gains 25 a move until
// 255, eyebrows gain 5, eyeshadow goes from 50 in steps of 20 and is capped at 255, and eyeliner
// is full at once. Blush climbs by 15 from 50 to 155, then swings between 150 and 165. Lips and
// cheeks are touched through separate hit areas, the other parts through the paint layer itself.
std::vector<Stroke> strokes()
{
    return {
        {"lipstick",
         kCategoryLipstick,
         5,
         &makeup::lips_hit_area,
         &makeup::lips_paint,
         nullptr,
         {80, 105, 130, 155, 180, 205, 230, 255, 255},
         {&var_lipstick_r, &var_lipstick_g, &var_lipstick_b},
         &nolipstick},
        {"left eyebrow",
         kCategoryEyebrow,
         4,
         &makeup::eyebrow_left_paint,
         &makeup::eyebrow_left_paint,
         &makeup::eyebrow_left,
         {80, 85, 90, 95, 100},
         {&var_eyebrow_left_r, &var_eyebrow_left_g, &var_eyebrow_left_b},
         &noeyebrow},
        {"right eyebrow",
         kCategoryEyebrow,
         30,
         &makeup::eyebrow_right_paint,
         &makeup::eyebrow_right_paint,
         &makeup::eyebrow_right,
         {80, 85},
         {&var_eyebrow_right_r, &var_eyebrow_right_g, &var_eyebrow_right_b},
         &noeyebrow},
        {"left eyeshadow",
         kCategoryEyeshadow,
         6,
         &makeup::eyeshadow_left_paint,
         &makeup::eyeshadow_left_paint,
         nullptr,
         {50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250, 255, 255},
         {&var_eyeshadow_left_r, &var_eyeshadow_left_g, &var_eyeshadow_left_b},
         nullptr},
        {"right eyeshadow",
         kCategoryEyeshadow,
         29,
         &makeup::eyeshadow_right_paint,
         &makeup::eyeshadow_right_paint,
         nullptr,
         {50, 70},
         {&var_eyeshadow_right_r, &var_eyeshadow_right_g, &var_eyeshadow_right_b},
         nullptr},
        {"left eyeliner",
         kCategoryEyeliner,
         17,
         &makeup::eyeliner_left_paint,
         &makeup::eyeliner_left_paint,
         &makeup::eyeliner_left,
         {255, 255},
         {&var_eyeliner_left_r, &var_eyeliner_left_g, &var_eyeliner_left_b},
         &noeyeliner},
        {"right eyeliner",
         kCategoryEyeliner,
         1,
         &makeup::eyeliner_right_paint,
         &makeup::eyeliner_right_paint,
         &makeup::eyeliner_right,
         {255},
         {&var_eyeliner_right_r, &var_eyeliner_right_g, &var_eyeliner_right_b},
         &noeyeliner},
        {"left blush",
         kCategoryBlush,
         2,
         &makeup::cheek_left_hit_area,
         &makeup::blush_left_paint,
         &makeup::blush_left,
         {50, 65, 80, 95, 110, 125, 140, 155, 150, 165, 150, 165},
         {&var_blush_left_r, &var_blush_left_g, &var_blush_left_b},
         &noblush},
        {"right blush",
         kCategoryBlush,
         30,
         &makeup::cheek_right_hit_area,
         &makeup::blush_right_paint,
         &makeup::blush_right,
         {50, 65},
         {&var_blush_right_r, &var_blush_right_g, &var_blush_right_b},
         &noblush},
    };
}

// Asks the game for the colour, so the painting test needs no copy of it. Blush is the default
// branch, which means a row of another category added to strokes() needs its own case here, or it
// would be compared with a blush colour.
gk::Color3B colourOf(int category, int tag)
{
    switch (category) {
    case kCategoryLipstick:
        return makeup::lipstickColour(tag);
    case kCategoryEyebrow:
        return makeup::eyebrowColour(tag);
    case kCategoryEyeshadow:
        return makeup::eyeshadowColour(tag);
    case kCategoryEyeliner:
        return makeup::eyelinerColour(tag);
    default:
        return makeup::blushColour(tag);
    }
}

// Counts direct children of the layer, not deeper ones. The accessory tests expect zero once the
// sparkles are gone, so the table must have no particle system of its own among its children.
int particleSystems(const gk::Node* layer)
{
    int n = 0;
    for (const gk::RefPtr<gk::Node>& child : layer->getChildren()) {
        n += dynamic_cast<const gk::ParticleSystemQuad*>(child.get()) ? 1 : 0;
    }
    return n;
}

}  // namespace

using MakeupPaint = gametest::MakeupTest;

// Takes each row through a whole gesture: choose the item, press beside the face, move over the
// target as often as the row has opacities, and lift. A second, shorter gesture follows on the
// same table.
TEST_F(MakeupPaint, EachCosmeticBuildsUpStrokeByStrokeAndKeepsItsColourInTheLook)
{
    for (const Stroke& s : strokes()) {
        // A new table for each row, so that strokes painted for one cosmetic do not count towards
        // the next.
        reopen();
        // The restored layer is shown by hand, because the later check that the stroke hides it
        // would prove nothing if it were hidden from the start.
        if (s.restored) {
            (table->*s.restored)->setVisible(true);
        }
        const gk::Color3B colour = colourOf(s.category, s.tag);
        if (s.flag) {
            *s.flag = 1;  // "none" before: the colour choice must say a colour is on
        }
        choose(actionItem(s.category, s.tag));
        if (s.flag) {
            EXPECT_EQ(*s.flag, 2) << s.cosmetic;
        }
        EXPECT_FALSE(item(s.category, s.tag, 0)->isVisible()) << s.cosmetic << ": held, out of its strip";
        EXPECT_FALSE(item(s.category, s.tag, 1)->isEnabled()) << s.cosmetic;
        // The press lands beside the face, so the first opacity in the row belongs to the first
        // move and not to the press.
        h->down(kAsideX, kAsideY);
        gk::Sprite* painted = table->*s.painted;
        for (size_t i = 0; i < s.opacities.size(); ++i) {
            // Moving to the same target again counts as another overlapping move, and each one
            // raises the opacity by a step.
            moveTo(table->*s.target);
            EXPECT_EQ(painted->getOpacity(), s.opacities[i]) << s.cosmetic << " move " << i + 1;
        }
        EXPECT_TRUE(painted->isVisible()) << s.cosmetic;
        EXPECT_EQ(rgb(painted->getColor()), rgb(colour)) << s.cosmetic;
        EXPECT_EQ(rgb(*s.look[0], *s.look[1], *s.look[2]), rgb(colour)) << s.cosmetic;
        if (s.restored) {
            EXPECT_FALSE((table->*s.restored)->isVisible()) << s.cosmetic << ": the restored layer goes";
        }
        h->up(kAsideX, kAsideY);
        // Lifting the finger ends the drag and puts the item back, so the same item can be chosen
        // again right below.
        EXPECT_EQ(table->move_product_flag, kDragNone) << s.cosmetic;
        EXPECT_TRUE(item(s.category, s.tag, 0)->isVisible()) << s.cosmetic << ": back in its strip";
        EXPECT_TRUE(item(s.category, s.tag, 1)->isEnabled()) << s.cosmetic;

        // A new stroke starts again from the first opacity.
        choose(actionItem(s.category, s.tag));
        // The table is not reopened here. The layer still has the colour of the first stroke, and
        // the first move must set it back to the starting opacity instead of adding to it.
        h->down(kAsideX, kAsideY);
        moveTo(table->*s.target);
        EXPECT_EQ(painted->getOpacity(), s.opacities[0]) << s.cosmetic << ": second stroke";
        h->up(kAsideX, kAsideY);
    }
}

// Sixty moves are far more than any row of strokes() makes, which shows that the opacity settles
// and does not run past its limits.
TEST_F(MakeupPaint, ALongStrokeEndsFullOrForBlushBetween150And165)
{
    struct Case {
        int category, tag;
        gk::Sprite* makeup::*target;
        gk::Sprite* makeup::*painted;
        int low, high;
    };
    const Case cases[] = {
        {kCategoryLipstick, 1, &makeup::lips_hit_area, &makeup::lips_paint, 255, 255},
        {kCategoryEyebrow, 1, &makeup::eyebrow_left_paint, &makeup::eyebrow_left_paint, 255, 255},
        {kCategoryEyeshadow, 1, &makeup::eyeshadow_right_paint, &makeup::eyeshadow_right_paint, 255, 255},
        {kCategoryBlush, 1, &makeup::cheek_right_hit_area, &makeup::blush_right_paint, 150, 165},
    };
    for (const Case& c : cases) {
        choose(actionItem(c.category, c.tag));
        h->down(kAsideX, kAsideY);
        for (int i = 0; i < 60; ++i) {
            moveTo(table->*c.target);
            // The slowest cosmetic is the eyebrow, from 80 in steps of 5: it needs 35 more moves
            // after the first to reach 255, so i is 35 by then. From 40 on, the range must hold at
            // each move.
            if (i >= 40) {
                EXPECT_GE((table->*c.painted)->getOpacity(), c.low) << c.category;
                EXPECT_LE((table->*c.painted)->getOpacity(), c.high) << c.category;
            }
        }
        h->up(kAsideX, kAsideY);
    }
}

// The stored lipstick colour follows what is seen. While nothing is painted, a move beside the
// lips stores the colour of the lips themselves, and after a stroke it stores the painted colour.
TEST_F(MakeupPaint, ALipstickMovedBesideTheLipsKeepsTheirColourAndPaintsNothing)
{
    choose(actionItem(kCategoryLipstick, 5));
    h->down(kAsideX, kAsideY);
    h->move(kAsideX, kAsideY);
    EXPECT_EQ(table->lips_paint->getOpacity(), 0);
    EXPECT_EQ(rgb(var_lipstick_r, var_lipstick_g, var_lipstick_b), "255,160,160")
        << "the lips as they look, not a white paint layer";
    moveTo(table->lips_hit_area);
    // Leaves the lips again while still holding the product. The opacity must stay at 80, and the
    // move must not put the plain lip colour back into the look.
    h->move(kAsideX, kAsideY);
    EXPECT_EQ(table->lips_paint->getOpacity(), 80);
    EXPECT_EQ(rgb(var_lipstick_r, var_lipstick_g, var_lipstick_b), "222,184,135");
    h->up(kAsideX, kAsideY);
    EXPECT_EQ(table->picked_tag[kLipstick], 0);

    // The next visit shows the lips in that colour.
    reopen();
    // The colour arrives on the lips sprite itself this time, not on the paint layer that took it
    // during the stroke.
    EXPECT_EQ(rgb(table->lips->getColor()), "222,184,135");
}

// Contrasts three kinds of choice: an eyebrow product that is dragged and then disappears, an eye
// colour that is applied as soon as it is chosen, and lashes that also change at once but leave
// their drag mode set.
TEST_F(MakeupPaint, TheProductFollowsTheFingerAndEyeColourAndLashesNeedNoDrag)
{
    choose(actionItem(kCategoryEyebrow, 2));
    h->down(kAsideX, kAsideY);
    h->move(300, 400);
    // A product is drawn as two sprites, and both have to move with the finger or the product
    // would come apart.
    for (gk::Sprite* part : {table->product_colour[kEyebrow], table->product_holder[kEyebrow]}) {
        EXPECT_TRUE(part->isVisible());
        EXPECT_FLOAT_EQ(part->getPosition().x, 300);
        EXPECT_FLOAT_EQ(part->getPosition().y, 400);
        EXPECT_EQ(rgb(part->getColor()), "220,20,60") << "both eyebrow parts take the colour";
    }
    h->up(300, 400);
    EXPECT_FALSE(table->product_colour[kEyebrow]->isVisible());

    choose(actionItem(kCategoryEyes, 12));
    EXPECT_EQ(rgb(table->iris->getColor()), "238,220,130");
    // The globals must hold the colour as well, since the next table takes its iris from them, as
    // the end of this test shows.
    EXPECT_EQ(rgb(var_eye_r, var_eye_g, var_eye_b), "238,220,130");
    EXPECT_EQ(rgb(table->iris_under->getColor()), "50,240,255") << "only the upper iris is tinted";

    choose(actionItem(kCategoryEyelash, 3));
    EXPECT_EQ(table->move_product_flag, kDragEyelash);
    EXPECT_EQ(chk_eyelash, 1);
    EXPECT_EQ(rgb(table->eyelash_left->getColor()), "67,205,128");
    EXPECT_EQ(rgb(table->eyelash_right->getColor()), "67,205,128");
    EXPECT_EQ(rgb(table->eyelash_brush->getColor()), "67,205,128");
    h->down(kAsideX, kAsideY);
    moveTo(table->lips_hit_area);
    h->up(kAsideX, kAsideY);
    // The products that paint go back to kDragNone on release. The lashes do not, so code that
    // reads this flag between touches can meet kDragEyelash.
    EXPECT_EQ(table->move_product_flag, kDragEyelash) << "lashes stay chosen after the touch";

    // Only the flag travels: both lashes come back near-black.
    reopen();
    EXPECT_EQ(rgb(table->eyelash_left->getColor()), "2,2,2");
    EXPECT_EQ(rgb(table->eyelash_right->getColor()), "2,2,2");
    EXPECT_EQ(rgb(table->iris->getColor()), "238,220,130");
}

// Samples entries from both ends of the colour tables and compares them with literal values, so a
// shifted or reordered table shows up here.
TEST_F(MakeupPaint, ColourTablesTintStripsAndProductsAlike)
{
    struct Case {
        int category, tag;
        const char* colour;
    };
    const Case cases[] = {
        {kCategoryLipstick, 1, "255,62,150"},    {kCategoryLipstick, 29, "216,191,216"},
        {kCategoryBlush, 1, "176,23,31"},        {kCategoryBlush, 30, "8,250,154"},
        {kCategoryEyeshadow, 15, "187,255,255"}, {kCategoryEyeshadow, 29, "205,104,137"},
        {kCategoryEyeliner, 17, "5,5,255"},      {kCategoryEyeliner, 29, "255,215,1"},
        {kCategoryEyebrow, 1, "176,23,31"},      {kCategoryEyebrow, 30, "142,142,56"},
        {kCategoryEyes, 1, "139,62,47"},         {kCategoryEyes, 30, "2,2,255"},
        {kCategoryEyelash, 1, "205,50,120"},     {kCategoryEyelash, 29, "255,140,10"},
    };
    for (const Case& c : cases) {
        // The tinted strip: the action strip for all but eyelashes, whose brushes carry the colour.
        const int tinted =
            c.category == kCategoryEyelash || c.category == kCategoryEyebrow || c.category == kCategoryLipstick ? 1 : 0;
        // For lipstick, eyebrow and eyelash the tint is read from strip 1, for the other
        // categories from strip 0. Looking at the wrong strip would find an untinted item.
        EXPECT_EQ(rgb(item(c.category, c.tag, tinted)->getColor()), c.colour) << c.category << "/" << c.tag;
    }
    EXPECT_EQ(rgb(item(kCategoryLipstick, 3, 0)->getColor()), "255,255,255") << "holders stay plain";
    choose(actionItem(kCategoryBlush, 13));
    // Of the two blush sprites just the colour part is tinted. The eyebrow product differs, with
    // the same colour on both.
    EXPECT_EQ(rgb(table->product_colour[kBlush]->getColor()), "218,165,32");
    EXPECT_EQ(rgb(table->product_holder[kBlush]->getColor()), "255,255,255");
}

// Tag 0 is the "none" item of each cosmetic. The categories differ in what it leaves behind:
// blush, eyeliner and eyebrow keep a drag mode and can still paint, while lipstick and eyeshadow
// end with none.
TEST_F(MakeupPaint, NoneItemsTakeTheCosmeticOff)
{
    // Blush: painted first, then "none" in the same gesture paints it again in the hidden product's colour.
    choose(actionItem(kCategoryBlush, 4));
    h->down(kAsideX, kAsideY);
    moveTo(table->cheek_left_hit_area);
    h->up(kAsideX, kAsideY);
    choose(actionItem(kCategoryBlush, 0));
    EXPECT_EQ(noblush, 1);
    // The drag mode is on although the product is hidden. That is why the next moves paint without
    // anything visible under the finger.
    EXPECT_EQ(table->move_product_flag, kDragBlush);
    EXPECT_EQ(table->blush_left_paint->getOpacity(), 0);
    EXPECT_FALSE(table->blush_left->isVisible());
    EXPECT_FALSE(table->product_colour[kBlush]->isVisible());
    EXPECT_FALSE(item(kCategoryBlush, 0, 0)->isVisible());
    EXPECT_FALSE(item(kCategoryBlush, 0, 1)->isVisible());
    h->down(kAsideX, kAsideY);
    moveTo(table->cheek_left_hit_area);
    // The stroke starts at the first blush opacity again, as after any new choice.
    EXPECT_EQ(table->blush_left_paint->getOpacity(), 50);
    EXPECT_EQ(rgb(table->blush_left_paint->getColor()), "139,71,93");
    h->up(kAsideX, kAsideY);
    // The "none" item was hidden in both strips when it was chosen, and it returns on release just
    // like a colour item.
    EXPECT_TRUE(item(kCategoryBlush, 0, 0)->isVisible());

    // Eyeliner and eyebrows: near-black again, and the gesture can still paint.
    choose(actionItem(kCategoryEyeliner, 0));
    h->down(kAsideX, kAsideY);
    EXPECT_EQ(noeyeliner, 1);
    EXPECT_EQ(table->move_product_flag, kDragEyeliner);
    for (gk::Sprite* liner : {table->eyeliner_left, table->eyeliner_right, table->eyeliner_left_paint}) {
        EXPECT_EQ(rgb(liner->getColor()), "2,2,2");
    }
    h->up(kAsideX, kAsideY);
    // The eyeliner gesture above has been ended by its release. A choice made while a product is
    // held would be ignored for these cosmetics.
    choose(actionItem(kCategoryEyebrow, 0));
    h->down(kAsideX, kAsideY);
    EXPECT_EQ(noeyebrow, 1);
    EXPECT_EQ(table->move_product_flag, kDragEyebrow);
    EXPECT_EQ(table->eyebrow_left_paint->getOpacity(), 0);
    // Taking the colour off brings back the plain eyebrow under the paint, so the face is not left
    // without one.
    EXPECT_TRUE(table->eyebrow_right->isVisible());
    EXPECT_EQ(rgb(table->eyebrow_right->getColor()), "2,2,2");
    h->up(kAsideX, kAsideY);

    // Lipstick and eyeshadow leave the drag mode as it was: the gesture paints nothing.
    choose(actionItem(kCategoryLipstick, 0));
    EXPECT_EQ(nolipstick, 1);
    // Both layers get the natural lip colour, so neither the lips nor a paint layer above them can
    // show the old lipstick.
    EXPECT_EQ(rgb(table->lips->getColor()), "255,160,160");
    EXPECT_EQ(rgb(table->lips_paint->getColor()), "255,160,160");
    EXPECT_EQ(table->move_product_flag, kDragNone);
    choose(actionItem(kCategoryEyeshadow, 0));
    EXPECT_EQ(table->move_product_flag, kDragNone);
    for (gk::Sprite* shadow : {table->eyeshadow_left, table->eyeshadow_right, table->eyeshadow_left_paint,
                               table->eyeshadow_right_paint, table->product_holder[kEyeshadow]}) {
        EXPECT_FALSE(shadow->isVisible());
    }
    h->down(kAsideX, kAsideY);
    // With the drag mode at kDragNone, moving over the lips must leave the paint layer as
    // transparent as before.
    moveTo(table->lips_hit_area);
    EXPECT_EQ(table->lips_paint->getOpacity(), 0);
    h->up(kAsideX, kAsideY);

    // Eye colour and lashes.
    choose(actionItem(kCategoryEyes, 7));
    // Chooses a colour first. Without it the default would already be in the globals, and the
    // check would pass even if "none" did nothing.
    choose(actionItem(kCategoryEyes, 0));
    EXPECT_EQ(rgb(var_eye_r, var_eye_g, var_eye_b), "50,240,255");
    choose(actionItem(kCategoryEyelash, 5));
    choose(actionItem(kCategoryEyelash, 0));
    EXPECT_EQ(chk_eyelash, 0);
    EXPECT_EQ(rgb(table->eyelash_right->getColor()), "2,2,2");
}

// While item 3 is held, choosing item 7 of the same category must not swap the product: 7 stays in
// its strip and 3 stays out of it. Otherwise 3 could be left hidden with nothing to bring it back
// on release.
TEST_F(MakeupPaint, ASecondChoiceWhileTheSameCosmeticIsHeldOnlyPlaysTheSound)
{
    for (int category : {kCategoryBlush, kCategoryEyeshadow, kCategoryEyeliner, kCategoryEyebrow}) {
        choose(actionItem(category, 3));
        h->clearTrace();
        choose(actionItem(category, 7));
        EXPECT_EQ(audioOps("playEffect", "DV_vocal_50.mp3").size(), 1u) << category;
        EXPECT_TRUE(item(category, 7, 0)->isVisible()) << category;
        EXPECT_FALSE(item(category, 3, 0)->isVisible()) << category;
        // An empty gesture lets go of item 3, so the next category starts with no product held.
        h->down(kAsideX, kAsideY);
        h->up(kAsideX, kAsideY);
    }
}

// --- accessories ------------------------------------------------------------------------------------------

using MakeupAccessories = gametest::MakeupTest;

// Checks for each accessory the number kept in the look, the picture worn, and the place and z of
// its sparkle. The pictures carry the tag in their names, so a wrong tag shows up as a wrong
// texture. Tag 0 is a real choice here, as the earring row shows, and not a "none" item.
TEST_F(MakeupAccessories, EachChoicePutsThePictureOnWithASparkleAndABounce)
{
    struct Case {
        int category, tag;
        int* look;
        gk::Sprite* makeup::*worn;
        const char* picture;
        float x, y;
        int z;
    };
    const Case cases[] = {
        {kCategoryGoggles, 4, &var_gogles_pass, &makeup::goggles,
         "chirstmas_makeup_theme_character_goggles_ipad (4).png", 342, 626, 5000},
        {kCategoryHat, 3, &var_cap_pass, &makeup::hat, "chirstmas_makeup_theme_character_hat_ipad (3).png", 328, 794,
         50000},
        {kCategoryScarf, 5, &var_scaf_pass, &makeup::scarf, "chirstmas_makeup_theme_character_scarf_ipad (5).png", 356,
         212, 5000},
        {kCategoryHair, 2, &var_hair_pass, &makeup::hair, "chirstmas_makeup_theme_character_hair_ipad (2).png", 328,
         794, 5000},
        {kCategoryNecklace, 1, &var_nackless_pass, &makeup::necklace,
         "chirstmas_makeup_theme_character_neckleas_ipad (1).png", 356, 212, 5000},
        {kCategoryEarring, 0, &var_earring_pass, &makeup::earring,
         "chirstmas_makeup_theme_character_ear ring_ipad (0).png", 341, 508, 5000},
    };
    for (const Case& c : cases) {
        h->clearTrace();
        // Sets a drag mode that no accessory would set, so any change made by the choice becomes
        // visible in the check below.
        table->move_product_flag = kDragEyelash;
        choose(item(c.category, c.tag));
        EXPECT_EQ(*c.look, c.tag) << c.picture;
        EXPECT_EQ((table->*c.worn)->getTextureName(), c.picture);
        EXPECT_EQ(audioOps("playEffect", "DV_vocal_50.mp3").size(), 1u) << c.picture;
        // The sparkle is followed through a pointer in the lines below, so the test must stop here
        // if none was made.
        ASSERT_TRUE(table->sparkle) << c.picture;
        EXPECT_EQ(table->sparkle->getParent(), table);
        EXPECT_FLOAT_EQ(table->sparkle->getPosition().x, c.x) << c.picture;
        EXPECT_FLOAT_EQ(table->sparkle->getPosition().y, c.y) << c.picture;
        EXPECT_EQ(table->sparkle->getZOrder(), c.z) << c.picture;
        EXPECT_FLOAT_EQ(table->sparkle->getDuration(), 0.5f);
        EXPECT_EQ(table->move_product_flag, kDragEyelash) << "an accessory leaves the drag mode alone";
        // One action right after the choice is the bounce. After 0.1 s the scale must be back at
        // the table's mean scale, so repeated choices cannot make the item grow or shrink for
        // good.
        EXPECT_EQ(item(c.category, c.tag)->getNumberOfRunningActions(), 1u) << c.picture << " bounces";
        h->wait(0.1);
        EXPECT_FLOAT_EQ(item(c.category, c.tag)->getScaleX(), table->meanScale());
    }
}

// The table can hold several sparkles at a time, but table->sparkle refers to the latest. It must
// stay usable after that sparkle has left the table, as a later choice or check may still look at
// it.
TEST_F(MakeupAccessories, SparklesLeaveOnceTheirParticlesAreGoneAndTheLatestStaysValid)
{
    choose(item(kCategoryHat, 2));
    choose(item(kCategoryHat, 2));
    EXPECT_EQ(particleSystems(table), 2) << "the same item twice: two sparkles";
    EXPECT_EQ(var_cap_pass, 2);
    ASSERT_TRUE(table->sparkle);
    // Emission lasts 0.5 s, and a particle born at its end can live for the life plus its
    // variance. The extra 0.1 s leaves time for the removal itself.
    const double gone = 0.5 + table->sparkle->getLife() + table->sparkle->getLifeVar() + 0.1;
    h->wait(gone);
    EXPECT_EQ(particleSystems(table), 0) << "finished sparkles are taken off the table";
    ASSERT_TRUE(table->sparkle);
    // No parent, yet still readable: the table keeps hold of the sparkle after it has been taken
    // out of the layer.
    EXPECT_EQ(table->sparkle->getParent(), nullptr);
    EXPECT_FALSE(table->sparkle->isActive());
    // Runs through the scarves 0 to 5 five times with two frames between choices, so many sparkles
    // overlap. Each must still be removed on its own, not just the last one.
    for (int i = 0; i < 30; ++i) {
        choose(item(kCategoryScarf, i % 6));
        h->frames(2);
    }
    h->wait(gone);
    EXPECT_EQ(particleSystems(table), 0);
}

// The first part changes the hair picture on a tinted sprite, the second carries a mixed look of
// accessories and lipstick over to the next room.
TEST_F(MakeupAccessories, ANewHairStyleKeepsItsTintAndTheLookGoesOnToTheDressUpRoom)
{
    table->hair->setColor({120, 80, 40});
    // Picking a style replaces the picture and must leave the sprite's colour as it was, or dyed
    // hair would lose its dye.
    choose(item(kCategoryHair, 4));
    EXPECT_EQ(rgb(table->hair->getColor()), "120,80,40");
    choose(item(kCategoryHat, 3));
    choose(item(kCategoryEarring, 5));
    choose(actionItem(kCategoryLipstick, 9));
    h->down(kAsideX, kAsideY);
    moveTo(table->lips_hit_area);
    h->up(kAsideX, kAsideY);

    // The method is called directly, without a tap on a button. After the next frame the makeup
    // table is no longer the running screen, so the checks below read the globals and not the
    // table.
    table->gotonextscreen();
    h->frames(1);
    ASSERT_NE(screen<dressup>(), nullptr);
    EXPECT_EQ(var_cap_pass, 3);
    EXPECT_EQ(var_hair_pass, 4);
    EXPECT_EQ(var_earring_pass, 5);
    // 2 stands for a chosen colour, against 1 for the "none" item, and it has to travel with the
    // three colour values.
    EXPECT_EQ(nolipstick, 2);
    EXPECT_EQ(rgb(var_lipstick_r, var_lipstick_g, var_lipstick_b), "135,38,37");
}

// The other tests choose an item by a call and then press elsewhere. Here one real touch does
// both, so the press on the menu item must also reach the table as the start of the drag.
TEST_F(MakeupAccessories, ATouchOnAStripItemPicksTheProductAndDragsItInTheSameTouch)
{
    table->lipstick_method();
    gk::MenuItemImage* lipstick = actionItem(kCategoryLipstick, 1);
    float x = 0, y = 0;
    gk::Harness::centreOf(*lipstick, x, y);
    // A strip that is closed or scrolled away would put the point off the canvas, and the press
    // below would then miss for a reason that has nothing to do with the drag.
    ASSERT_TRUE(x > 0 && x < 768 && y > 0 && y < 1024) << "the first lipstick shows on the open strip";
    h->down(x, y);
    // No release has happened yet, so the item must react to the press. Waiting for the release
    // would leave the moves that follow with nothing to paint.
    EXPECT_EQ(table->move_product_flag, kDragLipstick);
    EXPECT_FALSE(lipstick->isVisible());
    moveTo(table->lips_hit_area);
    EXPECT_EQ(table->lips_paint->getOpacity(), 80);
    // The finger lifts over the lips, away from the item it picked. The lipstick must still return
    // to its strip.
    h->up(table->lips_hit_area->getPosition().x, table->lips_hit_area->getPosition().y);
    EXPECT_TRUE(lipstick->isVisible());
    EXPECT_EQ(logCount("touch enabled"), 1);
}
