// Treatments of single spots: popping and smoothing pimples (page 3), pads on the dark circles and
// plucking stray brow hairs (page 4), the nose strip and the steamer (page 5), the glow and shiner
// brushes (page 6). Offsets are design units added to the touch point in the layer's coordinates.

#include "spa/SpaView.h"

#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Spa.h"

namespace {

constexpr float kToolTurnSeconds = 0.3f;
// putBackEyePad uses this both for the pad's flight home and for the delay before its remover
// shows on the panel, so the two swap at the moment of arrival.
constexpr float kReturnSeconds = 0.3f;
constexpr float kSteamerReturnSeconds = 0.1f;
constexpr float kJoltSeconds = 0.1f;
constexpr float kJolt = 10;
// After a pop the tool rests this long (its opacity below 255 marks the rest).
constexpr float kCoolDownSeconds = 0.15f;
// One length for three things that must end together: the pad's fade, the return of its remover to
// the panel and the reset of the pad pictures.
constexpr float kPadSeconds = 0.4f;
constexpr float kHairFallSeconds = 0.4f;
constexpr float kHairDrop = 100;
// One fade of the outline's blink; in and out together make a 1.6 second cycle.
constexpr float kBlinkSeconds = 0.8f;
constexpr float kStripRestSeconds = 0.5f;
constexpr float kStripFadeSeconds = 0.5f;
constexpr float kTowelSoundDelay = 0.42f;
constexpr int kFullCountdown = 255;
constexpr int kCountdownStep = 5;
// countdownStep only asks whether the countdown is above 0, so this value marks it as used up
// until the next pick-up refills it.
constexpr int kCountdownSpent = -10;
// Below kCarriedZ, so a pad still being carried passes above one that already lies on an eye.
constexpr int kOnEyeZ = 7;
constexpr int kCarriedZ = 9;

}  // namespace

// Gives the tool its in-use look and starting state; following the finger is left to moveSpotTool.
// touchPoint must be current before the call, because a pad is placed at it straight away.
void SpaView::pickUpSpotTool(int tool)
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    switch (tool) {
    case PimpleRemoverTool:
        pimpleRemover->setTexture(gamedata::spa::kPimpleRemoverInUse);
        pimpleRemover->runAction(gk::RotateTo::create(kToolTurnSeconds, 50));
        return;
    case PimpleSmootherTool:
        pimpleSmoother->setTexture(gamedata::spa::kPimpleSmootherInUse);
        pimpleSmoother->runAction(gk::RotateTo::create(kToolTurnSeconds, 30));
        return;
    case LeftEyeMarkRemoverTool:
    case RightEyeMarkRemoverTool: {
        // Relies on the right remover's id directly following the left one's: left gives side 0,
        // right gives side 1. The same subtraction is made in moveEyePad and putBackEyePad.
        const int side = tool - LeftEyeMarkRemoverTool;
        eyeMarkRemovers[side]->setVisible(false);
        draggedPads[side]->setPosition(touchPoint);
        return;
    }
    case EyebrowPluckerTool:
        eyebrowPlucker->setTexture(gamedata::spa::kPluckerInUse);
        eyebrowPlucker->runAction(gk::RotateTo::create(kToolTurnSeconds, -50));
        return;
    case SteamerTool:
        // Each pick-up starts the count afresh, so the treatment has to be finished within one
        // carry. toolDone is left alone here, which keeps a finished treatment from being
        // celebrated again.
        toolCountdown[SteamerTool] = kFullCountdown;
        // Only one loop id is kept, so the previous loop is stopped before the id is overwritten;
        // otherwise nothing here could stop it later.
        audio->stopEffect(loopSoundId);
        loopSoundId = audio->playEffect(gamedata::spa::kSteamerSound, true);
        return;
    case GlowBrushTool:
        toolCountdown[GlowBrushTool] = kFullCountdown;
        return;
    case ShinerBrushTool:
        toolCountdown[ShinerBrushTool] = kFullCountdown;
        shinerBrush->runAction(gk::RotateTo::create(kToolTurnSeconds, -54));
        return;
    default:
        return;  // the nose strip remover stays on the panel
    }
}

