// The playroom's node tree, the character in its clothes, the touches and
// the start every toy shares.
#include "game/activities/play/play_scene.h"

#include <cstdio>

#include "game/activities/common/scene_pieces.h"
#include "game/activities/play/play_toys.h"
#include "game/app/globals.h"
#include "game/screens/screen_kit.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_sound.h"
#include "game/toolkit/mox_timer.h"

using stage::Vec2;
using namespace play;

namespace {

// Only the first touch of a set counts, so other fingers in it are ignored. An empty set gives a
// default point, but the touch handlers return before asking for one.
Vec2 firstTouch(const stage::TouchSet& touches) { return touches.empty() ? Vec2() : touches.front()->getLocation(); }

// The toys in the order the touches test them.
constexpr Toy kTouchOrder[] = {Toy::Train,  Toy::PlaneOne, Toy::PlaneTwo,   Toy::Roller, Toy::ToyOne,
                               Toy::ToyTwo, Toy::Rocket,   Toy::Helicopter, Toy::Ball,   Toy::Car};

}  // namespace

// The order of the calls is the drawing order, back to front: car, character, the other toys,
// railway, train, chrome. A failed background returns false before any toy has a node; later code
// such as startToy uses the nodes without testing them for null.
bool PlayScene::buildPlayroom() {
    if (!initWithBackground("PlayWithToyBG.png")) return false;
    MoxSound::stopAllEffects();

    // The car drives behind the character; the other toys stand in front.
    slot(Toy::Car).node = toyImage(this, Toy::Car);
    buildCharacter();
    for (Toy t : {Toy::Ball, Toy::ToyOne, Toy::ToyTwo, Toy::PlaneOne, Toy::PlaneTwo, Toy::Roller, Toy::Rocket,
                  Toy::Helicopter}) {
        // The slot is filled before the switch because idleHop and idlePulse find their node
        // through it.
        MoxImage* node = slot(t).node = toyImage(this, t);
        switch (t) {
            case Toy::Ball:
                splishmoor::scaleToUniformDesign(node);
                // This breathing is not stopped when the ball is dragged or bounces; both only
                // change its position.
                node->runAction(kit::forever(MoxSequence::applyWithTwoActions(
                    designScaleTo(kBallBreathSeconds, kBallSmall), designScaleTo(kBallBreathSeconds, kBallBig))));
                break;
            case Toy::ToyTwo: idleHop(); break;
            case Toy::Roller: node->runAction(kit::forever(idleRoll())); break;
            case Toy::Rocket:
                // Scaling works about the anchor, so the idle pulse and the shrinking in flight
                // both close on this point, and the rocket's home is where this point stands.
                node->applyAnchorPoint(0.5f, 1);
                idlePulse(t, kRocketPulseWait);
                break;
            case Toy::PlaneOne: idlePulse(t, kPlaneOnePulseWait); break;
            case Toy::PlaneTwo: idlePulse(t, kPlaneTwoPulseWait); break;
            case Toy::Helicopter: idlePulse(t, kHelicopterPulseWait); break;
            default: break;
        }
    }
    // Made before the train so that the train runs over the rails, not under them.
    railway = kit::image(this, "RAILWAY_LINE.png", kRailwayAt.x, kRailwayAt.y);
    slot(Toy::Train).node = toyImage(this, Toy::Train);

    buildChrome();  // last: the chrome lies over everything
    return true;
}

// --- the character ---------------------------------------------------------------

void PlayScene::buildCharacter() {
    // One layer holds the body, clothes and face, so an action on the layer, such as the jump with
    // toy two, moves them together.
    characterLayer = MoxLayer::layerAdd(this);
    // The pieces are added in table order, so later ones cover earlier ones: the Elephant's back
    // shoe lies under its body and its front shoe over it.
    for (const CharacterPiece& p : look_.pieces) {
        switch (p.kind) {
            case CharacterPiece::Image: kit::image(characterLayer, p.file, p.at.x, p.at.y); break;
            case CharacterPiece::Worn: {
                // What the child put on in dress-up; an item taken off, or
                // whose flag the chrome cleared, is not drawn.
                if (!p.worn || *p.worn != 1 || !p.item) break;
                // The pattern takes the item number: "Elp_Hat_%d.png" with item 3 gives
                // "Elp_Hat_3.png". The buffer holds 63 characters and the end mark; a longer name
                // would be cut short.
                char file[64];
                std::snprintf(file, sizeof file, p.file, *p.item);
                MoxImage* item = kit::image(characterLayer, file, p.at.x, p.at.y);
                item->applyRotation(p.rotation);
                wornItems.push_back(item);
                break;
            }
            case CharacterPiece::Face: rig.addFace(characterLayer, look_.arrival); break;
            case CharacterPiece::Eyeballs: rig.addEyeballs(characterLayer); break;
            case CharacterPiece::Eyelids:
                rig.addLids(characterLayer);
                // Blinking starts only for a look that lists eyelids; the Elephant's has none.
                rig.startBlinking(this, nullptr);
                break;
        }
    }
    rig.breathe(characterLayer);
}

// Uses the same wait, length, height and number of jumps as toy two's own hop in act(), so the two
// stay in step. The jump ends at a fixed home, whereas the toy's is relative.
void PlayScene::jumpWithToyTwo() {
    characterLayer->runAction(MoxSequence::applyWithTwoActions(
        MoxDelayTime::applyDelayTime(kToyTwoJumpWait),
        MoxJumpTo::applyJump(kToyTwoJumpSeconds, kCharacterHome.x, kCharacterHome.y, kToyTwoJumpHeight, kToyTwoJumps)));
}

// --- touches -------------------------------------------------------------------------

