// The water side of the bath: the tap that fills the tub, the bubble bottle
// and the flower bowl (one pouring tool with two tables) with their colour
// cycles, and the three toys that go into the filled tub one after the other
// and swim there.
#include "engine/base/log.h"
#include "game/activities/bath/bath_scene.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using namespace bath;
using kit::forever;
using kit::frames;
using stage::Vec2;

const BathScene::Pourer BathScene::kBubblePourer = {
    Tool::Bubbles, &BathScene::bubbleBottle, 150, 600, {40, 0}, {1, 2, 0},
    &BathScene::fallingBubbles, &BathScene::tubBubbles, &BathScene::bubbleColour, &BathScene::bubblesPouring,
    true, 0, 0, 0, schedule_selector(BathScene::fallBubble), schedule_selector(BathScene::make_Bubble_Fallen_1)};

const BathScene::Pourer BathScene::kFlowerPourer = {
    Tool::Flowers, &BathScene::flowerBowl, 180, 550, {90, -30}, {0, 1, 2},
    &BathScene::fallingFlowers, &BathScene::tubFlowers, &BathScene::flowerColour, &BathScene::flowersPouring,
    false, 1, 2, 1, schedule_selector(BathScene::fallFlower), schedule_selector(BathScene::make_Flower_Fallen_1)};

namespace {

// The pour pose over the tub: the tool tips towards the tub's middle, waits
// and tips back.
stage::Action* pourTilt(bool leftSide) {
    float first = leftSide ? 45.f : -45.f;
    return MoxSequence::applySequence(MoxRotateTo::applyRotate(1, first), MoxDelayTime::applyDelayTime(1),
                                      MoxRotateTo::applyRotate(0.5f, -first), nullptr);
}

constexpr Vec2 kLeftPose{250, 430}, kRightPose{500, 430};

}  // namespace

// --- tap and tub ---------------------------------------------------------------------

void BathScene::water_Tab_Clicked(stage::Ref*) {
    sounds.play(selectSound, "Object Select.m4a");
    hint.park();
    if (tapRunning == 0) {
        sounds.loop(tapSound, look().tapLoopFile);
        tapButton->runAction(MoxRotateTo::applyRotate(1, 180));
        tapStream->applyHidden(false);
        tapStream->runAction(forever(frames("water_anim%d.png", 1, 3, 0.1f)));
        tapRunning = 1;
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::water_Animation_Of_Water_Tab), 1, 1, 10);
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::water_Animation_Of_Tub), 1, 1, 3);
        return;
    }
    sounds.stop(tapSound);
    tapButton->runAction(MoxRotateTo::applyRotate(1, -180));
    tapStream->applyHidden(true);
    tapStream->stopAllActions();
    tapSplash->applyHidden(true);
    tapSplash->stopAllActions();
    tapRunning = 0;
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::water_Animation_Of_Water_Tab));
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::water_Animation_Of_Tub));
}

// Three seconds after the tap opened. It stays scheduled, so it runs a
// second time a second later and adds both animations again.
void BathScene::water_Animation_Of_Tub(float) {
    tubFilled = 1;
    tapSplash->applyHidden(false);
    tapSplash->runAction(forever(frames("water_punching%d.png", 1, 5, 0.3f)));
    tubWater->applyHidden(false);
    tubWater->runAction(forever(frames("water%d.png", 1, 3, 1.f)));
}

// The automatic shut-off, ten seconds after the tap opened. The water in the
// tub stays and the tap keeps its turn.
void BathScene::water_Animation_Of_Water_Tab(float) {
    sounds.stop(tapSound);
    tapStream->applyHidden(true);
    tapStream->stopAllActions();
    tapSplash->applyHidden(true);
    tapSplash->stopAllActions();
    tapRunning = 0;
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::water_Animation_Of_Water_Tab));
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::water_Animation_Of_Tub));
}

// --- the pouring tools ----------------------------------------------------------------

void BathScene::bubbleBottleStep() { pourStep(kBubblePourer); }
void BathScene::bubbleBottleRelease() { pourRelease(kBubblePourer); }
void BathScene::fallBubble(float) { pourFalls(kBubblePourer); }
void BathScene::make_Bubble_Fallen_1(float) { pourDone(kBubblePourer); }
void BathScene::flowerBowlStep() { pourStep(kFlowerPourer); }
void BathScene::flowerBowlRelease() { pourRelease(kFlowerPourer); }
void BathScene::fallFlower(float) { pourFalls(kFlowerPourer); }
void BathScene::make_Flower_Fallen_1(float) { pourDone(kFlowerPourer); }

