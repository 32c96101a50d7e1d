// The toys that travel: the train's three laps, the planes' loops over the
// room, the helicopter's tour with its rotor turning, the car's drive round.
// Each journey is one sequence of moves; its tick operation, scheduled by
// the toy start, turns, mirrors or places the toy on the way, starts its
// sound afresh and, on its last run, lets the toy go. The moves are
// relative, so a toy placed anew by a tick carries on from there.
#include "game/activities/common/scene_pieces.h"
#include "game/activities/play/play_toys.h"
#include "game/app/globals.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_timer.h"
#include "game/toolkit/mox_values.h"

using stage::Vec2;

namespace play {

const FlightPlan& flightPlan(Toy t) {
    static const FlightPlan kPlaneOne{
        .legs = {{Leg::ToX, 400}, {Leg::By, 300, 200}, {Leg::By, 0, 400}, {Leg::Wait, 1}, {Leg::By, -300, 200},
                 {Leg::By, -100, 0}, {Leg::By, -400, -300}, {Leg::By, 0, -350}, {Leg::To, 50, 130}},
        .legSeconds = 3,
        .turns = {{Turn::Rotate, -20}, {Turn::Rotate, -60}, {Turn::FlipRotate, -80}, {Turn::Rotate, -30},
                  {Turn::Rotate, -30}, {Turn::Rotate, -135}, {Turn::Upright}, {Turn::Land}},
        .flipsVertically = true,
        .parksAtHome = false,
        .pulseWait = kPlaneOnePulseWait,
    };
    // Plane two sets off the other way, turning the other way.
    static const FlightPlan kPlaneTwo{
        .legs = {{Leg::ToX, 300}, {Leg::By, -200, 200}, {Leg::By, 0, 400}, {Leg::Wait, 1}, {Leg::By, 300, 200},
                 {Leg::By, 100, 0}, {Leg::By, 400, -300}, {Leg::By, 0, -350}, {Leg::To, 680, 230}},
        .legSeconds = 3,
        .turns = {{Turn::Rotate, 20}, {Turn::Rotate, 60}, {Turn::FlipRotate, 80}, {Turn::Rotate, 30},
                  {Turn::Rotate, 30}, {Turn::Rotate, 135}, {Turn::Upright}, {Turn::Land}},
        .flipsVertically = true,
        .parksAtHome = false,
        .pulseWait = kPlaneTwoPulseWait,
    };
    static const FlightPlan kHelicopter{
        .legs = {{Leg::ToY, 0, 800}, {Leg::By, -500, 0}, {Leg::By, -100, -400}, {Leg::By, 300, -200},
                 {Leg::By, 250, 300}, {Leg::Wait, 3}, {Leg::By, -150, 350}, {Leg::By, -200, 0},
                 {Leg::By, -250, -400}, {Leg::Wait, 3}, {Leg::By, 665, 0}, {Leg::To, 665, 140}},
        .legSeconds = 3,
        .turns = {{Turn::Keep}, {Turn::Rotate, -40}, {Turn::FlipRotate, 40}, {Turn::Rotate, -60},
                  {Turn::UnflipRotate, 60}, {Turn::Rotate, 50}, {Turn::Rotate, -50}, {Turn::Rotate, -50},
                  {Turn::FlipRotate, 50}, {Turn::Keep}, {Turn::Upright}, {Turn::Land}},
        .flipsVertically = false,
        .parksAtHome = true,
        .pulseWait = kHelicopterPulseWait,
    };
    return t == Toy::Helicopter ? kHelicopter : t == Toy::PlaneTwo ? kPlaneTwo : kPlaneOne;
}

namespace {

// The legs as one sequence; "the toy's x or y" is read now, at the start.
stage::ActionInterval* path(const stage::Node* node, std::span<const Leg> legs, float legSeconds) {
    MoxArray* steps = MoxArray::create();
    for (const Leg& leg : legs) {
        stage::FiniteTimeAction* a = nullptr;
        switch (leg.kind) {
            case Leg::ToX: a = MoxMoveTo::applyMove(legSeconds, leg.x, node->getPositionY()); break;
            case Leg::ToY: a = MoxMoveTo::applyMove(legSeconds, node->getPositionX(), leg.y); break;
            case Leg::To: a = MoxMoveTo::applyMove(legSeconds, leg.x, leg.y); break;
            case Leg::By: a = MoxMoveBy::applyMove(legSeconds, leg.x, leg.y); break;
            case Leg::Wait: a = MoxDelayTime::applyDelayTime(leg.x); break;
        }
        steps->setObject(a);
    }
    return MoxSequence::applyWithArray(steps);
}

}  // namespace

}  // namespace play

