// The makeup table as it opens: the face restored from the look, the outfit, and the shelf's rows with
// their paging.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "shell/AppGlobals.h"
#include "MakeupTestSupport.h"
#include "gamedata/Makeup.h"
#include "engine/scene/Menu.h"

namespace {

using gametest::MakeupTest;
using gametest::rgb;

// One expected row of the face. The visibility is checked for every row; the colour and the
// opacity only when they are not at their skip values.
struct Shown {
    const char* node;
    // A pointer to the member and not to the sprite, so that the same kind of row can be resolved
    // against whichever table is passed in, including the one read after reopen().
    gk::Sprite* makeup::*field;
    bool visible;
    std::string colour;  // "" when not checked
    // 0 is a real expectation, since the paint layers are visible with opacity 0, so the skip
    // value has to be negative.
    int opacity;  // -1 when not checked
};

// Checks the rows in order against one table. `look` only labels the failures, so that a message
// tells which state of the face was being tested.
void expectFace(const makeup* table, const std::vector<Shown>& rows, const char* look)
{
    for (const Shown& row : rows) {
        const gk::Sprite* sprite = table->*row.field;
        // A fatal failure returns from this helper only: the remaining rows are skipped, but the
        // calling test goes on with its own checks.
        ASSERT_NE(sprite, nullptr) << row.node;
        EXPECT_EQ(sprite->isVisible(), row.visible) << look << ": " << row.node;
        if (!row.colour.empty()) {
            EXPECT_EQ(rgb(sprite->getColor()), row.colour) << look << ": " << row.node;
        }
        if (row.opacity >= 0) {
            EXPECT_EQ(sprite->getOpacity(), row.opacity) << look << ": " << row.node;
        }
    }
}

// Sets every colour of the face to a triple of its own, all channels above 0.
void chooseEveryColour()
{
    // The order of this list fixes the numbers the tests expect, because each triple takes the
    // next three values. Lipstick gets 10,11,12, the left eyeliner, fourth in the list, 19,20,21,
    // and the iris, last, 37,38,39. Moving a line changes the expected strings in the tests that
    // call this.
    int* triples[][3] = {
        {&var_lipstick_r, &var_lipstick_g, &var_lipstick_b},
        {&var_eyeshadow_left_r, &var_eyeshadow_left_g, &var_eyeshadow_left_b},
        {&var_eyeshadow_right_r, &var_eyeshadow_right_g, &var_eyeshadow_right_b},
        {&var_eyeliner_left_r, &var_eyeliner_left_g, &var_eyeliner_left_b},
        {&var_eyeliner_right_r, &var_eyeliner_right_g, &var_eyeliner_right_b},
        {&var_eyebrow_left_r, &var_eyebrow_left_g, &var_eyebrow_left_b},
        {&var_eyebrow_right_r, &var_eyebrow_right_g, &var_eyebrow_right_b},
        {&var_blush_left_r, &var_blush_left_g, &var_blush_left_b},
        {&var_blush_right_r, &var_blush_right_g, &var_blush_right_b},
        {&var_eye_r, &var_eye_g, &var_eye_b},
    };
    // Thirty channels take 10 to 39 with no value used twice, so a swapped side or a swapped
    // channel shows up as a wrong colour. None is 0, which would make a colour count as not
    // chosen.
    int value = 10;
    for (auto& triple : triples) {
        for (int* channel : triple) {
            *channel = value++;
        }
    }
}

// Where a node is drawn among the table's children: the layer keeps them sorted by z, the nodes of one
// z in the order they came, and draws them in that order.
size_t drawRank(const makeup& table, const gk::Node* node)
{
    const auto& children = table.getChildren();
    // The children are held by smart pointers, hence the get(). A node that is not a child of the
    // table leaves the iterator at the end, and its rank is then the number of children, above
    // every real one.
    const auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == node; });
    return static_cast<size_t>(it - children.begin());
}

}  // namespace

using MakeupFace = gametest::MakeupTest;

// With no colour chosen, eyeshadow and blush are hidden, while lips, brows, liner, lashes and iris
// show default tints. The paint layers are visible already but have opacity 0, so they are present
// without showing.
TEST_F(MakeupFace, TheResetLookShowsEveryDefault)
{
    // The select screen reset the look on the way in.
    expectFace(table,
               {
                   {"eyeshadow_left", &makeup::eyeshadow_left, false, "", -1},
                   {"eyeshadow_right", &makeup::eyeshadow_right, false, "", -1},
                   {"eyeshadow_left_paint", &makeup::eyeshadow_left_paint, true, "", 0},
                   {"iris_under", &makeup::iris_under, true, "50,240,255", 255},
                   {"iris", &makeup::iris, true, "50,240,255", 255},
                   {"eyebrow_left", &makeup::eyebrow_left, true, "2,2,2", 255},
                   {"eyebrow_right", &makeup::eyebrow_right, true, "2,2,2", 255},
                   {"lips", &makeup::lips, true, "255,160,160", 255},
                   {"lips_paint", &makeup::lips_paint, true, "255,160,160", 0},
                   {"lips_hit_area", &makeup::lips_hit_area, true, "", 0},
                   {"blush_left", &makeup::blush_left, false, "", -1},
                   {"blush_right", &makeup::blush_right, false, "", -1},
                   {"eyelash_left", &makeup::eyelash_left, true, "2,2,2", -1},
                   {"eyelash_right", &makeup::eyelash_right, true, "1,1,1", -1},
                   {"eyeliner_left", &makeup::eyeliner_left, true, "1,1,1", 255},
                   {"eyeliner_right", &makeup::eyeliner_right, true, "1,1,1", 255},
                   {"eyebrow_left_paint", &makeup::eyebrow_left_paint, true, "197,97,20", 0},
                   {"eyebrow_right_paint", &makeup::eyebrow_right_paint, true, "197,97,20", 0},
                   {"eyeliner_left_paint", &makeup::eyeliner_left_paint, true, "", 0},
                   {"blush_right_paint", &makeup::blush_right_paint, true, "", 0},
                   {"cheek_left_hit_area", &makeup::cheek_left_hit_area, false, "", -1},
               },
               "reset look");
    // The table must start on the category row with nothing being dragged, and with the
    // first-stroke flags of the lips and the right blush still set.
    EXPECT_EQ(table->current_category, kCategoryRow);
    EXPECT_EQ(table->move_product_flag, kDragNone);
    EXPECT_EQ(table->first_stroke_lips, 1);
    EXPECT_EQ(table->first_stroke_blush_right, 1);
}

