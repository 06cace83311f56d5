#pragma once
// The spa as its pictures see it: where the scene shows each picture (layer units, y up), how big each
// picture is, where the girl's shared portrait sits so that every face layer lines up, what of her face
// shows below the towel, and the layout file "SpaConfig.plist" that tells the scene where the face's own
// layers, pimples and stray eyebrow hairs are.

#include "art/Girl.h"
#include "art/ScenePlacement.h"
#include "core/Recipe.h"
#include "gamedata/Spa.h"
#include "gamedata/Basics.h"

#include <string>
#include <string_view>
#include <vector>

namespace gk::assetgen::spa {

using art::Placement;
using art::PortraitPoint;

/// A point in the spa's layer units (y up), as sprite positions are given.
struct RoomPoint {
    double x, y;
};

/// A picture's size in pixels.
struct PictureSize {
    int w, h;
};

// ---- Where the scene puts its face layers itself (gamedata/Spa.h) ----
namespace data = gamedata::spa;
inline constexpr Placement kEyeWhitesAt = art::placedAt(data::kEyeWhites);
inline constexpr double kIrisScale = data::kIrisScale;
inline constexpr Placement kLeftIrisAt = art::placedAt(data::kLeftIris);
inline constexpr Placement kRightIrisAt{
    data::kRightIris.at.x, data::kRightIris.at.y, kIrisScale, kIrisScale, 0.5, 0.5, true};  // mirrored
inline constexpr Placement kTowelAt = art::placedAt(data::kTowel);
inline constexpr Placement kDummyFaceAt = art::placedAt(data::kDummyFace);
inline constexpr Placement kEyeOverlayAt = art::placedAt(data::kEyesOpen);
inline constexpr RoomPoint kCucumberSlots[2] = {{data::kCucumberSlots[0].x, data::kCucumberSlots[0].y},
                                                {data::kCucumberSlots[1].x, data::kCucumberSlots[1].y}};
inline constexpr RoomPoint kPadSlots[2] = {{data::kPadSlots[0].x, data::kPadSlots[0].y},
                                           {data::kPadSlots[1].x, data::kPadSlots[1].y}};
/// Where a pad lies once it lands on its own eye (the left pad on the left eye, the right on the right).
inline constexpr RoomPoint kPadsOnTheirEyes[2] = {{data::kPadsLanded[0][0].x, data::kPadsLanded[0][0].y},
                                                  {data::kPadsLanded[1][1].x, data::kPadsLanded[1][1].y}};
inline constexpr Placement kNoseStripAt = art::placedAt(data::kNoseStripOutline);
/// The background, at the canvas centre stretched vertically.
inline constexpr Placement kBackgroundAt = art::placedAt(gamedata::kCanvasCentre, 1, data::kBackgroundStretch);

// ---- Where the layout file puts the rest (chosen to fit the face) ----
inline constexpr Placement kCharacterBodyAt{347, 410};
/// "Bubble_FaceMask", "Snow_FaceMask", "Spray_FaceMask" and "DirtyMask_DotDirt": every face-sized layer
/// shares one frame centred on the face.
inline constexpr Placement kFaceLayersAt{347, 470};
inline constexpr Placement kNoseDirtAt = kNoseStripAt;  ///< "DirtyMask_Nose", under the strip's outline
inline constexpr Placement kEyeDirtAt{346.66, 420};  ///< "DirtyMask_EyeDirt"

// ---- Picture sizes ----
inline constexpr PictureSize kBackgroundSize{768, 964};  ///< 964 * 1.25 * 0.85 covers the 1024 canvas
inline constexpr PictureSize kBodySize{560, 780};
inline constexpr PictureSize kEyeWhitesSize{300, 160};
inline constexpr PictureSize kIrisSize{100, 112};
inline constexpr PictureSize kEyeOverlaySize{372, 196};
inline constexpr PictureSize kTowelSize{440, 960};
inline constexpr PictureSize kDummyFaceSize{400, 600};
inline constexpr PictureSize kFaceLayerSize{380, 460};
inline constexpr PictureSize kNoseSize{130, 90};
inline constexpr PictureSize kEyeDirtSize{360, 90};
inline constexpr PictureSize kPimpleSize{40, 40};
inline constexpr PictureSize kHairSize{28, 40};
inline constexpr PictureSize kPadOnEyeSize{170, 180};

// ---- The portrait ----

/// From the seen space of a picture (art::drawAsSeen), into the shared portrait's space where the spa
/// shows her: her eyes exactly where the scene puts the irises.
void enterPortrait(cairo_t* cr);
/// A portrait point where the spa shows it, in layer units; and back.
RoomPoint roomFromPortrait(PortraitPoint p);
PortraitPoint portraitFromRoom(RoomPoint p);

/// The turban's lower edge across her forehead and temples, left to right (portrait units).
const std::vector<PortraitPoint>& towelEdge();
/// The face that shows below the towel, as a closed polygon (portrait units), from the chin round the
/// viewer's right side.
std::vector<PortraitPoint> visibleFace();
/// Limits drawing (in portrait space) to the skin that shows: inside the face, below the towel.
void clipToVisibleFace(cairo_t* cr);
/// The towel's soft shadow on the forehead and temples, just under its edge (portrait space).
void towelShadow(cairo_t* cr);
/// The glow of a clean face: rosy cheeks and a dewy shine on the cheekbones, the nose and the forehead
/// (portrait space, inside the skin that shows). What she shows once a treatment takes the dirt away.
void freshGlow(cairo_t* cr);
/// Adds the skin ovals that the eyelid pictures lay round each eye (portrait space), grown by `grow`.
void lidOvalsPath(cairo_t* cr, double grow = 0);

/// A stray eyebrow hair as it looks on the face: its middle (portrait units), which way it points
/// (degrees clockwise from straight up), its length (portrait units) and how much it curls.
struct StrayHair {
    PortraitPoint at;
    double degrees;
    double length;
    double curl;
};

/// The pimples (portrait units), in the layout file's order (numbered from 1).
const std::vector<PortraitPoint>& pimples();
/// The stray eyebrow hairs in the layout file's order (numbered from 1): the first half round the left
/// brow (the scene shows those pictures mirrored), the second half round the right brow.
const std::vector<StrayHair>& strayHairs();

/// A spa picture: an image recipe whose digest also covers this layout, so moving a picture remakes it.
Recipe spaImage(std::string name, PictureSize size, DrawFn draw, std::string_view source);

/// The layout file's text: a property list of string values in layer units.
std::string spaConfigPlist();

}  // namespace gk::assetgen::spa
