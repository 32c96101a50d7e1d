#pragma once
// The bath: a character standing in a tub in front of a tiled wall, a tap at
// the lower left, a shower head at the top right and a three-page shelf of
// tools along the bottom. BathScene holds everything the two characters'
// baths share: the node tree, the members, the touch routing, every tool and
// the tub. What differs between the characters lives in one place: the
// BathLook table of images, positions and thresholds, and the few virtual
// steps marked below.
//
// The class is split by concern over several files:
//   bath_scene.cpp  layout, idle animations, hints, stars, shared pieces;
//   bath_touch.cpp  the three touch handlers, the page gates and the shelf;
//   bath_tools.cpp  shower, soap, shampoo and head wash, dryer, comb, trimmer;
//   bath_tub.cpp    tap, tub water, bubble bottle, flower bowl, toys.

#include <array>

#include "engine/actions/animate.h"
#include "engine/base/geometry.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_layer.h"
#include "game/toolkit/mox_particle.h"

// The character's part of the bath: images, places and the thresholds of the
// head and hair. The Rhino's values are the defaults.
struct BathLook {
    // Tap stream and the water sound it loops.
    stage::Vec2 tapStreamAt{230, 360};
    const char* tapLoopFile = "Shower.mp3";
    // Face and its moods. A null mood leaves the face as it is.
    const char* faceFile = "SAD_FACE.png";
    stage::Vec2 faceAt{375, 540};
    const char* faceSoaped = "SAD_FACE.png";        // soap put back, no lather
    const char* faceShower = "SMILE_FACE.png";      // under the shower
    const char* faceRinsed = "NORMAL_FACE.png";     // shower released
    const char* faceSoaping = "NORMAL-MOUTH-CLOSE_FACE.png";
    // Eyeballs: where they are made and where they rest.
    const char* eyeballFile = "Rhinoeyeball.png";
    stage::Vec2 leftEyeAt{340, 580}, rightEyeAt{405, 590};
    stage::Vec2 leftEyeRest{340, 580}, rightEyeRest{405, 590};
    // Eyelids.
    const char* eyesOpen = "EYE1.png";
    const char* eyesShut = "EYE5.png";
    stage::Vec2 eyeBlinkAt{376, 586};
    const char* blinkFrames = "EYE%d.png";  // shown from blinkFirst down to 1
    int blinkFirst = 5;
    float blinkDelay = 0.001f;
    // The eye area, edges included.
    float eyeMinX = 318, eyeMaxX = 435, eyeMinY = 540, eyeMaxY = 615;
    // Hair tuft.
    const char* hairFrames = "Hair%d.png";
    stage::Vec2 hairLayerAt{305, 628};
    float hairLayerRotation = -10;
    // The tuft over the head (made after the shower, z-order 1), or under the
    // face and eyes (made first in the head, z-order 0).
    bool hairUnderFace = false;
    // Lather grid: the first row, the other body rows, the two head rows.
    float latherTopY = 540;
    std::array<float, 10> latherTopX{320, 370, 420, 320, 370, 420, 320, 370, 420, 470};
    float latherRowsTopY = 500;   // ten rows, 40 apart
    float latherRowsLeftX = 300;  // five sprites, 50 apart
    float headLatherY1 = 650, headLatherY2 = 640;
    // Soap: the body rectangle where rubbing makes lather.
    float soapBodyMinX = 255, soapBodyMaxX = 525, soapBodyMinY = 310, soapBodyMaxY = 560;
    // Shampoo pour pose; the drops fall at (pose x - 100, pose y - 25).
    stage::Vec2 shampooPose{450, 640};
    // Dryer and comb: the touch height from which they reach the hair.
    float dryerBlowY = 600;
    float combY = 660;
    // Trimmer cut zone, y and x edges included except the right one.
    float cutMinY = 550, cutMaxY = 580, cutMinX = 310, cutMaxX = 370;
};

class BathScene : public BathChrome {
public:
    // The 70 lather sprites in one sequence: body 1..60, then head 1..10.
    static constexpr int kBodyLather = 60;
    static constexpr int kHeadLather = 10;
    static constexpr int kLather = kBodyLather + kHeadLather;
    static constexpr int kHairs = 6;

    // --- tool and touch state ------------------------------------------------
    int selectedTool = 0;  // 0 none, 1 shower, 2 soap, 3 dryer, 4 trimmer, 5 comb, 6 shampoo, 7 bubbles, 8 flowers
    int toolHeld = 0;      // 10 while a picked shelf tool follows the finger
    int showerHeld = 0;    // 10 from the grab of the shower head until that touch ends
    stage::Vec2 touchPoint;
    int lastMoveX = 0, lastMoveY = 0;
    float liftStartY = 0;
    float touchBeganY = 0;
    float showerGrabY = 0;
    float sprayGrabOffset = 0;
    int shelfPage = 1;
    stage::Vec2 shelfTouchStart;
    int shelfDragArmed = 0;
    int hintShown = 0;
    int toolTilted = 0;
    stage::Vec2 leftEyeRest, rightEyeRest;

    // --- sound bookkeeping -----------------------------------------------------
    int loopSoundOn = 0;  // the soap loop or the shower loop runs (one flag for both)
    int selectSoundPlayed = 0;
    int trimmerSoundOn = 0, dryerSoundOn = 0;
    // showerSoundId, duckSoundId and whaleSoundId are the chrome's, which
    // stops them on leaving.
    unsigned soapSoundId = 0, tapSoundId = 0, dryerSoundId = 0, trimmerSoundId = 0, pourSoundId = 0,
             bubblesSoundId = 0, selectSoundId = 0, ballSoundId = 0;