// The stored globals are the only link between the two tables: the test writes them, reopens, and
// expects each layer to carry the triple stored for it.
TEST_F(MakeupFace, ALookWithEveryColourChosenComesBackAsItWasLeft)
{
    chooseEveryColour();
    // With 2 in these two flags the stored blush and eyeliner colours are used. The next test
    // shows that 0 and 1 both suppress them, whatever the colours hold.
    noblush = 2;
    noeyeliner = 2;
    // This flag matters for the right lash: it is expected at 2,2,2 here, against 1,1,1 in the
    // reset look.
    chk_eyelash = 1;
    // The globals have to be set before this call and the table read after it, because the face is
    // restored from them when the table opens.
    reopen();
    expectFace(table,
               {
                   {"lips", &makeup::lips, true, "10,11,12", 255},
                   {"eyeshadow_left", &makeup::eyeshadow_left, true, "13,14,15", -1},
                   {"eyeshadow_right", &makeup::eyeshadow_right, true, "16,17,18", -1},
                   {"eyeliner_left", &makeup::eyeliner_left, true, "19,20,21", -1},
                   {"eyeliner_right", &makeup::eyeliner_right, true, "22,23,24", -1},
                   {"eyebrow_left", &makeup::eyebrow_left, true, "25,26,27", -1},
                   {"eyebrow_right", &makeup::eyebrow_right, true, "28,29,30", -1},
                   {"blush_left", &makeup::blush_left, true, "31,32,33", 150},
                   {"blush_right", &makeup::blush_right, true, "34,35,36", 150},
                   {"iris", &makeup::iris, true, "37,38,39", -1},
                   {"iris_under", &makeup::iris_under, true, "37,38,39", -1},
                   {"eyelash_left", &makeup::eyelash_left, true, "2,2,2", -1},
                   {"eyelash_right", &makeup::eyelash_right, true, "2,2,2", -1},
                   {"lips_paint", &makeup::lips_paint, true, "10,11,12", 0},
               },
               "every colour");
}

// Blush and eyeliner each depend on a flag and on their own colour. When either rules the colour
// out, blush is hidden, but the eyeliner stays on the face and falls back to 1,1,1.
TEST_F(MakeupFace, FlagsAndUnchosenColoursDecideBlushAndEyeliner)
{
    struct Case {
        const char* look;
        int noblush, noeyeliner;
        // One zero channel is enough to make a colour count as not chosen. With value 1 the left
        // blush becomes 31,0,33 and is hidden, and the left liner becomes 19,0,21 and is shown as
        // 1,1,1; the right side keeps its colours.
        int zeroChannel;  // 0: none; 1: the left blush and left liner lose their green; 2: the right ones
        bool leftBlush, rightBlush;
        const char *leftLiner, *rightLiner;
    };
    // The first two and the last two cases hold one flag at 2 while the other goes through 1 and
    // 0, so the flags are shown to work independently. The middle two keep both flags at 2 and
    // spoil one side's colours.
    const Case cases[] = {
        {"blush stored while 'none' was chosen", 1, 2, 0, false, false, "19,20,21", "22,23,24"},
        {"blush never chosen", 0, 2, 0, false, false, "19,20,21", "22,23,24"},
        {"left colours with a 0 channel", 2, 2, 1, false, true, "1,1,1", "22,23,24"},
        {"right colours with a 0 channel", 2, 2, 2, true, false, "19,20,21", "1,1,1"},
        {"'none' eyeliner", 2, 1, 0, true, true, "1,1,1", "1,1,1"},
        {"eyeliner never chosen", 2, 0, 0, true, true, "1,1,1", "1,1,1"},
    };
    for (const Case& c : cases) {
        // Every colour is filled in again for each case, because an earlier case may have left a
        // green channel at 0.
        chooseEveryColour();
        if (c.zeroChannel == 1) {
            var_blush_left_g = 0;
            var_eyeliner_left_g = 0;
        } else if (c.zeroChannel == 2) {
            var_blush_right_g = 0;
            var_eyeliner_right_g = 0;
        }
        noblush = c.noblush;
        noeyeliner = c.noeyeliner;
        // Each case needs its own reopening, since flags and colours take effect when the face is
        // restored.
        reopen();
        EXPECT_EQ(table->blush_left->isVisible(), c.leftBlush) << c.look;
        EXPECT_EQ(table->blush_right->isVisible(), c.rightBlush) << c.look;
        EXPECT_EQ(rgb(table->eyeliner_left->getColor()), c.leftLiner) << c.look;
        EXPECT_EQ(rgb(table->eyeliner_right->getColor()), c.rightLiner) << c.look;
    }
}

