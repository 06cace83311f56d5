// The makeup table's creation, in the order the scene is put together, and its navigation.

#include "makeup/makeup.h"

#include "shell/ActivityFrame.h"
#include "shell/AppGlobals.h"
#include "shell/GameScreens.h"
#include "shell/GoogleAnalytics.h"
#include "shell/SceneChange.h"
#include "shell/ScreenFitting.h"
#include "shell/SharedFurniture.h"
#include "shell/RoomKit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Shared.h"
#include "gamedata/Wardrobe.h"

namespace {

constexpr float kButtonFactor = 0.65f;
constexpr int kButtonZ = 200;
// Products lie above the shelf (100) and below the navigation buttons (200), so a held product
// covers the shelf but not the buttons.
constexpr int kProductZ = 120;
constexpr int kEyelashProductZ = 150;
constexpr int kShelfZ = 100;
constexpr gk::Vec2 kOffscreen{100000, 100000};  // raw units

namespace data = gamedata::makeup;

// By cosmetic.
constexpr const data::Product* kProducts[kCosmeticCount] = {&data::kLipstick, &data::kBrowPencil, &data::kShadowWand,
                                                            &data::kLiner, &data::kBlushBrush};
// Order of creation only; the arrays are still indexed by the enum, where kLipstick comes first.
constexpr MakeupCosmetic kProductOrder[] = {kEyebrow, kLipstick, kEyeliner, kEyeshadow, kBlush};
// Which of each pair is created first.
constexpr bool kHolderFirst[kCosmeticCount] = {true, false, true, true, false};

// White is the neutral tint: it leaves the picture's own colours as they are.
gk::Color3B tintOrWhite(LookColour colour) { return chosenOr(colour, gk::Color3B::white()); }

}  // namespace

gk::Scene* makeup::scene() { return sceneWithLayer<makeup>(); }

makeup* makeup::create() { return createLayer(new makeup()); }

// Builds the table step by step and gives up at the first step that fails, so code running after a
// successful init can use the sprites without null checks. The look is read while the sprites are
// created, which means a later change to it does not reach them by itself.
bool makeup::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    hideHomePromotions();
    GoogleAnalytics::sendScreen("Glimmerkin_Makeup");

    setKeypadEnabled(true);
    // The table opens on the category row, with no category chosen.
    current_category = kCategoryRow;
    first_stroke_brow_left = 1;
    first_stroke_brow_right = 1;
    gk::AudioEngine::getInstance()->stopAllEffects();

    win_size = gk::Director::getInstance()->getWinSize();
    // Has to come before the creation steps, which multiply positions and sizes by these fields;
    // until now both are still 1.
    const ScaleFactors factors = windowScaleFactors();
    scale_x = factors.POSX;
    scale_y = factors.POSY;
    setTouchEnabled(true);

    // Taken from the window itself, so it needs no scaling.
    const gk::Vec2 centre{win_size.width / 2, win_size.height / 2};
    background = addRoomSprite(this, data::kBackground, centre, {scale_x, scale_y * factor(data::kBackgroundStretch)});
    if (!background) {
        return false;
    }
    // One mean factor for both axes keeps the character's proportions, while the background above
    // is stretched to each axis separately.
    character = addRoomSprite(this, data::kCharacter, centre, {meanScale(), meanScale()});
    if (!character) {
        return false;
    }

    // The steps run from left to right and stop at the first failure.
    if (!createFace() || !createProducts() || !createArrows()) {
        return false;
    }
    const NavigationLayout navigation{kButtonFactor * scale_x, kButtonFactor * scale_y,
                                      gk::Vec2{80 * scale_x, 1000 * scale_y}, gk::Vec2{680 * scale_x, 1000 * scale_y},
                                      kButtonZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, &nextMenu)) {
        return false;
    }
    // The lowering is subtracted after scaling, so it is the same distance in every window size.
    // The extra stretch applies to the height only.
    const gk::Vec2 shelfAt = designPoint(data::kShelf.at);
    shelf = addRoomSprite(this, data::kShelf.picture,
                          {shelfAt.x * scale_x, shelfAt.y * scale_y - factor(data::kShelfLowered)},
                          {meanScale(), meanScale() * factor(data::kShelfStretch)}, kShelfZ);
    if (!shelf) {
        return false;
    }
    if (!createCategoryRow() || !createStrips() || !createOutfit()) {
        return false;
    }

    // Runs once everything is built and sets all seven first-stroke flags, so the first stroke on
    // each layer counts as a new one.
    set_opactiy_var();
    applyEntryAudioRule();
    hideHomePromotions();
    squashLayer(this);
    return true;
}

