// The care scene's looks of both characters, its node tree, the idle
// animation, the touch frame and the small pieces every task shares.
#include "game/activities/care/care_scene.h"

#include <cstdio>

#include "engine/base/log.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/screens/screen_kit.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"
#include "game/toolkit/mox_values.h"

using stage::Vec2;

// --- the two characters ----------------------------------------------------------

namespace {

constexpr CareNail kRhinoNails[] = {
    {{"FNL1.png", {330, 175}, 0.26f}, {"CNL1.png", {330, 180}, 0.26f}, {190, 270, 310, 360}, 0.3f},
    {{"FNL2.png", {355, 177}, 0.26f}, {"CNL2.png", {355, 180}, 0.26f}, {280, 345, 310, 360}, 0.2f},
    {{"FNL3.png", {385, 177}, 0.26f}, {"CNL3.png", {385, 180}, 0.26f}, {360, 450, 310, 360}, 0.2f},
    {{"FNR1.png", {417, 177}, 0.26f}, {"CNR1.png", {417, 180}, 0.26f}, {470, 540, 310, 360}, 0.2f},
    {{"FNR2.png", {445, 175}, 0.26f}, {"CNR2.png", {445, 180}, 0.26f}, {555, 630, 310, 360}, 0.2f},
    {{"FNR3.png", {472, 175}, 0.26f}, {"CNR3.png", {472, 180}, 0.26f}, {640, 750, 310, 360}, 0.2f},
};

constexpr CareNail kElephantNails[] = {
    {{"elp_full_nail1.png", {293, 173}, 0.3f}, {"elp_cut_nail1.png", {293, 173}, 0.3f}, {100, 145, 310, 345}, 0.3f},
    {{"elp_full_nail2.png", {315, 168}, 0.3f}, {"elp_cut_nail2.png", {315, 170}, 0.3f}, {165, 210, 300, 340}, 0.2f},
    {{"elp_full_nail3.png", {335, 168}, 0.3f}, {"elp_cut_nail3.png", {335, 172}, 0.3f}, {225, 265, 295, 325}, 0.2f},
    {{"elp_full_nail4.png", {352, 177}, 0.3f}, {"elp_cut_nail4.png", {353, 182}, 0.3f}, {280, 320, 325, 350}, 0.3f},
    {{"elp_full_nail5.png", {363, 195}, 0.25f}, {"elp_cut_nail5.png", {363, 195}, 0.7f}, {305, 350, 375, 405}, 0.2f},
    {{"elp_full_nail6.png", {382, 206}, 0.25f}, {"elp_cut_nail6.png", {382, 206}, 0.25f}, {360, 410, 410, 445}, 0.2f},
    {{"elp_full_nail7.png", {400, 170}, 0.3f}, {"elp_cut_nail7.png", {400, 170}, 0.3f}, {415, 465, 305, 340}, 0.2f},
    {{"elp_full_nail8.png", {422, 160}, 0.3f}, {"elp_cut_nail8.png", {422, 165}, 0.3f}, {480, 525, 275, 305}, 0.2f},
    {{"elp_full_nail9.png", {441, 160}, 0.3f}, {"elp_cut_nail9.png", {441, 165}, 0.3f}, {540, 585, 270, 310}, 0.2f},
    {{"elp_full_nail10.png", {465, 170}, 0.3f}, {"elp_cut_nail10.png", {463, 175}, 0.3f}, {605, 665, 300, 335}, 0.2f},
    {{"elp_full_nail11.png", {473, 195}, 0.3f}, {"elp_cut_nail11.png", {473, 200}, 1.0f}, {635, 675, 380, 415}, 0.2f},
    {{"elp_full_nail12.png", {491, 205}, 0.3f}, {"elp_cut_nail12.png", {491, 207}, 0.3f}, {685, 740, 400, 450}, 0.2f},
};

CareLook makeRhino() {
    CareLook lk;
    lk.body = {{{"left_hand_phase2.png", {218, 455}}, {"right_hand_phase2.png", {570, 470}},
                {"body_phase2.png", {400, 365}}}};
    lk.face = {"Face_phase2.png", {380, 660}};
    lk.mouth = {"mouth_animation-1.png", {395, 495}};
    lk.yellowTeeth = {"yello-teeth.png", {445, 516}};
    lk.yellowTeethAnchor = {1, 1};
    lk.leftEye = {349, 705};
    lk.rightEye = {418, 712};
    lk.eyeBlink = {"rhn_eye-1_select_screen.png", {386, 710}};
    lk.bubbleAt = {{{370, 495}, {420, 495}}};
    lk.nails = kRhinoNails;
    lk.brushRegion = {{{490, 660, 325, 395}, {690, 740, 305, 400}}};
    lk.foamAt = {{{410, 495}, {410, 495}}};
    lk.captureZone = {265, 540, 360, 570};
    lk.mouthPoint = {390, 505};
    return lk;
}

CareLook makeElephant() {
    CareLook lk;
    lk.backgroundZooms = true;
    lk.body = {{{"Elp_Back-Lag.png", {405, 275}}, {"Elp_Front-Lag.png", {380, 245}}, {"Body_dressup.png", {400, 445}}}};
    lk.whiteTeeth = {"elp_full-character-teeth.png", {370, 425}};
    lk.yellowTeeth = {"elp_full-character-yellow-teeth.png", {370, 425}};
    lk.teethUnderFace = true;
    lk.face = {"Elp_Normal_dressup.png", {395, 500}};
    lk.eyeballFile = "elp_Eye_Ball.png";
    lk.leftEye = {350, 570};
    lk.rightEye = {435, 570};
    lk.eyeBlink = {"elp_eye-1_select_screen.png", {393, 570}};
    lk.blinkByTimer = true;
    lk.blinkPeriod = 5;
    lk.blinkPattern = "elp_eye-%d_select_screen.png";
    lk.blinkFirst = 6;
    lk.blinkLast = 1;
    lk.blinkEndsOnFirst = false;
    lk.blinkFrameDelay = 0.01f;
    lk.bubbleAt = {{{305, 410}, {430, 420}}};
    lk.bubbleRotation = 90;
    lk.nails = kElephantNails;
    lk.cutterParkedAt = {20000, 25000};
    lk.brushZoom = 2;
    lk.brushRegion = {{{395, 460, 160, 250}, {625, 720, 170, 265}}};
    lk.brushPauseDelay = {0.2f, 1.f};
    lk.offRegionClearsBrushFlags = false;
    lk.brushPauseStopsAll = true;
    lk.lastStrokeClicks = true;
    lk.foamAt = {{{305, 410}, {425, 415}}};
    lk.foamCount = 2;
    lk.captureZone = {320, 530, 310, 520};
    lk.mouthPoint = {430, 435};
    lk.eatsBelowMouthPoint = true;
    lk.hasMoods = true;
    lk.moods = {{{"Elp_Normal_dressup.png", {370, 425}, {393, 570}},
                 {"Elp_Sad_dressup.png", {380, 430}, {378, 570}},
                 {"Elp_Happy_dressup.png", {375, 510}, {390, 563}}}};
    return lk;
}

constexpr Vec2 kFruitHomes[CareScene::kFruits] = {{630, 135}, {580, 140}, {680, 130},
                                                  {660, 160}, {705, 150}, {620, 160}};

// Scales a node to the design scale times f.
void designScaled(stage::Node* node, float f = 1.f) {
    Vec2 s = splishmoor::designScale();
    node->setScaleX(s.x * f);
    node->setScaleY(s.y * f);
}

MoxImage* image(stage::Node* parent, const CarePiece& p) {
    Vec2 at = splishmoor::designPoint(p.at.x, p.at.y);
    MoxImage* img = MoxImage::imageAdd(parent, p.file, at.x, at.y);
    designScaled(img, p.scale);
    return img;
}

MoxImage* image(stage::Node* parent, const char* file, float x, float y) { return image(parent, {file, {x, y}}); }

MoxLayer* clearLayer(stage::Node* parent, float w, float h, float x, float y) {
    Vec2 size = splishmoor::designPoint(w, h), at = splishmoor::designPoint(x, y);
    MoxLayer* l = MoxLayer::layerAdd(parent, 0, 0, 0, 0, size.x, size.y);
    l->applyPosition(at.x, at.y);
    return l;
}

Vec2 firstTouch(const stage::TouchSet& touches) { return touches.empty() ? Vec2() : touches.front()->getLocation(); }

}  // namespace

