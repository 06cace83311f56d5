// The dress-up room's creation, in the order the room is put together, its navigation and sounds.

#include "dressup/dressup.h"

#include "shell/ActivityFrame.h"
#include "shell/GameScreens.h"
#include "shell/GoogleAnalytics.h"
#include "shell/MenuPanel.h"
#include "shell/SceneChange.h"
#include "shell/ScreenFitting.h"
#include "shell/SharedFurniture.h"
#include "dressup/dressupTables.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Shared.h"
#include "gamedata/Wardrobe.h"

using namespace dressupTables;
namespace data = gamedata::dressup;

// These are file-wide rather than members, so they outlast a room. createSliders binds them
// through the control pointers in kColours, and the destructor sets them back to null.
gk::ControlSlider* slider = nullptr;
gk::ControlSlider* slider_hair = nullptr;
gk::ControlSlider* slider_cap = nullptr;
gk::ControlSlider* slider_scaff = nullptr;
gk::ControlSlider* slider_handbag = nullptr;
gk::ControlSlider* slider_shoues = nullptr;

namespace {

constexpr float kNavigationFactor = 0.6f;
constexpr int kNavigationZ = 200;
constexpr int kArrowZ = 500;
constexpr int kListZ = 150;
constexpr int kSliderZ = 50;

// These are fallbacks and fixed tints for the face, used where the look holds no choice of its
// own.
constexpr gk::Color3B kDefaultIris{50, 240, 255};
constexpr gk::Color3B kDarkBrow{2, 2, 2};
constexpr gk::Color3B kBrownBrow{197, 97, 20};
constexpr gk::Color3B kPlainLips{255, 160, 160};

}  // namespace

gk::Scene* dressup::scene() { return sceneWithLayer<dressup>(); }

dressup* dressup::create() { return createLayer(new dressup()); }

dressup::~dressup()
{
    // The sliders die with the room: a later read must find no slider rather than a freed one. A newer
    // room may already have put its own in the globals; those stay.
    for (const ColourSpec& spec : kColours) {
        // The null test covers a room whose init stopped before its sliders were built. The parent
        // test tells this room's sliders from a newer room's, and it has to run here, before the
        // base class destructor.
        if (*spec.control && (*spec.control)->getParent() == this) {
            *spec.control = nullptr;
        }
    }
}

// Builds the room step by step and gives up with false at the first step that fails. The window
// size and scale factors are set before anything is placed, because at() and the create methods
// multiply by them; called earlier, they would work with the default factor of 1.
bool dressup::init()
{
    if (!gk::Layer::init()) {
        return false;
    }
    hideHomePromotions();
    GoogleAnalytics::sendScreen("Glimmerkin_Dressup");
    setKeypadEnabled(true);
    G_Level_Maintain = 1;
    win_size = gk::Director::getInstance()->getWinSize();
    const ScaleFactors factors = windowScaleFactors();
    scale_x = factors.POSX;
    scale_y = factors.POSY;
    mean_scale = meanScale(scale_x, scale_y);
    gk::AudioEngine::getInstance()->stopAllEffects();
    setTouchEnabled(true);

    gk::Sprite* background = addRoomSprite(this, data::kBackground, {win_size.width / 2, win_size.height / 2}, {1, 1});
    if (!background) {
        return false;
    }
    // The unit scale passed above is replaced here. The background follows each axis separately so
    // that it fills the window, with an extra stretch on its height.
    background->setScaleX(scale_x);
    background->setScaleY(factor(data::kBackgroundStretch) * scale_y);
    if (!createGirl()) {
        return false;
    }
    const NavigationLayout navigation{
        kNavigationFactor * mean_scale, kNavigationFactor * mean_scale, at(727, 1000), {}, kNavigationZ};
    if (!addNavigationButtons(this, navigation, levelsMenu, nullptr)) {
        return false;
    }
    // The || chain runs from left to right and stops at the first failure, so the order written is
    // the order in which the children are added.
    if (!createCategoryButtons() || !createWornItems() || !createArrows()) {
        return false;
    }
    // Only x comes from the design point; y is the middle of the window whatever the design says.
    item_backdrop =
        addRoomSprite(this, data::kBackdrop.picture, {designPoint(data::kBackdrop.at).x * scale_x, win_size.height / 2},
                      {mean_scale, mean_scale});
    if (!item_backdrop || !createLists()) {
        return false;
    }
    applyEntryAudioRule();
    if (!createSliders() || !createSnow()) {
        return false;
    }
    hideHomePromotions();
    squashLayer(this);
    return true;
}

