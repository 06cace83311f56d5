#pragma once
// The dress-up room: dress, hair, jewellery, hat, scarf, handbag, goggles and shoes chosen from item
// lists and tinted with sliders, on the face made up at the makeup table. Its one navigation button
// leads back to the select screen.
//
// The room's behaviour is split over several files by concern: creation, navigation and sounds
// (dressup.cpp), the category buttons, their pages and the scrolling lists (dressupLists.cpp), putting
// items on (dressupWear.cpp), and the colour sliders with their palettes (dressupColour.cpp).

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "gamedata/Dressup.h"
#include "shell/RoomKit.h"

namespace gk {
class ControlSlider;
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace gk
class MenuPanel;

// The six colour sliders of the room (dress, hair, hat, scarf, handbag, shoes). They belong to the
// room that built them and are null while no room is open: the room clears them when it goes.
extern gk::ControlSlider* slider;
extern gk::ControlSlider* slider_hair;
extern gk::ControlSlider* slider_cap;
extern gk::ControlSlider* slider_scaff;
extern gk::ControlSlider* slider_handbag;
extern gk::ControlSlider* slider_shoues;

/// The item lists, numbered as `open_list` counts them.
enum DressupList : int {
    kListDress = 1,
    kListHair,
    kListEarring,
    kListNecklace,
    kListHat,
    kListScarf,
    kListHandbag,
    kListGoggles,
    kListShoes,
};
inline constexpr int kDressupListCount = 9;

/// The kinds the sliders tint, numbered as `colour_category` counts them.
enum ColourCategory : int {
    kColourDress = 1,
    kColourHair,
    kColourHat,
    kColourHandbag,
    kColourScarf,
    kColourShoes,
};

/// The colour a slider value stands for: `dress_palette` serves the dress, `item_palette` the other
/// five kinds, whose last band (246..255) is each kind's own. False for a value outside 0..255.
bool dress_palette(int value, gk::Color3B& colour);
bool item_palette(ColourCategory kind, int value, gk::Color3B& colour);

class dressup : public gk::Layer {
public:
    /// A scene holding one dress-up layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static dressup* create();

    bool init() override;

    /// Back to the activity select screen.
    void method_golevelscreen();
    /// Click of a category button; makes effects and music audible again whatever the switch says.
    void btn_press_sound();
    /// Click of an item button; makes effects and music audible again whatever the switch says.
    void apply_makeup_sound();

    // --- categories, pages and lists (dressupLists.cpp) --------------------------------------------
    void display_dress();
    void display_hair();
    void display_earring();
    void display_nackless();
    void display_cap();
    void display_scarff();
    void display_handbag();
    void display_gogles();
    void display_shoues();
    /// The second page of category buttons / back to the first.
    void panel_next_metohd();
    void panel_prev_metohd();
    /// Scrolls the open list one step up (further down the list) / back.
    void next_metohd();
    void prev_metohd();
    /// Parks every colour slider and every item list.
    void hide_all_menu();
    /// Every list's scroll position back to 0.
    void rest_all_value();

    // --- wearing items (dressupWear.cpp); each receives the tapped list item ------------------------
    void change_dress(gk::MenuItem* item);
    void change_hair(gk::MenuItem* item);
    void change_earring(gk::MenuItem* item);
    void change_nackless(gk::MenuItem* item);
    void change_cap(gk::MenuItem* item);
    void change_scarff(gk::MenuItem* item);
    void change_handbag(gk::MenuItem* item);
    void change_gogles(gk::MenuItem* item);
    void change_shoues(gk::MenuItem* item);

    // --- colour sliders (dressupColour.cpp); each receives the slider that fired --------------------
    void give_color(gk::ControlSlider* sender);
    void give_hair_color(gk::ControlSlider* sender);
    void give_cap_color(gk::ControlSlider* sender);
    void give_scaff_color(gk::ControlSlider* sender);
    void give_handbag_color(gk::ControlSlider* sender);
    void give_shoues_color(gk::ControlSlider* sender);

    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override;
    /// Back to the activity select screen.
    void keyBackClicked() override;

    /// Where the room parks what must not be seen (far off the canvas).
    static constexpr gk::Vec2 kParked{20000.f, 20000.f};
    /// Where the open category's slider stands (design units).
    static constexpr gk::Vec2 kSliderAt = designPoint(gamedata::dressup::kSliderAt);

    // --- the room's state ----------------------------------------------------------------------------
    gk::Size win_size;
    float scale_x = 1.f;  ///< window width / 768
    float scale_y = 1.f;  ///< window height / 1024
    float mean_scale = 1.f;  ///< (scale_x + scale_y) / 2
    gk::Vec2 touchLocation;  ///< last touch, canvas coordinates
    int colour_category = kColourDress;  ///< the kind the sliders act on
    int open_list = kListDress;  ///< the list the scroll arrows move
    int list_scroll[kDressupListCount] = {};  ///< scroll steps of each list (index open_list - 1)
    int category_page = 1;
    int chosen_shoes = 1;  ///< the shoes picked in this visit

    // Children of the layer (not owned here).
    gk::Menu* levelsMenu = nullptr;
    gk::Sprite* body = nullptr;
    gk::Sprite* eyeWhites = nullptr;
    gk::Sprite* iris = nullptr;
    gk::Sprite* pupils = nullptr;
    gk::Sprite* browLeft = nullptr;
    gk::Sprite* browRight = nullptr;
    gk::Sprite* lips = nullptr;
    gk::Sprite* teeth = nullptr;
    gk::Sprite* lashesLeft = nullptr;
    gk::Sprite* lashesRight = nullptr;
    /// Category buttons in the order of `DressupList` ([0] unused): page 1 dress..hat, page 2 the rest.
    gk::MenuItemImage* categoryButtons[kDressupListCount + 1] = {};
    /// The worn pictures by list number ([0] unused).
    gk::Sprite* worn[kDressupListCount + 1] = {};
    gk::MenuItemImage* pageDownArrow = nullptr;
    gk::MenuItemImage* pageUpArrow = nullptr;
    gk::MenuItemImage* listDownArrow = nullptr;
    gk::MenuItemImage* listUpArrow = nullptr;
    gk::Sprite* item_backdrop = nullptr;
    /// The item lists by list number ([0] unused) and their items by tag.
    MenuPanel* lists[kDressupListCount + 1] = {};
    gk::MenuItemImage* listItems[kDressupListCount + 1][gamedata::wardrobe::maxItems()] = {};

protected:
    dressup() = default;
    ~dressup() override;

private:
    bool createGirl();
    bool createCategoryButtons();
    bool createWornItems();
    bool createArrows();
    bool createLists();
    bool createSliders();
    bool createSnow();
    void storeTouch(const std::vector<gk::Touch*>& touches);
    gk::Vec2 at(float x, float y) const { return {x * scale_x, y * scale_y}; }
    gk::Vec2 at(gk::Vec2 design) const { return at(design.x, design.y); }

    void openCategory(int list);
    void pulseCategoryButton(int list);
    void placeList(int list);
    void parkList(int list);
    void scrollList(int list, int steps);
    void showArrow(gk::MenuItemImage* arrow, bool shown);

    void wear(int list, int tag);
    void highlight(int list, int tag);
    void sparkle(int list);
    void tintWorn(int list, gk::Color3B colour);

    void colourWith(ColourCategory kind, gk::ControlSlider* sender);
};
