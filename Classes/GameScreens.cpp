/*
 * Pairs each screen's name with the static function that builds its scene and hands the table out
 * as a read-only span, which stays valid because the array has static storage.
 */
#include "GameScreens.h"

#include "HairSalon.h"
#include "HelloWorld.h"
#include "SpaView.h"
#include "SplashActivity.h"
#include "dressup.h"
#include "makeup.h"
#include "viewselect.h"

namespace {

constexpr GameScreen kGameScreens[] = {
    {"SplashActivity", SplashActivity::scene},
    {"HelloWorld", HelloWorld::scene},
    {"viewselect", viewselect::scene},
    {"SpaView", SpaView::scene},
    {"HairSalon", HairSalon::scene},
    {"makeup", makeup::scene},
    {"dressup", dressup::scene},
};

}  // namespace

std::span<const GameScreen> gameScreens() { return kGameScreens; }
