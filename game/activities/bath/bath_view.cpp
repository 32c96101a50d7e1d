/*
 * Supplies the Rhino's bath: the constructor hands BathScene a look filled with the Rhino's
 * pictures and coordinates, and the shared bath code runs on that data. Fields not set here keep
 * the defaults of BathLook.
 */
#include "game/activities/bath/bath_view.h"

#include "game/screens/screen_kit.h"

using kit::Mood;

stage::Scene* BathView::scene() { return splishmoor::sceneWithLayer<BathView>(); }

BathView* BathView::create() { return splishmoor::createLayer<BathView>(); }

BathView::BathView() : BathScene(1, rhinoLook()) {}

bath::BathLook BathView::rhinoLook() {
    bath::BathLook lk;  // the bath's places are the Rhino's
    kit::CharacterLook& c = lk.character;
    c.faceAt = {375, 540};
    c.moods[int(Mood::Sad)].face = "SAD_FACE.png";
    c.moods[int(Mood::Normal)].face = "NORMAL_FACE.png";
    c.moods[int(Mood::Happy)].face = "SMILE_FACE.png";
    c.moods[int(Mood::MouthClosed)].face = "NORMAL-MOUTH-CLOSE_FACE.png";
    c.eyeball = "Rhinoeyeball.png";
    c.eyesAt = c.eyeRest = {{340, 580}, {405, 590}};
    c.lidsOpen = "EYE1.png";
    c.lidsShut = "EYE5.png";
    c.lidsAt = {376, 586};
    // The frames run from EYE5, the shut lids, down to EYE1, the open ones, so the list ends with
    // open eyes.
    c.blink = {"EYE%d.png", {5, 4, 3, 2, 1}, 0.001f, kit::BlinkBy::Timer, 5, 1};
    c.breathing = {1.01f, 0.99f, 2};
    c.hairFrames = "Hair%d.png";
    lk.body = {{"PHASE1_BODY.png", {390, 295}}};
    return lk;
}
