#pragma once
// Care: the character in front of a warm room with a tools panel along the
// bottom. Four small tasks, each rewarded with a star burst: brush the
// yellow teeth clean (the scene zooms onto the mouth), cut the toenails (it
// zooms onto the feet), place a syringe on the arm and press it empty, and
// feed six fruits from a bowl.
//
// CareScene holds everything the two characters' care scenes share: the
// node tree, the tool state machine, the touch frame and the four tasks.
// What differs between the characters is data in one place, the CareLook
// table (images, places, zoom, regions, nails, the Elephant's face moods and
// its sound habits); a character without a mouth sprite simply has none of
// the mouth's steps.
//
// The class is split by concern over several files:
//   care_scene.cpp    layout, idle animations, touch frame, shared pieces;
//   care_brushing.cpp the tools panel (icons, selection, cleanups), brushing;
//   care_nails.cpp    nail cutting and the injection;
//   care_feeding.cpp  feeding.

#include <array>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "game/activities/common/character_rig.h"
#include "game/activities/common/scene_sounds.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_layer.h"
#include "game/toolkit/mox_particle.h"

// A design rectangle, bounds included.
struct CareBox {
    float minX, maxX, minY, maxY;
    bool contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

// An image of the look: a file at a design place (scaled by `scale` times
// the design scale).
struct CarePiece {
    const char* file = nullptr;
    stage::Vec2 at;
    float scale = 1;
};

// One toenail: the long and the cut sprite, the region (design units of the
// zoomed window) where the cutter snips it, and the wait before the swap.
struct CareNail {
    CarePiece full, cut;
    CareBox region;
    float swapDelay;
};

// The character's part of the care scene: its rig, its body and mouth, and
// every place, region and habit in which the Elephant differs from the
// Rhino (CareView::rhinoLook(), ElpCareView::elephantLook()).
struct CareLook {
    // Face (by mood), eyeballs, the eyelids that blink, breathing and sway.
    kit::CharacterLook character;
    // The Elephant's background stands in the zooming layer, the Rhino's not.
    bool backgroundZooms = false;
    // In the limb layer, in drawing order (hands and body, or legs and body).
    std::array<CarePiece, 3> body;
    // Head: the face, then (Rhino) the mouth sprite; the teeth lie under the
    // face (Elephant, white and yellow) or over the eyes (Rhino, yellow only,
    // hanging from its top right corner).
    CarePiece mouth;        // no file: no mouth sprite and none of its steps
    CarePiece whiteTeeth;   // no file: none
    CarePiece yellowTeeth;
    stage::Vec2 yellowTeethAnchor{0.5f, 0.5f};
    bool teethUnderFace = false;
    // Foam bubbles at the mouth.
    std::array<stage::Vec2, 2> bubbleAt;
    float bubbleRotation = 0;
    // Nails, in the order cut_Nail tests them.
    std::span<const CareNail> nails;
    stage::Vec2 cutterParkedAt{20000, 250000};
    // Brushing.
    float brushZoom = 3;
    std::array<CareBox, 2> brushRegion;
    std::array<float, 2> brushPauseDelay{0.2f, 0.2f};  // stop_brush_sound after a side starts the loop
    bool offRegionClearsBrushFlags = true;  // brushing off both sides (sound on) also clears the side flags
    bool brushPauseStopsAll = false;        // stop_brush_sound silences every effect
    bool lastStrokeClicks = false;          // the finishing stroke clicks, then silences every effect
    std::vector<stage::Vec2> foamAt;  // a puff of foam at each place after brushing
    // Feeding.
    CareBox captureZone;
    stage::Vec2 mouthPoint;
    bool eatsBelowMouthPoint = false;  // eating starts at the mouth's x and any y from it up
    // A face that changes with the tool (the Elephant's): the teeth go with
    // each mood's face, and only the normal face blinks. A face that never
    // changes has none of these steps.
    bool facesByTool = false;
    std::array<stage::Vec2, kit::kMoods> teethAt{};  // by kit::Mood
};

class CareScene : public CareChrome {
public:
    // The tool in use (and the icon touched), with the numbers the scene's
    // log lines print.
    enum class Tool { None = 0, Brush = 1, NailCutter = 2, Injection = 3, Food = 4, InjectionPlaced = 5 };
    static constexpr int kFruits = 6;
    static constexpr int kNoFruit = 7;  // selectedFruit before any grab
    static constexpr int kMaxNails = 12;
    // The tag of the mouth's idle loop, so that starting it replaces it.
    static constexpr int kMouthIdleTag = 0x6d6f;