bool PlayScene::hit(Toy t, Vec2 p) const { return toyNode(t) && toyNode(t)->boundingBox().containsPoint(p); }

void PlayScene::touchesBegan(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    // Every free toy under the finger arms; where boxes overlap the last in
    // the order wins. A touch on no free toy leaves the arming as it was.
    for (Toy t : kTouchOrder) {
        // This test is what keeps a playing toy from being started twice, since startToy makes no
        // such check.
        if (!hit(t, touchPoint) || isPlaying(t)) continue;
        toyTouchArmed = true;
        touchedToy = t;
        // flightTick raises the count before it picks a turn, so a flight must start from 0 for
        // its first tick to use turns[0].
        if (t == Toy::PlaneOne || t == Toy::PlaneTwo) slot(t).ticks = 0;
        // Stopping a hop midway leaves the toy in the air. Its act jumps relative to where it
        // stands, so it must be put back home first.
        if (t == Toy::ToyTwo && look_.toyTwoTouchStopsHop) {
            toyNode(t)->stopAllActions();
            toyTwoHome();
        }
    }
}

void PlayScene::touchesMoved(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    rig.follow(touchPoint);
    // touchedToy keeps its value after a start, so the arming is tested too; otherwise a moving
    // finger would pull the ball out of its bounce.
    if (touchedToy == Toy::Ball && toyTouchArmed) toyNode(Toy::Ball)->setPosition(touchPoint);
}

void PlayScene::touchesEnded(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    // Done before the arming test, so the eyes return to rest even when no toy was touched.
    rig.restEyes();
    if (!toyTouchArmed) return;
    for (Toy t : kTouchOrder) {
        if (!hit(t, touchPoint)) continue;
        // Stands before the touchedToy test so that toy one clicks while another toy is armed;
        // startToy then leaves out its own click for toy one.
        if (t == Toy::ToyOne && look_.toyOneClicksForAnyToy) splishmoor::clickIfSoundOn();
        // Only the toy armed at touch down may start: sliding from the train to the roller does
        // not start the roller. A dragged ball follows the finger, so it starts wherever it is let
        // go.
        if (touchedToy != t) continue;
        startToy(t);
        toyTouchArmed = false;
    }
}

// --- the toy start -----------------------------------------------------------------

void PlayScene::startToy(Toy t) {
    const ToySpec& s = spec(t);
    bool clicked = t == Toy::ToyOne && look_.toyOneClicksForAnyToy;  // it clicked above
    if (!clicked) splishmoor::clickIfSoundOn();
    startLoop(t);
    rig.showMood(kit::Mood::Happy);
    // The ball may have been dragged away from home, so its burst marks where it is now.
    Vec2 at = t == Toy::Ball ? toyNode(t)->getPosition() : s.home;
    slot(t).burst = kit::particle(this, "ToyParticle.plist", at.x, at.y);
    slot(t).playing = true;
    if (s.travels)
        journey(t);
    else
        act(t);
    // Toy two's time comes from the look: the Elephant's is freed after 8 s, not the table's 9.5.
    // The wait is both the step between ticks and the delay before the first.
    float wait = t == Toy::ToyTwo ? look_.toyTwoPlaySeconds : s.wait;
    MoxTimer::MoxSchedule(this, s.done, wait, s.repeat, wait);
}

// Leaves the node's actions, position and scale alone, so idle motion carries on and each caller
// puts back what its act changed. The face turns normal even if another toy is still playing.
void PlayScene::freeToy(Toy t) {
    const ToySpec& s = spec(t);
    stopLoop(t);
    slot(t).playing = false;
    slot(t).ticks = 0;
    MoxTimer::MoxUnschedule(this, s.done);
    rig.showMood(kit::Mood::Normal);
}

// --- looping toy sounds ---------------------------------------------------------------

kit::SceneSound* PlayScene::loopOf(Toy t) {
    switch (t) {
        case Toy::Train: return &trainSound;
        case Toy::PlaneOne: return &plane1Sound;
        case Toy::PlaneTwo: return &plane2Sound;
        case Toy::Roller: return &rollerSound;
        case Toy::Rocket: return &rocketSound;
        case Toy::Helicopter: return &helicopterSound;
        case Toy::Car: return &carSound;
        default: return nullptr;
    }
}

// Started only while sound is on.
void PlayScene::startLoop(Toy t) {
    kit::SceneSound* sound = loopOf(t);
    // The roller's table row has no sound because its file belongs to the character's look.
    if (sound) sounds.loop(*sound, t == Toy::Roller ? look_.rollerSound : spec(t).loop);
}

// Stopped by its id whatever the switch says: a loop the switch only
// paused would play on once sound is back.
void PlayScene::stopLoop(Toy t) {
    kit::SceneSound* sound = loopOf(t);
    if (sound && sound->on == 1) sounds.stop(*sound);
}

// --- idle motion ------------------------------------------------------------------------

void PlayScene::idlePulse(Toy t, float wait) {
    // The pulse ends on factor 1, the resting size. stopAllActions removes it too, which is why
    // the helicopter is given a new one after landing.
    toyNode(t)->runAction(kit::forever(MoxSequence::applySequence(MoxDelayTime::applyDelayTime(wait),
                                                             designScaleTo(kPulseSeconds, kPulseScale),
                                                             designScaleTo(kPulseSeconds, 1), nullptr)));
}

// Each hop has no sideways or upward offset, so a finished round ends where it began and the toy
// does not drift.
void PlayScene::idleHop() {
    toyNode(Toy::ToyTwo)->runAction(kit::forever(MoxSequence::applyWithTwoActions(
        MoxDelayTime::applyDelayTime(kHopWait), MoxJumpBy::applyJump(kHopSeconds, 0, 0, kHopHeight, 1))));
}
