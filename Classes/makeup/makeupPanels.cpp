// The shelf's rows: the category row of thirteen buttons, or the strip (two strips drawn one over the
// other for a cosmetic: holder and coloured part) of the open category; the arrows page the row on show
// and the close button brings the category row back.
//
//   open a category : click; every strip parked; close button shown; the category at its first page;
//                     row and prev arrow hidden; next arrow shown (hidden too for the one-page strips)
//   close           : every page back to 0 but the row's; strips parked; row shown; arrows from its page
//   next / prev     : pulse the arrow; count a page; past the end the arrow goes; else the row slides one
//                     step from where it stands and the other arrow shows

#include <cstdio>
#include <iterator>

#include "shell/MenuPanel.h"
#include "shell/SharedFurniture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "makeup/makeup.h"
#include "shell/RoomKit.h"
#include "gamedata/Basics.h"

namespace {

namespace data = gamedata::makeup;

constexpr int kStripZ = 150;
constexpr int kRowZ = 200;
constexpr int kArrowZ = 150;
constexpr gk::Vec2 kParked{20000, 20000};  // raw units
constexpr float kPulseSeconds = 0.02f;
constexpr float kPulseFactor = 1.2f;
constexpr float kPageSeconds = 0.5f;

using ItemAction = void (makeup::*)(gk::MenuItem*);

// By category id, in the row's order (data::kStrips): what its button opens and what its acting strip's
// items do.
void (makeup::*const kOpeners[])() = {
    &makeup::eyes_metohd,     &makeup::eyebrow_method,  &makeup::eyelash_metohd,  &makeup::eyeshadow_method,
    &makeup::blush_method,    &makeup::eyeliner_method, &makeup::lipstick_method, &makeup::earring_method,
    &makeup::nackless_method, &makeup::hair_metohd,     &makeup::cap_method,      &makeup::eyeglass_metohd,
    &makeup::scarff_method,
};
const ItemAction kItemActions[] = {
    &makeup::change_eyes,     &makeup::change_eyebrows, &makeup::change_eyelashes, &makeup::change_eyeshadow,
    &makeup::change_blushes,  &makeup::change_eyeliner, &makeup::change_lipstick,  &makeup::change_earring,
    &makeup::change_nackless, &makeup::change_hair,     &makeup::change_cap,       &makeup::change_sunglass,
    &makeup::change_scarff,
};
static_assert(std::size(kOpeners) == data::kStripCount && std::size(kItemActions) == data::kStripCount);

const data::Strip& categoryOf(int id) { return data::kStrips[id - kCategoryEyes]; }

// The action of strip `which` of category `id`'s items; none for a strip that only shows. Two pointers
// fit in the callback's own storage, so the copy a menu makes of it on every touch allocates nothing (a
// bound member pointer would not fit).
gk::MenuCallback itemAction(makeup* table, int id, int which)
{
    if (categoryOf(id).acting != which) {
        return {};
    }
    const ItemAction* action = &kItemActions[id - kCategoryEyes];
    return [table, action](gk::MenuItem* item) { (table->**action)(item); };
}

// The strip's page step leaves the single-page strips (necklace, hat, goggles) without arrows.
bool isSinglePage(int id) { return categoryOf(id).lastPage == 0; }

gk::Vec2 loweredPoint(gamedata::Point at, double lowered, float scale_x, float scale_y)
{
    const gk::Vec2 design = designPoint(at);
    return {design.x * scale_x, design.y * scale_y - factor(lowered)};
}

}  // namespace

