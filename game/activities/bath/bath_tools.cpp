// The washing and grooming tools: shower and rinse, soap and lather,
// shampoo and the head wash, dryer, comb and trimmer. Each has a step that
// runs while the tool is held and a release.
#include <cmath>

#include "engine/base/log.h"
#include "game/activities/bath/bath_scene.h"
#include "game/app/design_space.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using stage::Vec2;

// --- shower ------------------------------------------------------------------------

void BathScene::showerStep() {
    if (touchPoint.y >= 450) {
        dropsReset();
        if (touchPoint.x >= 250 && touchPoint.x <= 480)
            MoxTimer::MoxSchedule(this, schedule_selector(BathScene::remove_dirtymask_soap), 1, 1, 1);
        if (soundOn() && loopSoundOn == 0) {
            showerSoundId = MoxSound::playEffect("Shower.mp3", true);
            loopSoundOn = 1;
        }
        selectSoundOnce();
        // The head keeps the height it had relative to the finger at the grab.
        showerHead->applyPosition(touchPoint.x + 100, showerGrabY - touchBeganY + touchPoint.y);
        showerSpray->applyPosition(touchPoint.x - 25, touchPoint.y - (sprayGrabOffset + 5));
        showerSpray->applyHidden(false);
    }
    showFace(look().faceShower);
}

// The rinse, a second after the shower came over the body.
void BathScene::remove_dirtymask_soap(float) {
    if (lastMoveX >= 250 && lastMoveX <= 480) {
        if (bodyRinsed == 0) {
            for (MoxImage* l : lather) {
                if (l->checkHidden()) continue;
                l->runAction(MoxFadeOut::applyFadeOut(1.5f));
                if (dirtFading == 0 && dirtMask) {
                    dirtMask->runAction(MoxFadeOut::applyFadeOut(2));
                    dirtFading = 1;
                }
                bodyRinsed = 1;
                MoxTimer::MoxScheduleOnce(this, schedule_selector(BathScene::hide_Img_Soap_After_Shower), 1.5f);
            }
        }
        if (headRinsed == 0) {
            for (int k = 1; k <= kHeadLather; ++k) {
                MoxImage* l = headLather(k);
                if (l->checkHidden()) continue;
                l->runAction(MoxFadeOut::applyFadeOut(1.5f));
                headRinsed = 1;
                MoxTimer::MoxScheduleOnce(this, schedule_selector(BathScene::hide_Img_Soap_After_Shower), 1.5f);
            }
            headWashState = 3;
        }
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::remove_dirtymask_soap));
}

void BathScene::hide_Img_Soap_After_Shower(float) {
    for (MoxImage* l : lather) {
        l->applyHidden(true);
        l->runAction(MoxFadeIn::applyFadeIn(0.00001f));  // full opacity for the next soaping
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::hide_Img_Soap_After_Shower));
}

void BathScene::showerRelease() {
    showerSpray->applyHidden(true);
    showerSpray->stopSystem();
    showerHead->applyPosition(515, 1215);
    showerSpray->applyPosition(380, 840);
    MoxSound::stopEffect(showerSoundId);
    loopSoundOn = 0;
    selectSoundPlayed = 0;
    showFace(look().faceRinsed);
    // A rinse needs the shower held for the full second.
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::remove_dirtymask_soap));
    showerHeld = 0;
    startShowerHint();
    hintShown = 0;
    selectedTool = 0;
    parkHint();
    if (bodyRinsed == 1 || headRinsed == 1) {
        starBurst();
        bodyRinsed = 0;
        headRinsed = 0;
    }
}

// --- soap --------------------------------------------------------------------------

