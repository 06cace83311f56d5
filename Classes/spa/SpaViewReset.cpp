// What turning a page of the spa's panel resets: the painting thrown away (a fresh snapshot for the
// pages that paint), the cucumber slices back on their plate and the eye pads on the panel. Coverage,
// done treatments and whatever was taken off the face stay as they are.

#include "spa/SpaView.h"

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "gamedata/Spa.h"

namespace {
constexpr int kFaceZ = 3;
// On page 5 the nose dirt stands above the mask picture, so the spray never covers it.
constexpr int kNoseAboveMaskZ = 4;
constexpr int kCarriedZ = 9;
constexpr int kSprayPointsShowAll = 12;  // a column nothing marks: every marker shows
}  // namespace

void SpaView::Clear_Texture() { maskTexture->clear(0, 0, 0, 0); }

void SpaView::ResetAllTools()
{
    Clear_Texture();
    park(hitProbe);
    park(maskTexture);
    reorderChild(noseDirt, kFaceZ);
    // The mask picture stays the last of the face layers, above the nose dirt just put back.
    reorderChild(maskTexture, kFaceZ);

    if (currentPage == 1 || currentPage == 2 || currentPage == 5) {
        if (currentPage == 5) {
            reorderChild(noseDirt, kNoseAboveMaskZ);
            Reset_Hidden_Points(kSprayPointsShowAll);
        }
        maskTexture->setPosition(canvasCentre());
        maskTexture->getSprite()->setBlendFunc({gk::BlendFactor::OneMinusSrcAlpha, gk::BlendFactor::One});
        brushStamp->setBlendFunc({gk::BlendFactor::Zero, gk::BlendFactor::OneMinusSrcAlpha});
        takeFaceSnapshot(currentPage == 1 ? bubbleMask : currentPage == 2 ? snowMask : sprayMask);
    }
    showEyesClosed(false);
    resetCucumbers();
    resetEyePads();
}

void SpaView::resetCucumbers()
{
    const gk::Vec2 slotAt[2] = {at(254.27f, 500.11f), at(441, 500.11f)};
    for (int side = 0; side < 2; ++side) {
        cucumberSlots[side]->setVisible(false);
        cucumberSlots[side]->setPosition(slotAt[side]);
        cucumberSlots[side]->setOpacity(255);
        cucumberSlots[side]->setRotation(0);
        plateCucumbers[side]->setVisible(true);
        park(draggedCucumbers[side]);
        reorderChild(draggedCucumbers[side], kCarriedZ);
    }
}

void SpaView::resetEyePads()
{
    const gk::Vec2 slotAt[2] = {at(256.32f, 469.7f), at(433.98f, 473.26f)};
    const char* padImages[2] = {gamedata::spa::kPadsOnEyes[0], gamedata::spa::kPadsOnEyes[1]};
    for (int side = 0; side < 2; ++side) {
        padSlots[side]->setVisible(false);
        padSlots[side]->setPosition(slotAt[side]);
        padSlots[side]->setOpacity(255);
        padSlots[side]->setRotation(0);
        eyeMarkRemovers[side]->setVisible(true);
        park(draggedPads[side]);
        reorderChild(draggedPads[side], kCarriedZ);
        draggedPads[side]->setTexture(padImages[side]);
    }
}