bool makeup::createArrows()
{
    const float mean = meanScale();
    const auto arrowAt = [this](const gamedata::Placed& arrow) {
        return loweredPoint(arrow.at, data::kRowLowered, scale_x, scale_y);
    };
    next_arrow_menu = addSingleButton(this, data::kNextArrow.picture, gk::menuCallback(this, &makeup::next_metohd),
                                      mean, mean, arrowAt(data::kNextArrow), kArrowZ, &next_arrow);
    prev_arrow_menu = addSingleButton(this, data::kPrevArrow.picture, gk::menuCallback(this, &makeup::prev_metohd),
                                      mean, mean, arrowAt(data::kPrevArrow), kArrowZ, &prev_arrow);
    close_menu = addSingleButton(this, data::kCloseButton.picture, gk::menuCallback(this, &makeup::method_close), mean,
                                 mean, kParked, kArrowZ, &close_button);
    if (!next_arrow_menu || !prev_arrow_menu || !close_menu) {
        return false;
    }
    prev_arrow->setVisible(false);
    return true;
}

bool makeup::createCategoryRow()
{
    std::vector<gk::MenuItem*> buttons;
    for (int id = kCategoryEyes; id < kCategoryEnd; ++id) {
        const data::Strip& category = categoryOf(id);
        void (makeup::*const* open)() = &kOpeners[id - kCategoryEyes];
        gk::MenuItemImage* button = gk::MenuItemImage::create(category.button, category.button,
                                                              [this, open](gk::MenuItem*) { (this->**open)(); });
        if (!button) {
            return false;
        }
        if (id == kCategoryEyes) {
            button->setScale(meanScale() * factor(data::kEyeButtonScale));
        } else {
            button->setScaleX(scale_x);
            button->setScaleY(scale_y);
        }
        buttons.push_back(button);
    }
    category_panel = MenuPanel::createWithArray(buttons);
    if (!category_panel) {
        return false;
    }
    category_panel->alignItemsHorizontallyWithPadding(factor(data::kRowGap) * scale_x);
    category_panel->setPosition(loweredPoint(data::kRowAt, data::kRowLowered, scale_x, scale_y));
    addChild(category_panel, kRowZ);
    return true;
}

bool makeup::createStrips()
{
    for (int id = kCategoryEyes; id < kCategoryEnd; ++id) {
        const data::Strip& category = categoryOf(id);
        for (int which = 0; which < 2; ++which) {
            const char* image = which == 0 ? category.first : category.second;
            const bool tinted = which == 0 ? category.firstTinted : category.secondTinted;
            if (!image) {
                continue;
            }
            std::vector<gk::MenuItem*> items;
            for (int tag = category.firstTag; tag <= category.lastTag; ++tag) {
                char name[128];
                if (tag == 0 && category.none) {
                    std::snprintf(name, sizeof name, "%s", category.none);
                } else {
                    std::snprintf(name, sizeof name, image, tag);
                }
                gk::MenuItemImage* item = gk::MenuItemImage::create(name, name, itemAction(this, id, which));
                if (!item) {
                    return false;
                }
                item->setTag(tag);
                if (category.itemScale != 1) {
                    item->setScale(meanScale() * factor(category.itemScale));
                } else {
                    item->setScaleX(scale_x);
                    item->setScaleY(scale_y);
                }
                if (tinted && tag > 0) {
                    item->setColor(colourOf(category.colours->at(tag)));
                }
                strip_items[id][which][tag] = item;
                items.push_back(item);
            }
            MenuPanel* strip = MenuPanel::createWithArray(items);
            if (!strip) {
                return false;
            }
            strip->alignItemsHorizontallyWithPadding(factor(category.gap) * scale_x);
            strip->setPosition(kParked);
            addChild(strip, kStripZ);
            strips[id][which] = strip;
        }
    }
    return true;
}

void makeup::eyes_metohd() { openCategory(kCategoryEyes); }
void makeup::eyebrow_method() { openCategory(kCategoryEyebrow); }
void makeup::eyelash_metohd() { openCategory(kCategoryEyelash); }
void makeup::eyeshadow_method() { openCategory(kCategoryEyeshadow); }
void makeup::blush_method() { openCategory(kCategoryBlush); }
void makeup::eyeliner_method() { openCategory(kCategoryEyeliner); }
void makeup::lipstick_method() { openCategory(kCategoryLipstick); }
void makeup::earring_method() { openCategory(kCategoryEarring); }
void makeup::nackless_method() { openCategory(kCategoryNecklace); }
void makeup::hair_metohd() { openCategory(kCategoryHair); }
void makeup::cap_method() { openCategory(kCategoryHat); }
void makeup::eyeglass_metohd() { openCategory(kCategoryGoggles); }
void makeup::scarff_method() { openCategory(kCategoryScarf); }

