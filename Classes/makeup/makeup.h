#pragma once
// The makeup table: lipstick, blush, eyeshadow, eyeliner, eyelashes, eyebrows and eye colour dragged
// onto the face, and accessories put on. Its navigation leads to the select screen and on to the
// dress-up room, which takes the look along.
//
// The table's behaviour is split over several files by concern: creation and navigation (makeup.cpp),
// the face restored from the look (makeupFace.cpp), the category row, the strips and paging
// (makeupPanels.cpp), choosing and painting cosmetics (makeupCosmetics.cpp) and the accessories
// (makeupAccessories.cpp).

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "gamedata/Makeup.h"

namespace gk {
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
class Touch;
}  // namespace gk
class MenuPanel;

/// The five cosmetics that are dragged onto the face, in the order of `picked_tag` and the product arrays.
enum MakeupCosmetic : int { kLipstick, kEyebrow, kEyeshadow, kEyeliner, kBlush, kCosmeticCount };

/// Category ids: 1 is the category row itself, 2..14 the categories in the row's order.
enum MakeupCategory : int {
    kCategoryRow = 1,
    kCategoryEyes = 2,
    kCategoryEyebrow,
    kCategoryEyelash,
    kCategoryEyeshadow,
    kCategoryBlush,
    kCategoryEyeliner,
    kCategoryLipstick,
    kCategoryEarring,
    kCategoryNecklace,
    kCategoryHair,
    kCategoryHat,
    kCategoryGoggles,
    kCategoryScarf,
    kCategoryEnd
};

/// What the finger holds (`move_product_flag`).
enum DragMode : int {
    kDragNone = 0,
    kDragLipstick = 10,
    kDragEyebrow = 30,
    kDragEyeshadow = 40,
    kDragEyeliner = 50,
    kDragBlush = 60,
    kDragEyelash = 70
};

/// Tags of a strip: the longest (eye colour, eyebrows, blush) runs 0..30.
constexpr int kMaxStripItems = gamedata::makeup::maxStripItems();

class makeup : public gk::Layer {
public:
    /// A scene holding one makeup layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static makeup* create();

    bool init() override;

    // --- navigation and sounds ------------------------------------------------------------------------
    /// Back to the activity select screen.
    void method_golevelscreen();
    /// On to the dress-up room.
    void gotonextscreen();
    /// Click of a category button.
    void btn_press_sound();
    /// Click of an item button.
    void apply_makeup_sound();
    /// Back to the activity select screen.
    void keyBackClicked() override;
    /// Every first-stroke flag back to 1: the next stroke starts each layer at its starting opacity.
    void set_opactiy_var();

    // --- the category row, the strips and paging (makeupPanels.cpp) --------------------------------------
    void eyes_metohd();
    void eyebrow_method();
    void eyelash_metohd();
    void eyeshadow_method();
    void blush_method();
    void eyeliner_method();
    void lipstick_method();
    void earring_method();
    void nackless_method();
    void hair_metohd();
    void cap_method();
    void eyeglass_metohd();
    void scarff_method();
    /// Every strip parked off-screen.
    void hide_all_menu();
    /// Leaves the open category; the category row comes back on the page it was left on.
    void method_close();
    /// Pages the row on show one step forward / back.
    void next_metohd();
    void prev_metohd();

    // --- face cosmetics (makeupCosmetics.cpp) ----------------------------------------------------------
    void change_lipstick(gk::MenuItem* item);
    void change_blushes(gk::MenuItem* item);
    void change_eyeshadow(gk::MenuItem* item);
    void change_eyeliner(gk::MenuItem* item);
    void change_eyebrows(gk::MenuItem* item);
    void change_eyelashes(gk::MenuItem* item);
    void change_eyes(gk::MenuItem* item);

    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override;

    // --- accessories (makeupAccessories.cpp) -----------------------------------------------------------
    void change_sunglass(gk::MenuItem* item);
    void change_cap(gk::MenuItem* item);
    void change_scarff(gk::MenuItem* item);
    void change_hair(gk::MenuItem* item);
    void change_nackless(gk::MenuItem* item);
    void change_earring(gk::MenuItem* item);

    /// Colour `tag` of a cosmetic's table (lipstick, blush, eyeshadow, eyeliner, eyebrows: 1 and up; eye
    /// colour from 0; eyelashes from 1). White for a tag outside the table.
    static gk::Color3B lipstickColour(int tag);
    static gk::Color3B blushColour(int tag);
    static gk::Color3B eyeshadowColour(int tag);
    static gk::Color3B eyelinerColour(int tag);
    static gk::Color3B eyebrowColour(int tag);
    static gk::Color3B eyeColour(int tag);
    static gk::Color3B eyelashColour(int tag);

    /// The mean of `scale_x` and `scale_y`.
    [[nodiscard]] float meanScale() const { return (scale_x + scale_y) / 2; }