void BathScene::soapStep() {
    const BathLook& lk = look();
    if (soap->getPositionY() > 350) {
        if (touchPoint.y <= 700) {
            dropsReset();
            soap->applyZOrder(3);
            showFace(lk.faceSoaping);
            bool onBody = touchPoint.x > lk.soapBodyMinX && touchPoint.x < lk.soapBodyMaxX &&
                          touchPoint.y > lk.soapBodyMinY && touchPoint.y < lk.soapBodyMaxY;
            if (onBody) {
                parkHint();
                // Lather appears under the finger and is dragged along.
                for (int k = 1; k <= kBodyLather; ++k) {
                    MoxImage* l = bodyLather(k);
                    if (!within10(l)) continue;
                    l->applyHidden(false);
                    l->runAction(MoxFadeIn::applyFadeIn(0.0001f));
                    l->applyPosition(touchPoint.x, touchPoint.y);
                }
                if (soundOn() && loopSoundOn == 0) {
                    soapSoundId = MoxSound::playEffect("Soap.m4a", true);
                    loopSoundOn = 1;
                }
                bodyRinsed = 0;
            } else {
                MoxSound::stopEffect(soapSoundId);
                loopSoundOn = 0;
            }
        }
    } else {
        selectSoundOnce();
        if (hintShown == 0) {
            placeBodyHint();
            hintShown = 1;
        }
    }
    soap->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::soapRelease() {
    if (soundOn()) selectSoundPlayed = 0;
    MoxSound::stopEffect(soapSoundId);
    loopSoundOn = 0;
    soap->applyPosition(150, 60);
    soap->applyZOrder(1);
    toolHeld = 0;
    hintShown = 0;
    selectedTool = 0;
    // Lather left on: point at the shower. None: the face turns sad.
    for (MoxImage* l : lather) {
        if (!l->checkHidden()) {
            placeShowerHint();
            return;
        }
        showFace(look().faceSoaped);
        parkHint();
    }
}

// --- shampoo and the head wash ----------------------------------------------------------

void BathScene::shampooStep() {
    if (hintShown == 0) {
        placeHairHint();
        hintShown = 1;
    }
    dropsReset();
    bool overHead = touchPoint.y >= 500 && touchPoint.y <= 680 && touchPoint.x > 250 && touchPoint.x < 550;
    if (overHead) {
        if (soundOn()) selectSoundId = MoxSound::playEffect("Object Select.m4a");
        shampooBottle->applyZOrder(2);
        dropsFalling = 0;
        shampooBottle->applyPosition(look().shampooPose.x, look().shampooPose.y);
        shampooBottle->applyFlipX(false);
        shampooBottle->runAction(MoxSequence::applySequence(MoxRotateTo::applyRotate(1, -45),
                                                            MoxDelayTime::applyDelayTime(0.2f),
                                                            MoxRotateTo::applyRotate(1, 45), nullptr));
        toolTilted = 1;
        toolHeld = 0;  // the bottle stays in the pose
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::fallShampooDrop), 1, 1, 1);
        parkHint();
        shampooPouring = 1;
        headRinsed = 0;
        return;
    }
    shampooBottle->applyFlipX(false);
    shampooBottle->applyRotation(0);
    toolTilted = 0;
    shampooBottle->applyZOrder(3);
    selectSoundOnce();
    shampooBottle->applyPosition(touchPoint.x, touchPoint.y);
    shampooPouring = 0;
}

void BathScene::fallShampooDrop(float) {
    Vec2 pose = look().shampooPose;
    if (shampooBottle->getPositionX() != pose.x || shampooBottle->getPositionY() != pose.y || dropsFalling == 1)
        return;
    if (soundOn()) pourSoundId = MoxSound::playEffect("Shampoo Pouring .m4a");
    shampooDrops->applyPosition(pose.x - 100, pose.y - 25);
    shampooDrops->applyHidden(false);
    Vec2 ds = splishmoor::designScale();
    shampooDrops->setScaleX(ds.x * 1.1f);
    shampooDrops->setScaleY(ds.y * 1.1f);
    shampooDrops->runAction(MoxFadeIn::applyFadeIn(2));
    dropsFalling = 1;
    headWashState = 1;
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::fallShampooDrop));
    MoxTimer::MoxSchedule(this, schedule_selector(BathScene::setShampooBottleAtOriginalPosition), 1.5f, 1, 1.5f);
}