const CareLook& CareLook::rhino() {
    static const CareLook look = makeRhino();
    return look;
}

const CareLook& CareLook::elephant() {
    static const CareLook look = makeElephant();
    return look;
}

Vec2 CareScene::fruitHome(int n) { return kFruitHomes[n - 1]; }

// --- the node tree --------------------------------------------------------------------

void CareScene::buildCare() {
    const CareLook& lk = look_;
    MoxSound::stopAllEffects();

    contentLayer = clearLayer(this, 768, 1024, 0, 0);
    if (lk.backgroundZooms && background) {
        // The background goes into the zooming layer, under everything else.
        background->retain();
        background->removeFromParent(false);
        contentLayer->addChild(background);
        background->release();
    }
    bodyLayer = clearLayer(contentLayer, 768, 1024, 0, 0);
    limbLayer = clearLayer(bodyLayer, 768, 1024, 0, 0);
    headLayer = clearLayer(bodyLayer, 768, 1024, 0, 0);
    for (const CarePiece& p : lk.body) image(limbLayer, p);

    auto addTeeth = [&] {
        if (lk.whiteTeeth.file) whiteTeeth = image(headLayer, lk.whiteTeeth);
        yellowTeeth = image(headLayer, lk.yellowTeeth);
        yellowTeeth->applyAnchorPoint(lk.yellowTeethAnchor.x, lk.yellowTeethAnchor.y);
    };
    if (lk.teethUnderFace) addTeeth();
    face = image(headLayer, lk.face);
    if (lk.mouth.file) mouth = image(headLayer, lk.mouth);
    leftEyeball = image(headLayer, lk.eyeballFile, lk.leftEye.x, lk.leftEye.y);
    rightEyeball = image(headLayer, lk.eyeballFile, lk.rightEye.x, lk.rightEye.y);
    leftEyeRest = splishmoor::designPoint(lk.leftEye.x, lk.leftEye.y);
    rightEyeRest = splishmoor::designPoint(lk.rightEye.x, lk.rightEye.y);
    eyeBlink = image(headLayer, lk.eyeBlink);
    startBlink();
    if (!lk.teethUnderFace) addTeeth();

    toothbrush = image(this, "tooth_brush1.png", 470, 250);
    toothbrush->applyHidden(true);
    // The paste sits on the bristles, in the brush's own units.
    pest = MoxImage::imageAdd(toothbrush, "pest.png", 90, 200);
    pest->applyAnchorPoint(0.5f, 0);
    for (int s = 0; s < 2; ++s) {
        bubbles[s] = image(contentLayer, {"pest_bubble1.png", lk.bubbleAt[s], 0.5f});
        bubbles[s]->applyRotation(lk.bubbleRotation);
        bubbles[s]->applyHidden(true);
        bubbles[s]->applyAlpha(0);
    }
    startSway();

    for (int i = 0; i < nailCount(); ++i) {
        fullNail[i] = image(limbLayer, lk.nails[i].full);
        cutNail[i] = image(limbLayer, lk.nails[i].cut);
        cutNail[i]->applyHidden(true);
    }
    startBreathing();
    scheduleMouthAnimation();

    panelImage = image(contentLayer, "panel.png", 384, 30);
    toolPanel = clearLayer(contentLayer, 768, 100, 0, 0);
    brushIcon = image(toolPanel, "brush.png", 105, 80);
    cutterIcon = image(toolPanel, "nail-cutter.png", 270, 75);
    nailCutter = image(this, "Nail_Cutter_animation2.png", lk.cutterParkedAt.x, lk.cutterParkedAt.y);
    injectionIcon = image(toolPanel, "injection.png", 450, 80);
    playAreaIndicator = image(this, "playarea_indicate.png", 320, 430);
    playAreaIndicator->applyHidden(true);
    grayHint = image(this, "injection_gray_hint.png", 185, 465);
    grayHint->applyRotation(105);
    grayHint->applyHidden(true);
    injectionLayer = clearLayer(this, 287, 80, 300, 30);
    injectionPart3 = image(injectionLayer, "injection_part3.png", 210, 0);
    injectionPart3->applyAnchorPoint(1, 1);
    injectionPart3->applyRotation(90);
    injectionPart1 = image(injectionLayer, "injection_part1.png", 180, 40);
    injectionPart1->applyRotation(90);
    injectionPart2 = image(injectionLayer, "injection_part2.png", 240, 40);
    injectionPart2->applyAlpha(100);
    injectionPart2->applyRotation(90);
    injectionPart2->applyAnchorPoint(0.5f, 0.77f);
    injectionLayer->applyHidden(true);
    injectionLayer->applyRotation(15);
    bowl = image(this, "blank_Bowl_phase2.png", 640, 80);
    bowl->applyHidden(true);
    foodIcon = image(toolPanel, "food.png", 640, 80);
    for (int n : {6, 5, 2, 4, 3, 1}) {
        char file[32];
        std::snprintf(file, sizeof file, "FRUIT(%d).png", n);
        Vec2 home = fruitHome(n);
        MoxImage* f = image(this, file, home.x, home.y);
        f->applyZOrder(1);
        f->applyHidden(true);
        fruit[n - 1] = f;
    }
    for (MoxImage* f : fruit) f->applyAnchorPoint(0.5f, 1);
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::main_Panel_Button), 3, stage::kRepeatForever, 3);
}

