// The bath's node tree, the character, its idle animations, and the small
// pieces every tool shares.
#include "game/activities/bath/bath_scene.h"

#include <cmath>
#include <cstdio>

#include "engine/director/director.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using namespace bath;
using kit::clearLayer;
using kit::image;
using kit::particle;
using stage::Vec2;

// Assembles the bath once, from the character's look table, and supplies the idle, eye, lather and
// click helpers that act on the finished nodes. initBath drives it: the background, then
// buildBath, which calls the character, lather, hair and shelf builders in drawing order, then the
// chrome. Nodes used later are made now and kept hidden or far off the screen. The rig copies
// look.character before look_ is moved from the same argument; this holds because rig is declared
// before look_ in the class, so that order must stay.
BathScene::BathScene(int character, BathLook look)
    : BathChrome(character), rig(look.character), look_(std::move(look)) {
    // What the scene's exit stops while it loops, in this order; and what
    // the chrome's buttons stop on leaving.
    for (kit::SceneSound* s : {&soapSound, &showerSound, &dryerSound, &trimmerSound, &tapSound, &whaleSound})
        sounds.track(*s);
    // The duck is only in this list, while soap, dryer, trimmer and tap are only in the one above;
    // a new looping sound needs a decision for each list.
    for (kit::SceneSound* s : {&whaleSound, &duckSound, &showerSound}) sounds.stopWhenLeaving(*s);
}

// When the background fails nothing else is built and the node pointers stay null, so the scene
// must not be used after false.
bool BathScene::initBath() {
    if (!initWithBackground("Phase1_BG.png")) return false;
    buildBath();
    buildChrome();  // last: the chrome lies over everything
    return true;
}

// The tree after the background, in the order that makes what lies over
// what; sounds still playing from before are stopped first.
void BathScene::buildBath() {
    const BathLook& lk = look_;
    MoxSound::stopAllEffects();
    shelfBoard = image(this, "PHASE1_SHELF.png", 384, 35);
    tubBack = image(this, "TUB-1.png", 410, 260);
    tapStream = image(this, "water_anim1.png", lk.tapStreamAt.x, lk.tapStreamAt.y);
    tapStream->applyHidden(true);
    tapSplash = image(this, "water_punching1.png", 240, 340);
    tapSplash->applyHidden(true);

    buildCharacter();

    // Parked particle systems: flowers and bubbles floating in the tub, and
    // the ones falling from the pouring tools (turned upside down).
    tubFlowers[0] = particle(this, "BLUEFLOWER_TUB.plist", kTubPark.x, kTubPark.y);
    tubFlowers[1] = particle(this, "GREENFLOWER_TUB.plist", kTubPark.x, kTubPark.y);
    tubFlowers[2] = particle(this, "PINKFLOWER_TUB.plist", kTubPark.x, kTubPark.y);
    fallingFlowers[0] = particle(this, "BlueFlower.plist", kFallingPark.x, kFallingPark.y, 180);
    fallingFlowers[1] = particle(this, "GreenFlower.plist", kFallingPark.x, kFallingPark.y, 180);
    fallingFlowers[2] = particle(this, "PinkFlower.plist", kFallingPark.x, kFallingPark.y, 180);
    tubBubbles[1] = particle(this, "GREENBUBBLE_TUB.plist", kTubPark.x, kTubPark.y);
    tubBubbles[2] = particle(this, "PINKBUBBLE_TUB.plist", kTubPark.x, 310000);
    tubBubbles[0] = particle(this, "BLUEBUBBLE_TUB.plist", kTubPark.x, kTubPark.y);
    fallingBubbles[0] = particle(this, "BlueBubble.plist", kFallingPark.x, kFallingPark.y, 180);
    fallingBubbles[1] = particle(this, "GreenBubble.plist", kFallingPark.x, kFallingPark.y, 180);
    fallingBubbles[2] = particle(this, "PinkBubble.plist", kFallingPark.x, kFallingPark.y, 180);

    shampooDrops = image(headLayer, "drops.png", 340, 640, 7);
    shampooDrops->setScaleX(0);
    shampooDrops->setScaleY(0);
    shampooDrops->applyAnchorPoint(0, 0);
    shampooDrops->applyHidden(true);

    buildLather();

    // The shelf strip: three pages, sliding in from the left at start.
    shelfStrip = clearLayer(this, 2304, 200, pageRestX(3), 0);
    shelfStrip->applyZOrder(2);
    for (int p = 0; p < 3; ++p) shelfPages[p] = clearLayer(shelfStrip, 768, 100, 0, 0);
    shelfStrip->runAction(MoxMoveTo::applyMove(2, pageRestX(1), 0));

    showerHead = image(this, "SHOWER.png", kShowerHome.x, kShowerHome.y);
    startShowerHint();
    // Only this exact frame size takes the retina spray; any other size, larger ones included,
    // gets the standard one.
    bool retina = stage::Director::instance().getFrameSize() == stage::Size(1536, 2048);
    showerSpray = MoxParticle::particleAdd(this, retina ? "watershower_retina.plist" : "WaterShower.plist",
                                           kSprayHome.x, kSprayHome.y);
    kit::designScaled(showerSpray);
    showerSpray->applyHidden(true);

    tubFront = image(this, "TUB-2.png", 410, 260, 1);
    shelfFront = image(this, "SHELF_DUMMY.png", 373, 145);

    tapButton = MoxButtonImage::imageAdd("tab-1.png", "tab-1.png", this, menu_selector(BathScene::water_Tab_Clicked));
    if (tapButton) {
        kit::designScaled(tapButton);
        MoxButton::btnAdd(tapButton, this, 157, 212);
    }

    // Exactly one of this call and the one in buildCharacter runs, so hair[] is filled once for
    // either kind of look.
    if (!lk.hairUnderFace) buildHair();

    buildShelf();

    hint.build(this, kTapHint, 6);
}