void BathScene::returnPouringTool(MoxImage* tool, float x, float y, int toolNumber) {
    tool->applyRotation(0);
    tool->applyFlipX(false);
    tool->applyPosition(x, y);
    if (selectedTool == toolNumber) {
        selectSoundPlayed = 0;
        hintShown = 0;
        selectedTool = 0;
    }
}

void BathScene::setShampooBottleAtOriginalPosition(float) {
    if (dropsFalling == 1) {
        dropsFalling = 0;
        headWashState = 1;
        shampooPouring = 0;
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::setShampooBottleAtOriginalPosition));
    returnPouringTool(shampooBottle, 410, 90, 6);
}

void BathScene::shampooRelease() {
    if (shampooPouring == 0) {
        shampooBottle->applyPosition(410, 90);
        shampooBottle->applyZOrder(2);
        toolHeld = 0;
        if (toolTilted) {
            shampooBottle->applyRotation(0);
            shampooBottle->applyFlipX(false);
        }
        toolTilted = 0;
        selectedTool = 0;
    }
    hintShown = 0;
    selectSoundPlayed = 0;
    stage::log("img_touched=%d", selectedTool);
    parkHint();
}

void BathScene::headWashStep() {
    if (headWashState == 1) {
        if (!shampooDrops->boundingBox().containsPoint(touchPoint)) return;
        for (int k = 1; k <= kHeadLather; ++k) {
            MoxImage* l = headLather(k);
            if (!within10(l)) continue;
            l->applyHidden(false);
            l->runAction(MoxFadeIn::applyFadeIn(0.0001f));
        }
        shampooDrops->runAction(MoxFadeOut::applyFadeOut(1));
        headWashState = 2;
        placeRinseHint();
        return;
    }
    // State 2: rubbing near the drops spreads the lather.
    if (std::fabs(touchPoint.x - shampooDrops->getPositionX()) >= 100 ||
        std::fabs(touchPoint.y - shampooDrops->getPositionY()) >= 100)
        return;
    for (int k = 1; k <= kHeadLather; ++k) {
        MoxImage* l = headLather(k);
        if (!within10(l)) continue;
        l->applyHidden(false);
        l->runAction(MoxFadeIn::applyFadeIn(0.000001f));
        l->stopAllActions();
    }
    if (soundOn() && loopSoundOn == 0) {
        soapSoundId = MoxSound::playEffect("Soap.m4a", true);
        loopSoundOn = 1;
    }
}

// --- dryer -------------------------------------------------------------------------