// --- idle animation and the character -------------------------------------------------------
// The character's moving pieces: kept together here so the shared character
// rig can take their place.

stage::Animate* CareScene::blinkFrames() const {
    const CareLook& lk = look_;
    MoxArray* names = MoxArray::create();
    int step = lk.blinkFirst <= lk.blinkLast ? 1 : -1;
    for (int i = lk.blinkFirst;; i += step) {
        names->setObject(MoxString::stringWithFormat(lk.blinkPattern, i));
        if (i == lk.blinkLast) break;
    }
    if (lk.blinkEndsOnFirst) names->setObject(MoxString::stringWithFormat(lk.blinkPattern, lk.blinkFirst));
    return MoxFrameAnimation::applyFrame(lk.blinkFrameDelay, names);
}

void CareScene::startBlink() {
    if (look_.blinkByTimer) {
        MoxTimer::MoxSchedule(this, schedule_selector(CareScene::eye_animation), look_.blinkPeriod,
                              stage::kRepeatForever, look_.blinkPeriod);
        return;
    }
    eyeBlink->runAction(MoxRepeatForever::applyRepeatForever(
        MoxSequence::applyWithTwoActions(MoxDelayTime::applyDelayTime(look_.blinkPeriod), blinkFrames())));
}

void CareScene::blinkOnce() { eyeBlink->runAction(blinkFrames()); }

