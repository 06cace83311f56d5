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
#include "engine/scene/Sprite.h"
#include "makeup/makeup.h"

namespace {

constexpr gk::Color3B kPlainLips{255, 160, 160};
constexpr gk::Color3B kDefaultIris{50, 240, 255};
constexpr gk::Color3B kDarkLine{2, 2, 2};
constexpr gk::Color3B kBlackLine{1, 1, 1};
constexpr gk::Color3B kBrowPaint{197, 97, 20};
constexpr uint8_t kRestoredBlushOpacity = 150;

// Where the features are, in design units.
constexpr gk::Vec2 kShadowLeft{259, 646};
constexpr gk::Vec2 kShadowRight{425, 646};
constexpr gk::Vec2 kEyes{342, 612};
constexpr gk::Vec2 kBrowLeft{259, 703};
constexpr gk::Vec2 kBrowRight{425, 703};
constexpr gk::Vec2 kBrowPaintLeft{259, 701};
constexpr gk::Vec2 kBrowPaintRight{425, 701};
constexpr gk::Vec2 kLips{342, 486};
constexpr gk::Vec2 kBlushLeft{222, 520};
constexpr gk::Vec2 kBlushRight{462, 520};
constexpr gk::Vec2 kLashesLeft{220, 668};
constexpr gk::Vec2 kLashesRight{464, 668};
constexpr gk::Vec2 kLinerLeft{250, 643};
constexpr gk::Vec2 kLinerRight{434, 643};

// The stored colour when all three channels are above 0.
bool chosen(int r, int g, int b, gk::Color3B& colour)
{
    if (r <= 0 || g <= 0 || b <= 0) {
        return false;
    }
    colour = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    return true;
}

gk::Color3B storedOr(int r, int g, int b, gk::Color3B fallback)
{
    gk::Color3B colour;
    return chosen(r, g, b, colour) ? colour : fallback;
}

}  // namespace

bool makeup::createFace()
{
    const float mean = meanScale();
    eyeshadow_left = addSprite("makeup_eyeshadow_left_1.png", kShadowLeft, mean, mean);
    eyeshadow_right = addSprite("makeup_eyeshadow_right_1.png", kShadowRight, mean, mean);
    eyeshadow_left_paint = addSprite("makeup_eyeshadow_left_1.png", kShadowLeft, mean, mean);
    eyeshadow_right_paint = addSprite("makeup_eyeshadow_right_1.png", kShadowRight, mean, mean);
    eye_back = addSprite("makeup_back-eye.png", kEyes, mean, mean);
    iris_under = addSprite("makeup_eye-colour.png", kEyes, mean, mean);
    iris = addSprite("makeup_eye-colour.png", kEyes, mean, mean);
    eye_black = addSprite("makeup_black-eye.png", kEyes, mean, mean);
    eyebrow_left = addSprite("eye-bro-left.png", kBrowLeft, mean, mean);
    eyebrow_right = addSprite("eye-bro-right.png", kBrowRight, mean, mean);
    lips = addSprite("makeup_lips.png", kLips, mean, mean);
    blush_left = addSprite("makeup_left_blush.png", kBlushLeft, mean, mean);
    blush_right = addSprite("makeup_right_blush.png", kBlushRight, mean, mean);
    eyelash_left = addSprite("makeup_new_left_eyelash.png", kLashesLeft, mean, mean, 0);
    eyelash_right = addSprite("makeupp_new_right_eyelash.png", kLashesRight, mean, mean);
    eyeliner_left = addSprite("makeup_eyeliner_left.png", kLinerLeft, scale_x, scale_y);
    eyeliner_right = addSprite("makeup_eyeliner_right.png", kLinerRight, scale_x, scale_y);
    eyebrow_left_paint = addSprite("eye-bro-left.png", kBrowPaintLeft, mean * 1.01f, mean * 1.01f);
    eyebrow_right_paint = addSprite("eye-bro-right.png", kBrowPaintRight, mean * 1.01f, mean * 1.01f);
    lips_paint = addSprite("makeup_lips.png", kLips, scale_x, scale_y);
    lips_hit_area = addSprite("Icon.png", kLips, mean * 0.5f, mean * 0.5f);
    teeth = addSprite("makeup_lips_teeth.png", kLips, scale_x, scale_y);
    eyeliner_left_paint = addSprite("makeup_eyeliner_left.png", kLinerLeft, scale_x, scale_y);
    eyeliner_right_paint = addSprite("makeup_eyeliner_right.png", kLinerRight, scale_x, scale_y);
    blush_left_paint = addSprite("makeup_left_blush.png", kBlushLeft, scale_x, scale_y);
    blush_right_paint = addSprite("makeup_right_blush.png", kBlushRight, scale_x, scale_y);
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

    gk::Color3B colour;
    eyeshadow_left->setVisible(chosen(var_eyeshadow_left_r, var_eyeshadow_left_g, var_eyeshadow_left_b, colour));
    eyeshadow_left->setColor(colour);
    colour = {};
    eyeshadow_right->setVisible(chosen(var_eyeshadow_right_r, var_eyeshadow_right_g, var_eyeshadow_right_b, colour));
    eyeshadow_right->setColor(colour);
    for (gk::Sprite* paint : {eyeshadow_left_paint, eyeshadow_right_paint, lips_paint, lips_hit_area,
                              eyeliner_left_paint, eyeliner_right_paint, blush_left_paint, blush_right_paint}) {
        paint->setOpacity(0);
    }

    const gk::Color3B eyes = storedOr(var_eye_r, var_eye_g, var_eye_b, kDefaultIris);
    iris_under->setColor(eyes);
    iris->setColor(eyes);
    eyebrow_left->setColor(storedOr(var_eyebrow_left_r, var_eyebrow_left_g, var_eyebrow_left_b, kDarkLine));
    eyebrow_right->setColor(storedOr(var_eyebrow_right_r, var_eyebrow_right_g, var_eyebrow_right_b, kDarkLine));
    lips->setColor(storedOr(var_lipstick_r, var_lipstick_g, var_lipstick_b, kPlainLips));
    // Every lipstick move copies the paint layer's colour into the look, touching the lips or not: it
    // starts as the lips look, so a stroke beside them cannot leave white lips for the next screens.
    lips_paint->setColor(lips->getColor());

    const struct {
        gk::Sprite* blush;
        int r, g, b;
    } cheeks[] = {{blush_left, var_blush_left_r, var_blush_left_g, var_blush_left_b},
                  {blush_right, var_blush_right_r, var_blush_right_g, var_blush_right_b}};
    for (const auto& cheek : cheeks) {
        const bool shown = noblush == 2 && chosen(cheek.r, cheek.g, cheek.b, colour);
        cheek.blush->setVisible(shown);
        if (shown) {
            cheek.blush->setColor(colour);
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
        side.liner->setColor(noeyeliner == 2 ? storedOr(side.r, side.g, side.b, kBlackLine) : kBlackLine);
    }

    for (gk::Sprite* paint : {eyebrow_left_paint, eyebrow_right_paint}) {
        paint->setColor(kBrowPaint);
        paint->setOpacity(0);
    }
    return true;
}
