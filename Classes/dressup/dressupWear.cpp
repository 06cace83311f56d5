// Putting items on in the dress-up room: each list's wear method, then the steps every pick shares
// (the choice kept in the look, the new picture, the list's pulse and a burst of sparkles).

#include "dressup/dressup.h"
#include "dressup/dressupTables.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Shared.h"
#include "gamedata/Wardrobe.h"

using namespace dressupTables;

namespace {

constexpr int kSparkleZ = 5000;
// How long the burst gives off stars; those already out live on until they fade.
constexpr float kSparkleSeconds = 0.5f;
constexpr gk::Color3B kWhite{255, 255, 255};

// Puts `control` back at its minimum; the slider tells its callback, which whitens its kind.
void resetSlider(gk::ControlSlider* control)
{
    if (control) {
        control->setValue(0);
    }
}

// Changes visibility only; where the slider stands is decided by openCategory and hide_all_menu.
void showSlider(gk::ControlSlider* control, bool shown)
{
    if (control) {
        control->setVisible(shown);
    }
}

void storeWhite(LookColour colour) { storeColour(colour, gk::Color3B::white()); }

}  // namespace

// The slider is not moved here, so white is written straight to the sprite and to the look.
void dressup::change_dress(gk::MenuItem* item)
{
    showSlider(slider, true);
    apply_makeup_sound();
    tintWorn(kListDress, kWhite);
    storeWhite(look::dress);
    wear(kListDress, item->getTag());
}

void dressup::change_hair(gk::MenuItem* item)
{
    // Reset comes before the white below: the slider's callback runs colourWith, which may tint
    // the sprite and store a colour from the first band. Written last, white wins in both places.
    resetSlider(slider_hair);
    showSlider(slider, true);
    apply_makeup_sound();
    tintWorn(kListHair, kWhite);
    storeWhite(look::hair);
    wear(kListHair, item->getTag());
}

void dressup::change_earring(gk::MenuItem* item)
{
    apply_makeup_sound();
    resetSlider(slider);
    wear(kListEarring, item->getTag());
}

// Necklaces have no row in kColours, so a pick touches no slider, tint or stored colour.
void dressup::change_nackless(gk::MenuItem* item)
{
    apply_makeup_sound();
    wear(kListNecklace, item->getTag());
}

void dressup::change_cap(gk::MenuItem* item)
{
    const int tag = item->getTag();
    apply_makeup_sound();
    resetSlider(slider_cap);
    // Tag 0 hides the slider and any other tag shows it. Tag 0 is still worn like the rest: it is
    // stored as the choice and its picture is set.
    showSlider(slider_cap, tag != 0);
    tintWorn(kListHat, kWhite);
    storeWhite(look::cap);
    wear(kListHat, tag);
}

void dressup::change_scarff(gk::MenuItem* item)
{
    const int tag = item->getTag();
    // As with the hat, the reset must precede the two white writes, or its callback could
    // overwrite them.
    resetSlider(slider_scaff);
    showSlider(slider_scaff, tag != 0);
    apply_makeup_sound();
    tintWorn(kListScarf, kWhite);
    storeWhite(look::scarf);
    wear(kListScarf, tag);
}

void dressup::change_handbag(gk::MenuItem* item)
{
    const int tag = item->getTag();
    // For the handbag colourWith skips its category check, so this reset takes effect whichever
    // category was opened last.
    resetSlider(slider_handbag);
    apply_makeup_sound();
    showSlider(slider_handbag, tag != 0);
    tintWorn(kListHandbag, kWhite);
    wear(kListHandbag, tag);
}

void dressup::change_gogles(gk::MenuItem* item)
{
    apply_makeup_sound();
    resetSlider(slider);
    wear(kListGoggles, item->getTag());
}

void dressup::change_shoues(gk::MenuItem* item)
{
    resetSlider(slider_shoues);
    apply_makeup_sound();
    // The two white writes do not depend on each other, but both have to follow the reset.
    storeWhite(look::shoes);
    tintWorn(kListShoes, kWhite);
    wear(kListShoes, item->getTag());
}

// The shared end of every pick. The tag serves three times: as the stored choice, as the number of
// the worn picture and as the index of the list item to pulse.
void dressup::wear(int list, int tag)
{
    switch (list) {
    case kListDress:
        var_dress_pass = tag;
        break;
    case kListHair:
        var_hair_pass = tag;
        break;
    case kListEarring:
        var_earring_pass = tag;
        break;
    case kListNecklace:
        var_nackless_pass = tag;
        break;
    case kListHat:
        var_cap_pass = tag;
        break;
    case kListScarf:
        var_scaf_pass = tag;
        break;
    case kListHandbag:
        var_handbag_pass = tag;
        break;
    case kListGoggles:
        var_gogles_pass = tag;
        break;
    case kListShoes:
        chosen_shoes = tag;
        break;
    // An unknown list leaves before worn, kindOf and listItems are indexed with it.
    default:
        return;
    }
    worn[list]->setTexture(gamedata::numbered(kindOf(list).worn, tag));
    highlight(list, tag);
    sparkle(list);
}

// Walks the kind's whole tag range, both ends included. The picked item swells to 1.2 times
// mean_scale and is back after 0.04 s, while the others are set to mean_scale at once. A tag
// outside the range pulses nothing.
void dressup::highlight(int list, int tag)
{
    const gamedata::wardrobe::KindData& kind = kindOf(list);
    for (int other = kind.first; other <= kind.last; ++other) {
        gk::MenuItemImage* item = listItems[list][other];
        if (other == tag) {
            item->runAction(gk::Sequence::create(gk::ScaleTo::create(0.02f, 1.2f * mean_scale),
                                                 gk::ScaleTo::create(0.02f, mean_scale), nullptr));
        } else {
            // A pulse still under way would otherwise leave it at its own scale.
            item->stopAllActions();
            item->setScale(mean_scale);
        }
    }
}

void dressup::sparkle(int list)
{
    // Without the effect the pick still stands, as choice, picture and highlight are already done.
    gk::ParticleSystemQuad* burst = gk::ParticleSystemQuad::create(gamedata::shared::kStarBurst);
    if (!burst) {
        return;
    }
    burst->setDuration(kSparkleSeconds);
    burst->setPosition(at(designPoint(listData(list).sparkleAt)));
    // Once its last star has faded the burst leaves the room, so a long visit does not pile them up.
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, kSparkleZ);
}

// Touches the sprite only; the look's colour is stored separately.
void dressup::tintWorn(int list, gk::Color3B colour) { worn[list]->setColor(colour); }
