// The generator's machinery: words of voice file names, speech, loudness, atomic writes, particle text.

#include "AssetgenTestSupport.h"

#include "core/FileIo.h"
#include "core/Loudness.h"
#include "core/Mp3.h"
#include "core/Particles.h"
#include "core/Voice.h"

#include <cmath>
#include <numbers>

namespace {

using namespace gk::assetgen;
using assetgentest::TempDir;

// Tests the generator's parts one by one: words from file names, speech, loudness, MP3 coding,
// file writing and particle text. Most sound tests pass a Pcm buffer through a step and compare
// its measured levels, in decibels, before or after. Steps that can fail return false and put a
// message in an error string, which the tests print or search. The last test joins the parts: a
// voice recipe speaks, levels and encodes, and its bytes are decoded again to be measured.
TEST(AssetgenWords, AVoiceFileNameSaysItsOwnWords)
{
    const struct {
        const char* file;
        const char* words;
    } cases[] = {
        {"NICE SHAMPOO .mp3", "nice shampoo"},    {"Tap Button.mp3", "tap button"},
        {"so_pretty-now.mp3", "so pretty now"},   {"sounds/WOW.mp3", "wow"},
        {"  Lovely   hair  .mp3", "lovely hair"}, {"noextension", "noextension"},
    };
    // The folder and extension go, letters become lower case, and runs of spaces, underscores or
    // hyphens become one space, with none left at the ends.
    for (const auto& c : cases) {
        EXPECT_EQ(wordsFromFileName(c.file), c.words) << c.file;
    }
}

TEST(AssetgenVoice, SpeakingALineGivesAudibleSpeechOfAPlausibleLength)
{
    Pcm pcm;
    std::string error;
    ASSERT_TRUE(speak("nice shampoo", VoiceStyle{}, pcm, error)) << error;
    // Wide bounds, since the exact length depends on the speech engine; they rule out an empty or
    // runaway result, and the level check rules out near silence.
    EXPECT_GT(pcm.seconds(), 0.4);
    EXPECT_LT(pcm.seconds(), 3.0);
    EXPECT_GT(measureLevels(pcm).rmsDb, -40.0);
}

TEST(AssetgenVoice, AnUnknownVoiceIsAnErrorNotACrash)
{
    Pcm pcm;
    std::string error;
    VoiceStyle style;
    style.voice = "no-such-voice-xx";
    EXPECT_FALSE(speak("hello", style, pcm, error));
    EXPECT_NE(error.find("no-such-voice-xx"), std::string::npos);
}

// Makes a test tone of known level: the RMS of a sine is its amplitude divided by the square root
// of 2, about 3 dB below its peak.
Pcm sine(double hz, double amplitude, double seconds)
{
    Pcm pcm;
    pcm.ensureLength(seconds);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / kSampleRate));
    }
    return pcm;
}

TEST(AssetgenLoudness, QuietAndLoudSoundsEndAtTheSameLevel)
{
    // From about -43 dB for 0.01 to -4 dB for 0.9, so the gain has to work both upwards and
    // downwards. At -20 dB RMS a sine peaks near -17 dB, well below the ceiling.
    for (double amplitude : {0.01, 0.3, 0.9}) {
        Pcm pcm = sine(440, amplitude, 0.5);
        normaliseLoudness(pcm);
        const Levels levels = measureLevels(pcm);
        EXPECT_NEAR(levels.rmsDb, -20.0, 0.3) << amplitude;
        EXPECT_LE(levels.peakDb, -1.5 + 1e-6) << amplitude;
    }
}

TEST(AssetgenLoudness, ASpikeIsLimitedUnderTheCeilingWithoutAStepInGain)
{
    // A quiet tone with one loud click: raising the tone to -20 dB RMS would push the click far over.
    Pcm pcm = sine(300, 0.05, 0.4);
    for (std::size_t i = 8000; i < 8040; ++i) {
        pcm.samples[i] += 0.9f;
    }
    // normaliseLoudness changes the buffer in place, so the input is copied first to work out the
    // gain sample by sample.
    const Pcm before = pcm;
    normaliseLoudness(pcm);
    EXPECT_LE(measureLevels(pcm).peakDb, -1.5 + 1e-6);
    // The gain eases in and out: from one sample to the next it changes by far less than a step would.
    double worst = 0;
    // Negative means that no gain has been read yet, so the first usable sample has nothing to be
    // compared with.
    double previous = -1;
    std::size_t previousIndex = 0;
    // Covers the click at 8000 to 8039 with about a thousand samples before and after it, where
    // the gain eases down and back.
    for (std::size_t i = 7000; i < 9000; ++i) {
        if (std::fabs(before.samples[i]) < 0.005) {
            continue;  // too close to a zero crossing to read the gain from
        }
        const double gain = pcm.samples[i] / before.samples[i];
        if (previous >= 0) {
            // Skipped samples leave gaps, so the change is divided by the distance: 0.03 over
            // three samples counts as 0.01 per sample.
            worst = std::max(worst, std::fabs(gain - previous) / static_cast<double>(i - previousIndex));
        }
        previous = gain;
        previousIndex = i;
    }
    EXPECT_LT(worst, 0.01);
}

TEST(AssetgenLoudness, SilenceStaysSilent)
{
    Pcm pcm;
    pcm.ensureLength(0.1);
    // Silence has no level to scale from, so no gain can bring it to -20 dB; it must come through
    // unchanged, at the -120 dB that is measured for it.
    normaliseLoudness(pcm);
    EXPECT_EQ(measureLevels(pcm).peakDb, -120.0);
}

