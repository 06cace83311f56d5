// The makeup table's close-up girl and the face layers cosmetics are painted into. Each layer is the
// same girl seen through the room's camera and cut out around the sprite's place (makeup/Layout.h), so a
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
        {"makeup_theme_character_ipad.png", kCharacter, [](cairo_t* cr) { drawFigure(cr); }},
        {"makeup_eyeshadow_left_1.png", kShadowLeft, part(FacePart::ShadowLeft)},
        {"makeup_eyeshadow_right_1.png", kShadowRight, part(FacePart::ShadowRight)},
        {"makeup_back-eye.png", kEyes, part(FacePart::EyeBack)},
        {"makeup_eye-colour.png", kEyes, part(FacePart::Iris)},
        {"makeup_black-eye.png", kEyes, part(FacePart::Pupils)},
        {"eye-bro-left.png", kBrowLeft, part(FacePart::BrowLeft)},
        {"eye-bro-right.png", kBrowRight, part(FacePart::BrowRight)},
        {"makeup_lips.png", kLips, part(FacePart::Lips)},
        {"makeup_lips_teeth.png", kLips, part(FacePart::Teeth)},
        {"makeup_left_blush.png", kBlushLeft, part(FacePart::BlushLeft)},
        {"makeup_right_blush.png", kBlushRight, part(FacePart::BlushRight)},
        {"makeup_new_left_eyelash.png", kLashesLeft, part(FacePart::LashesLeft)},
        {"makeupp_new_right_eyelash.png", kLashesRight, part(FacePart::LashesRight)},
        {"makeup_eyeliner_left.png", kLinerLeft, part(FacePart::LinerLeft)},
        {"makeup_eyeliner_right.png", kLinerRight, part(FacePart::LinerRight)},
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
