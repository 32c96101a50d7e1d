// The water side of the bath: the tap that fills the tub, the bubble bottle
// and the flower bowl with their colour cycles, and the three toys that go
// into the filled tub one after the other and swim there.
#include "engine/base/log.h"
#include "game/activities/bath/bath_scene.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

namespace {

// Colour index (0 blue, 1 green, 2 pink) of pour 1, 2, 3 of a cycle.
constexpr int kBubblePourColour[3] = {1, 2, 0};
constexpr int kFlowerPourColour[3] = {0, 1, 2};

// The pour pose over the tub: the tool tips towards the tub's middle, waits
// and tips back.
stage::Action* pourTilt(bool leftSide) {
    float first = leftSide ? 45.f : -45.f;
    return MoxSequence::applySequence(MoxRotateTo::applyRotate(1, first), MoxDelayTime::applyDelayTime(1),
                                      MoxRotateTo::applyRotate(0.5f, -first), nullptr);
}

}  // namespace

// --- tap and tub ---------------------------------------------------------------------

void BathScene::water_Tab_Clicked(stage::Ref*) {
    if (soundOn()) selectSoundId = MoxSound::playEffect("Object Select.m4a");
    parkHint();
    if (tapRunning == 0) {
        if (soundOn()) tapSoundId = MoxSound::playEffect(look().tapLoopFile, true);
        tapButton->runAction(MoxRotateTo::applyRotate(1, 180));
        tapStream->applyHidden(false);
        tapStream->runAction(forever(frames("water_anim%d.png", 1, 3, 0.1f)));
        tapRunning = 1;
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::water_Animation_Of_Water_Tab), 1, 1, 10);
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::water_Animation_Of_Tub), 1, 1, 3);
        return;
    }
    MoxSound::stopEffect(tapSoundId);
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
    MoxSound::stopEffect(tapSoundId);
    tapStream->applyHidden(true);
    tapStream->stopAllActions();
    tapSplash->applyHidden(true);
    tapSplash->stopAllActions();
    tapRunning = 0;
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::water_Animation_Of_Water_Tab));
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::water_Animation_Of_Tub));
}

// --- bubble bottle -------------------------------------------------------------------

void BathScene::bubbleBottleStep() {
    hideAllLather();
    if (tubFilled == 0 && tapRunning == 0) placeTapHint();
    if (tubFilled != 1) return;  // the bottle stays on the shelf
    if (touchPoint.y > 700) return;
    dropsReset();
    bool overTub = touchPoint.y >= 350 && touchPoint.y <= 500 && touchPoint.x > 150 && touchPoint.x < 600;
    if (overTub) {
        parkHint();
        bool left = touchPoint.x <= 384;
        if (soundOn()) selectSoundId = MoxSound::playEffect("Object Select.m4a");
        bubbleBottle->applyPosition(left ? 250 : 500, 430);
        bubbleBottle->runAction(pourTilt(left));
        toolTilted = 1;
        toolHeld = 0;
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::fallBubble), 1, 1, 1);
        bubblesPouring = 1;
        return;
    }
    bubbleBottle->applyFlipX(false);
    bubbleBottle->applyRotation(0);
    toolTilted = 0;
    toolHeld = 10;
    if (bubbleColour == 1 || bubbleColour == 2)
        fallingBubbles[kBubblePourColour[bubbleColour - 1]]->applyPosition(30000, 30000);
    bubblesPouring = 0;
    selectSoundOnce();
    bubbleBottle->applyPosition(touchPoint.x, touchPoint.y);
    if (hintShown == 0) {
        placeTubHint();
        hintShown = 1;
    }
}

// Bottle and bowl pour with the same bubbling, cut short a moment later.
void BathScene::playPourSound() {
    if (!soundOn()) return;
    bubblesSoundId = MoxSound::playEffect("Bubbles.m4a");
    MoxTimer::MoxSchedule(this, schedule_selector(BathScene::stopBubbleSound), 1, 1, 1);
}

void BathScene::fallBubble(float) {
    float x = bubbleBottle->getPositionX(), y = bubbleBottle->getPositionY();
    bool left = x == 250 && y == 430, right = x == 500 && y == 430;
    if (left || right) {
        playPourSound();
        ++bubbleColour;
        parkHint();
        int colour = kBubblePourColour[bubbleColour - 1];
        fallingBubbles[colour]->applyPosition(left ? x + 40 : x - 40, y);
        tubBubbles[colour]->applyPosition(400, 310);
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::make_Bubble_Fallen_1), 1.5f, 1, 1.5f);
    }
    if (bubbleColour == 3) bubbleColour = 0;
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::fallBubble));
}

