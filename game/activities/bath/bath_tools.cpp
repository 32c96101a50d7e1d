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

using namespace bath;
using stage::Vec2;

// --- shower ------------------------------------------------------------------------

void BathScene::showerStep() {
    // Below y 450 the head, spray, sound and rinse are left as they were; only the mood at the end
    // still applies.
    if (touchPoint.y >= 450) {
        dropsReset();
        // Arms the rinse only while the water is over the body. remove_dirtymask_soap checks the
        // finger again when it fires, so passing through this band is not enough.
        if (touchPoint.x >= 250 && touchPoint.x <= 480)
            MoxTimer::MoxSchedule(this, schedule_selector(BathScene::remove_dirtymask_soap), 1, 1, 1);
        // One of the two click calls runs per event. The look only decides whether the click is
        // asked for before or after the loop starts.
        if (look().showerClicksFirst) selectSoundOnce();
        if (!loopSoundOn()) sounds.loop(showerSound, "Shower.mp3");
        if (!look().showerClicksFirst) selectSoundOnce();
        // The head keeps the height it had relative to the finger at the grab.
        showerHead->applyPosition(touchPoint.x + 100, showerGrabY - touchBeganY + touchPoint.y);
        // sprayGrabOffset is the height of the finger above the spray when the head was grabbed.
        // Grabbed at y 800 with the spray at 760, the offset is 40, so a finger at 600 puts the
        // spray at 555.
        showerSpray->applyPosition(touchPoint.x - 25, touchPoint.y - (sprayGrabOffset + 5));
        showerSpray->applyHidden(false);
        showerOverHead();
    }
    rig.showMood(look().showering);
}

// The rinse, a second after the shower came over the body.
void BathScene::remove_dirtymask_soap(float) {
    // touchesMoved stores lastMoveX at the end of each move, so this tests where the finger is
    // now, not where it was when the timer was set. A finger that has slid sideways off the body
    // rinses nothing.
    if (lastMoveX >= 250 && lastMoveX <= 480) {
        if (bodyRinsed == 0) {
            for (MoxImage* l : lather) {
                // Hidden pieces are skipped, so with no lather showing bodyRinsed stays 0, the
                // dirt stays on and the release gives no star for the body.
                if (l->checkHidden()) continue;
                l->runAction(MoxFadeOut::applyFadeOut(1.5f));
                // dirtFading lets the first visible piece start the dirt's fade and keeps the
                // later pieces from starting it again. The mask may be null.
                if (dirtFading == 0 && dirtMask) {
                    dirtMask->runAction(MoxFadeOut::applyFadeOut(2));
                    dirtFading = 1;
                }
                bodyRinsed = 1;
                // The delay equals the length of the fade, so the pieces are hidden just as they
                // become transparent.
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
            // Set even when no head lather was showing. touchesMoved calls headWashStep only in
            // Drops and Rubbed, so rubbing does nothing until shampoo is poured again.
            headWashState = HeadWash::Over;
        }
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::remove_dirtymask_soap));
}

void BathScene::hide_Img_Soap_After_Shower(float) {
    for (MoxImage* l : lather) {
        // Hide before restoring the opacity; the other way round, the rinsed lather could flash up
        // again.
        l->applyHidden(true);
        l->runAction(MoxFadeIn::applyFadeIn(0.00001f));  // full opacity for the next soaping
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::hide_Img_Soap_After_Shower));
}

void BathScene::showerRelease() {
    showerSpray->applyHidden(true);
    showerSpray->stopSystem();
    showerHead->applyPosition(kShowerHome.x, kShowerHome.y);
    showerSpray->applyPosition(kSprayHome.x, kSprayHome.y);
    sounds.stop(showerSound);
    // Clearing this lets the next tool that is picked up make its click.
    selectSoundPlayed = 0;
    rig.showMood(look().rinsed);
    showerReleased();
    // A rinse needs the shower held for the full second.
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::remove_dirtymask_soap));
    showerHeld = false;
    startShowerHint();
    hint.clear();
    selectedTool = Tool::None;
    hint.park();
    // The flags are 1 only if the rinse timer fired during this hold and found lather. Letting go
    // after half a second cancels the timer, leaves both at 0 and gives no star. Clearing them
    // keeps one rinse from being rewarded twice.
    if (bodyRinsed == 1 || headRinsed == 1) {
        starBurst();
        bodyRinsed = 0;
        headRinsed = 0;
    }
}

