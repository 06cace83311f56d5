/*
 * Ties the girl's shared portrait to the spa scene and writes the scene's layout list. The two
 * iris places give an origin, a scale and a turn; enterPortrait puts these on a cairo context,
 * while roomFromPortrait and portraitFromRoom work the same sum for single points, so the three
 * must change together. The towel's edge cuts the face outline down to the visible skin, which
 * clips both the shadow and the glow. Pimples and stray hairs are kept in portrait units and
 * become layer units only when spaConfigPlist writes them.
 */
#include "spa/SpaLayout.h"

#include "art/Draw.h"
#include "core/Hash.h"
#include "gamedata/Spa.h"

#include <cmath>
#include <cstdio>

namespace gk::assetgen::spa {

namespace {

// The irises' places fix the portrait's: its origin midway between them, its scale and a slight turn
// so that both eyes (87 portrait units either side) land on them.
constexpr RoomPoint kEyesMid{(256.32 + 437) / 2, (501.49 + 506.32) / 2};
const double kSeenHalfX = (437 - 256.32) / 2;
// Squashed before kScale and kTurn are taken, because length and angle are measured as seen; the
// half height is 2.415 layer units before that.
const double kSeenHalfY = (506.32 - 501.49) / 2 * art::kLayerSquash;
const double kScale = std::hypot(kSeenHalfX, kSeenHalfY) / art::kPortraitEyeX;
const double kTurn = std::atan2(kSeenHalfY, kSeenHalfX);  // radians, counter-clockwise as seen

}  // namespace

void enterPortrait(cairo_t* cr) {
    // Cairo applies the last call to a point first: scale, turn, then move. The turn is negated
    // because a positive cairo angle runs clockwise when y points down. Nothing is saved here, so
    // a caller that needs its old space back must save it first.
    cairo_translate(cr, kEyesMid.x, art::seenDown(kEyesMid.y));
    cairo_rotate(cr, -kTurn);
    cairo_scale(cr, kScale, kScale);
}

RoomPoint roomFromPortrait(PortraitPoint p) {
    const double c = std::cos(kTurn), s = std::sin(kTurn);
    const double sx = kScale * (p.x * c + p.y * s), sy = kScale * (-p.x * s + p.y * c);  // seen, y down
    // The portrait point (kPortraitEyeX, 0) gives sx = 90.34 and sy = -kSeenHalfY, so it lands on
    // (437, 506.32), one of the two iris places.
    return {kEyesMid.x + sx, kEyesMid.y - sy / art::kLayerSquash};
}

PortraitPoint portraitFromRoom(RoomPoint p) {
    // Undoes roomFromPortrait step by step: the move, the flip and squash, the scale, then the
    // opposite turn.
    const double sx = (p.x - kEyesMid.x) / kScale, sy = -(p.y - kEyesMid.y) * art::kLayerSquash / kScale;
    const double c = std::cos(kTurn), s = std::sin(kTurn);
    return {sx * c - sy * s, sx * s + sy * c};
}

const std::vector<PortraitPoint>& towelEdge() {
    // Down over the temples to the tops of the ears, across the forehead just above the brows, dipping
    // a little where the towel crosses in the middle.
    static const std::vector<PortraitPoint> edge = {
        {-182, -6}, {-168, -40}, {-146, -78}, {-112, -108}, {-70, -128}, {-36, -127}, {0, -121},
        {34, -124}, {70, -129},  {112, -108}, {146, -78},   {168, -40},  {182, -6},
    };
    return edge;
}

namespace {

// The towel edge's height at x (portrait units, y down); flat beyond its ends.
double edgeAt(double x) {
    const auto& e = towelEdge();
    if (x <= e.front().x) {
        return e.front().y;
    }
    for (std::size_t i = 1; i < e.size(); ++i) {
        if (x <= e[i].x) {
            // Getting here means x lies beyond the point before, so the divisor is above zero as
            // long as the edge runs left to right. For x = -129, halfway from -146 to -112, the
            // height is -93.
            const double t = (x - e[i - 1].x) / (e[i].x - e[i - 1].x);
            return e[i - 1].y + (e[i].y - e[i - 1].y) * t;
        }
    }
    return e.back().y;
}

}  // namespace

std::vector<PortraitPoint> visibleFace() {
    std::vector<PortraitPoint> face = art::portraitFaceOutline();
    for (PortraitPoint& p : face) {
        // With y down, the larger value is the lower one: a point at (0, -150) drops to -121,
        // while one at (0, 20) stays. Points move but none are removed, so the cut follows the
        // towel only as finely as the outline has points.
        p.y = std::max(p.y, edgeAt(p.x));
    }
    return face;
}

void clipToVisibleFace(cairo_t* cr) {
    cairo_new_path(cr);
    const std::vector<PortraitPoint> face = visibleFace();
    // Needs an outline with at least one point.
    cairo_move_to(cr, face.front().x, face.front().y);
    for (const PortraitPoint& p : face) {
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    // Clipping can only narrow the region already set, so callers wrap this in cairo_save and
    // cairo_restore to draw outside the face again.
    cairo_clip(cr);
}

void towelShadow(cairo_t* cr) {
    cairo_save(cr);
    clipToVisibleFace(cr);
    for (int pass = 0; pass < 3; ++pass) {
        // The path is built anew each pass because cairo_stroke clears it; the first cairo_line_to
        // on an empty path acts as a move.
        cairo_new_path(cr);
        for (const PortraitPoint& p : towelEdge()) {
            cairo_line_to(cr, p.x, p.y);
        }
        art::setColor(cr, art::kSkinShade, 0.3);
        // Widths 10, 20 and 30 straddle the edge and the clip hides the upper halves, so the
        // strokes reach about 5, 10 and 15 units down. Their overlap makes the shadow deepest at
        // the towel.
        cairo_set_line_width(cr, 10 + pass * 10);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void freshGlow(cairo_t* cr) {
    cairo_save(cr);
    clipToVisibleFace(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 100, 70);
        // Stretches the cheek's glow sideways only; the inner restore keeps the shine that follows
        // unstretched.
        cairo_scale(cr, 1.3, 1);
        art::softGlow(cr, 0, 0, 40, art::kCheek, 0.35);
        cairo_restore(cr);
        art::softGlow(cr, side * 96, 46, 15, art::kSnow, 0.55);
    }
    art::softGlow(cr, 0, art::kPortraitNoseY - 12, 8, art::kSnow, 0.5);
    art::softGlow(cr, 22, -98, 30, art::kSnow, 0.3);
    art::softGlow(cr, 0, art::kPortraitChinY - 22, 14, art::kSnow, 0.3);
    cairo_restore(cr);
}

void lidOvalsPath(cairo_t* cr, double grow) {
    // The lid pictures' skin ovals: 72 x 62 round (+-87, -4).
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * art::kPortraitEyeX, -4);
        // A unit circle is scaled to the oval, so `grow` adds to both half-axes: 4 gives 76 by 66.
        // It must stay above -62, where the height would reach zero and cairo would reject the
        // matrix.
        cairo_scale(cr, 72 + grow, 62 + grow);
        // Stops cairo from joining the second oval to the first with a line. The path outlives the
        // restore, as it isn't part of cairo's saved state.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
        cairo_restore(cr);
    }
}

const std::vector<PortraitPoint>& pimples() {
    // A spot's index plus one is its key in the layout file, so inserting one renumbers those
    // after it.
    static const std::vector<PortraitPoint> spots = {
        {-8, -94},  // between the brows
        {-122, 88}, {-70, 96},  // left cheek
        {118, 82},  {66, 100},  // right cheek
        {-92, 128},  // left jaw
        {-40, 148}, {42, 144},  // chin
    };
    return spots;
}

const std::vector<StrayHair>& strayHairs() {
    static const std::vector<StrayHair> hairs = [] {
        // Round the viewer's-right brow (inner end (40, -76), arch -100, outer end (136, -72)), from the
        // nose outwards, sticking out above and below; the left brow has the same strays mirrored.
        struct Stray {
            double x, dy, degrees, length, curl;
        };
        constexpr Stray kRight[] = {
            {44, -14, -20, 18, 0.3}, {52, 12, 195, 15, -0.3}, {62, -16, 8, 19, 0.4},    {72, -16, 30, 17, -0.2},
            {80, 12, 165, 15, 0.3},  {90, -17, 44, 19, 0.3},  {100, 11, 200, 14, -0.4}, {108, -16, 22, 18, -0.3},
            {116, -15, 60, 17, 0.4}, {122, 10, 150, 15, 0.2}, {130, -12, 76, 18, -0.3}, {140, -4, 112, 16, 0.3},
        };
        const auto browY = [](double x) {
            // The brow's middle line, near enough: -76 at the inner end, -100 at the arch, -72 outside.
            const double t = (x - 40) / 96;
            // A cubic Bezier in t, shifted down by 4. At x = 88, t is 0.5 and the height is -89.5;
            // the last stray, at x = 140, runs slightly past t = 1.
            return -76 * (1 - t) * (1 - t) * (1 - t) + 3 * -100 * (1 - t) * t * (1 - t) + 3 * -100 * t * t * (1 - t) +
                -72 * t * t * t + 4;
        };
        std::vector<StrayHair> out;
        for (const Stray& s : kRight) {
            // Mirroring negates x, angle and curl but keeps height and length. These twelve come
            // first and so take keys 1 to 12, the right brow's 13 to 24.
            out.push_back({{-s.x, browY(s.x) + s.dy}, -s.degrees, s.length, -s.curl});
        }
        for (const Stray& s : kRight) {
            out.push_back({{s.x, browY(s.x) + s.dy}, s.degrees, s.length, s.curl});
        }
        return out;
    }();
    return hairs;
}

Recipe spaImage(std::string name, PictureSize size, DrawFn draw, std::string_view source) {
    Recipe r = imageRecipe(std::move(name), size.w, size.h, std::move(draw), source);
    // Each hash takes in the one before, so the final digest depends on the recipe's own inputs
    // and on both layout sources.
    std::uint64_t h = hash64(r.inputsDigest);
    h = hash64(sourceDigest("spa/SpaLayout.cpp"), h);
    h = hash64(sourceDigest("spa/SpaLayout.h"), h);
    r.inputsDigest = hex64(h);
    return r;
}

namespace {

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // Turns "420.00" into "420" and "503.50" into "503.5". The loop stops at the point, so zeros
    // in the whole part survive.
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s;
}

void positionEntry(std::string& out, const char* name, RoomPoint at) {
    // Names go in unescaped, so they must hold no XML special characters such as & or <.
    out += std::string("\t<key>") + name + "</key>\n\t<dict>\n";
    out += "\t\t<key>PosX</key>\n\t\t<string>" + number(at.x) + "</string>\n";
    out += "\t\t<key>PosY</key>\n\t\t<string>" + number(at.y) + "</string>\n";
    out += "\t</dict>\n";
}

void numberedGroup(std::string& out, const char* name, const std::vector<RoomPoint>& points) {
    out += "\t<key>" + std::string(name) + "</key>\n\t<dict>\n";
    // One dictionary per axis, each keyed from "1": a point's x and y are matched by having the
    // same key in both.
    for (int axis = 0; axis < 2; ++axis) {
        out += std::string("\t\t<key>") + (axis == 0 ? "PosX" : "PosY") + "</key>\n\t\t<dict>\n";
        for (std::size_t i = 0; i < points.size(); ++i) {
            out += "\t\t\t<key>" + std::to_string(i + 1) + "</key>\n\t\t\t<string>" +
                number(axis == 0 ? points[i].x : points[i].y) + "</string>\n";
        }
        out += "\t\t</dict>\n";
    }
    out += "\t</dict>\n";
}

// Keeps the position alone; a placement's scale and mirroring don't reach the layout file.
RoomPoint at(const Placement& p) { return {p.x, p.y}; }

}  // namespace