void makeup::showArrow(gk::MenuItemImage* arrow, bool shown)
{
    arrow->setVisible(shown);
    arrow->setEnabled(shown);
}

void makeup::stopStrip(int id)
{
    for (MenuPanel* strip : strips[id]) {
        if (strip) {
            strip->stopAllActions();
        }
    }
}

void makeup::openCategory(int id)
{
    btn_press_sound();
    hide_all_menu();
    close_menu->setPosition(loweredPoint(data::kCloseButton.at, data::kRowLowered, scale_x, scale_y));
    category_page[id] = 0;
    current_category = id;
    category_panel->setVisible(false);
    category_panel->setEnabled(false);
    showArrow(prev_arrow, false);
    showArrow(next_arrow, !isSinglePage(id));
    const data::Strip& category = categoryOf(id);
    for (MenuPanel* strip : strips[id]) {
        if (strip) {
            strip->setPosition(loweredPoint(category.open, category.lowered, scale_x, scale_y));
        }
    }
}

void makeup::hide_all_menu()
{
    for (int id = kCategoryEyes; id < kCategoryEnd; ++id) {
        // A page slide still running would carry a parked strip back onto the shelf.
        stopStrip(id);
        for (MenuPanel* strip : strips[id]) {
            if (strip) {
                strip->setPosition(kParked);
            }
        }
    }
}

void makeup::method_close()
{
    for (int& page : category_page) {
        page = 0;
    }
    current_category = kCategoryRow;
    hide_all_menu();
    close_menu->setPosition(kParked);
    category_panel->setVisible(true);
    category_panel->setEnabled(true);
    showArrow(next_arrow, move_chk < data::kRowLastPage);
    showArrow(prev_arrow, move_chk > 0);
}

void makeup::pulse(gk::MenuItemImage* arrow)
{
    arrow->stopAllActions();
    arrow->runAction(gk::Sequence::create(gk::ScaleTo::create(kPulseSeconds, meanScale() * kPulseFactor),
                                          gk::ScaleTo::create(kPulseSeconds, meanScale()), nullptr));
}

void makeup::next_metohd() { pageRow(+1); }

void makeup::prev_metohd() { pageRow(-1); }

void makeup::pageRow(int direction)
{
    const bool forward = direction > 0;
    pulse(forward ? next_arrow : prev_arrow);

    const bool onRow = current_category == kCategoryRow;
    int& page = onRow ? move_chk : category_page[current_category];
    const float step = factor(onRow ? data::kRowStep : categoryOf(current_category).step);
    const int lastPage = onRow ? data::kRowLastPage : categoryOf(current_category).lastPage;
    gk::MenuItemImage* ahead = forward ? next_arrow : prev_arrow;
    gk::MenuItemImage* behind = forward ? prev_arrow : next_arrow;

    page += direction;
    if (page > lastPage || page < 0) {
        page = forward ? lastPage : 0;
        showArrow(ahead, false);
        return;
    }
    showArrow(behind, true);
    const float dx = -static_cast<float>(direction) * step * scale_x;
    const auto slide = [dx](gk::Node* row) {
        const gk::Vec2 at = row->getPosition();
        row->runAction(gk::MoveTo::create(kPageSeconds, {at.x + dx, at.y}));
    };
    if (onRow) {
        slide(category_panel);
    } else {
        for (MenuPanel* strip : strips[current_category]) {
            if (strip) {
                slide(strip);
            }
        }
    }
    if (page == (forward ? lastPage : 0)) {
        showArrow(ahead, false);
    }
    gk::log("value of move_chk is %d", move_chk);
}