void CareScene::startSway() {
    headLayer->runAction(MoxRepeatForever::applyRepeatForever(
        MoxSequence::applyWithTwoActions(MoxRotateTo::applyRotate(2, -1), MoxRotateTo::applyRotate(2, 1))));
}

void CareScene::startBreathing() {
    bodyLayer->runAction(MoxRepeatForever::applyRepeatForever(
        MoxSequence::applyWithTwoActions(MoxScaleTo::applyScale(2, 0.99f), MoxScaleTo::applyScale(2, 1.01f))));
}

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
stage::Animate* mouthFrames() {
    MoxArray* names = MoxArray::create();
    names->setObject(MoxString::string("mouth_animation-2.png"));
    names->setObject(MoxString::string("mouth_animation-1.png"));
    return MoxFrameAnimation::applyFrame(0.5f, names);
}
}  // namespace

// Every 10 s the mouth closes for half a second, the yellow teeth flattening
// with it; they come back a little taller.
void CareScene::animateMouth() {
    Vec2 s = splishmoor::designScale();
    yellowTeeth->runAction(MoxSequence::applySequence(MoxScaleTo::applyScale(0.0001f, s.x, s.y * 0.2f),
                                                      MoxDelayTime::applyDelayTime(0.5f),
                                                      MoxScaleTo::applyScale(0.001f, s.x, s.y * 1.01f), nullptr));
    if (mouth) mouth->runAction(mouthFrames());
}

void CareScene::scheduleMouthAnimation() {
    if (!mouth) return;
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::main_Mouth_Animation), 10, stage::kRepeatForever, 10);
}

void CareScene::unscheduleMouthAnimation() {
    if (mouth) MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::main_Mouth_Animation));
}

void CareScene::stopMouth() {
    if (mouth) mouth->stopAllActions();
}

void CareScene::showOpenMouth() {
    if (mouth) mouth->imageChange("mouth_animation-1.png");
}

// The idle loop replaces one already running, so loops never pile up.
void CareScene::startMouthIdle() {
    if (!mouth) return;
    mouth->stopActionByTag(kMouthIdleTag);
    stage::Action* loop = MoxRepeatForever::applyRepeatForever(
        MoxSequence::applyWithTwoActions(MoxDelayTime::applyDelayTime(10), mouthFrames()));
    loop->setTag(kMouthIdleTag);
    mouth->runAction(loop);
}

void CareScene::chew() {
    if (mouth) mouth->runAction(MoxRepeat::applyRepeat(mouthFrames(), 25));
}

void CareScene::eyesFollow() {
    leftEyeball->setPosition(leftEyeRest + (touchPoint - leftEyeRest) * 0.03f);
    rightEyeball->setPosition(rightEyeRest + (touchPoint - rightEyeRest) * 0.03f);
}

void CareScene::eyesRest() {
    leftEyeball->setPosition(leftEyeRest);
    rightEyeball->setPosition(rightEyeRest);
}

