// Nail cutting (the scene zooms onto the feet and the cutter snips a nail
// about once a second where it was last dragged) and the injection (the
// syringe dragged onto its grey outline on the arm, then pressed empty).

#include "engine/base/log.h"
#include "game/activities/care/care_scene.h"
#include "game/activities/common/scene_pieces.h"
#include "game/app/design_space.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using stage::Vec2;

namespace {
constexpr Vec2 kCutterShownAt{200, 250};
constexpr Vec2 kCutterAwayAt{20000, 250000};
constexpr Vec2 kSyringeHome{300, 30};     // the layer's corner beside the panel
constexpr Vec2 kSyringeOnArm{41, 426};    // the layer's corner over the grey outline
constexpr Vec2 kPlungerHome{210, 0};      // in the layer
constexpr float kPlungerStep = 3;         // layer units per pressing move
constexpr float kLiquidStep = 0.038f;     // y-scale per pressing move
}  // namespace

// --- nail cutting -----------------------------------------------------------------------------

void CareScene::selectNailCutter() {
    click();
    nailStarsShown = false;
    stopMouth();
    showMood(kit::Mood::Normal);
    // Zoom about the bottom middle, onto the feet.
    contentLayer->applyAnchorPoint(0.5f, 0);
    contentLayer->runAction(MoxScaleTo::applyScale(1, 3));
    toolPanel->applyHidden(true);
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::fake_Nail_Cutter_Show), 1.2f, 1, 1.2f);
    sub_pnl_img = Tool::NailCutter;
    pnl_btn_touch = Tool::None;
}

void CareScene::showNailCutter() {
    nailCutter->setPosition(design(kCutterShownAt.x, kCutterShownAt.y));
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::fake_Nail_Cutter_Show));
}

void CareScene::grabNailCutter() {
    if (!hit(nailCutter)) return;
    sub_pnl_img_flag = true;
    pnl_flag = true;
}

// The cutter follows the finger; the snip itself comes from cut_Nail, which
// a drag keeps due about once a second on the last place stored here.
void CareScene::nailCutterMoved() {
    cutterPointX = stage::saturatingInt(touchPoint.x);
    cutterPointY = stage::saturatingInt(touchPoint.y);
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::cut_Nail), 1, 1, 1);
    nailCutter->setPosition(touchPoint);
    if (nailsCut == nailCount()) completeNails(true);
}

void CareScene::completeNails(bool withSound) {
    starBurstOnce(nailStarsShown);
    if (withSound) click();
    contentLayer->runAction(MoxScaleTo::applyScale(1, 1));
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::fake_Nail_Cutter_Show));
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::make_All_Flag_0_After_Fake_Nail_Cutter_Touch_End), 1,
                          1, 1);
    nailCutter->setPosition(design(kCutterAwayAt.x, kCutterAwayAt.y));
    startMouthIdle();
    sub_pnl_img_flag = false;
    pnl_flag = false;
}

// Lifting the finger ends the drag only once every nail is cut, and only
// over the cutter; until then the cutter follows any later move.
void CareScene::nailCutterReleased() {
    if (hit(nailCutter) && nailsCut == nailCount()) completeNails(false);
}

void CareScene::cutNailUnderCutter() {
    float x = static_cast<float>(cutterPointX), y = static_cast<float>(cutterPointY);
    for (int i = 0; i < nailCount(); ++i) {
        const CareNail& nail = look().nails[i];
        if (!inWindow(nail.region).contains(x, y)) continue;
        if (nailDone[i]) return;
        if (soundOn()) MoxSound::playEffect("nail cutter.m4a");
        nailCutter->runAction(kit::frames("Nail_Cutter_animation%d.png", 1, 2, 0.1f));
        nailInCut = i + 1;
        MoxTimer::MoxSchedule(this, schedule_selector(CareScene::cut_Nail_After_Animation), nail.swapDelay, 1,
                              nail.swapDelay);
        ++nailsCut;
        nailDone[i] = true;
        return;
    }
}

void CareScene::swapCutNail() {
    if (nailInCut >= 1 && nailInCut <= nailCount()) {
        fullNail[nailInCut - 1]->applyHidden(true);
        cutNail[nailInCut - 1]->applyHidden(false);
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::cut_Nail_After_Animation));
}

