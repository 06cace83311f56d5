// The dress-up room's girl: her whole figure and the face layers the room tints (iris, brows, lips, lashes),
// the same girl as the makeup table's seen through the room's own camera (art/Stage.h). The room has no
// blush, eyeshadow or eyeliner layers, so her cheeks are rosy in the skin and the lashes carry the lid line.

#include "Catalog.h"
#include "art/Figure.h"
#include "dressup/Layout.h"

#include <vector>

namespace gk::assetgen {

using namespace art;

namespace {

struct FaceLayer {
    const char* name;
    Placement at;
    HeadDrawFn draw;
};

HeadDrawFn part(FacePart p, bool lidLine = false) {
    return [p, lidLine](cairo_t* cr) { drawFacePart(cr, p, lidLine); };
}

std::vector<FaceLayer> layers() {
    using namespace dressup;
    return {
        {data::kBody.picture, kBody, [](cairo_t* cr) { drawFigure(cr); }},
        {data::kEyeBack.picture, kEyes, part(FacePart::EyeBack)},
        {data::kIris.picture, kEyes, part(FacePart::Iris)},
        {data::kPupils.picture, kEyes, part(FacePart::Pupils)},
        {data::kBrowLeft.picture, kBrowLeft, part(FacePart::BrowLeft)},
        {data::kBrowRight.picture, kBrowRight, part(FacePart::BrowRight)},
        {data::kLips.picture, kLips, part(FacePart::Lips)},
        {data::kTeeth.picture, kLips, part(FacePart::Teeth)},
        {data::kLashesLeft.picture, kLashesLeft, part(FacePart::LashesLeft, true)},
        {data::kLashesRight.picture, kLashesRight, part(FacePart::LashesRight, true)},
    };
}

}  // namespace

void addDressupFigureAssets(Registry& registry) {
    for (FaceLayer& layer : layers()) {
        const Vec size = stagedSize(kDressupCamera, layer.at, {layer.draw});
        registry.add(dependingOnFolder(
            stagedImage(layer.name, kDressupCamera, layer.at, size, std::move(layer.draw), __FILE__), "dressup/"));
    }
}

}  // namespace gk::assetgen