void BathScene::dryerStep() {
    hideAllLather();
    if (touchPoint.y >= 150 && soundOn() && dryerSoundOn == 0) {
        dryerSoundId = MoxSound::playEffect("Hair Dryer.m4a", true);
        dryerSoundOn = 1;
    }
    if (dryer->getPositionY() > 350) {
        dropsReset();
        if (touchPoint.y <= 800) {
            dryer->applyZOrder(3);
            if (hintShown == 0 && hairsCut != 6) {
                placeHairHint();
                hintShown = 1;
            }
            if (touchPoint.y >= 200) {
                dryer->applyRotation(-90);
                toolTilted = 1;
                dryer->applyFlipY(touchPoint.x < 384);
            } else {
                dryer->applyRotation(0);
                dryer->applyFlipY(false);
                toolTilted = 0;
            }
            bool blowing = touchPoint.y >= look().dryerBlowY && touchPoint.x > 280 && touchPoint.x < 550;
            if (blowing) {
                if (hairBlowing == 0) {
                    // The fast flutter runs on top of the slow one.
                    for (MoxImage* h : hair) {
                        h->runAction(forever(frames(look().hairFrames, 1, 2, 0.3f)));
                        h->applyRotation(0);
                    }
                    hairBlowing = 1;
                }
                combDone = 0;
                parkHint();
            } else {
                for (MoxImage* h : hair) restartSlowHair(h);
                hairBlowing = 0;
            }
        }
    } else {
        selectSoundOnce();
    }
    dryer->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::dryerRelease() {
    dryer->applyPosition(640, 90);
    dryer->applyZOrder(2);
    MoxSound::stopEffect(dryerSoundId);
    dryerSoundOn = 0;
    if (hairBlowing == 1) {
        starBurst();
        hairBlowing = 2;
    }
    selectSoundPlayed = 0;
    toolHeld = 0;
    if (toolTilted) {
        dryer->applyRotation(0);
        dryer->applyFlipY(false);
        toolTilted = 0;
    }
    for (MoxImage* h : hair) restartSlowHair(h);
    parkHint();
    selectedTool = 0;
    hintShown = 0;
}

// --- comb ----------------------------------------------------------------------------

void BathScene::combStep() {
    hideAllLather();
    comb->applyZOrder(3);
    if (touchPoint.y > 800) return;
    if (hintShown == 0 && hairsCut != 6) {
        placeHairHint();
        hintShown = 1;
    }
    if (touchPoint.y >= 200) {
        comb->applyRotation(180);
        toolTilted = 1;
    }
    if (touchPoint.y >= look().combY && touchPoint.x >= 315 && touchPoint.x <= 420) {
        if (combDone == 0) {
            for (MoxImage* h : hair) h->runAction(MoxRotateTo::applyRotate(1, 80));
            combDone = 1;
        }
        parkHint();
    }
    selectSoundOnce();
    comb->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::combRelease() {
    comb->applyPosition(150, 40);
    if (combDone == 1) {
        starBurst();
        combDone = 2;
    }
    selectSoundPlayed = 0;
    toolHeld = 0;
    if (toolTilted) {
        comb->applyRotation(0);
        toolTilted = 0;
    }
    parkHint();
    hintShown = 0;
    selectedTool = 0;
}

// --- trimmer ---------------------------------------------------------------------------

void BathScene::trimmerStep() {
    const BathLook& lk = look();
    hideAllLather();
    if (touchPoint.y > 900) return;
    dropsReset();
    trimmer->applyZOrder(3);
    if (hintShown == 0 && hairsCut != 6) {
        placeHairHint();
        hintShown = 1;
    }
    if (touchPoint.y >= 150) {
        trimmer->applyRotation(90);
        if (soundOn() && trimmerSoundOn == 0) {
            trimmerSoundId = MoxSound::playEffect("Trimmer.mp3", true);
            trimmerSoundOn = 1;
        }
        toolTilted = 1;
    }
    bool atTuft = touchPoint.y >= lk.cutMinY && touchPoint.y <= lk.cutMaxY && touchPoint.x >= lk.cutMinX &&
                  touchPoint.x < lk.cutMaxX;
    if (atTuft) {
        // Every event in the zone cuts one hair; after the sixth the next
        // one makes the star due.
        if (hairsCut == 6) {
            if (hairCutStar == 0) hairCutStar = 1;
        } else {
            ++hairsCut;
        }
        if (hairsCut > 0) {
            hair[hairsCut - 1]->runAction(MoxSequence::applySequence(
                MoxJumpBy::applyJump(0.5f, 0, 0, 10, 1), MoxMoveBy::applyMove(1.5f, -50, -300),
                MoxMoveBy::applyMove(0.5f, 0, -60000), nullptr));
        }
        hairLayer->applyZOrder(1);
        parkHint();
    }
    selectSoundOnce();
    trimmer->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::trimmerRelease() {
    trimmer->applyPosition(410, 40);
    trimmer->applyZOrder(1);
    toolHeld = 0;
    if (toolTilted) {
        trimmer->applyRotation(0);
        toolTilted = 0;
    }
    MoxSound::stopEffect(trimmerSoundId);
    trimmerSoundOn = 0;
    selectSoundPlayed = 0;
    if (hairCutStar == 1) {
        starBurst();
        hairCutStar = 2;
    }
    hintShown = 0;
    selectedTool = 0;
    parkHint();
}
