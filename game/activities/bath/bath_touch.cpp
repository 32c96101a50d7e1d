// The bath's three touch handlers, the tool shelf's page gates, its swipe
// band and its snapping.
#include "game/activities/bath/bath_scene.h"

#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"

using stage::Vec2;

namespace {

Vec2 firstTouch(const stage::TouchSet& touches) { return touches.empty() ? Vec2() : touches.front()->getLocation(); }

bool boxHit(const stage::Node* node, Vec2 p) { return node->boundingBox().containsPoint(p); }

bool between(float v, float lo, float hi) { return v >= lo && v <= hi; }

}  // namespace

// --- touch-began ---------------------------------------------------------------

void BathScene::touchesBegan(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);

    // The shower head, except in the corner where the next button lies.
    bool nextButtonCorner = touchPoint.x >= 450 && touchPoint.y >= 830;
    if (!nextButtonCorner && boxHit(showerHead, touchPoint) && selectedTool == 0) {
        selectedTool = 1;
        showerHeld = 10;
        showerHead->stopAllActions();
        showerSpray->resetSystem();
        parkHint();
        sprayGrabOffset = touchPoint.y - showerSpray->getPositionY();
    }

    eyesTouchBegan();

    if (boxHit(shelfStrip, touchPoint)) {
        if (headWashState == 2) headWashState = 3;
        shelfStrip->stopAllActions();
        shelfDragArmed = 10;
        shelfTouchStart = touchPoint;
        pickShelfTool();
    }

    liftStartY = touchPoint.y;
    touchBeganY = touchPoint.y;
    showerGrabY = showerHead->getPositionY();
}

// The first tool of the resting page under the finger, in shelf order.
void BathScene::pickShelfTool() {
    if (selectedTool != 0) return;
    auto pick = [&](MoxImage* tool, int id) {
        if (!boxHit(tool, touchPoint)) return false;
        selectedTool = id;
        toolHeld = 10;
        return true;
    };
    switch (shelfPage) {
    case 1:
        if (pick(soap, 2)) {
            bodyRinsed = 0;
            return;
        }
        if (pick(shampooBottle, 6)) return;
        pick(dryer, 3);
        return;
    case 2:
        if (pick(comb, 5) || pick(trimmer, 4)) return;
        pick(bubbleBottle, 7);
        return;
    case 3: {
        if (draggedToy != 0) return;
        if (pick(flowerBowl, 8)) return;
        MoxImage* toys[3] = {toy1, toy2, toy3};
        for (int k = 1; k <= 3; ++k) {
            if (!boxHit(toys[k - 1], touchPoint)) continue;
            // A toy whose turn has not come is not picked, and nothing
            // after it is tried.
            if (toyStage == k - 1) {
                draggedToy = k;
                toolHeld = 10;
                toys[k - 1]->stopAllActions();
            }
            return;
        }
        return;
    }
    default:
        return;
    }
}

// --- touch-moved -----------------------------------------------------------------

void BathScene::touchesMoved(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);

    // The eyes follow the finger a little.
    leftEyeball->setPosition(leftEyeRest + (touchPoint - leftEyeRest) * 0.03f);
    rightEyeball->setPosition(rightEyeRest + (touchPoint - rightEyeRest) * 0.03f);
    eyelidsMoved();

    if (showerHeld == 10 && selectedTool == 1) showerStep();

    float stripX = shelfStrip->getPositionX();
    if (touchPoint.y <= 100) {
        // In the shelf band no tool follows the finger; a sideways swipe
        // drags the strip instead.
        if (shelfDragArmed == 10) shelfBandMoved();
    } else if (shelfPage == 1 && between(stripX, -10, 20) && touchPoint.y > liftStartY) {
        liftStartY = -30;
        shelfDragArmed = 0;
        if (toolHeld == 10) {
            if (selectedTool == 2) soapStep();
            else if (selectedTool == 6) shampooStep();
            else if (selectedTool == 3) dryerStep();
        }
    } else if (shelfPage == 2 && between(stripX, -778, -748) && touchPoint.y > liftStartY) {
        liftStartY = -30;
        shelfDragArmed = 0;
        if (toolHeld == 10) {
            if (selectedTool == 5) combStep();
            else if (selectedTool == 4) trimmerStep();
            else if (selectedTool == 7) bubbleBottleStep();
        }
    } else if (shelfPage == 3 && between(stripX, -1546, -1516) && touchPoint.y > liftStartY) {
        liftStartY = -30;
        shelfDragArmed = 0;
        toyIcon->applyHidden(true);
        if (MoxImage* toy = toyOfStage()) toy->applyHidden(false);
        if (tubFilled == 0 && tapRunning == 0) placeTapHint();
        // Page 3 tools do nothing before the tub has water.
        if (tubFilled == 1 && toolHeld == 10) {
            if (selectedTool == 8) flowerBowlStep();
            else if (draggedToy != 0) toyStep();
        }
    }

    if (headWashState == 1 || headWashState == 2) headWashStep();

    lastMoveX = static_cast<int>(touchPoint.x);
    lastMoveY = static_cast<int>(touchPoint.y);
}