// Many of these layers share a z, so their order depends on the order in which they were added to
// the table. The test therefore compares draw ranks and not z values, and reordering the additions
// can break it.
TEST_F(MakeupFace, EachLayerDrawsOverTheOnesItMustCover)
{
    const makeup& t = *table;
    struct Over {
        const gk::Node* upper;
        const gk::Node* lower;
        const char* why;
    };
    // The two parts of a product do not follow one rule: the tinted part is on top for lipstick,
    // eyeliner and eyeshadow, but the holder is on top for the brow pencil and the blush brush.
    const Over cases[] = {
        {t.character, t.background, "the girl sits in front of the dressing table"},
        {t.dress, t.character, "the dress covers her body"},
        {t.eyeshadow_left_paint, t.eyeshadow_left, "painted eyeshadow shows over the restored one"},
        {t.eyeshadow_right_paint, t.eyeshadow_right, "painted eyeshadow shows over the restored one"},
        {t.eye_back, t.eyeshadow_right_paint, "the eyes lie over the eyeshadow"},
        {t.iris_under, t.eye_back, "the iris lies in the white of the eye"},
        {t.iris, t.iris_under, "the iris that eye colours tint lies above its twin"},
        {t.eye_black, t.iris, "the pupils lie over the iris"},
        {t.eyelash_left, t.eye_black, "the lashes frame the eye"},
        {t.eyeliner_right, t.eye_black, "the eyeliner frames the eye"},
        {t.eyebrow_left_paint, t.eyebrow_left, "painted brows show over the restored ones"},
        {t.eyebrow_right_paint, t.eyebrow_right, "painted brows show over the restored ones"},
        {t.lips_paint, t.lips, "painted lipstick shows over the restored lips"},
        {t.teeth, t.lips_paint, "lipstick never paints over the teeth"},
        {t.eyeliner_left_paint, t.eyeliner_left, "painted eyeliner shows over the restored one"},
        {t.eyeliner_right_paint, t.eyeliner_right, "painted eyeliner shows over the restored one"},
        {t.blush_left_paint, t.blush_left, "painted blush shows over the restored one"},
        {t.blush_right_paint, t.blush_right, "painted blush shows over the restored one"},
        {t.hair, t.blush_right_paint, "her hair falls over her face"},
        {t.shelf, t.scarf, "the shelf stands in front of the girl and her outfit"},
        {t.product_colour[kLipstick], t.product_holder[kLipstick], "lipstick: the tinted stick over its case"},
        {t.product_holder[kEyebrow], t.product_colour[kEyebrow], "brow pencil: the brush over the tinted pencil"},
        {t.product_colour[kEyeliner], t.product_holder[kEyeliner], "eyeliner: the tinted brush over its stick"},
        {t.product_colour[kEyeshadow], t.product_holder[kEyeshadow], "eyeshadow: the tinted tip over its stick"},
        {t.product_holder[kBlush], t.product_colour[kBlush], "blush: the brush's top over its tinted bristles"},
        {t.product_colour[kLipstick], t.shelf, "a held product passes over the shelf"},
        {t.eyelash_brush, t.eyelash_stick, "the mascara brush over its stick"},
        {t.strips[kCategoryBlush][0], t.shelf, "a strip stands on the shelf"},
        {t.next_arrow_menu, t.shelf, "the arrows stand on the shelf"},
        {t.category_panel, t.shelf, "the category row stands on the shelf"},
        {t.levelsMenu, t.hat, "the navigation buttons are never covered"},
    };
    for (const Over& c : cases) {
        // Without this check a missing upper node could pass unnoticed: drawRank would not find
        // it, would return the number of children, and that is greater than any real rank.
        ASSERT_NE(c.upper, nullptr) << c.why;
        ASSERT_NE(c.lower, nullptr) << c.why;
        EXPECT_GT(drawRank(t, c.upper), drawRank(t, c.lower)) << c.why;
    }
}

