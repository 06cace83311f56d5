// The rooms' rows of items where the child sees them, by the boxes the node dump reports (world boxes on
// the canvas): at the open position every item that shows (its box's centre on the screen) lies wholly
// on the screen and on the shelf or backdrop it stands on, and paging or scrolling to the end brings
// every item wholly on screen at some point; the hair salon's shelf items and the spa's panel items of
// every page stand on their board or tray. One row of the tables per strip, list or item.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "dressup/dressup.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "makeup/makeup.h"
#include "salon/HairSalon.h"
#include "spa/SpaView.h"
#include "shell/MenuPanel.h"

namespace {

class RowsInPlace : public gametest::GameTest {};

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool holds(const Box& b) const
    {
        constexpr float kSlack = 0.5f;  // a rounded pixel
        return b.x0 >= x0 - kSlack && b.y0 >= y0 - kSlack && b.x1 <= x1 + kSlack && b.y1 <= y1 + kSlack;
    }
    [[nodiscard]] bool centreIn(const Box& b) const
    {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        return cx >= b.x0 && cx <= b.x1 && cy >= b.y0 && cy <= b.y1;
    }
};
constexpr Box kCanvas{0, 0, 768, 1024};

Box worldBox(const gk::Node& node)
{
    const gk::Rect box = node.getBoundingBox();
    const gk::Node* parent = node.getParent();
    const gk::Rect world = parent != nullptr ? parent->getNodeToWorldTransform().applyToRect(box) : box;
    return {world.origin.x, world.origin.y, world.origin.x + world.size.width, world.origin.y + world.size.height};
}

std::string describe(const Box& b)
{
    std::ostringstream out;
    out << "[" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
    return out.str();
}

// Where a row's items stand now: those showing must lie on the screen and on `ground`; those wholly on
// screen are marked seen. A list that runs on below the screen (`runsOnBelow`) may cross the bottom
// edge with the item the next scroll brings up; it must still keep to its ground across and at the top.
void checkShowing(const std::vector<gk::MenuItemImage*>& items, const Box& ground, bool runsOnBelow,
                  std::vector<bool>& seen, const std::string& where)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        Box b = worldBox(*items[i]);
        if (!items[i]->isVisible() || !b.centreIn(kCanvas)) {
            continue;
        }
        seen[i] = seen[i] || kCanvas.holds(b);
        if (runsOnBelow && b.y0 < kCanvas.y0) {
            b.y0 = kCanvas.y0;
        }
        EXPECT_TRUE(kCanvas.holds(b)) << where << ": item " << i << " at " << describe(b) << " runs off the screen";
        EXPECT_TRUE(ground.holds(b)) << where << ": item " << i << " at " << describe(b) << " is off its ground "
                                     << describe(ground);
    }
}

// ---- The makeup table's strips, on its shelf ----

struct StripCase {
    const char* name;
    void (makeup::*open)();
    int id;
};
constexpr StripCase kStrips[] = {
    {"eye colour", &makeup::eyes_metohd, kCategoryEyes},
    {"eyebrows", &makeup::eyebrow_method, kCategoryEyebrow},
    {"eyelashes", &makeup::eyelash_metohd, kCategoryEyelash},
    {"eyeshadow", &makeup::eyeshadow_method, kCategoryEyeshadow},
    {"blush", &makeup::blush_method, kCategoryBlush},
    {"eyeliner", &makeup::eyeliner_method, kCategoryEyeliner},
    {"lipstick", &makeup::lipstick_method, kCategoryLipstick},
    {"earrings", &makeup::earring_method, kCategoryEarring},
    {"necklaces", &makeup::nackless_method, kCategoryNecklace},
    {"hair", &makeup::hair_metohd, kCategoryHair},
    {"hats", &makeup::cap_method, kCategoryHat},
    {"glasses", &makeup::eyeglass_metohd, kCategoryGoggles},
    {"scarves", &makeup::scarff_method, kCategoryScarf},
};

TEST_F(RowsInPlace, EveryMakeupStripStandsOnTheShelfInsideTheScreenAndPagesEachItemIntoView)
{
    toActivity(3);
    auto* table = screen<makeup>();
    ASSERT_NE(table, nullptr);
    const Box shelf = worldBox(*table->shelf);
    for (const StripCase& c : kStrips) {
        (table->*c.open)();
        h->frames(1);
        std::vector<gk::MenuItemImage*> items;
        for (int strip = 0; strip < 2; ++strip) {
            for (gk::MenuItemImage* item : table->strip_items[c.id][strip]) {
                if (item != nullptr) {
                    items.push_back(item);
                }
            }
        }
        ASSERT_FALSE(items.empty()) << c.name;
        std::vector<bool> seen(items.size(), false);
        checkShowing(items, shelf, false, seen, std::string(c.name) + " open");
        // Page on to the last page; items in mid-slide are not judged, only where each page comes to rest.
        for (int page = 1; page < 20 && table->next_arrow->isVisible(); ++page) {
            table->next_metohd();
            h->wait(0.6);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const Box b = worldBox(*items[i]);
                seen[i] = seen[i] || kCanvas.holds(b);
            }
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_TRUE(seen[i]) << c.name << ": item " << i << " never comes wholly on screen";
        }
        table->method_close();
        h->frames(1);
    }
}

