// The bath's node tree, its idle animations, the hint hand, the star burst
// and the small pieces every tool shares.
#include "game/activities/bath/bath_scene.h"

#include <cmath>
#include <cstdio>

#include "engine/director/director.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"
#include "game/toolkit/mox_values.h"

using stage::Vec2;

namespace {

constexpr int kLatherRows = 10;
constexpr int kLatherPerRow = 5;

// Scales a node to the design scale times (fx, fy).
void designScaled(stage::Node* node, float fx = 1.f, float fy = 1.f) {
    Vec2 s = splishmoor::designScale();
    node->setScaleX(s.x * fx);
    node->setScaleY(s.y * fy);
}

MoxImage* image(stage::Node* parent, const char* file, float x, float y, int z = 0) {
    MoxImage* img = MoxImage::imageAdd(parent, file, x, y);
    designScaled(img);
    if (z != 0) img->applyZOrder(z);
    return img;
}

MoxParticle* particle(stage::Node* parent, const char* file, float x, float y, float rotation = 0) {
    MoxParticle* p = MoxParticle::particleAdd(parent, file, x, y);
    designScaled(p);
    p->applyRotation(rotation);
    return p;
}

MoxLayer* clearLayer(stage::Node* parent, float w, float h, float x, float y) {
    MoxLayer* l = MoxLayer::layerAdd(parent, 0, 0, 0, 0, w, h);
    l->applyPosition(x, y);
    return l;
}

}  // namespace

