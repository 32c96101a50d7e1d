/*
 * Fills in the shared CareScene with the Rhino's pictures, places and timings, and holds almost no
 * behaviour of its own. The constructor hands the finished look to the base class, so the data is
 * complete before init runs. init then sets the background, builds the care pieces from that look
 * and adds the chrome.
 */
#include "game/activities/care/care_view.h"

#include "game/screens/screen_kit.h"

using kit::Mood;

namespace {

constexpr CareNail kRhinoNails[] = {
    {{"FNL1.png", {330, 175}, 0.26f}, {"CNL1.png", {330, 180}, 0.26f}, {190, 270, 310, 360}, 0.3f},
    {{"FNL2.png", {355, 177}, 0.26f}, {"CNL2.png", {355, 180}, 0.26f}, {280, 345, 310, 360}, 0.2f},
    {{"FNL3.png", {385, 177}, 0.26f}, {"CNL3.png", {385, 180}, 0.26f}, {360, 450, 310, 360}, 0.2f},
    {{"FNR1.png", {417, 177}, 0.26f}, {"CNR1.png", {417, 180}, 0.26f}, {470, 540, 310, 360}, 0.2f},
    {{"FNR2.png", {445, 175}, 0.26f}, {"CNR2.png", {445, 180}, 0.26f}, {555, 630, 310, 360}, 0.2f},
    {{"FNR3.png", {472, 175}, 0.26f}, {"CNR3.png", {472, 180}, 0.26f}, {640, 750, 310, 360}, 0.2f},
};

}  // namespace

stage::Scene* CareView::scene() { return splishmoor::sceneWithLayer<CareView>(); }

CareView* CareView::create() { return splishmoor::createLayer<CareView>(); }

// rhinoLook is static, so it can be called here while the base class is still being constructed.
CareView::CareView() : CareScene(1, rhinoLook()) {}

CareLook CareView::rhinoLook() {
    CareLook lk;
    kit::CharacterLook& c = lk.character;
    c.faceAt = {380, 660};
    // Only Normal has a face image. showMood with another mood finds a null face and keeps the
    // current picture.
    c.moods[int(Mood::Normal)].face = "Face_phase2.png";
    c.eyeball = "Rhinoeyeball.png";
    c.eyesAt = c.eyeRest = {{349, 705}, {418, 712}};
    c.lidsOpen = "rhn_eye-1_select_screen.png";
    c.lidsAt = {386, 710};
    // The loop waits 3 s and then shows six frames of 0.04 s, so a blink starts every 3.24 s.
    // Frame 1 is also the lidsOpen image, so each blink ends with the eyes open.
    c.blink = {"rhn_eye-%d_select_screen.png", {1, 2, 3, 4, 5, 1}, 0.04f, kit::BlinkBy::Action, 3, 0};
    c.breathing = {0.99f, 1.01f, 2};
    c.sway = {-1, 1, 2};
    lk.body = {{{"left_hand_phase2.png", {218, 455}}, {"right_hand_phase2.png", {570, 470}},
                {"body_phase2.png", {400, 365}}}};
    lk.mouth = {"mouth_animation-1.png", {395, 495}};
    lk.yellowTeeth = {"yello-teeth.png", {445, 516}};
    lk.yellowTeethAnchor = {1, 1};
    lk.bubbleAt = {{{370, 495}, {420, 495}}};
    lk.nails = kRhinoNails;
    lk.brushRegion = {{{490, 660, 325, 395}, {690, 740, 305, 400}}};
    lk.foamAt = {{410, 495}};
    lk.captureZone = {265, 540, 360, 570};
    lk.mouthPoint = {390, 505};
    return lk;
}

bool CareView::init() {
    if (!initWithBackground("Main_BG_Phase2.png")) return false;
    buildCare();
    buildChrome();  // last: the chrome lies over everything
    return true;
}
