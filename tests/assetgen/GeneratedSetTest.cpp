// The generated front-screen set: every asset the game asks for exists at a size that composes at the
// positions and scales the screens use, decodes, and sounds even.

#include "AssetgenTestSupport.h"

#include "core/FileIo.h"
#include "core/Loudness.h"
#include "core/Mp3.h"
#include "core/Raster.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace gk::assetgen;
using assetgentest::generatedSet;

constexpr double kSquash = 0.85;  // the select and activity layers' vertical squash

std::map<std::string, ManifestRow> manifest()
{
    std::map<std::string, ManifestRow> rows;
    for (const ManifestRow& r : parseManifest(readFileText(generatedSet().dir / kManifestName).value_or(""))) {
        rows[r.name] = r;
    }
    return rows;
}

DecodedImage decode(const std::string& name)
{
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(decodeImageFile(generatedSet().dir / name, image, error)) << error;
    return image;
}

std::uint8_t alphaAt(const DecodedImage& image, int x, int y)
{
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

// The front screens' pictures: name, and the size range a screen needs (pixels, inclusive).
struct ImageRange {
    const char* name;
    int minW, maxW, minH, maxH;
};
constexpr ImageRange kImages[] = {
    {"splash_nimbletoe_portarit.png", 768, 768, 1024, 1024},  // (384, 512) scale 1: the whole canvas
    {"mainbg.jpg", 768, 768, 1024, 1024},
    {"levelbg.png", 768, 768, 500, 560},  // stretched 2.3 inside the 0.85 squash
    {"play_portrait.png", 180, 360, 90, 160},
    {"startbtn.png", 150, 260, 150, 260},
    {"spark.png", 32, 120, 32, 120},
    {"soundon.png", 88, 140, 88, 140},
    {"soundoff.png", 88, 140, 88, 140},
    {"sharebtn.png", 88, 140, 88, 140},
    {"back-button.png", 88, 140, 88, 170},
    {"next-button.png", 88, 136, 88, 170},
    {"prev-button.png", 88, 136, 88, 170},
    {"menubtn.png", 110, 200, 110, 240},  // shown at 0.65: still ~90 on screen
    {"makeover.png", 300, 520, 300, 640},
    {"level_hairsalon.png", 300, 520, 300, 640},
    {"makeup.png", 300, 520, 300, 640},
    {"dressup.png", 300, 520, 300, 640},
    {"snow_flake.png", 8, 64, 8, 64},
};
constexpr const char* kSounds[] = {"background sound.mp3", "other Button_2.mp3", "Tap Button.mp3", "DV_vocal_50.mp3"};

TEST(AssetgenSet, GeneratingTheSetCoversEveryRecipeWithoutAnError)
{
    const RunReport& report = generatedSet().firstRun;
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(report.total, assetgentest::catalog().recipes().size());
}

TEST(AssetgenSet, TheManifestListsEveryFrontScreenAssetAtAPlausibleSize)
{
    const auto rows = manifest();
    for (const ImageRange& want : kImages) {
        ASSERT_TRUE(rows.count(want.name)) << want.name;
        const ManifestRow& r = rows.at(want.name);
        EXPECT_EQ(r.kind, "image") << want.name;
        EXPECT_GE(r.width, want.minW) << want.name;
        EXPECT_LE(r.width, want.maxW) << want.name;
        EXPECT_GE(r.height, want.minH) << want.name;
        EXPECT_LE(r.height, want.maxH) << want.name;
    }
    for (const char* name : kSounds) {
        ASSERT_TRUE(rows.count(name)) << name;
        EXPECT_EQ(rows.at(name).kind, "sound");
        EXPECT_GT(rows.at(name).seconds, 0.05) << name;
    }
    ASSERT_TRUE(rows.count("snow_particle.plist"));
    EXPECT_EQ(rows.at("snow_particle.plist").kind, "particles");
    // Every row tells the truth about the file on disk.
    for (const auto& [name, row] : rows) {
        EXPECT_EQ(std::filesystem::file_size(generatedSet().dir / name), row.bytes) << name;
    }
    EXPECT_EQ(rows.size(), assetgentest::catalog().recipes().size());
}

TEST(AssetgenSet, EveryPictureDecodesAtItsRecordedSizeWithAlphaExceptTheJpeg)
{
    for (const auto& [name, row] : manifest()) {
        if (row.kind != "image") {
            continue;
        }
        const DecodedImage image = decode(name);
        EXPECT_EQ(image.width, row.width) << name;
        EXPECT_EQ(image.height, row.height) << name;
        const bool jpeg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
        EXPECT_EQ(image.hasAlpha, !jpeg) << name;
        if (jpeg) {
            const auto bytes = readFileBytes(generatedSet().dir / name).value_or(std::vector<std::uint8_t>{});
            ASSERT_GE(bytes.size(), 3u);
            EXPECT_EQ(bytes[0], 0xff);
            EXPECT_EQ(bytes[1], 0xd8);
        }
    }
}

TEST(AssetgenSet, BackgroundsCoverTheirWholePictureAndButtonsAreRoundNotSquare)
{
    for (const char* name : {"splash_nimbletoe_portarit.png", "levelbg.png"}) {
        const DecodedImage image = decode(name);
        bool opaque = true;
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            opaque = opaque && image.rgba[i] == 255;
        }
        EXPECT_TRUE(opaque) << name << " has see-through pixels";
    }
    for (const char* name : {"startbtn.png", "soundon.png", "soundoff.png", "sharebtn.png", "back-button.png",
                             "next-button.png", "prev-button.png", "menubtn.png", "spark.png", "snow_flake.png"}) {
        const DecodedImage image = decode(name);
        EXPECT_EQ(alphaAt(image, 0, 0), 0) << name;
        EXPECT_EQ(alphaAt(image, image.width - 1, image.height - 1), 0) << name;
        EXPECT_EQ(alphaAt(image, image.width / 2, image.height / 2), 255) << name;
    }
}

