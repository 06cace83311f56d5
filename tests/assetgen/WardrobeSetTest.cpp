// The makeup table's and the dress-up room's pictures in the generated set: the rooms swap only a
// sprite's texture, so every image of a family shares one size; the pictures a room tints are light and
// neutral, so the tint shows its own colour; "none" is nothing on the girl and a sign in the lists.

#include "AssetgenTestSupport.h"

#include "core/Raster.h"
#include "gamedata/Dressup.h"
#include "gamedata/Wardrobe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace gk::assetgen;
using assetgentest::generatedSet;

DecodedImage decode(const std::string& name)
{
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(decodeImageFile(generatedSet().dir / name, image, error)) << name << ": " << error;
    return image;
}

std::string numbered(const char* pattern, int n)
{
    char name[160];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

struct Family {
    const char* pattern;
    int first, last;
};

// On the close-up girl, on the whole figure, and in the strips and lists: the wardrobe's families as the
// game's data gives them.
const std::vector<Family> kFamilies = [] {
    std::vector<Family> families;
    for (const gamedata::wardrobe::KindData& kind : gamedata::wardrobe::kKinds) {
        if (kind.wornAtTable) families.push_back({kind.wornAtTable, kind.first, kind.last});
    }
    for (const gamedata::wardrobe::KindData& kind : gamedata::wardrobe::kKinds) {
        families.push_back({kind.worn, kind.first, kind.last});
    }
    for (const gamedata::wardrobe::KindData& kind : gamedata::wardrobe::kKinds) {
        families.push_back({kind.panel, kind.first, kind.last});
    }
    return families;
}();

// Pictures drawn one over the other at the same place: a product's holder and its coloured part, and a
// strip's "none" item over its products.
constexpr const char* kSameSize[][3] = {
    {"eyebrow_grayscale_brush.png", "eyebrow_grayscalestick.png", "eyebrow_new_noimg.png"},
    {"eyelash_grayscale_stick.png", "eyelash_grayscale_brush.png", "eyelash_new_noimg.png"},
    {"panel_eyeshadow_grayscale_stick.png", "panel_eyeshadow_grayscale_stickbottom.png", "eyeshadow_new_noimg.png"},
    {"panel_blush_sticktop.png", "panel_blush_stickbottom.png", "blush_new_noimg.png"},
    {"lipstick_bottom.png", "lips-grayscale.png", "lips_noimg.png"},
    {"eyeliner_stick_btn.png", "eyeliner_brush_btn.png", "eyeliner_new_noimg.png"},
    {"eyeliner_stick.png", "eyeliner_grayscale_brush.png", "eyeliner_stick_btn.png"},
    {"makeup_back-eye.png", "makeup_eye-colour.png", "makeup_black-eye.png"},
    {"dressup_back-eye.png", "dressup_eye-colour.png", "dressup_black-eye.png"},
};

TEST(WardrobeSet, EveryImageOfAFamilySharesOneSize)
{
    for (const Family& f : kFamilies) {
        const DecodedImage first = decode(numbered(f.pattern, f.first));
        for (int n = f.first + 1; n <= f.last; ++n) {
            const DecodedImage other = decode(numbered(f.pattern, n));
            EXPECT_EQ(other.width, first.width) << numbered(f.pattern, n);
            EXPECT_EQ(other.height, first.height) << numbered(f.pattern, n);
        }
    }
    for (const auto& group : kSameSize) {
        const DecodedImage first = decode(group[0]);
        for (const char* name : {group[1], group[2]}) {
            const DecodedImage other = decode(name);
            EXPECT_EQ(other.width, first.width) << name;
            EXPECT_EQ(other.height, first.height) << name;
        }
    }
}

// Medians over the clearly opaque pixels: brightness, and how far the channels spread (0 for grey).
struct Lightness {
    double brightness = 0, spread = 0;
    std::size_t opaque = 0;
};

Lightness lightness(const DecodedImage& image)
{
    std::vector<double> brightness, spread;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] < 160) {
            continue;
        }
        const double r = image.rgba[i] / 255.0, g = image.rgba[i + 1] / 255.0, b = image.rgba[i + 2] / 255.0;
        brightness.push_back(0.3 * r + 0.59 * g + 0.11 * b);
        spread.push_back(std::max({r, g, b}) - std::min({r, g, b}));
    }
    Lightness l;
    l.opaque = brightness.size();
    if (l.opaque > 0) {
        std::nth_element(brightness.begin(), brightness.begin() + brightness.size() / 2, brightness.end());
        std::nth_element(spread.begin(), spread.begin() + spread.size() / 2, spread.end());
        l.brightness = brightness[brightness.size() / 2];
        l.spread = spread[spread.size() / 2];
    }
    return l;
}

