// The tools panel (an icon touch arms a tool, the touch ending on it
// selects it; the cleanups the selections share) and brushing the teeth.
#include "engine/base/log.h"
#include "game/activities/care/care_scene.h"
#include "game/app/design_space.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using stage::Vec2;

namespace {
constexpr Vec2 kBrushAfterCycle{470, 450};
}  // namespace

// --- the panel ------------------------------------------------------------------------------

// Only the first icon under the finger counts. Icons do not react while the
// brush or the nail cutter is at work (the scene is zoomed then), nor the
// nail cutter once every nail is cut.
void CareScene::iconTouchBegan() {
    const std::pair<Tool, MoxImage*> icons[] = {{Tool::Brush, brushIcon},
                                                 {Tool::NailCutter, cutterIcon},
                                                 {Tool::Injection, injectionIcon},
                                                 {Tool::Food, foodIcon}};
    for (auto [tool, icon] : icons) {
        if (!hit(icon)) continue;
        bool reacts = sub_pnl_img != Tool::Brush && sub_pnl_img != Tool::NailCutter;
        if (tool == Tool::NailCutter && nailsCut == nailCount()) reacts = false;
        if (!reacts) return;
        pnl_flag = true;
        pnl_btn_touch = tool;
        // The idle sway and breathing end for the rest of the visit.
        stopSwayAndBreathing();
        MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::main_Panel_Button));
        if (tool == Tool::Brush) unscheduleMouthAnimation();
        return;
    }
}

// The touch that armed icon `tool` ends on it: the drawer closes, the tool
// in the way is cleared off, and the caller runs the tool's own steps.
bool CareScene::iconSelected(Tool tool, const MoxImage* icon) {
    if (pnl_btn_touch != tool || !hit(icon)) return false;
    closeDrawer();
    cleanupBefore(tool);
    return true;
}

void CareScene::cleanupBefore(Tool tool) {
    bool syringeOut = !injectionLayer->checkHidden();
    bool bowlOut = !bowl->checkHidden();
    switch (tool) {
    case Tool::Brush:
    case Tool::NailCutter:
        if (syringeOut)
            injectionCleanup();
        else if (bowlOut)
            feedingCleanup();
        break;
    case Tool::Injection:
        if (bowlOut) feedingCleanup();
        break;
    case Tool::Food:
        if (syringeOut) injectionCleanup();
        break;
    case Tool::None:
    case Tool::InjectionPlaced: break;
    }
}

void CareScene::injectionCleanup() {
    injectionLayer->applyHidden(true);
    injectionLayer->setPosition(design(300, 30));
    injectionPart3->setPosition(design(210, 0));
    grayHint->applyHidden(true);
    playAreaIndicator->applyHidden(true);
    injectionIcon->applyHidden(false);
    injectionPart2->applyScaleY(splishmoor::designScale().y);
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::hide_injection_after_injecting));
}

void CareScene::feedingCleanup() {
    bowl->applyHidden(true);
    foodIcon->applyHidden(false);
    foodIcon->setPosition(design(640, 80));
    for (MoxImage* f : fruit) f->applyHidden(true);
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::eat_Fruits));
    for (int n = 1; n <= kFruits; ++n) sendFruitHome(n);
    fruitsEaten = 0;
}

// A fruit goes home at full size. What it was doing (a shrink still
// running) stops first, or it would end the shrink at home, invisible.
void CareScene::sendFruitHome(int n) {
    MoxImage* f = fruitNode(n);
    Vec2 s = splishmoor::designScale();
    f->stopAllActions();
    f->setPosition(design(fruitHome(n).x, fruitHome(n).y));
    f->runAction(MoxScaleTo::applyScale(0.1f, s.x, s.y));
}

// --- brushing ---------------------------------------------------------------------------------

void CareScene::selectBrush() {
    click();
    bubbleAlpha = {0, 0};
    brushStarsShown = false;
    toothbrush->applyHidden(false);
    contentLayer->runAction(MoxScaleTo::applyScale(1, look().brushZoom));
    showMood(kit::Mood::Normal);
    stopMouth();
    showOpenMouth();
    pest->applyScaleX(1);
    pest->applyScaleY(1);
    sub_pnl_img = Tool::Brush;
    pnl_btn_touch = Tool::None;
}

void CareScene::grabBrush() {
    if (!hit(toothbrush)) return;
    sub_pnl_img_flag = true;
    pnl_flag = true;
}

