// The colour of each strip item, by cosmetic and tag (the tables are the game's data,
// gamedata/MakeupColours.h): the same colour tints the item in its strip and the product the finger drags.

#include "shell/RoomKit.h"
#include "makeup/makeup.h"

namespace data = gamedata::makeup;

gk::Color3B makeup::lipstickColour(int tag) { return colourOf(data::kLipstickColours.at(tag)); }
gk::Color3B makeup::blushColour(int tag) { return colourOf(data::kBlushColours.at(tag)); }
gk::Color3B makeup::eyeshadowColour(int tag) { return colourOf(data::kEyeshadowColours.at(tag)); }
gk::Color3B makeup::eyelinerColour(int tag) { return colourOf(data::kEyelinerColours.at(tag)); }
gk::Color3B makeup::eyebrowColour(int tag) { return colourOf(data::kEyebrowColours.at(tag)); }
gk::Color3B makeup::eyeColour(int tag) { return colourOf(data::kEyeColours.at(tag)); }
gk::Color3B makeup::eyelashColour(int tag) { return colourOf(data::kEyelashColours.at(tag)); }
