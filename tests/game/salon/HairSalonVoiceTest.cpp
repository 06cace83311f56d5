// The girl's voice and faces in the salon, on the manual clock: first-use lines, compliments at most
// every 5 s, the closing line after all thirteen tools, blinks and short expressions.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SalonTestSupport.h"
#include "engine/scene/Sprite.h"

namespace {

using salontest::SalonTest;

// The twelve compliments, spelled exactly as the salon passes them to the audio. The blanks before
// ".mp3" and after it are part of the names: the tests look up traced file names here, and one
// trimmed blank would leave a compliment uncounted.
const std::set<std::string> kCompliments = {
    "BEAUTIFUL .mp3", "GOOD JOB .mp3",  "SUPER COOL .mp3", "SUPERB .mp3", "GREAT .mp3", "AMAZING .mp3",
    "GOOD 1.mp3",     "VERY NICE .mp3", "SO GOOD.mp3 ",    "WOW .mp3",    "NICE .mp3",  "TOO GOOD.mp3",
};
constexpr const char* kClosing = "WOW MY FACE IS GLOWING NOW .mp3";

// Listens to the salon through the trace of audio calls rather than through sound. Tests make
// tools play by stroking the hair, let the manual clock run, then count file names or compare the
// frames at which they started.
class SalonVoice : public SalonTest {
protected:
    void SetUp() override
    {
        SalonTest::SetUp();
        untilTouchesWork();
        // Last, so that whatever was played while the salon was opening does not count towards a
        // test's lines.
        h->clearTrace();
    }
    /// One processed move with `tool` over the hair.
    void tryTool(SalonTool tool)
    {
        use(tool);
        // Any tool needs a point on the hair to work at; front strand 40 gives it. The stroke
        // comes from 20 below, far enough for its one move to be processed.
        const gk::Vec2 hair = middleOf(salon()->FrontHair[40]);
        stroke(hair + gk::Vec2{0, -20}, {hair});
    }
    /// Frames at which a compliment started.
    std::vector<int64_t> compliments() const
    {
        std::vector<int64_t> at;
        for (const gk::TraceEvent& e : audioOps("playEffect")) {
            if (kCompliments.count(e.text("file"))) at.push_back(e.frame);
        }
        return at;
    }
};

}  // namespace

TEST_F(SalonVoice, WorkingOnWithOneToolPlaysItsLineOnceThenAComplimentAtMostEveryFiveSeconds)
{
    const gk::Vec2 hair = middleOf(salon()->FrontHair[40]);
    use(kToolComb);
    down(hair);
    // Sixteen seconds at 60 frames each. The finger swings 12 points to and fro, so the comb keeps
    // working and a compliment can start as soon as the voice is free.
    for (int f = 0; f < 16 * 60; ++f) {
        move(hair + gk::Vec2{f % 2 ? 12.f : 0.f, 0});
        h->frames(1);
    }
    up(hair);
    EXPECT_EQ(played("BEAUTIFUL HAIR .mp3"), 1u);
    const std::vector<int64_t> at = compliments();
    // The comb's own line takes the start, then each rest of five seconds ends in a compliment. A
    // fourth would come at about 20 s, after the loop has ended.
    ASSERT_EQ(at.size(), 3u) << "at 5, 10 and 15 s";
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 300) << "five seconds apart";
        EXPECT_LE(at[i] - at[i - 1], 302);
    }
}

TEST_F(SalonVoice, AToolsOwnLinePlaysTheFirstTimeEvenOverACompliment)
{
    tryTool(kToolComb);
    // Just past the five-second rest that the comb's first line began, so that the second try
    // earns a compliment.
    h->wait(5.1);
    tryTool(kToolComb);
    ASSERT_EQ(compliments().size(), 1u);
    EXPECT_TRUE(salon()->voiceBusy);
    tryTool(kToolShampoo);
    EXPECT_EQ(played("NICE SHAMPOO .mp3"), 1u);
    EXPECT_EQ(compliments().size(), 1u);
}

