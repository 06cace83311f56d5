// Putting items on in the dress-up room, and tinting them with the six colour sliders.

#include <gtest/gtest.h>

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
    // The opening method also sets the tintable category, which decides whether most sliders act,
    // so tests on colour go through here before they move a slider.
    void (dressup::*open)() = kListActions[list].open;
    (room->*open)();
}

// Picks item `tag` of list `list` as a tap on it would.
[[gnu::noinline]] void wearItem(dressup* room, int list, int tag)
{
    // The method gets the room's own item node, just as the menu would pass it. No hit test is
    // involved, so items scrolled off the canvas can be picked as well.
    void (dressup::*wear)(gk::MenuItem*) = kListActions[list].wearMethod;
    (room->*wear)(room->listItems[list][tag]);
}

// Converts a height of the unsquashed layout to the canvas: 390 becomes 512 - 122 * 0.85 = 408.3,
// the height of the tap that enters the room.
float squashedY(float y) { return 512 + (y - 512) * 0.85f; }

std::string colourText(gk::Color3B c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
// Writes a stored triple in the same form as colourText, so one expected string can be held
// against both the sprite and the look. It takes pointers and reads the globals at the time of the
// call.
std::string tripleText(const int* r, const int* g, const int* b)
{
    return std::to_string(*r) + "," + std::to_string(*g) + "," + std::to_string(*b);
}

class DressupWear : public gametest::GameTest {
protected:
    // The base class has to be set up first, because enter() already needs the harness. A fatal
    // failure here makes the framework skip the test body, so the tests can use the room without
    // checking it again.
    void SetUp() override
    {
        GameTest::SetUp();
        room = enter();
        ASSERT_NE(room, nullptr);
    }
    dressup* enter()
    {
        toSelect();
        for (int i = 1; i < 4; ++i) {
            h->tap(700, squashedY(401));
        }
        h->tap(384, squashedY(390));
        h->wait(1.2);
        return screen<dressup>();
    }
    /// Picks item `tag` of `list` as a tap on it would.
    void pick(int list, int tag) { wearItem(room, list, tag); }
    /// The room's sparkle bursts now in the scene.
    std::vector<gk::ParticleSystemQuad*> sparkles() const
    {
        std::vector<gk::ParticleSystemQuad*> out;
        for (gk::Node* node : h->findByClass("ParticleSystemQuad")) {
            // Other particle systems may be in the scene, so the bursts are told apart by their z
            // order of 5000.
            if (node->getZOrder() == 5000) out.push_back(static_cast<gk::ParticleSystemQuad*>(node));
        }
        return out;
    }

    // Points at the room made in SetUp and does not own it. A test that calls start() again must
    // assign it anew before using it.
    dressup* room = nullptr;
};

// --- wearing ----------------------------------------------------------------------------------------

struct WearCase {
    int list;
    int tag;
    const int* stored;  // null: the room's own chosen_shoes
};

// Each of the nine kinds appears once. The shoes have no place in the look, so their row is null
// and the test reads the room's own field instead.
const WearCase kWears[] = {
    {kListDress, 4, &var_dress_pass},       {kListHair, 5, &var_hair_pass},      {kListEarring, 3, &var_earring_pass},
    {kListNecklace, 2, &var_nackless_pass}, {kListHat, 4, &var_cap_pass},        {kListScarf, 1, &var_scaf_pass},
    {kListHandbag, 5, &var_handbag_pass},   {kListGoggles, 0, &var_gogles_pass}, {kListShoes, 3, nullptr},
};

TEST_F(DressupWear, EachPickPutsTheItemOnKeepsItPulsesItAndSparklesOnce)
{
    for (const WearCase& c : kWears) {
        const std::string name = listData(c.list).button;
        openList(room, c.list);
        h->wait(0.5);
        // Clears the sounds made by opening the list, so the single voice clip counted below can
        // only come from the pick.
        h->clearTrace();
        pick(c.list, c.tag);
        EXPECT_EQ(c.stored ? *c.stored : room->chosen_shoes, c.tag) << name;
        EXPECT_EQ(room->worn[c.list]->getTextureName(), gamedata::numbered(kindOf(c.list).worn, c.tag)) << name;
        EXPECT_EQ(audioOps("playEffect", "DV_vocal_50.mp3").size(), 1u) << name;
        const auto bursts = sparkles();
        // Stops the test unless there is exactly one burst, since the next lines read the first
        // element.
        ASSERT_EQ(bursts.size(), 1u) << name;
        EXPECT_FLOAT_EQ(bursts[0]->getPosition().x, static_cast<float>(listData(c.list).sparkleAt.x)) << name;
        EXPECT_FLOAT_EQ(bursts[0]->getPosition().y, static_cast<float>(listData(c.list).sparkleAt.y)) << name;
        EXPECT_FLOAT_EQ(bursts[0]->getDuration(), 0.5f) << name << ": a short burst, not endless stars";
        // One frame is needed for the pulse to change the scale, and a tenth of a second later it
        // must be back at 1. The other items have to stay at 1 throughout.
        h->frames(1);
        const float base = static_cast<float>(listData(c.list).itemScale);
        for (int tag = kindOf(c.list).first; tag <= kindOf(c.list).last; ++tag) {
            const float scale = room->listItems[c.list][tag]->getScaleX();
            if (tag == c.tag)
                EXPECT_GT(scale, 1.0f) << name << " picked item pulses";
            else
                EXPECT_FLOAT_EQ(scale, 1.0f) << name << " item " << tag << " (created at " << base << ")";
        }
        h->wait(0.1);
        EXPECT_FLOAT_EQ(room->listItems[c.list][c.tag]->getScaleX(), 1.0f) << name;
        // The burst stops emitting after half a second and leaves once its last star has gone.
        for (int i = 0; i < 60 && !sparkles().empty(); ++i) h->wait(0.5);
        // The loop above gives the burst up to 60 waits of half a second, 30 seconds of game time.
        // It has to be gone by then, because the next row expects to find only its own.
        EXPECT_TRUE(sparkles().empty()) << name;
    }
}

TEST_F(DressupWear, PickingAgainStillWhitensPulsesAndSparkles)
{
    // Sprite and look both start out tinted, so white in both afterwards proves that the pick
    // reset the two of them.
    room->worn[kListDress]->setColor({220, 20, 60});
    var_color_pass_dress_r = 220, var_color_pass_dress_g = 20, var_color_pass_dress_b = 60;
    pick(kListDress, 1);
    pick(kListDress, 1);
    EXPECT_EQ(colourText(room->worn[kListDress]->getColor()), "255,255,255");
    EXPECT_EQ(tripleText(&var_color_pass_dress_r, &var_color_pass_dress_g, &var_color_pass_dress_b), "255,255,255");
    // No time passes between the two picks, so the first burst is still there when the second is
    // counted.
    EXPECT_EQ(sparkles().size(), 2u);
}

TEST_F(DressupWear, APickWhitensItsKindAndStoresWhite)
{
    struct Case {
        int list;
        int* r;
        int* g;
        int* b;
        // The sprite's colour and the stored triple are checked apart, because the triple is what
        // carries over to a later room.
        const char* stored;  // the triple afterwards
    };
    const Case cases[] = {
        {kListDress, &var_color_pass_dress_r, &var_color_pass_dress_g, &var_color_pass_dress_b, "255,255,255"},
        {kListHair, &var_color_pass_hair_r, &var_color_pass_hair_g, &var_color_pass_hair_b, "255,255,255"},
        {kListHat, &var_color_pass_cap_r, &var_color_pass_cap_g, &var_color_pass_cap_b, "255,255,255"},
        {kListScarf, &var_color_pass_scaff_r, &var_color_pass_scaff_g, &var_color_pass_scaff_b, "255,255,255"},
        {kListShoes, &var_color_pass_shoues_r, &var_color_pass_shoues_g, &var_color_pass_shoues_b, "255,255,255"},
        // The handbag's triple is written by its slider, which the pick puts back to 0 (white).
        {kListHandbag, &var_color_pass_handbag_r, &var_color_pass_handbag_g, &var_color_pass_handbag_b, "255,255,255"},
    };
    for (const Case& c : cases) {
        // 7, 8, 9 serves as a marker in both sprite and triple, so a pick that skipped either one
        // would leave it visible.
        room->worn[c.list]->setColor({7, 8, 9});
        *c.r = 7, *c.g = 8, *c.b = 9;
        // No list is opened beforehand, so the dress category is in force for every row: a pick
        // whitens its own kind whichever category was opened last.
        pick(c.list, kindOf(c.list).last);
        EXPECT_EQ(colourText(room->worn[c.list]->getColor()), "255,255,255") << listData(c.list).button;
        EXPECT_EQ(tripleText(c.r, c.g, c.b), c.stored) << listData(c.list).button;
    }
}

TEST_F(DressupWear, TheHatScarfAndHandbagWithoutTintHideTheirSliderAndTheOthersShowItAtZero)
{
    struct Case {
        int list;
        gk::ControlSlider** control;
    };
    const Case cases[] = {{kListHat, &slider_cap}, {kListScarf, &slider_scaff}, {kListHandbag, &slider_handbag}};
    for (const Case& c : cases) {
        openList(room, c.list);
        (*c.control)->setValue(120);
        // The slider was moved to 120 just before, so a value of 0 shows that the pick reset it.
        // Tag 0 also hides the slider.
        pick(c.list, 0);
        EXPECT_FALSE((*c.control)->isVisible()) << listData(c.list).button;
        EXPECT_FLOAT_EQ((*c.control)->getValue(), 0) << listData(c.list).button;
        (*c.control)->setValue(120);
        // Tag 2 follows tag 0 on purpose: the slider was hidden by the pick before and has to come
        // back, again at 0.
        pick(c.list, 2);
        EXPECT_TRUE((*c.control)->isVisible()) << listData(c.list).button;
        EXPECT_FLOAT_EQ((*c.control)->getValue(), 0) << listData(c.list).button;
    }
}

TEST_F(DressupWear, EarringsAndGogglesWhitenTheDressOnlyWhileTheDressSliderActs)
{
    struct Case {
        const char* what;
        // Runs between tinting the dress and picking, and so decides which category is in force at
        // the pick.
        std::function<void(dressup*)> before;
        int list;
        const char* dress;
    };
    // The dress is whitened while the category is still the dress, as it is right after opening.
    // Once the hair or shoes list was opened, the same pick leaves 220,20,60 alone.
    const Case cases[] = {
        {"earrings right after opening", [](dressup*) {}, kListEarring, "255,255,255"},
        {"goggles after the dress list", [](dressup* r) { r->display_dress(); }, kListGoggles, "255,255,255"},
        {"earrings after the hair list", [](dressup* r) { r->display_hair(); }, kListEarring, "220,20,60"},
        {"goggles after the shoes list", [](dressup* r) { r->display_shoues(); }, kListGoggles, "220,20,60"},
    };
    for (const Case& c : cases) {
        start();
        room = enter();
        ASSERT_NE(room, nullptr);
        // The tint has to be set before another list is opened, since the dress slider acts only
        // while the dress category is in force.
        slider->setValue(10);  // the dress takes 220, 20, 60
        ASSERT_EQ(colourText(room->worn[kListDress]->getColor()), "220,20,60");
        c.before(room);
        pick(c.list, 1);
        EXPECT_EQ(colourText(room->worn[kListDress]->getColor()), c.dress) << c.what;
        EXPECT_EQ(tripleText(&var_color_pass_dress_r, &var_color_pass_dress_g, &var_color_pass_dress_b), c.dress)
            << c.what;
    }
}

TEST_F(DressupWear, ATapOnAnItemOfTheOpenListWearsItAndTheSecondHandbagPulses)
{
    room->display_handbag();
    h->wait(0.5);
    // The first item on the canvas that is not the one worn.
    for (int tag = 1; tag <= 5; ++tag) {
        gk::MenuItemImage* item = room->listItems[kListHandbag][tag];
        float x = 0, y = 0;
        gk::Harness::centreOf(*item, x, y);
        // Bags too near the lower or upper edge, or beyond it, are passed over, so the press lands
        // on a bag that can be reached.
        if (y < 80 || y > 940) continue;
        h->down(x, y);
        h->frames(1);
        // Checked while the finger is still down: the pick happens on the press and does not wait
        // for the release.
        EXPECT_EQ(var_handbag_pass, tag);
        EXPECT_GT(item->getScaleX(), 1.0f) << "the picked bag pulses";
        h->up(x, y);
        h->wait(0.2);
        return;
    }
    FAIL() << "no handbag of the list lies on the canvas";
}

// --- colours ----------------------------------------------------------------------------------------

struct BandCase {
    int list;
    float value;
    const char* colour;
};

// The rows sit on the edges of the bands. 5.9 is still white and 6.0 has the first colour, so
// values are not rounded first; 20 and 21 differ, as do 245 and 246. A value of 300 gives the
// colour of the maximum, 255.
const BandCase kBandCases[] = {
    {kListDress, 0, "255,255,255"},   {kListDress, 5.9f, "255,255,255"}, {kListDress, 6.0f, "220,20,60"},
    {kListDress, 20, "220,20,60"},    {kListDress, 21, "139,95,101"},    {kListDress, 70, "255,255,0"},
    {kListDress, 245, "139,117,10"},  {kListDress, 246, "139,150,50"},   {kListDress, 255, "139,150,50"},
    {kListHair, 5.9f, "255,255,255"}, {kListHair, 6.0f, "220,20,60"},    {kListHair, 70, "255,255,10"},
    {kListHair, 111, "139,90,200"},   {kListHair, 245, "139,117,10"},    {kListHair, 246, "50,100,10"},
    {kListHat, 246, "50,117,150"},    {kListHat, 255, "50,117,150"},     {kListScarf, 246, "139,255,20"},
    {kListHandbag, 246, "60,80,255"}, {kListHandbag, 186, "5,191,255"},  {kListShoes, 255, "200,255,150"},
    {kListShoes, 225, "200,255,10"},  {kListDress, 225, "200,255,200"},  {kListDress, 300, "139,150,50"},
};

struct Slider {
    int list;
    // The address of the global, so the row stays valid when a new room puts another slider there.
    gk::ControlSlider** control;
    int* r;
    int* g;
    int* b;
};

const Slider kSliders[] = {
    {kListDress, &slider, &var_color_pass_dress_r, &var_color_pass_dress_g, &var_color_pass_dress_b},
    {kListHair, &slider_hair, &var_color_pass_hair_r, &var_color_pass_hair_g, &var_color_pass_hair_b},
    {kListHat, &slider_cap, &var_color_pass_cap_r, &var_color_pass_cap_g, &var_color_pass_cap_b},
    {kListScarf, &slider_scaff, &var_color_pass_scaff_r, &var_color_pass_scaff_g, &var_color_pass_scaff_b},
    {kListHandbag, &slider_handbag, &var_color_pass_handbag_r, &var_color_pass_handbag_g, &var_color_pass_handbag_b},
    {kListShoes, &slider_shoues, &var_color_pass_shoues_r, &var_color_pass_shoues_g, &var_color_pass_shoues_b},
};

// Only the six tintable kinds have a row. Any other list falls through to the dress row, so
// callers should pass tintable lists only.
const Slider& sliderOf(int list)
{
    for (const Slider& k : kSliders) {
        if (k.list == list) return k;
    }
    return kSliders[0];
}

TEST_F(DressupWear, ASliderValueTintsItsItemWithItsBandAndTheLookKeepsWhatIsSeen)
{
    for (const BandCase& c : kBandCases) {
        const Slider& k = sliderOf(c.list);
        // Opening the list puts its category in force; without it, a slider other than the
        // handbag's could be moved and tint nothing.
        openList(room, c.list);
        (*k.control)->setValue(c.value);
        const std::string what = std::string(listData(c.list).button) + " at " + std::to_string(c.value);
        EXPECT_EQ(colourText(room->worn[c.list]->getColor()), c.colour) << what;
        // The look must hold exactly what is seen. White is stored as 255,255,255 and not as
        // 0,0,0, which would mean no colour chosen.
        EXPECT_EQ(tripleText(k.r, k.g, k.b), c.colour) << what;
    }
}

TEST_F(DressupWear, SlidingFromMinimumToMaximumPassesThroughFortyEightColours)
{
    const struct {
        int list;
        const char* last;
    } kinds[] = {{kListDress, "139,150,50"}, {kListHair, "50,100,10"},    {kListHat, "50,117,150"},
                 {kListScarf, "139,255,20"}, {kListHandbag, "60,80,255"}, {kListShoes, "200,255,150"}};
    for (const auto& kind : kinds) {
        const Slider& k = sliderOf(kind.list);
        openList(room, kind.list);
        // Counts stretches of equal colour, not distinct colours. The empty starting text makes
        // value 0 open the first stretch, so 48 means 47 changes on the way from 0 to 255.
        int runs = 0;
        std::string previous;
        for (int value = 0; value <= 255; ++value) {
            (*k.control)->setValue(static_cast<float>(value));
            const std::string now = colourText(room->worn[kind.list]->getColor());
            runs += now != previous ? 1 : 0;
            previous = now;
        }
        EXPECT_EQ(runs, 48) << listData(kind.list).button;
        EXPECT_EQ(previous, kind.last) << listData(kind.list).button;
    }
}

TEST_F(DressupWear, OnlyTheLastTintableCategorysSliderActsButTheHandbagsAlwaysDoes)
{
    struct Case {
        const char* what;
        int opened;  // the list opened last
        int moved;  // the kind whose slider moves
        bool tints;
    };
    // The category follows the last tintable list opened, not the last list. With the goggles
    // opened after the scarf, the scarf slider still acts. The handbag slider does not depend on
    // the category.
    const Case cases[] = {
        {"dress slider after the hair list", kListHair, kListDress, false},
        {"hair slider after the hair list", kListHair, kListHair, true},
        {"hat slider after the scarf list", kListScarf, kListHat, false},
        {"scarf slider after the scarf then goggles lists", kListGoggles, kListScarf, true},
        {"shoes slider after the dress list", kListDress, kListShoes, false},
        {"handbag slider after the dress list", kListDress, kListHandbag, true},
        {"handbag slider after the hair list", kListHair, kListHandbag, true},
    };
    for (const Case& c : cases) {
        start();
        room = enter();
        ASSERT_NE(room, nullptr);
        // The goggles leave the category alone, so the scarf list has to be opened first for its
        // category to be the one kept.
        if (c.opened == kListGoggles) room->display_scarff();
        openList(room, c.opened);
        const Slider& k = sliderOf(c.moved);
        *k.r = *k.g = *k.b = 0;
        (*k.control)->setValue(100);
        EXPECT_EQ(colourText(room->worn[c.moved]->getColor()), c.tints ? "82,139,139" : "255,255,255") << c.what;
        // The triple was set to 0,0,0 just before the move, so a slider that does not act must
        // leave those zeros, while one that acts writes 82,139,139 for the value 100.
        EXPECT_EQ(tripleText(k.r, k.g, k.b), c.tints ? "82,139,139" : "0,0,0") << c.what;
    }
}

TEST_F(DressupWear, DraggingTheUprightSliderUpTintsAndDownWhitens)
{
    room->display_dress();
    h->frames(1);
    const gk::Size size = slider->getContentSize();
    // The slider is turned by -90 degrees, so its length runs along its own x axis. Converting the
    // two ends of that axis to the canvas gives the points to drag between, with the minimum
    // below.
    const gk::Vec2 bottom = slider->convertToWorldSpace({0, size.height / 2});
    const gk::Vec2 top = slider->convertToWorldSpace({size.width, size.height / 2});
    ASSERT_LT(bottom.y, top.y) << "the minimum is at the bottom";
    // The drag is split into 20 moves, so the slider follows a path and the colour seen at the end
    // is that of the last value.
    h->drag(bottom.x, bottom.y, top.x, top.y, 20);
    EXPECT_FLOAT_EQ(slider->getValue(), 255);
    EXPECT_EQ(colourText(room->worn[kListDress]->getColor()), "139,150,50");
    h->drag(top.x, top.y, bottom.x, bottom.y, 20);
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    EXPECT_EQ(tripleText(&var_color_pass_dress_r, &var_color_pass_dress_g, &var_color_pass_dress_b), "255,255,255");
}

TEST_F(DressupWear, TheSlidersGoWithTheRoomAndTheNextVisitBuildsFreshOnesKeepingTheTints)
{
    room->display_hair();
    slider_hair->setValue(200);  // 122, 197, 205
    h->back();
    h->frames(1);
    ASSERT_EQ(h->getRunningLayerName(), "viewselect");
    // The globals are cleared along with the room, so no code can reach a slider of a room that is
    // gone.
    for (gk::ControlSlider* s : {slider, slider_hair, slider_cap, slider_scaff, slider_handbag, slider_shoues}) {
        EXPECT_EQ(s, nullptr) << "no slider outlives its room";
    }
    // The select screen started a fresh look; tint the hair again as the makeup table would pass it on.
    var_color_pass_hair_r = 122, var_color_pass_hair_g = 197, var_color_pass_hair_b = 205;
    // The way in is repeated here instead of calling enter(), because the game is already at the
    // select screen and the hair triple must be in place before the last tap.
    for (int i = 1; i < 4; ++i) {
        h->tap(700, squashedY(401));
    }
    h->tap(384, squashedY(390));
    h->wait(1.2);
    dressup* again = screen<dressup>();
    ASSERT_NE(again, nullptr);
    for (gk::ControlSlider* s : {slider, slider_hair, slider_cap, slider_scaff, slider_handbag, slider_shoues}) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getParent(), again);
        // The tint returns but the slider's position does not: each new slider begins at 0 even
        // though the hair is already coloured.
        EXPECT_FLOAT_EQ(s->getValue(), 0);
    }
    EXPECT_EQ(colourText(again->worn[kListHair]->getColor()), "122,197,205");
    // Ends the whole game while the room is still on screen, the other way a room can go. The
    // global must be cleared then too.
    h.reset();
    EXPECT_EQ(slider, nullptr);
}

}  // namespace