// Goes through the table's nodes one by one for parent, z, picture and place, then checks the
// layers that have to lie on each other by comparing them in pairs.
TEST_F(MakeupFace, EveryPictureIsOnTheTableAtTheZAndPlaceTheRoomGivesIt)
{
    // The reset look. The harness window is the 768 x 1024 canvas, so a place is its design point; `any`
    // for a face layer, whose place follows her features (only its relation to the others is checked).
    const float any = std::nanf("");
    const makeup& t = *table;
    struct Placed {
        const gk::Node* node;
        const char* picture;  // "" for a menu
        int z;
        float x, y;
    };
    // The z values form bands: the face at 0, outfit pieces from 0 to 45, the shelf at 100, held
    // products at 120, the mascara parts, arrows and close button at 150, and the navigation menus
    // at 200. A new node needs a z that fits between its neighbours' bands.
    const Placed cases[] = {
        {t.background, "makeover-&-mmakeup_theme_background_ipad.png", 0, 384, 512},
        {t.character, "makeup_theme_character_ipad.png", 0, 384, 512},
        {t.eyeshadow_left, "makeup_eyeshadow_left_1.png", 0, any, any},
        {t.eyeshadow_right, "makeup_eyeshadow_right_1.png", 0, any, any},
        {t.eyeshadow_left_paint, "makeup_eyeshadow_left_1.png", 0, any, any},
        {t.eyeshadow_right_paint, "makeup_eyeshadow_right_1.png", 0, any, any},
        {t.eye_back, "makeup_back-eye.png", 0, any, any},
        {t.iris_under, "makeup_eye-colour.png", 0, any, any},
        {t.iris, "makeup_eye-colour.png", 0, any, any},
        {t.eye_black, "makeup_black-eye.png", 0, any, any},
        {t.eyebrow_left, "eye-bro-left.png", 0, any, any},
        {t.eyebrow_right, "eye-bro-right.png", 0, any, any},
        {t.eyebrow_left_paint, "eye-bro-left.png", 0, any, any},
        {t.eyebrow_right_paint, "eye-bro-right.png", 0, any, any},
        {t.lips, "makeup_lips.png", 0, any, any},
        {t.lips_paint, "makeup_lips.png", 0, any, any},
        {t.lips_hit_area, "Icon.png", 0, any, any},
        {t.teeth, "makeup_lips_teeth.png", 0, any, any},
        {t.blush_left, "makeup_left_blush.png", 0, any, any},
        {t.blush_right, "makeup_right_blush.png", 0, any, any},
        {t.blush_left_paint, "makeup_left_blush.png", 0, any, any},
        {t.blush_right_paint, "makeup_right_blush.png", 0, any, any},
        {t.eyelash_left, "makeup_new_left_eyelash.png", 0, any, any},
        {t.eyelash_right, "makeupp_new_right_eyelash.png", 0, any, any},
        {t.eyeliner_left, "makeup_eyeliner_left.png", 0, any, any},
        {t.eyeliner_right, "makeup_eyeliner_right.png", 0, any, any},
        {t.eyeliner_left_paint, "makeup_eyeliner_left.png", 0, any, any},
        {t.eyeliner_right_paint, "makeup_eyeliner_right.png", 0, any, any},
        {t.cheek_left_hit_area, "Icon.png", 0, 268, 432},
        {t.cheek_right_hit_area, "Icon.png", 0, 497, 441},
        // The products wait off-screen until a strip item picks one.
        {t.product_colour[kEyebrow], "eyebrow_grayscalestick.png", 120, 100000, 100000},
        {t.product_holder[kEyebrow], "eyebrow_grayscale_brush.png", 120, 100000, 100000},
        {t.product_holder[kLipstick], "lipstick_bottom.png", 120, 100000, 100000},
        {t.product_colour[kLipstick], "lips-grayscale.png", 120, 100000, 100000},
        {t.product_holder[kEyeliner], "eyeliner_stick.png", 120, 100000, 100000},
        {t.product_colour[kEyeliner], "eyeliner_grayscale_brush.png", 120, 100000, 100000},
        {t.product_holder[kEyeshadow], "panel_eyeshadow_grayscale_stick.png", 120, 100000, 100000},
        {t.product_colour[kEyeshadow], "panel_eyeshadow_grayscale_stickbottom.png", 120, 100000, 100000},
        {t.product_colour[kBlush], "panel_blush_stickbottom.png", 120, 100000, 100000},
        {t.product_holder[kBlush], "panel_blush_sticktop.png", 120, 100000, 100000},
        {t.eyelash_stick, "eyelash_grayscale_stick.png", 150, 100000, 100000},
        {t.eyelash_brush, "eyelash_grayscale_brush.png", 150, 100000, 100000},
        {t.next_arrow_menu, "", 150, 704, 300 - 65},
        {t.prev_arrow_menu, "", 150, 90, 300 - 65},
        {t.close_menu, "", 150, any, any},
        {t.shelf, "makeupshelf.png", 100, 384, 60 - 100},
        {t.levelsMenu, "", 200, any, any},
        {t.nextMenu, "", 200, any, any},
        {t.dress, "chirstmas_makeup_theme_character_dress_ipad (1).png", 0, 393, 217},
        {t.hair, "chirstmas_makeup_theme_character_hair_ipad (1).png", 5, 384, 515},
        {t.earring, "chirstmas_makeup_theme_character_ear ring_ipad (0).png", 6, 341, 508},
        {t.necklace, "chirstmas_makeup_theme_character_neckleas_ipad (0).png", 25, 384, 512},
        {t.hat, "chirstmas_makeup_theme_character_hat_ipad (0).png", 45, 384, 512},
        {t.goggles, "chirstmas_makeup_theme_character_goggles_ipad (0).png", 45, 345, 612},
        {t.scarf, "chirstmas_makeup_theme_character_scarf_ipad (0).png", 45, 384, 512},
    };
    for (const Placed& c : cases) {
        // Menus have no picture to name them in a failure message, so they share one label.
        const std::string what = *c.picture ? c.picture : "a menu";
        ASSERT_NE(c.node, nullptr) << what;
        // The node must be a direct child of the table: z values order siblings, so a z is
        // comparable with the others here only under the same parent.
        EXPECT_EQ(c.node->getParent(), table) << what;
        EXPECT_EQ(c.node->getZOrder(), c.z) << what;
        if (*c.picture) {
            EXPECT_EQ(c.node->getTextureName(), c.picture);
        }
        // NaN compares unequal even to itself, so isnan is the way to recognise `any`. Testing x
        // is enough, because the rows that use `any` use it for both coordinates.
        if (!std::isnan(c.x)) {
            // Places are compared with a tolerance of a few float steps. The sums in the list are
            // plain arithmetic: the shelf's 60 - 100 puts its y at -40, and the arrows' 300 - 65
            // puts theirs at 235.
            EXPECT_FLOAT_EQ(c.node->getPosition().x, c.x) << what;
            EXPECT_FLOAT_EQ(c.node->getPosition().y, c.y) << what;
        }
    }

    // Layers painted into, and the lips' parts, share their places.
    const std::pair<const gk::Node*, const gk::Node*> samePlace[] = {
        {t.eyeshadow_left_paint, t.eyeshadow_left},
        {t.eyeshadow_right_paint, t.eyeshadow_right},
        {t.iris_under, t.iris},
        {t.eyeliner_left_paint, t.eyeliner_left},
        {t.eyeliner_right_paint, t.eyeliner_right},
        {t.blush_left_paint, t.blush_left},
        {t.blush_right_paint, t.blush_right},
        {t.lips_paint, t.lips},
        {t.lips_hit_area, t.lips},
        {t.teeth, t.lips},
    };
    // The pairs are compared with each other and not with fixed numbers, so the face may be laid
    // out anew as long as the twins move together. If a paint layer drifted from its twin, painted
    // colour would no longer line up with the restored one.
    for (const auto& [layer, twin] : samePlace) {
        EXPECT_EQ(layer->getPosition(), twin->getPosition()) << layer->getTextureName();
    }
    // The brows' paint layers sit just below the restored brows.
    const std::pair<const gk::Node*, const gk::Node*> brows[] = {{t.eyebrow_left_paint, t.eyebrow_left},
                                                                 {t.eyebrow_right_paint, t.eyebrow_right}};
    // The same x, and a y lower by more than 0 and less than 10 units. For a brow at y 600, a
    // paint layer at 595 passes, while 600 and 590 both fail.
    for (const auto& [paint, brow] : brows) {
        EXPECT_FLOAT_EQ(paint->getPosition().x, brow->getPosition().x);
        EXPECT_LT(paint->getPosition().y, brow->getPosition().y);
        EXPECT_GT(paint->getPosition().y, brow->getPosition().y - 10);
    }
}