void SpaView::moveSpotTool(int tool)
{
    switch (tool) {
    case PimpleRemoverTool:
    case PimpleSmootherTool:
        movePimpleTool(tool);
        return;
    case LeftEyeMarkRemoverTool:
    case RightEyeMarkRemoverTool:
        moveEyePad(tool);
        return;
    case EyebrowPluckerTool:
        movePlucker();
        return;
    case NoseStripRemoverTool:
        moveNoseStrip();
        return;
    default:
        moveTimedTool(tool);
        return;
    }
}

// Undoes what pickUpSpotTool and the moves set up: picture, angle, helper sprites and looping
// sounds.
void SpaView::putBackSpotTool(int tool)
{
    switch (tool) {
    case PimpleRemoverTool:
    case PimpleSmootherTool: {
        const bool remover = tool == PimpleRemoverTool;
        gk::Sprite* item = remover ? pimpleRemover : pimpleSmoother;
        park(hitProbe);
        sendHome(item, kReturnSeconds);
        item->setTexture(remover ? gamedata::spa::kPimpleRemover : gamedata::spa::kPimpleSmoother);
        // The resting angles differ: the remover turns back from 50 to 20 degrees, the smoother
        // from 30 to 0.
        item->runAction(gk::RotateTo::create(kToolTurnSeconds, remover ? 20 : 0));
        return;
    }
    case LeftEyeMarkRemoverTool:
    case RightEyeMarkRemoverTool:
        putBackEyePad(tool);
        return;
    case EyebrowPluckerTool:
        park(hitProbe);
        sendHome(eyebrowPlucker, kReturnSeconds);
        eyebrowPlucker->setTexture(gamedata::spa::kPlucker);
        eyebrowPlucker->runAction(gk::RotateTo::create(kToolTurnSeconds, 0));
        return;
    case NoseStripRemoverTool:
        putBackNoseStrip();
        return;
    default:
        putBackTimedTool(tool);
        return;
    }
}

// --- pimples ----------------------------------------------------------------------------------------

// The remover pops the overlay, the smoother then takes the base away; one pop per cool-down.
void SpaView::movePimpleTool(int tool)
{
    const bool remover = tool == PimpleRemoverTool;
    gk::Sprite* item = remover ? pimpleRemover : pimpleSmoother;
    // Opacity doubles as the rest flag. While it is below 255 the tool neither hits anything nor
    // follows the finger.
    if (item->getOpacity() != 255) {
        return;  // resting after a pop
    }
    if (remover) {
        // Hits are tested at the probe, not at the finger or the tool's centre. For the remover
        // the probe sits 60 design units left of the tool and 85 above it, for the smoother 40
        // left and 25 above. Moving one offset without the other shifts where the tool appears to
        // work.
        item->setPosition(touchPoint.x - 50 * POSX, touchPoint.y + 100 * POSY);
        hitProbe->setPosition(touchPoint.x - 110 * POSX, touchPoint.y + 185 * POSY);
    } else {
        item->setPosition(touchPoint.x - 80 * POSX, touchPoint.y + 70 * POSY);
        hitProbe->setPosition(touchPoint.x - 120 * POSX, touchPoint.y + 95 * POSY);
    }
    // Taken once before the loop, so every pimple is tested against the same box and one move can
    // hit several.
    const gk::Rect probe = hitProbe->getBoundingBox();
    const int pimples = SpaViewConfig::totalPimple();
    for (int n = 0; n < pimples; ++n) {
        gk::Sprite* target = remover ? pimpleOverlay[n] : pimpleBase[n];
        // The smoother skips a base whose overlay is still visible, so each pimple has to be
        // popped before it can be smoothed.
        const bool hit = probe.intersectsRect(target->getBoundingBox()) && (remover || !pimpleOverlay[n]->isVisible());
        if (!hit) {
            continue;
        }
        // The hit test looks at boxes and not at the target's own visibility, so hiding alone
        // would not stop a second hit; parking has to move it away. Hiding must come before
        // joltAndCoolDown, which counts the invisible sprites.
        park(target);
        target->setVisible(false);
        joltAndCoolDown(item, tool);
    }
}