// The character breathes: everything in bodyLayer (body, face, eyes, dirt,
// lather, hair) swells and shrinks with it.
void BathScene::buildCharacter() {
    const BathLook& lk = look_;
    bodyLayer = clearLayer(this, 768, 1024, 0, 0);
    rig.breathe(bodyLayer);
    limbLayer = clearLayer(bodyLayer, 768, 1024, 0, 0);
    headLayer = clearLayer(bodyLayer, 768, 1024, 0, 0);
    if (lk.hairUnderFace) buildHair();
    for (const BodyPart& part : lk.body) body.push_back(image(limbLayer, part.file, part.at.x, part.at.y));
    rig.addFace(headLayer, lk.arrival);
    rig.addEyeballs(headLayer);
    if (lk.dirtMask) dirtMask = image(bodyLayer, lk.dirtMask, lk.dirtMaskAt.x, lk.dirtMaskAt.y);
    // A child of the scene and not of bodyLayer, so the water does not swell with the breathing.
    tubWater = image(this, "water1.png", 390, 325);
    tubWater->applyHidden(true);
    rig.addLids(headLayer);
    startBlinking();
}

// Lather: hidden until soap or shampoo reveals it; it breathes all along.
void BathScene::buildLather() {
    const BathLook& lk = look_;
    constexpr int kRows = 10, kPerRow = 5;
    // n runs through all three loops, and their order fixes the index ranges the rest relies on:
    // 10 in the top row and 10 x 5 in the grid make body 0..59, then 2 x 5 make head 60..69.
    // Changing a count without kBodyLather and kHeadLather shifts the head range or overruns the
    // array.
    int n = 0;
    for (float x : lk.latherTopX) lather[n++] = image(bodyLayer, "soap_bubble.png", x, lk.latherTopY);
    // Row 2, column 3 lands at index 10 + 2 * 5 + 3 = 23, which is bodyLather(24); with the
    // default look it stands at x 300 + 150 = 450, y 500 - 80 = 420.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kPerRow; ++col)
            lather[n++] =
                image(bodyLayer, "soap_bubble.png", lk.latherRowsLeftX + 50.f * col, lk.latherRowsTopY - 40.f * row);
    for (float y : {lk.headLatherY1, lk.headLatherY2})
        for (int col = 0; col < 5; ++col) lather[n++] = image(bodyLayer, "soap_bubble.png", 290.f + 40 * col, y);
    // The scale actions set absolute scales, so each factor is multiplied by the design scale;
    // without it the sprites would drift to their raw size.
    Vec2 ds = splishmoor::designScale();
    auto breathe = [&](MoxImage* l, float ax, float ay, float bx, float by) {
        l->applyHidden(true);
        l->runAction(kit::forever(MoxSequence::applyWithTwoActions(MoxScaleTo::applyScale(1, ds.x * ax, ds.y * ay),
                                                                  MoxScaleTo::applyScale(1, ds.x * bx, ds.y * by))));
    };
    for (int i = 0; i < kBodyLather; ++i) breathe(lather[i], 0.98f, 0.98f, 1.02f, 1.02f);
    for (int i = kBodyLather; i < kLather; ++i) breathe(lather[i], 0.98f, 0.96f, 1.1f, 1.02f);
}

// The six hairs of the tuft, fluttering slowly.
void BathScene::buildHair() {
    const BathLook& lk = look_;
    hairLayer = clearLayer(headLayer, 100, 30, lk.hairLayerAt.x, lk.hairLayerAt.y);
    hairLayer->applyRotation(lk.hairLayerRotation);
    char first[64];
    // hairFrames is a printf pattern that must take one int. Frame 1 is the still image each hair
    // starts with, and a name over 63 characters would be cut.
    std::snprintf(first, sizeof first, rig.look().hairFrames, 1);
    for (int k = 0; k < kHairs; ++k) {
        hair[k] = image(hairLayer, first, 10.f + 15.f * k, 20);
        hair[k]->runAction(kit::forever(kit::frames(rig.look().hairFrames, 1, 2, 1.f)));
    }
    if (!lk.hairUnderFace) hairLayer->applyZOrder(1);
}

