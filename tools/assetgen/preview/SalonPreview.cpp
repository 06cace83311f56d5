// The hair salon composed from the generated assets at the scene's own positions, scales, z-orders and
// squash, with the default hairdo laid out strand by strand: what the player sees when the salon opens.

#include "preview/Preview.h"
#include "preview/SceneCompositor.h"

#include "core/FileIo.h"
#include "salon/DefaultHairdo.h"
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

using LookFn = std::function<StrandLook(const salon::HairRow&)>;

StrandLook defaultLook(const salon::HairRow& row) { return {stylePicture(row.style), kHoney, 1}; }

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

void addHair(SceneCompositor& c, const LookFn& look) {
    for (const salon::HairRow& row : salon::kDefaultHairdo) {
        const StrandLook l = look(row);
        PreviewSprite s;
        s.image = l.picture;
        s.x = row.root.x;
        s.y = row.root.y;
        s.scaleY = l.length;
        s.rotation = row.rotation;
        s.anchorY = row.front ? 0.05 : 0.04;
        s.tint = l.tint;
        // Front strands are drawn by their distance from the top of the screen, back strands behind all.
        s.z = row.front ? static_cast<int>(1800 - std::hypot(row.root.x - 283, row.root.y - 1003)) : 0;
        c.add(s);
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