TEST_F(RowsInPlace, TheMakeupCategoryRowStandsWhollyOnScreenAtEveryPage)
{
    toActivity(3);
    auto* table = screen<makeup>();
    ASSERT_NE(table, nullptr);
    const Box shelf = worldBox(*table->shelf);
    std::vector<gk::MenuItemImage*> buttons;
    for (const auto& child : table->category_panel->getChildren()) {
        if (auto* button = dynamic_cast<gk::MenuItemImage*>(child.get())) {
            buttons.push_back(button);
        }
    }
    ASSERT_EQ(buttons.size(), 13u);
    std::vector<bool> seen(buttons.size(), false);
    for (int page = 0; page < 20; ++page) {
        checkShowing(buttons, shelf, false, seen, "row page " + std::to_string(page));
        if (!table->next_arrow->isVisible()) {
            break;
        }
        table->next_metohd();
        h->wait(0.6);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(seen[i]) << "category button " << i << " never comes wholly on screen";
    }
}

// ---- The dress-up room's lists, on their backdrop ----

struct ListCase {
    const char* name;
    void (dressup::*open)();
    int list;
    float startsWithin;  ///< canvas points between the screen's top and the first item's top, at most
};
// Every list starts just under the top of the screen; the hair's pictures are only as tall as the
// makeup table's strip allows, so its list starts under the backdrop's crest.
constexpr ListCase kLists[] = {
    {"dresses", &dressup::display_dress, kListDress, 40},
    {"hair", &dressup::display_hair, kListHair, 250},
    {"earrings", &dressup::display_earring, kListEarring, 40},
    {"necklaces", &dressup::display_nackless, kListNecklace, 40},
    {"hats", &dressup::display_cap, kListHat, 40},
    {"scarves", &dressup::display_scarff, kListScarf, 40},
    {"handbags", &dressup::display_handbag, kListHandbag, 40},
    {"glasses", &dressup::display_gogles, kListGoggles, 40},
    {"shoes", &dressup::display_shoues, kListShoes, 40},
};

TEST_F(RowsInPlace, EveryDressupListFillsItsBackdropFromTheTopAndScrollsItsLastItemIntoView)
{
    toActivity(4);
    auto* room = screen<dressup>();
    ASSERT_NE(room, nullptr);
    for (const ListCase& c : kLists) {
        (room->*c.open)();
        h->frames(1);
        const Box backdrop = worldBox(*room->item_backdrop);
        std::vector<gk::MenuItemImage*> items;
        for (gk::MenuItemImage* item : room->listItems[c.list]) {
            if (item != nullptr) {
                items.push_back(item);
            }
        }
        ASSERT_FALSE(items.empty()) << c.name;
        std::vector<bool> seen(items.size(), false);
        checkShowing(items, backdrop, true, seen, std::string(c.name) + " open");
        const float top = worldBox(*items.front()).y1;
        EXPECT_LE(kCanvas.y1 - top, c.startsWithin)
            << c.name << ": the list starts " << kCanvas.y1 - top << " points under the top of the screen";
        for (int step = 0; step < 4 && room->listDownArrow->isVisible(); ++step) {
            room->next_metohd();
            h->wait(1.2);
        }
        EXPECT_TRUE(kCanvas.holds(worldBox(*items.back())))
            << c.name << ": the last item ends at " << describe(worldBox(*items.back())) << " after the last scroll";
    }
}

// ---- The hair salon's shelf, on its board ----