// Carried while the tub has water (the bowl's page lets it move only then;
// the bottle stays on the shelf and the hand points at the tap).
void BathScene::pourStep(const Pourer& p) {
    MoxImage* tool = this->*p.node;
    hideAllLather();
    if (tubFilled == 0 && tapRunning == 0) hint.place(kTapHint);
    if (tubFilled != 1) return;
    if (touchPoint.y > 700) return;  // it stays where it is
    if (p.resetsDrops) dropsReset();
    bool overTub =
        touchPoint.y >= 350 && touchPoint.y <= 500 && touchPoint.x > p.zoneMinX && touchPoint.x < p.zoneMaxX;
    if (overTub) {
        hint.park();
        bool left = touchPoint.x <= 384;
        sounds.play(selectSound, "Object Select.m4a");
        if (p.poseZ) tool->applyZOrder(p.poseZ);
        Vec2 pose = left ? kLeftPose : kRightPose;
        tool->applyPosition(pose.x, pose.y);
        tool->runAction(pourTilt(left));
        toolTilted = true;
        toolHeld = false;  // the tool stays in the pose
        MoxTimer::MoxSchedule(this, p.falls, 1, 1, 1);
        this->*p.pouring = 1;
        return;
    }
    tool->applyFlipX(false);
    tool->applyRotation(0);
    toolTilted = false;
    toolHeld = true;
    int poured = this->*p.colour;
    if (poured == 1 || poured == 2) (this->*p.falling)[p.colourOfPour[poured - 1]]->applyPosition(kFallingPark.x, kFallingPark.y);
    this->*p.pouring = 0;
    if (p.carriedZ) tool->applyZOrder(p.carriedZ);
    selectSoundOnce();
    tool->applyPosition(touchPoint.x, touchPoint.y);
    hint.placeOnce(kTubHint);
    toolLiftedAway();
}

// A second after the pour pose: the pour falls if the tool still stands in
// the pose (a swipe of the shelf may have put it back).
void BathScene::pourFalls(const Pourer& p) {
    MoxImage* tool = this->*p.node;
    Vec2 at = tool->getPosition();
    bool left = at == kLeftPose, right = at == kRightPose;
    int& poured = this->*p.colour;
    if (left || right) {
        playPourSound();
        ++poured;
        hint.park();
        int colour = p.colourOfPour[poured - 1];
        float dx = left ? p.fallFrom.x : -p.fallFrom.x;
        (this->*p.falling)[colour]->applyPosition(at.x + dx, at.y + p.fallFrom.y);
        (this->*p.inTub)[colour]->applyPosition(kInTub.x, kInTub.y);
        MoxTimer::MoxSchedule(this, p.done, 1.5f, 1, 1.5f);
    }
    if (poured == 3) poured = 0;
    MoxTimer::MoxUnschedule(this, p.falls);
}

// Bottle and bowl pour with the same bubbling, cut short a moment later.
void BathScene::playPourSound() {
    if (!soundOn()) return;
    sounds.play(bubblesSound, "Bubbles.m4a");
    MoxTimer::MoxSchedule(this, schedule_selector(BathScene::stopBubbleSound), 1, 1, 1);
}

void BathScene::stopBubbleSound(float) {
    if (!soundOn()) return;
    MoxSound::stopEffect(bubblesSound.id);
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::stopBubbleSound));
}

// 1.5 s after the pour fell: the falling particles are parked and the tool
// goes home. The pouring flag keeps its value until the tool is lifted again.
void BathScene::pourDone(const Pourer& p) {
    for (MoxParticle* falling : this->*p.falling) falling->applyPosition(kFallingPark.x, kFallingPark.y);
    returnPouringTool(this->*p.node, shelfHome(p.tool), p.tool);
    MoxTimer::MoxUnschedule(this, p.done);
}

// Let go while carried (during a pour the tool does not follow the finger,
// so no release runs; it comes home through pourDone).
void BathScene::pourRelease(const Pourer& p) {
    MoxImage* tool = this->*p.node;
    if (this->*p.pouring == 0) {
        Vec2 home = shelfHome(p.tool);
        tool->applyPosition(home.x, home.y);
        if (p.releasedZ) tool->applyZOrder(p.releasedZ);
        toolHeld = false;
        if (toolTilted) {
            tool->applyRotation(0);
            tool->applyFlipX(false);
        }
        toolTilted = false;
    }
    selectSoundPlayed = 0;
    if (tubFilled == 1) hint.park();
    hint.clear();
    selectedTool = Tool::None;
}

// --- toys ------------------------------------------------------------------------------

MoxImage* BathScene::draggedToyNode() const { return draggedToy >= 1 && draggedToy <= 3 ? toy(draggedToy) : nullptr; }

void BathScene::toyStep() {
    MoxImage* t = draggedToyNode();
    if (!t) return;
    if (draggedToy == 1)
        for (int k = 1; k <= kBodyLather; ++k) bodyLather(k)->applyHidden(true);
    if (touchPoint.y > 700) return;
    hint.placeOnce(kTubHint);
    if (touchPoint.x >= 215 && touchPoint.x <= 560 && touchPoint.y >= 310) {
        hint.park();
        toyOverTub = 1;
        t->stopAllActions();
        if (draggedToy == 1) MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::flip_Toy1));
        if (draggedToy == 3) MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::flip_Toy3));
    } else {
        toyOverTub = 0;
    }
    t->applyZOrder(6);
    selectSoundOnce();
    t->applyPosition(touchPoint.x, touchPoint.y);
    if (draggedToy == 1) toolLiftedAway();
}