// A hit: the tool jolts; the first hit of a cool-down also sounds and counts; then the tool rests.
void SpaView::joltAndCoolDown(gk::Sprite* item, int tool)
{
    // Both legs are measured from the position at the hit: first 10 units right and down, then 10
    // left and up of it. The tool does not return to the start itself; the next accepted move
    // places it again.
    const gk::Vec2 from = item->getPosition();
    item->runAction(gk::Sequence::create(gk::MoveTo::create(kJoltSeconds, from + gk::Vec2{kJolt * POSX, -kJolt * POSY}),
                                         gk::MoveTo::create(kJoltSeconds, from + gk::Vec2{-kJolt * POSX, kJolt * POSY}),
                                         nullptr));
    if (item->getOpacity() == 255) {
        // 254 looks the same as 255 but starts the rest that movePimpleTool checks for, and it
        // keeps further hits of the same move from sounding again.
        item->setOpacity(254);
        gk::AudioEngine::getInstance()->playEffect(gamedata::spa::kPimpleSound);
        const bool remover = tool == PimpleRemoverTool;
        const int pimples = SpaViewConfig::totalPimple();
        // Progress is not stored in a counter but read back from the sprites, the remover from the
        // overlays and the smoother from the bases.
        int done = 0;
        for (int n = 0; n < pimples; ++n) {
            if (!(remover ? pimpleOverlay[n] : pimpleBase[n])->isVisible()) {
                ++done;
                gk::log(remover ? "is Done : %d" : "is Smoother Done : %d", done);
            }
        }
        if (done == pimples) {
            ParticleOnScreen(canvasCentre());
        }
    }
    // The near-instant fade to 255 is what ends the rest; without it movePimpleTool would ignore
    // the tool from then on.
    item->runAction(
        gk::Sequence::create(gk::DelayTime::create(kCoolDownSeconds), gk::FadeTo::create(0.001f, 255), nullptr));
}

// --- eye pads -------------------------------------------------------------------------------------

void SpaView::moveEyePad(int tool)
{
    // Follows the finger until the pad's box covers the centre of a free eye slot, then drops the
    // pad there. Either pad may go on either eye.
    const int side = tool - LeftEyeMarkRemoverTool;
    gk::Sprite* pad = draggedPads[side];
    pad->setPosition(touchPoint.x, touchPoint.y + 50 * POSY);
    const gk::Rect box = pad->getBoundingBox();
    // The slot's rotation serves as an occupied flag, 0 for free and 1 for taken. It doesn't show,
    // because resetEyePads keeps the slots invisible. Turning a slot for any other reason would
    // break this test.
    const bool onLeft = box.containsPoint(padSlots[0]->getPosition()) && padSlots[0]->getRotation() == 0;
    const bool onRight = box.containsPoint(padSlots[1]->getPosition()) && padSlots[1]->getRotation() == 0;
    if (!onLeft && !onRight) {
        return;
    }
    currentTool = NoTool;  // it stays on the eye when the finger lifts
    // If the box covers both free slots, the left eye wins.
    const int eye = onLeft ? 0 : 1;
    if (onLeft) {
        pad->setTexture(gamedata::spa::kPadsOnEyes[0]);
    }
    // Indexed by eye first, then by pad: the right pad on the left eye lands at [0][1].
    const gamedata::Point landed = gamedata::spa::kPadsLanded[eye][side];
    pad->setPosition(at(static_cast<float>(landed.x), static_cast<float>(landed.y)));
    // Must be set before the completion check below, which reads the rotation of both slots.
    padSlots[eye]->setRotation(1);
    reorderChild(pad, kOnEyeZ);
    Check_EyeMarkRemover_Complete();
}

