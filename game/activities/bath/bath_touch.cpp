// The bath's three touch handlers, the tool shelf's table, its page gates,
// its swipe band and its snapping.
#include "game/activities/bath/bath_scene.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"

using namespace bath;
using stage::Vec2;

// In shelf order, which is the order of picking. The toys of page 3 are
// picked after these (one slot, three toys in turn).
using B = BathScene;
const BathScene::ShelfTool BathScene::kShelfTools[7] = {
    {1, Tool::Soap, &B::soap, "Soap.png", 1, {150, 60}, false, &B::soapStep, &B::soapRelease},
    {1, Tool::Shampoo, &B::shampooBottle, "shempoo_button.png", 2, {410, 90}, true, &B::shampooStep,
     &B::shampooRelease},
    {1, Tool::Dryer, &B::dryer, "Dryer.1.png", 3, {640, 90}, false, &B::dryerStep, &B::dryerRelease},
    {2, Tool::Comb, &B::comb, "Comb.png", 1, {150, 40}, false, &B::combStep, &B::combRelease},
    {2, Tool::Trimmer, &B::trimmer, "Treemar.png", 2, {410, 40}, false, &B::trimmerStep, &B::trimmerRelease},
    {2, Tool::Bubbles, &B::bubbleBottle, "Bubble-Bottel Butten.png", 3, {640, 90}, true, &B::bubbleBottleStep,
     &B::bubbleBottleRelease},
    // The bowl is made a little lower than the place it is put back to.
    {3, Tool::Flowers, &B::flowerBowl, "Bowl1.png", 1, {150, 70}, true, &B::flowerBowlStep, &B::flowerBowlRelease,
     stage::Vec2{150, 60}},
};

Vec2 BathScene::shelfHome(Tool tool) {
    for (const ShelfTool& t : kShelfTools)
        if (t.tool == tool) return t.home;
    return {};
}

namespace {

Vec2 firstTouch(const stage::TouchSet& touches) { return touches.empty() ? Vec2() : touches.front()->getLocation(); }

bool boxHit(const stage::Node* node, Vec2 p) { return node->boundingBox().containsPoint(p); }

}  // namespace

// --- touch-began ---------------------------------------------------------------

void BathScene::touchesBegan(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);

    // The shower head, except in the corner where the next button lies.
    bool nextButtonCorner = touchPoint.x >= 450 && touchPoint.y >= 830;
    if (!nextButtonCorner && boxHit(showerHead, touchPoint) && selectedTool == Tool::None) {
        selectedTool = Tool::Shower;
        showerHeld = true;
        showerHead->stopAllActions();
        showerSpray->resetSystem();
        hint.park();
        sprayGrabOffset = touchPoint.y - showerSpray->getPositionY();
    }

    eyesTouchBegan();

    shelfDrag = ShelfDrag::Idle;
    if (boxHit(shelfStrip, touchPoint)) {
        if (headWashState == HeadWash::Rubbed) headWashState = HeadWash::Over;
        shelfStrip->stopAllActions();
        shelfDrag = ShelfDrag::Armed;
        shelfTouchStart = touchPoint;
        pickShelfTool();
    }

    touchBeganY = touchPoint.y;
    showerGrabY = showerHead->getPositionY();
}

// The first tool of the resting page under the finger, in shelf order.
void BathScene::pickShelfTool() {
    if (selectedTool != Tool::None) return;
    if (shelfPage == 3 && draggedToy != 0) return;
    for (const ShelfTool& t : kShelfTools) {
        if (t.page != shelfPage || !boxHit(this->*t.node, touchPoint)) continue;
        selectedTool = t.tool;
        toolHeld = true;
        if (t.tool == Tool::Soap) bodyRinsed = 0;
        return;
    }
    if (shelfPage != 3) return;
    for (int k = 1; k <= 3; ++k) {
        if (!boxHit(toy(k), touchPoint)) continue;
        // A toy whose turn has not come is not picked, and nothing after it
        // is tried.
        if (toyStage == k - 1) {
            draggedToy = k;
            toolHeld = true;
            toy(k)->stopAllActions();
        }
        return;
    }
}

// --- touch-moved -----------------------------------------------------------------

void BathScene::touchesMoved(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);

    rig.follow(touchPoint);
    eyelidsMoved();

    if (showerHeld && selectedTool == Tool::Shower) showerStep();

    if (touchPoint.y <= kShelfBand) {
        // In the shelf band no tool follows the finger; a sideways swipe
        // drags the strip instead.
        if (shelfDrag == ShelfDrag::Armed) shelfBandMoved();
    } else if (pageAtRest() && (shelfDrag == ShelfDrag::Lifted || touchPoint.y > touchBeganY)) {
        liftFromPage();
    }

    if (headWashState == HeadWash::Drops || headWashState == HeadWash::Rubbed) headWashStep();

    lastMoveX = stage::saturatingInt(touchPoint.x);
    lastMoveY = stage::saturatingInt(touchPoint.y);
}

// The strip stands on the page it rests at, within -10 and +20 of its rest.
bool BathScene::pageAtRest() const {
    float dx = shelfStrip->getPositionX() - pageRestX(shelfPage);
    return dx >= -10 && dx <= 20;
}