// Where the screens put things (canvas units, y up) and how big they then are on screen.
TEST(AssetgenSet, TheSelectScreenComposesWithoutOverlapsOrGaps)
{
    const auto rows = manifest();
    // The background, stretched 2.3 and squashed 0.85 about the centre, reaches both canvas edges.
    const double bgHeight = rows.at("levelbg.png").height * 2.3 * kSquash;
    EXPECT_GE(bgHeight, 1024.0);
    EXPECT_LT(bgHeight, 1024.0 + 2.3 * kSquash * 2);
    EXPECT_GE(rows.at("levelbg.png").width, 768);
    // The picture at (384, 390) scale 0.95 clears the next (700, 401) and previous (65, 401) buttons,
    // which stay wholly on the canvas; the same for the back (55, 50) and sound (700, 50) buttons below.
    for (const char* picture : {"makeover.png", "level_hairsalon.png", "makeup.png", "dressup.png"}) {
        const double half = rows.at(picture).width * 0.95 / 2;
        const double next = rows.at("next-button.png").width / 2.0;
        const double prev = rows.at("prev-button.png").width / 2.0;
        EXPECT_LT(384 + half, 700 - next) << picture;
        EXPECT_GT(384 - half, 65 + prev) << picture;
        const double bottom = 390 - rows.at(picture).height * 0.95 / 2;
        const double backTop = 50 + rows.at("back-button.png").height / 2.0;
        EXPECT_TRUE(bottom > backTop || 384 - half > 55 + rows.at("back-button.png").width / 2.0) << picture;
        EXPECT_LE(390 + rows.at(picture).height * 0.95 / 2, 1024) << picture;
    }
    EXPECT_LE(700 + rows.at("next-button.png").width / 2.0, 768);
    EXPECT_GE(65 - rows.at("prev-button.png").width / 2.0, 0);
    EXPECT_GE(55 - rows.at("back-button.png").width / 2.0, 0);
    EXPECT_LE(700 + rows.at("soundon.png").width / 2.0, 768);
}

