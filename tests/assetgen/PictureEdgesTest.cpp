// A picture never touches its own canvas edge: an item cut flat by its canvas (a bun or a pompom
// against the top, a crescent against its side) is the first thing a parent sees. Backdrops and boards
// run on past the screen and are exempt by name; a picture the makeup table shows behind its shelf may
// touch its edges only where the shelf covers it. The rooms whose pictures are checked are listed by
// the folder of the code that draws them.

#include "AssetgenTestSupport.h"

#include "core/Raster.h"
#include "gamedata/Makeup.h"
#include "gamedata/Salon.h"
#include "gamedata/Spa.h"
#include "gamedata/Wardrobe.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using namespace gk::assetgen;
using assetgentest::generatedSet;

// The drawing code's folders whose pictures are checked.
constexpr std::string_view kFolders[] = {"makeup/", "dressup/", "wardrobe/", "front/", "shared/", "salon/", "spa/"};

// Pictures that fill the screen or run on past it, and figure layers that run on below the screen.
constexpr std::string_view kBackdrops[] = {
    gamedata::makeup::kBackground,  // the makeup table's wall
    "makeupshelf.png",  // the shelf board, below the screen's bottom edge
    "dressuppanel.png",  // the dress-up lists' board, past the top and bottom edges
    "levelbg.png",  // the select screen's background
    "splash_nimbletoe_portarit.png",  // the splash screen, the whole canvas
    gamedata::salon::kBackground,  // the salon's wall, the whole canvas
    gamedata::salon::kBody.picture,  // her shoulders run off the bottom of the screen
    gamedata::salon::kMovingShower,  // its hose hangs on below the screen
    gamedata::spa::kBackground,  // the spa's tiles, the whole canvas
    gamedata::spa::kPanelBackdrop.picture,  // the tray, past the bottom of the screen
    gamedata::spa::kBody,  // her shoulders run on under the tray
    gamedata::spa::kTowel.picture,  // the turban and the towel round her shoulders
};

constexpr std::uint8_t kOpaque = 32;

bool inFolders(std::string_view source)
{
    return std::any_of(std::begin(kFolders), std::end(kFolders),
                       [source](std::string_view f) { return source.find(f) != std::string_view::npos; });
}

// Where the makeup table shows a picture at scale 1 centred on `y` (layer units): the first row (from
// the top) that its shelf covers, or the picture's height when it stands clear of the shelf.
int firstRowUnderTheShelf(const std::string& name, int height, int shelfHeight)
{
    namespace makeup = gamedata::makeup;
    double y = -1e9;
    if (name == makeup::kCharacter) {
        y = gamedata::kCanvasCentre.y;
    }
    for (const makeup::Worn& worn : makeup::kOutfit) {
        const gamedata::wardrobe::KindData& kind = gamedata::wardrobe::kindData(worn.kind);
        for (int n = kind.first; kind.wornAtTable != nullptr && n <= kind.last; ++n) {
            if (name == gamedata::numbered(kind.wornAtTable, n)) {
                y = worn.at.y;
            }
        }
    }
    if (y < -1e8) {
        return height;
    }
    const double shelfTop = makeup::kShelf.at.y - makeup::kShelfLowered + shelfHeight * makeup::kShelfStretch / 2;
    return std::clamp(static_cast<int>(y + height / 2.0 - shelfTop) + 1, 0, height);
}

TEST(PictureEdges, NoItemPictureOfTheRoomsAndFrontScreensTouchesItsCanvasEdge)
{
    DecodedImage shelf;
    std::string error;
    ASSERT_TRUE(decodeImageFile(generatedSet().dir / "makeupshelf.png", shelf, error)) << error;
    int checked = 0;
    for (const Recipe& recipe : assetgentest::catalog().recipes()) {
        const std::string& name = recipe.name;
        if (recipe.kind != AssetKind::Image || !inFolders(recipe.source) || !name.ends_with(".png") ||
            std::find(std::begin(kBackdrops), std::end(kBackdrops), name) != std::end(kBackdrops)) {
            continue;
        }
        DecodedImage image;
        ASSERT_TRUE(decodeImageFile(generatedSet().dir / name, image, error)) << name << ": " << error;
        const int covered = firstRowUnderTheShelf(name, image.height, shelf.height);
        const auto alpha = [&image](int x, int y) {
            return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
        };
        int top = 0, bottom = 0, left = 0, right = 0;
        for (int x = 0; x < image.width; ++x) {
            top += alpha(x, 0) >= kOpaque && covered > 0 ? 1 : 0;
            bottom += alpha(x, image.height - 1) >= kOpaque && covered > image.height - 1 ? 1 : 0;
        }
        for (int y = 0; y < std::min(covered, image.height); ++y) {
            left += alpha(0, y) >= kOpaque ? 1 : 0;
            right += alpha(image.width - 1, y) >= kOpaque ? 1 : 0;
        }
        EXPECT_EQ(top + bottom + left + right, 0)
            << name << " (" << recipe.source << ") touches its edge: top " << top << ", bottom " << bottom << ", left "
            << left << ", right " << right << " pixels";
        ++checked;
    }
    EXPECT_GT(checked, 200);  // the rooms' pictures were found
}

}  // namespace
