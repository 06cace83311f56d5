// The dress-up room's category buttons, their two pages, and the item lists with their scroll arrows.

#include "shell/MenuPanel.h"
#include "dressup/dressup.h"
#include "dressup/dressupTables.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/platform/Log.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

using namespace dressupTables;

namespace {

namespace data = gamedata::dressup;
// Upper limit shared by every list's counter in list_scroll, which next_metohd and prev_metohd
// keep within 0..kLastScroll.
constexpr int kLastScroll = data::kLastScroll;

// The colour category of a list's kind; 0 for the kinds no slider tints.
int colourCategoryOf(int list)
{
    switch (list) {
    case kListDress:
        return kColourDress;
    case kListHair:
        return kColourHair;
    case kListHat:
        return kColourHat;
    case kListHandbag:
        return kColourHandbag;
    case kListScarf:
        return kColourScarf;
    case kListShoes:
        return kColourShoes;
    default:
        return 0;
    }
}

// Two scalings of equal length, so the whole pulse lasts twice `seconds` and the target comes to
// rest at `back`, not at the scale it had before.
gk::Sequence* pulse(float to, float back, float seconds)
{
    return gk::Sequence::create(gk::ScaleTo::create(seconds, to), gk::ScaleTo::create(seconds, back), nullptr);
}

}  // namespace

// The button callbacks take no arguments, so each list has its own method for kListActions to
// point to; all of them only pass on the list number.
void dressup::display_dress() { openCategory(kListDress); }
void dressup::display_hair() { openCategory(kListHair); }
void dressup::display_earring() { openCategory(kListEarring); }
void dressup::display_nackless() { openCategory(kListNecklace); }
void dressup::display_cap() { openCategory(kListHat); }
void dressup::display_scarff() { openCategory(kListScarf); }
void dressup::display_handbag() { openCategory(kListHandbag); }
void dressup::display_gogles() { openCategory(kListGoggles); }
void dressup::display_shoues() { openCategory(kListShoes); }

// The order matters here: hide_all_menu parks every list and slider, so the chosen list and its
// slider can only be put in place after it has run.
void dressup::openCategory(int list)
{
    // The dress parks everything before it shows its own list; the others do it halfway.
    if (list == kListDress) {
        hide_all_menu();
    }
    item_backdrop->setVisible(true);
    lists[list]->setVisible(true);
    lists[list]->setEnabled(true);
    // Earrings, necklaces and goggles give 0 and leave colour_category as it was. colourWith
    // compares its kind with this value and ignores a slider that does not match, the handbag's
    // excepted.
    if (const int category = colourCategoryOf(list)) {
        colour_category = category;
    }
    if (list == kListHat) {
        worn[kListHat]->setColor(chosenOr(look::cap, gk::Color3B::white()));
    } else if (list == kListScarf) {
        worn[kListScarf]->setColor(chosenOr(look::scarf, gk::Color3B::white()));
    }
    // Zeroed counters agree with placeList below, which puts the list at its start; a leftover
    // count would make the next arrow tap jump.
    rest_all_value();
    pulseCategoryButton(list);
    btn_press_sound();
    if (list != kListDress) {
        hide_all_menu();
    }
    // A list opens at step 0, so there is nothing to scroll back to and only the down arrow can be
    // needed.
    const bool scrolls = listData(list).scrolls;
    showArrow(listDownArrow, scrolls);
    listUpArrow->setVisible(false);
    if (list == kListDress) {
        listUpArrow->setEnabled(false);
    }
    // From here on the scroll arrows act on this list.
    open_list = list;
    if (colourCategoryOf(list)) {
        // The slider was parked with the others and returns to its place here; the pointer may
        // still be null.
        if (gk::ControlSlider* control = *colourSpec(static_cast<ColourCategory>(colourCategoryOf(list))).control) {
            control->setPosition(at(kSliderAt));
        }
    }
    placeList(list);
    if (list == kListDress) {
        for (int other : {kListShoes, kListNecklace, kListEarring, kListHair}) {
            parkList(other);
        }
    }
}

// The button swells to 0.75 and settles at 0.6 of mean_scale, taking 0.4 s in all, or 1 s for
// necklaces.
void dressup::pulseCategoryButton(int list)
{
    const float seconds = list == kListNecklace ? 0.5f : 0.2f;
    categoryButtons[list]->runAction(pulse(0.75f * mean_scale, 0.6f * mean_scale, seconds));
}