TEST(WardrobeSet, TheFaceLayersAndProductsTheRoomsTintAreLightAndNeutral)
{
    std::vector<std::string> tinted = {"makeup_eyeshadow_left_1.png",
                                       "makeup_eyeshadow_right_1.png",
                                       "makeup_eye-colour.png",
                                       "eye-bro-left.png",
                                       "eye-bro-right.png",
                                       "makeup_lips.png",
                                       "makeup_left_blush.png",
                                       "makeup_right_blush.png",
                                       "makeup_new_left_eyelash.png",
                                       "makeupp_new_right_eyelash.png",
                                       "makeup_eyeliner_left.png",
                                       "makeup_eyeliner_right.png",
                                       "dressup_eye-colour.png",
                                       "dressup_eyebrow_left.png",
                                       "dressup_eyebrow_right.png",
                                       "dressup_lips.png",
                                       "dressup_eyelashnew_left.png",
                                       "dressup_eyelashnew_right.png",
                                       "eyebrow_grayscale_brush.png",
                                       "eyebrow_grayscalestick.png",
                                       "eyelash_grayscale_brush.png",
                                       "panel_eyeshadow_grayscale_stickbottom.png",
                                       "panel_blush_stickbottom.png",
                                       "lips-grayscale.png",
                                       "eyeliner_grayscale_brush.png",
                                       "eyeliner_brush_btn.png",
                                       "makeuP_eye-colour-grayscale_btn.png"};
    for (const std::string& name : tinted) {
        const Lightness l = lightness(decode(name));
        ASSERT_GT(l.opaque, 0u) << name;
        // Light: a tint shows close to its own colour; neutral: no hue drifts. (The wardrobe's tinted kinds
        // carry a hue at rest, below.)
        EXPECT_GE(l.brightness, 0.75) << name;
        EXPECT_LE(l.spread, 0.14) << name;
    }
}

TEST(WardrobeSet, NoneIsNothingOnTheGirlAndASignInTheLists)
{
    for (const Family& f : kFamilies) {
        if (f.first != 0) {
            continue;
        }
        const std::string pattern = f.pattern;
        const DecodedImage none = decode(numbered(f.pattern, 0));
        std::size_t opaque = 0;
        for (std::size_t i = 3; i < none.rgba.size(); i += 4) {
            opaque += none.rgba[i] > 0 ? 1 : 0;
        }
        if (pattern.find("character") != std::string::npos) {
            EXPECT_EQ(opaque, 0u) << numbered(f.pattern, 0);
        } else {
            EXPECT_GT(opaque, none.rgba.size() / 4 / 4) << numbered(f.pattern, 0);
        }
    }
}

// The mean colour of a picture's clearly opaque pixels, as hue (degrees), saturation and value.
struct Hsv {
    double h = 0, s = 0, v = 0;
};

Hsv hsv(double r, double g, double b)
{
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    Hsv c;
    c.v = hi;
    c.s = hi > 0 ? d / hi : 0;
    if (d > 0) {
        const double h = hi == r ? std::fmod((g - b) / d, 6.0) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
        c.h = std::fmod(h * 60 + 360, 360);
    }
    return c;
}

std::array<double, 3> meanColour(const DecodedImage& image)
{
    std::array<double, 3> sum{};
    std::size_t count = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] >= 160) {
            for (std::size_t c = 0; c < 3; ++c) {
                sum[c] += image.rgba[i + c] / 255.0;
            }
            ++count;
        }
    }
    for (double& c : sum) {
        c /= std::max<std::size_t>(count, 1);
    }
    return sum;
}

double hueDistance(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

// Untinted (the rooms' default tint is white) the girl arrives in these pictures' own colours, so they
// must look chosen: near white, with a visible hue (platinum-gold hair, silver-blue fabric). And every
// band of the sliders' palettes must still read as itself on them: its hue kept and its colour not
// greyed out, for the chromatic bands.
TEST(WardrobeSet, TheTintedWardrobeAtRestLooksChosenAndEveryPaletteBandStillReadsTrue)
{
    namespace wardrobe = gamedata::wardrobe;
    namespace dressup = gamedata::dressup;
    for (const wardrobe::KindData& kind : wardrobe::kKinds) {
        if (!kind.tinted) {
            continue;
        }
        std::vector<gamedata::Rgb> bands;
        for (const dressup::Band& band : dressup::kBands) {
            bands.push_back(kind.kind == wardrobe::Kind::Dress ? band.dress : band.item);
        }
        for (const dressup::LastBand& last : dressup::kLastItemBands) {
            if (last.kind == kind.kind) {
                bands.back() = last.colour;
            }
        }
        for (const char* family : {kind.worn, kind.wornAtTable}) {
            for (int n = std::max(1, kind.first); family != nullptr && n <= kind.last; ++n) {
                const std::string name = numbered(family, n);
                const std::array<double, 3> mean = meanColour(decode(name));
                const Hsv rest = hsv(mean[0], mean[1], mean[2]);
                EXPECT_GE(rest.v, 0.85) << name;
                EXPECT_GE(rest.s, 0.10) << name << ": blank white at rest";
                EXPECT_LE(rest.s, 0.25) << name << ": too coloured for the tints";
                for (const gamedata::Rgb& band : bands) {
                    const Hsv want = hsv(band.r / 255.0, band.g / 255.0, band.b / 255.0);
                    if (want.s < 0.2) {
                        continue;  // white and the greys
                    }
                    const Hsv seen = hsv(band.r / 255.0 * mean[0], band.g / 255.0 * mean[1], band.b / 255.0 * mean[2]);
                    EXPECT_LE(hueDistance(seen.h, want.h), 35)
                        << name << " tinted " << int(band.r) << ", " << int(band.g) << ", " << int(band.b);
                    EXPECT_GE(seen.s, 0.35 * want.s) << name << " tinted " << int(band.r) << ", " << int(band.g) << ", "
                                                     << int(band.b) << " turns grey";
                }
            }
        }
    }
}

}  // namespace