bool dressup::createGirl()
{
    // One factor for both axes keeps the face in proportion: a window of 768 by 2048 gives 1 and
    // 2, so every part is scaled by 1.5.
    const gk::Vec2 mean{mean_scale, mean_scale};
    // In the order she is put together.
    const SpriteRow<dressup> girl[] = {
        {data::kBody, &dressup::body, mean},
        {data::kEyeBack, &dressup::eyeWhites, mean},
        {data::kIris, &dressup::iris, mean},
        {data::kPupils, &dressup::pupils, mean},
        {data::kBrowLeft, &dressup::browLeft, mean},
        {data::kBrowRight, &dressup::browRight, mean},
        {data::kLips, &dressup::lips, mean},
        {data::kTeeth, &dressup::teeth, mean, 10},
        {data::kLashesLeft, &dressup::lashesLeft, mean, 13},
        {data::kLashesRight, &dressup::lashesRight, mean, 13},
    };
    // The rows name the members that receive the sprites, so the colouring below may use those
    // pointers only after this has succeeded.
    if (!addSprites(this, {scale_x, scale_y}, girl)) {
        return false;
    }

    iris->setColor(chosenOr(look::eye, kDefaultIris));
    browLeft->setColor(kDarkBrow);
    browRight->setColor(kDarkBrow);
    if (noeyebrow == 1) {
        browLeft->setColor(kBrownBrow);
    } else if (noeyebrow == 2) {
        // Each brow has its own entry in the look, and one without a choice falls back to the dark
        // tint independently of the other.
        browLeft->setColor(chosenOr(look::eyebrowLeft, kDarkBrow));
        browRight->setColor(chosenOr(look::eyebrowRight, kDarkBrow));
    }
    lips->setColor(kPlainLips);
    lips->setVisible(true);
    if (isChosen(look::lipstick)) {
        // This flag outranks a stored lipstick: at 1 the lips stay plain and fully opaque although
        // a colour was chosen.
        if (nolipstick == 1) {
            lips->setOpacity(255);
            lips->setColor(kPlainLips);
        } else {
            lips->setColor(tripleColour(look::lipstick));
            // Lips wearing lipstick move up to order 10, the number the teeth row carries; plain
            // lips stay where they were added.
            reorderChild(lips, 10);
        }
    }
    const gk::Color3B lashes = chk_eyelash == 0 ? gk::Color3B{1, 1, 1} : gk::Color3B{0, 0, 0};
    lashesLeft->setColor(lashes);
    lashesRight->setColor(lashes);
    return true;
}

bool dressup::createCategoryButtons()
{
    // Lists count from 1, so the same number indexes kListActions and categoryButtons directly and
    // slot 0 stays empty.
    for (int list = 1; list <= kDressupListCount; ++list) {
        const data::List& spec = listData(list);
        const float scale = factor(data::kButtonScale) * mean_scale;
        if (!addSingleButton(this, spec.button, gk::menuCallback(this, kListActions[list].open), scale, scale,
                             at(designPoint({data::kButtonX, spec.buttonY})), 0, &categoryButtons[list])) {
            return false;
        }
        // The room opens on page 1. Buttons of page 2 are built now but both hidden and disabled,
        // so that they can be neither seen nor pressed until the page is turned.
        if (spec.page == 2) {
            categoryButtons[list]->setVisible(false);
            categoryButtons[list]->setEnabled(false);
        }
    }
    return true;
}