// Each move with the brush over a side of the mouth foams that side a
// little more (3 of 255 per move) and uses up a little paste.
void CareScene::brushMoved() {
    const CareLook& lk = look();
    Vec2 b = toothbrush->getPosition();
    int side = -1;
    for (int k = 0; k < 2; ++k) {
        if (inWindow(lk.brushRegion[k]).contains(b.x, b.y)) {
            side = k;
            break;
        }
    }
    if (side >= 0) {
        MoxImage* bubble = bubbles[side];
        bubble->applyHidden(false);
        stage::log("PEst Bubble");
        if (bubble->getOpacity() >= 255) {
            bubble->applyAlpha(255);
            bubbleAlpha[side] = 255;
            sounds.stop(brushSound);
        } else {
            if (!brushSoundOn[side]) {
                if (soundOn()) {
                    sounds.stop(brushSound);
                    sounds.loop(brushSound, "Brush.m4a");
                    float d = lk.brushPauseDelay[side];
                    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::stop_brush_sound), d, 1, d);
                }
                brushSoundOn[side] = true;
            }
            bubbleAlpha[side] += 3;
            bubble->applyAlpha(static_cast<float>(bubbleAlpha[side]));
            // The paste runs out; its scale never goes below nothing.
            float paste = pest->getScaleX();
            if (paste <= 0) {
                pest->applyScaleX(0);
                pest->applyScaleY(0);
            } else {
                float next = paste - 0.05f > 0 ? paste - 0.05f : 0.f;
                pest->runAction(MoxScaleTo::applyScale(0.001f, next));
            }
        }
    } else {
        sounds.stop(brushSound);
        if (soundOn()) {
            MoxSound::stopAllEffects();
            if (lk.offRegionClearsBrushFlags) brushSoundOn = {false, false};
        }
    }
    if (bubbles[0]->getOpacity() >= 255 && bubbles[1]->getOpacity() >= 255) {
        MoxTimer::MoxSchedule(this, schedule_selector(CareScene::hideBrushToolAfterDoingBrush), 0.5f, 1, 0.5f);
        startMouthIdle();
    }
    toothbrush->setPosition(touchPoint);
}

void CareScene::pauseBrushSound() {
    sounds.stop(brushSound);
    if (look().brushPauseStopsAll) MoxSound::stopAllEffects();
    brushSoundOn = {false, false};
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::stop_brush_sound));
}

void CareScene::brushStrokeEnded() {
    if (bubbles[0]->getOpacity() == 255 && bubbles[1]->getOpacity() == 255) {
        sounds.stop(brushSound);
        starBurstOnce(brushStarsShown);
        if (look().lastStrokeClicks && soundOn()) {
            click();
            MoxSound::stopAllEffects();
        }
        MoxTimer::MoxSchedule(this, schedule_selector(CareScene::hideBrushToolAfterDoingBrush), 1, 1, 1);
        startMouthIdle();
    }
    sub_pnl_img_flag = false;
}

// Both sides foamed: a puff of foam, the teeth are clean, the brush goes and
// the scene zooms back out.
void CareScene::finishBrushing() {
    const CareLook& lk = look();
    Vec2 s = splishmoor::designScale();
    for (Vec2 p : lk.foamAt) {
        Vec2 at = design(p.x, p.y);
        MoxParticle* foam = MoxParticle::particleAdd(contentLayer, "pest.plist", at.x, at.y);
        foam->setScaleX(s.x);
        foam->setScaleY(s.y);
    }
    click();
    sounds.stop(brushSound);
    for (MoxImage* b : bubbles) {
        b->applyHidden(true);
        b->applyAlpha(0);
        b->stopAllActions();
    }
    starBurstOnce(brushStarsShown);
    yellowTeeth->applyHidden(true);
    toothbrush->applyHidden(true);
    toothbrush->setPosition(design(kBrushAfterCycle.x, kBrushAfterCycle.y));
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::main_Panel_Button), 3, stage::kRepeatForever, 3);
    contentLayer->runAction(
        MoxSequence::applyWithTwoActions(MoxDelayTime::applyDelayTime(0.5f), MoxScaleTo::applyScale(1, 1)));
    MoxTimer::MoxSchedule(this, schedule_selector(CareScene::hide_Pest_And_Scale_Down_Whole_Phase), 2, 1, 2);
    sub_pnl_img_flag = false;
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::hideBrushToolAfterDoingBrush));
}

void CareScene::endBrushCycle() {
    scheduleMouthAnimation();
    MoxTimer::MoxUnschedule(this, schedule_selector(CareScene::hide_Pest_And_Scale_Down_Whole_Phase));
    clearToolState();
}
