#pragma once
// The bath: a character standing in a tub in front of a tiled wall, a tap at
// the lower left, a shower head at the top right and a three-page shelf of
// tools along the bottom. BathScene is the whole bath, shared by both
// characters: the node tree, the state, the touch routing, every tool and the
// tub. What differs between the characters lives in one place each: the
// BathLook table (images, places, thresholds, the character's rig), and the
// few named steps below that do nothing for the Rhino.
//
// The class is split by concern over several files:
//   bath_scene.cpp  the node tree, the character, hints, stars and sounds;
//   bath_touch.cpp  the three touch handlers, the page gates and the shelf;
//   bath_tools.cpp  shower, soap, shampoo and head wash, dryer, comb, trimmer;
//   bath_tub.cpp    tap, tub water, the pouring tools, toys.
// docs/scenes.md tells how the pieces fit.

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "game/activities/common/character_rig.h"
#include "game/activities/common/scene_pieces.h"
#include "game/activities/common/scene_sounds.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_layer.h"
#include "game/toolkit/mox_particle.h"

namespace bath {

// The tool in use. The numbers are the game's own, as logs and tests read them.
enum class Tool { None = 0, Shower = 1, Soap = 2, Dryer = 3, Trimmer = 4, Comb = 5, Shampoo = 6, Bubbles = 7, Flowers = 8 };

// The shelf drag of the current touch. Armed: it began on the shelf strip (a
// tool may have been picked). Lifted: the strip rested on its page and the
// finger rose above where it began, so a picked tool follows the finger from
// now on, and the release does not snap the strip.
enum class ShelfDrag { Idle, Armed, Lifted };

// The shampoo's head wash: drops lie on the head, rubbed into lather, over
// (rinsed, or the shelf touched). The numbers are the game's own.
enum class HeadWash { None = 0, Drops = 1, Rubbed = 2, Over = 3 };

// A reward of a grooming task: not earned, due on the tool's release, given.
enum class Star { None = 0, Due = 1, Given = 2 };

// Named places of the scene, each written once.
inline constexpr kit::HintPlace kTapHint{250, 180, 90};
inline constexpr kit::HintPlace kBodyHint{530, 550, 90};
inline constexpr kit::HintPlace kHairHint{350, 720, 0};
inline constexpr kit::HintPlace kTubHint{350, 500, 0};
inline constexpr kit::HintPlace kShowerHint{530, 850, 90};
inline constexpr kit::HintPlace kRinseHint{500, 850, 90};
inline constexpr stage::Vec2 kShowerHome{515, 1215};
inline constexpr stage::Vec2 kSprayHome{380, 840};
inline constexpr stage::Vec2 kToySlot{410, 80};       // the toys' place on shelf page 3
inline constexpr stage::Vec2 kFallingPark{30000, 30000};
inline constexpr stage::Vec2 kTubPark{40000, 31000};
inline constexpr stage::Vec2 kInTub{400, 310};        // the bubbles and flowers in the tub
inline constexpr stage::Vec2 kWhaleHome{530, 300};
inline constexpr float kShelfBand = 100;  // a finger at or below this y swipes the strip
// The strip's x when shelf page 1, 2 or 3 is at rest.
constexpr float pageRestX(int page) { return -768.f * static_cast<float>(page - 1); }

// An image in the character's body layer (limbLayer), in creation order.
struct BodyPart {
    const char* file;
    stage::Vec2 at;
};

// The character's part of the bath: its rig, the body, and the places and
// thresholds of the head and hair. The Rhino's values are the defaults.
struct BathLook {
    kit::CharacterLook character;
    std::vector<BodyPart> body;
    // The mud on the body; null for a character without.
    const char* dirtMask = "DIRTY-MASK.png";
    stage::Vec2 dirtMaskAt{390, 405};
    // The mood at each moment of the wash; none leaves the face as it is.
    kit::Mood arrival = kit::Mood::Sad;
    std::optional<kit::Mood> soaping = kit::Mood::MouthClosed;  // soap rubbed on the body
    std::optional<kit::Mood> soapedDry = kit::Mood::Sad;        // soap put back, no lather left
    kit::Mood showering = kit::Mood::Happy;
    kit::Mood rinsed = kit::Mood::Normal;  // shower put back
    // The eye area, edges included.
    float eyeMinX = 318, eyeMaxX = 435, eyeMinY = 540, eyeMaxY = 615;
    // Tap stream and the water sound it loops.
    stage::Vec2 tapStreamAt{230, 360};
    const char* tapLoopFile = "Shower.mp3";
    // The shower: the select click before the water loop instead of after.
    bool showerClicksFirst = false;
    // Hair tuft: over the head (made after the shower, z-order 1), or under
    // the face and eyes (made first in the head, z-order 0).
    stage::Vec2 hairLayerAt{305, 628};
    float hairLayerRotation = -10;
    bool hairUnderFace = false;
    // Lather grid: the first row, the other body rows, the two head rows.
    float latherTopY = 540;
    std::array<float, 10> latherTopX{320, 370, 420, 320, 370, 420, 320, 370, 420, 470};
    float latherRowsTopY = 500;   // ten rows, 40 apart
    float latherRowsLeftX = 300;  // five sprites, 50 apart
    float headLatherY1 = 650, headLatherY2 = 640;
    // Soap: the body rectangle where rubbing makes lather; whether the drops
    // are reset whenever the soap is up (else only below y 700); whether its
    // release forgets the click also with the sound off.
    float soapBodyMinX = 255, soapBodyMaxX = 525, soapBodyMinY = 310, soapBodyMaxY = 560;
    bool soapResetsDropsWhenUp = false;
    bool soapReleaseClearsClickSilently = false;
    // Shampoo pour pose; the drops fall at (pose x - 100, pose y - 25).
    stage::Vec2 shampooPose{450, 640};
    // Dryer and comb: the touch height from which they reach the hair; the
    // dryer resets the drops at every step (else only while it is up).
    float dryerBlowY = 600;
    bool dryerResetsDropsAlways = false;
    float combY = 660;
    // Trimmer cut zone, edges included except the right one; the wait before
    // a cut hair hops.
    float cutMinY = 550, cutMaxY = 580, cutMinX = 310, cutMaxX = 370;
    float cutHairWait = 0;
    // Toys: whether a toy dropped in the tub forgets the click (else only a
    // toy put back does); where the whale goes when dropped over the tub
    // outside the sound's zone.
    bool toyInTubClearsClick = true;
    stage::Vec2 whaleOffZoneAt = kWhaleHome;
};

}  // namespace bath