    // --- tool state ------------------------------------------------------------
    bool pnl_flag = false;            // from a reacting icon touch or a tool grab until a task ends
    Tool pnl_btn_touch = Tool::None;  // the icon the last reacting touch began on
    Tool sub_pnl_img = Tool::None;    // the active tool
    bool sub_pnl_img_flag = false;    // the finger holds the tool object
    stage::Vec2 touchPoint, touchStart;

    // --- task state ---------------------------------------------------------------
    std::array<int, 2> bubbleAlpha{};
    std::array<bool, 2> brushSoundOn{};  // per side: the side started the brushing loop
    kit::SceneSound brushSound;          // the brushing loop
    bool brushStarsShown = false, nailStarsShown = false, injectionStarsShown = false, feedingStarsShown = false;
    int cutterPointX = 0, cutterPointY = 0;
    int nailInCut = 0;
    int nailsCut = 0;
    std::array<bool, kMaxNails> nailDone{};
    int fruitsEaten = 0;
    int selectedFruit = kNoFruit;
    bool fruitAtMouth = false;  // the held fruit has snapped into the mouth
    int fruitInMouth = 0;       // the fruit the last eating started on, which eat_Fruits shrinks (0: none yet)
    int starBursts = 0;         // star bursts shown this visit

    // --- nodes (owned by the tree) ---------------------------------------------------
    MoxLayer* contentLayer = nullptr;
    MoxLayer* bodyLayer = nullptr;
    MoxLayer* limbLayer = nullptr;
    MoxLayer* headLayer = nullptr;
    kit::CharacterRig rig;      // face, eyeballs and the blinking eyelids (eyeBlink)
    MoxImage* mouth = nullptr;  // null for the Elephant
    MoxImage* whiteTeeth = nullptr;
    MoxImage* yellowTeeth = nullptr;
    MoxImage* toothbrush = nullptr;
    MoxImage* pest = nullptr;
    std::array<MoxImage*, 2> bubbles{};
    std::array<MoxImage*, kMaxNails> fullNail{};
    std::array<MoxImage*, kMaxNails> cutNail{};
    MoxImage* panelImage = nullptr;
    MoxLayer* toolPanel = nullptr;
    MoxImage* brushIcon = nullptr;
    MoxImage* cutterIcon = nullptr;
    MoxImage* nailCutter = nullptr;
    MoxImage* injectionIcon = nullptr;
    MoxImage* playAreaIndicator = nullptr;
    MoxImage* grayHint = nullptr;
    MoxLayer* injectionLayer = nullptr;
    MoxImage* injectionPart1 = nullptr;
    MoxImage* injectionPart2 = nullptr;
    MoxImage* injectionPart3 = nullptr;
    MoxImage* bowl = nullptr;
    MoxImage* foodIcon = nullptr;
    std::array<MoxImage*, kFruits> fruit{};  // fruit[i] is fruit i + 1

    MoxImage* face() const { return rig.face(); }
    MoxImage* eyeBlink() const { return rig.lids(); }
    const CareLook& look() const { return look_; }
    int nailCount() const { return static_cast<int>(look_.nails.size()); }
    MoxImage* fruitNode(int n) const { return n >= 1 && n <= kFruits ? fruit[n - 1] : nullptr; }
    static stage::Vec2 fruitHome(int n);

