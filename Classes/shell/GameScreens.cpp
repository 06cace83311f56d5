#include "shell/GameScreens.h"

#include "salon/HairSalon.h"
#include "front/HelloWorld.h"
#include "spa/SpaView.h"
#include "front/SplashActivity.h"
#include "dressup/dressup.h"
#include "makeup/makeup.h"
#include "front/viewselect.h"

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