TEST_F(SalonVoice, TheClosingLineComesThreeSecondsAfterTheThirteenthToolAndNeverAfterTwelve)
{
    const SalonTool all[] = {kToolShampoo, kToolTowel,        kToolShower, kToolHairGrow,   kToolScissor,
                             kToolDryer,   kToolComb,         kToolCurler, kToolSoftCurler, kToolTrimmer,
                             kToolColour,  kToolStraightener, kToolRazor};
    // Each tool is tried twice: the second try counts no further.
    for (int i = 0; i < 12; ++i) {
        tryTool(all[i]);
        tryTool(all[i]);
        // Longer than the three seconds before the closing line, so a line wrongly set off by this
        // tool would have played before the next one is tried.
        h->wait(3.5);
    }
    EXPECT_EQ(salon()->toolsUsedCount, 12);
    h->wait(10);
    EXPECT_EQ(played(kClosing), 0u);
    tryTool(all[12]);
    EXPECT_EQ(salon()->toolsUsedCount, 13);
    // The two waits close in on the moment: nothing at 2.9 s after the thirteenth tool, the line
    // by 3.1 s.
    h->wait(2.9);
    EXPECT_EQ(played(kClosing), 0u);
    h->wait(0.2);
    EXPECT_EQ(played(kClosing), 1u);
    EXPECT_TRUE(salon()->voiceBusy) << "the closing line keeps compliments away for 5 s";
    h->wait(10);
    EXPECT_EQ(played(kClosing), 1u);
}

TEST_F(SalonVoice, AToolsLineRestsTheVoiceForFiveSecondsFromItsOwnStart)
{
    tryTool(kToolComb);
    h->wait(5.1);
    tryTool(kToolComb);
    ASSERT_EQ(compliments().size(), 1u);
    // The compliment's rest ends 5 s after it; a first line 4.5 s into it starts a rest of its own.
    h->wait(4.5);
    tryTool(kToolShampoo);
    ASSERT_EQ(played("NICE SHAMPOO .mp3"), 1u);
    h->wait(0.6);
    tryTool(kToolShampoo);
    EXPECT_EQ(compliments().size(), 1u) << "no compliment over the shampoo's line";
    h->wait(4.5);
    tryTool(kToolShampoo);
    EXPECT_EQ(compliments().size(), 2u);
}

TEST_F(SalonVoice, TheClosingLineWaitsThreeSecondsAfterTheThirteenthEvenRightAfterTheTwelfth)
{
    const SalonTool all[] = {kToolShampoo, kToolTowel,        kToolShower, kToolHairGrow,   kToolScissor,
                             kToolDryer,   kToolComb,         kToolCurler, kToolSoftCurler, kToolTrimmer,
                             kToolColour,  kToolStraightener, kToolRazor};
    for (int i = 0; i < 11; ++i) {
        tryTool(all[i]);
        h->wait(3.5);
    }
    tryTool(all[11]);
    h->wait(2.0);
    tryTool(all[12]);
    ASSERT_EQ(salon()->toolsUsedCount, 13);
    // The twelfth tool's check falls one second into this wait, when the count is already 13. If
    // it looked at the count alone, the closing line would come two seconds early.
    h->wait(2.9);
    EXPECT_EQ(played(kClosing), 0u) << "not on the twelfth tool's check";
    h->wait(0.2);
    EXPECT_EQ(played(kClosing), 1u);
}