void SpaView::putBackEyePad(int tool)
{
    const int side = tool - LeftEyeMarkRemoverTool;
    gk::Sprite* pad = draggedPads[side];
    // The pad flies to its own remover's place on the panel, which pickUpSpotTool hid, and is
    // parked on arrival.
    pad->runAction(gk::Sequence::create(gk::MoveTo::create(kReturnSeconds, eyeMarkRemovers[side]->getPosition()),
                                        gk::CallFunc::create([this, pad] { park(pad); }), nullptr));
    eyeMarkRemovers[side]->runAction(
        gk::Sequence::create(gk::DelayTime::create(kReturnSeconds), gk::Show::create(), nullptr));
    reorderChild(pad, kCarriedZ);
    showEyesClosed(false);
}

void SpaView::Check_EyeMarkRemover_Complete()
{
    // Nothing happens until both eyes carry a pad.
    if (padSlots[0]->getRotation() == 0 || padSlots[1]->getRotation() == 0) {
        return;
    }
    // Run on the view and not on a pad, since clearPad leaves alone a pad that has an action
    // running. The delay equals the fade, so the pictures change only once the pads have faded.
    runAction(gk::Sequence::create(gk::DelayTime::create(kPadSeconds),
                                   gk::CallFunc::create([this] { Check_EyeMarkRemover_Complete2(); }), nullptr));
    // The dirt is hidden just below, so laying the pads again later does not bring a second burst
    // of particles.
    if (eyeDirt->isVisible()) {
        gk::log("Visible.....");
        ParticleOnScreen(canvasCentre());
    }
    eyeDirt->setVisible(false);
    park(eyeDirt);
    showEyesClosed(false);
    clearPad(0);
    clearPad(1);
}

// A pad on the eye fades away and its remover comes back to the panel.
void SpaView::clearPad(int side)
{
    gk::Sprite* pad = draggedPads[side];
    // A pad already moving or fading is left to finish, so two actions don't compete for it.
    if (pad->getNumberOfRunningActions() != 0) {
        return;
    }
    pad->runAction(gk::Sequence::create(gk::FadeOut::create(kPadSeconds), gk::CallFunc::create([this, pad] {
                                            // FadeOut ends at 0, so full opacity is restored here;
                                            // otherwise the pad would be invisible when next
                                            // picked up.
                                            pad->setOpacity(255);
                                            park(pad);
                                        }),
                                        nullptr));
    eyeMarkRemovers[side]->runAction(
        gk::Sequence::create(gk::DelayTime::create(kPadSeconds), gk::Show::create(), nullptr));
    // Frees the eye at once, while the pad is still fading.
    padSlots[side]->setRotation(0);
    reorderChild(pad, kCarriedZ);
}

void SpaView::Check_EyeMarkRemover_Complete2()
{
    // Gives each pad its own side's picture again, since moveEyePad puts the left picture on
    // whichever pad lands on the left eye.
    draggedPads[0]->setTexture(gamedata::spa::kPadsOnEyes[0]);
    draggedPads[1]->setTexture(gamedata::spa::kPadsOnEyes[1]);
}

// --- eyebrow plucker --------------------------------------------------------------------------------