bool dressup::createWornItems()
{
    struct Worn {
        int list;
        int tag;
        int z;
    };
    // In the order of data::kOutfit. Shoes and handbag start afresh on every visit; the rest comes from
    // the look.
    const Worn order[] = {
        {kListShoes, 1, 0},
        {kListDress, var_dress_pass, 0},
        {kListHair, var_hair_pass, 13},
        {kListEarring, var_earring_pass, 14},
        {kListHandbag, 0, 0},
        {kListHat, var_cap_pass, 15},
        {kListScarf, var_scaf_pass, 0},
        {kListNecklace, var_nackless_pass, 0},
        {kListGoggles, var_gogles_pass, 0},
    };
    for (const Worn& item : order) {
        // The picture name comes from the kind's worn pattern and the item's tag. The position is
        // looked up by kind.kind, not by the list number.
        const gamedata::wardrobe::KindData& kind = kindOf(item.list);
        worn[item.list] = addRoomSprite(this, gamedata::numbered(kind.worn, item.tag),
                                        at(designPoint(data::wornAt(kind.kind))), {mean_scale, mean_scale}, item.z);
        if (!worn[item.list]) {
            return false;
        }
    }
    // Keeps the state in step with the shoes built above, which use tag 1.
    chosen_shoes = 1;
    const gk::Color3B white = gk::Color3B::white();
    // Four kinds take their tint back from the look, or white when none was chosen. The others
    // keep the colour they were created with.
    worn[kListDress]->setColor(chosenOr(look::dress, white));
    worn[kListHair]->setColor(chosenOr(look::hair, white));
    worn[kListHat]->setColor(chosenOr(look::cap, white));
    worn[kListScarf]->setColor(chosenOr(look::scarf, white));
    return true;
}

bool dressup::createArrows()
{
    struct Arrow {
        const gamedata::Placed& placed;
        void (dressup::*action)();
        gk::MenuItemImage* dressup::*field;
        bool shown;
    };
    // The room starts on the first page with its list unscrolled, so only the two arrows that lead
    // forward are shown.
    const Arrow arrows[] = {
        {data::kPageDown, &dressup::panel_next_metohd, &dressup::pageDownArrow, true},
        {data::kPageUp, &dressup::panel_prev_metohd, &dressup::pageUpArrow, false},
        {data::kListDown, &dressup::next_metohd, &dressup::listDownArrow, true},
        {data::kListUp, &dressup::prev_metohd, &dressup::listUpArrow, false},
    };
    for (const Arrow& arrow : arrows) {
        // The button is stored through the member pointer, which is why showArrow can read the
        // same field only after this call.
        if (!addSingleButton(this, arrow.placed.picture, gk::menuCallback(this, arrow.action), mean_scale, mean_scale,
                             at(designPoint(arrow.placed.at)), kArrowZ, &(this->*arrow.field))) {
            return false;
        }
        showArrow(this->*arrow.field, arrow.shown);
    }
    return true;
}

bool dressup::createLists()
{
    for (int list = 1; list <= kDressupListCount; ++list) {
        const data::List& spec = listData(list);
        const gamedata::wardrobe::KindData& kind = kindOf(list);
        std::vector<gk::MenuItem*> items;
        // Both ends are included: a kind running from 0 to 4 gets five items. The tag serves as
        // picture number, menu tag and index into listItems, so it must stay below maxItems().
        for (int tag = kind.first; tag <= kind.last; ++tag) {
            const std::string picture = gamedata::numbered(kind.panel, tag);
            // The same picture serves both states, so pressing an item does not swap its image.
            gk::MenuItemImage* item =
                gk::MenuItemImage::create(picture, picture, gk::menuCallback(this, kListActions[list].wearMethod));
            if (!item) {
                return false;
            }
            item->setTag(tag);
            item->setScale(factor(spec.itemScale) * mean_scale);
            listItems[list][tag] = item;
            items.push_back(item);
        }
        MenuPanel* panel = MenuPanel::createWithArray(items);
        if (!panel) {
            return false;
        }
        panel->alignItemsVerticallyWithPadding(0);
        // Needs at least one item, because front() on an empty vector is undefined; a kind's last
        // must therefore not be less than its first. The first item's size stands for the whole
        // list.
        const gk::Size item = items.front()->getContentSize();
        // With a factor of 2, an item 100 wide and scale_x at 1.5, the panel becomes 300 wide.
        panel->setContentSize({factor(spec.a) * item.width * scale_x, factor(spec.b) * item.height * scale_y});
        // Only the dress list is in view at first, matching the initial open_list. The others are
        // children too, but wait far off the canvas instead of being hidden.
        panel->setPosition(list == kListDress ? at(designPoint(spec.start)) : kParked);
        addChild(panel, kListZ);
        lists[list] = panel;
    }
    return true;
}

