#pragma once
// The frame the four activity scenes share: the promotions hidden when they open, and the navigation
// buttons (back to the activity select screen and on to the next activity) near the end of creation.

#include "shell/SharedFurniture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "gamedata/Shared.h"

/// First step of every activity's creation (the makeup and dress-up scenes repeat it before their
/// squash): no home-screen popup and no "more" button over the activity.
void hideHomePromotions();

/// Where an activity puts its navigation buttons: scale (sx, sy), the levels button at `levelsAt`, the
/// next button at `nextAt`, both at z order `z`.
struct NavigationLayout {
    float sx = 1.f;
    float sy = 1.f;
    gk::Vec2 levelsAt;
    gk::Vec2 nextAt;
    int z = 0;
};

/// The levels button running `T::method_golevelscreen` and, when `withNext`, the next button running
/// `T::gotonextscreen`, added to `layer` as `NavigationLayout` says. The menus go to `levelsMenu` and
/// `nextMenu` (not owned; the layer holds them). False when a picture is missing.
template <class T>
bool addNavigationButtons(T* layer, const NavigationLayout& at, gk::Menu*& levelsMenu, gk::Menu** nextMenu)
{
    levelsMenu = addSingleButton(layer, gamedata::shared::kLevelsButton,
                                 gk::menuCallback(layer, &T::method_golevelscreen), at.sx, at.sy, at.levelsAt, at.z);
    if (!levelsMenu) {
        return false;
    }
    if constexpr (requires { &T::gotonextscreen; }) {
        if (nextMenu) {
            *nextMenu = addSingleButton(layer, gamedata::shared::kNextButton,
                                        gk::menuCallback(layer, &T::gotonextscreen), at.sx, at.sy, at.nextAt, at.z);
            return *nextMenu != nullptr;
        }
    }
    return true;
}
