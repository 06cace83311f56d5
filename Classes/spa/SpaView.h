#pragma once
// The spa: a snowy day's dirt comes off the girl's face with sixteen tools on a six-page panel. Masks
// are painted on and rinsed off with the finger, cucumber slices and eye pads go on the eyes, pimples
// are popped and smoothed, brows plucked, a nose strip pulled, the face steamed, sprayed and polished.
// Its navigation leads to the select screen and on to the hair salon.
//
// Painting: `maskTexture` holds a snapshot of the face wearing the page's mask; stamps of `brushStamp`
// change only its alpha channel, which decides where the snapshot (alpha 0) or the live face (alpha 1)
// is seen. Whether a mask or a rinse is finished is decided by 129 hidden points on the face, with one
// covered-flag per point and tool (SpaViewCoverage.cpp).

#include <cstdint>

#include "spa/SpaViewConfig.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace gk {
class Menu;
class ParticleSystemQuad;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace gk

/// The spa's tools; the id is also the column of the coverage table and the index of the done flags
/// and countdowns.
enum SpaTool : int {
    NoTool = 0,
    BubbleBrushTool = 1,
    BubbleShowerTool = 2,
    SnowBrushTool = 3,
    SnowShowerTool = 4,
    LeftCucumberTool = 5,
    RightCucumberTool = 6,
    PimpleRemoverTool = 7,
    PimpleSmootherTool = 8,
    LeftEyeMarkRemoverTool = 9,
    RightEyeMarkRemoverTool = 10,
    EyebrowPluckerTool = 11,
    NoseStripRemoverTool = 12,
    SteamerTool = 13,
    SprayTool = 14,
    GlowBrushTool = 15,
    ShinerBrushTool = 16,
};

class SpaView : public gk::Layer {
public:
    static constexpr int kPageCount = 6;
    static constexpr int kHiddenPointCount = 129;
    static constexpr int kCoverageColumns = 20;
    static constexpr int kToolSlots = 17;  ///< indexed by SpaTool id (0 unused)

    /// A scene holding one spa layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static SpaView* create();

    bool init() override;

    // --- navigation (SpaView.cpp) ----------------------------------------------------------------
    /// Back to the activity select screen.
    void method_golevelscreen();
    /// On to the hair salon.
    void gotonextscreen();
    /// Silences the spa and returns to the activity select screen.
    void keyBackClicked() override;

    // --- the panel and its touches (SpaViewPanel.cpp) -------------------------------------------------
    /// Six page layers and their items.
    bool CreatePanelView();
    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override;

    // --- coverage (SpaViewCoverage.cpp) ----------------------------------------------------------------
    /// The 129 points and their invisible markers.
    bool Arrange_Hidden_Points();
    /// Points whose marker `sprite`'s box touches are covered for `currentTool` (marker hidden).
    void InterSect_Hidden_Points(gk::Sprite* sprite);
    /// Points whose marker `sprite`'s box touches lose their cover in `column` (markers untouched).
    void InterSect_Hidden_Points2(gk::Sprite* sprite, int column);
    /// Markers show `column`: visible where that column is not covered.
    void Reset_Hidden_Points(int column);
    /// Uncovers every point of `column` and shows every marker.
    void Reset_All_Hidden_Points(int column);
    /// True when every marker is hidden; logs "%d of %lu".
    bool Check_Hidden_Points();

    // --- painting masks, showers, cucumbers (SpaViewMasks.cpp) -----------------------------------------
    /// Finishes the current mask or rinse over the whole face and returns the tool.
    void Mask_Done();
    /// The stroke sound may play again.
    void RanderTextureSoundTagSet();
    /// The completion sparkle at `point`, with its sound; it leaves once its particles are gone.
    void ParticleOnScreen(gk::Vec2 point);

    // --- spot treatments (SpaViewSpotTreatments.cpp) ---------------------------------------------------
    /// Both eye pads in place: the dark circles go.
    void Check_EyeMarkRemover_Complete();
    /// The pads' pictures back after the closing fade.
    void Check_EyeMarkRemover_Complete2();

