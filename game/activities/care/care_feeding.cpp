// Feeding: six fruits dragged from the bowl to the mouth, where they snap
// in, are chewed and shrink away; after the sixth a belch, stars, and the
// bowl and fruits go while the food icon comes back.
#include "engine/base/log.h"
#include "game/activities/care/care_scene.h"
#include "game/app/design_space.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using stage::Vec2;

namespace {
constexpr Vec2 kFoodIconHome{640, 80};
constexpr Vec2 kFoodIconParked{1024, 0};  // off the right edge while feeding
constexpr float kGripHeight = 30;         // a dragged fruit hangs this far above the finger
constexpr float kShrinkTime = 1;
}  // namespace

void CareScene::selectFood() {
    fruitAtMouth = false;
    feedingStarsShown = false;
    click();
    stopMouth();
    showMood(kit::Mood::Happy);
    bowl->applyHidden(false);
    foodIcon->setPosition(design(kFoodIconParked.x, kFoodIconParked.y));
    fruitsEaten = 0;
    for (MoxImage* f : fruit) f->applyHidden(false);
    sub_pnl_img = Tool::Food;
    pnl_btn_touch = Tool::None;
}

void CareScene::grabFruit() {
    for (int n = 1; n <= kFruits; ++n) {
        if (!hit(fruitNode(n))) continue;
        sub_pnl_img_flag = true;
        selectedFruit = n;
        if (n == 1) stage::log("Fruit 1");
        return;
    }
}

bool CareScene::readyToEat(const MoxImage* f) const {
    Vec2 m = design(look().mouthPoint.x, look().mouthPoint.y);
    Vec2 p = f->getPosition();
    if (look().eatsBelowMouthPoint) return p.x == m.x && p.y >= m.y;
    return p == m;
}

// A fruit snaps into the mouth on the first move after it entered the
// capture zone; the move after that starts the eating.
void CareScene::fruitMoved() {
    MoxImage* f = fruitNode(selectedFruit);
    if (!f) return;
    const CareLook& lk = look();
    if (readyToEat(f)) {
        chew();
        fruitInMouth = selectedFruit;
        MoxTimer::MoxSchedule(this, schedule_selector(CareScene::eat_Fruits), 0.1f, 1, 0.1f);
        sub_pnl_img_flag = false;
        return;
    }
    if (!fruitAtMouth) {
        Vec2 s = splishmoor::designScale();
        Vec2 p = f->getPosition();
        if (inWindow(lk.captureZone).contains(p.x, p.y)) {
            click();
            f->setPosition(design(lk.mouthPoint.x, lk.mouthPoint.y));
            fruitAtMouth = true;
        } else {
            f->setPosition({touchPoint.x, touchPoint.y + kGripHeight * s.y});
            if (selectedFruit != 1) stopMouth();
        }
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::eat_Fruits));
}

// The fruit eaten is the one the eating started on, whatever was grabbed since.
void CareScene::startEating() {
    MoxImage* f = fruitNode(fruitInMouth);
    if (f) {
        f->runAction(MoxScaleTo::applyScale(kShrinkTime, 0));
        MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::eat_Fruits));
        float d = fruitInMouth == 3 ? 0.8f : 1.f;
        MoxTimer::MoxSchedule(this, schedule_selector(CareScene::setAllFruitAtOriginalPositionAfterEaten), d, 1, d);
    }
    stage::log("Fruit Eaten=%d", fruitsEaten);
}

void CareScene::countEatenFruit() {
    ++fruitsEaten;
    fruitAtMouth = false;
    if (fruitsEaten == kFruits) {
        starBurstOnce(feedingStarsShown);
        if (soundOn()) MoxSound::playEffect("Belch.m4a");
        for (int n = 1; n <= kFruits; ++n) {
            sendFruitHome(n);
            fruitNode(n)->applyHidden(true);
        }
        bowl->applyHidden(true);
        foodIcon->setPosition(design(kFoodIconHome.x, kFoodIconHome.y));
        fruitsEaten = 0;
        stopMouth();
        relaxFace();
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::setAllFruitAtOriginalPositionAfterEaten));
}

// A fruit let go of goes straight home.
void CareScene::fruitReleased() {
    if (sub_pnl_img_flag) {
        if (MoxImage* f = fruitNode(selectedFruit)) {
            Vec2 home = fruitHome(selectedFruit);
            f->setPosition(design(home.x, home.y));
        }
        fruitAtMouth = false;
        sub_pnl_img_flag = false;
    }
    stage::log("Fruit end");
}