class BathScene : public BathChrome {
public:
    using Tool = bath::Tool;
    using HeadWash = bath::HeadWash;
    using Star = bath::Star;

    // The 70 lather sprites in one sequence: body 1..60, then head 1..10.
    static constexpr int kBodyLather = 60;
    static constexpr int kHeadLather = 10;
    static constexpr int kLather = kBodyLather + kHeadLather;
    static constexpr int kHairs = 6;

    // --- tool and touch state ------------------------------------------------
    Tool selectedTool = Tool::None;
    bool toolHeld = false;    // a picked shelf tool follows the finger
    bool showerHeld = false;  // from the grab of the shower head until that touch ends
    bath::ShelfDrag shelfDrag = bath::ShelfDrag::Idle;
    stage::Vec2 touchPoint;
    int lastMoveX = 0, lastMoveY = 0;
    float touchBeganY = 0;
    float showerGrabY = 0;
    float sprayGrabOffset = 0;
    int shelfPage = 1;
    stage::Vec2 shelfTouchStart;
    bool toolTilted = false;  // the held tool is turned for use; the release straightens it

    // --- sounds (the chrome's keeper stops them) ----------------------------------
    // Soap and shower share one gate: only one of the two loops at a time.
    kit::SceneSound soapSound, showerSound, tapSound, dryerSound, trimmerSound, whaleSound;
    kit::SceneSound duckSound, ballSound, pourSound, bubblesSound, selectSound;
    int selectSoundPlayed = 0;  // the click of the current drag was played
    bool rubLoopThisTouch = false;  // the head wash's rub started the soap loop in this touch
    bool loopSoundOn() const { return soapSound.on == 1 || showerSound.on == 1; }

    // --- task state ------------------------------------------------------------
    int dirtFading = 0;
    int bodyRinsed = 0;
    int headRinsed = 0;
    HeadWash headWashState = HeadWash::None;
    int dropsFalling = 0;
    int shampooPouring = 0;
    int hairsCut = 0;
    Star hairCutStar = Star::None;
    Star combDone = Star::None;
    Star hairBlowing = Star::None;  // Due while the dryer blows on the hair
    int tapRunning = 0;
    int tubFilled = 0;
    int bubbleColour = 0, flowerColour = 0;  // pours of the current cycle of three
    int bubblesPouring = 0, flowersPouring = 0;
    int draggedToy = 0;  // 1..3 while a toy is dragged
    int toyOverTub = 0;
    int toyStage = 0;    // toys in the tub
    int toy1Flipped = 0, toy3Flipped = 0;
    int starBursts = 0;  // star bursts shown this visit

