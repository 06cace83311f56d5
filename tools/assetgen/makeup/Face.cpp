// The makeup table's close-up girl and the face layers cosmetics are painted into. Each layer is the
// same girl seen through the room's camera and cut out around the sprite's place (gamedata/Makeup.h), so a
// lips layer drawn alone sits exactly on her lips; the tinted ones are white to grey (art/Girl.h).

#include "Catalog.h"
#include "art/Figure.h"
#include "makeup/Layout.h"

#include <string>
#include <vector>

namespace gk::assetgen {

using namespace art;

namespace {

struct FaceLayer {
    const char* name;
    Placement at;
    HeadDrawFn draw;
};

HeadDrawFn part(FacePart p) {
    return [p](cairo_t* cr) { drawFacePart(cr, p); };
}

std::vector<FaceLayer> faceLayers() {
    using namespace makeup;
    return {
        // The base: skin, ears, nose, a faint rosiness the blush layers build on, her body in its slip.
        {data::kCharacter, kCharacter, [](cairo_t* cr) { drawFigure(cr); }},
        {data::kShadowLeft.picture, kShadowLeft, part(FacePart::ShadowLeft)},
        {data::kShadowRight.picture, kShadowRight, part(FacePart::ShadowRight)},
        {data::kEyeBack.picture, kEyes, part(FacePart::EyeBack)},
        {data::kIris.picture, kEyes, part(FacePart::Iris)},
        {data::kPupils.picture, kEyes, part(FacePart::Pupils)},
        {data::kBrowLeft.picture, kBrowLeft, part(FacePart::BrowLeft)},
        {data::kBrowRight.picture, kBrowRight, part(FacePart::BrowRight)},
        {data::kLips.picture, kLips, part(FacePart::Lips)},
        {data::kTeeth.picture, kLips, part(FacePart::Teeth)},
        {data::kBlushLeft.picture, kBlushLeft, part(FacePart::BlushLeft)},
        {data::kBlushRight.picture, kBlushRight, part(FacePart::BlushRight)},
        {data::kLashesLeft.picture, kLashesLeft, part(FacePart::LashesLeft)},
        {data::kLashesRight.picture, kLashesRight, part(FacePart::LashesRight)},
        {data::kLinerLeft.picture, kLinerLeft, part(FacePart::LinerLeft)},
        {data::kLinerRight.picture, kLinerRight, part(FacePart::LinerRight)},
    };
}

}  // namespace

void addMakeupFaceAssets(Registry& registry) {
    for (FaceLayer& layer : faceLayers()) {
        const Vec size = stagedSize(kMakeupCamera, layer.at, {layer.draw});
        registry.add(dependingOnFolder(
            stagedImage(layer.name, kMakeupCamera, layer.at, size, std::move(layer.draw), __FILE__), "makeup/"));
    }
}

}  // namespace gk::assetgen
