// The toy table, the small builders, and the toys whose play is a single
// act: the roller rolls, toy one grows, toy two rocks and hops, the rocket
// flies off, the ball bounces home.
#include "game/activities/play/play_toys.h"

#include "game/activities/common/scene_pieces.h"
#include "game/app/design_space.h"
#include "game/screens/screen_kit.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_timer.h"

using stage::Vec2;

namespace play {

const ToySpec& spec(Toy t) {
    // Rows must follow the order of the Toy enum, because the lookup goes by position. The two
    // numbers after the travel flag are the wait in seconds and the repeat count. For the planes
    // and the helicopter the count equals the number of turns in their flight plan, so the last
    // tick, 8 or 12, is the landing.
    static const ToySpec kSpecs[kToys] = {
        {Toy::Train, "TRIAN.png", {70, 53}, "Train.m4a", true, 10, 2,
         schedule_selector(PlayScene::setTrainAtOriginalPosition)},
        {Toy::PlaneOne, "PLANE1.png", {55, 130}, "airoplane.m4a", true, 3, 8, schedule_selector(PlayScene::plane1_Rotate)},
        {Toy::PlaneTwo, "PLANE2.png", {680, 230}, "airoplane.m4a", true, 3, 8, schedule_selector(PlayScene::plane2_Rotate)},
        {Toy::Roller, "Roller1.png", {185, 190}, nullptr, false, 15, 1, schedule_selector(PlayScene::makeRollerStartFlag0)},
        {Toy::ToyOne, "TOY-1.png", {410, 180}, nullptr, false, 1, 1, schedule_selector(PlayScene::makeToy1StartFlag0)},
        // Toy two's time is the character's (PlayLook::toyTwoPlaySeconds).
        {Toy::ToyTwo, "TOY-2.png", {320, 145}, nullptr, false, 9.5f, 1, schedule_selector(PlayScene::makeToy2StartFlag0)},
        {Toy::Rocket, "ROCKET.png", {500, 240}, "Rocket.m4a", false, 6, 1, schedule_selector(PlayScene::rocket_Show)},
        {Toy::Helicopter, "helicopter1.png", {665, 140}, "Helicopter.m4a", true, 3, 12,
         schedule_selector(PlayScene::helicopter_Rotate)},
        {Toy::Ball, "BALL.png", {520, 300}, nullptr, false, 5, 1, schedule_selector(PlayScene::makeBallStartFlag0)},
        {Toy::Car, "CAR.png", {150, 300}, "Running_Car.m4a", true, 5, 3, schedule_selector(PlayScene::carRotate)},
    };
    // Toys count from 1 and rows from 0: Roller, 4, reads row 3. Toy::None would give -1, outside
    // the table, so it must not be passed.
    return kSpecs[static_cast<int>(t) - 1];
}

// --- small builders ---------------------------------------------------------------------

MoxImage* toyImage(stage::Node* parent, Toy t) {
    const ToySpec& s = spec(t);
    return kit::image(parent, s.file, s.home.x, s.home.y);
}

// The factor is relative to the design scale, so 1 means the resting size, not a raw scale of 1.
// With a design scale of 2 by 1.5, a factor of 1.1 gives 2.2 by 1.65.
stage::ActionInterval* designScaleTo(float seconds, float factor) {
    Vec2 s = splishmoor::designScale();
    return MoxScaleTo::applyScale(seconds, s.x * factor, s.y * factor);
}

// One round only; the caller repeats it. The frames end on picture 1 again, so the roller rests on
// its first picture during the next wait.
stage::ActionInterval* idleRoll() {
    return MoxSequence::applyWithTwoActions(MoxDelayTime::applyDelayTime(kRollWait),
                                            kit::frames("Roller%d.png", {1, 2, 3, 4, 5, 1}, kRollFrameDelay));
}

}  // namespace play

using namespace play;

// --- the acts -----------------------------------------------------------------------------

