#include "Catalog.h"

namespace gk::assetgen {

void buildCatalog(Registry& registry) {
    addSplashAssets(registry);
    addHomeAssets(registry);
    addSelectAssets(registry);
    addButtonAssets(registry);
    addSparkleAssets(registry);
    addEffectSounds(registry);
    addMusic(registry);
    addMakeupFaceAssets(registry);
    addWardrobeAssets(registry);
    addDressupFigureAssets(registry);
}

}  // namespace gk::assetgen