// --- soap --------------------------------------------------------------------------

void BathScene::soapStep() {
    const BathLook& lk = look();
    // This reads where the soap was left by the previous event, as it is moved only at the end of
    // the step. Lifted from its home at y 60 to a finger at 400, the soap first takes the lower
    // branch, with the click and the hint, and lathers from the next event on.
    if (soap->getPositionY() > 350) {
        // With the flag set, the drops are reset whenever the soap is up; without it, only while
        // the finger is also at 700 or lower.
        if (lk.soapResetsDropsWhenUp) dropsReset();
        if (touchPoint.y <= 700) {
            if (!lk.soapResetsDropsWhenUp) dropsReset();
            soap->applyZOrder(3);
            showMood(lk.soaping);
            bool onBody = touchPoint.x > lk.soapBodyMinX && touchPoint.x < lk.soapBodyMaxX &&
                          touchPoint.y > lk.soapBodyMinY && touchPoint.y < lk.soapBodyMaxY;
            if (onBody) {
                hint.park();
                // Lather appears under the finger and is dragged along.
                for (int k = 1; k <= kBodyLather; ++k) {
                    MoxImage* l = bodyLather(k);
                    if (!within10(l)) continue;
                    l->applyHidden(false);
                    // A rinse fades the pieces out, so the near-instant fade-in makes sure a
                    // reused piece is opaque.
                    l->runAction(MoxFadeIn::applyFadeIn(0.0001f));
                    l->applyPosition(touchPoint.x, touchPoint.y);
                }
                if (!loopSoundOn()) sounds.loop(soapSound, "Soap.m4a");
                // New lather makes the body rinsable again; remove_dirtymask_soap skips the body
                // while this is 1.
                bodyRinsed = 0;
            } else {
                sounds.stop(soapSound);
            }
        }
    } else {
        selectSoundOnce();
        hint.placeOnce(kBodyHint);
    }
    soap->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::soapRelease() {
    // With the sound off, the click flag is cleared only in looks that ask for it.
    if (soundOn() || look().soapReleaseClearsClickSilently) selectSoundPlayed = 0;
    sounds.stop(soapSound);
    soap->applyPosition(shelfHome(Tool::Soap).x, shelfHome(Tool::Soap).y);
    soap->applyZOrder(1);
    toolHeld = false;
    hint.clear();
    selectedTool = Tool::None;
    // Lather left on: point at the shower. None: the face turns sad.
    for (MoxImage* l : lather) {
        if (!l->checkHidden()) {
            hint.place(kShowerHint);
            return;
        }
        showMood(look().soapedDry);
        hint.park();
    }
}

// --- shampoo and the head wash ----------------------------------------------------------

void BathScene::shampooStep() {
    hint.placeOnce(kHairHint);
    dropsReset();
    // The band is inclusive in y but exclusive in x: x 250 misses the head and 251 hits it.
    bool overHead = touchPoint.y >= 500 && touchPoint.y <= 680 && touchPoint.x > 250 && touchPoint.x < 550;
    if (overHead) {
        sounds.play(selectSound, "Object Select.m4a");
        shampooBottle->applyZOrder(2);
        // Must be 0 before the timer below fires, because fallShampooDrop does nothing while drops
        // count as falling.
        dropsFalling = 0;
        // The bottle leaves the finger for a fixed pose, and fallShampooDrop pours only if it
        // finds the bottle at exactly this position.
        shampooBottle->applyPosition(look().shampooPose.x, look().shampooPose.y);
        shampooBottle->applyFlipX(false);
        shampooBottle->runAction(MoxSequence::applySequence(MoxRotateTo::applyRotate(1, -45),
                                                            MoxDelayTime::applyDelayTime(0.2f),
                                                            MoxRotateTo::applyRotate(1, 45), nullptr));
        toolTilted = true;
        // With this false, liftFromPage stops calling the step and touchesEnded skips the release,
        // so one pour runs undisturbed. selectedTool stays Shampoo, which keeps pickShelfTool from
        // picking another tool meanwhile.
        toolHeld = false;  // the bottle stays in the pose
        MoxTimer::MoxSchedule(this, schedule_selector(BathScene::fallShampooDrop), 1, 1, 1);
        hint.park();
        shampooPouring = 1;
        // Fresh shampoo makes the head rinsable again.
        headRinsed = 0;
        return;
    }
    shampooBottle->applyFlipX(false);
    shampooBottle->applyRotation(0);
    toolTilted = false;
    shampooBottle->applyZOrder(3);
    selectSoundOnce();
    shampooBottle->applyPosition(touchPoint.x, touchPoint.y);
    shampooPouring = 0;
}

void BathScene::fallShampooDrop(float) {
    Vec2 pose = look().shampooPose;
    // The exact comparison works because the bottle was placed with these same values. If a swipe
    // has sent it back to the shelf, nothing is poured; dropsFalling blocks a second pour.
    if (shampooBottle->getPositionX() != pose.x || shampooBottle->getPositionY() != pose.y || dropsFalling == 1)
        return;
    sounds.play(pourSound, "Shampoo Pouring .m4a");
    shampooDrops->applyPosition(pose.x - 100, pose.y - 25);
    shampooDrops->applyHidden(false);
    Vec2 ds = splishmoor::designScale();
    shampooDrops->setScaleX(ds.x * 1.1f);
    shampooDrops->setScaleY(ds.y * 1.1f);
    shampooDrops->runAction(MoxFadeIn::applyFadeIn(2));
    dropsFalling = 1;
    // From here on touchesMoved calls headWashStep, so the drops can be rubbed.
    headWashState = HeadWash::Drops;
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::fallShampooDrop));
    // The bottle goes home about 2.5 seconds after it took the pose: 1 before the pour and 1.5
    // here. The tilting takes 1 + 0.2 + 1 = 2.2 seconds, so it is finished by then.
    MoxTimer::MoxSchedule(this, schedule_selector(BathScene::setShampooBottleAtOriginalPosition), 1.5f, 1, 1.5f);
}

