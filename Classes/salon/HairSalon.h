#pragma once
// The hair salon: a head of 246 hair strands that the child washes, dries, cuts, shaves, grows,
// straightens, curls, combs and colours strand by strand with twelve tools and twelve colour bottles,
// while the girl blinks, pulls faces and talks. Its navigation leads to the select screen and on to the
// makeup table; the back key works from 2 s after it opens, touches from 3.1 s after the opening line.
//
// The salon's behaviour is split over several files by concern: creation and navigation
// (HairSalon.cpp), the strands and the default hairdo (HairSalonHair.cpp, HairSalonHairdo.cpp), the
// shelf and the hint (HairSalonShelf.cpp), the touch dispatcher (HairSalonTouches.cpp), the washing
// and drying tools (HairSalonWashing.cpp), cutting and growing (HairSalonCutting.cpp), styling and
// colouring (HairSalonStyling.cpp), the face and voice (HairSalonFace.cpp), and the pools of cut pieces,
// splashes, bubbles and drops (HairSalonEffects.cpp).

#include <cstdint>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "gamedata/Salon.h"

namespace gk {
class Menu;
class RotateTo;
class ScaleTo;
class ParticleSystemQuad;
class Sprite;
class SpriteBatchNode;
class Texture2D;
class Touch;
}  // namespace gk

/// The thirteen active-tool flags, in the order of `toolFlags`.
enum SalonTool : int {
    kToolShampoo,
    kToolTowel,
    kToolShower,
    kToolHairGrow,
    kToolScissor,
    kToolDryer,
    kToolComb,
    kToolStraightener,
    kToolCurler,
    kToolSoftCurler,
    kToolTrimmer,
    kToolColour,
    kToolRazor,
    kSalonToolCount
};

/// Style codes of a strand (`isFrontHairStraight`, `isBackHairStraight`).
enum HairStyle : int { kStraightHair = 1, kCurlHair = 2, kSoftCurlHair = 3 };

/// The face pictures the salon switches between (eyelid frames, brows and lips of each look).
enum FacePicture : int {
    kEyelidL1,
    kEyelidL2,
    kEyelidL3,
    kEyelidL4,
    kEyelidR1,
    kEyelidR2,
    kEyelidR3,
    kEyelidR4,
    kBrowNormal,
    kBrowHappy,
    kBrowAngry,
    kBrowSad,
    kBrowBlow1,
    kBrowBlow2,
    kLipsNormal,
    kLipsHappy,
    kLipsAngry,
    kLipsSad,
    kLipsBlow1,
    kFacePictureCount
};

class HairSalon : public gk::Layer {
public:
    /// A scene holding one salon layer (autoreleased); null when the screen cannot be built.
    static gk::Scene* scene();
    /// The layer alone (autoreleased); null when its creation fails.
    static HairSalon* create();

    bool init() override;

    // --- navigation and the back key ---------------------------------------------------------------
    /// Back to the activity select screen.
    void method_golevelscreen();
    /// On to the makeup table.
    void gotonextscreen();
    /// Turns the back key on (a one-shot timer 2 s after creation).
    void setKeyPadTouch();
    /// Turns touch handling on (a one-shot timer 3.1 s after the opening line).
    void TouchEnable();
    /// Silences the salon, stops its timers and touches and returns to the activity select screen.
    void keyBackClicked() override;

    // --- the strands (HairSalonHair.cpp) -----------------------------------------------------------
    /// Applies the built-in default hairdo to every strand, then remembers the rotations.
    void SetDefaultHait();
    /// Copies every strand's rotation into FrontHairPreviousRotation / BackHairPreviousRotation.
    void SetPreviousRotation();
    /// `angle` + 270; the two points play no part.
    float changingAngleAccordingToCoordinateSystem(gk::Vec2 from, gk::Vec2 to, float angle);
    /// Content test: `point` (layer space) inside the strand's picture rectangle, in its own space.
    bool isOnStrand(const gk::Sprite* strand, gk::Vec2 point) const;
    /// Root test: the strand's root inside the probe's bounding box.
    bool isRootUnderProbe(const gk::Sprite* strand) const;
    /// Box test: the strand's bounding box meets the probe's.
    bool isStrandUnderProbe(const gk::Sprite* strand) const;
    /// Width test: the strand has hair (horizontal scale above 0.05 AVG).
    bool hasHair(const gk::Sprite* strand) const;
    /// The trimmer's odd second hit: the root, in layer coordinates, inside (0, 0, content size).
    bool isRootInsidePicture(const gk::Sprite* strand) const;
    /// The mean of POSX and POSY.
    [[nodiscard]] float AVG() const { return (POSX + POSY) / 2; }

