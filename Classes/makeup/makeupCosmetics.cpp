// Choosing a cosmetic in its strip and painting it on with the finger.
//
// A strip item fires as the touch lands: the product is picked up (its item leaves the strip) and the
// same touch drags it. Each move places the product under the finger and paints the first face target
// its probe overlaps, building the colour up stroke by stroke:
//
//   product   first event of a stroke   each further overlapping event        also
//   lipstick  opacity 80                +25, 255 once above 250                -
//   eyebrow   opacity 80                +5, 255 once above 245                 the restored brow goes
//   eyeshadow shown at opacity 50       +20, 255 once above 240                -
//   eyeliner  -                         255                                    the restored liner goes
//   blush     opacity 50                +15, back to 150 once above 150        the restored blush goes
//
// and the colour painted is copied into the look. Lifting the finger puts the product back.

#include <algorithm>

#include "shell/AppGlobals.h"
#include "shell/MenuPanel.h"
#include "shell/RoomKit.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "makeup/makeup.h"

namespace {

// The same tint createFace gives lips with no stored lipstick, so choosing "none" looks like a
// face that never had any. Change both together.
constexpr gk::Color3B kPlainLips{255, 160, 160};
// Also the brow colour createFace falls back on when none is stored.
constexpr gk::Color3B kDarkLine{2, 2, 2};

// Each cosmetic's category (its strips) and drag mode.
constexpr int kCategoryOfCosmetic[kCosmeticCount] = {kCategoryLipstick, kCategoryEyebrow, kCategoryEyeshadow,
                                                     kCategoryEyeliner, kCategoryBlush};

// Maps the drag mode to a cosmetic index. The eyelash and idle modes give -1, which makes
// paintWith and onTouchesEnded stop early, as neither has a product to drag.
int cosmeticOfMode(int mode)
{
    switch (mode) {
    case kDragLipstick:
        return kLipstick;
    case kDragEyebrow:
        return kEyebrow;
    case kDragEyeshadow:
        return kEyeshadow;
    case kDragEyeliner:
        return kEyeliner;
    case kDragBlush:
        return kBlush;
    default:
        return -1;
    }
}

// Adds `step` up to `ceiling`; above `ceiling` the layer jumps to `top`.
uint8_t buildUp(uint8_t opacity, int ceiling, int step, int top)
{
    // The ceiling is tested against the opacity before the step, so one step may pass it: a brow
    // at 245 still goes to 250, and only the next event jumps to 255.
    const int next = opacity > ceiling ? top : opacity + step;
    // The sum is an int and is capped before narrowing. Without the cap, 250 + 25 = 275 would wrap
    // to 19 and the layer would nearly vanish.
    return static_cast<uint8_t>(std::min(next, 255));
}

gk::Vec2 canvasPoint(const gk::Touch* touch)
{
    return gk::Director::getInstance()->convertToGL(touch->getLocationInView());
}

}  // namespace

// --- choosing ---------------------------------------------------------------------------------------------

void makeup::showProduct(int cosmetic, bool shown)
{
    product_colour[cosmetic]->setVisible(shown);
    product_holder[cosmetic]->setVisible(shown);
}

// Hides and disables the item in both strips of the category, holder and coloured part, so the
// picture seems to move from the shelf to the finger. The tag is used directly as the array index.
void makeup::pickUpItem(int id, int tag)
{
    for (int which = 0; which < 2; ++which) {
        // Entries are null for a strip the category lacks, so each one is tested.
        if (gk::MenuItemImage* item = strip_items[id][which][tag]) {
            item->setVisible(false);
            item->setEnabled(false);
        }
    }
}

// Restores the whole category rather than one tag, so it works without knowing which item was
// picked up.
void makeup::putBackItems(int id)
{
    for (auto& strip : strip_items[id]) {
        for (gk::MenuItemImage* item : strip) {
            if (item) {
                item->setVisible(true);
                item->setEnabled(true);
            }
        }
    }
}

void makeup::change_lipstick(gk::MenuItem* item)
{
    apply_makeup_sound();
    const int tag = item->getTag();
    if (tag == 0) {
        lips->setColor(kPlainLips);
        // The paint layer keeps whatever opacity earlier strokes built up, so it must take the
        // plain colour too or the old lipstick would still cover the lips.
        lips_paint->setColor(kPlainLips);
        showProduct(kLipstick, false);
        nolipstick = 1;
        return;
    }
    move_product_flag = kDragLipstick;
    nolipstick = 2;
    picked_tag[kLipstick] = tag;
    showProduct(kLipstick, true);
    pickUpItem(kCategoryLipstick, tag);
    // This tint is more than display: paintTarget copies the product's colour onto the face.
    product_colour[kLipstick]->setColor(lipstickColour(tag));
}

