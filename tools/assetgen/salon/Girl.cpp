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

// Builds the recipe for one layer. Placement, part and pose are captured by value, so the drawing
// callback doesn't depend on the caller's locals, such as the frame and mood tables below, still
// existing when it runs. Parts that have no moods or frames leave out the pose and get a default
// one.
Recipe portraitLayer(std::string name, int width, int height, Placement at, PortraitPart part, PortraitPose pose = {}) {
    return salon::salonImage(
        std::move(name), width, height,
        [at, part, pose](cairo_t* cr, double w, double h) {
            drawAsSeen(cr, at, w, h);
            // Every layer gets this same shift, which is what keeps the separately cut pictures
            // lined up. Cairo applies a translation in the current user space, so it has to stay
            // after the placement call and before the drawing.
            cairo_translate(cr, salon::kPortraitX, salon::kPortraitSeenY);
            drawPortraitPart(cr, part, pose);
        },
        __FILE__);
}

// Changes the lids alone and leaves brows and lips at their defaults, so a lid frame differs from
// its neighbours in one feature.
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
    registry.add(portraitLayer(salon::data::kBody.picture, 700, 420, kBodyAt, PortraitPart::Shoulders));
    registry.add(portraitLayer(salon::data::kFace.picture, 392, 510, kFaceAt, PortraitPart::Head));
    registry.add(portraitLayer(salon::data::kNose.picture, 64, 64, salon::kNoseAt, PortraitPart::Nose));
    // The two eye whites are not a mirrored pair: this one is 300 wide and draws EyeWhites, the
    // right one is 130 wide and draws EyeWhiteRight. Part, size and placement have to change
    // together.
    registry.add(
        portraitLayer(salon::data::kEyeWhiteLeft.picture, 300, 118, salon::kEyeWhitesAt, PortraitPart::EyeWhites));
    registry.add(portraitLayer(salon::data::kEyeWhiteRight.picture, 130, 118, salon::kEyeWhiteRightAt,
                               PortraitPart::EyeWhiteRight));
    registry.add(
        portraitLayer(salon::data::kEyeballLeft.picture, 90, 100, salon::kEyeballLeftAt, PortraitPart::IrisLeft));
    registry.add(
        portraitLayer(salon::data::kEyeballRight.picture, 90, 100, salon::kEyeballRightAt, PortraitPart::IrisRight));
    // Lid frames: 1 open, 2 shut (the blink), 3 squeezed and 4 squinting (the dryer's wind).
    const LidPose frames[] = {LidPose::Open, LidPose::Closed, LidPose::Squeezed, LidPose::Squint};
    // The index picks both the pose and the picture name, counting from 0: i = 1 pairs
    // LidPose::Closed with entry 1 of each name array, which is frame 2 above. Another pose needs
    // a name in both arrays and a higher bound.
    for (int i = 0; i < 4; ++i) {
        registry.add(portraitLayer(salon::data::kLidFramesLeft[i], 180, 165, salon::kLidsLeftAt, PortraitPart::LidsLeft,
                                   lids(frames[i])));
        registry.add(portraitLayer(salon::data::kLidFramesRight[i], 180, 165, salon::kLidsRightAt,
                                   PortraitPart::LidsRight, lids(frames[i])));
    }
    const struct {
        const char* name;
        Mood mood;
    } browFiles[] = {{salon::data::kBrowMoods.normal, Mood::Normal}, {salon::data::kBrowMoods.happy, Mood::Happy},
                     {salon::data::kBrowMoods.angry, Mood::Angry},   {salon::data::kBrowMoods.sad, Mood::Sad},
                     {salon::data::kBrowMoods.blowIn, Mood::BlowIn}, {salon::data::kBrowMoods.blowOut, Mood::BlowOut}};
    // All brow moods share one size and placement, so swapping pictures doesn't move the brows.
    for (const auto& b : browFiles) {
        registry.add(portraitLayer(b.name, 320, 180, salon::kBrowsAt, PortraitPart::Brows, brows(b.mood)));
    }
    // Five moods here against six for the brows: BlowOut has no lips entry.
    const struct {
        const char* name;
        Mood mood;
    } lipFiles[] = {{salon::data::kLipsMoods.normal, Mood::Normal},
                    {salon::data::kLipsMoods.happy, Mood::Happy},
                    {salon::data::kLipsMoods.angry, Mood::Angry},
                    {salon::data::kLipsMoods.sad, Mood::Sad},
                    {salon::data::kLipsMoods.blowIn, Mood::BlowIn}};
    for (const auto& l : lipFiles) {
        registry.add(portraitLayer(l.name, 170, 130, salon::kLipsAt, PortraitPart::Lips, lips(l.mood)));
    }
}

}  // namespace gk::assetgen
