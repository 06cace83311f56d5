#pragma once
// What several screens share: the activity scenes' navigation buttons, the sound switch of the home
// and select screens, and the entry audio rule of the makeup and dress-up scenes.

#include "engine/base/Geometry.h"
#include "engine/scene/MenuItem.h"

namespace gk {
class Layer;
class Menu;
class MenuItemImage;
}  // namespace gk

/// One button: an item whose normal and selected pictures are `image`, scaled (sx, sy), alone in a
/// menu at `position`, added to `layer` at z order `z`. The new menu, or null when the picture is
/// missing; `item`, when given, receives the item (not owned).
gk::Menu* addSingleButton(gk::Layer* layer, const char* image, gk::MenuCallback action, float sx, float sy,
                          gk::Vec2 position, int z, gk::MenuItemImage** item = nullptr);

/// The sound switch's action: turns sound off (or on) and shows it on `item`; any other value of
/// `music` leaves everything as it is.
void toggleSoundSwitch(gk::MenuItemImage* item);
/// Shows the current sound setting on `item` and sets the music volume to match (home and select
/// screens, when they are created).
void applySoundSwitch(gk::MenuItemImage* item);
/// Makeup and dress-up on entry: music resumed and effects audible with sound on, music paused and
/// effects muted with sound off.
void applyEntryAudioRule();
