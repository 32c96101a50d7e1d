// The toys' sounds: each sounding toy's loop, started under the sound gate
// and started afresh by the journeys' ticks; stopped when the toy is done
// and when the scene is left, whatever the sound switch says; the clicks.
#include "engine/director/director.h"
#include "play_fixture.h"

using playtest::PlayTest;
using stage::Vec2;
using Strings = std::vector<std::string>;

namespace {

struct ToyLoopCase {
    int character;
    Toy toy;
    const char* file;
    double playsFor;  // seconds until the toy is free
    int starts;       // how often its loop starts over the play
};

std::string loopName(const testing::TestParamInfo<ToyLoopCase>& info) {
    return playtest::toyName(info.param.toy) + (info.param.character == 1 ? "Rhino" : "Elephant");
}

class ToyLoops : public PlayTest, public ::testing::WithParamInterface<ToyLoopCase> {};

TEST_P(ToyLoops, LoopWhileTheToyPlaysAndStopWhenItIsFree) {
    const ToyLoopCase& c = GetParam();
    open(c.character);
    clearTrace();
    tapToy(c.toy);
    EXPECT_EQ(plays("Object Select.m4a"), 1);
    EXPECT_EQ(loops(), Strings{c.file});
    seconds(c.playsFor - 0.1);
    EXPECT_EQ(loops(), Strings{c.file});
    seconds(0.2);
    EXPECT_FALSE(play->isPlaying(c.toy));
    EXPECT_TRUE(loops().empty());
    EXPECT_EQ(plays(c.file), c.starts);
}

INSTANTIATE_TEST_SUITE_P(Table, ToyLoops,
                         ::testing::Values(ToyLoopCase{1, Toy::Train, "Train.m4a", 25, 3},
                                           ToyLoopCase{1, Toy::PlaneOne, "airoplane.m4a", 24, 9},
                                           ToyLoopCase{2, Toy::PlaneTwo, "airoplane.m4a", 24, 9},
                                           ToyLoopCase{1, Toy::Roller, "Roller.m4a", 15, 1},
                                           ToyLoopCase{2, Toy::Roller, "Helicopter.m4a", 15, 1},
                                           ToyLoopCase{1, Toy::Rocket, "Rocket.m4a", 6, 1},
                                           ToyLoopCase{2, Toy::Helicopter, "Helicopter.m4a", 36, 13},
                                           ToyLoopCase{1, Toy::Car, "Running_Car.m4a", 15, 1}),
                         loopName);

const Toy kAllToys[] = {Toy::Train,  Toy::PlaneOne, Toy::PlaneTwo,   Toy::Roller, Toy::ToyOne,
                        Toy::ToyTwo, Toy::Rocket,   Toy::Helicopter, Toy::Ball,   Toy::Car};

TEST_F(PlayTest, WithTheSoundOffTheToysPlaySilently) {
    tempsound = 0;
    open(2);
    clearTrace();
    for (Toy t : kAllToys) tapToy(t);
    for (Toy t : kAllToys) EXPECT_TRUE(play->isPlaying(t)) << static_cast<int>(t);
    seconds(37);
    for (Toy t : kAllToys) EXPECT_FALSE(play->isPlaying(t)) << static_cast<int>(t);
    EXPECT_EQ(effects(), Strings{}) << "nothing started, restarted or stopped";
}

// The switch only pauses a loop; a toy that ended while it was off used to
// leave its loop paused, to play for ever once sound was back.
TEST_F(PlayTest, AToysLoopStopsWhenItEndsEvenWithTheSoundSwitchedOff) {
    open(1);
    tapToy(Toy::Roller);
    tapToy(Toy::PlaneOne);
    tempsound = 0;
    seconds(25);
    EXPECT_FALSE(play->isPlaying(Toy::Roller));
    EXPECT_FALSE(play->isPlaying(Toy::PlaneOne));
    EXPECT_TRUE(loops().empty());
    EXPECT_EQ(plays("airoplane.m4a"), 1) << "no restarts while the sound is off";
}

struct PlayLeaveCase {
    const char* name;
    int tempsound;
    void (*leave)(PlayScene*);
};

std::string leaveName(const testing::TestParamInfo<PlayLeaveCase>& info) {
    return std::vector<std::string>{"BackKey", "PreviousSoundOff", "PreviousSoundOn"}[info.index];
}

class LeavingPlay : public PlayTest, public ::testing::WithParamInterface<PlayLeaveCase> {};

// Leaving used to stop the toys' loops only through the chrome's buttons
// and only with the sound on: the back key, or a button with the sound
// off, left them looping in the next scene.
TEST_P(LeavingPlay, StopsEveryToysLoop) {
    const PlayLeaveCase& c = GetParam();
    open(1);
    for (Toy t : {Toy::Train, Toy::PlaneOne, Toy::PlaneTwo, Toy::Roller, Toy::Rocket, Toy::Helicopter, Toy::Car})
        tapToy(t);
    EXPECT_EQ(loops().size(), 7u);
    tempsound = c.tempsound;
    c.leave(play);
    seconds(1);
    EXPECT_NE(running(), "RhinoPlayWithToy") << c.name;
    EXPECT_TRUE(loops().empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, LeavingPlay,
                         ::testing::Values(PlayLeaveCase{"back key", 1, [](PlayScene* p) { p->keyBackClicked(); }},
                                           PlayLeaveCase{"previous, sound off", 0,
                                                     [](PlayScene* p) { p->prev_screen_Play_With_Toy(nullptr); }},
                                           PlayLeaveCase{"previous, sound on", 1,
                                                     [](PlayScene* p) { p->prev_screen_Play_With_Toy(nullptr); }}),
                         leaveName);

TEST_F(PlayTest, TheRhinosToyOneClicksUnderAFingerLiftedOverItWhicheverToyIsArmed) {
    for (int character : {1, 2}) {
        open(character);
        Vec2 roller = playtest::touchOf(Toy::Roller), toyOne = playtest::touchOf(Toy::ToyOne);
        clearTrace();
        down(roller.x, roller.y);
        up(toyOne.x, toyOne.y);
        EXPECT_EQ(plays("Object Select.m4a"), character == 1 ? 1 : 0) << character;
        EXPECT_FALSE(play->isPlaying(Toy::ToyOne));
        EXPECT_FALSE(play->isPlaying(Toy::Roller));
        clearTrace();
        tapToy(Toy::ToyOne);
        EXPECT_EQ(plays("Object Select.m4a"), 1) << "one click for its own start, " << character;
    }
}

}  // namespace
