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

#include "shell/MenuPanel.h"
#include "shell/SharedFurniture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "makeup/makeup.h"
#include "makeup/makeupFamilies.h"

namespace {

constexpr int kStripZ = 150;
constexpr int kRowZ = 200;
constexpr int kArrowZ = 150;
constexpr gk::Vec2 kParked{20000, 20000};  // raw units
constexpr float kPulseSeconds = 0.02f;
constexpr float kPulseFactor = 1.2f;
constexpr float kPageSeconds = 0.5f;

// The category row.
constexpr float kRowGap = 150;
constexpr gk::Vec2 kRowAt{1700, 115};  // 65 points come off y
constexpr float kRowStep = 310;
constexpr int kRowLastPage = 8;
constexpr float kEyeButtonFactor = 0.8f;
constexpr float kLowered = 65;  // points under the open positions

using ItemAction = void (makeup::*)(gk::MenuItem*);
using ColourOf = gk::Color3B (*)(int);

struct StripFile {
    const char* image;  // for tags 1 and up; "%d" for an accessory family
    bool tinted;
    ItemAction action;  // null for the strip that only shows
};

struct Category {
    int id;
    const char* button;
    StripFile strip[2];  // the second has no image for a single strip
    int firstTag, lastTag;
    const char* none;  // tag 0's picture; null where image 0 of the family serves
    float itemFactor;  // 0: items scaled (scale_x, scale_y); else mean scale times this
    float gap;
    gk::Vec2 open;  // design units; `lower` points then come off y
    float lower;
    float step;
    int lastPage;
    ColourOf colour;  // the table that tints the tinted strips
};

// In the row's order, eye colour first, scarf last.
const Category kCategories[] = {
    {kCategoryEyes,
     "makeup_panel_eye_btn.png",
     {{"makeuP_eye-colour-grayscale_btn.png", true, &makeup::change_eyes}, {}},
     0,
     30,
     "eyecolor_no_img.png",
     0.6f,
     20,
     {1870, 80},
     kLowered,
     300,
     10,
     &makeup::eyeColour},
    {kCategoryEyebrow,
     "makeup_eyebrow_btn.png",
     {{"eyebrow_grayscale_brush.png", true, nullptr}, {"eyebrow_grayscalestick.png", true, &makeup::change_eyebrows}},
     0,
     30,
     "eyebrow_new_noimg.png",
     0,
     100,
     {2200, 90},
     kLowered,
     320,
     11,
     &makeup::eyebrowColour},
    {kCategoryEyelash,
     "panel_eyelash_btn.png",
     {{"eyelash_grayscale_stick.png", false, &makeup::change_eyelashes},
      {"eyelash_grayscale_brush.png", true, nullptr}},
     0,
     29,
     "eyelash_new_noimg.png",
     0,
     100,
     {2300, 130},
     kLowered,
     300,
     12,
     &makeup::eyelashColour},
    {kCategoryEyeshadow,
     "panel_eyeshadow_btn.png",
     {{"panel_eyeshadow_grayscale_stickbottom.png", true, &makeup::change_eyeshadow},
      {"panel_eyeshadow_grayscale_stick.png", false, nullptr}},
     0,
     29,
     "eyeshadow_new_noimg.png",
     0,
     30,
     {1000, 90},
     kLowered,
     300,
     4,
     &makeup::eyeshadowColour},
    {kCategoryBlush,
     "makeup_blush_btn.png",
     {{"panel_blush_stickbottom.png", true, &makeup::change_blushes}, {"panel_blush_sticktop.png", false, nullptr}},
     0,
     30,
     "blush_new_noimg.png",
     0,
     30,
     {1090, 80},
     kLowered,
     280,
     5,
     &makeup::blushColour},
    {kCategoryEyeliner,
     "panel_eyeliner_btn.png",
     {{"eyeliner_brush_btn.png", true, &makeup::change_eyeliner}, {"eyeliner_stick_btn.png", false, nullptr}},
     0,
     29,
     "eyeliner_new_noimg.png",
     0,
     50,
     {1800, 100},
     kLowered,
     280,
     8,
     &makeup::eyelinerColour},
    {kCategoryLipstick,
     "makeup_panel_lipstick_btn.png",
     {{"lipstick_bottom.png", false, nullptr}, {"lips-grayscale.png", true, &makeup::change_lipstick}},
     0,
     29,
     "lips_noimg.png",
     0,
     60,
     {1800, 130},
     145,
     270,
     10,
     &makeup::lipstickColour},
    {kCategoryEarring,
     "nakeup_earring_btn.png",
     {{kEarringStripFamily, false, &makeup::change_earring}, {}},
     0,
     5,
     nullptr,
     0,
     100,
     {700, 115},
     kLowered,
     200,
     3,
     nullptr},
    {kCategoryNecklace,
     "makeup_panel_nackless_btn.png",
     {{kNecklaceStripFamily, false, &makeup::change_nackless}, {}},
     0,
     5,
     nullptr,
     0,
     25,
     {400, 80},
     kLowered,
     0,
     0,
     nullptr},
    {kCategoryHair,
     "makeup_panel_hair_btn.png",
     {{kHairStripFamily, false, &makeup::change_hair}, {}},
     1,
     5,
     nullptr,
     0,
     10,
     {400, 100},
     kLowered,
     310,
     2,
     nullptr},
    {kCategoryHat,
     "makeup_panel_hat_btn.png",
     {{kHatStripFamily, false, &makeup::change_cap}, {}},
     0,
     4,
     nullptr,
     0,
     10,
     {370, 80},
     kLowered,
     0,
     0,
     nullptr},
    {kCategoryGoggles,
     "makeup_panel_gogles_btn.png",
     {{kGogglesStripFamily, false, &makeup::change_sunglass}, {}},
     0,
     5,
     nullptr,
     0,
     10,
     {350, 80},
     kLowered,
     0,
     0,
     nullptr},
    {kCategoryScarf,
     "makeup_panel_scarff_btn.png",
     {{kScarfStripFamily, false, &makeup::change_scarff}, {}},
     0,
     5,
     nullptr,
     0,
     30,
     {600, 100},
     kLowered,
     300,
     2,
     nullptr},
};

const Category& categoryOf(int id) { return kCategories[id - kCategoryEyes]; }

// The openers, in the row's order.
void (makeup::*const kOpeners[])() = {
    &makeup::eyes_metohd,     &makeup::eyebrow_method,  &makeup::eyelash_metohd,  &makeup::eyeshadow_method,
    &makeup::blush_method,    &makeup::eyeliner_method, &makeup::lipstick_method, &makeup::earring_method,
    &makeup::nackless_method, &makeup::hair_metohd,     &makeup::cap_method,      &makeup::eyeglass_metohd,
    &makeup::scarff_method,
};

// The action of a strip's items; none for a strip that only shows. Two pointers fit in the callback's
// own storage, so the copy a menu makes of it on every touch allocates nothing (a bound member pointer
// would not fit).
gk::MenuCallback itemAction(makeup* table, const StripFile& file)
{
    if (!file.action) {
        return {};
    }
    const ItemAction* action = &file.action;
    return [table, action](gk::MenuItem* item) { (table->**action)(item); };
}

bool isSinglePage(int id) { return id == kCategoryNecklace || id == kCategoryHat || id == kCategoryGoggles; }

}  // namespace