    // --- scheduled callbacks (the scene's names) ----------------------------------------
    void main_Panel_Button(float) { pulsePanel(); }
    void main_Mouth_Animation(float) { animateMouth(); }
    void eye_animation(float) { rig.blink(); }
    void stop_brush_sound(float) { pauseBrushSound(); }
    void hideBrushToolAfterDoingBrush(float) { finishBrushing(); }
    void hide_Pest_And_Scale_Down_Whole_Phase(float) { endBrushCycle(); }
    void fake_Nail_Cutter_Show(float) { showNailCutter(); }
    void cut_Nail(float) { cutNailUnderCutter(); }
    void cut_Nail_After_Animation(float) { swapCutNail(); }
    void make_All_Flag_0_After_Fake_Nail_Cutter_Touch_End(float) { endNailCutting(); }
    void hide_injection_after_injecting(float) { putSyringeBack(); }
    void eat_Fruits(float) { startEating(); }
    void setAllFruitAtOriginalPositionAfterEaten(float) { countEatenFruit(); }

    // --- touches -------------------------------------------------------------------
    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void touchesEnded(const stage::TouchSet& touches) override;
    // A gesture the platform cancels ends as if the finger were lifted.
    void touchesCancelled(const stage::TouchSet& touches) override { touchesEnded(touches); }

protected:
    CareScene(int character, CareLook look);

    // The tree after the background, up to the fruits; the chrome comes after
    // it. Sounds still playing from before are stopped first.
    void buildCare();

    // --- idle animation and the character (care_scene.cpp) ----------------------------
    void startBlinking() { rig.startBlinking(this, schedule_selector(CareScene::eye_animation)); }
    void stopSwayAndBreathing();
    void pulsePanel();
    void animateMouth();
    void scheduleMouthAnimation();
    void unscheduleMouthAnimation();
    void stopMouth();
    void showOpenMouth();
    void startMouthIdle();
    void chew();
    void showMood(kit::Mood mood);
    void relaxFace();

    // --- shared pieces ------------------------------------------------------------------
    bool soundOn() const;
    void click();
    void starBurstOnce(bool& shown);
    // The finger holds the object of the active tool t.
    bool holding(Tool t) const { return sub_pnl_img_flag && sub_pnl_img == t; }
    // The icons work again and nothing is held; the active tool stays.
    void freePanel();
    // The same, and no tool is active.
    void clearToolState();
    bool hit(const stage::Node* node) const;
    stage::Vec2 design(float x, float y) const;
    CareBox inWindow(const CareBox& box) const;

    // --- panel and brushing (care_brushing.cpp) -------------------------------------------
    void iconTouchBegan();
    bool iconSelected(Tool icon, const MoxImage* iconNode);
    void cleanupBefore(Tool tool);
    void injectionCleanup();
    void feedingCleanup();
    void sendFruitHome(int n);
    void selectBrush();
    void grabBrush();
    void brushMoved();
    void brushStrokeEnded();
    void pauseBrushSound();
    void finishBrushing();
    void endBrushCycle();

    // --- nails and injection (care_nails.cpp) ----------------------------------------------
    void selectNailCutter();
    void showNailCutter();
    void grabNailCutter();
    void nailCutterMoved();
    void completeNails(bool withSound);
    void nailCutterReleased();
    void cutNailUnderCutter();
    void swapCutNail();
    void endNailCutting();
    void selectInjection();
    void grabInjection();
    void injectionMoved();
    void injectionReleased();
    void injectionPressed();
    void pressReleased();
    void putSyringeBack();

    // --- feeding (care_feeding.cpp) -------------------------------------------------------
    void selectFood();
    void grabFruit();
    void fruitMoved();
    bool readyToEat(const MoxImage* f) const;
    void startEating();
    void countEatenFruit();
    void fruitReleased();

private:
    void logToolState() const;

    CareLook look_;
};