    // --- page change (SpaViewReset.cpp) ------------------------------------------------------------------
    /// Clears `maskTexture` to transparent black.
    void Clear_Texture();
    /// What every page change resets: the painting, a new snapshot for the painting pages, the
    /// cucumbers and the eye pads.
    void ResetAllTools();

    float POSX = 1.f;  ///< canvas-size form
    float POSY = 1.f;
    int currentPage = 1;  ///< panel page, 1..6
    int currentTool = NoTool;  ///< the tool held, or NoTool
    gk::Vec2 toolHome;  ///< where the held tool returns, in its page
    gk::Vec2 touchPoint;  ///< the last touch, in the layer's coordinates

    // Face layers: children of the layer (not owned here).
    gk::Sprite* background = nullptr;
    gk::Sprite* eyeWhites = nullptr;
    gk::Sprite* characterBody = nullptr;
    gk::Sprite* leftIris = nullptr;
    gk::Sprite* rightIris = nullptr;
    gk::Sprite* towel = nullptr;
    gk::Sprite* faceArea = nullptr;  ///< never shown; its box is the face's hit area
    gk::Sprite* eyeOverlay = nullptr;  ///< open eyes, or closed while a treatment is applied
    // Pictures swapped on every move, held so that a move needs no look-up.
    gk::RefPtr<gk::Texture2D> eyesOpenPicture;  ///< "Character_EyeAnimation1.png"
    gk::RefPtr<gk::Texture2D> eyesClosedPicture;  ///< "Character_EyeAnimation.png"
    gk::RefPtr<gk::Texture2D> steamerInUsePicture;
    gk::Sprite* bubbleDirt = nullptr;
    gk::Sprite* snowDirt = nullptr;
    gk::Sprite* dotDirt = nullptr;
    gk::Sprite* noseDirt = nullptr;
    gk::Sprite* eyeDirt = nullptr;
    gk::Sprite* bubbleMask = nullptr;  ///< the masks are only ever drawn into the snapshot
    gk::Sprite* snowMask = nullptr;
    gk::Sprite* sprayMask = nullptr;
    gk::ParticleSystemQuad* sprayParticles = nullptr;
    gk::Sprite* pimpleBase[SpaViewConfig::kMaxPimples] = {};
    gk::Sprite* pimpleOverlay[SpaViewConfig::kMaxPimples] = {};
    gk::Sprite* eyebrowHairs[SpaViewConfig::kMaxEyebrowHairs] = {};
    gk::RenderTexture* maskTexture = nullptr;
    gk::Sprite* brushStamp = nullptr;
    gk::Sprite* hitProbe = nullptr;  ///< the pimple and eyebrow tools' small probe; hidden

    // Eye and nose props.
    gk::Sprite* cucumberSlots[2] = {};  ///< on the eyes, never shown; rotation 1 = taken
    gk::Sprite* draggedCucumbers[2] = {};  ///< what the player sees on the eyes
    gk::Sprite* padSlots[2] = {};  ///< over the dark circles, never shown; rotation 1 = taken
    gk::Sprite* draggedPads[2] = {};
    gk::Sprite* noseStripOutline = nullptr;  ///< opacity 0, blinks while the strip is carried
    gk::Sprite* draggedNoseStrip = nullptr;
    gk::ParticleSystemQuad* steam = nullptr;
    gk::ParticleSystemQuad* glowDust = nullptr;
    gk::ParticleSystemQuad* shineDust = nullptr;
    gk::ParticleSystemQuad* waterJet = nullptr;

    // The panel.
    gk::Sprite* panelBackdrop = nullptr;
    gk::Sprite* nextArrow = nullptr;
    gk::Sprite* prevArrow = nullptr;
    gk::Layer* panelPages[kPageCount] = {};
    gk::Sprite* bubbleStand = nullptr;  // page 1
    gk::Sprite* bubbleBrush = nullptr;
    gk::Sprite* bubbleShower = nullptr;
    gk::Sprite* snowStand = nullptr;  // page 2
    gk::Sprite* snowBrush = nullptr;
    gk::Sprite* cucumberPlate = nullptr;
    gk::Sprite* plateCucumbers[2] = {};
    gk::Sprite* snowShower = nullptr;
    gk::Sprite* pimpleRemover = nullptr;  // page 3
    gk::Sprite* smootherBottle = nullptr;
    gk::Sprite* pimpleSmoother = nullptr;
    gk::Sprite* padPlate = nullptr;  // page 4
    gk::Sprite* eyeMarkRemovers[2] = {};
    gk::Sprite* eyebrowPlucker = nullptr;
    gk::Sprite* noseStripRemover = nullptr;  // page 5
    gk::Sprite* steamer = nullptr;
    gk::Sprite* spray = nullptr;
    gk::Sprite* glowBottle = nullptr;  // page 6
    gk::Sprite* glowBrush = nullptr;
    gk::Sprite* shinerBottle = nullptr;
    gk::Sprite* shinerBrush = nullptr;

