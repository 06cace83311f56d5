/*
 * Turns a screen id into a scene and puts it in place of the running one. openScreen gets the
 * scene from createScreen, which uses the id's number as an index into kGameScreens and calls that
 * row's factory; the result then goes to one of the two SceneChange functions. Because the lookup
 * goes by position, a compile-time check ties the row order to ScreenId.
 */
#include "shell/GameScreens.h"

#include "dressup/dressup.h"
#include "engine/base/Fail.h"
#include "front/HelloWorld.h"
#include "front/SplashActivity.h"
#include "front/viewselect.h"
#include "makeup/makeup.h"
#include "salon/HairSalon.h"
#include "shell/SceneChange.h"
#include "spa/SpaView.h"

namespace {

constexpr GameScreen kGameScreens[] = {
    {ScreenId::SplashActivity, "SplashActivity", SplashActivity::scene},
    {ScreenId::HelloWorld, "HelloWorld", HelloWorld::scene},
    {ScreenId::viewselect, "viewselect", viewselect::scene},
    {ScreenId::SpaView, "SpaView", SpaView::scene},
    {ScreenId::HairSalon, "HairSalon", HairSalon::scene},
    {ScreenId::makeup, "makeup", makeup::scene},
    {ScreenId::dressup, "dressup", dressup::scene},
};

constexpr bool idsIndexTheTable()
{
    for (std::size_t i = 0; i < std::size(kGameScreens); ++i) {
        // SpaView has the value 3, so its row must sit at index 3; swapping two rows stops the
        // build.
        if (static_cast<std::size_t>(kGameScreens[i].id) != i) return false;
    }
    return true;
}
static_assert(idsIndexTheTable(), "kGameScreens lists the screens in the order of ScreenId");

}  // namespace

std::span<const GameScreen> gameScreens() { return kGameScreens; }

gk::Scene* createScreen(ScreenId id)
{
    const auto index = static_cast<std::size_t>(id);
    // A negative id becomes a huge unsigned index, so this one comparison turns away both ends:
    // with seven rows, 0 to 6 pass.
    if (index >= std::size(kGameScreens)) {
        GK_MISUSE_RETURN(nullptr, "screen id %zu is not in the screen table", index);
    }
    return kGameScreens[index].scene();
}

bool openScreen(ScreenId id, ScreenTransition transition)
{
    gk::Scene* scene = createScreen(id);
    // The scene is built before the director is involved, so a failed build leaves the running
    // screen untouched.
    if (!scene) {
        return false;
    }
    switch (transition) {
    case ScreenTransition::cut:
        return replaceSceneWith(scene);
    case ScreenTransition::slideInFromRight:
        return slideInSceneWith(scene, kSlideInSeconds);
    }
    // Both enumerators return above, so only a number cast to ScreenTransition gets here.
    GK_MISUSE_RETURN(false, "transition %d is not a screen transition", static_cast<int>(transition));
}
