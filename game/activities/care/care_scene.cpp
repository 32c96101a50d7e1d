// The care scene's node tree, the idle
// animation, the touch frame and the small pieces every task shares.
#include "game/activities/care/care_scene.h"

#include <cstdio>

#include "engine/base/log.h"
#include "game/activities/common/scene_pieces.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/screens/screen_kit.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"
#include "game/toolkit/mox_values.h"

using stage::Vec2;

namespace {

// Design units, indexed by fruit number minus one. Each place is where the fruit's top middle
// hangs, because buildCare sets the anchor to (0.5, 1).
constexpr Vec2 kFruitHomes[CareScene::kFruits] = {{630, 135}, {580, 140}, {680, 130},
                                                  {660, 160}, {705, 150}, {620, 160}};

MoxImage* image(stage::Node* parent, const CarePiece& p) {
    MoxImage* img = kit::image(parent, p.file, p.at.x, p.at.y);
    if (p.scale != 1) kit::designScaled(img, p.scale, p.scale);
    return img;
}

// Only the first finger counts. An empty set gives the origin, but the touch handlers return
// before asking for it.
Vec2 firstTouch(const stage::TouchSet& touches) { return touches.empty() ? Vec2() : touches.front()->getLocation(); }

}  // namespace

// rig is declared before look_, so it reads look.character before the move empties the parameter.
// Declaring look_ ahead of rig would break this.
CareScene::CareScene(int character, CareLook look)
    : CareChrome(character), rig(look.character), look_(std::move(look)) {
    sounds.track(brushSound);
}

// n runs from 1 to kFruits and is not checked here: fruit 3 reads entry 2, {680, 130}.
Vec2 CareScene::fruitHome(int n) { return kFruitHomes[n - 1]; }

// --- the node tree --------------------------------------------------------------------