    // --- state ----------------------------------------------------------------------------------------
    gk::Size win_size;
    float scale_x = 1.f;  ///< window width / 768
    float scale_y = 1.f;  ///< window height / 1024
    int current_category = 0;  ///< kCategoryRow while the row shows, else the open category's id
    int move_chk = 0;  ///< page of the category row, 0..8
    int category_page[kCategoryEnd] = {};  ///< page of each category's strip, by id
    int move_product_flag = kDragNone;  ///< a DragMode
    int first_stroke_lips = 0;
    int first_stroke_brow_left = 0;
    int first_stroke_brow_right = 0;
    int first_stroke_shadow_left = 0;
    int first_stroke_shadow_right = 0;
    int first_stroke_blush_left = 0;
    int first_stroke_blush_right = 0;
    int picked_tag[kCosmeticCount] = {};  ///< tag of the strip item whose product is held, by cosmetic
    gk::Vec2 touch_location;  ///< where the last touch began, in the layer's own space

    // --- nodes (children of the layer; plain references) -----------------------------------------------
    gk::Sprite* background = nullptr;
    gk::Sprite* character = nullptr;
    gk::Sprite* eyeshadow_left = nullptr;
    gk::Sprite* eyeshadow_right = nullptr;
    gk::Sprite* eyeshadow_left_paint = nullptr;
    gk::Sprite* eyeshadow_right_paint = nullptr;
    gk::Sprite* eye_back = nullptr;
    gk::Sprite* iris_under = nullptr;
    gk::Sprite* iris = nullptr;
    gk::Sprite* eye_black = nullptr;
    gk::Sprite* eyebrow_left = nullptr;
    gk::Sprite* eyebrow_right = nullptr;
    gk::Sprite* lips = nullptr;
    gk::Sprite* blush_left = nullptr;
    gk::Sprite* blush_right = nullptr;
    gk::Sprite* eyelash_left = nullptr;
    gk::Sprite* eyelash_right = nullptr;
    gk::Sprite* eyeliner_left = nullptr;
    gk::Sprite* eyeliner_right = nullptr;
    gk::Sprite* eyebrow_left_paint = nullptr;
    gk::Sprite* eyebrow_right_paint = nullptr;
    gk::Sprite* lips_paint = nullptr;
    gk::Sprite* lips_hit_area = nullptr;
    gk::Sprite* teeth = nullptr;
    gk::Sprite* eyeliner_left_paint = nullptr;
    gk::Sprite* eyeliner_right_paint = nullptr;
    gk::Sprite* blush_left_paint = nullptr;
    gk::Sprite* blush_right_paint = nullptr;
    gk::Sprite* cheek_left_hit_area = nullptr;
    gk::Sprite* cheek_right_hit_area = nullptr;

    /// The product that follows the finger: the part tinted with the chosen colour and its holder.
    gk::Sprite* product_colour[kCosmeticCount] = {};
    gk::Sprite* product_holder[kCosmeticCount] = {};
    gk::Sprite* eyelash_stick = nullptr;  ///< the eyelash product: never on screen, only tinted
    gk::Sprite* eyelash_brush = nullptr;

    gk::MenuItemImage* next_arrow = nullptr;
    gk::MenuItemImage* prev_arrow = nullptr;
    gk::MenuItemImage* close_button = nullptr;
    gk::Menu* next_arrow_menu = nullptr;
    gk::Menu* prev_arrow_menu = nullptr;
    gk::Menu* close_menu = nullptr;
    gk::Menu* levelsMenu = nullptr;
    gk::Menu* nextMenu = nullptr;
    gk::Sprite* shelf = nullptr;

    MenuPanel* category_panel = nullptr;
    /// Each category's strips by id: [id][0] the first created, [id][1] the one drawn over it (null
    /// for eye colour and the accessories, which have one strip).
    MenuPanel* strips[kCategoryEnd][2] = {};
    /// The items of each strip by tag (null where the strip has no such tag).
    gk::MenuItemImage* strip_items[kCategoryEnd][2][kMaxStripItems] = {};

    gk::Sprite* dress = nullptr;
    gk::Sprite* hair = nullptr;
    gk::Sprite* earring = nullptr;
    gk::Sprite* necklace = nullptr;
    gk::Sprite* hat = nullptr;
    gk::Sprite* goggles = nullptr;
    gk::Sprite* scarf = nullptr;

    /// The most recent accessory sparkle (held, so it stays valid after the sparkle leaves the layer).
    gk::RefPtr<gk::ParticleSystemQuad> sparkle;

protected:
    makeup() = default;

private:
    // Creation in steps (makeup.cpp, makeupFace.cpp, makeupPanels.cpp).
    bool createFace();
    bool createProducts();
    bool createArrows();
    bool createCategoryRow();
    bool createStrips();
    bool createOutfit();

    // The category row and strips (makeupPanels.cpp).
    void openCategory(int id);
    void showArrow(gk::MenuItemImage* arrow, bool shown);
    void pulse(gk::MenuItemImage* arrow);
    void pageRow(int direction);
    void stopStrip(int id);

    // Cosmetics (makeupCosmetics.cpp).
    void pickUpItem(int id, int tag);
    void putBackItems(int id);
    void showProduct(int cosmetic, bool shown);
    void paintWith(gk::Vec2 location);
    bool paintTarget(int cosmetic, gk::Sprite* target, bool left);

    // Accessories (makeupAccessories.cpp).
    void wearAccessory(int id, gk::MenuItem* item);
};