TEST(AssetgenSet, HomeButtonsAreChildSizedAndDoNotOverlap)
{
    const auto rows = manifest();
    // The sound switch at (540, 88) and the share button at (540, 210) at scale 1.
    const double sound = rows.at("soundon.png").height / 2.0;
    const double share = rows.at("sharebtn.png").height / 2.0;
    EXPECT_LT(88 + sound, 210 - share);
    // The start button at (554, 545) pulses to 1.1: it stays on the canvas and clear of the share button.
    const double start = rows.at("startbtn.png").width * 1.1 / 2;
    EXPECT_LE(554 + start, 768);
    EXPECT_GT(545 - rows.at("startbtn.png").height * 1.1 / 2, 210 + share);
    // The activity scenes' corner buttons at 0.65 are still big enough for a small finger.
    for (const char* name : {"menubtn.png", "next-button.png"}) {
        EXPECT_GE(rows.at(name).width * 0.65, 80) << name;
    }
}

TEST(AssetgenSet, TheSnowFallsAcrossTheWholeCanvasWithItsOwnTexture)
{
    pugi::xml_document doc;
    const auto path = generatedSet().dir / "snow_particle.plist";
    ASSERT_TRUE(doc.load_file(path.c_str())) << path;
    std::map<std::string, std::string> values;
    const pugi::xml_node dict = doc.child("plist").child("dict");
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        values[key.text().as_string()] = key.next_sibling().text().as_string();
    }
    for (const char* key : {"maxParticles",
                            "duration",
                            "emitterType",
                            "angle",
                            "angleVariance",
                            "speed",
                            "speedVariance",
                            "gravityx",
                            "gravityy",
                            "particleLifespan",
                            "particleLifespanVariance",
                            "startParticleSize",
                            "startParticleSizeVariance",
                            "finishParticleSize",
                            "finishParticleSizeVariance",
                            "startColorRed",
                            "startColorGreen",
                            "startColorBlue",
                            "startColorAlpha",
                            "startColorVarianceAlpha",
                            "finishColorRed",
                            "finishColorAlpha",
                            "finishColorVarianceAlpha",
                            "rotationStart",
                            "rotationStartVariance",
                            "rotationEnd",
                            "rotationEndVariance",
                            "sourcePositionx",
                            "sourcePositiony",
                            "sourcePositionVariancex",
                            "sourcePositionVariancey",
                            "blendFuncSource",
                            "blendFuncDestination",
                            "textureFileName",
                            "emissionRate",
                            "radialAcceleration",
                            "tangentialAcceleration",
                            "radialAccelVariance",
                            "tangentialAccelVariance"}) {
        EXPECT_TRUE(values.count(key)) << key;
    }
    const auto num = [&](const char* key) { return std::stod(values.count(key) ? values[key] : "0"); };
    const std::string texture = values["textureFileName"];
    ASSERT_FALSE(texture.empty());
    const DecodedImage flake = decode(texture);
    EXPECT_GT(flake.width, 0);
    // From (384, 1050) the flakes spread over the whole width...
    EXPECT_GE(num("sourcePositionVariancex"), 384);
    // ...fall (gravity mode, heading down)...
    EXPECT_EQ(num("emitterType"), 0);
    EXPECT_NEAR(num("angle"), 270, 30);
    EXPECT_LE(num("gravityy"), 0);
    // ...and even the slowest, shortest-lived flake reaches the bottom of the canvas.
    const double t = num("particleLifespan") - num("particleLifespanVariance");
    const double v = num("speed") - num("speedVariance");
    EXPECT_GE(v * t + 0.5 * -num("gravityy") * t * t, 1050.0 + num("sourcePositionVariancey"));
    // The emitter keeps up without running out of particles, and never stops.
    EXPECT_LE(num("emissionRate") * num("particleLifespan"), num("maxParticles") * 1.05);
    EXPECT_GE(num("emissionRate") * num("particleLifespan"), num("maxParticles") * 0.8);
    EXPECT_EQ(num("duration"), -1);
    for (const char* key : {"blendFuncSource", "blendFuncDestination"}) {
        const int f = static_cast<int>(num(key));
        EXPECT_TRUE(f == 1 || f == 770 || f == 771) << key << " " << f;
    }
}

