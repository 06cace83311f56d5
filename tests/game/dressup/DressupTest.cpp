// The dress-up room: the girl rebuilt from the look, the category pages, opening and scrolling the
// item lists, putting items on, and tinting them with the six colour sliders.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "shell/AppGlobals.h"
#include "GameTestSupport.h"
#include "shell/MenuPanel.h"
#include "dressup/dressup.h"
#include "dressup/dressupTables.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

using dressupTables::kindOf;
using dressupTables::kListActions;
using dressupTables::listData;

// Opens list `list` as its category button does. (Out of line: written inside the tests' loops, the
// member-pointer call gave the sanitizer build a wrong fixture pointer.)
[[gnu::noinline]] void openList(dressup* room, int list)
{
    // The table row indexed by the list number holds the member function that opens that list.
    // Calling it directly needs no button on screen, so a list of the second page opens without
    // turning the page first.
    void (dressup::*open)() = kListActions[list].open;
    (room->*open)();
}

float squashedY(float y) { return 512 + (y - 512) * 0.85f; }

// Turns a colour into "r,g,b" text, so that one comparison covers all three channels and a failed
// check prints the whole colour.
std::string colourText(gk::Color3B c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// One coordinate beyond 5000 is enough, so the check does not depend on which way a node was moved
// off the canvas. Visibility plays no part: a hidden node at an ordinary position does not count
// as parked.
bool parked(const gk::Node* node) { return node->getPosition().x > 5000 || node->getPosition().y > 5000; }

gk::ControlSlider* const* sliderGlobals()
{
    // The table holds the addresses of the globals and not their values, because it is filled once
    // while the globals take new sliders when another room is built.
    static gk::ControlSlider** all[] = {&slider,       &slider_hair,    &slider_cap,
                                        &slider_scaff, &slider_handbag, &slider_shoues};
    // The array is static and refilled on each call, so it shows the sliders as they were at the
    // latest call. After entering another room, call the function again instead of reusing what an
    // earlier call returned.
    static gk::ControlSlider* values[6];
    for (int i = 0; i < 6; ++i) values[i] = *all[i];
    return values;
}

class Dressup : public gametest::GameTest {
protected:
    /// To the select screen, then `look` (the select screen has just reset the look), then the room.
    dressup* enter(const std::function<void()>& look = {})
    {
        toSelect();
        for (int i = 1; i < 4; ++i) {
            h->tap(700, squashedY(401));
        }
        // The look has to be written between the three taps and the last one: earlier it would be
        // lost to the reset, later the room would already have been built without it.
        if (look) look();
        h->tap(384, squashedY(390));
        // Gives the change of screen time to finish before the room is asked for. The tests check
        // the result for null before they use it.
        h->wait(1.2);
        return screen<dressup>();
    }
    /// Taps a node of the room where the child would (its bounding box's centre on the canvas).
    void tapNode(const gk::Node* node)
    {
        // The centre is worked out at the moment of the tap and the tap goes through the canvas,
        // not straight to the node's action. The node therefore has to be on the canvas, visible
        // and enabled to react.
        float x = 0, y = 0;
        gk::Harness::centreOf(*node, x, y);
        h->tap(x, y);
    }
    /// The room's sparkle bursts now in the scene.
    int sparkles() const
    {
        int n = 0;
        for (gk::Node* node : h->findByClass("ParticleSystemQuad")) {
            n += node->getZOrder() == 5000 ? 1 : 0;
        }
        return n;
    }
};

// --- creation ---------------------------------------------------------------------------------------

struct FaceCase {
    // Printed with each failed check, since the rows share one test and a bare colour mismatch
    // would not tell which look was in force.
    const char* what;
    // Runs as the callback of enter(), so a row writes only the values it is about and leaves the
    // rest as the select screen's reset put them.
    std::function<void()> look;
    const char* iris;
    const char* browLeft;
    const char* browRight;
    const char* lips;
    // The z order shows the lipstick rule a second way: 10 when a chosen colour is worn, 0 for
    // plain lips.
    int lipsZ;
    const char* lashes;
};

// The rows pair a look with the colours the face must then have. A triple counts as chosen only if
// no channel is 0: 10,20,30 tints the iris, while 10,0,30 leaves it at 50,240,255. For brows and
// lips a flag must also be 2.
const FaceCase kFaces[] = {
    {"fresh look", [] {}, "50,240,255", "2,2,2", "2,2,2", "255,160,160", 0, "1,1,1"},
    {"iris chosen", [] { var_eye_r = 10, var_eye_g = 20, var_eye_b = 30; }, "10,20,30", "2,2,2", "2,2,2", "255,160,160",
     0, "1,1,1"},
    {"iris with a channel of 0 is not chosen", [] { var_eye_r = 10, var_eye_g = 0, var_eye_b = 30; }, "50,240,255",
     "2,2,2", "2,2,2", "255,160,160", 0, "1,1,1"},
    {"none eyebrow: brown left, dark right",
     [] {
         // With the flag at 1 the stored triple is passed over: the left brow becomes 197,97,20
         // and not 90,90,90, while the right one keeps 2,2,2.
         noeyebrow = 1;
         var_eyebrow_left_r = var_eyebrow_left_g = var_eyebrow_left_b = 90;
     },
     "50,240,255", "197,97,20", "2,2,2", "255,160,160", 0, "1,1,1"},
    {"eyebrow colours chosen",
     [] {
         // With the flag at 2 the two triples are used. They differ by one in each channel, so a
         // mix-up of left and right would show.
         noeyebrow = 2;
         var_eyebrow_left_r = 90, var_eyebrow_left_g = 60, var_eyebrow_left_b = 30;
         var_eyebrow_right_r = 91, var_eyebrow_right_g = 61, var_eyebrow_right_b = 31;
     },
     "50,240,255", "90,60,30", "91,61,31", "255,160,160", 0, "1,1,1"},
    {"eyebrow colour unchosen on one side",
     [] {
         // Only the right triple is written, so the left brow must stay at 2,2,2: each side is
         // decided by its own triple although both share the flag.
         noeyebrow = 2;
         var_eyebrow_right_r = 91, var_eyebrow_right_g = 61, var_eyebrow_right_b = 31;
     },
     "50,240,255", "2,2,2", "91,61,31", "255,160,160", 0, "1,1,1"},
    {"brow colours kept without the flag", [] { var_eyebrow_left_r = var_eyebrow_left_g = var_eyebrow_left_b = 90; },
     "50,240,255", "2,2,2", "2,2,2", "255,160,160", 0, "1,1,1"},
    {"lipstick chosen: raised above the teeth",
     [] {
         // The flag at 2 brings the stored colour into use and lifts the lips to z order 10.
         nolipstick = 2;
         var_lipstick_r = 200, var_lipstick_g = 30, var_lipstick_b = 90;
     },
     "50,240,255", "2,2,2", "2,2,2", "200,30,90", 10, "1,1,1"},
    {"none lipstick after a colour: plain lips",
     [] {
         // Same triple as in the row before, but the flag at 1 wins over it: the lips go back to
         // 255,160,160 and z order 0.
         nolipstick = 1;
         var_lipstick_r = 200, var_lipstick_g = 30, var_lipstick_b = 90;
     },
     "50,240,255", "2,2,2", "2,2,2", "255,160,160", 0, "1,1,1"},
    {"eyelash colour chosen", [] { chk_eyelash = 1; }, "50,240,255", "2,2,2", "2,2,2", "255,160,160", 0, "0,0,0"},
};

TEST_F(Dressup, TheFaceComesFromTheLookWithEachColourRule)
{
    for (const FaceCase& c : kFaces) {
        // Each row begins again with start() and a newly built room, because the face is read from
        // the look when the room is created.
        start();
        dressup* room = enter(c.look);
        ASSERT_NE(room, nullptr) << c.what;
        EXPECT_EQ(colourText(room->iris->getColor()), c.iris) << c.what;
        EXPECT_EQ(colourText(room->browLeft->getColor()), c.browLeft) << c.what;
        EXPECT_EQ(colourText(room->browRight->getColor()), c.browRight) << c.what;
        EXPECT_EQ(colourText(room->lips->getColor()), c.lips) << c.what;
        EXPECT_EQ(room->lips->getZOrder(), c.lipsZ) << c.what;
        // Full opacity and visibility are expected in every row, so "none" means lips in their
        // plain colour and not lips that are gone.
        EXPECT_EQ(room->lips->getOpacity(), 255) << c.what;
        EXPECT_TRUE(room->lips->isVisible()) << c.what;
        EXPECT_EQ(colourText(room->lashesLeft->getColor()), c.lashes) << c.what;
        EXPECT_EQ(colourText(room->lashesRight->getColor()), c.lashes) << c.what;
    }
}

TEST_F(Dressup, TheOutfitComesFromTheLookButShoesAndHandbagStartAfreshOnEveryVisit)
{
    // The flag must still be 0 here, since the check after entering shows that building the room
    // is what sets it to 1.
    ASSERT_EQ(G_Level_Maintain, 0);
    // The look mixes triples that must be used with ones that must not. The hat's has a 0 channel,
    // and the shoes' and handbag's are complete but belong to the two kinds that start afresh, so
    // all three must come out white.
    dressup* room = enter([] {
        var_dress_pass = 3, var_hair_pass = 4, var_earring_pass = 2, var_cap_pass = 1;
        var_scaf_pass = 5, var_nackless_pass = 4, var_gogles_pass = 3, var_handbag_pass = 2;
        var_color_pass_dress_r = 220, var_color_pass_dress_g = 20, var_color_pass_dress_b = 60;
        var_color_pass_hair_r = 50, var_color_pass_hair_g = 100, var_color_pass_hair_b = 10;
        var_color_pass_cap_r = 0, var_color_pass_cap_g = 100, var_color_pass_cap_b = 10;  // not chosen
        var_color_pass_scaff_r = 139, var_color_pass_scaff_g = 255, var_color_pass_scaff_b = 20;
        var_color_pass_shoues_r = 1, var_color_pass_shoues_g = 2, var_color_pass_shoues_b = 3;
        var_color_pass_handbag_r = 4, var_color_pass_handbag_g = 5, var_color_pass_handbag_b = 6;
    });
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(G_Level_Maintain, 1);
    struct Expect {
        int list;
        int tag;
        const char* colour;
        int z;
        float x, y;
    };
    // The shoes are expected at tag 1 and the handbag at tag 0, although the look says handbag 2.
    // The necklace, earrings and goggles have no triple in the look above and stay white.
    const Expect worn[] = {
        {kListShoes, 1, "255,255,255", 0, 437, 215},   {kListDress, 3, "220,20,60", 0, 469, 546},
        {kListHair, 4, "50,100,10", 13, 442, 778},     {kListEarring, 2, "255,255,255", 14, 447, 852},
        {kListHandbag, 0, "255,255,255", 0, 638, 490}, {kListHat, 1, "255,255,255", 15, 455, 915},
        {kListScarf, 5, "139,255,20", 0, 454, 730},    {kListNecklace, 4, "255,255,255", 0, 449, 767},
        {kListGoggles, 3, "255,255,255", 0, 446, 874},
    };
    for (const Expect& e : worn) {
        const gk::Sprite* sprite = room->worn[e.list];
        // The expected texture name is put together from the kind's name pattern and the tag, so a
        // wrong item number shows up as a wrong file name.
        EXPECT_EQ(sprite->getTextureName(), gamedata::numbered(kindOf(e.list).worn, e.tag)) << e.list;
        EXPECT_EQ(colourText(sprite->getColor()), e.colour) << e.list;
        EXPECT_EQ(sprite->getZOrder(), e.z) << e.list;
        EXPECT_FLOAT_EQ(sprite->getPosition().x, e.x) << e.list;
        EXPECT_FLOAT_EQ(sprite->getPosition().y, e.y) << e.list;
    }
    EXPECT_EQ(var_handbag_pass, 2) << "the look keeps it; the room just does not show it";
    EXPECT_EQ(room->chosen_shoes, 1);
}

TEST_F(Dressup, TheMakeupTablesNextButtonBringsItsLookIntoTheRoom)
{
    toActivity(3);
    ASSERT_EQ(h->getRunningLayerName(), "makeup");
    // What the table's picks and strokes leave in the look.
    var_cap_pass = 3, var_hair_pass = 4, var_gogles_pass = 2;
    // The flag has to be 2 along with the triple, otherwise the room would show plain lips and the
    // check on 135,38,37 would fail.
    nolipstick = 2, var_lipstick_r = 135, var_lipstick_g = 38, var_lipstick_b = 37;
    var_eye_r = 80, var_eye_g = 40, var_eye_b = 200;
    // This time the room is entered from the makeup screen, so the select screen's reset does not
    // come in between and the values just written are the ones the room reads.
    h->tap(680, squashedY(1000));
    h->frames(1);
    dressup* room = screen<dressup>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->worn[kListHat]->getTextureName(), gamedata::numbered(kindOf(kListHat).worn, 3));
    EXPECT_EQ(room->worn[kListHair]->getTextureName(), gamedata::numbered(kindOf(kListHair).worn, 4));
    EXPECT_EQ(room->worn[kListGoggles]->getTextureName(), gamedata::numbered(kindOf(kListGoggles).worn, 2));
    EXPECT_EQ(colourText(room->lips->getColor()), "135,38,37");
    EXPECT_EQ(colourText(room->iris->getColor()), "80,40,200");
}

