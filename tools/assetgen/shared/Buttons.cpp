// Buttons several screens share: navigation (back, next, previous, the levels button of the activity
// scenes), the sound switch and the share button.
//
// back/next/prev/menubtn are only ever shown in squashed layers (select screen, activity scenes), so
// their round faces are drawn 1/0.85 taller to look round there. The sound switch also appears on the
// unsquashed home screen, so it and the share button are drawn round.
// next-button.png is 128 wide: at (700, 401) on the select screen it keeps clear of the canvas edge and
// of the picture, and at 0.65 in the activity scenes it is still 83 units across.

#include "Catalog.h"
#include "art/Buttons.h"
#include "art/Layout.h"
#include "gamedata/Shared.h"

#include <cmath>
#include <functional>

namespace gk::assetgen {

using namespace art;

namespace {

constexpr int kNavWidth = 128;
constexpr int kRoundSize = 104;

// A round button of width w drawn in a picture pre-stretched for the squashed layers.
DrawFn squashedRoundButton(Rgb base, std::function<void(cairo_t*, double cx, double cy, double r)> icon) {
    return [base, icon](cairo_t* cr, double w, double h) {
        cairo_scale(cr, 1.0, h / (w * 1.0));
        const double r = w / 2 - 2;
        roundButton(cr, w / 2, w / 2, r, base);
        withIconShadow(cr, 3, [&] { icon(cr, w / 2, w / 2 - r * 0.04, r); });
    };
}

DrawFn roundIconButton(Rgb base, std::function<void(cairo_t*, double cx, double cy, double r)> icon) {
    return [base, icon](cairo_t* cr, double w, double) {
        const double r = w / 2 - 2;
        roundButton(cr, w / 2, w / 2, r, base);
        withIconShadow(cr, 3, [&] { icon(cr, w / 2, w / 2 - r * 0.04, r); });
    };
}

int squashedHeight(int width) { return static_cast<int>(std::lround(width / kLayerSquash)); }

}  // namespace

void addButtonAssets(Registry& registry) {
    registry.add(imageRecipe(
        gamedata::shared::kBackButton, kRoundSize, squashedHeight(kRoundSize),
        squashedRoundButton(kSkyBlue, [](cairo_t* cr, double x, double y, double r) { backIcon(cr, x, y, r * 1.05); }),
        __FILE__));
    registry.add(imageRecipe(
        gamedata::shared::kNextButton, kNavWidth, squashedHeight(kNavWidth),
        squashedRoundButton(
            kCandyPink, [](cairo_t* cr, double x, double y, double r) { arrowIcon(cr, x + r * 0.04, y, r * 1.15, 1); }),
        __FILE__));
    registry.add(imageRecipe(gamedata::shared::kPrevButton, kNavWidth, squashedHeight(kNavWidth),
                             squashedRoundButton(kCandyPink,
                                                 [](cairo_t* cr, double x, double y, double r) {
                                                     arrowIcon(cr, x - r * 0.04, y, r * 1.15, -1);
                                                 }),
                             __FILE__));
    registry.add(imageRecipe(
        gamedata::shared::kLevelsButton, kNavWidth, squashedHeight(kNavWidth),
        squashedRoundButton(kSkyBlue, [](cairo_t* cr, double x, double y, double r) { gridIcon(cr, x, y, r * 0.95); }),
        __FILE__));
    registry.add(imageRecipe(gamedata::shared::kSoundOn, kRoundSize, kRoundSize,
                             roundIconButton(kSkyBlue,
                                             [](cairo_t* cr, double x, double y, double r) {
                                                 speakerIcon(cr, x + r * 0.12, y, r * 1.45, true);
                                             }),
                             __FILE__));
    registry.add(imageRecipe(gamedata::shared::kSoundOff, kRoundSize, kRoundSize,
                             roundIconButton({0.62, 0.66, 0.78},
                                             [](cairo_t* cr, double x, double y, double r) {
                                                 speakerIcon(cr, x + r * 0.12, y, r * 1.45, false);
                                             }),
                             __FILE__));
    registry.add(imageRecipe(
        gamedata::shared::kShareButton, kRoundSize, kRoundSize,
        roundIconButton(kCandyPink,
                        [](cairo_t* cr, double x, double y, double r) { shareIcon(cr, x - r * 0.04, y, r * 1.1); }),
        __FILE__));
}

}  // namespace gk::assetgen