// The tools on their shelf pages (each page placed when its first tool is
// added), the toy icon and the three toys, parked until their turn.
void BathScene::buildShelf() {
    int page = 1;
    for (const ShelfTool& t : kShelfTools) {
        if (t.page != page) {
            page = t.page;
            // Undoes the strip's offset: page 2 goes to x 768 and page 3 to 1536 inside the strip.
            // Page 1 stays at 0, and so would a page with no tool in the table.
            shelfPages[page - 1]->applyPositionX(-pageRestX(page));
        }
        Vec2 at = t.madeAt.value_or(t.home);
        // node is a pointer to member, so each row fills its own named field, such as soap or
        // comb.
        this->*t.node = image(shelfPages[page - 1], t.file, at.x, at.y, t.z);
    }
    toyIcon = image(shelfPages[2], "TOYS1.png", kToySlot.x, kToySlot.y, 2);
    // The toys belong to the scene, the icon to page 3. With the strip at rest on that page the
    // icon shows at 1536 + 410 - 1536 = 410, exactly where toy 1 stands, so one can replace the
    // other unseen.
    toys[0] = image(this, "TOYS1.png", kToySlot.x, kToySlot.y, 5);
    toys[1] = image(this, "TOYS2.png", 460000, kToySlot.y, 5);
    toys[2] = image(this, "TOYS3.png", 4000000, kToySlot.y, 5);
    for (MoxImage* t : toys) t->applyHidden(true);
    shelfStrip->applyZOrder(5);
}

// --- idle animations ---------------------------------------------------------

void BathScene::startShowerHint() {
    // The two moves cancel out, so each four-second round ends where it began. Stopping it in
    // mid-dip leaves the head up to 20 too low, until its position is set again.
    showerHead->runAction(kit::forever(MoxSequence::applySequence(
        MoxDelayTime::applyDelayTime(3), MoxMoveBy::applyMove(0.5f, 0, -20), MoxMoveBy::applyMove(0.5f, 0, 20),
        nullptr)));
}

// Stopping first keeps a second frame animation from running against the old one; it also ends any
// other action on the hair.
void BathScene::restartSlowHair(MoxImage* h) {
    h->stopAllActions();
    h->runAction(kit::forever(kit::frames(rig.look().hairFrames, 1, 2, 1.f)));
}

// --- eyes --------------------------------------------------------------------

bool BathScene::insideEyeArea(Vec2 p) const {
    return p.x >= look_.eyeMinX && p.x <= look_.eyeMaxX && p.y >= look_.eyeMinY && p.y <= look_.eyeMaxY;
}

void BathScene::eyesTouchBegan() {
    if (!insideEyeArea(touchPoint)) return;
    // The blink is scheduled on this node, so pausing it keeps a blink from opening the lids under
    // the finger.
    MoxTimer::MoxPauseSchedulerAndActions(this);
    rig.shutEyes();
}

// Sliding into the eye area shuts the eyes but does not pause anything; only a touch that begins
// there does.
void BathScene::eyelidsMoved() {
    if (insideEyeArea(touchPoint))
        rig.shutEyes();
    else
        rig.openEyes();
}

// Resumes without asking where the finger is, so a touch that began on the eyes and slid away
// cannot leave the scene paused.
void BathScene::eyesTouchEnded() {
    rig.openEyes();
    MoxTimer::MoxResumeSchedulerAndActions(this);
}

// --- shared pieces -------------------------------------------------------------

bool BathScene::soundOn() const { return splishmoor::soundIsOn(); }

// With the sound off the flag stays 0, so the click can still come later in the same drag if the
// sound is turned on.
void BathScene::selectSoundOnce() {
    if (soundOn() && selectSoundPlayed == 0) {
        sounds.play(selectSound, "Object Select.m4a");
        selectSoundPlayed = 1;
    }
}

void BathScene::dropsReset() {
    shampooDrops->applyHidden(true);
    shampooDrops->setScaleX(0);
    shampooDrops->setScaleY(0);
    shampooDrops->runAction(MoxFadeOut::applyFadeOut(0.1f));
}

void BathScene::hideAllLather() {
    for (MoxImage* l : lather) l->applyHidden(true);
}

void BathScene::hideHeadLather() {
    for (int k = 1; k <= kHeadLather; ++k) headLather(k)->applyHidden(true);
}

void BathScene::showMood(std::optional<kit::Mood> mood) {
    if (mood) rig.showMood(*mood);
}

// A square and not a circle: 10 off on both axes still counts. The node's position is relative to
// its parent, so the test suits nodes whose parent chain adds up to no offset, such as tools on
// the page at rest.
bool BathScene::within10(const stage::Node* node) const {
    return std::fabs(touchPoint.x - node->getPositionX()) <= 10 && std::fabs(touchPoint.y - node->getPositionY()) <= 10;
}

void BathScene::starBurst() {
    kit::starBurst(this);
    ++starBursts;
}