TEST_F(Dressup, TheRoomOpensOnTheDressListWithItsButtonsArrowsAndSliders)
{
    dressup* room = enter();
    ASSERT_NE(room, nullptr);
    // The text streamed after the check is evaluated only when the check fails, that is when the
    // list has an entry, so front() is not called on an empty list.
    EXPECT_TRUE(h->events("error").empty()) << h->events("error").front().text("text");
    EXPECT_EQ(room->colour_category, kColourDress);
    EXPECT_EQ(room->open_list, kListDress);
    EXPECT_EQ(room->category_page, 1);
    // Lists are numbered from 1 up to and including the count, and the room's arrays of buttons
    // and panels use the same numbers. Only list_scroll counts from 0.
    for (int list = 1; list <= kDressupListCount; ++list) {
        const gk::MenuItemImage* button = room->categoryButtons[list];
        const bool firstPage = listData(list).page == 1;
        EXPECT_EQ(button->isVisible(), firstPage) << listData(list).button;
        EXPECT_EQ(button->isEnabled(), firstPage) << listData(list).button;
        EXPECT_FLOAT_EQ(button->getScaleX(), 0.6f);
        // The position is read from the button's parent, which is the node that was placed; the
        // button itself carries the scale.
        EXPECT_FLOAT_EQ(button->getParent()->getPosition().x, 715);
        EXPECT_FLOAT_EQ(button->getParent()->getPosition().y, listData(list).buttonY);

        const MenuPanel* panel = room->lists[list];
        EXPECT_EQ(panel->getZOrder(), 150);
        EXPECT_EQ(parked(panel), list != kListDress) << list;
        // The first item's size stands for the size of one cell. The panel must measure a cells
        // across and b cells up, and hold one child for each tag from first to last, both
        // included.
        const gk::Size item = room->listItems[list][kindOf(list).first]->getContentSize();
        EXPECT_FLOAT_EQ(panel->getContentSize().width, static_cast<float>(listData(list).a) * item.width) << list;
        EXPECT_FLOAT_EQ(panel->getContentSize().height, static_cast<float>(listData(list).b) * item.height) << list;
        EXPECT_EQ(static_cast<int>(panel->getChildrenCount()), kindOf(list).last - kindOf(list).first + 1);
    }
    EXPECT_FLOAT_EQ(room->lists[kListDress]->getPosition().x, 100);
    EXPECT_FLOAT_EQ(room->lists[kListDress]->getPosition().y, 300);
    // A shown arrow must be both visible and enabled. For a hidden one the two are joined with
    // "or" under EXPECT_FALSE, so it fails if either is still on.
    EXPECT_TRUE(room->pageDownArrow->isVisible() && room->pageDownArrow->isEnabled());
    EXPECT_FALSE(room->pageUpArrow->isVisible() || room->pageUpArrow->isEnabled());
    EXPECT_TRUE(room->listDownArrow->isVisible() && room->listDownArrow->isEnabled());
    EXPECT_FALSE(room->listUpArrow->isVisible() || room->listUpArrow->isEnabled());

    gk::ControlSlider* const* sliders = sliderGlobals();
    for (int i = 0; i < 6; ++i) {
        gk::ControlSlider* s = sliders[i];
        ASSERT_NE(s, nullptr) << i;
        // The sliders belong to the room and not to a list panel, so parking or scrolling a panel
        // does not move them.
        EXPECT_EQ(s->getParent(), room);
        EXPECT_FLOAT_EQ(s->getMinimumValue(), 0);
        EXPECT_FLOAT_EQ(s->getMaximumValue(), 255);
        EXPECT_FLOAT_EQ(s->getValue(), 0);
        EXPECT_FLOAT_EQ(s->getRotation(), -90);
        EXPECT_FLOAT_EQ(s->getScaleX(), 0.6f);
        EXPECT_FLOAT_EQ(s->getScaleY(), 0.6f);
        EXPECT_EQ(s->getTag(), 1);
        EXPECT_EQ(s->getZOrder(), 50);
        // Index 0 is the dress slider, the only one in place because the room opens on the dress
        // list.
        EXPECT_EQ(parked(s), i != 0) << i;
    }
    EXPECT_FLOAT_EQ(slider->getPosition().x, 270);
    EXPECT_FLOAT_EQ(slider->getPosition().y, 510);
    EXPECT_EQ(colourText(room->worn[kListDress]->getColor()), "255,255,255") << "building the sliders tints nothing";
}