// parkList is called for its stopAllActions; the parked position it sets is replaced at once.
void dressup::placeList(int list)
{
    const gk::Vec2 start = designPoint(listData(list).start);
    parkList(list);
    lists[list]->setPosition(at(start));
}

void dressup::parkList(int list)
{
    // A scroll still under way would carry the list back from wherever it is put.
    lists[list]->stopAllActions();
    lists[list]->setPosition(kParked);
}

// The target is measured from the list's start, not from where it is now. Two quick taps aim at
// start + 1 step, then start + 2 steps, even if the first move was cut off halfway.
void dressup::scrollList(int list, int steps)
{
    // Towards the place the counter names, so quick taps add up to whole steps instead of one move
    // cutting the other short.
    const data::List& spec = listData(list);
    const gk::Vec2 start = designPoint(spec.start);
    lists[list]->stopAllActions();
    lists[list]->runAction(gk::MoveTo::create(0.5f, at(start.x, start.y + steps * factor(spec.step))));
}

void dressup::showArrow(gk::MenuItemImage* arrow, bool shown)
{
    arrow->setVisible(shown);
    arrow->setEnabled(shown);
}

// Hides by moving away, leaving the visible and enabled flags alone.
void dressup::hide_all_menu()
{
    for (const ColourSpec& spec : kColours) {
        if (*spec.control) {
            (*spec.control)->setPosition(kParked);
        }
    }
    for (int list = 1; list <= kDressupListCount; ++list) {
        parkList(list);
    }
}

void dressup::rest_all_value()
{
    for (int& steps : list_scroll) {
        steps = 0;
    }
}

// Only the category buttons change with the page; an open list and its scroll counter stay as they
// are.
void dressup::panel_next_metohd()
{
    category_page = 2;
    showArrow(pageDownArrow, false);
    showArrow(pageUpArrow, true);
    for (int list = 1; list <= kDressupListCount; ++list) {
        showArrow(categoryButtons[list], listData(list).page == 2);
    }
}

void dressup::panel_prev_metohd()
{
    category_page = 1;
    showArrow(pageDownArrow, true);
    showArrow(pageUpArrow, false);
    for (int list = 1; list <= kDressupListCount; ++list) {
        showArrow(categoryButtons[list], listData(list).page == 1);
    }
}

void dressup::next_metohd()
{
    btn_press_sound();
    listDownArrow->runAction(pulse(1.2f * mean_scale, mean_scale, 1.0f));
    // Guards the index below: lists count from 1, list_scroll from 0.
    if (open_list >= 1 && open_list <= kDressupListCount) {
        int& steps = list_scroll[open_list - 1];
        ++steps;
        // Already at the end: the extra step is taken back and the list does not move. A tap at
        // kLastScroll - 1 takes the other branch, scrolls once more and then hides the arrow.
        if (steps > kLastScroll) {
            steps = kLastScroll;
            showArrow(listDownArrow, false);
        } else {
            showArrow(listUpArrow, true);
            scrollList(open_list, steps);
            if (steps == kLastScroll) {
                showArrow(listDownArrow, false);
            }
        }
    }
    gk::log("value of move_chk is %d", list_scroll[kListDress - 1]);
}

void dressup::prev_metohd()
{
    btn_press_sound();
    // Ends a pulse still running, so that two scalings do not compete for the arrow.
    listUpArrow->stopAllActions();
    listUpArrow->runAction(pulse(1.2f * mean_scale, mean_scale, 0.02f));
    if (open_list >= 1 && open_list <= kDressupListCount) {
        int& steps = list_scroll[open_list - 1];
        --steps;
        // Mirror of next_metohd: from 1 the list scrolls back to its start and the up arrow goes;
        // from 0 the count would be -1, so it is put back to 0 without a move.
        if (steps < 0) {
            steps = 0;
            showArrow(listUpArrow, false);
        } else {
            showArrow(listDownArrow, true);
            scrollList(open_list, steps);
            if (steps == 0) {
                showArrow(listUpArrow, false);
            }
        }
    }
    gk::log("value of move_chk is %d", list_scroll[kListDress - 1]);
}
