// Sprite-frame animation: which picture a sprite shows when.

#include <vector>

#include "ActionTestSupport.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace gk::testing {
namespace {

// Drives sprite-frame animations on a hand-stepped clock and compares the picture the sprite shows
// with the frame due at that moment. The helpers build opaque textures, and the fixture gives its
// tests three frames cut from three textures, plus a sprite that starts on a fourth. A test wraps
// the frames in an Animation, starts an Animate on the sprite, advances time and then reads the
// sprite's texture, in places its rectangle too. Refused input is checked without the clock.
Texture2D* makeTexture(int w, int h)
{
    Image* image = Image::createWithPixels(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255));
    return Texture2D::createWithImage(image);
}

class AnimateAction : public ManualClock {
protected:
    void SetUp() override
    {
        // Frame i gets a texture 8 + i wide and a rectangle 4 + i wide, so neither the textures
        // nor the rectangles of two frames compare equal.
        for (int i = 0; i < 3; ++i) {
            textures.emplace_back(makeTexture(8 + i, 8));
            frameList.push_back(SpriteFrame::create(textures.back().get(), Rect{0.f, 0.f, 4.f + float(i), 4.f}));
        }
        original = RefPtr(makeTexture(16, 16));
        sprite = RefPtr(Sprite::createWithTexture(original.get()));
    }

    std::vector<RefPtr<Texture2D>> textures;
    // Bare pointers, unlike the counted references in textures; index i here matches index i
    // there.
    std::vector<SpriteFrame*> frameList;
    RefPtr<Texture2D> original;
    RefPtr<Sprite> sprite;
};

TEST_F(AnimateAction, ShowsEachFrameForItsDelayAndEndsOnTheLast)
{
    Animation* animation = Animation::createWithSpriteFrames(frameList, 0.15f);
    auto* animate = run(Animate::create(animation), sprite.get());
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.45f);
    // frame times (s) -> expected frame index
    const struct {
        float at;
        // The sample times keep clear of the switches at 0.15 s and 0.30 s, so float rounding
        // cannot decide which frame is showing.
        int frame;
    } expectations[] = {{0.05f, 0}, {0.10f, 0}, {0.20f, 1}, {0.25f, 1}, {0.35f, 2}, {0.40f, 2}};
    float now = 0.f;
    for (const auto& e : expectations) {
        // The table holds absolute times but the clock takes steps, so going from 0.10 s to 0.20 s
        // advances by 0.10 s.
        frames(1, e.at - now);
        now = e.at;
        SCOPED_TRACE(::testing::Message() << "at " << e.at << " s");
        EXPECT_EQ(sprite->getTexture(), textures[static_cast<size_t>(e.frame)].get());
        EXPECT_EQ(sprite->getTextureRect(), frameList[static_cast<size_t>(e.frame)]->getRect());
    }
    // This step goes from 0.40 s to 0.50 s, past the end at 0.45 s; the last picture must stay
    // although the action is gone.
    frames(1, 0.1f);
    EXPECT_EQ(sprite->getTexture(), textures[2].get());
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(sprite.get()), 0u);
}

TEST_F(AnimateAction, CanGiveTheSpriteItsPictureBackAtTheEnd)
{
    const Rect before = sprite->getTextureRect();
    Animation* animation = Animation::createWithSpriteFrames(frameList, 0.1f);
    animation->setRestoreOriginalFrame(true);
    run(Animate::create(animation), sprite.get());
    frames(1, 0.15f);
    EXPECT_EQ(sprite->getTexture(), textures[1].get());
    // The total is now 0.45 s, beyond the 0.3 s the three frames last, so the restore has
    // happened.
    frames(2, 0.15f);
    EXPECT_EQ(sprite->getTexture(), original.get());
    EXPECT_EQ(sprite->getTextureRect(), before);
}

TEST_F(AnimateAction, LoopsStartAgainFromTheFirstFrame)
{
    Animation* animation = Animation::createWithSpriteFrames(frameList, 0.1f, 2);
    auto* animate = run(Animate::create(animation), sprite.get());
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    frames(1, 0.25f);
    EXPECT_EQ(sprite->getTexture(), textures[2].get());
    frames(1, 0.1f);  // 0.35 s: second round, first frame
    EXPECT_EQ(sprite->getTexture(), textures[0].get());
}

TEST_F(AnimateAction, AnEndlessFlutterKeepsAlternating)
{
    std::vector<SpriteFrame*> two{frameList[0], frameList[1]};
    run(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(two, 0.05f))), sprite.get());
    std::vector<Texture2D*> seen;
    for (int i = 0; i < 8; ++i) {
        // The step equals the frame delay, so one update should cross exactly one switch; a lost
        // or doubled switch would show the same picture twice.
        frames(1, 0.05f);
        seen.push_back(sprite->getTexture());
    }
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << "frame " << i;
}

TEST_F(AnimateAction, MissingPicturesAndNullAnimationsAreRefused)
{
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(SpriteFrame::create(nullptr, Rect{}), nullptr);
    Animation* animation = Animation::create();
    EXPECT_FALSE(animation->addSpriteFrameWithFile("no such picture.png"));
    EXPECT_TRUE(animation->getFrames().empty());
}

}  // namespace
}  // namespace gk::testing
