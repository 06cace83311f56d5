#pragma once
// Every asset family of the game. Adding a family is one function in its screen's folder and one line in
// buildCatalog.

#include "core/Recipe.h"

namespace gk::assetgen {

void addSplashAssets(Registry& registry);  ///< front/Splash.cpp
void addHomeAssets(Registry& registry);  ///< front/Home.cpp
void addSelectAssets(Registry& registry);  ///< front/Select.cpp
void addButtonAssets(Registry& registry);  ///< shared/Buttons.cpp
void addSparkleAssets(Registry& registry);  ///< shared/Sparkles.cpp
void addShelfAssets(Registry& registry);  ///< shared/Shelf.cpp
void addEffectSounds(Registry& registry);  ///< shared/Effects.cpp
void addMusic(Registry& registry);  ///< shared/Music.cpp
void addSalonGirlAssets(Registry& registry);  ///< salon/Girl.cpp
void addSalonHairAssets(Registry& registry);  ///< salon/Hair.cpp
void addSalonRoomAssets(Registry& registry);  ///< salon/Room.cpp
void addSalonToolAssets(Registry& registry);  ///< salon/Tools.cpp
void addSalonColourAssets(Registry& registry);  ///< salon/Colours.cpp
void addSalonInUseAssets(Registry& registry);  ///< salon/InUse.cpp
void addSalonParticleAssets(Registry& registry);  ///< salon/Particles.cpp
void addSalonSounds(Registry& registry);  ///< salon/Sounds.cpp
void addSalonVoices(Registry& registry);  ///< salon/Voices.cpp
void addMakeupFaceAssets(Registry& registry);  ///< makeup/Face.cpp
void addMakeupRoomAssets(Registry& registry);  ///< makeup/Room.cpp
void addMakeupProductAssets(Registry& registry);  ///< makeup/Products.cpp
void addMakeupButtonAssets(Registry& registry);  ///< makeup/Buttons.cpp
void addDressupRoomAssets(Registry& registry);  ///< dressup/Room.cpp
void addWardrobeAssets(Registry& registry);  ///< wardrobe/Families.cpp
void addDressupFigureAssets(Registry& registry);  ///< dressup/Figure.cpp
void addSpaFaceAssets(Registry& registry);  ///< spa/Face.cpp
void addSpaDirtAssets(Registry& registry);  ///< spa/Dirt.cpp
void addSpaPanelAssets(Registry& registry);  ///< spa/Panel.cpp
void addSpaEffects(Registry& registry);  ///< spa/Effects.cpp
void addSpaSounds(Registry& registry);  ///< spa/Sounds.cpp

/// All of the above into `registry`.
void buildCatalog(Registry& registry);

}  // namespace gk::assetgen