TEST_F(SalonVoice, ABlinkEndsWithTheEyesOpen)
{
    HairSalon* s = salon();
    s->EyeAnimation();
    // Three frames are enough to reach the blink's second picture; the wait of 0.35 s below then
    // outlasts the blink.
    h->frames(3);
    EXPECT_EQ(s->eyelidLeftSprite->getTextureName(), "hairsalon_eyeani_L2.png");
    EXPECT_EQ(s->eyelidRightSprite->getTextureName(), "hairsalon_eyeani_R2.png");
    h->wait(0.35);
    EXPECT_EQ(s->eyelidLeftSprite->getTextureName(), "hairsalon_eyeani_L1.png");
    EXPECT_EQ(s->eyelidRightSprite->getTextureName(), "hairsalon_eyeani_R1.png");
}

TEST_F(SalonVoice, AnExpressionLastsASecondAndANewerOneCancelsTheReturnOfTheOneBefore)
{
    HairSalon* s = salon();
    s->unscheduleAllCallbacks();  // no random faces in between
    s->Happy_Animation();
    EXPECT_EQ(s->eyebrowSprite->getTextureName(), "Hairalon_EyeBrow_happy.png");
    EXPECT_EQ(s->lipsSprite->getTextureName(), "Hairsalon_Lips_happy.png");
    h->wait(0.5);
    s->Sad_Animation();
    // Now 1.2 s after the happy face and 0.7 s after the sad one. Happy's return was due at 1.0 s
    // and sad's is due at 1.5 s, so the sad face must still show; the next wait ends at 1.6 s.
    h->wait(0.7);
    EXPECT_EQ(s->eyebrowSprite->getTextureName(), "Hairalon_EyeBrow_sad.png")
        << "happy's return to neutral was cancelled";
    h->wait(0.4);
    EXPECT_EQ(s->eyebrowSprite->getTextureName(), "Hairalon_EyeBrow_normal.png");
    EXPECT_EQ(s->lipsSprite->getTextureName(), "Hairsalon_Lips_Normal.png");
    s->Angry_Animation();
    EXPECT_EQ(s->lipsSprite->getTextureName(), "Hairsalon_Lips_angry.png");
}

TEST_F(SalonVoice, EveryLineAndToolSoundIsFoundUnderTheNameTheSalonPlays)
{
    // A sound missing under its exact name (the compliment "SO GOOD.mp3 " ends in a blank) would play
    // nothing: the audio backend gives it no id. Every tool once, then compliments until all twelve.
    HairSalon* s = salon();
    const SalonTool all[] = {kToolShampoo, kToolTowel,  kToolShower,       kToolHairGrow, kToolScissor,
                             kToolDryer,   kToolComb,   kToolStraightener, kToolCurler,   kToolSoftCurler,
                             kToolTrimmer, kToolColour, kToolRazor};
    for (SalonTool tool : all) tryTool(tool);
    // Trying the thirteenth tool set off the closing line, three seconds later; without this wait
    // it would be missing from the files checked below.
    h->wait(3.5);
    std::set<std::string> heard;
    for (int i = 0; i < 400 && heard.size() < kCompliments.size(); ++i) {
        // The picks are random, so the loop goes on until every compliment has been heard, with
        // 400 calls as its limit. No frame passes between calls, so the five-second rest is not
        // kept by this method itself.
        s->RandomAppriciation();
        for (const gk::TraceEvent& e : audioOps("playEffect")) {
            if (kCompliments.count(e.text("file"))) heard.insert(e.text("file"));
        }
    }
    EXPECT_EQ(heard, kCompliments);
    std::set<std::string> files;
    for (const gk::TraceEvent& e : audioOps("playEffect")) {
        files.insert(e.text("file"));
        const gk::TraceValue* id = e.field("id");
        ASSERT_NE(id, nullptr);
        // An id of 0 means that the audio found no sound under this name. The name is quoted in
        // the message so that a blank at its end can be seen.
        EXPECT_NE(std::get<int64_t>(*id), 0) << "no sound \"" << e.text("file") << "\"";
    }
    EXPECT_TRUE(files.count(kClosing));
    EXPECT_GE(files.size(), 9u + 12u + 12u) << "the first-use lines, the tool sounds and the compliments";
}