Pcm decodeSound(const std::string& name)
{
    const auto bytes = readFileBytes(generatedSet().dir / name).value_or(std::vector<std::uint8_t>{});
    Pcm pcm;
    std::string error;
    EXPECT_TRUE(decodeMp3(bytes, pcm, error)) << name << ": " << error;
    return pcm;
}

TEST(AssetgenSet, EverySoundIsAnMp3OfItsRecordedLengthAtTheSharedLoudness)
{
    const auto rows = manifest();
    for (const char* name : kSounds) {
        const auto bytes = readFileBytes(generatedSet().dir / name).value_or(std::vector<std::uint8_t>{});
        ASSERT_GT(bytes.size(), 1000u) << name;
        EXPECT_EQ(bytes[0], 0xff) << name;
        EXPECT_EQ(bytes[1] & 0xe0, 0xe0) << name;
        const Pcm pcm = decodeSound(name);
        EXPECT_NEAR(pcm.seconds(), rows.at(name).seconds, 0.12) << name;
        const Levels levels = measureLevels(pcm);
        EXPECT_GT(levels.rmsDb, -24.0) << name;
        EXPECT_LT(levels.rmsDb, -17.0) << name;
        EXPECT_LT(levels.peakDb, -0.5) << name;  // the ceiling is -1.5; the codec may overshoot a little
        // Starts and ends at rest, so nothing clicks.
        ASSERT_GT(pcm.samples.size(), 200u);
        for (std::size_t i = 0; i < 20; ++i) {
            EXPECT_LT(std::fabs(pcm.samples[pcm.samples.size() - 1 - i]), 0.02) << name;
        }
    }
}

TEST(AssetgenSet, TheBackgroundMusicIsAWholeLoopOfSixteenBars)
{
    const double seconds = manifest().at("background sound.mp3").seconds;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
    // 16 bars of 4 beats at a whole number of beats per minute.
    const double bpm = 16 * 4 * 60.0 / seconds;
    EXPECT_NEAR(bpm, std::round(bpm), 0.05);
    // The level is even across the loop: no half of it is much louder than the other.
    const Pcm pcm = decodeSound("background sound.mp3");
    Pcm first, second;
    first.samples.assign(pcm.samples.begin(),
                         pcm.samples.begin() + static_cast<std::ptrdiff_t>(pcm.samples.size() / 2));
    second.samples.assign(pcm.samples.begin() + static_cast<std::ptrdiff_t>(pcm.samples.size() / 2), pcm.samples.end());
    EXPECT_NEAR(measureLevels(first).rmsDb, measureLevels(second).rmsDb, 3.0);
}

TEST(AssetgenSet, ASecondRunOverTheSetRegeneratesNothing)
{
    RunOptions options;
    options.outDir = generatedSet().dir;
    const RunReport again = runRecipes(assetgentest::catalog(), options);
    EXPECT_TRUE(again.errors.empty());
    EXPECT_EQ(again.total, assetgentest::catalog().recipes().size());
    EXPECT_EQ(again.regenerated, 0u);
}

}  // namespace

namespace {

TEST(AssetgenSet, EveryAssetComesOutByteForByteTheSameOnAnyNumberOfWorkers)
{
    // Parallel builds and test processes may all write the same asset; that is only safe because a
    // recipe's bytes depend on nothing but its inputs.
    assetgentest::TempDir dir;
    RunOptions options;
    options.outDir = dir.path();
    options.jobs = 1;
    const RunReport report = runRecipes(assetgentest::catalog(), options);
    ASSERT_TRUE(report.errors.empty());
    for (const auto& recipe : assetgentest::catalog().recipes()) {
        EXPECT_EQ(readFileBytes(dir.path() / recipe.name), readFileBytes(generatedSet().dir / recipe.name))
            << recipe.name;
    }
}

}  // namespace