// --- categories and pages ---------------------------------------------------------------------------

struct CategoryCase {
    int list;
    int colourCategory;  // after opening it right after the room opened (1 where it leaves it)
    bool downArrow;
    gk::ControlSlider** slider;  // the one put beside the list, or null
};

// The table is set up before any room exists, when there is no slider to point at yet. It
// therefore keeps the addresses of the globals, and the test reads through them once the room is
// built.
const CategoryCase kCategories[] = {
    {kListDress, kColourDress, true, &slider},
    {kListHair, kColourHair, true, &slider_hair},
    {kListEarring, kColourDress, false, nullptr},
    {kListNecklace, kColourDress, false, nullptr},
    {kListHat, kColourHat, false, &slider_cap},
    {kListScarf, kColourScarf, true, &slider_scaff},
    {kListHandbag, kColourHandbag, true, &slider_handbag},
    {kListGoggles, kColourDress, true, nullptr},
    {kListShoes, kColourShoes, true, &slider_shoues},
};

TEST_F(Dressup, TappingACategoryButtonOpensItsListAloneWithItsSlider)
{
    for (const CategoryCase& c : kCategories) {
        start();
        dressup* room = enter();
        ASSERT_NE(room, nullptr);
        // Start from a scrolled hair list, so that the reset of every counter shows.
        room->open_list = kListHair;
        // The counters are indexed from 0 while lists are numbered from 1, hence the minus one.
        room->list_scroll[kListHair - 1] = 2;
        // Buttons of the second page are hidden and disabled while the first is shown, so a tap on
        // one needs the page turned first.
        if (listData(c.list).page == 2) {
            tapNode(room->pageDownArrow);
        }
        h->clearTrace();
        tapNode(room->categoryButtons[c.list]);
        const char* name = listData(c.list).button;
        EXPECT_EQ(room->open_list, c.list) << name;
        EXPECT_EQ(room->colour_category, c.colourCategory) << name;
        for (int steps : room->list_scroll) EXPECT_EQ(steps, 0) << name;
        for (int list = 1; list <= kDressupListCount; ++list) {
            EXPECT_EQ(parked(room->lists[list]), list != c.list) << name << " list " << list;
        }
        EXPECT_FLOAT_EQ(room->lists[c.list]->getPosition().x, static_cast<float>(listData(c.list).start.x)) << name;
        EXPECT_FLOAT_EQ(room->lists[c.list]->getPosition().y, static_cast<float>(listData(c.list).start.y)) << name;
        EXPECT_TRUE(room->item_backdrop->isVisible());
        for (gk::ControlSlider* s : {slider, slider_hair, slider_cap, slider_scaff, slider_handbag, slider_shoues}) {
            // A null entry means the list has no slider of its own. The first half of the
            // condition keeps it from being dereferenced, and all six sliders must then be parked,
            // as with the earrings.
            const bool own = c.slider && s == *c.slider;
            EXPECT_EQ(parked(s), !own) << name;
        }
        EXPECT_EQ(room->listDownArrow->isVisible(), c.downArrow) << name;
        EXPECT_EQ(room->listDownArrow->isEnabled(), c.downArrow) << name;
        EXPECT_FALSE(room->listUpArrow->isVisible()) << name;
        EXPECT_EQ(audioOps("playEffect", "Tap Button.mp3").size(), 1u) << name;
        // The button pulses up and back down to its size.
        EXPECT_GT(room->categoryButtons[c.list]->getScaleX(), 0.6f) << name;
        h->wait(1.1);
        EXPECT_FLOAT_EQ(room->categoryButtons[c.list]->getScaleX(), 0.6f) << name;
    }
}