// A pouring tool goes home upright; the pick (the tool in use, the hint and
// the click of the drag) is cleared while that tool is still the one in use,
// or when none is (a swipe dropped it), so the next tool clicks; a tool
// picked up meanwhile keeps its pick.
void BathScene::returnPouringTool(MoxImage* tool, Vec2 home, Tool which) {
    tool->applyRotation(0);
    tool->applyFlipX(false);
    tool->applyPosition(home.x, home.y);
    if (selectedTool == which || selectedTool == Tool::None) {
        selectSoundPlayed = 0;
        hint.clear();
        selectedTool = Tool::None;
    }
}

void BathScene::setShampooBottleAtOriginalPosition(float) {
    if (dropsFalling == 1) {
        dropsFalling = 0;
        // This also turns Rubbed back into Drops if the player began rubbing before the bottle
        // left, so the next rub has to touch the drops again.
        headWashState = HeadWash::Drops;
        shampooPouring = 0;
    }
    MoxTimer::MoxUnschedule(this, schedule_selector(BathScene::setShampooBottleAtOriginalPosition));
    returnPouringTool(shampooBottle, shelfHome(Tool::Shampoo), Tool::Shampoo);
}

void BathScene::shampooRelease() {
    // While shampoo is pouring, the bottle is left to its return timer, which brings it home and
    // clears the pick.
    if (shampooPouring == 0) {
        shampooBottle->applyPosition(shelfHome(Tool::Shampoo).x, shelfHome(Tool::Shampoo).y);
        shampooBottle->applyZOrder(2);
        toolHeld = false;
        if (toolTilted) {
            shampooBottle->applyRotation(0);
            shampooBottle->applyFlipX(false);
        }
        toolTilted = false;
        selectedTool = Tool::None;
    }
    hint.clear();
    selectSoundPlayed = 0;
    stage::log("img_touched=%d", static_cast<int>(selectedTool));
    hint.park();
}

