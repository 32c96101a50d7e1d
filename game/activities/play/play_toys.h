#pragma once
// The toys of the playroom as data: where each one stands, what it sounds
// like, how long it plays and which operation ends or ticks it; the paths of
// the journeys and their turns; and the timings of the acts and idle motions.
// Positions are design points of the 768 x 1024 canvas.

#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "game/activities/play/play_scene.h"

namespace play {

struct ToySpec {
    Toy toy;
    const char* file;
    stage::Vec2 home;        // also where its burst starts (the ball's is where it is let go)
    const char* loop;        // its looping sound; null for a silent toy (the roller's is the look's)
    bool travels;            // a journey with ticks, else a single act
    float wait;              // the end or tick operation: every `wait` seconds, first after `wait`
    unsigned repeat;         // ... repeat + 1 runs at most (the operation cancels itself sooner)
    stage::SEL_SCHEDULE done;  // the end or tick operation
};
const ToySpec& spec(Toy t);

constexpr stage::Vec2 kRailwayAt{384, 20};
// The character layer's place, where it lands after jumping with toy two.
constexpr stage::Vec2 kCharacterHome{0, 0};

// Idle motions.
constexpr float kBallBreathSeconds = 2, kBallSmall = 0.9f, kBallBig = 1.1f;
constexpr float kPulseSeconds = 0.2f, kPulseScale = 1.1f;
constexpr float kPlaneOnePulseWait = 3, kPlaneTwoPulseWait = 3.5f, kRocketPulseWait = 4, kHelicopterPulseWait = 4.5f;
constexpr float kHopWait = 5, kHopSeconds = 0.5f, kHopHeight = 100;
constexpr float kRollWait = 5, kRollFrameDelay = 0.1f;
constexpr int kRollerFrames = 5;

// Toy two's play, the character's jump with it.
constexpr float kRockSeconds = 0.5f, kRockForth = 45, kRockBack = -90;
constexpr int kRocks = 4;
constexpr float kToyTwoJumpWait = 6.5f, kToyTwoJumpSeconds = 1, kToyTwoJumpHeight = 150;
constexpr int kToyTwoJumps = 3;
// Toy one grows and shrinks; the roller rolls 30 times; the rocket flies up
// and shrinks away; the ball bounces home.
constexpr float kGrowSeconds = 0.5f, kGrowScale = 1.2f;
constexpr int kRollerRolls = 30;
constexpr float kRocketTopY = 950, kRocketFlightSeconds = 5, kRocketShrinkSeconds = 6;
constexpr float kBallBounceSeconds = 5, kBallBounceHeight = 150;
constexpr int kBallBounces = 4;

// A leg of a journey.
struct Leg {
    enum Kind {
        ToX,     // move to (x, the toy's y)
        ToY,     // move to (the toy's x, y)
        To,      // move to (x, y)
        By,      // move by (x, y)
        Wait,    // stand still for x seconds
    };
    Kind kind;
    float x = 0, y = 0;
};

// What one tick does to a flying toy.
struct Turn {
    enum Kind {
        Keep,          // nothing
        Rotate,        // rotate to the angle in 2 s
        FlipRotate,    // mirror, then rotate to the angle
        UnflipRotate,  // mirror back, then rotate to the angle
        Upright,       // mirror back, rotation 0 at once
        Land,          // the last tick: the toy is free
    };
    Kind kind;
    float angle = 0;
};

struct FlightPlan {
    std::vector<Leg> legs;
    float legSeconds;
    std::vector<Turn> turns;  // the n-th tick does turns[n - 1]
    bool flipsVertically;     // the planes flip upside down, the helicopter round
    bool parksAtHome;         // the last tick puts it home and stops its rotor
    float pulseWait;          // its idle pulse, to start again after parking
};
// The planes' and the helicopter's.
const FlightPlan& flightPlan(Toy t);

constexpr float kTurnSeconds = 2;
constexpr float kRotorFrameDelay = 0.02f;
constexpr int kRotorFrames = 10;

// The train: off to the right, in again from the left twice, then home.
constexpr float kTrainOffX = 1200, kTrainInX = -300;
constexpr float kTrainLapSeconds = 10, kTrainHomeSeconds = 5;
// The car: off to the right, in again from the left twice; with the ticks
// placing it at kCarInX the second and third legs end at 800 and at home.
constexpr float kCarInX = -200;
constexpr float kCarLegSeconds = 5;
inline constexpr Leg kCarLegs[] = {{Leg::ToX, 1000}, {Leg::By, 1000, 0}, {Leg::By, 350, 0}};

// --- small builders ---------------------------------------------------------------------
// The toy's image at its home, scaled to the design scale.
MoxImage* toyImage(stage::Node* parent, Toy t);
// A scale to `factor` times the design scale.
stage::ActionInterval* designScaleTo(float seconds, float factor);
// The roller's idle roll: a wait, then its frames once and the first again.
stage::ActionInterval* idleRoll();

}  // namespace play