void CareScene::buildCare() {
    const CareLook& lk = look_;
    MoxSound::stopAllEffects();

    // Whatever hangs in this layer grows with the zoom. The brush, cutter, syringe and fruits are
    // children of the scene instead, so they keep their size and can be placed straight at window
    // touch points.
    contentLayer = kit::clearLayer(this, 768, 1024, 0, 0);
    if (lk.backgroundZooms && background) {
        // The background goes into the zooming layer, under everything else.
        background->retain();
        // The reference taken just before keeps the node alive while it has no parent; it is given
        // back once contentLayer owns the node.
        background->removeFromParent(false);
        contentLayer->addChild(background);
        background->release();
    }
    // Breathing runs on bodyLayer and so carries limbs and head together, while sway runs on
    // headLayer alone. The head layer is added after the limbs to draw over them.
    bodyLayer = kit::clearLayer(contentLayer, 768, 1024, 0, 0);
    limbLayer = kit::clearLayer(bodyLayer, 768, 1024, 0, 0);
    headLayer = kit::clearLayer(bodyLayer, 768, 1024, 0, 0);
    for (const CarePiece& p : lk.body) image(limbLayer, p);

    // Runs exactly once, before the face or after the eyelids, since the order of adding decides
    // what covers what. whiteTeeth may stay null; yellowTeeth is always made.
    auto addTeeth = [&] {
        if (lk.whiteTeeth.file) whiteTeeth = image(headLayer, lk.whiteTeeth);
        yellowTeeth = image(headLayer, lk.yellowTeeth);
        yellowTeeth->applyAnchorPoint(lk.yellowTeethAnchor.x, lk.yellowTeethAnchor.y);
    };
    if (lk.teethUnderFace) addTeeth();
    rig.addFace(headLayer, kit::Mood::Normal);
    if (lk.mouth.file) mouth = image(headLayer, lk.mouth);
    rig.addEyeballs(headLayer);
    rig.addLids(headLayer);
    startBlinking();
    if (!lk.teethUnderFace) addTeeth();

    toothbrush = kit::image(this, "tooth_brush1.png", 470, 250);
    toothbrush->applyHidden(true);
    // The paste sits on the bristles, in the brush's own units.
    pest = MoxImage::imageAdd(toothbrush, "pest.png", 90, 200);
    pest->applyAnchorPoint(0.5f, 0);
    for (int s = 0; s < 2; ++s) {
        bubbles[s] = image(contentLayer, {"pest_bubble1.png", lk.bubbleAt[s], 0.5f});
        bubbles[s]->applyRotation(lk.bubbleRotation);
        // Hidden and fully transparent at once: a bubble needs both undone before it can be seen.
        bubbles[s]->applyHidden(true);
        bubbles[s]->applyAlpha(0);
    }
    rig.sway(headLayer);

    // Entry i of both arrays belongs to look nail i, and swapCutNail relies on that pairing to
    // exchange the sprites. The arrays are fixed, so a look may have at most kMaxNails nails.
    for (int i = 0; i < nailCount(); ++i) {
        fullNail[i] = image(limbLayer, lk.nails[i].full);
        cutNail[i] = image(limbLayer, lk.nails[i].cut);
        cutNail[i]->applyHidden(true);
    }
    rig.breathe(bodyLayer);
    scheduleMouthAnimation();

    panelImage = kit::image(contentLayer, "panel.png", 384, 30);
    toolPanel = kit::clearLayer(contentLayer, 768, 100, 0, 0);
    brushIcon = kit::image(toolPanel, "brush.png", 105, 80);
    cutterIcon = kit::image(toolPanel, "nail-cutter.png", 270, 75);
    // The cutter is parked by position, not hidden, because hit() also matches hidden nodes.
    // showNailCutter brings it in and completeNails sends it away.
    nailCutter = kit::image(this, "Nail_Cutter_animation2.png", lk.cutterParkedAt.x, lk.cutterParkedAt.y);
    injectionIcon = kit::image(toolPanel, "injection.png", 450, 80);
    playAreaIndicator = kit::image(this, "playarea_indicate.png", 320, 430);
    playAreaIndicator->applyHidden(true);
    grayHint = kit::image(this, "injection_gray_hint.png", 185, 465);
    grayHint->applyRotation(105);
    grayHint->applyHidden(true);
    // This corner and the plunger's place on the next line are repeated as kSyringeHome and
    // kPlungerHome in care_nails.cpp, which puts the parts back there. Change them together.
    injectionLayer = kit::clearLayer(this, 287, 80, 300, 30);
    injectionPart3 = kit::image(injectionLayer, "injection_part3.png", 210, 0);
    injectionPart3->applyAnchorPoint(1, 1);
    injectionPart3->applyRotation(90);
    injectionPart1 = kit::image(injectionLayer, "injection_part1.png", 180, 40);
    injectionPart1->applyRotation(90);
    injectionPart2 = kit::image(injectionLayer, "injection_part2.png", 240, 40);
    injectionPart2->applyAlpha(100);
    injectionPart2->applyRotation(90);
    // The liquid shrinks towards this anchor as injectionPressed lowers its y-scale by 0.038 a
    // move. From a scale of 1, 26 moves leave 0.012, the 27th gives 0, and the next one starts the
    // timer that puts the syringe away.
    injectionPart2->applyAnchorPoint(0.5f, 0.77f);
    injectionLayer->applyHidden(true);
    injectionLayer->applyRotation(15);
    bowl = kit::image(this, "blank_Bowl_phase2.png", 640, 80);
    bowl->applyHidden(true);
    foodIcon = kit::image(toolPanel, "food.png", 640, 80);
    // This is the drawing order, later fruits over earlier ones. Storing at n - 1 keeps the
    // numbering independent of it.
    for (int n : {6, 5, 2, 4, 3, 1}) {
        char file[32];
        std::snprintf(file, sizeof file, "FRUIT(%d).png", n);
        Vec2 home = fruitHome(n);
        MoxImage* f = kit::image(this, file, home.x, home.y, 1);
        f->applyHidden(true);
        fruit[n - 1] = f;
    }
    for (MoxImage* f : fruit) f->applyAnchorPoint(0.5f, 1);
    // Scheduled to repeat, yet it fires once: pulsePanel unschedules it on the first call.
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::main_Panel_Button), 3, stage::kRepeatForever, 3);
}

// --- idle animation and the character -------------------------------------------------------

void CareScene::stopSwayAndBreathing() {
    bodyLayer->stopAllActions();
    headLayer->stopAllActions();
}