void SpaView::movePlucker()
{
    eyebrowPlucker->setPosition(touchPoint.x + 20 * POSX, touchPoint.y + 70 * POSY);
    // The probe sits 20 design units right of the plucker and 85 above it; hairs are tested there,
    // not at the finger.
    hitProbe->setPosition(touchPoint.x + 40 * POSX, touchPoint.y + 155 * POSY);
    const gk::Rect probe = hitProbe->getBoundingBox();
    const int hairs = SpaViewConfig::totalEyebrowhair();
    for (int n = 0; n < hairs; ++n) {
        gk::Sprite* hair = eyebrowHairs[n];
        if (!probe.intersectsRect(hair->getBoundingBox()) || hair->getNumberOfRunningActions() != 0) {
            continue;
        }
        // The hair falls, fades and turns; a hair already falling is not hit again.
        hair->runAction(gk::Sequence::create(
            gk::MoveTo::create(kHairFallSeconds, hair->getPosition() - gk::Vec2{0, kHairDrop * POSY}),
            gk::CallFunc::create([this, hair] { park(hair); }), nullptr));
        // Runs alongside the fall and the turn for the same time, so the hair is invisible when
        // the fall ends and parks it.
        hair->runAction(gk::FadeOut::create(kHairFallSeconds));
        hair->runAction(gk::RotateTo::create(kHairFallSeconds, static_cast<float>(gk::random32() % 360)));
        // Full opacity means the hair has not been counted yet. The fade leaves it at 0 and
        // nothing here restores it, so each hair sounds and counts once.
        if (hair->getOpacity() != 255) {
            continue;
        }
        // Counts the hair at once, without waiting for the fade's first step. If the last two of
        // six hairs are hit in one move, the first gives 5 and the second gives 6, which sets off
        // the particles.
        hair->setOpacity(254);
        gk::AudioEngine::getInstance()->playEffect(gamedata::spa::kPluckSound);
        int plucked = 0;
        for (int k = 0; k < hairs; ++k) {
            if (eyebrowHairs[k]->getOpacity() < 255) {
                ++plucked;
                gk::log("EyebrowHair Done : %d Total Done : %d", plucked, hairs);
            }
        }
        if (plucked == hairs) {
            ParticleOnScreen(canvasCentre());
        }
    }
}

// --- nose strip -------------------------------------------------------------------------------------

// The strip's outline blinks while the strip is carried; dropped on it, the strip takes the nose dirt.
void SpaView::moveNoseStrip()
{
    // The blink repeats forever, so it is started only when none is running; otherwise every move
    // would stack another. It also waits while the strip itself is still flying home or fading.
    if (noseStripOutline->getNumberOfRunningActions() == 0 && draggedNoseStrip->getNumberOfRunningActions() == 0) {
        noseStripOutline->runAction(gk::RepeatForever::create(
            gk::Sequence::create(gk::FadeIn::create(kBlinkSeconds), gk::FadeOut::create(kBlinkSeconds), nullptr)));
    }
    draggedNoseStrip->setPosition(touchPoint.x, touchPoint.y + 50 * POSY);
    if (!draggedNoseStrip->getBoundingBox().containsPoint(noseStripOutline->getPosition())) {
        return;
    }
    // Stopping the blink can leave the outline half faded, so its opacity is set to 0 explicitly.
    noseStripOutline->stopAllActions();
    noseStripOutline->setOpacity(0);
    draggedNoseStrip->setPosition(noseStripOutline->getPosition());
    // The strip rests, fades, is parked and only then gets its opacity back. Fading in before
    // parking would make it flash up on the nose again.
    gk::Sprite* strip = draggedNoseStrip;
    strip->runAction(gk::Sequence::create(
        gk::DelayTime::create(kStripRestSeconds), gk::FadeOut::create(kStripFadeSeconds),
        gk::CallFunc::create([this, strip] { park(strip); }), gk::FadeIn::create(0.0001f), nullptr));
    // Particles appear only if there was dirt to take; a strip laid on a clean nose still sounds
    // and fades.
    if (noseDirt->isVisible()) {
        gk::log("DirtyMask_Nose Visible");
        ParticleOnScreen(canvasCentre());
    }
    gk::AudioEngine::getInstance()->playEffect(gamedata::spa::kEyeMarkSound);
    noseDirt->setVisible(false);
    park(noseDirt);
    // As with the eye pads, letting go of the tool here makes the strip stay where it landed when
    // the finger lifts.
    currentTool = NoTool;
}

void SpaView::putBackNoseStrip()
{
    gk::Sprite* strip = draggedNoseStrip;
    strip->runAction(gk::Sequence::create(gk::MoveTo::create(kReturnSeconds, toolHome),
                                          gk::CallFunc::create([this, strip] { park(strip); }), nullptr));
    noseStripOutline->stopAllActions();
    noseStripOutline->setOpacity(0);
}

// --- steamer, glow and shiner brushes -----------------------------------------------------------