    // --- shelf, hint and touches (HairSalonShelf.cpp, HairSalonTouches.cpp) ------------------------
    /// The shelf reset: sounds stopped, hint and finger images parked, every item back in its slot,
    /// no tool active.
    void ResetAllFlag();
    /// The hint hand's demonstration (every 6 s while `hintEnabled`).
    void ShowHint();
    /// One tap sparkle at the hint hand: the next of the hint's two emitters, placed and restarted.
    void ParticleOnHint();
    /// Removes `node` from the salon without cleanup (the end of short-lived effects).
    void RemoveChildSeq(gk::Node* node);
    /// Turns the shelf one page forward (right arrow) or back (left arrow).
    void turnShelfPage(bool forward);
    /// Tool `number` (1..12) is picked from the shelf.
    void pickTool(int number);
    /// Colour bottle `number` (1..12) is picked from the shelf.
    void pickColour(int number);

    void onTouchesBegan(const std::vector<gk::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gk::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gk::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<gk::Touch*>& touches) override;

    // --- washing and drying (HairSalonWashing.cpp) -------------------------------------------------
    void Shampoo_Method(gk::Vec2 point);
    void Shower_Method(gk::Vec2 point);
    void Towel_Method(gk::Vec2 point);
    void BlowerMethod(gk::Vec2 point);
    /// Takes `bubble` off the hair; null does nothing.
    void RemoveChildBubble(gk::Node* bubble);
    /// Takes `drop` off the hair; null does nothing.
    void RemoveChildDrop(gk::Node* drop);
    /// Every bubble and every drop off the hair (a page change).
    void removeAllBubblesAndDrops();
    /// Every cut piece, splash, bubble and drop still showing back into its pool, as if it had ended.
    void parkEffects();
    /// The dryer's depth for a nozzle at `point`: nearer front strands are drawn higher.
    void giveFrontHairDryerDepth(gk::Vec2 point);
    /// Every strand with hair flutters between its style's two pictures (dryer held down).
    void startHairFlutter();

    // --- cutting and growing (HairSalonCutting.cpp) ------------------------------------------------
    void SccisorMethod(gk::Vec2 point);
    void TrimmerMethod(gk::Vec2 point);
    void RazorMethod(gk::Vec2 point);
    void HairOilMethod(gk::Vec2 point);
    /// A cut-off piece of `strand` falling from `point`; `length` is the cut length.
    void ParticleGenerator(gk::Sprite* strand, gk::Vec2 point, float length);
    /// The cut length at `point`: whole points from the root over the picture's content height.
    float cutLength(const gk::Sprite* strand, gk::Vec2 point) const;

    // --- styling and colouring (HairSalonStyling.cpp) ----------------------------------------------
    void StraightMethod(gk::Vec2 point);
    void CurlMethod(gk::Vec2 point);
    void SoftCurlMethod(gk::Vec2 point);
    void CombMethod(gk::Vec2 point);
    void ColorMethod(gk::Vec2 point);

    // --- face and voice (HairSalonFace.cpp) --------------------------------------------------------
    void startingVocal();
    void RandomEnable();
    void RandomAppriciation();
    void LevelDone();
    void Random_Animation();
    void EyeAnimation();
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();
    void Normal_Animation();
    /// The blowing face while the dryer is held down, and back to normal.
    void startDryerFace();
    void endDryerFace();

    /// Seconds after creation before the back key works.
    static constexpr float kBackKeyDelay = 2.0f;
    /// Points a touch must move from the last processed point before a tool acts again.
    static constexpr float kMoveStep = 10.0f;
    /// Bubbles (and drops) kept on the hair at most, the batches' room: the oldest goes first.
    static constexpr size_t kMaxBubbles = 500;
    /// Where the salon parks what must not be seen (layer coordinates, far off the canvas).
    static constexpr gk::Vec2 kParked{20000.f, 20000.f};