using namespace play;

void PlayScene::journey(Toy t) {
    MoxImage* node = toyNode(t);
    switch (t) {
        case Toy::Train: node->runAction(MoxMoveTo::applyMove(kTrainLapSeconds, kTrainOffX, node->getPositionY())); break;
        case Toy::Car: node->runAction(path(node, kCarLegs, kCarLegSeconds)); break;
        case Toy::Helicopter:
            node->runAction(kit::forever(kit::frames("helicopter%d.png", 1, kRotorFrames, kRotorFrameDelay)));
            [[fallthrough]];
        case Toy::PlaneOne:
        case Toy::PlaneTwo: {
            const FlightPlan& plan = flightPlan(t);
            node->runAction(path(node, plan.legs, plan.legSeconds));
            break;
        }
        default: break;
    }
}

// Train: the first tick brings it in again from the left for a second lap,
// the second for the run home; it is free 5 s later.
void PlayScene::trainTick() {
    MoxImage* train = toyNode(Toy::Train);
    if (splishmoor::soundIsOn()) {
        stopLoop(Toy::Train);
        startLoop(Toy::Train);
    }
    int& lap = slot(Toy::Train).ticks;
    train->setPositionX(kTrainInX);
    if (lap == 0) {
        train->runAction(MoxMoveTo::applyMove(kTrainLapSeconds, kTrainOffX, train->getPositionY()));
        lap = 1;
    } else {
        const Vec2 home = spec(Toy::Train).home;
        train->runAction(MoxMoveTo::applyMove(kTrainHomeSeconds, home.x, train->getPositionY()));
        MoxTimer::MoxUnschedule(this, spec(Toy::Train).done);
        rig.showMood(kit::Mood::Normal);
        MoxTimer::MoxSchedule(this, schedule_selector(PlayScene::makeTrainStartFlag0), kTrainHomeSeconds, 1,
                              kTrainHomeSeconds);
        lap = 0;
    }
}

void PlayScene::trainFree() {
    MoxTimer::MoxUnschedule(this, schedule_selector(PlayScene::makeTrainStartFlag0));
    freeToy(Toy::Train);
    toyNode(Toy::Train)->setPositionX(spec(Toy::Train).home.x);
}

// Planes and helicopter: a turn a tick, the sound started afresh each time.
void PlayScene::flightTick(Toy t) {
    const FlightPlan& plan = flightPlan(t);
    MoxImage* node = toyNode(t);
    int step = ++slot(t).ticks;
    if (splishmoor::soundIsOn()) {
        stopLoop(t);
        startLoop(t);
    }
    auto mirror = [&](bool on) {
        if (plan.flipsVertically)
            node->applyFlipY(on);
        else
            node->applyFlipX(on);
    };
    const Turn& turn = plan.turns[step - 1];
    switch (turn.kind) {
        case Turn::Keep: break;
        case Turn::FlipRotate:
        case Turn::UnflipRotate:
            mirror(turn.kind == Turn::FlipRotate);
            [[fallthrough]];
        case Turn::Rotate: node->runAction(MoxRotateTo::applyRotate(kTurnSeconds, turn.angle)); break;
        case Turn::Upright:
            mirror(false);
            node->applyRotation(0);
            break;
        case Turn::Land:
            freeToy(t);
            if (plan.parksAtHome) {
                // Home, upright, the rotor still, the idle pulse again.
                node->setPosition(spec(t).home);
                node->stopAllActions();
                idlePulse(t, plan.pulseWait);
            }
            break;
    }
}

// Car: the first two ticks bring it in again from the left, the third
// parks it at home.
void PlayScene::carTick() {
    MoxImage* car = toyNode(Toy::Car);
    int n = slot(Toy::Car).ticks++;
    const Vec2 home = spec(Toy::Car).home;
    if (n < 2) {
        car->setPosition(kCarInX, home.y);
    } else {
        freeToy(Toy::Car);
        car->setPosition(home);
    }
}