void BathScene::make_Bubble_Fallen_1(float) {
    for (MoxParticle* p : fallingBubbles) p->applyPosition(30000, 30000);
    returnPouringTool(bubbleBottle, 640, 90, 7);
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::make_Bubble_Fallen_1));
}

void BathScene::stopBubbleSound(float) {
    if (!soundOn()) return;
    MoxSound::stopEffect(bubblesSoundId);
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::stopBubbleSound));
}

void BathScene::bubbleBottleRelease() {
    if (bubblesPouring == 0) {
        bubbleBottle->applyPosition(640, 90);
        toolHeld = 0;
        if (toolTilted) {
            bubbleBottle->applyRotation(0);
            bubbleBottle->applyFlipX(false);
        }
        toolTilted = 0;
    }
    selectSoundPlayed = 0;
    if (tubFilled == 1) parkHint();
    hintShown = 0;
    selectedTool = 0;
}

// --- flower bowl ---------------------------------------------------------------------

void BathScene::flowerBowlStep() {
    hideAllLather();
    if (touchPoint.y > 700) return;
    bool overTub = touchPoint.y >= 350 && touchPoint.y <= 500 && touchPoint.x > 180 && touchPoint.x < 550;
    if (overTub) {
        parkHint();
        bool left = touchPoint.x <= 384;
        if (soundOn()) selectSoundId = MoxSound::playEffect("Object Select.m4a");
        flowerBowl->applyZOrder(1);
        flowerBowl->applyPosition(left ? 250 : 500, 430);
        flowerBowl->runAction(pourTilt(left));
        toolTilted = 1;
        toolHeld = 0;
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::fallFlower), 1, 1, 1);
        flowersPouring = 1;
        return;
    }
    flowerBowl->applyFlipX(false);
    flowerBowl->applyRotation(0);
    if (flowerColour == 1 || flowerColour == 2)
        fallingFlowers[kFlowerPourColour[flowerColour - 1]]->applyPosition(30000, 30000);
    toolHeld = 10;
    flowersPouring = 0;
    if (hintShown == 0) {
        placeTubHint();
        hintShown = 1;
    }
    flowerBowl->applyZOrder(2);
    selectSoundOnce();
    flowerBowl->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::fallFlower(float) {
    float x = flowerBowl->getPositionX(), y = flowerBowl->getPositionY();
    bool left = x == 250 && y == 430, right = x == 500 && y == 430;
    if (left || right) {
        playPourSound();
        ++flowerColour;
        parkHint();
        int colour = kFlowerPourColour[flowerColour - 1];
        fallingFlowers[colour]->applyPosition(left ? x + 90 : x - 90, y - 30);
        tubFlowers[colour]->applyPosition(400, 310);
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::make_Flower_Fallen_1), 1.5f, 1, 1.5f);
    }
    if (flowerColour == 3) flowerColour = 0;
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::fallFlower));
}

void BathScene::make_Flower_Fallen_1(float) {
    for (MoxParticle* p : fallingFlowers) p->applyPosition(30000, 30000);
    returnPouringTool(flowerBowl, 150, 70, 8);
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::make_Flower_Fallen_1));
}

void BathScene::flowerBowlRelease() {
    if (flowersPouring == 0) {
        flowerBowl->applyPosition(150, 70);
        flowerBowl->applyZOrder(1);
        toolHeld = 0;
        if (toolTilted) {
            flowerBowl->applyRotation(0);
            flowerBowl->applyFlipX(false);
        }
        toolTilted = 0;
    }
    selectSoundPlayed = 0;
    hintShown = 0;
    if (tubFilled == 1) parkHint();
    selectedTool = 0;
}

// --- toys ------------------------------------------------------------------------------

MoxImage* BathScene::draggedToyNode() const {
    switch (draggedToy) {
    case 1: return toy1;
    case 2: return toy2;
    case 3: return toy3;
    default: return nullptr;
    }
}