void SpaView::moveTimedTool(int tool)
{
    // Progress here depends on the number of moves over the right spot, not on elapsed time: a
    // finger held still advances nothing.
    switch (tool) {
    case SteamerTool:
        // The in-use picture is set by the first move, not at pick-up; the comparison saves
        // setting it again on each later one.
        if (steamer->getTexture() != steamerInUsePicture.get()) {
            steamer->setTexture(steamerInUsePicture.get());
        }
        steamer->setPosition(touchPoint.x, touchPoint.y + 50 * POSY);
        steam->setPosition(touchPoint.x, touchPoint.y + 100 * POSY);
        if (faceArea->getBoundingBox().containsPoint(steamer->getPosition())) {
            countdownStep(SteamerTool);
        }
        return;
    case GlowBrushTool:
        glowBrush->setPosition(touchPoint.x, touchPoint.y + 20 * POSY);
        glowDust->setPosition(touchPoint.x, touchPoint.y + 20 * POSY);
        playStrokeSound(glowBrush, gamedata::spa::kPowderStroke, kTowelSoundDelay);
        // The dots fade under the brush; a move that finds them gone takes them off the face.
        if (glowBrush->getBoundingBox().containsPoint(dotDirt->getPosition())) {
            // Progress is kept in the dots' own opacity, so putting the brush down does not lose
            // it. From 255, 51 moves reach 0 and the 52nd parks the dots, after which the brush
            // should no longer find them.
            if (dotDirt->getOpacity() == 0) {
                park(dotDirt);
                ParticleOnScreen(canvasCentre());
            } else {
                // Clamped before the cast, because a negative value would wrap to a high opacity:
                // 3 - 5 becomes 0, not 254.
                dotDirt->setOpacity(static_cast<uint8_t>(std::max(0, dotDirt->getOpacity() - kCountdownStep)));
            }
        }
        return;
    case ShinerBrushTool:
        shinerBrush->setPosition(touchPoint.x - 40 * POSX, touchPoint.y + 40 * POSY);
        shineDust->setPosition(touchPoint.x - 80 * POSX, touchPoint.y + 50 * POSY);
        playStrokeSound(shinerBrush, gamedata::spa::kPowderStroke, kTowelSoundDelay);
        // The dust decides here, not the brush: it sits 40 design units left of the brush and 10
        // above it.
        if (faceArea->getBoundingBox().containsPoint(shineDust->getPosition())) {
            countdownStep(ShinerBrushTool);
        }
        return;
    default:
        return;
    }
}

// 51 qualifying moves bring the countdown from 255 to 0; the next completes the treatment, once.
void SpaView::countdownStep(int tool)
{
    if (toolCountdown[tool] > 0) {
        toolCountdown[tool] -= kCountdownStep;
        return;
    }
    toolCountdown[tool] = kCountdownSpent;
    // Moves after completion come through here again, and so does a later carry that runs its
    // refilled countdown down; toolDone keeps the particles to the first time.
    if (!toolDone[tool]) {
        toolDone[tool] = 1;
        ParticleOnScreen(canvasCentre());
    }
}

void SpaView::putBackTimedTool(int tool)
{
    gk::AudioEngine* audio = gk::AudioEngine::getInstance();
    switch (tool) {
    case SteamerTool:
        steamer->setTexture(gamedata::spa::kSteamer);
        sendHome(steamer, kSteamerReturnSeconds);
        park(steam);
        // Ends the loop begun in pickUpSpotTool, which would otherwise go on playing after the
        // steamer is back.
        audio->stopEffect(loopSoundId);
        return;
    case GlowBrushTool:
    case ShinerBrushTool: {
        const bool glow = tool == GlowBrushTool;
        gk::Sprite* brush = glow ? glowBrush : shinerBrush;
        sendHome(brush, kReturnSeconds);
        if (!glow) {
            // Only the shiner was turned at pick-up, so only it turns back, from -54 to its
            // resting -24 degrees.
            brush->runAction(gk::RotateTo::create(kToolTurnSeconds, -24));
        }
        park(glow ? glowDust : shineDust);
        audio->stopEffect(strokeSoundId);
        strokeSoundBusy = false;
        return;
    }
    default:
        return;
    }
}