    // --- the character and the pieces ----------------------------------------------
    kit::CharacterRig rig;
    kit::HintHand hint;

    // --- nodes (owned by the tree) -----------------------------------------------
    MoxImage* shelfBoard = nullptr;
    MoxImage* tubBack = nullptr;
    MoxImage* tapStream = nullptr;
    MoxImage* tapSplash = nullptr;
    MoxLayer* bodyLayer = nullptr;
    MoxLayer* limbLayer = nullptr;
    MoxLayer* headLayer = nullptr;
    std::vector<MoxImage*> body;
    MoxImage* dirtMask = nullptr;  // null for a character without dirt
    MoxImage* tubWater = nullptr;
    // Particle colours are indexed 0 blue, 1 green, 2 pink.
    std::array<MoxParticle*, 3> tubFlowers{};
    std::array<MoxParticle*, 3> fallingFlowers{};
    std::array<MoxParticle*, 3> tubBubbles{};
    std::array<MoxParticle*, 3> fallingBubbles{};
    MoxImage* shampooDrops = nullptr;
    std::array<MoxImage*, kLather> lather{};  // body 0..59, head 60..69
    MoxLayer* shelfStrip = nullptr;
    std::array<MoxLayer*, 3> shelfPages{};
    MoxImage* showerHead = nullptr;
    MoxParticle* showerSpray = nullptr;
    MoxImage* tubFront = nullptr;
    MoxImage* shelfFront = nullptr;
    MoxButtonImage* tapButton = nullptr;
    MoxLayer* hairLayer = nullptr;
    std::array<MoxImage*, kHairs> hair{};
    MoxImage* soap = nullptr;
    MoxImage* shampooBottle = nullptr;
    MoxImage* dryer = nullptr;
    MoxImage* comb = nullptr;
    MoxImage* trimmer = nullptr;
    MoxImage* bubbleBottle = nullptr;
    MoxImage* flowerBowl = nullptr;
    MoxImage* toyIcon = nullptr;
    std::array<MoxImage*, 3> toys{};  // toy 1, 2, 3: duck, ball, whale

    MoxImage* bodyLather(int k) const { return lather[k - 1]; }            // 1..60
    MoxImage* headLather(int k) const { return lather[kBodyLather + k - 1]; }  // 1..10
    MoxImage* toy(int k) const { return toys[k - 1]; }                       // 1..3
    MoxImage* face() const { return rig.face(); }
    MoxImage* eyeBlink() const { return rig.lids(); }

    const bath::BathLook& look() const { return look_; }

    // --- scheduled callbacks -------------------------------------------------------
    void eye_Animation(float) { rig.blink(); }
    void remove_dirtymask_soap(float dt);
    void hide_Img_Soap_After_Shower(float dt);
    void fallShampooDrop(float dt);
    void setShampooBottleAtOriginalPosition(float dt);
    void water_Tab_Clicked(stage::Ref* sender);
    void water_Animation_Of_Tub(float dt);
    void water_Animation_Of_Water_Tab(float dt);
    void fallBubble(float);
    void make_Bubble_Fallen_1(float);
    void fallFlower(float);
    void make_Flower_Fallen_1(float);
    void stopBubbleSound(float dt);
    void flip_Toy1(float dt);
    void flip_Toy3(float dt);

    // --- touches -------------------------------------------------------------------
    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void touchesEnded(const stage::TouchSet& touches) override;
    // A gesture the platform cancels ends as if the finger were lifted, so a
    // held tool goes home and timers frozen by an eye touch run again.
    void touchesCancelled(const stage::TouchSet& touches) override { touchesEnded(touches); }

    // A tool of the shelf: its page, the node standing in its slot and how
    // it is made, the home it is put back to, and what it does while held
    // (the step) and when let go. One table of them drives the making, the
    // picking, the page gates, the releases and the swipe.
    struct ShelfTool {
        int page;
        Tool tool;
        MoxImage* BathScene::*node;
        const char* file;
        int z;
        stage::Vec2 home;
        bool pours;  // a pouring tool: a swipe of the shelf puts it back
        void (BathScene::*step)();
        void (BathScene::*release)();
        std::optional<stage::Vec2> madeAt = std::nullopt;  // when not made at home
    };