MoxImage* BathScene::toyOfStage() const {
    switch (toyStage) {
    case 0: return toy1;
    case 1: return toy2;
    case 2: return toy3;
    default: return nullptr;
    }
}

void BathScene::shelfBandMoved() {
    // The icon stands in for the toy so that it slides with the strip.
    if (shelfTouchStart.y < 90) {
        if (MoxImage* toy = toyOfStage()) toy->applyHidden(true);
        toyIcon->applyHidden(false);
    }
    if (touchPoint.x > shelfTouchStart.x + 20 || touchPoint.x < shelfTouchStart.x - 20) {
        toyIcon->applyHidden(toy3->getPositionY() != 80);
        shampooBottle->applyPosition(410, 90);
        shampooBottle->stopAllActions();
        shampooBottle->applyRotation(0);
        if (soundOn()) {
            MoxSound::stopEffect(pourSoundId);
            MoxSound::stopEffect(bubblesSoundId);
        }
        bubbleBottle->applyPosition(640, 90);
        bubbleBottle->stopAllActions();
        bubbleBottle->applyRotation(0);
        for (MoxParticle* p : fallingBubbles) p->applyPosition(30000, 30000);
        flowerBowl->applyPosition(150, 70);
        flowerBowl->stopAllActions();
        flowerBowl->applyRotation(0);
        for (MoxParticle* p : fallingFlowers) p->applyPosition(30000, 30000);
        shelfStrip->applyPositionX((touchPoint.x - shelfTouchStart.x) - 768.f * (shelfPage - 1));
        selectedTool = 0;
    }
}

// --- touch-ended -----------------------------------------------------------------

void BathScene::touchesEnded(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    leftEyeball->setPosition(leftEyeRest);
    rightEyeball->setPosition(rightEyeRest);

    if (headWashState == 2 && loopSoundOn == 1) {
        MoxSound::stopEffect(soapSoundId);
        loopSoundOn = 0;
    }

    hintShown = 0;
    eyesTouchEnded();

    if (showerHeld == 10 && selectedTool == 1) showerRelease();

    if (shelfStrip->getPositionX() == -1536) {
        toy1->applyHidden(false);
        toy2->applyHidden(false);
        toy3->applyHidden(false);
    }

    // Each page reads shelfPage afresh, so a snap to the next page is
    // followed by that page's release in the same touch.
    if (shelfPage == 1) {
        if (toolHeld == 10) {
            if (selectedTool == 2) soapRelease();
            else if (selectedTool == 6) shampooRelease();
            else if (selectedTool == 3) dryerRelease();
        }
        snapPage1();
    }
    if (shelfPage == 2) {
        if (toolHeld == 10) {
            if (selectedTool == 5) combRelease();
            else if (selectedTool == 4) trimmerRelease();
            else if (selectedTool == 7) bubbleBottleRelease();
        }
        snapPage2();
    }
    if (shelfPage == 3) {
        if (toolHeld == 10) {
            if (selectedTool == 8) flowerBowlRelease();
            else if (draggedToy != 0) toyRelease();
        }
        snapPage3();
    }
}

// --- snapping ----------------------------------------------------------------------
// One page step per release at most; the thresholds differ by direction.

void BathScene::snapStripTo(float x) {
    shelfStrip->runAction(MoxMoveTo::applyMove(0.2f, x, shelfStrip->getPositionY()));
    shelfDragArmed = 0;
    toolHeld = 0;
}

void BathScene::snapPage1() {
    if (shelfDragArmed != 10) return;
    if (shelfStrip->getPositionX() > -250) {
        snapStripTo(0);
        shelfPage = 1;
        return;
    }
    snapStripTo(-768);
    shelfPage = 2;
    dropsReset();
    hideAllLather();
    parkHint();
}

void BathScene::snapPage2() {
    if (shelfDragArmed != 10) return;
    float x = shelfStrip->getPositionX();
    if (x > -520) {
        snapStripTo(0);
        shelfPage = 1;
        dropsReset();
        hideHeadLather();
    } else if (x > -1020) {
        snapStripTo(-768);
        shelfPage = 2;
    } else {
        snapStripTo(-1536);
        shelfPage = 3;
        dropsReset();
        hideHeadLather();
        parkHint();
    }
}

void BathScene::snapPage3() {
    if (shelfDragArmed != 10) return;
    if (shelfStrip->getPositionX() >= -1286) {
        snapStripTo(-768);
        shelfPage = 2;
        parkHint();
        return;
    }
    snapStripTo(-1536);
    shelfPage = 3;
}