void BathScene::headWashStep() {
    // touchesMoved calls this in Drops and Rubbed whatever tool is in use. The first touch on the
    // drops turns them into lather; later moves only add more.
    if (headWashState == HeadWash::Drops) {
        if (!shampooDrops->boundingBox().containsPoint(touchPoint)) return;
        for (int k = 1; k <= kHeadLather; ++k) {
            MoxImage* l = headLather(k);
            if (!within10(l)) continue;
            l->applyHidden(false);
            l->runAction(MoxFadeIn::applyFadeIn(0.0001f));
        }
        // The drops fade but keep their position, which the rubbing test below still measures
        // from.
        shampooDrops->runAction(MoxFadeOut::applyFadeOut(1));
        headWashState = HeadWash::Rubbed;
        hint.place(kRinseHint);
        return;
    }
    // State 2: rubbing near the drops spreads the lather.
    if (std::fabs(touchPoint.x - shampooDrops->getPositionX()) >= 100 ||
        std::fabs(touchPoint.y - shampooDrops->getPositionY()) >= 100)
        return;
    // Reached only when the finger is less than 100 away on both axes. With the drops at (400,
    // 600), a finger at (499, 501) rubs and one at (500, 600) does not.
    for (int k = 1; k <= kHeadLather; ++k) {
        MoxImage* l = headLather(k);
        if (!within10(l)) continue;
        l->applyHidden(false);
        l->runAction(MoxFadeIn::applyFadeIn(0.000001f));
        l->stopAllActions();
    }
    // Remembers that this touch started the loop, so touchesEnded can stop it even if the state
    // has changed by then.
    if (!loopSoundOn() && sounds.loop(soapSound, "Soap.m4a")) rubLoopThisTouch = true;
}

// --- dryer -------------------------------------------------------------------------

