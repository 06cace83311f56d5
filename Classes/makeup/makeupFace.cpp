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
    const float meanAlone = meanScale();
    const gk::Vec2 mean{meanAlone, meanAlone};
    const gk::Vec2 room{scale_x, scale_y};
    // In the order they are drawn.
    const SpriteRow<makeup> layers[] = {
        {data::kShadowLeft, &makeup::eyeshadow_left, mean},
        {data::kShadowRight, &makeup::eyeshadow_right, mean},
        {data::kShadowLeft, &makeup::eyeshadow_left_paint, mean},
        {data::kShadowRight, &makeup::eyeshadow_right_paint, mean},
        {data::kEyeBack, &makeup::eye_back, mean},
        {data::kIris, &makeup::iris_under, mean},
        {data::kIris, &makeup::iris, mean},
        {data::kPupils, &makeup::eye_black, mean},
        {data::kBrowLeft, &makeup::eyebrow_left, mean},
        {data::kBrowRight, &makeup::eyebrow_right, mean},
        {data::kLips, &makeup::lips, mean},
        {data::kBlushLeft, &makeup::blush_left, mean},
        {data::kBlushRight, &makeup::blush_right, mean},
        {data::kLashesLeft, &makeup::eyelash_left, mean, 0},
        {data::kLashesRight, &makeup::eyelash_right, mean},
        {data::kLinerLeft, &makeup::eyeliner_left, room},
        {data::kLinerRight, &makeup::eyeliner_right, room},
        {data::kBrowPaintLeft, &makeup::eyebrow_left_paint, mean},
        {data::kBrowPaintRight, &makeup::eyebrow_right_paint, mean},
        {data::kLips, &makeup::lips_paint, room},
        {data::kLipsHitArea, &makeup::lips_hit_area, mean},
        {data::kTeeth, &makeup::teeth, room},
        {data::kLinerLeft, &makeup::eyeliner_left_paint, room},
        {data::kLinerRight, &makeup::eyeliner_right_paint, room},
        {data::kBlushLeft, &makeup::blush_left_paint, room},
        {data::kBlushRight, &makeup::blush_right_paint, room},
    };
    if (!addSprites(this, room, layers)) {
        return false;
    }

    eyeshadow_left->setVisible(isChosen(look::eyeshadowLeft));
    eyeshadow_left->setColor(chosenOr(look::eyeshadowLeft, gk::Color3B::white()));
    eyeshadow_right->setVisible(isChosen(look::eyeshadowRight));
    eyeshadow_right->setColor(chosenOr(look::eyeshadowRight, gk::Color3B::white()));
    for (gk::Sprite* paint : {eyeshadow_left_paint, eyeshadow_right_paint, lips_paint, lips_hit_area,
                              eyeliner_left_paint, eyeliner_right_paint, blush_left_paint, blush_right_paint}) {
        paint->setOpacity(0);
    }

    const gk::Color3B eyes = chosenOr(look::eye, kDefaultIris);
    iris_under->setColor(eyes);
    iris->setColor(eyes);
    eyebrow_left->setColor(chosenOr(look::eyebrowLeft, kDarkLine));
    eyebrow_right->setColor(chosenOr(look::eyebrowRight, kDarkLine));
    lips->setColor(chosenOr(look::lipstick, kPlainLips));
    // Every lipstick move copies the paint layer's colour into the look, touching the lips or not: it
    // starts as the lips look, so a stroke beside them cannot leave white lips for the next screens.
    lips_paint->setColor(lips->getColor());

    const struct {
        gk::Sprite* blush;
        LookColour colour;
    } cheeks[] = {{blush_left, look::blushLeft}, {blush_right, look::blushRight}};
    for (const auto& cheek : cheeks) {
        const bool shown = noblush == 2 && isChosen(cheek.colour);
        cheek.blush->setVisible(shown);
        if (shown) {
            cheek.blush->setColor(tripleColour(cheek.colour));
            cheek.blush->setOpacity(kRestoredBlushOpacity);
        }
    }

    eyelash_left->setColor(kDarkLine);
    eyelash_right->setColor(chk_eyelash == 1 ? kDarkLine : kBlackLine);

    const struct {
        gk::Sprite* liner;
        LookColour colour;
    } liners[] = {{eyeliner_left, look::eyelinerLeft}, {eyeliner_right, look::eyelinerRight}};
    for (const auto& side : liners) {
        side.liner->setColor(noeyeliner == 2 ? chosenOr(side.colour, kBlackLine) : kBlackLine);
    }

    for (gk::Sprite* paint : {eyebrow_left_paint, eyebrow_right_paint}) {
        paint->setColor(kBrowPaint);
        paint->setOpacity(0);
    }
    return true;
}