void BathScene::toyRelease() {
    MoxImage* t = draggedToyNode();
    if (!t) return;
    t->applyPosition(kToySlot.x, kToySlot.y);
    toolHeld = false;
    bool inSoundZone = touchPoint.x > 230 && touchPoint.x < 550;
    bool inTub = toyOverTub == 1;
    if (inTub) {
        // The front of the tub hides the toy's lower part.
        t->applyZOrder(0);
        tubFront->applyZOrder(draggedToy == 1 ? 2 : 1);
        if (draggedToy == 1) {
            t->applyPosition(inSoundZone ? touchPoint.x : 300, 330);
            if (inSoundZone) sounds.play(duckSound, "Duck.m4a");
            t->runAction(forever(
                MoxSequence::applyWithTwoActions(MoxMoveTo::applyMove(8, 240, 330), MoxMoveTo::applyMove(8, 550, 330))));
            MoxTimer::MoxSchedule(this, schedule_selector(BathScene::flip_Toy1), 8, stage::kRepeatForever, 8);
            t->applyFlipX(false);
            toy1Flipped = 0;
            toy(2)->applyPositionX(kToySlot.x);
            toy(2)->applyHidden(false);
            toyIcon->imageChange("TOYS2.png");
            toyStage = 1;
            toyOverTub = 0;
        } else if (draggedToy == 2) {
            t->applyPosition(inSoundZone ? touchPoint.x : 300, 330);
            if (inSoundZone) sounds.play(ballSound, "ball fall.m4a");
            t->runAction(forever(
                MoxSequence::applyWithTwoActions(MoxMoveTo::applyMove(8, 250, 330), MoxMoveTo::applyMove(8, 540, 330))));
            toy(3)->applyPositionX(kToySlot.x);
            toy(3)->applyHidden(false);
            toyIcon->imageChange("TOYS3.png");
            toyOverTub = 0;
            toyStage = 2;
        } else {
            Vec2 at = inSoundZone ? kWhaleHome : look().whaleOffZoneAt;
            t->applyPosition(at.x, at.y);
            if (inSoundZone) sounds.loop(whaleSound, "whale.m4a");
            startWhaleDive();
            MoxTimer::MoxSchedule(this, schedule_selector(BathScene::flip_Toy3), 4.2f, stage::kRepeatForever, 4.2f);
            t->applyFlipX(false);
            toy3Flipped = 0;
            toyIcon->applyHidden(true);
            toyStage = 3;
        }
    } else {
        t->stopAllActions();
        t->applyZOrder(1 + draggedToy);
        tubFront->applyZOrder(0);
        if (draggedToy == 1) MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::flip_Toy1));
        if (draggedToy == 3) MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::flip_Toy3));
        t->applyFlipX(false);
    }
    if (!inTub || look().toyInTubClearsClick) selectSoundPlayed = 0;
    hint.clear();
    int released = draggedToy;
    draggedToy = 0;
    if (released != 1 || tubFilled == 1) hint.park();
    if (released == 1) {
        stage::log("Toy1 Zorder =%d", toy(1)->getZOrder());
        stage::log("Tub2 Zorder = %d", tubFront->getZOrder());
        stage::log("Toy2 Zorder =%d", toy(2)->getZOrder());
    }
}

// Toy 3's dive around its home (530, 300), 8.2 s a cycle, rotations absolute.
void BathScene::startWhaleDive() {
    auto rot = [](float d, float a) { return MoxRotateTo::applyRotate(d, a); };
    auto by = [](float dx, float dy) { return MoxMoveBy::applyMove(0.5f, dx, dy); };
    toy(3)->runAction(forever(MoxSequence::applySequence(
        rot(0.5f, 45), by(-60, 70), rot(0.5f, -90), by(-60, -70), rot(0.5f, 90), by(-60, 70), rot(0.5f, -90),
        by(-60, -70), rot(0.1f, 45), rot(0.5f, -45), by(60, 70), rot(0.5f, 90), by(60, -70), rot(0.5f, -90),
        by(60, 70), rot(0.5f, 90), MoxMoveTo::applyMove(0.5f, kWhaleHome.x, kWhaleHome.y), rot(0.1f, -45), nullptr)));
}

void BathScene::flip_Toy1(float) {
    toy1Flipped = toy1Flipped == 0 ? 1 : 0;
    toy(1)->applyFlipX(toy1Flipped == 1);
}

void BathScene::flip_Toy3(float) {
    MoxImage* whale = toy(3);
    if (toy3Flipped == 0) {
        whale->applyFlipX(true);
        whale->applyRotation(0);
        toy3Flipped = 1;
        return;
    }
    whale->applyFlipX(false);
    whale->applyRotation(0);
    toy3Flipped = 0;
    whale->applyPosition(kWhaleHome.x, kWhaleHome.y);
    whale->stopAllActions();
    sounds.stop(whaleSound);
    sounds.loop(whaleSound, "whale.m4a");
    startWhaleDive();
}