std::string spaConfigPlist() {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    positionEntry(out, gamedata::spa::kBodyObject, at(kCharacterBodyAt));
    positionEntry(out, gamedata::spa::kBubbleMaskObject, at(kFaceLayersAt));
    positionEntry(out, gamedata::spa::kSnowMaskObject, at(kFaceLayersAt));
    positionEntry(out, gamedata::spa::kSprayMaskObject, at(kFaceLayersAt));
    positionEntry(out, gamedata::spa::kDotDirtObject, at(kFaceLayersAt));
    positionEntry(out, gamedata::spa::kNoseDirtObject, at(kNoseDirtAt));
    positionEntry(out, gamedata::spa::kEyeDirtObject, at(kEyeDirtAt));
    std::vector<RoomPoint> spots;
    for (const PortraitPoint& p : pimples()) {
        spots.push_back(roomFromPortrait(p));
    }
    numberedGroup(out, gamedata::spa::kPimpleGroup, spots);
    std::vector<RoomPoint> hairs;
    for (const StrayHair& h : strayHairs()) {
        // Only the hair's middle is written; its angle, length and curl are left out.
        hairs.push_back(roomFromPortrait(h.at));
    }
    numberedGroup(out, gamedata::spa::kEyebrowHairGroup, hairs);
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace gk::assetgen::spa
