/*
 * Fills one registry with the game's pictures and sounds by calling the function of each asset
 * family in turn.
 */
#include "Catalog.h"

namespace gk::assetgen {

// The calls run in the order written and all add to the same registry, which the caller owns. A
// family whose line is missing here compiles without complaint but is not added.
void buildCatalog(Registry& registry) {
    addSplashAssets(registry);
    addHomeAssets(registry);
    addSelectAssets(registry);
    addButtonAssets(registry);
    addSparkleAssets(registry);
    addShelfAssets(registry);
    addEffectSounds(registry);
    addMusic(registry);
    addSalonGirlAssets(registry);
    addSalonHairAssets(registry);
    addSalonRoomAssets(registry);
    addSalonToolAssets(registry);
    addSalonColourAssets(registry);
    addSalonInUseAssets(registry);
    addSalonParticleAssets(registry);
    addSalonSounds(registry);
    addSalonVoices(registry);
    addMakeupFaceAssets(registry);
    addMakeupRoomAssets(registry);
    addMakeupProductAssets(registry);
    addMakeupButtonAssets(registry);
    addDressupRoomAssets(registry);
    addWardrobeAssets(registry);
    addDressupFigureAssets(registry);
    addSpaFaceAssets(registry);
    addSpaDirtAssets(registry);
    addSpaPanelAssets(registry);
    addSpaEffects(registry);
    addSpaSounds(registry);
}

}  // namespace gk::assetgen