void BathScene::buildBath() {
    const BathLook& lk = look_;
    MoxSound::stopAllEffects();
    shelfBoard = image(this, "PHASE1_SHELF.png", 384, 35);
    tubBack = image(this, "TUB-1.png", 410, 260);
    tapStream = image(this, "water_anim1.png", lk.tapStreamAt.x, lk.tapStreamAt.y);
    tapStream->applyHidden(true);
    tapSplash = image(this, "water_punching1.png", 240, 340);
    tapSplash->applyHidden(true);

    // The character breathes: everything in bodyLayer swells and shrinks.
    bodyLayer = clearLayer(this, 768, 1024, 0, 0);
    bodyLayer->runAction(MoxRepeatForever::applyRepeatForever(MoxSequence::applyWithTwoActions(
        MoxScaleTo::applyScale(2, 1.01f), MoxScaleTo::applyScale(2, 0.99f))));
    limbLayer = clearLayer(bodyLayer, 768, 1024, 0, 0);
    headLayer = clearLayer(bodyLayer, 768, 1024, 0, 0);
    if (lk.hairUnderFace) buildHair();
    buildBody();
    face = image(headLayer, lk.faceFile, lk.faceAt.x, lk.faceAt.y);
    leftEyeball = image(headLayer, lk.eyeballFile, lk.leftEyeAt.x, lk.leftEyeAt.y);
    rightEyeball = image(headLayer, lk.eyeballFile, lk.rightEyeAt.x, lk.rightEyeAt.y);
    leftEyeRest = lk.leftEyeRest;
    rightEyeRest = lk.rightEyeRest;
    addDirtMask();
    tubWater = image(this, "water1.png", 390, 325);
    tubWater->applyHidden(true);
    eyeBlink = image(headLayer, lk.eyesOpen, lk.eyeBlinkAt.x, lk.eyeBlinkAt.y);
    startBlinkTimer();

    // Parked particle systems: flowers and bubbles floating in the tub, and
    // the ones falling from the pouring tools (turned upside down).
    tubFlowers[0] = particle(this, "BLUEFLOWER_TUB.plist", 40000, 31000);
    tubFlowers[1] = particle(this, "GREENFLOWER_TUB.plist", 40000, 31000);
    tubFlowers[2] = particle(this, "PINKFLOWER_TUB.plist", 40000, 31000);
    fallingFlowers[0] = particle(this, "BlueFlower.plist", 30000, 30000, 180);
    fallingFlowers[1] = particle(this, "GreenFlower.plist", 30000, 30000, 180);
    fallingFlowers[2] = particle(this, "PinkFlower.plist", 30000, 30000, 180);
    tubBubbles[1] = particle(this, "GREENBUBBLE_TUB.plist", 40000, 31000);
    tubBubbles[2] = particle(this, "PINKBUBBLE_TUB.plist", 40000, 310000);
    tubBubbles[0] = particle(this, "BLUEBUBBLE_TUB.plist", 40000, 31000);
    fallingBubbles[0] = particle(this, "BlueBubble.plist", 30000, 30000, 180);
    fallingBubbles[1] = particle(this, "GreenBubble.plist", 30000, 30000, 180);
    fallingBubbles[2] = particle(this, "PinkBubble.plist", 30000, 30000, 180);

    shampooDrops = image(headLayer, "drops.png", 340, 640, 7);
    shampooDrops->setScaleX(0);
    shampooDrops->setScaleY(0);
    shampooDrops->applyAnchorPoint(0, 0);
    shampooDrops->applyHidden(true);

    // Lather: hidden until soap or shampoo reveals it; it breathes all along.
    Vec2 ds = splishmoor::designScale();
    auto breathe = [&](MoxImage* l, float ax, float ay, float bx, float by) {
        l->applyHidden(true);
        l->runAction(MoxRepeatForever::applyRepeatForever(MoxSequence::applyWithTwoActions(
            MoxScaleTo::applyScale(1, ds.x * ax, ds.y * ay), MoxScaleTo::applyScale(1, ds.x * bx, ds.y * by))));
    };
    int n = 0;
    for (float x : lk.latherTopX) lather[n++] = image(bodyLayer, "soap_bubble.png", x, lk.latherTopY);
    for (int row = 0; row < kLatherRows; ++row)
        for (int col = 0; col < kLatherPerRow; ++col)
            lather[n++] = image(bodyLayer, "soap_bubble.png", lk.latherRowsLeftX + 50.f * col,
                                lk.latherRowsTopY - 40.f * row);
    for (float y : {lk.headLatherY1, lk.headLatherY2})
        for (int col = 0; col < 5; ++col) lather[n++] = image(bodyLayer, "soap_bubble.png", 290.f + 40 * col, y);
    for (int i = 0; i < kBodyLather; ++i) breathe(lather[i], 0.98f, 0.98f, 1.02f, 1.02f);
    for (int i = kBodyLather; i < kLather; ++i) breathe(lather[i], 0.98f, 0.96f, 1.1f, 1.02f);

    // The shelf strip: three pages, sliding in from the left at start.
    shelfStrip = clearLayer(this, 2304, 200, -1536, 0);
    shelfStrip->applyZOrder(2);
    for (int p = 0; p < 3; ++p) shelfPages[p] = clearLayer(shelfStrip, 768, 100, 0, 0);
    shelfStrip->runAction(MoxMoveTo::applyMove(2, 0, 0));

    showerHead = image(this, "SHOWER.png", 515, 1215);
    startShowerHint();
    bool retina = stage::Director::instance().getFrameSize() == stage::Size(1536, 2048);
    showerSpray = MoxParticle::particleAdd(this, retina ? "watershower_retina.plist" : "WaterShower.plist", 380, 840);
    designScaled(showerSpray);
    showerSpray->applyHidden(true);

    tubFront = image(this, "TUB-2.png", 410, 260, 1);
    shelfFront = image(this, "SHELF_DUMMY.png", 373, 145);

    tapButton = MoxButtonImage::imageAdd("tab-1.png", "tab-1.png", this, menu_selector(BathScene::water_Tab_Clicked));
    if (tapButton) {
        designScaled(tapButton);
        MoxButton::btnAdd(tapButton, this, 157, 212);
    }

    if (!lk.hairUnderFace) buildHair();

    soap = image(shelfPages[0], "Soap.png", 150, 60, 1);
    shampooBottle = image(shelfPages[0], "shempoo_button.png", 410, 90, 2);
    dryer = image(shelfPages[0], "Dryer.1.png", 640, 90, 3);
    shelfPages[1]->applyPositionX(768);
    comb = image(shelfPages[1], "Comb.png", 150, 40, 1);
    trimmer = image(shelfPages[1], "Treemar.png", 410, 40, 2);
    bubbleBottle = image(shelfPages[1], "Bubble-Bottel Butten.png", 640, 90, 3);
    shelfPages[2]->applyPositionX(1536);
    flowerBowl = image(shelfPages[2], "Bowl1.png", 150, 60, 1);
    toyIcon = image(shelfPages[2], "TOYS1.png", 410, 80, 2);
    toy1 = image(this, "TOYS1.png", 410, 80, 5);
    toy1->applyHidden(true);
    toy2 = image(this, "TOYS2.png", 460000, 80, 5);
    toy2->applyHidden(true);
    toy3 = image(this, "TOYS3.png", 4000000, 80, 5);
    toy3->applyHidden(true);
    shelfStrip->applyZOrder(5);

    hintHand = image(this, "indication_hand.png", 250, 180, 6);
    placeTapHint();
}

