// The salon girl's lines, spoken from their file names in the girl's voice of every room.

#include "Catalog.h"

namespace gk::assetgen {

void addSalonVoices(Registry& registry) {
    // The opening line, each voiced tool's first-use line, the compliments and the closing line; "NICE"
    // is both the towel's line and a compliment. "SO GOOD.mp3 " really ends in a blank.
    for (const char* name : {"NEED TO TAKE UP THE HAIR TREATMENT BEFORE THE CHRISTMAS.mp3",
                             "NICE SHAMPOO .mp3",
                             "NICE .mp3",
                             "shower.mp3",
                             "BEAUTIFUL HAIR .mp3",
                             "NICE HAIR CUT .mp3",
                             "TRIM THE HAIR CAREFULLY .mp3",
                             "I LOVE THE STRAIGHTEN THE HAIR.mp3",
                             "HEY CURLY HAIR .mp3",
                             "NICE COLOR .mp3",
                             "BEAUTIFUL .mp3",
                             "GOOD JOB .mp3",
                             "SUPER COOL .mp3",
                             "SUPERB .mp3",
                             "GREAT .mp3",
                             "AMAZING .mp3",
                             "GOOD 1.mp3",
                             "VERY NICE .mp3",
                             "SO GOOD.mp3 ",
                             "WOW .mp3",
                             "TOO GOOD.mp3",
                             "WOW MY FACE IS GLOWING NOW .mp3"}) {
        registry.add(voiceRecipe(name, __FILE__));
    }
}

}  // namespace gk::assetgen