TEST_F(Dressup, EarringsNecklaceAndGogglesKeepTheLastTintableCategory)
{
    dressup* room = enter();
    ASSERT_NE(room, nullptr);
    // Opening the hair list moves the category away from the dress, so the loop can tell "left
    // alone" from "set back to the dress", which is what the room starts with.
    room->display_hair();
    for (auto open : {&dressup::display_earring, &dressup::display_nackless, &dressup::display_gogles}) {
        (room->*open)();
        EXPECT_EQ(room->colour_category, kColourHair);
    }
}

TEST_F(Dressup, OpeningTheHatOrScarfListRetintsItFromTheLook)
{
    dressup* room = enter();
    ASSERT_NE(room, nullptr);
    // An odd colour is put on both sprites first, so the white expected for the scarf proves that
    // it was tinted anew and not merely left untouched.
    room->worn[kListHat]->setColor({1, 2, 3});
    room->worn[kListScarf]->setColor({1, 2, 3});
    var_color_pass_cap_r = 50, var_color_pass_cap_g = 117, var_color_pass_cap_b = 150;
    var_color_pass_scaff_r = 0, var_color_pass_scaff_g = 9, var_color_pass_scaff_b = 9;
    room->display_cap();
    room->display_scarff();
    EXPECT_EQ(colourText(room->worn[kListHat]->getColor()), "50,117,150");
    EXPECT_EQ(colourText(room->worn[kListScarf]->getColor()), "255,255,255") << "a triple with a 0 is no colour";
}