// Checks the outfit twice: first in the reset look, where hair and dress wear picture 1 and the
// hat picture 0 untinted, then with a different number stored for most pieces.
TEST_F(MakeupFace, TheOutfitWearsTheLooksPicturesAndColours)
{
    EXPECT_EQ(table->hair->getTextureName(), "chirstmas_makeup_theme_character_hair_ipad (1).png");
    EXPECT_EQ(table->dress->getTextureName(), "chirstmas_makeup_theme_character_dress_ipad (1).png");
    EXPECT_EQ(table->hat->getTextureName(), "chirstmas_makeup_theme_character_hat_ipad (0).png");
    EXPECT_EQ(rgb(table->hat->getColor()), "255,255,255");

    // Each of these numbers ends up in the brackets of a picture's name: 4 for the dress asks for
    // "dress_ipad (4).png". The pieces get mixed numbers, so most mix-ups between them would show.
    var_dress_pass = 4;
    var_hair_pass = 5;
    var_earring_pass = 2;
    var_nackless_pass = 3;
    var_cap_pass = 4;
    var_gogles_pass = 5;
    var_scaf_pass = 1;
    var_color_pass_dress_r = 200, var_color_pass_dress_g = 100, var_color_pass_dress_b = 50;
    var_color_pass_hair_r = 90, var_color_pass_hair_g = 60, var_color_pass_hair_b = 30;
    // The zero in green makes the whole colour count as not chosen, so the hat is expected at
    // 255,255,255 and not at 10,0,10.
    var_color_pass_cap_r = 10, var_color_pass_cap_g = 0, var_color_pass_cap_b = 10;  // not chosen
    var_color_pass_scaff_r = 1, var_color_pass_scaff_g = 2, var_color_pass_scaff_b = 3;
    reopen();
    // Earring, necklace and goggles are expected untinted; the test stores only a picture number
    // for them. The z values equal those of the reset look, as a change of picture must not change
    // the drawing order.
    const struct {
        gk::Sprite* worn;
        const char* picture;
        const char* tint;
        int z;
    } outfit[] = {
        {table->dress, "chirstmas_makeup_theme_character_dress_ipad (4).png", "200,100,50", 0},
        {table->hair, "chirstmas_makeup_theme_character_hair_ipad (5).png", "90,60,30", 5},
        {table->earring, "chirstmas_makeup_theme_character_ear ring_ipad (2).png", "255,255,255", 6},
        {table->necklace, "chirstmas_makeup_theme_character_neckleas_ipad (3).png", "255,255,255", 25},
        {table->hat, "chirstmas_makeup_theme_character_hat_ipad (4).png", "255,255,255", 45},
        {table->goggles, "chirstmas_makeup_theme_character_goggles_ipad (5).png", "255,255,255", 45},
        {table->scarf, "chirstmas_makeup_theme_character_scarf_ipad (1).png", "1,2,3", 45},
    };
    for (const auto& w : outfit) {
        EXPECT_EQ(w.worn->getTextureName(), w.picture);
        EXPECT_EQ(rgb(w.worn->getColor()), w.tint) << w.picture;
        EXPECT_EQ(w.worn->getZOrder(), w.z) << w.picture;
    }
}