bool dressup::createSliders()
{
    for (const ColourSpec& spec : kColours) {
        gk::ControlSlider* control =
            gk::ControlSlider::create(data::kSliderTrack, data::kSliderProgress, data::kSliderThumb);
        if (!control) {
            return false;
        }
        // The range matches the palettes, which accept values from 0 to 255.
        control->setMinimumValue(0);
        control->setMaximumValue(255);
        control->setValue(0);
        control->setScale(factor(data::kSliderScale) * mean_scale);
        // A quarter turn stands the slider on end.
        control->setRotation(-90);
        control->setTag(1);
        // The dress slider alone starts in view, in step with the initial colour_category.
        control->setPosition(spec.kind == kColourDress ? at(kSliderAt) : kParked);
        // The destructor recognises its own sliders by this parent, so a slider has to be attached
        // before its global is set.
        addChild(control, kSliderZ);
        // Bound last: building the slider must not tint what the look state restored.
        void (dressup::*callback)(gk::ControlSlider*) = spec.callback;
        // The member pointer is captured by value, since the local variable ends with this pass of
        // the loop. The lambda also holds the bare room pointer, so it must not fire after the
        // room is gone.
        control->setValueChangedCallback([this, callback](gk::ControlSlider* sender) { (this->*callback)(sender); });
        *spec.control = control;
    }
    return true;
}

bool dressup::createSnow()
{
    gk::ParticleSystemQuad* snow = gk::ParticleSystemQuad::create(data::kSnow.picture);
    if (!snow) {
        return false;
    }
    // The snow is centred across the window, and only its height is taken from the design point.
    // At a width of 768 it stands at x 384.
    snow->setPosition({win_size.width / 2, designPoint(data::kSnow.at).y * scale_y});
    addChild(snow);
    return true;
}

// The target is named by id rather than by its scene function, so this code needs no header of the
// select screen.
void dressup::method_golevelscreen() { openScreen(ScreenId::viewselect, ScreenTransition::cut); }

void dressup::btn_press_sound()
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    // Cuts off any effect still sounding before the tap starts, so quick presses do not overlap.
    // Placed after playEffect it would stop the tap itself.
    audio->stopAllEffects();
    audio->playEffect(gamedata::shared::kTapSound);
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(0.5f);
}

void dressup::apply_makeup_sound()
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->playEffect(gamedata::shared::kItemSound);
    // Both volumes are absolute, so repeated clicks leave them at full and half instead of adding
    // up.
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(0.5f);
}

void dressup::storeTouch(const std::vector<gk::Touch*>& touches)
{
    // Takes the first touch only and turns its view position into canvas coordinates. Callers must
    // rule out an empty list first.
    touchLocation = gk::Director::getInstance()->convertToGL(touches.front()->getLocationInView());
}

void dressup::onTouchesBegan(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    storeTouch(touches);
}

void dressup::onTouchesMoved(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    storeTouch(touches);
}

void dressup::onTouchesEnded(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) return;
    // Stored before logging, so the line shows the point where the finger was lifted, rounded to
    // whole units.
    storeTouch(touches);
    gk::log("--->  X : %2.0f  Y : %2.0f", static_cast<double>(touchLocation.x), static_cast<double>(touchLocation.y));
}

void dressup::keyBackClicked() { openScreen(ScreenId::viewselect, ScreenTransition::cut); }