void makeup::change_blushes(gk::MenuItem* item)
{
    apply_makeup_sound();
    // The mode stays set until the finger lifts, so a second item event during the same drag is
    // ignored and cannot swap the product in hand.
    if (move_product_flag == kDragBlush) {
        return;
    }
    const int tag = item->getTag();
    // Set before the "none" branch as well: onTouchesEnded puts the hidden "none" item back only
    // while the mode names a cosmetic.
    move_product_flag = kDragBlush;
    if (tag == 0) {
        picked_tag[kBlush] = 0;
        blush_left->setVisible(false);
        blush_right->setVisible(false);
        showProduct(kBlush, false);
        blush_left_paint->setOpacity(0);
        blush_right_paint->setOpacity(0);
        // Only hidden: the "none" item is not held like a product, and a hidden item takes no touch.
        for (gk::MenuItemImage* none : {strip_items[kCategoryBlush][0][0], strip_items[kCategoryBlush][1][0]}) {
            // There is no null test here, so both blush strips must have an item with tag 0.
            none->setVisible(false);
        }
        // createFace shows a stored blush only when this is 2, so 1 keeps the old colour from
        // returning when the face is next built.
        noblush = 1;
        return;
    }
    noblush = 2;
    picked_tag[kBlush] = tag;
    pickUpItem(kCategoryBlush, tag);
    showProduct(kBlush, true);
    product_colour[kBlush]->setColor(blushColour(tag));
}

void makeup::change_eyeshadow(gk::MenuItem* item)
{
    apply_makeup_sound();
    if (move_product_flag == kDragEyeshadow) {
        return;
    }
    const int tag = item->getTag();
    if (tag == 0) {
        // The paint layers are hidden by visibility, not opacity. The first stroke on each eye
        // makes its layer visible again in paintTarget.
        for (gk::Sprite* shadow : {eyeshadow_left, eyeshadow_right, eyeshadow_left_paint, eyeshadow_right_paint,
                                   product_holder[kEyeshadow]}) {
            shadow->setVisible(false);
        }
        // Returns before the drag mode is set, so "none" starts no eyeshadow drag.
        return;
    }
    move_product_flag = kDragEyeshadow;
    picked_tag[kEyeshadow] = tag;
    pickUpItem(kCategoryEyeshadow, tag);
    showProduct(kEyeshadow, true);
    product_colour[kEyeshadow]->setColor(eyeshadowColour(tag));
}

void makeup::change_eyeliner(gk::MenuItem* item)
{
    apply_makeup_sound();
    if (move_product_flag == kDragEyeliner) {
        return;
    }
    const int tag = item->getTag();
    move_product_flag = kDragEyeliner;
    if (tag == 0) {
        // Painting hides the restored liner and leaves the paint layer on show, so either may be
        // the visible one. Darkening all four covers both cases on each eye.
        for (gk::Sprite* liner : {eyeliner_left_paint, eyeliner_right_paint, eyeliner_left, eyeliner_right}) {
            liner->setColor(kDarkLine);
        }
        showProduct(kEyeliner, false);
        // With any value but 2, createFace ignores the stored liner colours and draws its black
        // line.
        noeyeliner = 1;
        return;
    }
    noeyeliner = 2;
    picked_tag[kEyeliner] = tag;
    showProduct(kEyeliner, true);
    pickUpItem(kCategoryEyeliner, tag);
    product_colour[kEyeliner]->setColor(eyelinerColour(tag));
}

void makeup::change_eyebrows(gk::MenuItem* item)
{
    apply_makeup_sound();
    if (move_product_flag == kDragEyebrow) {
        return;
    }
    const int tag = item->getTag();
    move_product_flag = kDragEyebrow;
    if (tag == 0) {
        eyebrow_left_paint->setOpacity(0);
        eyebrow_right_paint->setOpacity(0);
        // A stroke hides the restored brow, so it has to be shown again once the paint above it is
        // made transparent.
        for (gk::Sprite* brow : {eyebrow_left, eyebrow_right}) {
            brow->setVisible(true);
            brow->setColor(kDarkLine);
        }
        showProduct(kEyebrow, false);
        noeyebrow = 1;
        return;
    }
    noeyebrow = 2;
    picked_tag[kEyebrow] = tag;
    pickUpItem(kCategoryEyebrow, tag);
    showProduct(kEyebrow, true);
    product_colour[kEyebrow]->setColor(eyebrowColour(tag));
    // The pencil's holder is tinted along with its coloured part.
    product_holder[kEyebrow]->setColor(eyebrowColour(tag));
}