// The board runs on below the screen's bottom edge as its slots do (the towel's slot is partly below
// it), so a shelf item keeps to the screen across, stands under the board's top and shows its middle.
struct ShelfCase {
    const char* name;
    gk::Sprite* (*item)(const HairSalon&);
};
template <int N>
gk::Sprite* salonTool(const HairSalon& s)
{
    return s.tools[N];
}
template <int N>
gk::Sprite* salonBottle(const HairSalon& s)
{
    return s.colourBottles[N];
}
template <int N>
gk::Sprite* salonCap(const HairSalon& s)
{
    return s.bottleCaps[N];
}
constexpr ShelfCase kShelf[] = {
    {"shampoo", salonTool<1>},      {"towel", salonTool<2>},        {"shower", salonTool<3>},
    {"hair grow", salonTool<4>},    {"comb", salonTool<5>},         {"dryer", salonTool<6>},
    {"scissor", salonTool<7>},      {"trimmer", salonTool<8>},      {"straightener", salonTool<9>},
    {"curler", salonTool<10>},      {"soft curler", salonTool<11>}, {"razor", salonTool<12>},
    {"bottle 1", salonBottle<1>},   {"bottle 6", salonBottle<6>},   {"bottle 7", salonBottle<7>},
    {"bottle 12", salonBottle<12>}, {"cap 1", salonCap<1>},         {"cap 12", salonCap<12>},
};

TEST_F(RowsInPlace, EverySalonShelfItemAtItsSlotKeepsToTheScreenAcrossAndStandsUnderTheBoardsTop)
{
    toActivity(2);
    auto* salon = screen<HairSalon>();
    ASSERT_NE(salon, nullptr);
    salon->ResetAllFlag();  // every item in its slot, upright (the shampoo comes picked up and wobbling)
    const Box board = worldBox(*salon->shelfBoard);
    for (const ShelfCase& c : kShelf) {
        const Box b = worldBox(*c.item(*salon));
        EXPECT_TRUE(b.x0 >= kCanvas.x0 && b.x1 <= kCanvas.x1)
            << c.name << " at " << describe(b) << " runs off the side";
        EXPECT_LE(b.y1, board.y1) << c.name << " at " << describe(b) << " stands above the board " << describe(board);
        EXPECT_GE((b.y0 + b.y1) / 2, kCanvas.y0) << c.name << " at " << describe(b) << " is below the screen";
    }
}

// ---- The spa's tool panel, on its tray ----

struct PanelCase {
    const char* name;
    gk::Sprite* (*item)(const SpaView&);
};
constexpr PanelCase kPanel[] = {
    {"bubble stand", [](const SpaView& s) { return s.bubbleStand; }},
    {"bubble brush", [](const SpaView& s) { return s.bubbleBrush; }},
    {"bubble page's shower", [](const SpaView& s) { return s.bubbleShower; }},
    {"snow jar", [](const SpaView& s) { return s.snowStand; }},
    {"snow brush", [](const SpaView& s) { return s.snowBrush; }},
    {"cucumber plate", [](const SpaView& s) { return s.cucumberPlate; }},
    {"left cucumber", [](const SpaView& s) { return s.plateCucumbers[0]; }},
    {"right cucumber", [](const SpaView& s) { return s.plateCucumbers[1]; }},
    {"snow page's shower", [](const SpaView& s) { return s.snowShower; }},
    {"pimple remover", [](const SpaView& s) { return s.pimpleRemover; }},
    {"smoother bottle", [](const SpaView& s) { return s.smootherBottle; }},
    {"pimple smoother", [](const SpaView& s) { return s.pimpleSmoother; }},
    {"pad plate", [](const SpaView& s) { return s.padPlate; }},
    {"left pad", [](const SpaView& s) { return s.eyeMarkRemovers[0]; }},
    {"right pad", [](const SpaView& s) { return s.eyeMarkRemovers[1]; }},
    {"plucker", [](const SpaView& s) { return s.eyebrowPlucker; }},
    {"nose strips", [](const SpaView& s) { return s.noseStripRemover; }},
    {"steamer", [](const SpaView& s) { return s.steamer; }},
    {"spray", [](const SpaView& s) { return s.spray; }},
    {"glow jar", [](const SpaView& s) { return s.glowBottle; }},
    {"glow brush", [](const SpaView& s) { return s.glowBrush; }},
    {"shiner bottle", [](const SpaView& s) { return s.shinerBottle; }},
    {"shiner brush", [](const SpaView& s) { return s.shinerBrush; }},
};

TEST_F(RowsInPlace, EverySpaPanelItemLiesWhollyOnTheScreenAndOnTheTray)
{
    toActivity(1);
    auto* spa = screen<SpaView>();
    ASSERT_NE(spa, nullptr);
    // Every page's layer stands at the origin until the arrows slide one, so each item is where its
    // page shows it.
    const Box tray = worldBox(*spa->panelBackdrop);
    for (const PanelCase& c : kPanel) {
        const Box b = worldBox(*c.item(*spa));
        EXPECT_TRUE(kCanvas.holds(b)) << c.name << " at " << describe(b) << " runs off the screen";
        EXPECT_TRUE(tray.holds(b)) << c.name << " at " << describe(b) << " is off the tray " << describe(tray);
    }
}

}  // namespace
