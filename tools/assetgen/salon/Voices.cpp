// The salon girl's lines, spoken from their file names in the girl's voice of every room.

#include "Catalog.h"
#include "gamedata/Salon.h"

#include <set>
#include <string>
#include <vector>

namespace gk::assetgen {

void addSalonVoices(Registry& registry) {
    namespace data = gamedata::salon;
    // The opening line, each voiced tool's first-use line, the compliments and the closing line, each once:
    // "NICE" is both the towel's line and a compliment.
    std::vector<const char*> lines{data::kOpeningLine};
    for (const data::ToolSounds* tool : data::kToolSounds) {
        if (tool->firstLine) {
            lines.push_back(tool->firstLine);
        }
    }
    lines.insert(lines.end(), std::begin(data::kCompliments), std::end(data::kCompliments));
    lines.push_back(data::kClosingLine);
    std::set<std::string> spoken;
    for (const char* name : lines) {
        if (spoken.insert(name).second) {
            registry.add(voiceRecipe(name, __FILE__));
        }
    }
}

}  // namespace gk::assetgen