TEST_F(Dressup, ThePageArrowsSwapTheTwoPagesOfCategoryButtons)
{
    dressup* room = enter();
    ASSERT_NE(room, nullptr);
    // A list other than the opening one is chosen, so the check at the end shows that turning
    // pages leaves the open list as it is.
    room->display_hair();
    h->clearTrace();
    // From page 1 the sequence goes forward, back and forward again, so each arrow is used and the
    // down arrow is shown to work after a return.
    for (int page : {2, 1, 2}) {
        tapNode(page == 2 ? room->pageDownArrow : room->pageUpArrow);
        EXPECT_EQ(room->category_page, page);
        EXPECT_EQ(room->pageDownArrow->isVisible() && room->pageDownArrow->isEnabled(), page == 1);
        EXPECT_EQ(room->pageUpArrow->isVisible() && room->pageUpArrow->isEnabled(), page == 2);
        for (int list = 1; list <= kDressupListCount; ++list) {
            const bool shown = listData(list).page == page;
            EXPECT_EQ(room->categoryButtons[list]->isVisible(), shown) << page << " " << list;
            EXPECT_EQ(room->categoryButtons[list]->isEnabled(), shown) << page << " " << list;
        }
    }
    EXPECT_EQ(room->open_list, kListHair);
    EXPECT_TRUE(audioOps("playEffect").empty()) << "turning a page is silent";
}