    // Coverage.
    gk::Vec2 hiddenPoints[kHiddenPointCount];
    gk::Sprite* hiddenPointMarkers[kHiddenPointCount] = {};
    bool pointCovered[kHiddenPointCount][kCoverageColumns] = {};

    uint8_t toolDone[kToolSlots] = {};
    int32_t toolCountdown[kToolSlots] = {};
    unsigned loopSoundId = 0;
    unsigned strokeSoundId = 0;
    bool strokeSoundBusy = false;
    gk::Menu* levelsMenu = nullptr;
    gk::Menu* nextMenu = nullptr;

protected:
    SpaView() = default;

private:
    // Creation steps (SpaView.cpp).
    gk::Vec2 at(float x, float y) const { return {x * POSX, y * POSY}; }
    gk::Vec2 at(gk::Vec2 design) const { return at(design.x, design.y); }
    gk::Sprite* addFaceSprite(const char* file, gk::Vec2 position, int z, float factor = 1.f);
    bool addFaceLayers();
    bool addDirtAndMasks();
    bool addPimplesAndHairs();
    bool addPaintingSurfaces();
    bool addProps();
    bool addPanelFrame();
    void takeFaceSnapshot(gk::Sprite* mask);
    void drawIntoMask(gk::Node* node);
    void park(gk::Node* node) const;
    gk::Vec2 canvasCentre() const;
    void showEyesClosed(bool closed);

    // Touches and panel (SpaViewPanel.cpp).
    gk::Vec2 layerPoint(const gk::Touch* touch) const;
    gk::Sprite* addPanelItem(int page, const char* file, float x, float y, float lift = 20.f);
    bool addPanelItems();
    void pickUpFromPage();
    bool pickUpFrom(gk::Sprite* item, int tool);
    bool showHint(gk::Sprite* stand, gk::Sprite* brush, bool hidesMenus);
    void startTool(int tool, gk::Sprite* item);
    void moveTool(const gk::Touch* touch);
    void putBackTool();
    void turnPage(int step);
    void setMenusVisible(bool visible);
    void sendHome(gk::Sprite* item, float seconds);

    // Painting (SpaViewMasks.cpp).
    void pickUpPainting(int tool);
    void moveBubbleBrush(const gk::Touch* touch);
    void moveShower(const gk::Touch* touch, int tool);
    void moveSnowBrush(const gk::Touch* touch);
    void moveSpray(const gk::Touch* touch);
    void putBackPainting(int tool);
    void markCoverage(int tool);
    bool completesNow(int tool);
    void stroke(const gk::Touch* touch, gk::Vec2 offset);
    void playStrokeSound(gk::Sprite* brush, const char* sound, float delay);
    void fillMask();
    void returnPaintingTool(int tool);
    void pickUpCucumber(int tool);
    void moveCucumber(int tool);
    void putBackCucumber(int tool);
    void washOffCucumbers();

    // Spot treatments (SpaViewSpotTreatments.cpp).
    void pickUpSpotTool(int tool);
    void moveSpotTool(int tool);
    void putBackSpotTool(int tool);
    void movePimpleTool(int tool);
    void joltAndCoolDown(gk::Sprite* tool, int kind);
    void moveEyePad(int tool);
    void putBackEyePad(int tool);
    void clearPad(int side);
    void movePlucker();
    void moveNoseStrip();
    void putBackNoseStrip();
    void moveTimedTool(int tool);
    void countdownStep(int tool);
    void putBackTimedTool(int tool);

    // Page change (SpaViewReset.cpp).
    void resetCucumbers();
    void resetEyePads();
};