    // --- the scene's state, in the order of the object ---------------------------------------------
    float POSX = 1.f;  ///< canvas-size form
    float POSY = 1.f;
    unsigned effectId = 0;  ///< the looping tool sound now playing
    gk::Vec2 touchBeganPoint;  ///< where the current touch began (layer space)
    gk::Vec2 lastMovePoint;  ///< last point the move handler processed (layer space)
    std::vector<gk::Vec2> PositionsBackHair;  ///< roots of the back strands (layer space)
    std::vector<gk::Vec2> PositionsFrontHair;  ///< roots of the front strands
    // Children of the layer (not owned here).
    gk::SpriteBatchNode* bubbleBatch = nullptr;
    gk::SpriteBatchNode* dropBatch = nullptr;
    gk::Sprite* bodySprite = nullptr;
    gk::Sprite* faceSprite = nullptr;
    gk::Sprite* noseSprite = nullptr;
    gk::Sprite* eyeWhiteLeftSprite = nullptr;
    gk::Sprite* eyebrowSprite = nullptr;
    gk::Sprite* eyelidLeftSprite = nullptr;
    gk::Sprite* eyelidRightSprite = nullptr;
    gk::Sprite* eyeballLeftSprite = nullptr;
    gk::Sprite* eyeballRightSprite = nullptr;
    gk::Sprite* lipsSprite = nullptr;
    gk::Sprite* eyeWhiteRightSprite = nullptr;
    gk::Sprite* shampooHand = nullptr;
    gk::Sprite* movingTowel = nullptr;
    gk::Sprite* movingShower = nullptr;
    bool voiceBusy = false;  ///< a voice line played less than 5 s ago
    bool toolVoicePlayed[9] = {};  ///< first-use line played, per voiced tool
    gk::Menu* levelsMenu = nullptr;
    gk::Menu* nextMenu = nullptr;
    gk::ParticleSystemQuad* showerParticle = nullptr;
    gk::ParticleSystemQuad* dryerParticle = nullptr;
    gk::ParticleSystemQuad* hairOilParticle = nullptr;
    gk::Sprite* FrontHair[500] = {};
    gk::Sprite* BackHair[500] = {};
    gk::Sprite* shelfBoard = nullptr;
    gk::Sprite* backgroundSprite = nullptr;
    gk::Sprite* tools[13] = {};  ///< by tool number 1..12 ([0] unused)
    gk::Sprite* growStick = nullptr;
    int currentTool = 0;  ///< number of the last tool picked from the shelf
    int chosenColour[3] = {};  ///< r, g, b the colour tool applies
    bool toolMoved = false;  ///< a tool acted during the current touch
    gk::Sprite* colourBottles[13] = {};  ///< by bottle number 1..12 ([0] unused)
    gk::Sprite* bottleCaps[13] = {};
    int32_t isFrontHairStraight[500] = {};
    int32_t isBackHairStraight[500] = {};
    int bubbleTagNext = 5000;
    int dropTagNext = 2000;
    bool toolFlags[kSalonToolCount] = {};
    bool soundGate = true;  ///< the next tool move may start its looping sound
    gk::Sprite* probe = nullptr;
    float FrontHairPreviousRotation[300] = {};
    float BackHairPreviousRotation[300] = {};
    gk::Sprite* rightArrow = nullptr;
    gk::Sprite* leftArrow = nullptr;
    int shelfPage = 1;
    bool hintEnabled = false;
    gk::Sprite* hintHand = nullptr;
    int toolsUsedCount = 0;  ///< distinct tools used so far
    bool silentToolUsed[4] = {};  ///< dryer, hair grow, soft curler, razor

    // Pictures and animations made once at creation, so that no touch has to look them up or build
    // them (owned here).
    gk::RefPtr<gk::SpriteFrame> strandFrames[4][2];  ///< [style 1..3][still, wind]
    gk::RefPtr<gk::SpriteFrame> facePictures[kFacePictureCount];
    gk::RefPtr<gk::Texture2D> splashPicture;  ///< "HairParticleImage.png"
    gk::RefPtr<gk::Action> dryerFaceActions[4];  ///< left lids, right lids, lips, brows
    gk::RefPtr<gk::Action> eyeBlinks[2];  ///< left lids, right lids
    gk::RefPtr<gk::Action> faceReturn;  ///< a look's return to the neutral face, 1 s after it shows
    gk::RefPtr<gk::Action> hintDemo;  ///< the hint hand's demonstration, run again on every hint
    /// The hint's tap sparkles, one for each of its two bursts: the bursts come 1 s apart and one lives
    /// up to 1.05 s, so the first may still sparkle when the second starts; hints are 6 s apart.
    static constexpr size_t kHintSparkles = 2;
    gk::RefPtr<gk::ParticleSystemQuad> hintSparkles[kHintSparkles];
    size_t nextHintSparkle = 0;  ///< the emitter of the hint's next burst
    /// One strand's flutter, kept between touches and rebuilt only when the strand's style changed.
    struct Flutter {
        gk::RefPtr<gk::RepeatForever> loop;
        gk::Animate* frames = nullptr;  ///< owned by `loop`
        int style = 0;
    };
    Flutter frontFlutter[300];
    Flutter backFlutter[300];

