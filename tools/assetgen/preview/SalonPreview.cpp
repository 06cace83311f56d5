// The hair salon composed from the generated assets at the scene's own positions, scales, z-orders and
// squash, with the default hairdo laid out strand by strand: what the player sees when the salon opens.

#include "preview/Preview.h"
#include "preview/SceneCompositor.h"

#include "core/FileIo.h"
#include "HairSalonHairdo.h"
#include "salon/SalonLayout.h"

#include <cmath>
#include <functional>
#include <vector>

namespace gk::assetgen {

namespace fs = std::filesystem;

namespace {

constexpr double kSquash = 0.85;
constexpr Tint kHoney{236, 188, 147};

const char* stylePicture(int style) {
    switch (style) {
    case 2: return "Curl_Hair_1.png";
    case 3: return "Soft_Curl_Hair_1.png";
    default: return "Straight_Hair_1.png";
    }
}

PreviewSprite at(const std::string& image, const art::Placement& p, int z) {
    PreviewSprite s;
    s.image = image;
    s.x = p.x;
    s.y = p.y;
    s.scaleX = p.scaleX;
    s.scaleY = p.scaleY;
    s.anchorX = p.anchorX;
    s.anchorY = p.anchorY;
    s.flipX = p.flipX;
    s.z = z;
    return s;
}

/// How a strand looks in a preview: its picture, colour and length.
struct StrandLook {
    const char* picture;
    Tint tint;
    double length = 1;
};

/// One strand of the default hairdo: its layer, number and row.
struct Strand {
    bool front;
    int index;
    const HairdoRow& row;
};

using LookFn = std::function<StrandLook(const Strand&)>;

StrandLook defaultLook(const Strand& s) { return {stylePicture(s.row.style), kHoney, 1}; }

void addGirl(SceneCompositor& c, const char* brows, const char* lips, const char* lidsL, const char* lidsR) {
    c.add(at("hairsalon_eyewhite_L.png", salon::kEyeWhitesAt, 7));
    c.add(at("HV_eyeball_L.png", salon::kEyeballLeftAt, 7));
    c.add(at("HV_eyeball_R.png", salon::kEyeballRightAt, 7));
    c.add(at("Hairsalon_Body.png", salon::kBodyAt, 5));
    c.add(at("Hairsalon_face.png", salon::kFaceAt, 5));
    c.add(at("Hairsalon_Nose.png", salon::kNoseAt, 5));
    c.add(at(brows, salon::kBrowsAt, 5));
    c.add(at(lips, salon::kLipsAt, 5));
    c.add(at(lidsL, salon::kLidsLeftAt, 7));
    c.add(at(lidsR, salon::kLidsRightAt, 7));
}

void addStrand(SceneCompositor& c, const Strand& strand, const LookFn& look) {
    const StrandLook l = look(strand);
    PreviewSprite s;
    s.image = l.picture;
    s.x = strand.row.root.x;
    s.y = strand.row.root.y;
    s.scaleY = l.length;
    s.rotation = strand.row.rotation;
    s.anchorY = strand.front ? 0.05 : 0.04;
    s.tint = l.tint;
    // Front strands stand by their distance from the top of the screen (the dryer's depth for
    // (283, 1003)), back strands behind the girl.
    s.z = strand.front ? static_cast<int>(1800 - std::hypot(s.x - 283, s.y - 1003)) : 0;
    c.add(s);
}

void addHair(SceneCompositor& c, const LookFn& look) {
    for (int i = 0; i < kFrontStrandCount; ++i) {
        addStrand(c, {true, i, kDefaultFrontHair[i]}, look);
    }
    for (int i = 0; i < kBackStrandCount; ++i) {
        addStrand(c, {false, i, kDefaultBackHair[i]}, look);
    }
}

bool save(const Canvas& canvas, const fs::path& path, std::string& error) {
    std::vector<std::uint8_t> png;
    return canvas.encodePng(png, error) && writeFileAtomically(path, png, error);
}

bool girlAndHair(const fs::path& assetDir, const fs::path& out, std::string& error) {
    SceneCompositor c(assetDir, error);
    addGirl(c, "Hairalon_EyeBrow_normal.png", "Hairsalon_Lips_Normal.png", "hairsalon_eyeani_L1.png",
            "hairsalon_eyeani_R1.png");
    addHair(c, defaultLook);
    Canvas canvas(768, 1024);
    cairo_set_source_rgb(canvas.cr(), 0.8, 0.75, 0.85);
    cairo_paint(canvas.cr());
    return c.render(canvas, kSquash) && save(canvas, out, error);
}

}  // namespace

bool writeSalonPreviews(const fs::path& assetDir, const fs::path& previewDir, std::string& error) {
    return girlAndHair(assetDir, previewDir / "salon-girl.png", error);
}

}  // namespace gk::assetgen
