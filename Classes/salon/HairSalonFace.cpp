// The girl's face and voice: the opening line, one line the first time each voiced tool is used,
// compliments at most every 5 s, the closing line once all thirteen tools were tried; blinks and
// short happy, angry or sad looks on a 3 s timer, and a blowing face while the dryer is held down.

#include "salon/HairSalon.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Salon.h"

namespace {

constexpr float kTouchDelay = 3.1f;  // seconds after the opening line starts
constexpr float kVoiceRest = 5.0f;  // seconds after a line before a compliment may play
constexpr float kLevelCheckDelay = 3.0f;  // seconds after a tool's first use
constexpr float kBlinkFrame = 0.15f;
constexpr float kExpressionSeconds = 1.0f;
constexpr int kAllTools = 13;

void play(const char* file) { gk::AudioEngine::getInstance()->playEffect(file); }

}  // namespace

void HairSalon::restartVoiceTimer(void (HairSalon::*timer)(), float delay)
{
    // The engine keeps a pending timer's start when it is scheduled again: a new line must count its
    // rest from now, or a compliment would cut into a tool's line that started just before.
    unschedule(timer);
    scheduleOnce(timer, delay);
}

void HairSalon::startingVocal()
{
    play(gamedata::salon::kOpeningLine);
    scheduleOnce(&HairSalon::TouchEnable, kTouchDelay);
    scheduleOnce(&HairSalon::RandomEnable, kTouchDelay);
}

void HairSalon::RandomEnable() { voiceBusy = false; }

void HairSalon::RandomAppriciation() { play(gamedata::salon::kCompliments[gk::random32() % 12u]); }

void HairSalon::LevelDone()
{
    if (toolsUsedCount < kAllTools) {
        return;
    }
    voiceBusy = true;
    restartVoiceTimer(&HairSalon::RandomEnable, kVoiceRest);
    play(gamedata::salon::kClosingLine);
}

void HairSalon::voiceFeedback(int voiced, int silent, const char* line)
{
    if (voiced >= 0 && !toolVoicePlayed[voiced]) {
        // A tool's own line plays the first time, over whatever is playing.
        toolVoicePlayed[voiced] = true;
        voiceBusy = true;
        play(line);
        restartVoiceTimer(&HairSalon::RandomEnable, kVoiceRest);
        ++toolsUsedCount;
        restartVoiceTimer(&HairSalon::LevelDone, kLevelCheckDelay);
        return;
    }
    if (silent >= 0 && !silentToolUsed[silent]) {
        silentToolUsed[silent] = true;
        ++toolsUsedCount;
        restartVoiceTimer(&HairSalon::LevelDone, kLevelCheckDelay);
    }
    if (!voiceBusy) {
        voiceBusy = true;
        RandomAppriciation();
        restartVoiceTimer(&HairSalon::RandomEnable, kVoiceRest);
    }
}

void HairSalon::Random_Animation()
{
    switch (gk::random32() % 10u) {
    case 0:
        Happy_Animation();
        break;
    case 1:
        Angry_Animation();
        break;
    case 2:
        Sad_Animation();
        break;
    default:
        EyeAnimation();
        break;
    }
}

void HairSalon::makeFaceActions()
{
    eyeBlinks[0] = gk::RefPtr<gk::Action>(gk::Animate::create(gk::Animation::createWithSpriteFrames(
        {facePictures[kEyelidL2].get(), facePictures[kEyelidL1].get()}, kBlinkFrame)));
    eyeBlinks[1] = gk::RefPtr<gk::Action>(gk::Animate::create(gk::Animation::createWithSpriteFrames(
        {facePictures[kEyelidR2].get(), facePictures[kEyelidR1].get()}, kBlinkFrame)));
    faceReturn = gk::RefPtr<gk::Action>(gk::Sequence::create(gk::DelayTime::create(kExpressionSeconds),
                                                             gk::CallFunc::create([this] { Normal_Animation(); })));
}

void HairSalon::EyeAnimation()
{
    // The same two blinks serve every timer: one still running starts over.
    gk::Sprite* const lids[2] = {eyelidLeftSprite, eyelidRightSprite};
    for (int side = 0; side < 2; ++side) {
        lids[side]->stopAction(eyeBlinks[side].get());
        lids[side]->runAction(eyeBlinks[side].get());
    }
}

void HairSalon::showFace(FacePicture brows, FacePicture lips)
{
    setFacePicture(eyebrowSprite, brows);
    setFacePicture(lipsSprite, lips);
    // A newer look cancels the pending return to neutral of the one before.
    stopAllActions();
    runAction(faceReturn.get());
}

void HairSalon::Happy_Animation() { showFace(kBrowHappy, kLipsHappy); }

void HairSalon::Angry_Animation() { showFace(kBrowAngry, kLipsAngry); }

void HairSalon::Sad_Animation() { showFace(kBrowSad, kLipsSad); }

void HairSalon::Normal_Animation()
{
    setFacePicture(eyebrowSprite, kBrowNormal);
    setFacePicture(lipsSprite, kLipsNormal);
}

void HairSalon::setFacePicture(gk::Sprite* sprite, FacePicture picture)
{
    sprite->setTexture(facePictures[picture]->getTexture());
    sprite->setTextureRect(facePictures[picture]->getRect());
}

void HairSalon::startDryerFace()
{
    eyelidLeftSprite->stopAllActions();
    eyelidLeftSprite->runAction(dryerFaceActions[0].get());
    eyelidRightSprite->stopAllActions();
    eyelidRightSprite->runAction(dryerFaceActions[1].get());
    // The same looping actions serve every touch: one still running is stopped before it starts again.
    lipsSprite->stopAction(dryerFaceActions[2].get());
    lipsSprite->runAction(dryerFaceActions[2].get());
    eyebrowSprite->stopAction(dryerFaceActions[3].get());
    eyebrowSprite->runAction(dryerFaceActions[3].get());
}

void HairSalon::endDryerFace()
{
    eyelidLeftSprite->stopAllActions();
    eyelidRightSprite->stopAllActions();
    setFacePicture(eyelidLeftSprite, kEyelidL1);
    setFacePicture(eyelidRightSprite, kEyelidR1);
    lipsSprite->stopAllActions();
    eyebrowSprite->stopAllActions();
    setFacePicture(lipsSprite, kLipsNormal);
    setFacePicture(eyebrowSprite, kBrowNormal);
}
