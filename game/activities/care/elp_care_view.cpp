/*
 * Describes the Elephant for the shared CareScene: a look full of data, passed to the base
 * constructor and turned into nodes by init. Unlike a look with a single face, this one gives
 * three moods their own face, eyelid place and teeth place, so those values must be kept in step
 * with each other. The blink runs from a scene timer rather than as an action on the eyelids.
 */
#include "game/activities/care/elp_care_view.h"

#include "game/screens/screen_kit.h"

using kit::Mood;

namespace {

// Each nail gives its full and its cut picture separate places and factors, because the two do not
// always match: nail 2 stands at y 168 full and 170 cut, and nail 11 uses 0.3 full but 1.0 cut.
// Changing one picture's numbers therefore does not adjust the other's.
constexpr CareNail kElephantNails[] = {
    {{"elp_full_nail1.png", {293, 173}, 0.3f}, {"elp_cut_nail1.png", {293, 173}, 0.3f}, {100, 145, 310, 345}, 0.3f},
    {{"elp_full_nail2.png", {315, 168}, 0.3f}, {"elp_cut_nail2.png", {315, 170}, 0.3f}, {165, 210, 300, 340}, 0.2f},
    {{"elp_full_nail3.png", {335, 168}, 0.3f}, {"elp_cut_nail3.png", {335, 172}, 0.3f}, {225, 265, 295, 325}, 0.2f},
    {{"elp_full_nail4.png", {352, 177}, 0.3f}, {"elp_cut_nail4.png", {353, 182}, 0.3f}, {280, 320, 325, 350}, 0.3f},
    {{"elp_full_nail5.png", {363, 195}, 0.25f}, {"elp_cut_nail5.png", {363, 195}, 0.7f}, {305, 350, 375, 405}, 0.2f},
    {{"elp_full_nail6.png", {382, 206}, 0.25f}, {"elp_cut_nail6.png", {382, 206}, 0.25f}, {360, 410, 410, 445}, 0.2f},
    {{"elp_full_nail7.png", {400, 170}, 0.3f}, {"elp_cut_nail7.png", {400, 170}, 0.3f}, {415, 465, 305, 340}, 0.2f},
    {{"elp_full_nail8.png", {422, 160}, 0.3f}, {"elp_cut_nail8.png", {422, 165}, 0.3f}, {480, 525, 275, 305}, 0.2f},
    {{"elp_full_nail9.png", {441, 160}, 0.3f}, {"elp_cut_nail9.png", {441, 165}, 0.3f}, {540, 585, 270, 310}, 0.2f},
    {{"elp_full_nail10.png", {465, 170}, 0.3f}, {"elp_cut_nail10.png", {463, 175}, 0.3f}, {605, 665, 300, 335}, 0.2f},
    {{"elp_full_nail11.png", {473, 195}, 0.3f}, {"elp_cut_nail11.png", {473, 200}, 1.0f}, {635, 675, 380, 415}, 0.2f},
    {{"elp_full_nail12.png", {491, 205}, 0.3f}, {"elp_cut_nail12.png", {491, 207}, 0.3f}, {685, 740, 400, 450}, 0.2f},
};

}  // namespace

stage::Scene* ElpCareView::scene() { return splishmoor::sceneWithLayer<ElpCareView>(); }

ElpCareView* ElpCareView::create() { return splishmoor::createLayer<ElpCareView>(); }

ElpCareView::ElpCareView() : CareScene(2, elephantLook()) {}

CareLook ElpCareView::elephantLook() {
    CareLook lk;
    // A reference, so everything set through c lands in the look that is returned.
    kit::CharacterLook& c = lk.character;
    // Each face has its eyes a little elsewhere: the eyelids go with it.
    c.faceAt = {395, 500};
    // The last field, left empty, is the eyeballs' rest: showing a mood moves the eyelids but not
    // the eyeballs. From Normal to Sad the eyelids go from x 393 to 378, while the eyes still rest
    // at 350 and 435.
    c.moods[int(Mood::Normal)] = {"Elp_Normal_dressup.png", stage::Vec2{393, 570}, std::nullopt};
    c.moods[int(Mood::Sad)] = {"Elp_Sad_dressup.png", stage::Vec2{378, 570}, std::nullopt};
    c.moods[int(Mood::Happy)] = {"Elp_Happy_dressup.png", stage::Vec2{390, 563}, std::nullopt};
    c.eyeball = "elp_Eye_Ball.png";
    c.eyesAt = c.eyeRest = {{350, 570}, {435, 570}};
    c.lidsOpen = "elp_eye-1_select_screen.png";
    // The same point as Normal's eyelid place above, so the eyelids fit the Normal face as soon as
    // they are built, before any showMood call.
    c.lidsAt = {393, 570};
    // The first blink comes after 5 s and the next ones at 5 s intervals. The six frames take 0.06
    // s in all and run down to 1, the open image; being on a timer, they do not lengthen the
    // interval.
    c.blink = {"elp_eye-%d_select_screen.png", {6, 5, 4, 3, 2, 1}, 0.01f, kit::BlinkBy::Timer, 5, 5};
    c.breathing = {0.99f, 1.01f, 2};
    c.sway = {-1, 1, 2};
    lk.backgroundZooms = true;
    lk.body = {{{"Elp_Back-Lag.png", {405, 275}}, {"Elp_Front-Lag.png", {380, 245}}, {"Body_dressup.png", {400, 445}}}};
    lk.whiteTeeth = {"elp_full-character-teeth.png", {370, 425}};
    lk.yellowTeeth = {"elp_full-character-yellow-teeth.png", {370, 425}};
    lk.teethUnderFace = true;
    lk.bubbleAt = {{{305, 410}, {430, 420}}};
    lk.bubbleRotation = 90;
    lk.nails = kElephantNails;
    // Far outside the 768 x 1024 canvas, so the cutter is out of sight there.
    lk.cutterParkedAt = {20000, 25000};
    lk.brushZoom = 2;
    lk.brushRegion = {{{395, 460, 160, 250}, {625, 720, 170, 265}}};
    lk.brushPauseDelay = {0.2f, 1.f};
    lk.offRegionClearsBrushFlags = false;
    lk.brushPauseStopsAll = true;
    lk.lastStrokeClicks = true;
    lk.foamAt = {{305, 410}, {425, 415}};
    lk.captureZone = {320, 530, 310, 520};
    lk.mouthPoint = {430, 435};
    lk.eatsBelowMouthPoint = true;
    lk.facesByTool = true;
    // Normal repeats the place given to whiteTeeth and yellowTeeth above; move all three together.
    // Happy's teeth stand 85 points higher, at y 510 instead of 425.
    lk.teethAt[int(Mood::Normal)] = {370, 425};
    lk.teethAt[int(Mood::Sad)] = {380, 430};
    lk.teethAt[int(Mood::Happy)] = {375, 510};
    return lk;
}

bool ElpCareView::init() {
    if (!initWithBackground("Main_BG_Phase2.png")) return false;
    buildCare();
    buildChrome();  // last: the chrome lies over everything
    return true;
}
