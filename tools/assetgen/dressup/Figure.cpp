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
        {"dressup_character.png", kBody, [](cairo_t* cr) { drawFigure(cr); }},
        {"dressup_back-eye.png", kEyes, part(FacePart::EyeBack)},
        {"dressup_eye-colour.png", kEyes, part(FacePart::Iris)},
        {"dressup_black-eye.png", kEyes, part(FacePart::Pupils)},
        {"dressup_eyebrow_left.png", kBrowLeft, part(FacePart::BrowLeft)},
        {"dressup_eyebrow_right.png", kBrowRight, part(FacePart::BrowRight)},
        {"dressup_lips.png", kLips, part(FacePart::Lips)},
        {"dressup_teeth.png", kLips, part(FacePart::Teeth)},
        {"dressup_eyelashnew_left.png", kLashesLeft, part(FacePart::LashesLeft, true)},
        {"dressup_eyelashnew_right.png", kLashesRight, part(FacePart::LashesRight, true)},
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
