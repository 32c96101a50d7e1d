/*
 * Gives the shared bath the Elephant's look and its own reactions of head and eyes. The
 * constructor passes the look to BathScene, and the overrides below then adjust hair, lids and
 * mood at single steps of the bath. The two shower steps form a pair: the second undoes the pose,
 * the shut eyes and the stopped blinking of the first. Touches on the eyes read the lather sprites
 * to decide between open and shut.
 */
#include "game/activities/bath/elp_bath_view.h"

#include "game/screens/screen_kit.h"
#include "game/toolkit/mox_timer.h"

using kit::Mood;
using stage::Vec2;

namespace {

// The head's poses: normal, and tipped back under the shower.
constexpr Vec2 kHairAt{330, 640}, kHairUnderShower{330, 630};
constexpr Vec2 kLidsAt{388, 589}, kLidsUnderShower{387, 579};
// The eyelids shut while the finger moves over the eyes this far right.
constexpr float kEyeLidsMaxX = 465;

}  // namespace

stage::Scene* ElpBathView::scene() { return splishmoor::sceneWithLayer<ElpBathView>(); }

ElpBathView* ElpBathView::create() { return splishmoor::createLayer<ElpBathView>(); }

ElpBathView::ElpBathView() : BathScene(2, elephantLook()) {}

bath::BathLook ElpBathView::elephantLook() {
    bath::BathLook lk;
    kit::CharacterLook& c = lk.character;
    c.faceAt = {390, 520};
    c.moods[int(Mood::Normal)].face = "Elp_Normal_dressup.png";
    c.moods[int(Mood::Happy)].face = "Elp_Happy_dressup.png";
    c.eyeball = "elp_Eye_Ball.png";
    c.eyesAt = {{340, 585}, {425, 585}};
    c.eyeRest = {{345, 585}, {430, 585}};  // from the first touch on, 5 to the right
    c.lidsOpen = "elp_eye-1_select_screen.png";
    c.lidsShut = "elp_eye-6_select_screen.png";
    c.lidsAt = kLidsAt;
    c.blink = {"elp_eye-%d_select_screen.png", {6, 5, 4, 3, 2, 1}, 0.01f, kit::BlinkBy::Timer, 5, 1};
    c.breathing = {1.01f, 0.99f, 2};
    c.hairFrames = "elp_hair%d.png";
    lk.body = {{"Elp_Back-Lag.png", {405, 270}}, {"Elp_Front-Lag.png", {380, 240}}, {"Body_dressup.png", {400, 440}}};
    lk.dirtMask = nullptr;
    lk.arrival = Mood::Normal;
    lk.soaping = std::nullopt;
    lk.soapedDry = std::nullopt;
    lk.tapStreamAt = {222, 375};
    lk.tapLoopFile = "Shower.m4a";
    lk.showerClicksFirst = true;
    lk.hairLayerAt = kHairAt;
    lk.hairLayerRotation = 0;
    lk.hairUnderFace = true;
    lk.latherTopY = 520;
    lk.latherTopX = {305, 355, 405, 305, 355, 405, 305, 355, 405, 455};
    lk.latherRowsTopY = 480;
    lk.latherRowsLeftX = 285;
    lk.headLatherY1 = 665;
    lk.headLatherY2 = 660;
    lk.soapBodyMaxY = 550;
    lk.soapResetsDropsWhenUp = true;
    lk.soapReleaseClearsClickSilently = true;
    lk.shampooPose = {460, 650};
    lk.dryerBlowY = 685;
    lk.dryerResetsDropsAlways = true;
    lk.combY = 680;
    lk.cutMinY = 565;
    lk.cutMaxY = 580;
    lk.cutMinX = 330;
    lk.cutMaxX = 420;
    lk.cutHairWait = 0.1f;
    // After a drop into the tub toyRelease leaves selectSoundPlayed as it is; a drop beside the
    // tub still resets it to 0.
    lk.toyInTubClearsClick = false;
    // Used when toy 3 is let go over the tub but outside 230 < x < 550, for example at x = 220: it
    // starts here without its sound, and the second flip_Toy3 moves it to kWhaleHome.
    lk.whaleOffZoneAt = {300, 300};
    return lk;
}

// --- the head ----------------------------------------------------------------------

void ElpBathView::resetHead() {
    hairLayer->applyPosition(kHairAt.x, kHairAt.y);
    hairLayer->applyRotation(0);
    rig.moveLids(kLidsAt);
    rig.showMood(Mood::Normal);
}

// Under the shower the elephant tips its head back and shuts its eyes.
void ElpBathView::showerOverHead() {
    hairLayer->applyPosition(kHairUnderShower.x, kHairUnderShower.y);
    hairLayer->applyRotation(0);
    rig.moveLids(kLidsUnderShower);
    rig.shutEyes();
    // A blink still running would swap the lid pictures and could open the eyes again under the
    // water.
    rig.stopBlinking();
}

void ElpBathView::showerReleased() {
    hairLayer->applyPosition(kHairAt.x, kHairAt.y);
    rig.moveLids(kLidsAt);
    rig.openEyes();
    startBlinking();
}

void ElpBathView::hairCut() { rig.showMood(Mood::Normal); }

// Runs on every carried step of the bottle or bowl away from the tub, and of toy 1, so it must
// stay harmless when repeated.
void ElpBathView::toolLiftedAway() { rig.showMood(Mood::Normal); }

// --- the eyes --------------------------------------------------------------------------

void ElpBathView::eyesByLather(bool pause) {
    for (MoxImage* l : lather) {
        if (!l->checkHidden()) {
            rig.openEyes();
            return;
        }
        // Reached only for hidden sprites ahead of the first showing one. If the third is the
        // first to show, the eyes shut twice and then open, but the pause stays until
        // eyesTouchEnded resumes the scene.
        if (pause) MoxTimer::MoxPauseSchedulerAndActions(this);
        rig.shutEyes();
    }
}

void ElpBathView::eyesTouchBegan() {
    if (insideEyeArea(touchPoint)) eyesByLather(true);
}

void ElpBathView::eyelidsMoved() {
    if (!insideEyeArea(touchPoint)) rig.openEyes();
    const bath::BathLook& lk = look();
    bool overTheEyes = touchPoint.x >= lk.eyeMinX && touchPoint.x <= kEyeLidsMaxX && touchPoint.y >= lk.eyeMinY &&
                       touchPoint.y <= lk.eyeMaxY;
    // Comes after the opening above, so inside this window the lather has the last word. A move
    // passes false and never pauses the scene.
    if (overTheEyes) eyesByLather(false);
}

// Every hidden lather sprite opens the eyes and resumes the scene; with all
// 70 showing, neither happens.
void ElpBathView::eyesTouchEnded() {
    for (MoxImage* l : lather) {
        if (!l->checkHidden()) continue;
        rig.openEyes();
        MoxTimer::MoxResumeSchedulerAndActions(this);
    }
}
