// The salon girl's layers: body, face, nose, eye whites, eyeballs, the four lid frames of each eye, and
// her brows and lips in every mood. Each picture is the portrait's layer cut out at the place where the
// salon shows it, so they fit together on screen.

#include "Catalog.h"
#include "art/Girl.h"
#include "salon/SalonLayout.h"

#include <string>

namespace gk::assetgen {

using namespace art;

namespace {

Recipe portraitLayer(std::string name, int width, int height, Placement at, PortraitPart part, PortraitPose pose = {}) {
    return salon::salonImage(
        std::move(name), width, height,
        [at, part, pose](cairo_t* cr, double w, double h) {
            drawAsSeen(cr, at, w, h);
            cairo_translate(cr, salon::kPortraitX, salon::kPortraitSeenY);
            drawPortraitPart(cr, part, pose);
        },
        __FILE__);
}

PortraitPose lids(LidPose pose) {
    PortraitPose p;
    p.lids = pose;
    return p;
}

PortraitPose brows(Mood mood) {
    PortraitPose p;
    p.brows = mood;
    return p;
}

PortraitPose lips(Mood mood) {
    PortraitPose p;
    p.lips = mood;
    return p;
}

}  // namespace

void addSalonGirlAssets(Registry& registry) {
    using salon::kBodyAt, salon::kFaceAt;
    registry.add(portraitLayer("Hairsalon_Body.png", 700, 420, kBodyAt, PortraitPart::Shoulders));
    registry.add(portraitLayer("Hairsalon_face.png", 392, 510, kFaceAt, PortraitPart::Head));
    registry.add(portraitLayer("Hairsalon_Nose.png", 64, 64, salon::kNoseAt, PortraitPart::Nose));
    registry.add(portraitLayer("hairsalon_eyewhite_L.png", 300, 118, salon::kEyeWhitesAt, PortraitPart::EyeWhites));
    registry.add(
        portraitLayer("hairsalon_eyewhite_R.png", 130, 118, salon::kEyeWhiteRightAt, PortraitPart::EyeWhiteRight));
    registry.add(portraitLayer("HV_eyeball_L.png", 90, 100, salon::kEyeballLeftAt, PortraitPart::IrisLeft));
    registry.add(portraitLayer("HV_eyeball_R.png", 90, 100, salon::kEyeballRightAt, PortraitPart::IrisRight));
    // Lid frames: 1 open, 2 shut (the blink), 3 squeezed and 4 squinting (the dryer's wind).
    const LidPose frames[] = {LidPose::Open, LidPose::Closed, LidPose::Squeezed, LidPose::Squint};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        registry.add(portraitLayer("hairsalon_eyeani_L" + n + ".png", 180, 165, salon::kLidsLeftAt,
                                   PortraitPart::LidsLeft, lids(frames[i])));
        registry.add(portraitLayer("hairsalon_eyeani_R" + n + ".png", 180, 165, salon::kLidsRightAt,
                                   PortraitPart::LidsRight, lids(frames[i])));
    }
    const struct {
        const char* name;
        Mood mood;
    } browFiles[] = {{"Hairalon_EyeBrow_normal.png", Mood::Normal}, {"Hairalon_EyeBrow_happy.png", Mood::Happy},
                     {"Hairalon_EyeBrow_angry.png", Mood::Angry},   {"Hairalon_EyeBrow_sad.png", Mood::Sad},
                     {"Hairalon_EyeBrow_blow1.png", Mood::BlowIn},  {"Hairalon_EyeBrow_blow2.png", Mood::BlowOut}};
    for (const auto& b : browFiles) {
        registry.add(portraitLayer(b.name, 320, 180, salon::kBrowsAt, PortraitPart::Brows, brows(b.mood)));
    }
    const struct {
        const char* name;
        Mood mood;
    } lipFiles[] = {{"Hairsalon_Lips_Normal.png", Mood::Normal},
                    {"Hairsalon_Lips_happy.png", Mood::Happy},
                    {"Hairsalon_Lips_angry.png", Mood::Angry},
                    {"Hairsalon_Lips_sad.png", Mood::Sad},
                    {"Hairsalon_Lips_blow1.png", Mood::BlowIn}};
    for (const auto& l : lipFiles) {
        registry.add(portraitLayer(l.name, 170, 130, salon::kLipsAt, PortraitPart::Lips, lips(l.mood)));
    }
}

}  // namespace gk::assetgen