void CareScene::endNailCutting() {
    contentLayer->applyAnchorPoint(0.5f, 0.5f);
    toolPanel->applyHidden(false);
    clearToolState();
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::make_All_Flag_0_After_Fake_Nail_Cutter_Touch_End));
}

// --- injection --------------------------------------------------------------------------------

void CareScene::selectInjection() {
    injectionStarsShown = false;
    click();
    stopMouth();
    startMouthIdle();
    showMood(kit::Mood::Sad);
    grayHint->applyHidden(false);
    playAreaIndicator->applyHidden(false);
    injectionLayer->applyHidden(false);
    sub_pnl_img = Tool::Injection;
    pnl_btn_touch = Tool::None;
    injectionIcon->applyHidden(true);
    stage::log("injection Clicked");
}

// Once on the arm, only the plunger's end grabs the syringe.
void CareScene::grabInjection() {
    if (!hit(injectionLayer)) return;
    if (sub_pnl_img == Tool::InjectionPlaced) {
        Vec2 s = splishmoor::designScale();
        Vec2 at = injectionLayer->getPosition();
        bool onPlunger = touchPoint.x <= at.x + 60 * s.x && touchPoint.y >= at.y + 50 * s.y &&
                         touchPoint.y <= at.y + 100 * s.y;
        if (!onPlunger) return;
        stage::log("inject press called");
    }
    sub_pnl_img_flag = true;
    pnl_flag = true;
}

// The syringe rides 100 left of and 50 below the finger until the finger
// comes near the outline, where it snaps on.
void CareScene::injectionMoved() {
    Vec2 s = splishmoor::designScale();
    Vec2 hint = grayHint->getPosition();
    float dx = hint.x - touchPoint.x, dy = hint.y - touchPoint.y;
    stage::log("hint posx= %f", hint.x);
    stage::log("hint posy= %f", hint.y);
    if (dx >= -100 * s.x && dx <= 50 * s.x && dy >= -100 * s.y && dy <= 50 * s.y) {
        click();
        injectionLayer->setPosition(design(kSyringeOnArm.x, kSyringeOnArm.y));
        grayHint->applyHidden(true);
        sub_pnl_img = Tool::InjectionPlaced;
    } else {
        injectionLayer->setPosition({touchPoint.x - 100 * s.x, touchPoint.y - 50 * s.y});
        grayHint->applyHidden(false);
    }
    stage::log("lyr posx= %f", injectionLayer->getPositionX());
    stage::log("lyr posy= %f", injectionLayer->getPositionY());
}

void CareScene::injectionReleased() {
    injectionLayer->setPosition(design(kSyringeHome.x, kSyringeHome.y));
    grayHint->applyHidden(false);
    sub_pnl_img_flag = false;
}

// A stroke rightwards along the plunger, in a band beside it, pushes it in.
void CareScene::injectionPressed() {
    Vec2 s = splishmoor::designScale();
    stage::log("injection press");
    bool counts = touchPoint.x >= touchStart.x && touchPoint.x <= 160 * s.x && touchPoint.y >= 460 * s.y &&
                  touchPoint.y <= 520 * s.y;
    if (!counts) return;
    float liquid = injectionPart2->getScaleY();
    if (liquid <= 0) {
        injectionPart2->applyScaleY(0);
        injectionPart3->setPosition(design(kPlungerHome.x, kPlungerHome.y));
        MoxTimer::MoxSchedule(this, schedule_selector(CareScene::hide_injection_after_injecting), 0.5f, 1, 0.5f);
        return;
    }
    injectionPart3->setPositionX(injectionPart3->getPositionX() + kPlungerStep);
    // The liquid runs out; it never turns over into a negative scale.
    injectionPart2->applyScaleY(liquid - kLiquidStep > 0 ? liquid - kLiquidStep : 0.f);
}

// The star comes only while the empty syringe is still on the arm.
void CareScene::pressReleased() {
    if (injectionPart2->getScaleY() == 0) starBurstOnce(injectionStarsShown);
    injectionPart2->stopAllActions();
}

void CareScene::putSyringeBack() {
    injectionLayer->applyHidden(true);
    playAreaIndicator->applyHidden(true);
    injectionLayer->setPosition(design(kSyringeHome.x, kSyringeHome.y));
    freePanel();  // the placed injection stays the active tool
    injectionIcon->applyHidden(false);
    injectionPart2->applyScaleY(splishmoor::designScale().y);
    relaxFace();
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::hide_injection_after_injecting));
}