// --- the shelf's rows -------------------------------------------------------------------------------------

using MakeupShelf = gametest::MakeupTest;

// The row's page step, design units (the game's own choice).
constexpr float kRowStep = static_cast<float>(gamedata::makeup::kRowStep);

// Opening the table puts all strips in place at once but far off to the right, so that opening a
// category later only has to move its strips in. Only the category row and its next arrow are on
// show.
TEST_F(MakeupShelf, TheRowOpensWithNineteenStripsParkedAndTheCategoriesInOrder)
{
    ASSERT_NE(table->category_panel, nullptr);
    // One button for each of the thirteen categories that the next test opens.
    EXPECT_EQ(table->category_panel->getChildrenCount(), 13u);
    EXPECT_EQ(table->category_panel->getZOrder(), 200);
    int strips = 0;
    for (int id = kCategoryEyes; id < kCategoryEnd; ++id) {
        for (const MenuPanel* strip : table->strips[id]) {
            // A category may have a single strip, which leaves a null slot; only real strips are
            // counted and checked.
            if (strip) {
                ++strips;
                // 5000 is a bound and not the exact parking place. It lies well beyond the
                // 768-unit canvas and beyond the largest open position, the eyelash strip's 2300,
                // so a parked strip cannot be mistaken for an open one.
                EXPECT_GT(strip->getPosition().x, 5000) << "category " << id << " parked";
                EXPECT_EQ(strip->getZOrder(), 150);
            }
        }
    }
    EXPECT_EQ(strips, 19);
    EXPECT_TRUE(table->next_arrow->isVisible());
    EXPECT_FALSE(table->prev_arrow->isVisible());
    // The close button is parked like the strips, since the row itself cannot be closed.
    EXPECT_GT(table->close_menu->getPosition().x, 5000);

    // Tags, none pictures and tints of a cosmetic strip and of an accessory strip.
    EXPECT_EQ(item(kCategoryBlush, 0)->getTextureName(), "blush_new_noimg.png");
    EXPECT_EQ(item(kCategoryBlush, 0, 1)->getTextureName(), "blush_new_noimg.png");
    EXPECT_EQ(item(kCategoryBlush, 30)->getTag(), 30);
    // The same tag exists in both blush strips, but only the first carries the colour as a tint;
    // its twin stays white.
    EXPECT_EQ(rgb(item(kCategoryBlush, 30)->getColor()), "8,250,154");
    EXPECT_EQ(rgb(item(kCategoryBlush, 30, 1)->getColor()), "255,255,255") << "the plain strip";
    EXPECT_EQ(item(kCategoryHair, 0), nullptr) << "the hair strip starts at 1";
    EXPECT_EQ(item(kCategoryHair, 5)->getTextureName(), "chirstmas_dressup_theme_panel_hair_ipad (5).png");
    EXPECT_EQ(item(kCategoryGoggles, 0)->getTextureName(), "dressup_panel_gogles_0.png");
}