void BathScene::dryerStep() {
    hideAllLather();
    if (touchPoint.y >= 150) sounds.loop(dryerSound, "Hair Dryer.m4a");
    if (look().dryerResetsDropsAlways) dropsReset();
    // As with the soap, this is the position from the previous event, so the first event off the
    // shelf only clicks and moves the dryer.
    if (dryer->getPositionY() > 350) {
        if (!look().dryerResetsDropsAlways) dropsReset();
        if (touchPoint.y <= 800) {
            dryer->applyZOrder(3);
            // At 6 all the hairs are cut, so there is nothing left to point at.
            if (hairsCut != 6) hint.placeOnce(kHairHint);
            if (touchPoint.y >= 200) {
                dryer->applyRotation(-90);
                toolTilted = true;
                // The turned dryer is mirrored on the left side only: x 383 flips it, 384 does
                // not.
                dryer->applyFlipY(touchPoint.x < 384);
            } else {
                dryer->applyRotation(0);
                dryer->applyFlipY(false);
                toolTilted = false;
            }
            bool blowing = touchPoint.y >= look().dryerBlowY && touchPoint.x > 280 && touchPoint.x < 550;
            if (blowing) {
                // None means the flutter is not running, so it starts once per entry into the zone
                // instead of piling up new actions on every move.
                if (hairBlowing == Star::None) {
                    // The fast flutter runs on top of the slow one.
                    for (MoxImage* h : hair) {
                        h->runAction(kit::forever(kit::frames(rig.look().hairFrames, 1, 2, 0.3f)));
                        h->applyRotation(0);
                    }
                    hairBlowing = Star::Due;
                    resetHead();
                }
                // Blown hair may be combed again, for another star.
                combDone = Star::None;
                hint.park();
            } else {
                for (MoxImage* h : hair) restartSlowHair(h);
                // Leaving the zone also drops a star that was due, so the dryer has to be let go
                // while it is blowing on the hair.
                hairBlowing = Star::None;
            }
        }
    } else {
        selectSoundOnce();
    }
    dryer->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::dryerRelease() {
    dryer->applyPosition(shelfHome(Tool::Dryer).x, shelfHome(Tool::Dryer).y);
    dryer->applyZOrder(2);
    sounds.stop(dryerSound);
    // Given keeps the same blow from earning a second star; a later step outside the zone sets it
    // back to None.
    if (hairBlowing == Star::Due) {
        starBurst();
        hairBlowing = Star::Given;
    }
    selectSoundPlayed = 0;
    toolHeld = false;
    if (toolTilted) {
        dryer->applyRotation(0);
        dryer->applyFlipY(false);
        toolTilted = false;
    }
    for (MoxImage* h : hair) restartSlowHair(h);
    hint.park();
    selectedTool = Tool::None;
    hint.clear();
}

// --- comb ----------------------------------------------------------------------------

void BathScene::combStep() {
    hideAllLather();
    comb->applyZOrder(3);
    // Unlike the soap and the dryer, the comb stops following the finger above 800 and waits at
    // its last place.
    if (touchPoint.y > 800) return;
    if (hairsCut != 6) hint.placeOnce(kHairHint);
    if (touchPoint.y >= 200) {
        comb->applyRotation(180);
        // Tells the release to turn the comb back; until then it stays turned, even if the finger
        // drops below 200.
        toolTilted = true;
    }
    if (touchPoint.y >= look().combY && touchPoint.x >= 315 && touchPoint.x <= 420) {
        // The hair is laid over once. Further strokes do nothing until the dryer sets combDone
        // back to None.
        if (combDone == Star::None) {
            for (MoxImage* h : hair) h->runAction(MoxRotateTo::applyRotate(1, 80));
            combDone = Star::Due;
        }
        hint.park();
        resetHead();
    }
    selectSoundOnce();
    comb->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::combRelease() {
    comb->applyPosition(shelfHome(Tool::Comb).x, shelfHome(Tool::Comb).y);
    // The star waits for the release and is given once per combing.
    if (combDone == Star::Due) {
        starBurst();
        combDone = Star::Given;
    }
    selectSoundPlayed = 0;
    toolHeld = false;
    if (toolTilted) {
        comb->applyRotation(0);
        toolTilted = false;
    }
    hint.park();
    hint.clear();
    selectedTool = Tool::None;
}

// --- trimmer ---------------------------------------------------------------------------

void BathScene::trimmerStep() {
    const BathLook& lk = look();
    hideAllLather();
    if (touchPoint.y > 900) return;
    dropsReset();
    trimmer->applyZOrder(3);
    if (hairsCut != 6) hint.placeOnce(kHairHint);
    if (touchPoint.y >= 150) {
        trimmer->applyRotation(90);
        sounds.loop(trimmerSound, "Trimmer.mp3");
        toolTilted = true;
    }
    // The right edge is excluded while the other three are included.
    bool atTuft = touchPoint.y >= lk.cutMinY && touchPoint.y <= lk.cutMaxY && touchPoint.x >= lk.cutMinX &&
                  touchPoint.x < lk.cutMaxX;
    if (atTuft) {
        // Every event in the zone cuts one hair; after the sixth the next
        // one makes the star due.
        if (hairsCut == 6) {
            if (hairCutStar == Star::None) hairCutStar = Star::Due;
        } else {
            // Counted before it is used as an index: the first cut makes it 1 and moves hair[0],
            // the sixth makes it 6 and moves hair[5]. It stops at 6, so hairsCut - 1 stays between
            // 0 and 5.
            ++hairsCut;
        }
        // The hair hops, falls and leaves the picture.
        auto* hop = MoxJumpBy::applyJump(0.5f, 0, 0, 10, 1);
        auto* fall = MoxMoveBy::applyMove(1.5f, -50, -300);
        // The cut hair is moved far below the picture, not removed, so the dryer and comb can
        // still loop over every entry of hair.
        auto* away = MoxMoveBy::applyMove(0.5f, 0, -60000);
        if (lk.cutHairWait > 0)
            hair[hairsCut - 1]->runAction(MoxSequence::applySequence(MoxDelayTime::applyDelayTime(lk.cutHairWait),
                                                                     hop, fall, away, nullptr));
        else
            hair[hairsCut - 1]->runAction(MoxSequence::applySequence(hop, fall, away, nullptr));
        hairLayer->applyZOrder(1);
        hint.park();
        hairCut();
    }
    selectSoundOnce();
    trimmer->applyPosition(touchPoint.x, touchPoint.y);
}

void BathScene::trimmerRelease() {
    trimmer->applyPosition(shelfHome(Tool::Trimmer).x, shelfHome(Tool::Trimmer).y);
    trimmer->applyZOrder(1);
    toolHeld = false;
    // Undoes the quarter turn only if the step made it.
    if (toolTilted) {
        trimmer->applyRotation(0);
        toolTilted = false;
    }
    sounds.stop(trimmerSound);
    selectSoundPlayed = 0;
    // The step raises the star only from None, so once it is Given, more trimming does not earn
    // another.
    if (hairCutStar == Star::Due) {
        starBurst();
        hairCutStar = Star::Given;
    }
    hint.clear();
    selectedTool = Tool::None;
    hint.park();
}