void BathScene::toyStep() {
    MoxImage* toy = draggedToyNode();
    if (!toy) return;
    if (draggedToy == 1)
        for (int k = 1; k <= kBodyLather; ++k) bodyLather(k)->applyHidden(true);
    if (touchPoint.y > 700) return;
    if (hintShown == 0) {
        placeTubHint();
        hintShown = 1;
    }
    if (touchPoint.x >= 215 && touchPoint.x <= 560 && touchPoint.y >= 310) {
        parkHint();
        toyOverTub = 1;
        toy->stopAllActions();
        if (draggedToy == 1) MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::flip_Toy1));
        if (draggedToy == 3) MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::flip_Toy3));
    } else {
        toyOverTub = 0;
    }
    toy->applyZOrder(6);
    selectSoundOnce();
    toy->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::toyRelease() {
    MoxImage* toy = draggedToyNode();
    if (!toy) return;
    toy->applyPosition(410, 80);
    toolHeld = 0;
    bool dropAtFinger = touchPoint.x > 230 && touchPoint.x < 550;
    if (toyOverTub == 1) {
        // The front of the tub hides the toy's lower part.
        toy->applyZOrder(0);
        tubFront->applyZOrder(draggedToy == 1 ? 2 : 1);
        if (draggedToy == 1) {
            toy1->applyPosition(dropAtFinger ? touchPoint.x : 300, 330);
            if (dropAtFinger && soundOn()) duckSoundId = MoxSound::playEffect("Duck.m4a");
            toy1->runAction(forever(MoxSequence::applyWithTwoActions(MoxMoveTo::applyMove(8, 240, 330),
                                                                     MoxMoveTo::applyMove(8, 550, 330))));
            MoxTimer::MoxSchedule(this, schedule_selector(BathScene::flip_Toy1), 8, stage::kRepeatForever, 8);
            toy1->applyFlipX(false);
            toy1Flipped = 0;
            toy2->applyPositionX(410);
            toy2->applyHidden(false);
            toyIcon->imageChange("TOYS2.png");
            toyStage = 1;
            toyOverTub = 0;
        } else if (draggedToy == 2) {
            toy2->applyPosition(dropAtFinger ? touchPoint.x : 300, 330);
            if (dropAtFinger && soundOn()) ballSoundId = MoxSound::playEffect("ball fall.m4a");
            toy2->runAction(forever(MoxSequence::applyWithTwoActions(MoxMoveTo::applyMove(8, 250, 330),
                                                                     MoxMoveTo::applyMove(8, 540, 330))));
            toy3->applyPositionX(410);
            toy3->applyHidden(false);
            toyIcon->imageChange("TOYS3.png");
            toyOverTub = 0;
            toyStage = 2;
        } else {
            toy3->applyPosition(530, 300);
            if (dropAtFinger && soundOn()) whaleSoundId = MoxSound::playEffect("whale.m4a", true);
            startWhaleDive();
            MoxTimer::MoxSchedule(this, schedule_selector(BathScene::flip_Toy3), 4.2f, stage::kRepeatForever, 4.2f);
            toy3->applyFlipX(false);
            toy3Flipped = 0;
            toyIcon->applyHidden(true);
            toyStage = 3;
        }
    } else {
        toy->stopAllActions();
        toy->applyZOrder(1 + draggedToy);
        tubFront->applyZOrder(0);
        if (draggedToy == 1) MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::flip_Toy1));
        if (draggedToy == 3) MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::flip_Toy3));
        toy->applyFlipX(false);
    }
    selectSoundPlayed = 0;
    hintShown = 0;
    int released = draggedToy;
    draggedToy = 0;
    if (released != 1 || tubFilled == 1) parkHint();
    if (released == 1) {
        stage::log("Toy1 Zorder =%d", toy1->getZOrder());
        stage::log("Tub2 Zorder = %d", tubFront->getZOrder());
        stage::log("Toy2 Zorder =%d", toy2->getZOrder());
    }
}

// Toy 3's dive around (530, 300), 8.2 s a cycle, rotations absolute.
void BathScene::startWhaleDive() {
    auto rot = [](float d, float a) { return MoxRotateTo::applyRotate(d, a); };
    auto by = [](float dx, float dy) { return MoxMoveBy::applyMove(0.5f, dx, dy); };
    toy3->runAction(forever(MoxSequence::applySequence(
        rot(0.5f, 45), by(-60, 70), rot(0.5f, -90), by(-60, -70), rot(0.5f, 90), by(-60, 70), rot(0.5f, -90),
        by(-60, -70), rot(0.1f, 45), rot(0.5f, -45), by(60, 70), rot(0.5f, 90), by(60, -70), rot(0.5f, -90),
        by(60, 70), rot(0.5f, 90), MoxMoveTo::applyMove(0.5f, 530, 300), rot(0.1f, -45), nullptr)));
}

void BathScene::flip_Toy1(float) {
    toy1Flipped = toy1Flipped == 0 ? 1 : 0;
    toy1->applyFlipX(toy1Flipped == 1);
}

void BathScene::flip_Toy3(float) {
    if (toy3Flipped == 0) {
        toy3->applyFlipX(true);
        toy3->applyRotation(0);
        toy3Flipped = 1;
        return;
    }
    toy3->applyFlipX(false);
    toy3->applyRotation(0);
    toy3Flipped = 0;
    toy3->applyPosition(530, 300);
    toy3->stopAllActions();
    MoxSound::stopEffect(whaleSoundId);
    if (soundOn()) whaleSoundId = MoxSound::playEffect("whale.m4a", true);
    startWhaleDive();
}