// Runs all categories through one table, so each case also proves that the one before it was
// closed properly.
TEST_F(MakeupShelf, OpeningShowsTheFirstPageAndClosingBringsTheRowBack)
{
    struct Case {
        int id;
        void (makeup::*open)();
        float x, y;  // the open position
        // False for necklace, hat and goggles, whose strips fit on one page and so get no next
        // arrow.
        bool next;
    };
    const Case cases[] = {
        {kCategoryEyes, &makeup::eyes_metohd, 1870, 80 - 65, true},
        {kCategoryEyebrow, &makeup::eyebrow_method, 2200, 90 - 65, true},
        {kCategoryEyelash, &makeup::eyelash_metohd, 2300, 130 - 65, true},
        {kCategoryEyeshadow, &makeup::eyeshadow_method, 1000, 90 - 65, true},
        {kCategoryBlush, &makeup::blush_method, 1090, 80 - 65, true},
        {kCategoryEyeliner, &makeup::eyeliner_method, 1800, 100 - 65, true},
        {kCategoryLipstick, &makeup::lipstick_method, 1800, 130 - 145, true},
        {kCategoryEarring, &makeup::earring_method, 700, 115 - 65, true},
        {kCategoryNecklace, &makeup::nackless_method, 400, 80 - 65, false},
        {kCategoryHair, &makeup::hair_metohd, 400, 100 - 65, true},
        {kCategoryHat, &makeup::cap_method, 370, 80 - 65, false},
        {kCategoryGoggles, &makeup::eyeglass_metohd, 350, 80 - 65, false},
        {kCategoryScarf, &makeup::scarff_method, 600, 100 - 65, true},
    };
    for (const Case& c : cases) {
        // Clears what earlier cases recorded, so that exactly one tap sound can be attributed to
        // this opening.
        h->clearTrace();
        // Calls the member function through its pointer on the current table, the same as
        // (table->*c.open)().
        std::invoke(c.open, table);
        EXPECT_EQ(audioOps("playEffect", "Tap Button.mp3").size(), 1u) << c.id;
        EXPECT_EQ(table->current_category, c.id);
        for (const MenuPanel* strip : table->strips[c.id]) {
            if (strip) {
                EXPECT_FLOAT_EQ(strip->getPosition().x, c.x) << c.id;
                EXPECT_FLOAT_EQ(strip->getPosition().y, c.y) << c.id;
            }
        }
        // Visibility and the enabled state are set apart from each other, so both are checked,
        // here and for the arrows.
        EXPECT_FALSE(table->category_panel->isVisible());
        EXPECT_FALSE(table->category_panel->isEnabled());
        EXPECT_FALSE(table->prev_arrow->isVisible());
        EXPECT_EQ(table->next_arrow->isVisible(), c.next) << c.id;
        EXPECT_EQ(table->next_arrow->isEnabled(), c.next) << c.id;
        // The close button comes in at 704,335, straight above the next arrow at 704,235.
        EXPECT_FLOAT_EQ(table->close_menu->getPosition().x, 704);
        EXPECT_FLOAT_EQ(table->close_menu->getPosition().y, 400 - 65);

        // A page on, then closed and opened again: always the first page.
        if (c.next) {
            table->next_metohd();
            // Long enough for the slide to finish, so the second opening starts from a strip that
            // rests one page on.
            h->wait(0.6);
            // The opener is called again while its strip is still open. It has to reset both the
            // page counter and the position; if only one were reset, the arrows and the strip
            // would disagree.
            std::invoke(c.open, table);
            EXPECT_EQ(table->category_page[c.id], 0);
            for (const MenuPanel* strip : table->strips[c.id]) {
                if (strip) {
                    EXPECT_FLOAT_EQ(strip->getPosition().x, c.x) << c.id << " reopened";
                }
            }
        }
        // Closing undoes what the opener did, and leaves the table on the row, ready for the next
        // category.
        table->method_close();
        EXPECT_EQ(table->current_category, kCategoryRow);
        EXPECT_TRUE(table->category_panel->isVisible());
        EXPECT_TRUE(table->category_panel->isEnabled());
        EXPECT_GT(table->close_menu->getPosition().x, 5000);
        for (const MenuPanel* strip : table->strips[c.id]) {
            if (strip) {
                EXPECT_GT(strip->getPosition().x, 5000) << c.id << " parked again";
            }
        }
    }
}