void makeup::change_eyelashes(gk::MenuItem* item)
{
    apply_makeup_sound();
    const int tag = item->getTag();
    // This mode has no entry in cosmeticOfMode, so nothing follows the finger; the lash colour
    // goes on at once below.
    move_product_flag = kDragEyelash;
    if (tag == 0) {
        // createFace reads this flag when it picks the colour of the right lashes.
        chk_eyelash = 0;
        eyelash_left->setColor(kDarkLine);
        eyelash_right->setColor(kDarkLine);
        return;
    }
    chk_eyelash = 1;
    for (gk::Sprite* lash : {eyelash_left, eyelash_right, eyelash_brush}) {
        lash->setColor(eyelashColour(tag));
    }
}

// Eye colour needs no drag: it is applied and stored at once, and the drag mode is left alone.
void makeup::change_eyes(gk::MenuItem* item)
{
    apply_makeup_sound();
    const int tag = item->getTag();
    iris->setColor(eyeColour(tag));  // tag 0 is the iris's own colour
    storeColour(look::eye, iris->getColor());
}

// --- painting -----------------------------------------------------------------------------------------------

void makeup::onTouchesBegan(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) {
        return;
    }
    // Only the position is recorded. Painting starts with the first move, so a touch that never
    // moves leaves the face unchanged.
    touch_location = convertToNodeSpace(canvasPoint(touches.front()));
    gk::log("touch enabled");
}

void makeup::onTouchesMoved(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) {
        return;
    }
    paintWith(canvasPoint(touches.front()));
}

void makeup::paintWith(gk::Vec2 location)
{
    gk::log("value of move product flag is=%d", move_product_flag);
    const int cosmetic = cosmeticOfMode(move_product_flag);
    if (cosmetic < 0) {
        return;
    }
    // The product has to move before paintTarget runs, because the overlap test uses the product's
    // own bounding box.
    product_colour[cosmetic]->setPosition(location);
    product_holder[cosmetic]->setPosition(location);

    switch (cosmetic) {
    case kLipstick:
        paintTarget(kLipstick, lips_hit_area, true);
        storeColour(look::lipstick, lips_paint->getColor());
        return;
    case kEyebrow:
        // The || stops at the first hit: if the pencil overlaps both brows, only the left is
        // painted in this event, and the right is tried only when the left is missed.
        paintTarget(kEyebrow, eyebrow_left_paint, true) || paintTarget(kEyebrow, eyebrow_right_paint, false);
        return;
    case kEyeshadow:
        paintTarget(kEyeshadow, eyeshadow_left_paint, true) || paintTarget(kEyeshadow, eyeshadow_right_paint, false);
        return;
    case kEyeliner:
        paintTarget(kEyeliner, eyeliner_left_paint, true) || paintTarget(kEyeliner, eyeliner_right_paint, false);
        return;
    // Only blush gets here, since -1 has already returned.
    default:
        gk::log("value of  red eyebrow is %d", var_blush_left_r);
        gk::log("value of  green eyebrow is %d", var_blush_left_g);
        gk::log("value of  blue eyebrow is %d", var_blush_left_b);
        paintTarget(kBlush, cheek_left_hit_area, true) || paintTarget(kBlush, cheek_right_hit_area, false);
        return;
    }
}

