// The girl's face at the makeup table, layer by layer, each restored from the look the child left:
//
//   eyeshadow      the stored colour of that eye if chosen, else hidden (the flag is not asked)
//   iris           the stored eye colour if chosen, else 50, 240, 255
//   brows          the stored colour if chosen, else 2, 2, 2
//   lips           the stored colour if chosen, else 255, 160, 160
//   blush          shown at opacity 150 in the stored colour only when noblush is 2 and the colour chosen
//   eyelashes      left 2, 2, 2 and right 1, 1, 1; both 2, 2, 2 once a lash colour was chosen
//   eyeliner       1, 1, 1; the stored colour when noeyeliner is 2 and that eye's colour was chosen
//
// A colour counts as chosen only when all three channels are above 0. Over the restored layers lie the
// paint layers that the products paint into (opacity 0 until painted).

#include "shell/AppGlobals.h"
#include "shell/RoomKit.h"
#include "engine/scene/Sprite.h"
#include "makeup/makeup.h"

namespace {

namespace data = gamedata::makeup;

constexpr gk::Color3B kPlainLips{255, 160, 160};
constexpr gk::Color3B kDefaultIris{50, 240, 255};
constexpr gk::Color3B kDarkLine{2, 2, 2};
constexpr gk::Color3B kBlackLine{1, 1, 1};
constexpr gk::Color3B kBrowPaint{197, 97, 20};
constexpr uint8_t kRestoredBlushOpacity = 150;

}  // namespace

bool makeup::createFace()
{
    const float mean = meanScale();
    eyeshadow_left = addSprite(data::kShadowLeft, mean, mean);
    eyeshadow_right = addSprite(data::kShadowRight, mean, mean);
    eyeshadow_left_paint = addSprite(data::kShadowLeft, mean, mean);
    eyeshadow_right_paint = addSprite(data::kShadowRight, mean, mean);
    eye_back = addSprite(data::kEyeBack, mean, mean);
    iris_under = addSprite(data::kIris, mean, mean);
    iris = addSprite(data::kIris, mean, mean);
    eye_black = addSprite(data::kPupils, mean, mean);
    eyebrow_left = addSprite(data::kBrowLeft, mean, mean);
    eyebrow_right = addSprite(data::kBrowRight, mean, mean);
    lips = addSprite(data::kLips, mean, mean);
    blush_left = addSprite(data::kBlushLeft, mean, mean);
    blush_right = addSprite(data::kBlushRight, mean, mean);
    eyelash_left = addSprite(data::kLashesLeft, mean, mean, 0);
    eyelash_right = addSprite(data::kLashesRight, mean, mean);
    eyeliner_left = addSprite(data::kLinerLeft, scale_x, scale_y);
    eyeliner_right = addSprite(data::kLinerRight, scale_x, scale_y);
    eyebrow_left_paint = addSprite(data::kBrowPaintLeft, mean, mean);
    eyebrow_right_paint = addSprite(data::kBrowPaintRight, mean, mean);
    lips_paint = addSprite(data::kLips, scale_x, scale_y);
    lips_hit_area = addSprite(data::kLipsHitArea, mean, mean);
    teeth = addSprite(data::kTeeth, scale_x, scale_y);
    eyeliner_left_paint = addSprite(data::kLinerLeft, scale_x, scale_y);
    eyeliner_right_paint = addSprite(data::kLinerRight, scale_x, scale_y);
    blush_left_paint = addSprite(data::kBlushLeft, scale_x, scale_y);
    blush_right_paint = addSprite(data::kBlushRight, scale_x, scale_y);
    for (gk::Sprite* layer : {eyeshadow_left,
                              eyeshadow_right,
                              eyeshadow_left_paint,
                              eyeshadow_right_paint,
                              eye_back,
                              iris_under,
                              iris,
                              eye_black,
                              eyebrow_left,
                              eyebrow_right,
                              lips,
                              blush_left,
                              blush_right,
                              eyelash_left,
                              eyelash_right,
                              eyeliner_left,
                              eyeliner_right,
                              eyebrow_left_paint,
                              eyebrow_right_paint,
                              lips_paint,
                              lips_hit_area,
                              teeth,
                              eyeliner_left_paint,
                              eyeliner_right_paint,
                              blush_left_paint,
                              blush_right_paint}) {
        if (!layer) {
            return false;
        }
    }

    eyeshadow_left->setVisible(isChosen(var_eyeshadow_left_r, var_eyeshadow_left_g, var_eyeshadow_left_b));
    eyeshadow_left->setColor(
        chosenOr(var_eyeshadow_left_r, var_eyeshadow_left_g, var_eyeshadow_left_b, gk::Color3B::white()));
    eyeshadow_right->setVisible(isChosen(var_eyeshadow_right_r, var_eyeshadow_right_g, var_eyeshadow_right_b));
    eyeshadow_right->setColor(
        chosenOr(var_eyeshadow_right_r, var_eyeshadow_right_g, var_eyeshadow_right_b, gk::Color3B::white()));
    for (gk::Sprite* paint : {eyeshadow_left_paint, eyeshadow_right_paint, lips_paint, lips_hit_area,
                              eyeliner_left_paint, eyeliner_right_paint, blush_left_paint, blush_right_paint}) {
        paint->setOpacity(0);
    }

    const gk::Color3B eyes = chosenOr(var_eye_r, var_eye_g, var_eye_b, kDefaultIris);
    iris_under->setColor(eyes);
    iris->setColor(eyes);
    eyebrow_left->setColor(chosenOr(var_eyebrow_left_r, var_eyebrow_left_g, var_eyebrow_left_b, kDarkLine));
    eyebrow_right->setColor(chosenOr(var_eyebrow_right_r, var_eyebrow_right_g, var_eyebrow_right_b, kDarkLine));
    lips->setColor(chosenOr(var_lipstick_r, var_lipstick_g, var_lipstick_b, kPlainLips));
    // Every lipstick move copies the paint layer's colour into the look, touching the lips or not: it
    // starts as the lips look, so a stroke beside them cannot leave white lips for the next screens.
    lips_paint->setColor(lips->getColor());

    const struct {
        gk::Sprite* blush;
        int r, g, b;
    } cheeks[] = {{blush_left, var_blush_left_r, var_blush_left_g, var_blush_left_b},
                  {blush_right, var_blush_right_r, var_blush_right_g, var_blush_right_b}};
    for (const auto& cheek : cheeks) {
        const bool shown = noblush == 2 && isChosen(cheek.r, cheek.g, cheek.b);
        cheek.blush->setVisible(shown);
        if (shown) {
            cheek.blush->setColor(tripleColour(cheek.r, cheek.g, cheek.b));
            cheek.blush->setOpacity(kRestoredBlushOpacity);
        }
    }

    eyelash_left->setColor(kDarkLine);
    eyelash_right->setColor(chk_eyelash == 1 ? kDarkLine : kBlackLine);

    const struct {
        gk::Sprite* liner;
        int r, g, b;
    } liners[] = {{eyeliner_left, var_eyeliner_left_r, var_eyeliner_left_g, var_eyeliner_left_b},
                  {eyeliner_right, var_eyeliner_right_r, var_eyeliner_right_g, var_eyeliner_right_b}};
    for (const auto& side : liners) {
        side.liner->setColor(noeyeliner == 2 ? chosenOr(side.r, side.g, side.b, kBlackLine) : kBlackLine);
    }

    for (gk::Sprite* paint : {eyebrow_left_paint, eyebrow_right_paint}) {
        paint->setColor(kBrowPaint);
        paint->setOpacity(0);
    }
    return true;
}