void CareScene::pulsePanel() {
    toolPanel->runAction(
        MoxSequence::applyWithTwoActions(MoxScaleTo::applyScale(0.3f, 1.03f), MoxScaleTo::applyScale(0.3f, 1.f)));
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::main_Panel_Button));
}

namespace {
// The mouth closes and opens again, half a second each.
stage::Animate* mouthFrames() { return kit::frames("mouth_animation-%d.png", 2, 1, 0.5f); }
}  // namespace

// Every 10 s the mouth closes for half a second, the yellow teeth flattening
// with it; they come back a little taller.
void CareScene::animateMouth() {
    Vec2 s = splishmoor::designScale();
    // The near-zero durations make the teeth jump, and the 0.5 s wait matches the closed mouth
    // frame. The scales are absolute, so repeats do not add up: with s.y = 2 the teeth go to 0.4
    // and always return to 2.02.
    yellowTeeth->runAction(MoxSequence::applySequence(MoxScaleTo::applyScale(0.0001f, s.x, s.y * 0.2f),
                                                      MoxDelayTime::applyDelayTime(0.5f),
                                                      MoxScaleTo::applyScale(0.001f, s.x, s.y * 1.01f), nullptr));
    if (mouth) mouth->runAction(mouthFrames());
}

void CareScene::scheduleMouthAnimation() {
    // Without a mouth sprite the timer never starts, so the teeth do not flatten either.
    if (!mouth) return;
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::main_Mouth_Animation), 10, stage::kRepeatForever, 10);
}

void CareScene::unscheduleMouthAnimation() {
    if (mouth) MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::main_Mouth_Animation));
}

void CareScene::stopMouth() {
    // Ends the idle loop and chewing alike, but not the 10 s timer, which needs
    // unscheduleMouthAnimation. The frame showing at that moment stays.
    if (mouth) mouth->stopAllActions();
}

void CareScene::showOpenMouth() {
    if (mouth) mouth->imageChange("mouth_animation-1.png");
}

// The idle loop replaces one already running, so loops never pile up.
void CareScene::startMouthIdle() {
    if (!mouth) return;
    // Only the tagged loop is stopped; chewing carries no tag and goes on.
    mouth->stopActionByTag(kMouthIdleTag);
    // One round lasts 11 s: 10 s of waiting, then two frames of half a second.
    stage::Action* loop = MoxRepeatForever::applyRepeatForever(
        MoxSequence::applyWithTwoActions(MoxDelayTime::applyDelayTime(10), mouthFrames()));
    loop->setTag(kMouthIdleTag);
    mouth->runAction(loop);
}

void CareScene::chew() {
    // 25 rounds of 1 s each, so chewing lasts 25 s unless stopMouth cuts it short.
    if (mouth) mouth->runAction(MoxRepeat::applyRepeat(mouthFrames(), 25));
}

// A face mood moves the teeth with the face; only a normal face blinks.
void CareScene::showMood(kit::Mood mood) {
    if (!look_.facesByTool) return;
    rig.showMood(mood);
    // The mood's number is the index, so teethAt must list its places in the order of kit::Mood.
    Vec2 teeth = look_.teethAt[static_cast<int>(mood)];
    if (whiteTeeth) whiteTeeth->setPosition(teeth);
    yellowTeeth->setPosition(teeth);
    if (mood == kit::Mood::Normal)
        startBlinking();
    else
        rig.stopBlinking();
}

// After the injection and after a meal the face is normal again, but the
// teeth stay where the last mood put them.
void CareScene::relaxFace() {
    if (!look_.facesByTool) return;
    rig.showMood(kit::Mood::Normal);
    startBlinking();
}

// --- touch frame ---------------------------------------------------------------------------

void CareScene::touchesBegan(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    // Stored before anything else, because hit() and the grab methods read touchPoint rather than
    // take a parameter.
    touchPoint = firstTouch(touches);
    iconTouchBegan();
    switch (sub_pnl_img) {
    case Tool::Brush: grabBrush(); break;
    case Tool::NailCutter: grabNailCutter(); break;
    case Tool::Injection:
    case Tool::InjectionPlaced: grabInjection(); break;
    case Tool::Food: grabFruit(); break;
    case Tool::None: break;
    }
    // injectionPressed measures its stroke from here: after a start at x = 80, a move to 90 can
    // count and one to 70 cannot.
    touchStart = touchPoint;
    stage::log("%f %f", touchPoint.x, touchPoint.y);
}

