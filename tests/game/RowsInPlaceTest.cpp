// The rooms' rows of items where the child sees them, by the boxes the node dump reports (world boxes on
// the canvas): at the open position every item that shows (its box's centre on the screen) lies wholly
// on the screen and on the shelf or backdrop it stands on, and paging or scrolling to the end brings
// every item wholly on screen at some point. One row of the tables per strip or list.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "dressup/dressup.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "makeup/makeup.h"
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

}  // namespace