void PlayScene::act(Toy t) {
    // Only starts the motion and returns; the end operation that startToy schedules frees the toy
    // later.
    MoxImage* node = toyNode(t);
    switch (t) {
        case Toy::Roller:
            // Beside its idle roll, which goes on.
            node->runAction(MoxRepeat::applyRepeat(kit::frames("Roller%d.png", 1, kRollerFrames, kRollFrameDelay),
                                                   kRollerRolls));
            break;
        case Toy::ToyOne:
            // The second half returns to factor 1, so toyOneFree has no size to restore.
            node->runAction(MoxSequence::applyWithTwoActions(designScaleTo(kGrowSeconds, kGrowScale),
                                                             designScaleTo(kGrowSeconds, 1)));
            break;
        case Toy::ToyTwo: {
            // It rocks, then hops three times where it stands: at home.
            node->runAction(MoxRepeat::applyRepeat(
                MoxSequence::applySequence(MoxRotateTo::applyRotate(kRockSeconds, kRockForth),
                                           MoxRotateTo::applyRotate(kRockSeconds, kRockBack),
                                           MoxRotateTo::applyRotate(kRockSeconds, kRockForth), nullptr),
                kRocks));
            // Runs beside the rocking as a separate action, and its opening wait holds the hops
            // back.
            node->runAction(MoxSequence::applyWithTwoActions(
                MoxDelayTime::applyDelayTime(kToyTwoJumpWait),
                MoxJumpBy::applyJump(kToyTwoJumpSeconds, 0, 0, kToyTwoJumpHeight, kToyTwoJumps)));
            // Does nothing unless the character's scene overrides it, so the Elephant stays where
            // it is.
            playAlongWithToyTwo();
            break;
        }
        case Toy::Rocket:
            // Flight and shrinking run at the same time. The target x is the present one, so the
            // rocket goes straight up.
            node->runAction(MoxSpawn::applyWithTwoActions(
                MoxMoveTo::applyMove(kRocketFlightSeconds, node->getPositionX(), kRocketTopY),
                MoxScaleTo::applyScale(kRocketShrinkSeconds, 0)));
            break;
        case Toy::Ball: {
            // An absolute target brings the ball home from wherever the finger let it go.
            Vec2 home = spec(t).home;
            node->runAction(MoxJumpTo::applyJump(kBallBounceSeconds, home.x, home.y, kBallBounceHeight, kBallBounces));
            break;
        }
        default: break;
    }
}

void PlayScene::rollerFree() { freeToy(Toy::Roller); }

void PlayScene::toyOneFree() { freeToy(Toy::ToyOne); }

void PlayScene::toyTwoFree() {
    freeToy(Toy::ToyTwo);
    // The last rock ends tilted at kRockForth, so the toy has to be set upright.
    toyNode(Toy::ToyTwo)->applyRotation(0);
    // The hop stopped by the touch comes back now it has played.
    if (look().toyTwoTouchStopsHop) idleHop();
}

// Resets the position as well as the tilt, since a touch can stop the toy in mid-hop.
void PlayScene::toyTwoHome() {
    Vec2 home = spec(Toy::ToyTwo).home;
    toyNode(Toy::ToyTwo)->setPosition(home);
    toyNode(Toy::ToyTwo)->applyRotation(0);
}

void PlayScene::rocketFree() {
    MoxImage* rocket = toyNode(Toy::Rocket);
    Vec2 home = spec(Toy::Rocket).home;
    // The flight leaves the rocket at the top with scale 0, so both its place and its size are put
    // back before it is freed.
    rocket->setPosition(home);
    splishmoor::scaleToDesign(rocket);
    freeToy(Toy::Rocket);
}

void PlayScene::ballFree() {
    freeToy(Toy::Ball);
    // Sets the exact home, whatever point the ball has reached when its time is up.
    toyNode(Toy::Ball)->setPosition(spec(Toy::Ball).home);
}