TEST(AssetgenMp3, AnEncodedSoundDecodesToTheSameLengthAndLevel)
{
    Pcm pcm = sine(660, 0.1, 1.0);
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(encodeMp3(pcm, 96, bytes, error)) << error;
    // Stops the test here if the output is too short, because the next lines index into it.
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xff);
    // The mask keeps the top three bits, which together with the 0xff before them make the eleven
    // set bits of a frame sync.
    EXPECT_EQ(bytes[1] & 0xe0, 0xe0);  // an MPEG frame sync, the tag frame first
    Pcm decoded;
    ASSERT_TRUE(decodeMp3(bytes, decoded, error)) << error;
    // The decoder adds the encoder's delay and padding: at most a few frames of 1152 samples.
    EXPECT_GE(decoded.samples.size(), pcm.samples.size());
    EXPECT_LT(decoded.samples.size(), pcm.samples.size() + 4 * 1152);
    EXPECT_NEAR(measureLevels(decoded).rmsDb, measureLevels(pcm).rmsDb, 1.0);
}

TEST(AssetgenMp3, GarbageIsNotASound)
{
    Pcm out;
    std::string error;
    // A run of 0x42 holds no 0xff byte, so no frame can start anywhere in it.
    EXPECT_FALSE(decodeMp3(std::vector<std::uint8_t>(4000, 0x42), out, error));
    EXPECT_FALSE(error.empty());
}

TEST(AssetgenFiles, AFailedWriteNamesTheFileAndLeavesTheOldOneWhole)
{
    TempDir dir;
    const auto target = dir.path() / "kept.txt";
    std::string error;
    ASSERT_TRUE(writeFileAtomically(target, std::string("old and good"), error));
    // A write into a folder that does not exist fails without touching anything else.
    const auto blocked = dir.path() / "missing-folder" / "new.txt";
    EXPECT_FALSE(writeFileAtomically(blocked, std::string("new"), error));
    EXPECT_NE(error.find("new.txt"), std::string::npos);
    EXPECT_EQ(readFileText(target).value_or(""), "old and good");
    ASSERT_TRUE(writeFileAtomically(target, std::string("replaced"), error));
    EXPECT_EQ(readFileText(target).value_or(""), "replaced");
    // No temporary files are left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
    }
    // Only kept.txt may remain, which also shows that the failed write did not create the missing
    // folder.
    EXPECT_EQ(files, 1);
}

TEST(AssetgenParticles, ADescriptionEscapesItsTextureName)
{
    ParticleDesc d;
    d.textureFileName = "a&b<c>.png";
    const std::string text = particlePlist(d);
    // The ampersand has to be escaped before the angle brackets; the other way round, the one in
    // &lt; would itself become &amp;.
    EXPECT_NE(text.find("<string>a&amp;b&lt;c&gt;.png</string>"), std::string::npos);
}

TEST(AssetgenParticles, TheReadersFindWhatADescriptionWroteAndNothingForAMissingKey)
{
    ParticleDesc d;
    d.textureFileName = "flake.png";
    d.angle = 210;
    d.gravityy = -260;
    d.particleLifespan = 0.55;
    d.finishColor = {0.7, 0.88, 1.0, 0.25};
    d.emissionRate = 13.5;
    const std::string text = particlePlist(d);
    const struct {
        const char* key;
        // Whole, negative and fractional values must survive the trip through text.
        // finishColorAlpha is the fourth part of finishColor, 0.25, and a key that is absent reads
        // as 0.
        double value;
    } numbers[] = {{"angle", 210},         {"gravityy", -260}, {"particleLifespan", 0.55}, {"finishColorAlpha", 0.25},
                   {"emissionRate", 13.5}, {"noSuchKey", 0}};
    for (const auto& n : numbers) {
        EXPECT_DOUBLE_EQ(plistNumber(text, n.key), n.value) << n.key;
    }
    EXPECT_EQ(plistString(text, "textureFileName"), "flake.png");
    EXPECT_EQ(plistString(text, "noSuchKey"), "");
    EXPECT_EQ(plistString("", "textureFileName"), "");
}

}  // namespace

namespace {

TEST(AssetgenVoice, AVoiceRecipeSpeaksItsFileNameIntoAnMp3AtTheSharedLoudness)
{
    const Recipe recipe = voiceRecipe("NICE SHAMPOO .mp3", __FILE__);
    EXPECT_EQ(recipe.kind, AssetKind::Sound);
    Product product;
    std::string error;
    ASSERT_TRUE(recipe.make(product, error)) << error;
    EXPECT_GT(product.seconds, 0.4);
    Pcm decoded;
    ASSERT_TRUE(decodeMp3(product.bytes, decoded, error)) << error;
    const Levels levels = measureLevels(decoded);
    // Wider than the 0.3 dB allowed straight after levelling, because lossy coding shifts the
    // level and the decoder's added padding lowers the average. The peak may likewise rise a
    // little above -1.5 dB.
    EXPECT_NEAR(levels.rmsDb, -20.0, 3.0);
    EXPECT_LT(levels.peakDb, -0.5);
    // Another line is another recipe: its digest differs.
    EXPECT_NE(voiceRecipe("WOW .mp3", __FILE__).inputsDigest, recipe.inputsDigest);
}

}  // namespace