bool makeup::createArrows()
{
    const float mean = meanScale();
    const auto arrowAt = [this](float x) { return gk::Vec2{x * scale_x, 300 * scale_y - kLowered}; };
    next_arrow_menu = addSingleButton(this, "makeup_next_btn.png", gk::menuCallback(this, &makeup::next_metohd), mean,
                                      mean, arrowAt(704), kArrowZ, &next_arrow);
    prev_arrow_menu = addSingleButton(this, "makeup_prev_btn.png", gk::menuCallback(this, &makeup::prev_metohd), mean,
                                      mean, arrowAt(90), kArrowZ, &prev_arrow);
    close_menu = addSingleButton(this, "makeup_cancle-button.png", gk::menuCallback(this, &makeup::method_close), mean,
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
    for (const Category& category : kCategories) {
        void (makeup::*const* open)() = &kOpeners[category.id - kCategoryEyes];
        gk::MenuItemImage* button = gk::MenuItemImage::create(category.button, category.button,
                                                              [this, open](gk::MenuItem*) { (this->**open)(); });
        if (!button) {
            return false;
        }
        if (category.id == kCategoryEyes) {
            button->setScale(meanScale() * kEyeButtonFactor);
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
    category_panel->alignItemsHorizontallyWithPadding(kRowGap * scale_x);
    category_panel->setPosition({kRowAt.x * scale_x, kRowAt.y * scale_y - kLowered});
    addChild(category_panel, kRowZ);
    return true;
}

bool makeup::createStrips()
{
    for (const Category& category : kCategories) {
        for (int which = 0; which < 2; ++which) {
            const StripFile& file = category.strip[which];
            if (!file.image) {
                continue;
            }
            std::vector<gk::MenuItem*> items;
            for (int tag = category.firstTag; tag <= category.lastTag; ++tag) {
                char name[128];
                if (tag == 0 && category.none) {
                    std::snprintf(name, sizeof name, "%s", category.none);
                } else {
                    std::snprintf(name, sizeof name, file.image, tag);
                }
                gk::MenuItemImage* item = gk::MenuItemImage::create(name, name, itemAction(this, file));
                if (!item) {
                    return false;
                }
                item->setTag(tag);
                if (category.itemFactor > 0) {
                    item->setScale(meanScale() * category.itemFactor);
                } else {
                    item->setScaleX(scale_x);
                    item->setScaleY(scale_y);
                }
                if (file.tinted && tag > 0) {
                    item->setColor(category.colour(tag));
                }
                strip_items[category.id][which][tag] = item;
                items.push_back(item);
            }
            MenuPanel* strip = MenuPanel::createWithArray(items);
            if (!strip) {
                return false;
            }
            strip->alignItemsHorizontallyWithPadding(category.gap * scale_x);
            strip->setPosition(kParked);
            addChild(strip, kStripZ);
            strips[category.id][which] = strip;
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
    close_menu->setPosition({704 * scale_x, 400 * scale_y - kLowered});
    category_page[id] = 0;
    current_category = id;
    category_panel->setVisible(false);
    category_panel->setEnabled(false);
    showArrow(prev_arrow, false);
    showArrow(next_arrow, !isSinglePage(id));
    const Category& category = categoryOf(id);
    for (MenuPanel* strip : strips[id]) {
        if (strip) {
            strip->setPosition({category.open.x * scale_x, category.open.y * scale_y - category.lower});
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
    showArrow(next_arrow, move_chk < kRowLastPage);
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
    const float step = onRow ? kRowStep : categoryOf(current_category).step;
    const int lastPage = onRow ? kRowLastPage : categoryOf(current_category).lastPage;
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