    // A tool that pours into the tub (bubble bottle, flower bowl). It is
    // carried over the tub and, inside the pour zone, takes the pour pose on
    // the near side; a second later the pour of the cycle's next colour
    // falls (if it still stands in the pose), and 1.5 s after that the tool
    // goes back to the shelf.
    struct Pourer {
        Tool tool;
        MoxImage* BathScene::*node;
        float zoneMinX, zoneMaxX;         // the pour zone, between y 350 and 500
        stage::Vec2 fallFrom;             // the falling particles, from the left pose (mirrored on the right)
        std::array<int, 3> colourOfPour;  // colour index (0 blue, 1 green, 2 pink) of pour 1, 2, 3
        std::array<MoxParticle*, 3> BathScene::*falling;
        std::array<MoxParticle*, 3> BathScene::*inTub;
        int BathScene::*colour;   // pours of the current cycle
        int BathScene::*pouring;  // 1 from the pour pose until the tool is lifted again
        bool resetsDrops;         // carrying it cancels the shampoo drops
        int poseZ, carriedZ, releasedZ;  // z-orders it takes; 0 leaves the z-order as it is
        stage::SEL_SCHEDULE falls, done;
    };

protected:
    BathScene(int character, bath::BathLook look);

    // The scene's initialisation: the background, the bath, the chrome.
    bool initBath();

    // --- named steps: what a character does besides the Rhino's bath ------------------
    // The head back in its normal pose (by the dryer, the comb, a page snap).
    virtual void resetHead() {}
    // The shower held over the character (y 450 and up), and put back.
    virtual void showerOverHead() {}
    virtual void showerReleased() {}
    // A hair cut by the trimmer.
    virtual void hairCut() {}
    // A pouring tool or the first toy carried about, away from its target.
    virtual void toolLiftedAway() {}
    // The eye touch in touch-began, the eyelids in touch-moved and touch-ended.
    virtual void eyesTouchBegan();
    virtual void eyelidsMoved();
    virtual void eyesTouchEnded();

    // --- shared pieces (bath_scene.cpp) ----------------------------------------------
    bool soundOn() const;
    void selectSoundOnce();
    void dropsReset();
    void hideAllLather();
    void hideHeadLather();
    void showMood(std::optional<kit::Mood> mood);
    bool insideEyeArea(stage::Vec2 p) const;
    bool within10(const stage::Node* node) const;
    void startBlinking() { rig.startBlinking(this, schedule_selector(BathScene::eye_Animation)); }
    void startShowerHint();
    void restartSlowHair(MoxImage* h);
    void starBurst();

private:
    void buildBath();
    void buildCharacter();
    void buildLather();
    void buildShelf();
    void buildHair();

    // --- touch routing and shelf (bath_touch.cpp) ------------------------------------
    // Where a shelf tool is put back to.
    static stage::Vec2 shelfHome(Tool tool);
    void pickShelfTool();
    bool pageAtRest() const;
    void liftFromPage();
    void shelfBandMoved();
    void putBackPouringTools();
    void snapPage1();
    void snapPage2();
    void snapPage3();
    void snapStripTo(int page);
    MoxImage* toyOfStage() const;

    // --- washing and grooming tools (bath_tools.cpp) ----------------------------------
    void showerStep();
    void showerRelease();
    void soapStep();
    void soapRelease();
    void shampooStep();
    void shampooRelease();
    void headWashStep();
    void dryerStep();
    void dryerRelease();
    void combStep();
    void combRelease();
    void trimmerStep();
    void trimmerRelease();
    void returnPouringTool(MoxImage* tool, stage::Vec2 home, Tool which);

    // --- tub and toys (bath_tub.cpp) ----------------------------------------------------
    void pourStep(const Pourer& p);
    void pourFalls(const Pourer& p);
    void pourDone(const Pourer& p);
    void pourRelease(const Pourer& p);
    void bubbleBottleStep();
    void bubbleBottleRelease();
    void flowerBowlStep();
    void flowerBowlRelease();
    void playPourSound();
    void toyStep();
    void toyRelease();
    void startWhaleDive();
    MoxImage* draggedToyNode() const;

    static const ShelfTool kShelfTools[7];
    static const Pourer kBubblePourer;
    static const Pourer kFlowerPourer;

    bath::BathLook look_;
};