// The six hairs of the tuft, fluttering slowly.
void BathScene::buildHair() {
    const BathLook& lk = look_;
    hairLayer = clearLayer(headLayer, 100, 30, lk.hairLayerAt.x, lk.hairLayerAt.y);
    hairLayer->applyRotation(lk.hairLayerRotation);
    char first[64];
    std::snprintf(first, sizeof first, lk.hairFrames, 1);
    for (int k = 0; k < kHairs; ++k) {
        hair[k] = image(hairLayer, first, 10.f + 15.f * k, 20);
        hair[k]->runAction(forever(frames(lk.hairFrames, 1, 2, 1.f)));
    }
    if (!lk.hairUnderFace) hairLayer->applyZOrder(1);
}

void BathScene::buildBody() { body = image(limbLayer, "PHASE1_BODY.png", 390, 295); }

void BathScene::addDirtMask() { dirtMask = image(bodyLayer, "DIRTY-MASK.png", 390, 405); }

// --- idle animations ---------------------------------------------------------

void BathScene::startBlinkTimer() {
    MoxTimer::MoxSchedule(this, schedule_selector(BathScene::eye_Animation), 5, stage::kRepeatForever, 1);
}

void BathScene::eye_Animation(float) {
    eyeBlink->runAction(frames(look_.blinkFrames, look_.blinkFirst, 1, look_.blinkDelay));
}

void BathScene::startShowerHint() {
    showerHead->runAction(MoxRepeatForever::applyRepeatForever(MoxSequence::applySequence(
        MoxDelayTime::applyDelayTime(3), MoxMoveBy::applyMove(0.5f, 0, -20), MoxMoveBy::applyMove(0.5f, 0, 20),
        nullptr)));
}

// The frames pattern % first .. last, counting down when first > last.
stage::Animate* BathScene::frames(const char* pattern, int first, int last, float delay) {
    MoxArray* names = MoxArray::create();
    int step = first <= last ? 1 : -1;
    for (int i = first;; i += step) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        names->setObject(MoxString::string(name));
        if (i == last) break;
    }
    return MoxFrameAnimation::applyFrame(delay, names);
}

stage::Action* BathScene::forever(stage::ActionInterval* action) {
    return MoxRepeatForever::applyRepeatForever(action);
}

void BathScene::restartSlowHair(MoxImage* h) {
    h->stopAllActions();
    h->runAction(forever(frames(look_.hairFrames, 1, 2, 1.f)));
}

// --- eyes --------------------------------------------------------------------