    // --- task state ------------------------------------------------------------
    int dirtFading = 0;
    int bodyRinsed = 0;
    int headRinsed = 0;
    int headWashState = 0;  // 0 nothing, 1 drops on the head, 2 rubbed, 3 over
    int dropsFalling = 0;
    int shampooPouring = 0;
    int hairsCut = 0;
    int hairCutStar = 0;
    int combDone = 0;
    int hairBlowing = 0;
    int tapRunning = 0;
    int tubFilled = 0;
    int bubbleColour = 0, flowerColour = 0;
    int bubblesPouring = 0, flowersPouring = 0;
    int draggedToy = 0;
    int toyOverTub = 0;
    int toyStage = 0;
    int toy1Flipped = 0, toy3Flipped = 0;

    // --- nodes (owned by the tree) -----------------------------------------------
    MoxImage* shelfBoard = nullptr;
    MoxImage* tubBack = nullptr;
    MoxImage* tapStream = nullptr;
    MoxImage* tapSplash = nullptr;
    MoxLayer* bodyLayer = nullptr;
    MoxLayer* limbLayer = nullptr;
    MoxLayer* headLayer = nullptr;
    MoxImage* body = nullptr;
    MoxImage* face = nullptr;
    MoxImage* leftEyeball = nullptr;
    MoxImage* rightEyeball = nullptr;
    MoxImage* dirtMask = nullptr;  // null for a character without dirt
    MoxImage* tubWater = nullptr;
    MoxImage* eyeBlink = nullptr;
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
    MoxImage* toy1 = nullptr;
    MoxImage* toy2 = nullptr;
    MoxImage* toy3 = nullptr;
    MoxImage* hintHand = nullptr;
    int starBursts = 0;  // star bursts shown this visit

    MoxImage* bodyLather(int k) const { return lather[k - 1]; }  // 1..60
    MoxImage* headLather(int k) const { return lather[kBodyLather + k - 1]; }  // 1..10

    const BathLook& look() const { return look_; }

    // --- scheduled callbacks -------------------------------------------------------
    void eye_Animation(float dt);
    void remove_dirtymask_soap(float dt);
    void hide_Img_Soap_After_Shower(float dt);
    void fallShampooDrop(float dt);
    void setShampooBottleAtOriginalPosition(float dt);
    // A pouring tool goes home upright; the pick (selectedTool, hintShown,
    // selectSoundPlayed) is cleared only while that tool is still the one in
    // use, so a tool picked up meanwhile keeps its release.
    void returnPouringTool(MoxImage* tool, float x, float y, int toolNumber);
    void playPourSound();
    void water_Tab_Clicked(stage::Ref* sender);
    void water_Animation_Of_Tub(float dt);
    void water_Animation_Of_Water_Tab(float dt);
    void fallBubble(float dt);
    void make_Bubble_Fallen_1(float dt);
    void fallFlower(float dt);
    void make_Flower_Fallen_1(float dt);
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

    // Leaving the scene, whichever way, ends its looping sounds.
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    BathScene(int character, const BathLook& look) : BathChrome(character), look_(look) {}

    // The tree after the background, up to the hint hand; the chrome comes
    // after it. Sounds still playing from before are stopped first.
    void buildBath();

    // --- steps a character may change ----------------------------------------------
    // The character's body images in limbLayer, and the dirt mask if it has one.
    virtual void buildBody();
    virtual void addDirtMask();
    void buildHair();
    // Eye touch in touch-began, the eyelids in touch-moved and touch-ended.
    virtual void eyesTouchBegan();
    virtual void eyelidsMoved();
    virtual void eyesTouchEnded();

    // --- shared pieces (bath_scene.cpp) ----------------------------------------------
    bool soundOn() const;
    void selectSoundOnce();
    void dropsReset();
    void hideAllLather();
    void hideHeadLather();
    void showFace(const char* file);
    bool insideEyeArea(stage::Vec2 p) const;
    bool within10(const stage::Node* node) const;
    void startBlinkTimer();
    void startShowerHint();
    stage::Animate* frames(const char* pattern, int first, int last, float delay);
    static stage::Action* forever(stage::ActionInterval* action);
    void restartSlowHair(MoxImage* h);
    void placeHint(float x, float y, float rotation);
    void placeTapHint() { placeHint(250, 180, 90); }
    void placeBodyHint() { placeHint(530, 550, 90); }
    void placeHairHint() { placeHint(350, 720, 0); }
    void placeTubHint() { placeHint(350, 500, 0); }
    void placeShowerHint() { placeHint(530, 850, 90); }
    void placeRinseHint() { placeHint(500, 850, 90); }
    void parkHint(float x = 230000);
    void starBurst();
    // Stops every looping sound of the scene and clears its flags.
    void stopLoopingSounds();

    // --- touch routing and shelf (bath_touch.cpp) ------------------------------------
    void pickShelfTool();
    void shelfBandMoved();
    void snapPage1();
    void snapPage2();
    void snapPage3();
    void snapStripTo(float x);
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

    // --- tub and toys (bath_tub.cpp) ----------------------------------------------------
    void bubbleBottleStep();
    void bubbleBottleRelease();
    void flowerBowlStep();
    void flowerBowlRelease();
    void toyStep();
    void toyRelease();
    void startWhaleDive();
    MoxImage* draggedToyNode() const;

private:
    BathLook look_;
};