// Creates the products out of sight; they are children of the layer from the start, so picking one
// up needs no new sprite.
bool makeup::createProducts()
{
    for (MakeupCosmetic cosmetic : kProductOrder) {
        gk::Sprite* colour = gk::Sprite::create(kProducts[cosmetic]->colour);
        gk::Sprite* holder = gk::Sprite::create(kProducts[cosmetic]->holder);
        // Both parts are checked before either is added, so a failed pair leaves no half product
        // on the layer.
        if (!colour || !holder) {
            return false;
        }
        // Both parts share one z value, so the order of adding decides which lies on top. The
        // lipstick's holder goes in first and its colour over it; for the eyebrow pencil it is the
        // other way round.
        gk::Sprite* const pair[2] = {kHolderFirst[cosmetic] ? holder : colour,
                                     kHolderFirst[cosmetic] ? colour : holder};
        for (gk::Sprite* part : pair) {
            part->setPosition(kOffscreen);
            part->setScaleX(scale_x);
            part->setScaleY(scale_y);
            addChild(part, kProductZ);
        }
        // Stored by cosmetic, so the order of creation does not matter to code that looks a
        // product up.
        product_colour[cosmetic] = colour;
        product_holder[cosmetic] = holder;
    }

    const float mean = meanScale();
    cheek_left_hit_area = addPlacedSprite(this, data::kCheekHitLeft, {scale_x, scale_y}, {mean, mean});
    cheek_right_hit_area = addPlacedSprite(this, data::kCheekHitRight, {scale_x, scale_y}, {mean, mean});
    eyelash_stick = gk::Sprite::create(data::kMascara.holder);
    eyelash_brush = gk::Sprite::create(data::kMascara.colour);
    if (!cheek_left_hit_area || !cheek_right_hit_area || !eyelash_stick || !eyelash_brush) {
        return false;
    }
    // Hiding stops only the drawing; position and size remain, so the areas can still be tested
    // for a hit.
    cheek_left_hit_area->setVisible(false);
    cheek_right_hit_area->setVisible(false);
    for (gk::Sprite* part : {eyelash_stick, eyelash_brush}) {
        part->setPosition(kOffscreen);
        part->setScaleX(scale_x);
        part->setScaleY(scale_y);
        addChild(part, kEyelashProductZ);
    }
    return true;
}

// Dresses the character from the shared look: one table row per piece, giving the field to fill,
// the picture number, the depth and the tint.
bool makeup::createOutfit()
{
    using gamedata::wardrobe::Kind;
    struct Worn {
        // A pointer to a member, so a row can name the field before its sprite exists.
        gk::Sprite* makeup::*field;
        Kind kind;
        int index;
        int z;
        gk::Color3B tint;
    };
    // Low z values lie underneath: dress 0, hair 5, earrings 6, necklace 25. Hat, goggles and
    // scarf share 45, so their order in this table decides how they overlap. Earrings, necklace
    // and goggles take no colour from the look.
    const Worn outfit[] = {
        {&makeup::dress, Kind::Dress, var_dress_pass, 0, tintOrWhite(look::dress)},
        {&makeup::hair, Kind::Hair, var_hair_pass, 5, tintOrWhite(look::hair)},
        {&makeup::earring, Kind::Earrings, var_earring_pass, 6, gk::Color3B::white()},
        {&makeup::necklace, Kind::Necklace, var_nackless_pass, 25, gk::Color3B::white()},
        {&makeup::hat, Kind::Hat, var_cap_pass, 45, tintOrWhite(look::cap)},
        {&makeup::goggles, Kind::Goggles, var_gogles_pass, 45, gk::Color3B::white()},
        {&makeup::scarf, Kind::Scarf, var_scaf_pass, 45, tintOrWhite(look::scarf)},
    };
    for (const Worn& worn : outfit) {
        gk::Sprite* sprite =
            gk::Sprite::create(gamedata::numbered(gamedata::wardrobe::kindData(worn.kind).wornAtTable, worn.index));
        // One missing picture fails the whole screen, even if the other pieces loaded.
        if (!sprite) {
            return false;
        }
        const gamedata::Point at = data::wornAt(worn.kind);
        const gk::Vec2 design = designPoint(at);
        // A piece placed at the canvas centre goes to the exact centre of the window; the others
        // are scaled from their design point.
        sprite->setPosition(at == gamedata::kCanvasCentre ? gk::Vec2{win_size.width / 2, win_size.height / 2}
                                                          : gk::Vec2{design.x * scale_x, design.y * scale_y});
        sprite->setScaleX(scale_x);
        sprite->setScaleY(scale_y);
        sprite->setColor(worn.tint);
        addChild(sprite, worn.z);
        // Fills the field named by the row, such as dress for the first one.
        this->*worn.field = sprite;
    }
    return true;
}

void makeup::set_opactiy_var()
{
    // The list holds addresses, so the loop changes the fields and not copies. A new first-stroke
    // flag has to be added here to be reset with the others.
    for (int* flag : {&first_stroke_lips, &first_stroke_brow_left, &first_stroke_brow_right, &first_stroke_shadow_left,
                      &first_stroke_shadow_right, &first_stroke_blush_left, &first_stroke_blush_right}) {
        *flag = 1;
    }
}

void makeup::method_golevelscreen() { openScreen(ScreenId::viewselect, ScreenTransition::cut); }

void makeup::gotonextscreen() { openScreen(ScreenId::dressup, ScreenTransition::cut); }

void makeup::btn_press_sound()
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    // Cuts off the previous effect so that quick presses do not overlap.
    audio->stopAllEffects();
    audio->playEffect(gamedata::shared::kTapSound);
}

void makeup::apply_makeup_sound()
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    // Stops all effects, including a category click still sounding, so the item sound is heard
    // alone.
    audio->stopAllEffects();
    audio->playEffect(gamedata::shared::kItemSound);
}

void makeup::keyBackClicked() { openScreen(ScreenId::viewselect, ScreenTransition::cut); }