// --- scrolling --------------------------------------------------------------------------------------

struct ScrollCase {
    int list;
    const char* taps;  // 'd' down arrow, 'u' up arrow, in order, one second apart
    int steps;  // the counter afterwards
    bool down, up;  // arrows shown afterwards
};

// The counter stays within 0 and 2. "ddd" stops at 2, "u" stays at 0, and "ddud" goes 1, 2, 1, 2.
// At 0 only the down arrow shows, at 2 only the up arrow, at 1 both.
const ScrollCase kScrolls[] = {
    {kListDress, "d", 1, true, true},     {kListDress, "dd", 2, false, true},   {kListDress, "ddd", 2, false, true},
    {kListDress, "ddu", 1, true, true},   {kListDress, "ddud", 2, false, true}, {kListDress, "du", 0, true, false},
    {kListDress, "u", 0, true, false},    {kListHair, "dd", 2, false, true},    {kListScarf, "d", 1, true, true},
    {kListHandbag, "ddu", 1, true, true}, {kListGoggles, "dd", 2, false, true}, {kListShoes, "dud", 1, true, true},
};

TEST_F(Dressup, TheListArrowsScrollTheOpenListStepByStepWithinTwoSteps)
{
    for (const ScrollCase& c : kScrolls) {
        start();
        dressup* room = enter();
        ASSERT_NE(room, nullptr);
        openList(room, c.list);
        h->wait(0.5);
        h->clearTrace();
        for (const char* tap = c.taps; *tap; ++tap) {
            // A tap on a hidden arrow would reach nothing, so the scroll methods are called as the
            // arrows' actions are.
            if (*tap == 'd')
                room->next_metohd();
            else
                room->prev_metohd();
            // One second lets the list come to rest before the next call, so the position checked
            // below is a final one.
            h->wait(1.0);
        }
        const std::string what = std::string(listData(c.list).button) + " " + c.taps;
        EXPECT_EQ(room->list_scroll[c.list - 1], c.steps) << what;
        const gk::Vec2 start = designPoint(listData(c.list).start);
        EXPECT_FLOAT_EQ(room->lists[c.list]->getPosition().x, start.x) << what;
        // Scrolling down raises the panel by one step per count. The dress list starts at 300 with
        // a step of 300, so two steps put it at 900.
        EXPECT_FLOAT_EQ(room->lists[c.list]->getPosition().y,
                        start.y + c.steps * static_cast<float>(listData(c.list).step))
            << what;
        EXPECT_EQ(room->listDownArrow->isVisible(), c.down) << what;
        EXPECT_EQ(room->listDownArrow->isEnabled(), c.down) << what;
        EXPECT_EQ(room->listUpArrow->isVisible(), c.up) << what;
        // Every call sounds, even one that cannot scroll further: "ddd" gives three sounds but
        // only two steps.
        EXPECT_EQ(audioOps("playEffect", "Tap Button.mp3").size(), std::strlen(c.taps)) << what;
        // The logged number is the first counter, which belongs to the dress list, whichever list
        // is open.
        EXPECT_EQ(logCount("value of move_chk is " + std::to_string(room->list_scroll[0])) > 0, true) << what;
    }
}