bool BathScene::insideEyeArea(Vec2 p) const {
    return p.x >= look_.eyeMinX && p.x <= look_.eyeMaxX && p.y >= look_.eyeMinY && p.y <= look_.eyeMaxY;
}

void BathScene::eyesTouchBegan() {
    if (!insideEyeArea(touchPoint)) return;
    MoxTimer::MoxPauseSchedulerAndActions(this);
    eyeBlink->imageChange(look_.eyesShut);
}

void BathScene::eyelidsMoved() {
    eyeBlink->imageChange(insideEyeArea(touchPoint) ? look_.eyesShut : look_.eyesOpen);
}

void BathScene::eyesTouchEnded() {
    eyeBlink->imageChange(look_.eyesOpen);
    MoxTimer::MoxResumeSchedulerAndActions(this);
}

// --- shared pieces -------------------------------------------------------------

bool BathScene::soundOn() const { return splishmoor::soundIsOn(); }

void BathScene::selectSoundOnce() {
    if (soundOn() && selectSoundPlayed == 0) {
        selectSoundId = MoxSound::playEffect("Object Select.m4a");
        selectSoundPlayed = 1;
    }
}

void BathScene::dropsReset() {
    shampooDrops->applyHidden(true);
    shampooDrops->setScaleX(0);
    shampooDrops->setScaleY(0);
    shampooDrops->runAction(MoxFadeOut::applyFadeOut(0.1f));
}

void BathScene::hideAllLather() {
    for (MoxImage* l : lather) l->applyHidden(true);
}

void BathScene::hideHeadLather() {
    for (int k = 1; k <= kHeadLather; ++k) headLather(k)->applyHidden(true);
}

void BathScene::showFace(const char* file) {
    if (file) face->imageChange(file);
}

bool BathScene::within10(const stage::Node* node) const {
    return std::fabs(touchPoint.x - node->getPositionX()) <= 10 && std::fabs(touchPoint.y - node->getPositionY()) <= 10;
}

// A hand rotated 90 bobs along x, one at rotation 0 along y.
void BathScene::placeHint(float x, float y, float rotation) {
    hintHand->applyPosition(x, y);
    hintHand->applyRotation(rotation);
    hintHand->stopAllActions();
    bool alongX = rotation == 90;
    float dx = alongX ? 10.f : 0.f, dy = alongX ? 0.f : 10.f;
    hintHand->runAction(MoxRepeatForever::applyRepeatForever(MoxSequence::applyWithTwoActions(
        MoxMoveBy::applyMove(0.2f, dx, dy), MoxMoveBy::applyMove(0.2f, -dx, -dy))));
}

void BathScene::parkHint(float x) { hintHand->applyPositionX(x); }

void BathScene::starBurst() {
    MoxParticle* stars = particle(this, "starsExplosion.plist", 384, 512);
    stars->applyZOrder(5);
    ++starBursts;
}

// Stopping a loop does not wait for the sound switch: a loop paused by the
// switch and left running would play again, for ever, once sound is back.
// Only the loops that run are stopped (the chrome may have stopped some
// already; stopping them twice is harmless).
void BathScene::stopLoopingSounds() {
    auto stop = [](unsigned& id) {
        if (id == 0) return;
        MoxSound::stopEffect(id);
        id = 0;
    };
    if (loopSoundOn == 1) {
        stop(soapSoundId);
        stop(showerSoundId);
        loopSoundOn = 0;
    }
    if (dryerSoundOn == 1) stop(dryerSoundId);
    if (trimmerSoundOn == 1) stop(trimmerSoundId);
    if (tapRunning == 1) stop(tapSoundId);
    if (toyStage == 3) stop(whaleSoundId);
    dryerSoundOn = 0;
    trimmerSoundOn = 0;
}

void BathScene::onExitTransitionDidStart() {
    stopLoopingSounds();
    BathChrome::onExitTransitionDidStart();
}

void BathScene::onExit() {
    stopLoopingSounds();
    BathChrome::onExit();
}