void CareScene::touchesMoved(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    rig.follow(touchPoint);
    // The eyes follow every move, but a tool reacts only once its grab has set this flag.
    // injectionMoved may switch the tool to InjectionPlaced, so the next move of the same drag
    // already presses the plunger.
    if (sub_pnl_img_flag) {
        switch (sub_pnl_img) {
        case Tool::Brush: brushMoved(); break;
        case Tool::NailCutter: nailCutterMoved(); break;
        case Tool::Injection: injectionMoved(); break;
        case Tool::InjectionPlaced: injectionPressed(); break;
        case Tool::Food: fruitMoved(); break;
        case Tool::None: break;
        }
    }
    stage::log("%f %f", touchPoint.x, touchPoint.y);
}

// The sections run in order, each on the state the ones before left.
void CareScene::touchesEnded(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    rig.restEyes();
    // Without a reacting icon or a grabbed tool, a lift only rests the eyes.
    if (pnl_flag) {
        if (pnl_btn_touch == Tool::Brush) {
            if (iconSelected(Tool::Brush, brushIcon)) selectBrush();
        } else if (holding(Tool::Brush)) {
            brushStrokeEnded();
        }
        // The else keeps the lift that selects the cutter from also counting as a release of it.
        if (pnl_btn_touch == Tool::NailCutter) {
            if (iconSelected(Tool::NailCutter, cutterIcon)) selectNailCutter();
        } else if (holding(Tool::NailCutter)) {
            nailCutterReleased();
        }
        if (iconSelected(Tool::Injection, injectionIcon)) selectInjection();
        // A syringe that never snapped on goes home here. Once snapped it is InjectionPlaced,
        // fails this test and stays on the arm for pressReleased.
        if (holding(Tool::Injection)) injectionReleased();
        if (sub_pnl_img == Tool::InjectionPlaced) pressReleased();
        if (iconSelected(Tool::Food, foodIcon)) selectFood();
        if (sub_pnl_img == Tool::Food) fruitReleased();
        logToolState();
    }
    stage::log("%f %f", touchPoint.x, touchPoint.y);
}

// The flags print as 10 when set, as they always have.
void CareScene::logToolState() const {
    auto flag = [](bool set) { return set ? 10 : 0; };
    stage::log("sub_pnl_img = %d", static_cast<int>(sub_pnl_img));
    stage::log("pnl_flag=%d", flag(pnl_flag));
    stage::log("pnl_btn_touch=%d", static_cast<int>(pnl_btn_touch));
    stage::log("sub_pnl_img_flag = %d", flag(sub_pnl_img_flag));
}

void CareScene::freePanel() {
    // sub_pnl_img is left alone on purpose: putSyringeBack relies on the placed injection staying
    // active.
    pnl_flag = sub_pnl_img_flag = false;
    pnl_btn_touch = Tool::None;
}

void CareScene::clearToolState() {
    freePanel();
    sub_pnl_img = Tool::None;
}

// --- shared pieces ---------------------------------------------------------------------------

bool CareScene::soundOn() const { return splishmoor::soundIsOn(); }

void CareScene::click() { splishmoor::clickIfSoundOn(); }

// The reward, on the scene itself so that the zoom does not touch it; once
// per cycle of a task, which `shown` remembers.
void CareScene::starBurstOnce(bool& shown) {
    // shown refers to one of the task flags, which selecting the nail or injection tool sets back
    // to false for a new cycle.
    if (shown) return;
    kit::starBurst(this);
    ++starBursts;
    shown = true;
}

// A box in the node's parent's units, whether the node shows or not.
bool CareScene::hit(const stage::Node* node) const { return node->boundingBox().containsPoint(touchPoint); }

Vec2 CareScene::design(float x, float y) const { return splishmoor::designPoint(x, y); }

// A region of design units in window units: the regions are compared with
// window points (the brush's, the cutter's, a fruit's).
CareBox CareScene::inWindow(const CareBox& b) const {
    // With a design scale of 2, a region from x = 100 to 150 becomes 200 to 300.
    Vec2 s = splishmoor::designScale();
    return {b.minX * s.x, b.maxX * s.x, b.minY * s.y, b.maxY * s.y};
}