// Paints one target if the product touches it and reports whether it did. `left` selects the
// stroke flag, the restored layer and the look's colour for that side; the lips ignore it.
bool makeup::paintTarget(int cosmetic, gk::Sprite* target, bool left)
{
    // The eyebrow pencil and the eyeliner touch with their holder, the others with the coloured part.
    const gk::Sprite* probe =
        cosmetic == kEyebrow || cosmetic == kEyeliner ? product_holder[cosmetic] : product_colour[cosmetic];
    // Whole rectangles are compared, not picture shapes, so overlapping transparent corners also
    // count as a touch.
    if (!probe->getBoundingBox().intersectsRect(target->getBoundingBox())) {
        return false;
    }
    // Lips and cheeks are tested against separate hit areas, so their cases redirect `paint` to
    // the layer that takes the colour.
    gk::Sprite* paint = target;
    switch (cosmetic) {
    case kLipstick: {
        paint = lips_paint;
        const bool first = first_stroke_lips == 1;
        first_stroke_lips = 2;
        // From 80 the steps run 105, 130 and so on, reaching 255 on the eighth overlapping event.
        paint->setOpacity(first ? 80 : buildUp(paint->getOpacity(), 250, 25, 255));
        break;
    }
    case kEyebrow: {
        // Each side has its own flag, held by reference so the write below reaches the member.
        // Crossing to the other brow therefore starts that one at 80, whatever the first has
        // reached.
        int& flag = left ? first_stroke_brow_left : first_stroke_brow_right;
        const bool first = flag == 1;
        flag = 2;
        paint->setOpacity(first ? 80 : buildUp(paint->getOpacity(), 245, 5, 255));
        (left ? eyebrow_left : eyebrow_right)->setVisible(false);
        break;
    }
    case kEyeshadow: {
        int& flag = left ? first_stroke_shadow_left : first_stroke_shadow_right;
        const bool first = flag == 1;
        flag = 2;
        if (first) {
            paint->setVisible(true);
        }
        // From 50 this reaches 250 on the eleventh event and 255 on the twelfth.
        paint->setOpacity(first ? 50 : buildUp(paint->getOpacity(), 240, 20, 255));
        break;
    }
    case kEyeliner:
        // Liner goes on at full strength at once, so it needs no stroke flag.
        paint->setOpacity(255);
        (left ? eyeliner_left : eyeliner_right)->setVisible(false);
        break;
    default: {
        paint = left ? blush_left_paint : blush_right_paint;
        int& flag = left ? first_stroke_blush_left : first_stroke_blush_right;
        const bool first = flag == 1;
        flag = 2;
        // Ceiling and top are both 150, so the layer hovers there instead of turning solid: 140,
        // 155, 150, 165, 150. createFace restores blush at 150 too.
        paint->setOpacity(first ? 50 : buildUp(paint->getOpacity(), 150, 15, 150));
        (left ? blush_left : blush_right)->setVisible(false);
        break;
    }
    }
    paint->setColor(product_colour[cosmetic]->getColor());

    const gk::Color3B painted = paint->getColor();
    // Each side is stored separately, so a girl painted on one side only is restored that way.
    switch (cosmetic) {
    case kEyebrow:
        storeColour(left ? look::eyebrowLeft : look::eyebrowRight, painted);
        break;
    case kEyeshadow:
        storeColour(left ? look::eyeshadowLeft : look::eyeshadowRight, painted);
        break;
    case kEyeliner:
        storeColour(left ? look::eyelinerLeft : look::eyelinerRight, painted);
        break;
    case kBlush:
        storeColour(left ? look::blushLeft : look::blushRight, painted);
        break;
    default:
        break;  // the lips are copied after every move, overlap or not
    }
    return true;
}

void makeup::onTouchesEnded(const std::vector<gk::Touch*>& touches)
{
    if (touches.empty()) {
        return;
    }
    const gk::Vec2 location = canvasPoint(touches.front());
    gk::log("--->  X : %2.0f  Y : %2.0f", static_cast<double>(location.x), static_cast<double>(location.y));
    // Comes before the early return, so it also runs when no product was being dragged.
    set_opactiy_var();

    const int cosmetic = cosmeticOfMode(move_product_flag);
    if (cosmetic < 0) {
        return;
    }
    const int id = kCategoryOfCosmetic[cosmetic];
    putBackItems(id);
    if (cosmetic == kBlush) {
        // The "none" blush took its item out of the strip too.
        if (gk::MenuItemImage* picked = strip_items[id][0][picked_tag[kBlush]]) {
            picked->setVisible(true);
        }
    }
    showProduct(cosmetic, false);
    // Clearing the mode stops later moves from painting and lets the guards in the change methods
    // accept the same cosmetic again.
    move_product_flag = kDragNone;
    // Must stay after the blush block above, which still needs the picked tag to find its item.
    if (cosmetic == kLipstick || cosmetic == kBlush) {
        picked_tag[cosmetic] = 0;
    }
}
