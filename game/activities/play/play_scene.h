#pragma once
// Play with toys: the character stands in a playroom in the clothes it was
// dressed in, ten toys around it. A tap on a free toy starts it: the
// character smiles, a burst of stars marks the toy, its sound starts and it
// does its act (a bounce, a wobble, a spin) or makes its journey (the train,
// both planes, the helicopter, the car); when it is done it is free again
// and the face turns back. Several toys can play at once; the ball can be
// dragged before it bounces home.
//
// PlayScene holds everything both characters' scenes share. What differs is
// the PlayLook table of the character (its rig, its pieces and clothes, the
// roller's sound, toy two's timing) and the one step it names.
//
// The class is split by concern over three files:
//   play_scene.cpp     layout, the character, touches, the toy start;
//   play_toys.cpp      the toys with a single act: roller, toy one, toy two,
//                      rocket, ball;
//   play_journeys.cpp  the toys that travel: train, planes, helicopter, car.

#include <array>
#include <vector>

#include "engine/base/geometry.h"
#include "game/activities/common/character_rig.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_layer.h"
#include "game/toolkit/mox_particle.h"

// The toys, numbered in the order the touches test them.
enum class Toy {
    None = 0,
    Train = 1,
    PlaneOne = 2,
    PlaneTwo = 3,
    Roller = 4,
    ToyOne = 5,
    ToyTwo = 6,
    Rocket = 7,
    Helicopter = 8,
    Ball = 9,
    Car = 10,
};
inline constexpr int kToys = 10;

// One piece of the character, in the order the character layer is made.
struct CharacterPiece {
    enum Kind {
        Image,     // a plain image
        Worn,      // a worn item: file is a pattern of the item number, drawn only while worn
        Face,      // the rig's face, showing the arrival mood
        Eyeballs,  // the rig's eyeballs
        Eyelids,   // the rig's eyelids
    };
    Kind kind;
    const char* file = nullptr;
    stage::Vec2 at;
    const int* item = nullptr;  // Worn: the wardrobe globals of the category
    const int* worn = nullptr;
    float rotation = 0;
};

// The character's part of the play scene.
struct PlayLook {
    // Faces by mood (and, for a face that moves its eyes, the eye rests of
    // each), eyeballs, eyelids and blink, breathing.
    kit::CharacterLook character;
    kit::Mood arrival = kit::Mood::Normal;
    std::vector<CharacterPiece> pieces;
    // The roller's looping sound.
    const char* rollerSound = "Roller.m4a";
    // Toy two: how long it plays, and whether a touch on it stops its idle
    // hop until it has played (else the hop goes on through its play).
    float toyTwoPlaySeconds = 9.5f;
    bool toyTwoTouchStopsHop = true;
    // Toy one clicks under a finger lifted over it whichever toy is armed
    // (else only when it starts itself).
    bool toyOneClicksForAnyToy = true;
};

class PlayScene : public PlayChrome {
public:
    // What the scene keeps of each toy.
    struct ToySlot {
        MoxImage* node = nullptr;
        bool playing = false;         // from its start until it is free again
        int ticks = 0;                // ticks of the journey so far
        MoxParticle* burst = nullptr;  // the last burst started for it
    };

    // --- state ----------------------------------------------------------------
    stage::Vec2 touchPoint;
    bool toyTouchArmed = false;
    Toy touchedToy = Toy::None;

    const ToySlot& toy(Toy t) const { return toys_[index(t)]; }
    MoxImage* toyNode(Toy t) const { return toys_[index(t)].node; }
    bool isPlaying(Toy t) const { return toy(t).playing; }
    // The journey counters.
    int trainLap() const { return toy(Toy::Train).ticks; }
    int plane1Step() const { return toy(Toy::PlaneOne).ticks; }
    int plane2Step() const { return toy(Toy::PlaneTwo).ticks; }
    int helicopterStep() const { return toy(Toy::Helicopter).ticks; }
    int carStep() const { return toy(Toy::Car).ticks; }

    // --- the character and the nodes (owned by the tree) -----------------------------
    kit::CharacterRig rig;
    MoxLayer* characterLayer = nullptr;
    // The worn items drawn, in the order the look makes them.
    std::vector<MoxImage*> wornItems;
    MoxImage* railway = nullptr;
    const PlayLook& look() const { return look_; }

    // --- end and tick operations (run by the scheduler) ------------------------------
    void makeRollerStartFlag0(float) { rollerFree(); }
    void makeToy1StartFlag0(float) { toyOneFree(); }
    void makeToy2StartFlag0(float) { toyTwoFree(); }
    void rocket_Show(float) { rocketFree(); }
    void makeBallStartFlag0(float) { ballFree(); }
    void setTrainAtOriginalPosition(float) { trainTick(); }
    void makeTrainStartFlag0(float) { trainFree(); }
    void plane1_Rotate(float) { flightTick(Toy::PlaneOne); }
    void plane2_Rotate(float) { flightTick(Toy::PlaneTwo); }
    void helicopter_Rotate(float) { flightTick(Toy::Helicopter); }
    void carRotate(float) { carTick(); }

    // --- touches ---------------------------------------------------------------------
    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void touchesEnded(const stage::TouchSet& touches) override;
    void touchesCancelled(const stage::TouchSet& touches) override { touchesEnded(touches); }

protected:
    PlayScene(int character, PlayLook look)
        : PlayChrome(character), rig(look.character), look_(std::move(look)) {}
    // The whole scene: background, toys, character, railway, chrome.
    bool buildPlayroom();

    // --- steps a character may add -----------------------------------------------------
    // While toy two plays: the Rhino jumps with it.
    virtual void playAlongWithToyTwo() {}
    void jumpWithToyTwo();

    void buildCharacter();

    // --- the toy start and what all toys share (play_scene.cpp) ------------------------
    static int index(Toy t) { return static_cast<int>(t) - 1; }
    ToySlot& slot(Toy t) { return toys_[index(t)]; }
    bool hit(Toy t, stage::Vec2 p) const;
    void startToy(Toy t);
    // The toy is free again: not playing, its end or tick cancelled, the face normal.
    void freeToy(Toy t);
    // The toy's looping sound (the chrome keeps them), null for a silent toy.
    kit::SceneSound* loopOf(Toy t);
    void startLoop(Toy t);
    void stopLoop(Toy t);
    void idlePulse(Toy t, float wait);
    void idleHop();

    // --- single acts (play_toys.cpp) ---------------------------------------------------
    void act(Toy t);
    void rollerFree();
    void toyOneFree();
    void toyTwoFree();
    void rocketFree();
    void ballFree();
    // Toy two after its actions stop: home, upright.
    void toyTwoHome();

    // --- journeys (play_journeys.cpp) ----------------------------------------------------
    void journey(Toy t);
    void trainTick();
    void trainFree();
    void flightTick(Toy t);
    void carTick();

private:
    PlayLook look_;
    std::array<ToySlot, kToys> toys_{};
};