// The page gate: the finger has risen from a page at rest, so the picked
// tool (if any) does its step.
void BathScene::liftFromPage() {
    shelfDrag = ShelfDrag::Lifted;
    if (shelfPage == 3) {
        toyIcon->applyHidden(true);
        if (MoxImage* t = toyOfStage()) t->applyHidden(false);
        if (tubFilled == 0 && tapRunning == 0) hint.place(kTapHint);
        // Page 3 tools do nothing before the tub has water.
        if (tubFilled != 1) return;
    }
    if (!toolHeld) return;
    for (const ShelfTool& t : kShelfTools) {
        if (t.page == shelfPage && t.tool == selectedTool) {
            (this->*t.step)();
            return;
        }
    }
    if (shelfPage == 3 && draggedToy != 0) toyStep();
}

MoxImage* BathScene::toyOfStage() const { return toyStage < 3 ? toy(toyStage + 1) : nullptr; }

void BathScene::shelfBandMoved() {
    // The icon stands in for the toy so that it slides with the strip.
    // Once the last toy is in the tub there is no icon to show.
    if (shelfTouchStart.y < 90) {
        if (MoxImage* t = toyOfStage()) t->applyHidden(true);
        toyIcon->applyHidden(toyStage == 3);
    }
    if (touchPoint.x > shelfTouchStart.x + 20 || touchPoint.x < shelfTouchStart.x - 20) {
        toyIcon->applyHidden(toy(3)->getPositionY() != kToySlot.y);
        putBackPouringTools();
        shelfStrip->applyPositionX((touchPoint.x - shelfTouchStart.x) + pageRestX(shelfPage));
        selectedTool = Tool::None;
    }
}

// A swipe puts the pouring tools back upright, whatever they were doing, and
// parks what they were pouring.
void BathScene::putBackPouringTools() {
    for (const ShelfTool& t : kShelfTools) {
        if (!t.pours) continue;
        MoxImage* node = this->*t.node;
        node->applyPosition(t.home.x, t.home.y);
        node->stopAllActions();
        node->applyRotation(0);
    }
    if (soundOn()) {
        MoxSound::stopEffect(pourSound.id);
        MoxSound::stopEffect(bubblesSound.id);
    }
    for (MoxParticle* p : fallingBubbles) p->applyPosition(kFallingPark.x, kFallingPark.y);
    for (MoxParticle* p : fallingFlowers) p->applyPosition(kFallingPark.x, kFallingPark.y);
}

// --- touch-ended -----------------------------------------------------------------

void BathScene::touchesEnded(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    rig.restEyes();

    // The rub's soap loop ends with the touch that started it, even when the
    // shampoo bottle's return put the head wash back to the drops meanwhile.
    if ((headWashState == HeadWash::Rubbed && loopSoundOn()) || rubLoopThisTouch) sounds.stop(soapSound);
    rubLoopThisTouch = false;

    hint.clear();
    eyesTouchEnded();

    if (showerHeld && selectedTool == Tool::Shower) showerRelease();

    if (shelfStrip->getPositionX() == pageRestX(3))
        for (MoxImage* t : toys) t->applyHidden(false);

    // Each page reads shelfPage afresh, so a snap to the next page is
    // followed by that page's release in the same touch.
    for (int page = 1; page <= 3; ++page) {
        if (shelfPage != page) continue;
        if (toolHeld) {
            bool released = false;
            for (const ShelfTool& t : kShelfTools) {
                if (t.page == page && t.tool == selectedTool) {
                    (this->*t.release)();
                    released = true;
                    break;
                }
            }
            if (!released && page == 3 && draggedToy != 0) toyRelease();
        }
        if (page == 1) snapPage1();
        if (page == 2) snapPage2();
        if (page == 3) snapPage3();
    }
}

// --- snapping ----------------------------------------------------------------------
// One page step per release at most; the thresholds differ by direction.

void BathScene::snapStripTo(int page) {
    shelfStrip->runAction(MoxMoveTo::applyMove(0.2f, pageRestX(page), shelfStrip->getPositionY()));
    shelfPage = page;
    shelfDrag = ShelfDrag::Idle;
    toolHeld = false;
}

void BathScene::snapPage1() {
    if (shelfDrag != ShelfDrag::Armed) return;
    if (shelfStrip->getPositionX() > -250) {
        snapStripTo(1);
        return;
    }
    snapStripTo(2);
    dropsReset();
    hideAllLather();
    hint.park();
    resetHead();
}

void BathScene::snapPage2() {
    if (shelfDrag != ShelfDrag::Armed) return;
    float x = shelfStrip->getPositionX();
    if (x > -520) {
        snapStripTo(1);
        dropsReset();
        hideHeadLather();
    } else if (x > -1020) {
        snapStripTo(2);
    } else {
        snapStripTo(3);
        dropsReset();
        hideHeadLather();
        hint.park();
    }
}

void BathScene::snapPage3() {
    if (shelfDrag != ShelfDrag::Armed) return;
    if (shelfStrip->getPositionX() >= -1286) {
        snapStripTo(2);
        hint.park();
        // A toy held on page 3 goes back behind its icon: its sprite stands
        // on the scene, not on the strip, and would stay over page 2.
        if (MoxImage* t = toyOfStage()) t->applyHidden(true);
        return;
    }
    snapStripTo(3);
}