    /// A short-lived effect's sprite (cut piece, colour splash, bubble, drop) with the actions it runs
    /// each time it is shown: made when the salon is built and reused, so that a tool move allocates
    /// nothing. While shown the sprite is a child of the salon or of a batch; parked, of nothing.
    struct Effect {
        gk::RefPtr<gk::Sprite> sprite;
        gk::RefPtr<gk::Action> action;
        gk::RotateTo* spin = nullptr;  ///< a cut piece's turn, re-aimed each time (owned by `action`)
        gk::ScaleTo* swell = nullptr;  ///< a bubble's or drop's two pulses, re-timed each time
        gk::ScaleTo* settle = nullptr;
        gk::Sequence* pulse = nullptr;
    };
    /// The effects of one kind and which of them are parked (last parked, first reused). A pool that
    /// runs dry grows, so its numbers stay those the effect had before: only the caps of its own
    /// (kMaxBubbles) hold them.
    struct EffectPool {
        std::vector<Effect> effects;
        std::vector<size_t> parked;
    };
    EffectPool piecePool;
    EffectPool splashPool;
    EffectPool bubblePool;
    EffectPool dropPool;
    /// Effects of each kind made with the salon: what the busiest tool move shows at once.
    static constexpr size_t kPooledPieces = 128;
    static constexpr size_t kPooledSplashes = 128;
    static constexpr size_t kPooledBubbles = 32;
    static constexpr size_t kPooledDrops = 32;

protected:
    HairSalon() = default;

private:
    bool createCharacter();
    bool createShelf();
    bool createFingerImages();
    bool createStrands();
    bool loadPictures();
    bool createEffectPools();
    bool createHint();
    void makeFaceActions();
    // The effect pools (HairSalonEffects.cpp).
    void makePiece();
    void makeSplash();
    void makeBubble();
    void makeDrop();
    /// A pooled bubble or drop: its sprite and the swell-and-settle pulse it runs (once or for ever).
    Effect& makePulsing(EffectPool& pool, gk::Texture2D* picture);
    /// A parked effect of `pool` (made when none is parked), ready to be shown.
    Effect& takeEffect(EffectPool& pool, void (HairSalon::*make)());
    /// Takes effect `index` off its parent (stopping its actions when `stopActions`) and parks it.
    void parkEffect(EffectPool& pool, size_t index, bool stopActions);
    /// Parks the effect of `pool` whose sprite is `node`; false when `node` is none of them.
    bool parkEffectOf(EffectPool& pool, const gk::Node* node);
    void parkPool(EffectPool& pool);
    gk::Vec2 layerPoint(const std::vector<gk::Touch*>& touches) const;
    gk::Vec2 slotOf(int item, bool bottle) const;
    void liftItem(gk::Sprite* item, float byPoints);
    void wobble(gk::Sprite* item);
    void preselectTool(int number);
    void preselectColour(int number);
    void showShelfPage(bool forward);
    void hideHintHand();
    void parkFingerImages();
    void releaseTool();
    void endTouch(gk::Vec2 point, bool allowPicks);
    bool tryShelfItem(gk::Vec2 point);
    void voiceFeedback(int voiced, int silent, const char* line);
    /// Schedules `timer` once after `delay` seconds from now, dropping a pending one.
    void restartVoiceTimer(void (HairSalon::*timer)(), float delay);
    void styleStrands(gk::Vec2 point, int style);
    void combPass(gk::Vec2 point, bool byAverage, float strokeAngle);
    bool cutStrand(gk::Sprite* strand, gk::Vec2 point, float length);
    void cutOrShave(gk::Sprite* strand, gk::Vec2 point, bool front, bool razor);
    void addBubble(gk::Vec2 point);
    void addDrop(gk::Sprite* strand, gk::Vec2 root);
    bool showerStrand(gk::Sprite* const* strands, const std::vector<gk::Vec2>& roots);
    void flutter(Flutter& slot, gk::Sprite* strand, int style);
    void showFace(FacePicture brows, FacePicture lips);
    void setFacePicture(gk::Sprite* sprite, FacePicture picture);
};