TEST_F(Dressup, TappingTheDownArrowTwiceQuicklyStillEndsTwoWholeStepsUp)
{
    dressup* room = enter();
    ASSERT_NE(room, nullptr);
    tapNode(room->listDownArrow);
    h->frames(3);
    room->next_metohd();  // the arrow pulses under the finger; its action is what a tap runs
    h->wait(1.0);
    EXPECT_EQ(room->list_scroll[0], 2);
    // The second step begins while the first is still under way. The end must still be a whole two
    // steps, 300 + 600 = 900, and not one step added to a halfway position.
    EXPECT_FLOAT_EQ(room->lists[kListDress]->getPosition().y, 300 + 2 * 300);
}

TEST_F(Dressup, OpeningAnotherListMidScrollLeavesTheOldOneParked)
{
    dressup* room = enter();
    ASSERT_NE(room, nullptr);
    room->next_metohd();
    // Five frames leave the dress list partly scrolled. The full second after the switch then
    // gives a leftover movement time to pull the panel back, which must not happen.
    h->frames(5);
    room->display_hair();
    h->wait(1.0);
    EXPECT_TRUE(parked(room->lists[kListDress]));
    EXPECT_FLOAT_EQ(room->lists[kListHair]->getPosition().y, 200);
}

TEST_F(Dressup, TheHatListFitsWithoutArrows)
{
    dressup* room = enter();
    ASSERT_NE(room, nullptr);
    room->display_cap();
    h->frames(1);
    // Every item lies on the canvas (the layer's squash included).
    for (const gk::RefPtr<gk::Node>& item : room->lists[kListHat]->getChildren()) {
        const gk::Size size = item->getContentSize();
        const gk::Vec2 low = item->convertToWorldSpace({0, 0});
        const gk::Vec2 high = item->convertToWorldSpace({size.width, size.height});
        // Taking the smaller and larger of the two corner heights makes the check independent of
        // which corner ends up higher on the canvas.
        EXPECT_GE(std::min(low.y, high.y), 0.f) << item->getTag();
        EXPECT_LE(std::max(low.y, high.y), 1024.f) << item->getTag();
    }
    EXPECT_FALSE(room->listDownArrow->isVisible());
    EXPECT_FALSE(room->listUpArrow->isVisible());
}

}  // namespace