// The pages count from 0, so the row, which stops at page 8, has nine. Presses beyond either end
// must change neither the counter nor the position, and an arrow is hidden and disabled at the end
// it points to.
TEST_F(MakeupShelf, ArrowsFollowThePageOfTheRowOnShow)
{
    // From a fresh table: open (or stay on the row), press next / prev, then read the counter and arrows.
    struct Case {
        const char* what;
        void (makeup::*open)();  // null: the category row
        int next, prev;
        int page;
        bool nextShown, prevShown;
        // The expected shift is this number times `step`, so blush on page 5 must have moved by -5
        // * 280 = -1400 units.
        float dxSteps;  // how far the row has moved, in page steps (left is negative)
        float step;
    };
    const Case cases[] = {
        {"row, one page", nullptr, 1, 0, 1, true, true, -1, kRowStep},
        {"row to its last page", nullptr, 8, 0, 8, false, true, -8, kRowStep},
        {"row past its last page", nullptr, 9, 0, 8, false, true, -8, kRowStep},
        {"row back past the first page", nullptr, 1, 2, 0, true, false, 0, kRowStep},
        {"blush to its last page", &makeup::blush_method, 5, 0, 5, false, true, -5, 280},
        {"blush there and one back", &makeup::blush_method, 5, 1, 4, true, true, -4, 280},
        {"eye colour to its last page", &makeup::eyes_metohd, 10, 0, 10, false, true, -10, 300},
        {"eyelash forward and back", &makeup::eyelash_metohd, 3, 3, 0, true, false, 0, 300},
        {"hair to its last page", &makeup::hair_metohd, 2, 0, 2, false, true, -2, 310},
        {"necklace has one page", &makeup::nackless_method, 1, 0, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Every case starts the game anew, so no page or position carries over from the case
        // before. The table pointer must then be fetched again.
        start();
        toActivity(3);
        table = screen<makeup>();
        ASSERT_NE(table, nullptr);
        if (c.open) {
            std::invoke(c.open, table);
        }
        // With no opener this is kCategoryRow, which stands for the row and not for a strip. The
        // lines below therefore test `c.open` or the id before they index the strips.
        const int id = table->current_category;
        // Both branches need one common type, hence the cast to gk::Node*.
        gk::Node* row = c.open ? static_cast<gk::Node*>(table->strips[id][0]) : table->category_panel;
        // From here to the end of the loop body this name hides the fixture's start(), which is
        // why the restart has to come earlier in the body.
        const float start = row->getPosition().x;
        for (int i = 0; i < c.next; ++i) {
            table->next_metohd();
            // Each slide is left to finish before the next press. Pressing during a slide gives a
            // shorter total, as the quick-press test below shows, and the distance check would
            // fail.
            h->wait(0.6);
        }
        for (int i = 0; i < c.prev; ++i) {
            table->prev_metohd();
            h->wait(0.6);
        }
        // The page is kept in two places: move_chk for the category row, and category_page,
        // indexed by category, for the strips.
        const int page = c.open ? table->category_page[id] : table->move_chk;
        EXPECT_EQ(page, c.page) << c.what;
        EXPECT_EQ(table->next_arrow->isVisible(), c.nextShown) << c.what;
        EXPECT_EQ(table->next_arrow->isEnabled(), c.nextShown) << c.what;
        EXPECT_EQ(table->prev_arrow->isVisible(), c.prevShown) << c.what;
        EXPECT_EQ(table->prev_arrow->isEnabled(), c.prevShown) << c.what;
        // The position is the result of up to ten slides, so a small absolute tolerance is allowed
        // in place of exact equality.
        EXPECT_NEAR(row->getPosition().x - start, c.dxSteps * c.step, 0.01) << c.what;
        // Where a category has a second strip, it has to stay level with the first through every
        // page.
        if (id != kCategoryRow && table->strips[id][1]) {
            EXPECT_FLOAT_EQ(table->strips[id][1]->getPosition().x, row->getPosition().x) << "both strips move";
        }
    }
}

// The row and the strips keep separate pages, yet share one pair of arrows. After each opening and
// closing, the arrows must be set again from the page of whatever is then on show.
TEST_F(MakeupShelf, ClosingKeepsTheRowsPageAndItsArrows)
{
    for (int i = 0; i < 8; ++i) {
        table->next_metohd();
        h->wait(0.6);
    }
    // Taken only after the last slide has ended, so it is the resting place of page 8 that the row
    // must still have after the strip is closed.
    const float rowX = table->category_panel->getPosition().x;
    table->eyeshadow_method();
    for (int i = 0; i < 4; ++i) {
        table->next_metohd();  // the eyeshadow's last page
        h->wait(0.6);
    }
    EXPECT_FALSE(table->next_arrow->isVisible());
    table->method_close();
    EXPECT_EQ(table->move_chk, 8);
    EXPECT_FLOAT_EQ(table->category_panel->getPosition().x, rowX);
    // Still hidden, but now because the row itself is on its last page and no longer because of
    // the eyeshadow strip.
    EXPECT_FALSE(table->next_arrow->isVisible());
    EXPECT_TRUE(table->prev_arrow->isVisible());

    // Blush opens after a strip that was on its last page: its next arrow works.
    table->blush_method();
    EXPECT_TRUE(table->next_arrow->isVisible());
    EXPECT_TRUE(table->next_arrow->isEnabled());
    table->next_metohd();
    // Read with no wait after the press: the counter changes at once, not when the slide ends. The
    // count of 1 also shows that blush kept its own page, apart from the row's 8.
    EXPECT_EQ(table->category_page[kCategoryBlush], 1);
}

// The counter and the position can part ways: a press counts a whole page at once, while the
// distance depends on how far the earlier slide had come.
TEST_F(MakeupShelf, TwoQuickPressesMoveLessThanTwoStepsButCountTwoPages)
{
    const float start = table->category_panel->getPosition().x;
    table->next_metohd();
    // Shorter than the slide, so the second press lands while the row is still moving.
    h->wait(0.2);
    table->next_metohd();
    h->wait(1.0);
    EXPECT_EQ(table->move_chk, 2);
    const float moved = start - table->category_panel->getPosition().x;
    // More than one step and less than two fits a second slide that goes one full step from
    // wherever the row then was. If the first slide had covered 0.4 of a step, the total would be
    // 1.4 steps.
    EXPECT_GT(moved, kRowStep);
    EXPECT_LT(moved, 2 * kRowStep);
    // The arrow pulses back to its size.
    EXPECT_FLOAT_EQ(table->next_arrow->getScaleX(), table->meanScale());
}

// Closing has to end a running slide as well as move the strips away, or the slide would go on
// setting the position after the strip was parked.
TEST_F(MakeupShelf, AStripClosedWhileSlidingStaysParked)
{
    table->lipstick_method();
    table->next_metohd();
    // Keeps the slide unfinished at the moment of closing, which is the case under test.
    h->wait(0.1);
    table->method_close();
    // Gives a slide that survived the closing enough time to show itself before the positions are
    // read.
    h->wait(1.0);
    for (const MenuPanel* strip : table->strips[kCategoryLipstick]) {
        EXPECT_GT(strip->getPosition().x, 5000) << "the slide must not carry it back onto the shelf";
    }
    table->lipstick_method();
    h->wait(1.0);
    // The strip is back at its opening x even after another second, so no remnant of the old slide
    // shifts it off the first page.
    EXPECT_FLOAT_EQ(table->strips[kCategoryLipstick][0]->getPosition().x, 1800);
}

// The tests above call the openers directly; this one goes through a touch, so it also covers the
// link from a button to its method.
TEST_F(MakeupShelf, ButtonsOfTheRowOpenTheirCategoriesByTouch)
{
    // The first button of the row on its first page, touched where it shows.
    gk::Node* eyes = table->category_panel->getChildren().front().get();
    float x = 0, y = 0;
    gk::Harness::centreOf(*eyes, x, y);
    // centreOf writes the button's centre into x and y. These two checks make sure it lies within
    // the 768-unit width, as a touch outside could not reach the button.
    ASSERT_GT(x, 0);
    ASSERT_LT(x, 768);
    h->tap(x, y);
    EXPECT_EQ(table->current_category, kCategoryEyes);
    // The close button brings the row back.
    gk::Harness::centreOf(*table->close_button, x, y);
    h->tap(x, y);
    EXPECT_EQ(table->current_category, kCategoryRow);
}
