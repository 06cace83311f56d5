// The spa's sounds.

#include "Catalog.h"

namespace gk::assetgen {

void addSpaSounds(Registry&) {}

}  // namespace gk::assetgen