// A face mood moves the teeth and the eyes with the face; only a normal face blinks.
void CareScene::showMood(Mood m) {
    if (!look_.hasMoods) return;
    const CareMood& mood = look_.moods[m];
    face->imageChange(mood.face);
    Vec2 teeth = design(mood.teethAt.x, mood.teethAt.y);
    if (whiteTeeth) whiteTeeth->setPosition(teeth);
    yellowTeeth->setPosition(teeth);
    eyeBlink->setPosition(design(mood.blinkAt.x, mood.blinkAt.y));
    if (m == kNormal)
        startBlink();
    else
        MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::eye_animation));
}

// After the injection and after a meal the face is normal again, but the
// teeth stay where the last mood put them.
void CareScene::relaxFace() {
    if (!look_.hasMoods) return;
    const CareMood& normal = look_.moods[kNormal];
    face->imageChange(normal.face);
    eyeBlink->setPosition(design(normal.blinkAt.x, normal.blinkAt.y));
    startBlink();
}

// --- touch frame ---------------------------------------------------------------------------

void CareScene::touchesBegan(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    iconTouchBegan();
    switch (sub_pnl_img) {
    case kBrush: grabBrush(); break;
    case kNailCutter: grabNailCutter(); break;
    case kInjection:
    case kInjectionPlaced: grabInjection(); break;
    case kFood: grabFruit(); break;
    default: break;
    }
    touchStart = touchPoint;
    stage::log("%f %f", touchPoint.x, touchPoint.y);
}

void CareScene::touchesMoved(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    eyesFollow();
    if (sub_pnl_img_flag == kSet) {
        switch (sub_pnl_img) {
        case kBrush: brushMoved(); break;
        case kNailCutter: nailCutterMoved(); break;
        case kInjection: injectionMoved(); break;
        case kInjectionPlaced: injectionPressed(); break;
        case kFood: fruitMoved(); break;
        default: break;
        }
    }
    stage::log("%f %f", touchPoint.x, touchPoint.y);
}

// The sections run in order, each on the state the ones before left.
void CareScene::touchesEnded(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    eyesRest();
    if (pnl_flag == kSet) {
        if (pnl_btn_touch == kBrush) {
            if (iconSelected(kBrush, brushIcon)) selectBrush();
        } else if (sub_pnl_img_flag == kSet && sub_pnl_img == kBrush) {
            brushStrokeEnded();
        }
        if (pnl_btn_touch == kNailCutter) {
            if (iconSelected(kNailCutter, cutterIcon)) selectNailCutter();
        } else if (sub_pnl_img_flag == kSet && sub_pnl_img == kNailCutter) {
            nailCutterReleased();
        }
        if (iconSelected(kInjection, injectionIcon)) selectInjection();
        if (sub_pnl_img_flag == kSet && sub_pnl_img == kInjection) injectionReleased();
        if (sub_pnl_img == kInjectionPlaced) pressReleased();
        if (iconSelected(kFood, foodIcon)) selectFood();
        if (sub_pnl_img == kFood) fruitReleased();
        logToolState();
    }
    stage::log("%f %f", touchPoint.x, touchPoint.y);
}

void CareScene::logToolState() const {
    stage::log("sub_pnl_img = %d", sub_pnl_img);
    stage::log("pnl_flag=%d", pnl_flag);
    stage::log("pnl_btn_touch=%d", pnl_btn_touch);
    stage::log("sub_pnl_img_flag = %d", sub_pnl_img_flag);
}

// --- shared pieces ---------------------------------------------------------------------------

bool CareScene::soundOn() const { return splishmoor::soundIsOn(); }

void CareScene::click() { splishmoor::clickIfSoundOn(); }

// The reward, on the scene itself so that the zoom does not touch it.
void CareScene::starBurst() {
    Vec2 at = design(384, 512);
    MoxParticle* stars = MoxParticle::particleAdd(this, "starsExplosion.plist", at.x, at.y);
    designScaled(stars);
    stars->applyZOrder(5);
    ++starBursts;
}

// A box in the node's parent's units, whether the node shows or not.
bool CareScene::hit(const stage::Node* node) const { return node->boundingBox().containsPoint(touchPoint); }

Vec2 CareScene::design(float x, float y) const { return splishmoor::designPoint(x, y); }

// Stopping the loop does not wait for the sound switch: a loop paused by the
// switch and left would play again, for ever, once sound is back.
void CareScene::stopBrushLoop() {
    if (brushSoundId == 0) return;
    MoxSound::stopEffect(brushSoundId);
    brushSoundId = 0;
}

void CareScene::onExitTransitionDidStart() {
    stopBrushLoop();
    CareChrome::onExitTransitionDidStart();
}

void CareScene::onExit() {
    stopBrushLoop();
    CareChrome::onExit();
}
