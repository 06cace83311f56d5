// Accessories at the makeup table: touching a picture in an accessory's strip puts it on the girl at
// once, with a short sparkle over it and a bounce of the picture, and the look keeps the choice for the
// dress-up room.

#include "shell/AppGlobals.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "makeup/makeup.h"
#include "gamedata/Shared.h"
#include "gamedata/Wardrobe.h"

namespace {

constexpr float kSparkleSeconds = 0.5f;
constexpr float kBounceSeconds = 0.02f;
constexpr float kBounceFactor = 1.2f;

using gamedata::wardrobe::Kind;

struct Accessory {
    int id;
    int* look;  // the look's index of the accessory
    Kind kind;  // the picture on the girl: its family at the table
    gk::Sprite* makeup::*worn;
    gk::Vec2 sparkleAt;  // design units
    int sparkleZ;
};

const Accessory kAccessories[] = {
    {kCategoryGoggles, &var_gogles_pass, Kind::Goggles, &makeup::goggles, {342, 626}, 5000},
    {kCategoryHat, &var_cap_pass, Kind::Hat, &makeup::hat, {328, 794}, 50000},
    {kCategoryScarf, &var_scaf_pass, Kind::Scarf, &makeup::scarf, {356, 212}, 5000},
    {kCategoryHair, &var_hair_pass, Kind::Hair, &makeup::hair, {328, 794}, 5000},
    {kCategoryNecklace, &var_nackless_pass, Kind::Necklace, &makeup::necklace, {356, 212}, 5000},
    {kCategoryEarring, &var_earring_pass, Kind::Earrings, &makeup::earring, {341, 508}, 5000},
};

}  // namespace

void makeup::change_sunglass(gk::MenuItem* item) { wearAccessory(kCategoryGoggles, item); }
void makeup::change_cap(gk::MenuItem* item) { wearAccessory(kCategoryHat, item); }
void makeup::change_scarff(gk::MenuItem* item) { wearAccessory(kCategoryScarf, item); }
void makeup::change_hair(gk::MenuItem* item) { wearAccessory(kCategoryHair, item); }
void makeup::change_nackless(gk::MenuItem* item) { wearAccessory(kCategoryNecklace, item); }
void makeup::change_earring(gk::MenuItem* item) { wearAccessory(kCategoryEarring, item); }

void makeup::wearAccessory(int id, gk::MenuItem* item)
{
    const Accessory* accessory = nullptr;
    for (const Accessory& a : kAccessories) {
        if (a.id == id) {
            accessory = &a;
        }
    }
    apply_makeup_sound();
    const int tag = item->getTag();
    *accessory->look = tag;

    (this->*accessory->worn)
        ->setTexture(gamedata::numbered(gamedata::wardrobe::kindData(accessory->kind).wornAtTable, tag));

    if (gk::ParticleSystemQuad* burst = gk::ParticleSystemQuad::create(gamedata::shared::kStarBurst)) {
        burst->setPosition({accessory->sparkleAt.x * scale_x, accessory->sparkleAt.y * scale_y});
        burst->setDuration(kSparkleSeconds);
        // Each choice adds a burst: it leaves the table once its particles are gone, so a child trying
        // things on for a long time does not pile emitters up. `sparkle` keeps the latest one alive.
        burst->setAutoRemoveOnFinish(true);
        addChild(burst, accessory->sparkleZ);
        sparkle = gk::RefPtr(burst);
    }

    const float mean = meanScale();
    for (gk::MenuItemImage* picture : strip_items[id][0]) {
        if (!picture) {
            continue;
        }
        if (picture->getTag() == tag) {
            picture->runAction(gk::Sequence::create(gk::ScaleTo::create(kBounceSeconds, mean * kBounceFactor),
                                                    gk::ScaleTo::create(kBounceSeconds, mean), nullptr));
        } else {
            picture->setScaleX(mean);
            picture->setScaleY(mean);
        }
    }
}
